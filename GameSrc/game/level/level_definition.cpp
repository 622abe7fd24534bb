// level_definition.cpp — selecting and checking a level's element.
#include "level/level_definition.h"

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace level_definition {
namespace {

// An attribute read as a whole number: present, a number, and within [low, high].
bool IntAttribute(const tinyxml2::XMLElement* e, const char* name, long low, long high, std::string* problem) {
    // Checks only and hands no value back, so CheckLevel reads an attribute again when a later
    // test depends on it. On failure *problem names the element, the attribute and the limits.
    const char* text = e->Attribute(name);
    if (!text) {
        *problem = std::string("\"") + e->Value() + "\" has no \"" + name + "\"";
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good value here.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // end still at text means no digits were read, as with an empty value. Both limits are allowed
    // values: with 0..3, "3" passes and "4" is refused.
    if (end == text || errno == ERANGE || value < low || value > high) {
        *problem = std::string("\"") + e->Value() + "\" has \"" + name + "\" = \"" + text + "\", not within " +
                   std::to_string(low) + ".." + std::to_string(high);
        return false;
    }
    return true;
}

// The counterpart of IntAttribute for coordinates, with both limits allowed.
bool RealAttribute(const tinyxml2::XMLElement* e, const char* name, double low, double high, std::string* problem) {
    const char* text = e->Attribute(name);
    if (!text) {
        *problem = std::string("\"") + e->Value() + "\" has no \"" + name + "\"";
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod accepts "nan" and "inf". A NaN compares false with both limits, so the range tests
    // alone would let it through. A value too large for a double comes back infinite and is caught
    // here too, which is why errno is not needed.
    if (end == text || !std::isfinite(value) || value < low || value > high) {
        *problem = std::string("\"") + e->Value() + "\" has \"" + name + "\" = \"" + text + "\" out of range";
        return false;
    }
    return true;
}

// An empty text passes, because only a missing or overlong one is refused.
bool TextAttribute(const tinyxml2::XMLElement* e, const char* name, size_t maxLength, std::string* problem) {
    const char* text = e->Attribute(name);
    if (!text) {
        *problem = std::string("\"") + e->Value() + "\" has no \"" + name + "\"";
        return false;
    }
    // strlen counts bytes, so a letter stored as several UTF-8 bytes uses up several of the
    // maxLength. A text of exactly maxLength bytes passes.
    if (std::strlen(text) > maxLength) {
        *problem = std::string("\"") + e->Value() + "\" has a \"" + name + "\" longer than " +
                   std::to_string(maxLength) + " characters";
        return false;
    }
    return true;
}

// Counts direct children only; elements nested deeper are not seen.
int CountChildren(const tinyxml2::XMLElement* e, const char* name) {
    int n = 0;
    for (const tinyxml2::XMLElement* c = e->FirstChildElement(name); c; c = c->NextSiblingElement(name)) ++n;
    return n;
}

// True means failure here, the reverse of the checks above, so callers return false on true.
// *problem is written only in that case.
bool TooMany(const tinyxml2::XMLElement* e, const char* name, int limit, std::string* problem) {
    if (CountChildren(e, name) <= limit) return false;
    *problem = std::string("more than ") + std::to_string(limit) + " \"" + name + "\" elements";
    return true;
}

// Every child of that name: "Count" (0..) and "Type" (low..MAX_PRODUCT_TYPE).
bool Goods(const tinyxml2::XMLElement* e, const char* name, int lowType, std::string* problem) {
    // No child of that name is no problem: the loop does not run and the result is true. lowType
    // lets "Need" use type 0 while "Start" begins at 1.
    for (const tinyxml2::XMLElement* c = e->FirstChildElement(name); c; c = c->NextSiblingElement(name)) {
        if (!IntAttribute(c, "Count", 0, 1000000000L, problem)) return false;
        if (!IntAttribute(c, "Type", lowType, MAX_PRODUCT_TYPE, problem)) return false;
    }
    return true;
}

}  // namespace

// Steps along the sibling "Level" elements: level 2 takes two steps from the first and returns the
// third. The test of e in the loop ends the walk at null when the document runs out.
const tinyxml2::XMLElement* SelectLevel(const tinyxml2::XMLDocument* document, int level) {
    if (!document || level < 0) return nullptr;
    const tinyxml2::XMLElement* e = document->FirstChildElement("Level");
    for (int i = 0; e && i < level; ++i) e = e->NextSiblingElement("Level");
    return e;
}

// A null element leaves season at 1 and gives 0. "Season" 3 gives 2, and 9 is held at 4, so the
// result can index a table of SEASONS entries.
int SeasonOf(const tinyxml2::XMLElement* levelElement) {
    int season = 1;
    if (levelElement) QueryIntAttribute(levelElement, "Season", &season);
    return std::clamp(season - 1, 0, SEASONS - 1);
}

// Stops at the first problem, so *problem describes one fault even when there are several. A null
// problem is pointed at a local string, which lets the helpers write without testing it.
bool CheckLevel(const tinyxml2::XMLElement* e, std::string* problem) {
    std::string ignored;
    if (!problem) problem = &ignored;
    if (!e) {
        *problem = "no such level";
        return false;
    }
    if (!IntAttribute(e, "GoldTime", 1, 100000, problem)) return false;
    if (!TextAttribute(e, "Hint", MAX_HINT_LENGTH, problem)) return false;
    if (!IntAttribute(e, "Helicopter", -1000000, 1000000, problem)) return false;
    int helicopter = -1;
    QueryIntAttribute(e, "Helicopter", &helicopter);
    // The list of types is required only when "Helicopter" is 0 or more; a level with a negative
    // value may leave it out.
    if (helicopter >= 0 && !TextAttribute(e, "Helicopter_types", MAX_HELICOPTER_TYPES_LENGTH, problem)) return false;
    // More workers than the limit are only not added, as the level start does.
    if (!IntAttribute(e, "Workers_number", 0, 1000000, problem)) return false;
    if (!IntAttribute(e, "Garden_rows_number", 0, MAX_GARDEN_ROWS, problem)) return false;
    if (!IntAttribute(e, "StartMoney", 0, 1000000000L, problem)) return false;

    // The number of seeds is not limited here, but the type of every one is checked, including
    // those beyond MAX_SEEDS.
    for (const tinyxml2::XMLElement* c = e->FirstChildElement("Seed"); c; c = c->NextSiblingElement("Seed"))
        if (!IntAttribute(c, "Type", 1, MAX_SEED_TYPE, problem)) return false;
    if (TooMany(e, "Start", MAX_START_GOODS, problem)) return false;
    if (!Goods(e, "Start", 1, problem)) return false;
    if (!Goods(e, "Need", 0, problem)) return false;
    if (TooMany(e, "Building", MAX_BUILDINGS, problem)) return false;
    for (const tinyxml2::XMLElement* c = e->FirstChildElement("Building"); c; c = c->NextSiblingElement("Building")) {
        if (!IntAttribute(c, "Type", 0, 1000000, problem)) return false;
        if (!IntAttribute(c, "Upgrade", 0, 3, problem)) return false;
        if (!IntAttribute(c, "Point", 0, 1000000, problem)) return false;
        if (!RealAttribute(c, "X", -MAX_COORDINATE, MAX_COORDINATE, problem)) return false;
        if (!RealAttribute(c, "Y", -MAX_COORDINATE, MAX_COORDINATE, problem)) return false;
    }
    // The first "PointsPerLevel" is the one checked, and LevelPoints reads that same one. Both
    // awards must be there, since which of them is paid is known only when the level is won.
    const tinyxml2::XMLElement* points = e->FirstChildElement("PointsPerLevel");
    if (!points) {
        *problem = "no \"PointsPerLevel\" element";
        return false;
    }
    if (!IntAttribute(points, "Gold", 0, 1000000, problem)) return false;
    if (!IntAttribute(points, "NoPrize", 0, 1000000, problem)) return false;
    return true;
}

}  // namespace level_definition
