// ini_file.h — private-profile ini files: "[section]" headers and "key=value"
// lines, looked up case-insensitively; a write rewrites the whole file.
#pragma once

#include <string>

namespace platform {

// Reads section/key from the file; returns def when the file, section or key is missing.
std::wstring IniRead(const std::wstring& enginePath, const std::wstring& section,
                     const std::wstring& key, const std::wstring& def);
// Writes section/key = value, creating the file and section when missing.
bool IniWrite(const std::wstring& enginePath, const std::wstring& section,
              const std::wstring& key, const std::wstring& value);

}  // namespace platform
