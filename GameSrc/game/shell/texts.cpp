// texts.cpp — the localized text table.
#include "texts.h"

#include "engine/resource_manager.h"
#include "game_globals.h"
#include "platform/text.h"
#include "engine/xml_text.h"

namespace {

// Loads the text document into a map and hands out its texts by key. Convert cuts keys and texts
// to MAX_CHARS while reading, and GetText cuts the wanted key the same way, so an overlong key
// still finds its entry. A name that occurs twice keeps its last text.
std::wstring Convert(const char* utf8) {
    std::wstring text = platform::Utf8ToWide(utf8 ? utf8 : "");
    if (text.size() > CTexts::MAX_CHARS) text.resize(CTexts::MAX_CHARS);
    return text;
}

}  // namespace

CTexts::CTexts() {
    const char* text = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"lang_xml", 0)) : nullptr;
    Read(text);
}

CTexts::CTexts(const char* documentText) { Read(documentText); }

void CTexts::Read(const char* documentText) {
    // Texts keep their spaces and line breaks (every document does).
    if (!documentText) return;
    tinyxml2::XMLDocument document;
    ParseXmlText(document, documentText);
    for (tinyxml2::XMLElement* item = document.FirstChildElement("Itm"); item; item = item->NextSiblingElement("Itm"))
        texts[Convert(item->Attribute("Name"))] = Convert(item->Attribute("Text"));
}

const wchar_t* CTexts::GetText(const wchar_t* key) {
    std::wstring name = key ? key : L"";
    if (name.size() > MAX_CHARS) name.resize(MAX_CHARS);
    // Map nodes do not move when entries are added, so pointers handed out earlier survive this
    // insertion.
    return texts[name].c_str();
}
