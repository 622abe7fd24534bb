// texts.h — CTexts: the localized texts of the game by key, read from the
// text document "lang_xml". Every caption and message on screen comes from here.
#pragma once

#include <map>
#include <string>

class CTexts {
public:
    static constexpr size_t MAX_CHARS = 399;  // keys and texts are cut to this length

    // Reads "lang_xml" from the resource manager.
    CTexts();
    // Reads the top-level "Itm" elements of a document's UTF-8 text (null: nothing).
    explicit CTexts(const char* documentText);

    // The text under key; an unknown key gives an empty text (and the empty
    // entry is remembered). The pointer stays valid while the table lives.
    const wchar_t* GetText(const wchar_t* key);

    std::map<std::wstring, std::wstring> texts;

private:
    void Read(const char* documentText);
};
