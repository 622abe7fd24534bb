// install_layout.h — where the game finds its content and where it writes.
//
// Two layouts are known. The build's runnable folder holds the program beside
// resource/, so the program folder is the content folder, as the engine's
// rules expect. An installed game keeps the program under <prefix>/games/ (or
// <prefix>/bin/) and the content under <prefix>/share/games/furrowly/ (or
// <prefix>/share/furrowly/); the content folder then stands in for the
// program folder.
//
// The files the engine writes beside the program (the log, the ini file and
// the snapshots) stay there when the program runs from its own writable
// folder. An installed game, or one whose folder is read-only, writes them to
// the user's state folder instead: $XDG_STATE_HOME/Quillmoor/Furrowly/, else
// ~/.local/state/Quillmoor/Furrowly/.
//
// On Windows the content is always beside the program. A game installed under
// Program Files, or one whose folder is read-only, writes the log, the ini
// file and the snapshots to %LOCALAPPDATA%\Quillmoor\Furrowly\.
#pragma once

#include <string>

namespace platform {

// Where one installation keeps things; native paths, each ending in "/" ("\" on Windows).
struct InstallLayout {
    std::string programFolder;
    std::string contentFolder;  // holds resource/ (the program folder when no content is found)
    std::string writeFolder;    // the log, the ini file and the snapshots
    bool installed = false;     // the content was found under share/
};

// Decides the layout of a program folder (native, ending in "/"). stateFolder
// is the user's state folder for the game; writable tells whether the program
// may write into a folder.
InstallLayout FindInstallLayout(const std::string& programFolder, const std::string& stateFolder,
                                bool (*writable)(const std::string& folder));

// The game's state folder: $XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state, followed by Quillmoor/Furrowly/.
std::string GameStateFolder();

// This process's layout, found once from the program's path and the environment.
const InstallLayout& ThisInstall();

// The content folder in engine form ("\" separators, ending in "\").
std::wstring ContentFolder();

// The folder for the log, the ini file and the snapshots in engine form
// (ending in "\"), made when missing. Empty when it cannot be made; standard
// error then says once which folder and why.
std::wstring WriteFolder();

// A line for the log saying where the written files go when that is not the
// program folder; empty otherwise.
std::wstring WriteFolderNote();

}  // namespace platform
