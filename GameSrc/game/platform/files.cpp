// files.cpp — engine paths on a POSIX file system (Windows: files_win32.cpp).
// The wildcard match at the end is shared.
#include "files.h"

#include "text.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace platform {

#ifndef _WIN32

std::wstring ExecutablePath() {
    char buffer[PATH_MAX + 1] = {};
    // readlink writes no terminating zero. The buffer is one char longer than the limit passed, so
    // index n is valid even when n is PATH_MAX.
    ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0) return L"\\game";
    buffer[n] = 0;
    return EnginePath(buffer);
}

std::wstring EnginePath(const std::string& nativePath) {
    std::wstring w = Utf8ToWide(nativePath);
    for (auto& c : w) if (c == L'/') c = L'\\';
    return w;
}

static bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Both names go through wide upper case, so letters outside ASCII are folded as far as ToUpperWide
// folds them.
static bool EqualsNoCase(const std::string& a, const std::string& b) {
    return ToUpperWide(Utf8ToWide(a)) == ToUpperWide(Utf8ToWide(b));
}

// Finds each missing component of a path case-insensitively.
static std::string ResolveCase(const std::string& path) {
    // An exact spelling wins, so the folder scans below run only for paths that do not exist as
    // given. With "/data/x.PNG" on disk, "/Data/X.png" becomes "/data" after a scan of "/", then
    // "/data/x.PNG" after a scan of "/data/". A component with no match keeps its given spelling,
    // which lets callers name files yet to be created.
    if (path.empty() || Exists(path)) return path;
    std::string resolved;
    size_t pos = 0;
    if (path[0] == '/') { resolved = "/"; pos = 1; }
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string part = path.substr(pos, next - pos);
        if (!part.empty()) {
            std::string candidate = resolved + part;
            if (!Exists(candidate) && part != "." && part != "..") {
                std::string folder = resolved.empty() ? "." : resolved;
                if (DIR* d = opendir(folder.c_str())) {
                    while (dirent* e = readdir(d)) {
                        // The name is copied into candidate before closedir, which ends the life
                        // of the entry. If several names differ only in case, the first one
                        // readdir returns is taken.
                        if (EqualsNoCase(e->d_name, part)) { candidate = resolved + e->d_name; break; }
                    }
                    closedir(d);
                }
            }
            resolved = candidate;
            if (next < path.size()) resolved += '/';
        }
        pos = next + 1;
    }
    return resolved;
}

std::string NativePathUtf8(const std::string& enginePathUtf8) {
    std::string p(enginePathUtf8);
    const bool drive = p.size() >= 2 && p[1] == ':' &&
                       ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
    if (drive) p.erase(0, 2);
    // Must come before ResolveCase, which splits at "/" only.
    for (auto& c : p) if (c == '\\') c = '/';
    return ResolveCase(p);
}

std::string NativePath(const std::wstring& enginePath) {
    return NativePathUtf8(WideToUtf8(enginePath));
}

std::FILE* OpenFile(const std::string& nativePath, const char* mode) { return std::fopen(nativePath.c_str(), mode); }

std::filesystem::path FilePath(const std::string& nativePath) { return nativePath; }

