// profile_document.h — the XML helpers of the profile document: printing it so
// that every attribute reads back exactly, and reading numbers the way the
// game always has (the C conversions: a missing attribute or one that is not a
// number reads as 0, leading digits count).
#pragma once

#include <string>

#include <tinyxml2.h>

// The document as text, four spaces of indentation per level, no declaration
// added. Attribute values and texts are fully escaped, so that a player named
// "&#x41;" reads back as "&#x41;" and not as "A".
std::string PrintXmlDocument(const tinyxml2::XMLDocument& document);

// The attribute converted as a C integer ("12abc" is 12, "abc" or missing is 0);
// values beyond the int range are clamped. A null element reads as 0.
int ReadIntAttribute(const tinyxml2::XMLElement* element, const char* name);
// The attribute converted as a C floating-point number (missing is 0).
double ReadRealAttribute(const tinyxml2::XMLElement* element, const char* name);
// The attribute's text, empty when missing.
std::string ReadTextAttribute(const tinyxml2::XMLElement* element, const char* name);

// The first child element of that name, created (appended) when missing.
tinyxml2::XMLElement* ChildElement(tinyxml2::XMLElement* parent, const char* name);
