// tool_error.h — how the content tools fail: one clear line on stderr and a
// non-zero exit status, so the build stops instead of shipping half a content set.
#pragma once

#include <string>

namespace tools {

// Names the tool in every message ("paint: error: ...").
void SetToolName(const char* name);

[[noreturn]] void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Creates the folder of a file about to be written; fails when it cannot.
void PrepareOutput(const std::string& filePath);

// Reads a whole file; fails when it is missing or unreadable.
std::string ReadWholeFile(const std::string& path);

// Writes bytes to a file (folders created); fails on any error.
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace tools
