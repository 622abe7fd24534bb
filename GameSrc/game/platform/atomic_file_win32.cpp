// atomic_file_win32.cpp — ReplaceFileAtomically on Windows: the new contents
// go to "<name>.tmp" written through to the disk, then MoveFileExW replaces
// the old file in one step, itself written through.
#ifdef _WIN32
#include "atomic_file.h"

#include "text.h"

#include <windows.h>

#include <algorithm>
#include <string>

bool ReplaceFileAtomically(const std::string& nativePath, const std::string& contents) {
    std::wstring target = platform::Utf8ToWide(nativePath);
    for (auto& c : target) if (c == L'/') c = L'\\';
    const std::wstring temporary = target + L".tmp";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < contents.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(contents.size() - done, 1u << 30));
        DWORD written = 0;
        ok = WriteFile(file, contents.data() + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = FlushFileBuffers(file) && ok;
    ok = CloseHandle(file) && ok;
    if (ok) ok = MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}
#endif  // _WIN32
