// files.h — the file system as the engine sees it. The engine keeps Windows-style
// names ("resource\Data\x.png", folders ending in "\"); this layer maps "\" to "/"
// at the boundary and, when a name's exact case is missing on disk, finds it
// case-insensitively, as Windows would.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace platform {

// Full path of the running program, in engine form ("\" separators).
std::wstring ExecutablePath();

// Engine path -> UTF-8 path on disk ("\" -> "/", case-insensitive lookup of
// every component that does not exist with the exact case). A drive prefix
// ("C:") has no meaning here and is dropped, so "C:\x" becomes "/x".
std::string NativePath(const std::wstring& enginePath);
std::string NativePathUtf8(const std::string& enginePathUtf8);

// Native path ("/" separators) -> engine form ("\" separators), wide.
std::wstring EnginePath(const std::string& nativePath);

// Opens a file by its native (UTF-8) name as std::fopen does; on Windows
// through the UTF-16 name, so no code page stands in between.
std::FILE* OpenFile(const std::string& nativePath, const char* mode);
// A native (UTF-8) name as a path for file streams and std::filesystem calls.
std::filesystem::path FilePath(const std::string& nativePath);

bool FileExists(const std::wstring& enginePath);

// Reads a whole regular file into a new malloc block followed by one zero
// byte; size receives the file's length. Null when the file is missing, is
// not a regular file, is 4 GiB or larger, or cannot be read.
void* ReadWholeFile(const std::wstring& enginePath, uint32_t* size);
bool IsFolder(const std::wstring& enginePath);

// The application-data folder in engine form, no trailing "\": $XDG_DATA_HOME,
// else ~/.local/share; on Windows the roaming application data (%APPDATA%).
std::wstring AppDataFolder();
// Puts the application-data folder elsewhere for this process (a native path).
void SetAppDataFolder(const std::string& nativeFolder);
// The user's login name (empty when unknown).
std::wstring UserName();
// Creates a folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::wstring& enginePath);

// Wildcard search over one folder ("*" and "?", case-insensitive, like the
// system's file search). One search per object.
class FileSearch {
public:
    FileSearch() = default;
    ~FileSearch();
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

    // Starts a search for an engine path whose last component may hold wildcards.
    // False when nothing matches (the search is then closed).
    bool Start(const std::wstring& enginePattern);
    // Moves to the next match; false at the end (the search stays open until Close).
    bool Next();
    void Close();
    bool IsOpen() const { return dir_ != nullptr; }

    const std::wstring& Name() const { return name_; }  // name only, no folder
    bool IsFolder() const { return isFolder_; }

private:
    void* dir_ = nullptr;  // DIR* (Windows: the search's HANDLE)
    std::string folder_;
    std::wstring pattern_;
    std::wstring name_;
    bool isFolder_ = false;
};

// Case-insensitive wildcard match of a name against a pattern of "*" and "?".
bool WildcardMatch(const std::wstring& pattern, const std::wstring& name);

}  // namespace platform
