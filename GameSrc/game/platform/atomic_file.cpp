// atomic_file.cpp — write beside, flush, rename over (Windows: atomic_file_win32.cpp).
#ifndef _WIN32
#include "atomic_file.h"

#ifdef __EMSCRIPTEN__
#include "browser.h"
#endif

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes the new contents through one descriptor: WriteAll loops over short and interrupted writes,
// fsync puts the data on the disk, and the rename comes only after a successful close.
// SyncFolderOf runs last and reports nothing, because the target already holds the new contents by
// then.
bool WriteAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable: the folder's entry must reach the disk too.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "save/a.dat" gives "save", "/a.dat" gives "/", and a bare "a.dat" gives the current folder.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& nativePath, const std::string& contents) {
    const std::string temporary = nativePath + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;

    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The close comes first in the expression so that it also runs after a failed write; its own
    // error counts as a failure too.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), nativePath.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(nativePath);
#ifdef __EMSCRIPTEN__
    platform::KeepSavedFiles();
#endif
    return true;
}
#endif  // !_WIN32
