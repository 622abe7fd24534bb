// install_layout_win32.cpp — where the Windows game reads and writes. The
// content is beside game.exe in a portable copy and an installed one alike;
// the installed game (under Program Files) writes its log, ini file and
// snapshots to %LOCALAPPDATA%\Quillmoor\Furrowly\, as the Linux game uses its
// state folder, even when it could write to its own folder.
#ifdef _WIN32
#include "install_layout.h"

#include "files.h"
#include "text.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

namespace platform {

namespace {

// Decides where a Windows copy of the game reads and writes, starting from the folder of its
// executable. FindInstallLayout compares that folder with the Program Files roots and, for a copy
// elsewhere, asks the given callback whether it is writable; the answer selects the program folder
// or the state folder. ThisInstall caches the result for the process, and the content folder,
// write folder and log note are all derived from it. Paths are held as UTF-8 strings in the layout
// and widened for Windows calls.
const wchar_t* const GAME_SUBFOLDER = L"Quillmoor\\Furrowly\\";

std::string WithSlash(std::string path) {
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
    return path;
}

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR folder = nullptr;
    std::wstring result;
    if (SHGetKnownFolderPath(id, 0, nullptr, &folder) == S_OK) result = folder;
    // The buffer has to be released whether or not the call succeeded; CoTaskMemFree accepts null.
    CoTaskMemFree(folder);
    return result;
}

// An empty start never matches, although it is formally a prefix of any text.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& start) {
    return !start.empty() && text.size() >= start.size() &&
           ToUpperWide(text.substr(0, start.size())) == ToUpperWide(start);
}

// Installed: the program sits under one of the Program Files folders.
bool UnderProgramFiles(const std::string& programFolder) {
    const std::wstring folder = EnginePath(programFolder);
    for (const KNOWNFOLDERID* id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX64, &FOLDERID_ProgramFilesX86}) {
        std::wstring root = KnownFolder(*id);
        if (root.empty()) continue;
        // The closing separator makes the match end at a folder boundary: "C:\Program Files\" does
        // not match "C:\Program Files Extra\game\".
        if (root.back() != L'\\') root += L'\\';
        if (StartsWithNoCase(folder, root)) return true;
    }
    return false;
}

// A folder is writable when a file can be made in it; the access bits alone
// do not tell (ACLs, read-only media, virtualised folders).
bool CanWrite(const std::string& folder) {
    // The process ID keeps two running copies from colliding on the probe's name, since CREATE_NEW
    // fails on an existing file.
    const std::wstring probe = EnginePath(WithSlash(folder)) + L"~furrowly-write-test." +
                               std::to_wstring(GetCurrentProcessId());
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Closing the handle also removes the probe, because it was opened with
    // FILE_FLAG_DELETE_ON_CLOSE.
    CloseHandle(h);
    return true;
}

std::string ThisProgramFolder() {
    const std::wstring exe = ExecutablePath();
    const size_t slash = exe.find_last_of(L"\\/");
    return slash == std::wstring::npos ? ".\\" : WideToUtf8(exe.substr(0, slash + 1));
}

std::wstring LastErrorText(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, hence the LocalFree below. When there is no message, text stays null and error 5
    // reads "error 5".
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring result = text ? text : L"error " + std::to_wstring(error);
    LocalFree(text);
    // System messages end in a full stop and a line break, which would spoil the bracketed reason
    // in WriteFolder's message.
    while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L'.'))
        result.pop_back();
    return result;
}

}  // namespace

InstallLayout FindInstallLayout(const std::string& programFolder, const std::string& stateFolder,
                                bool (*writable)(const std::string& folder)) {
    InstallLayout layout;
    layout.programFolder = WithSlash(programFolder);
    layout.contentFolder = layout.programFolder;
    layout.installed = UnderProgramFiles(layout.programFolder);
    // For an installed copy the && stops before writable is called, so no probe file is tried
    // under Program Files.
    const bool besideProgram = !layout.installed && writable(layout.programFolder);
    layout.writeFolder = besideProgram ? layout.programFolder : WithSlash(stateFolder);
    return layout;
}

std::string GameStateFolder() {
    std::wstring base = KnownFolder(FOLDERID_LocalAppData);
    if (base.empty()) {
        const wchar_t* env = _wgetenv(L"LOCALAPPDATA");
        base = env ? env : L".";
    }
    if (base.back() != L'\\') base += L'\\';
    return WideToUtf8(base + GAME_SUBFOLDER);
}

const InstallLayout& ThisInstall() {
    static const InstallLayout layout = FindInstallLayout(ThisProgramFolder(), GameStateFolder(), CanWrite);
    return layout;
}

std::wstring ContentFolder() { return EnginePath(ThisInstall().contentFolder); }

std::wstring WriteFolder() {
    // The static initialiser runs once, so the folder is made and a failure is reported a single
    // time; later calls return the same string, empty after a failure.
    static const std::wstring folder = [] {
        const InstallLayout& layout = ThisInstall();
        const std::wstring wide = EnginePath(layout.writeFolder);
        // This folder passed the writable test when the layout was chosen, so it is neither made
        // nor probed again.
        if (layout.writeFolder == layout.programFolder) return wide;
        std::wstring reason;
        if (!MakeFolders(wide)) reason = LastErrorText(GetLastError());
        else if (!CanWrite(layout.writeFolder)) reason = LastErrorText(GetLastError());
        // An empty reason stands for success here.
        if (reason.empty()) return wide;
        std::fprintf(stderr, "game: cannot write to %s (%s); the log, the ini file and snapshots are not kept\n",
                     layout.writeFolder.c_str(), WideToUtf8(reason).c_str());
        return std::wstring();
    }();
    return folder;
}

std::wstring WriteFolderNote() {
    const InstallLayout& layout = ThisInstall();
    if (layout.writeFolder == layout.programFolder) return {};
    const std::wstring written = Utf8ToWide(layout.writeFolder);
    if (layout.installed)
        return L"Installed in " + Utf8ToWide(layout.programFolder) + L"; log, ini file and snapshots: " + written;
    return L"The program folder " + Utf8ToWide(layout.programFolder) +
           L" is not writable; log, ini file and snapshots go to " + written;
}

}  // namespace platform
#endif  // _WIN32
