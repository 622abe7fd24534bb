// resource_file_state.h — the resource-file service's members of Engine_Impl:
// the attached zip packs, the path buffer and the one open file search.
#pragma once

#include "../platform/files.h"

#include <string>

constexpr int RESOURCE_PATH_CHARS = 260;       // paths, with the terminator
constexpr int RESOURCE_PASSWORD_BYTES = 64;    // pack passwords: 63 UTF-8 bytes and the terminator

// One attached pack. The list is newest first, so the pack attached last is
// searched first.
struct ResourcePack {
    wchar_t path[RESOURCE_PATH_CHARS] = {};        // absolute and upper-cased: compared on attach/remove
    std::string nativePath;                        // the file on disk, found when it was attached
    char password[RESOURCE_PASSWORD_BYTES] = {};   // UTF-8, empty for none
    ResourcePack* next = nullptr;
};

struct ResourceFileState {
    ResourcePack* packs = nullptr;
    wchar_t pathBuffer[RESOURCE_PATH_CHARS] = {};  // result of Resource_MakePath
    platform::FileSearch search;                   // the one open file search
    wchar_t searchName[RESOURCE_PATH_CHARS] = {};  // name returned by the enumeration
};
