/*
 * Builds one FarmLayout per season by joining fixed places with two authored XML documents.
 * ReadFarmLayouts makes the vector at its full size of five, copies the constants of kPlaces into
 * it, then lets ReadWays add the home and footpaths and ReadLots the building lots. Both readers
 * index into that vector, so it must be sized before they run. Bad input ends in Fail, and the
 * code after such a check relies on Fail not returning.
 */
#include "season_layout.h"

#include <cmath>
#include <map>
#include <set>
#include <tinyxml2.h>

#include "tool_error.h"

using namespace tools;

namespace paint {

namespace {

// The warehouse of each season (click rectangle and delivery point) and the
// rectangle of the river quad the game draws under the picture.
struct SeasonPlaces {
    Box warehouse;
    Spot delivery;
    bool warehouseInPicture;
    bool hasRiver;
    Box river;
};
// Indexed by season - 1. Where hasRiver is false the river box stays zero, so test the flag before
// using the box.
constexpr SeasonPlaces kPlaces[kFarmSeasons] = {
    {{855, 207, 1015, 367}, {935, 300}, false, true, {0, 440, 1024, 768}},
    {{882, 227, 1024, 383}, {958, 290}, true, false, {}},
    {{862, 247, 1024, 420}, {920, 335}, true, true, {0, 600, 450, 768}},
    {{900, 300, 1024, 470}, {980, 340}, true, true, {0, 636, 1024, 768}},
    {{847, 247, 1000, 395}, {915, 286}, true, false, {}},
};

// tinyxml2 copies the text, so elements stay usable after the local string is gone, but only while
// the document itself lives.
void ParseDocument(tinyxml2::XMLDocument& document, const std::string& path) {
    const std::string text = ReadWholeFile(path);
    document.Parse(text.c_str());
    if (document.Error())
        Fail("%s, line %d: %s", path.c_str(), document.ErrorLineNum(), document.ErrorStr());
}

int IntAttribute(const tinyxml2::XMLElement* element, const char* name, const std::string& path) {
    int value = 0;
    if (element->QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS)
        Fail("%s, line %d: <%s> needs a whole-number \"%s\"", path.c_str(), element->GetLineNum(), element->Value(), name);
    return value;
}

// Seasons are counted by position: the first top-level WAYS element is season 1. Points are
// collected before arcs because arcs name them by number; a repeated Num keeps the last
// coordinates.
void ReadWays(const std::string& path, std::vector<FarmLayout>& layouts) {
    tinyxml2::XMLDocument document;
    ParseDocument(document, path);
    int season = 0;
    for (const tinyxml2::XMLElement* ways = document.FirstChildElement("WAYS"); ways;
         ways = ways->NextSiblingElement("WAYS"), ++season) {
        // Stops before layouts[season] would be indexed past the fifth entry.
        if (season == kFarmSeasons) Fail("%s: more than %d <WAYS> elements", path.c_str(), kFarmSeasons);
        std::map<int, Spot> points;
        const tinyxml2::XMLElement* pointList = ways->FirstChildElement("Points");
        for (const tinyxml2::XMLElement* p = pointList ? pointList->FirstChildElement("Point") : nullptr; p;
             p = p->NextSiblingElement("Point"))
            points[IntAttribute(p, "Num", path)] = {double(IntAttribute(p, "X", path)), double(IntAttribute(p, "Y", path))};
        // Reading a missing key with points[0] would quietly insert a spot at (0, 0), so presence
        // is checked first. The arc ends below are checked for the same reason.
        if (!points.count(0)) Fail("%s, line %d: season %d has no point 0 (the home)", path.c_str(), ways->GetLineNum(), season + 1);
        FarmLayout& layout = layouts[season];
        layout.home = points[0];
        const tinyxml2::XMLElement* arcList = ways->FirstChildElement("Arcs");
        for (const tinyxml2::XMLElement* a = arcList ? arcList->FirstChildElement("Arc") : nullptr; a;
             a = a->NextSiblingElement("Arc")) {
            const int from = IntAttribute(a, "Beg", path), to = IntAttribute(a, "End", path);
            if (!points.count(from) || !points.count(to))
                Fail("%s, line %d: the arc %d-%d names a point that does not exist", path.c_str(), a->GetLineNum(), from, to);
            layout.paths.push_back({points[from], points[to]});
        }
        if (layout.paths.empty()) Fail("%s, line %d: season %d has no arcs", path.c_str(), ways->GetLineNum(), season + 1);
    }
    // A sixth element has already failed inside the loop, so this catches too few.
    if (season != kFarmSeasons) Fail("%s: %d <WAYS> elements, the farm has %d seasons", path.c_str(), season, kFarmSeasons);
}

// A level names its own season, so levels may come in any order and several may share one. A
// season without buildings ends with an empty list and no failure.
void ReadLots(const std::string& path, std::vector<FarmLayout>& layouts) {
    tinyxml2::XMLDocument document;
    ParseDocument(document, path);
    std::set<std::pair<int, int>> seen[kFarmSeasons];
    int levels = 0;
    for (const tinyxml2::XMLElement* level = document.FirstChildElement("Level"); level;
         level = level->NextSiblingElement("Level"), ++levels) {
        const int season = IntAttribute(level, "Season", path);
        if (season < 1 || season > kFarmSeasons)
            Fail("%s, line %d: Season %d is not 1..%d", path.c_str(), level->GetLineNum(), season, kFarmSeasons);
        for (const tinyxml2::XMLElement* b = level->FirstChildElement("Building"); b; b = b->NextSiblingElement("Building")) {
            const std::pair<int, int> at{IntAttribute(b, "X", path), IntAttribute(b, "Y", path)};
            // insert reports false for a place already seen in this season, so a lot used by
            // several levels is stored once, in order of first appearance. Only exactly equal X
            // and Y count as the same.
            if (seen[season - 1].insert(at).second)
                layouts[season - 1].lots.push_back({double(at.first), double(at.second)});
        }
    }
    if (levels == 0) Fail("%s: no <Level> elements", path.c_str());
}

}  // namespace

std::vector<FarmLayout> ReadFarmLayouts(const std::string& waysFile, const std::string& levelsFile) {
    std::vector<FarmLayout> layouts(kFarmSeasons);
    for (int s = 0; s < kFarmSeasons; ++s) {
        layouts[s].season = s + 1;
        layouts[s].warehouse = kPlaces[s].warehouse;
        layouts[s].delivery = kPlaces[s].delivery;
        layouts[s].warehouseInPicture = kPlaces[s].warehouseInPicture;
        layouts[s].hasRiver = kPlaces[s].hasRiver;
        layouts[s].river = kPlaces[s].river;
    }
    ReadWays(waysFile, layouts);
    ReadLots(levelsFile, layouts);
    return layouts;
}

// A row starts 24 further left and 49 lower than the one before: row 0 at (57, 125), row 3 at
// (-15, 272), which is left of the picture edge.
Spot GardenRowOrigin(int row) { return {57.0 - 24 * row, 125.0 + 49 * row}; }

}  // namespace paint
