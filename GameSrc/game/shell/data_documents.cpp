// data_documents.cpp — parsing data documents from the resource manager.
#include "data_documents.h"

#include "engine/resource_manager.h"
#include "game_globals.h"
#include "engine/xml_text.h"

tinyxml2::XMLDocument* LoadDataDocument(const wchar_t* resourceName) {
    tinyxml2::XMLDocument* document = new tinyxml2::XMLDocument;
    // The engine ends every loaded file with a zero byte, so the bytes read as text.
    const char* text = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(resourceName, 0)) : nullptr;
    if (text) ParseXmlText(*document, text);
    return document;
}
