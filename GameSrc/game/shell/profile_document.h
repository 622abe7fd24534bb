// profile_document.h — the XML helpers of the profile document: printing it so
// that every attribute reads back exactly, and reading numbers the way the
// game always has (the C conversions: a missing attribute or one that is not a
// number reads as 0, leading digits count).
#pragma once

#include <string>

#include <tinyxml.h>

// The document as text, four spaces of indentation per level, no declaration
// added. Attribute values and texts are fully escaped: TinyXML's own printer
// passes "&#x" sequences through unescaped, so a player named "&#x41;" would
// read back as "A".
std::string PrintXmlDocument(const TiXmlDocument& document);

// The attribute converted as a C integer ("12abc" is 12, "abc" or missing is 0);
// values beyond the int range are clamped. A null element reads as 0.
int ReadIntAttribute(const TiXmlElement* element, const char* name);
// The attribute converted as a C floating-point number (missing is 0).
double ReadRealAttribute(const TiXmlElement* element, const char* name);
// The attribute's text, empty when missing.
std::string ReadTextAttribute(const TiXmlElement* element, const char* name);

// The first child element of that name, created (appended) when missing.
TiXmlElement* ChildElement(TiXmlElement* parent, const char* name);
