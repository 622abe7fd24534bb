/*
 * Gives the tools one way to stop on an error, and file helpers that use it. Fail prints a line
 * and exits, so callers need no error results. WriteWholeFile makes the folder through
 * PrepareOutput before it opens the file.
 */
#include "tool_error.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tools {

static const char* toolName = "tool";

// Keeps the pointer, not a copy, so the text must outlive every later Fail.
void SetToolName(const char* name) { toolName = name; }

void Fail(const char* format, ...) {
    std::fprintf(stderr, "%s: error: ", toolName);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    // exit does not unwind the stack: destructors of the callers' local objects do not run.
    std::exit(1);
}

void PrepareOutput(const std::string& filePath) {
    std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    // A bare file name has no folder to create.
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot create folder '%s': %s", folder.c_str(), error.message().c_str());
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read '%s': %s", path.c_str(), std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    PrepareOutput(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot write '%s': %s", path.c_str(), std::strerror(errno));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check below.
    out.close();
    if (!out) Fail("cannot finish writing '%s'", path.c_str());
}

}  // namespace tools
