// resource_file_state.h — the resource-file service's members of Engine_Impl.
#pragma once

#include "../platform/files.h"

struct ResourceFileState {
    wchar_t pathBuffer[260] = {};      // result of Resource_MakePath
    platform::FileSearch search;       // the one open file search
    wchar_t searchName[260] = {};      // name returned by the enumeration
};
