// install_layout.cpp — the build and installed layouts, and the user's state
// folder (Windows: install_layout_win32.cpp).
#ifndef _WIN32
#include "install_layout.h"

#include "files.h"
#include "text.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// The content's folder relative to the program folder, tried in this order:
// the build's runnable folder, then the two installed layouts.
const char* const CONTENT_CANDIDATES[] = {"", "../share/games/furrowly/", "../share/furrowly/"};
const char* const CONTENT_MARK = "resource";  // the folder every layout holds
const char* const GAME_STATE_SUBFOLDER = "Quillmoor/Furrowly/";
const char* const DEFAULT_STATE_HOME = "/.local/state/";
// Folders made for the user's own files are private to the user.
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;

bool IsNativeFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CanWrite(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return home && *home ? home : ".";
}

std::string ThisProgramFolder() {
    const std::string exe = NativePath(ExecutablePath());
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}

// Makes a folder and its parents; on failure *reason names the part and the cause.
bool MakeFolderTree(const std::string& folder, std::string* reason) {
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != '/') continue;
        const std::string part = folder.substr(0, i);
        if (::mkdir(part.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
            *reason = part + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!IsNativeFolder(folder)) {
        *reason = folder + ": " + std::strerror(ENOTDIR);
        return false;
    }
    if (!CanWrite(folder)) {
        *reason = folder + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

InstallLayout FindInstallLayout(const std::string& programFolder, const std::string& stateFolder,
                                bool (*writable)(const std::string& folder)) {
    InstallLayout layout;
    layout.programFolder = WithSlash(std::filesystem::path(programFolder).lexically_normal().string());
    layout.contentFolder = layout.programFolder;
    for (const char* candidate : CONTENT_CANDIDATES) {
        const std::string folder =
            WithSlash(std::filesystem::path(layout.programFolder + candidate).lexically_normal().string());
        if (IsNativeFolder(folder + CONTENT_MARK)) {
            layout.contentFolder = folder;
            layout.installed = *candidate != 0;
            break;
        }
    }
    // An installed game never writes into its share/ folder, even as root.
    const bool besideProgram = !layout.installed && writable(layout.programFolder);
    layout.writeFolder = besideProgram ? layout.programFolder : WithSlash(stateFolder);
    return layout;
}

std::string GameStateFolder() {
    // Relative values are invalid by the XDG rules and are ignored.
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const std::string base = xdg && xdg[0] == '/' ? WithSlash(xdg) : HomeFolder() + DEFAULT_STATE_HOME;
    return base + GAME_STATE_SUBFOLDER;
}

const InstallLayout& ThisInstall() {
#ifdef __EMSCRIPTEN__
    // In the browser the program folder holds the preloaded content; the ini
    // file and the log go to the state folder, which the page keeps in IndexedDB.
    static const InstallLayout layout =
        FindInstallLayout(ThisProgramFolder(), GameStateFolder(), [](const std::string&) { return false; });
#else
    static const InstallLayout layout = FindInstallLayout(ThisProgramFolder(), GameStateFolder(), CanWrite);
#endif
    return layout;
}

std::wstring ContentFolder() { return EnginePath(ThisInstall().contentFolder); }

std::wstring WriteFolder() {
    static const std::wstring folder = [] {
        const std::string& native = ThisInstall().writeFolder;
        std::string reason;
        if (native == ThisInstall().programFolder || MakeFolderTree(native, &reason)) return EnginePath(native);
        std::fprintf(stderr, "%s: cannot write to %s (%s); the log, the ini file and snapshots are not kept\n",
                     program_invocation_short_name, native.c_str(), reason.c_str());
        return std::wstring();
    }();
    return folder;
}

std::wstring WriteFolderNote() {
    const InstallLayout& layout = ThisInstall();
    if (layout.writeFolder == layout.programFolder) return {};
    const std::wstring written = Utf8ToWide(layout.writeFolder);
    if (layout.installed)
        return L"Content: " + Utf8ToWide(layout.contentFolder) + L"; log, ini file and snapshots: " + written;
    return L"The program folder " + Utf8ToWide(layout.programFolder) +
           L" is not writable; log, ini file and snapshots go to " + written;
}

}  // namespace platform
#endif  // !_WIN32
