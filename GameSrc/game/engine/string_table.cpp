// string_table.cpp — the (always empty) string table of the resource script.
#include "string_table.h"

#include <cwchar>

StringTable::StringTable(const wchar_t* fileName) : engine_(engineCreate(ENGINE_VERSION)) {
    (void)fileName;  // the file is not read
}

StringTable::~StringTable() {
    while (entries_) {
        Entry* next = entries_->next;
        delete[] entries_->name;
        delete[] entries_->value;
        delete entries_;
        entries_ = next;
    }
    if (engine_) engine_->Release();
}

const wchar_t* StringTable::GetString(const wchar_t* name) const {
    if (!name) return nullptr;
    for (const Entry* e = entries_; e; e = e->next)
        if (std::wcscmp(e->name, name) == 0) return e->value;
    return nullptr;
}
