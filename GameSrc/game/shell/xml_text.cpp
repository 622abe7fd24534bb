// xml_text.cpp — see xml_text.h.
#include "shell/xml_text.h"

#include <string>

namespace {

constexpr size_t UTF8_OVERRUN_PADDING = 8;  // longer than any UTF-8 sequence

}  // namespace

void ParseXmlText(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding) {
    std::string padded(text);
    padded.append(UTF8_OVERRUN_PADDING, '\0');
    document.Parse(padded.c_str(), nullptr, encoding);
}
