// data_documents.cpp — parsing data documents from the resource manager.
#include "data_documents.h"

#include "engine/resource_manager.h"
#include "game_globals.h"
#include "shell/xml_text.h"

TiXmlDocument* LoadDataDocument(const wchar_t* resourceName) {
    TiXmlDocument* document = new TiXmlDocument;
    // The engine ends every loaded file with a zero byte, so the bytes read as text.
    const char* text = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(resourceName, 0)) : nullptr;
    if (text) ParseXmlText(*document, text, TIXML_DEFAULT_ENCODING);
    return document;
}