bool FileExists(const std::wstring& enginePath) {
    struct stat st;
    return ::stat(NativePath(enginePath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void* ReadWholeFile(const std::wstring& enginePath, uint32_t* size) {
    int fd = ::open(NativePath(enginePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    char* data = nullptr;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<uint64_t>(st.st_size) < UINT32_MAX;
    size_t length = ok ? static_cast<size_t>(st.st_size) : 0;
    if (ok) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        // The extra byte holds the closing zero and also makes an empty file return a real block,
        // so null always means failure. The caller owns the block and releases it with free.
        data = static_cast<char*>(std::malloc(length + 1));
        ok = data != nullptr;
    }
    size_t done = 0;
    // read may deliver less than asked, so the loop goes on until the length from fstat is
    // reached. A signal only causes a retry; an end of file before that length counts as failure.
    while (ok && done < length) {
        ssize_t got = ::read(fd, data + done, length - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) ok = false;
        else done += static_cast<size_t>(got);
    }
    ::close(fd);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    data[length] = 0;
    if (size) *size = static_cast<uint32_t>(length);
    return data;
}

bool IsFolder(const std::wstring& enginePath) {
    struct stat st;
    return ::stat(NativePath(enginePath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::wstring AppDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (xdg && *xdg) return EnginePath(xdg);
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return EnginePath(std::string(home ? home : ".") + "/.local/share");
}

std::wstring UserName() {
    if (passwd* pw = getpwuid(getuid())) {
        if (pw->pw_name && *pw->pw_name) return Utf8ToWide(pw->pw_name);
    }
    const char* user = std::getenv("USER");
    return user ? Utf8ToWide(user) : std::wstring();
}

void SetAppDataFolder(const std::string& nativeFolder) {
    // AppDataFolder looks at this variable first, so the change takes effect at its next call.
    // Child processes inherit it too.
    setenv("XDG_DATA_HOME", nativeFolder.c_str(), 1);
}

bool MakeFolders(const std::wstring& enginePath) {
    std::string p = NativePath(enginePath);
    for (size_t i = 1; i <= p.size(); ++i) {
        // Cuts the path at each "/" and at its end, parents first: "/a/b" makes "/a" at i = 2,
        // then "/a/b" at i = 4. Starting at 1 skips the root slash.
        if (i == p.size() || p[i] == '/') {
            std::string part = p.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    // EEXIST is also reported when a plain file has the name, so only this check proves that a
    // folder is there.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
#endif  // !_WIN32

bool WildcardMatch(const std::wstring& pattern, const std::wstring& name) {
    // Iterative match with backtracking on the last "*".
    size_t p = 0, n = 0, star = std::wstring::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || ToUpperWide(pattern[p]) == ToUpperWide(name[n]))) {
            ++p; ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            // The "*" first stands for nothing; mark is where the text after it begins in the
            // name.
            star = p++;
            mark = n;
        } else if (star != std::wstring::npos) {
            // On a mismatch the last "*" takes one more character and the rest of the pattern is
            // tried again. For "*.png" and "a.b.png", mark moves from 0 to 3, where ".png" fits.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') ++p;
    // The name is used up here, so only trailing "*" may be left over. "*.*" therefore needs a dot
    // in the name and does not match "readme".
    return p == pattern.size();
}

FileSearch::~FileSearch() { Close(); }

#ifndef _WIN32

void FileSearch::Close() {
    if (dir_) closedir(static_cast<DIR*>(dir_));
    dir_ = nullptr;
}

bool FileSearch::Start(const std::wstring& enginePattern) {
    Close();
    size_t slash = enginePattern.find_last_of(L"\\/");
    // The slash stays with the folder, so a pattern such as "\*.png" searches the root and not an
    // empty path.
    std::wstring folder = slash == std::wstring::npos ? L"." : enginePattern.substr(0, slash + 1);
    pattern_ = slash == std::wstring::npos ? enginePattern : enginePattern.substr(slash + 1);
    folder_ = NativePath(folder);
    if (folder_.empty()) folder_ = "/";
    dir_ = opendir(folder_.c_str());
    if (!dir_) return false;
    // Fetches the first match at once, so Name and IsFolder are valid as soon as Start returns
    // true.
    if (!Next()) {
        Close();
        return false;
    }
    return true;
}

bool FileSearch::Next() {
    if (!dir_) return false;
    while (dirent* e = readdir(static_cast<DIR*>(dir_))) {
        std::wstring name = Utf8ToWide(e->d_name);
        if (!WildcardMatch(pattern_, name)) continue;
        std::string full = folder_ + (folder_.back() == '/' ? "" : "/") + e->d_name;
        struct stat st;
        // readdir gives bare names, hence the full path. stat follows links, so a link to a folder
        // counts as a folder, and an entry that cannot be examined is reported as not a folder.
        isFolder_ = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        name_ = name;
        return true;
    }
    return false;
}

#endif  // !_WIN32

}  // namespace platform
