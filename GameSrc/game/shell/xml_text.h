// xml_text.h — parsing XML text that comes from outside the program (data
// documents, the text table, the profile document).
#pragma once

#include <string_view>
#include <tinyxml.h>

// Parses the text into the document. The XML reader steps over a whole UTF-8
// sequence at a time, so a damaged text ending in a lead byte would make it
// read past the terminating zero: the text is parsed from a copy with a few
// spare zero bytes that keep every such step inside the buffer.
void ParseXmlText(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding);
