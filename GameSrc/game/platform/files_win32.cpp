// files_win32.cpp — engine paths on Windows. The engine's wide strings are
// UTF-16 here, so its "\" names go to the wide (W) calls as they are: no
// code page stands between a player's folder name and the file system.
// Native paths (UTF-8 std::string) are the same names in UTF-8.
#ifdef _WIN32
#include "files.h"

#include "text.h"

#include <windows.h>
#include <fcntl.h>
#include <lmcons.h>
#include <shlobj.h>

#include <cstdlib>

namespace platform {

namespace {

std::wstring g_appDataOverride;  // SetAppDataFolder

// Every file the program opens is binary, as on Linux: a file opened without
// "b" (the autoplayer's report, recorded input) gets no "\r\n" either.
const bool g_binaryFiles = [] {
    _fmode = _O_BINARY;
    return true;
}();

bool Attributes(const std::wstring& path, DWORD* attributes) {
    *attributes = GetFileAttributesW(path.c_str());
    return *attributes != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::wstring ExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return L"game.exe";
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);  // a long path: try a larger buffer
    }
}

std::wstring EnginePath(const std::string& nativePath) {
    std::wstring w = Utf8ToWide(nativePath);
    for (auto& c : w) if (c == L'/') c = L'\\';
    return w;
}

std::string NativePathUtf8(const std::string& enginePathUtf8) {
    // Windows takes "\" and "/" alike and finds names in any case.
    return enginePathUtf8;
}

std::string NativePath(const std::wstring& enginePath) { return WideToUtf8(enginePath); }

std::FILE* OpenFile(const std::string& nativePath, const char* mode) {
    return _wfopen(Utf8ToWide(nativePath).c_str(), Utf8ToWide(mode).c_str());
}

std::filesystem::path FilePath(const std::string& nativePath) {
    // A char8_t string is taken as UTF-8, a plain one as the code page's.
    return std::filesystem::path(std::u8string(nativePath.begin(), nativePath.end()));
}

bool FileExists(const std::wstring& enginePath) {
    DWORD a;
    return Attributes(enginePath, &a) && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(const std::wstring& enginePath) {
    DWORD a;
    return Attributes(enginePath, &a) && (a & FILE_ATTRIBUTE_DIRECTORY);
}

void* ReadWholeFile(const std::wstring& enginePath, uint32_t* size) {
    HANDLE file = CreateFileW(enginePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER length = {};
    char* data = nullptr;
    bool ok = GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &length) && length.QuadPart >= 0 &&
              static_cast<uint64_t>(length.QuadPart) < UINT32_MAX;
    const DWORD total = ok ? static_cast<DWORD>(length.QuadPart) : 0;
    if (ok) {
        data = static_cast<char*>(std::malloc(static_cast<size_t>(total) + 1));
        ok = data != nullptr;
    }
    DWORD done = 0;
    while (ok && done < total) {
        DWORD got = 0;
        if (!ReadFile(file, data + done, total - done, &got, nullptr) || got == 0) ok = false;
        done += got;
    }
    CloseHandle(file);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    data[total] = 0;
    if (size) *size = total;
    return data;
}

std::wstring AppDataFolder() {
    if (!g_appDataOverride.empty()) return g_appDataOverride;
    PWSTR folder = nullptr;
    std::wstring result;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) result = folder;
    CoTaskMemFree(folder);
    if (result.empty()) {
        const wchar_t* env = _wgetenv(L"APPDATA");
        result = env ? env : L".";
    }
    while (result.size() > 3 && (result.back() == L'\\' || result.back() == L'/')) result.pop_back();
    return result;
}

void SetAppDataFolder(const std::string& nativeFolder) {
    g_appDataOverride = EnginePath(nativeFolder);
    while (g_appDataOverride.size() > 3 && g_appDataOverride.back() == L'\\') g_appDataOverride.pop_back();
}

std::wstring UserName() {
    wchar_t name[UNLEN + 1] = {};
    DWORD n = UNLEN + 1;
    if (GetUserNameW(name, &n) && name[0]) return name;
    const wchar_t* env = _wgetenv(L"USERNAME");
    return env ? env : std::wstring();
}

bool MakeFolders(const std::wstring& enginePath) {
    std::wstring p = enginePath;
    for (auto& c : p) if (c == L'/') c = L'\\';
    // Each level in turn; "C:" and "\\server\share" are taken as they are.
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != L'\\') continue;
        const std::wstring part = p.substr(0, i);
        if (part.size() <= 2 || part.back() == L':') continue;
        if (!CreateDirectoryW(part.c_str(), nullptr)) {
            DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED) return false;
        }
    }
    return IsFolder(p);
}

void FileSearch::Close() {
    if (dir_) FindClose(static_cast<HANDLE>(dir_));
    dir_ = nullptr;
}

// The search lists the whole folder and matches each name with WildcardMatch,
// so "*" and "?" mean the same on every system (the system's own matching
// would also match short 8.3 names).
bool FileSearch::Start(const std::wstring& enginePattern) {
    Close();
    size_t slash = enginePattern.find_last_of(L"\\/");
    std::wstring folder = slash == std::wstring::npos ? L".\\" : enginePattern.substr(0, slash + 1);
    pattern_ = slash == std::wstring::npos ? enginePattern : enginePattern.substr(slash + 1);
    folder_ = NativePath(folder);
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE) return false;
    dir_ = h;
    if (WildcardMatch(pattern_, found.cFileName)) {
        name_ = found.cFileName;
        isFolder_ = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        return true;
    }
    if (!Next()) {
        Close();
        return false;
    }
    return true;
}

bool FileSearch::Next() {
    if (!dir_) return false;
    WIN32_FIND_DATAW found;
    while (FindNextFileW(static_cast<HANDLE>(dir_), &found)) {
        if (!WildcardMatch(pattern_, found.cFileName)) continue;
        name_ = found.cFileName;
        isFolder_ = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        return true;
    }
    return false;
}

}  // namespace platform
#endif  // _WIN32
