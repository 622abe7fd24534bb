// fuzz_data_document.cpp — data documents and the text table on any bytes:
// the bytes are parsed the way the game parses a document from the resource
// manager (text ending in one zero byte, in a buffer of exactly that size),
// then read the way the level start and the text table read them.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tinyxml.h>

#include "shell/texts.h"
#include "shell/xml_text.h"

namespace {

// Visits every element and attribute, converting the values as the readers do.
long long Walk(const TiXmlNode* node) {
    long long sum = 0;
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) sum += std::atoi(a->Value()) + static_cast<long long>(std::atof(a->Value()));
        if (e->GetText()) sum += static_cast<long long>(std::string(e->GetText()).size());
        sum += Walk(e);
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto text = std::make_unique<char[]>(size + 1);
    std::copy(data, data + size, text.get());
    text[size] = '\0';

    TiXmlDocument document;
    ParseXmlText(document, text.get(), TIXML_DEFAULT_ENCODING);
    volatile long long sink = Walk(&document);
    (void)sink;

    CTexts texts(text.get());
    texts.GetText(L"Menu");
    return 0;
}
