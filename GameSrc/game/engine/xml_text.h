// xml_text.h — parsing XML text that comes from outside the program (frames
// and data documents, the text table, the profile document) and reading
// attributes with the conversions every reader has always used.
#pragma once

#include <string>
#include <string_view>

#include <tinyxml2.h>

// Parses the text (up to its first zero byte) into the document. Documents
// keep the white space of their texts (a document made with the default
// constructor preserves it; entities are always decoded). A damaged text
// keeps what stands before the damage: the top-level nodes that are complete
// are read, as far as they go. Returns false when the text is damaged or holds
// no node at all, with the reader's description in *error (when given).
bool ParseXmlText(tinyxml2::XMLDocument& document, std::string_view text, std::string* error = nullptr);

// The attribute as a C integer, the way a scanf "%d" reads it: "12abc" is 12,
// "0x1F" is 0, leading spaces are skipped. False (and *value untouched) when
// the attribute is missing or does not start with a number.
bool QueryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int* value);
// The same with a scanf "%lf" ("1.5x" is 1.5).
bool QueryDoubleAttribute(const tinyxml2::XMLElement* element, const char* name, double* value);
// Read as a double, then narrowed to float.
bool QueryFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float* value);

// Writes a real number as printf "%g" does (six significant digits: 60, 12.5,
// 1.23457e+06), the form the profile document has always had.
void SetDoubleAttribute(tinyxml2::XMLElement* element, const char* name, double value);
