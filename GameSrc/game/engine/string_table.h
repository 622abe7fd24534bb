// string_table.h — a table of named texts declared by the resource script.
// The table reads nothing from its file, so it is always empty: the game keeps
// its texts in the "lang_xml" document instead.
#pragma once

#include "engine.h"

class StringTable {
public:
    explicit StringTable(const wchar_t* fileName);
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    // The text stored under name, or null.
    const wchar_t* GetString(const wchar_t* name) const;

private:
    struct Entry {
        wchar_t* name;
        wchar_t* value;
        Entry* next;
    };

    Engine* engine_;
    Entry* entries_ = nullptr;
};
