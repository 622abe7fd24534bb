// level_documents_test.cpp — the authored level documents against the limits
// the game's readers rely on, and against each other: every level fits its
// counts, its buildings stand on door points of the season's roads, every
// goal can be made from what the level offers, and every name, price and hint
// a level refers to exists.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tinyxml2.h>

#include "engine/xml_text.h"
#include <vector>

#include "content_files.h"
#include "platform/text.h"

namespace {

using namespace content;

// Parses the XML documents named in the resource script and compares them with the limits and
// tables below. The fixture's SetUp reads the script, loads five documents and derives two lookups
// from them: recipes by building type and one road graph per season. The tests walk the elements
// directly and use those lookups; the shop document is loaded only by the test that needs it.
// EXPECT lets a test go on and report more faults, while ASSERT mostly guards values that later
// lines use as an index or pointer. Level and season numbers come from position in the document,
// so element order matters.
constexpr int LEVEL_COUNT = 50;
// The entries add up to LEVEL_COUNT (8 + 11 + 11 + 9 + 11 = 50), so the two have to change
// together.
constexpr int SEASON_LEVELS[5] = {8, 11, 11, 9, 11};  // the comics of each season start at 0, 8, 19, 30, 39
// Product type 0 is money, which leaves 1 to 59 for goods.
constexpr int PRODUCT_TYPES = 60;
constexpr int SEED_TYPES = 17;
constexpr int MAX_SEEDS_WITH_PANEL = 6;  // the seed panel has background plates for 1..6 seeds
constexpr int MAX_START = 6;
constexpr int MAX_TRACKED_GOALS = 4;
constexpr int MAX_BUILDINGS = 8;
constexpr int MAX_WORKERS = 20;
constexpr int MAX_GARDEN_ROWS = 4;
constexpr int MAX_HINT_IDS = 3;
// This and the other text limits are compared with std::string::size(), so they count bytes and no
// terminating zero.
constexpr size_t MAX_HINT_TEXT = 51;
constexpr size_t MAX_HELICOPTER_TEXT = 29;
constexpr int MAX_HELICOPTER_TYPES = 6;
constexpr int MONEY_SHOWN_MAX = 9999;  // the money counter shows four digits
constexpr int MAX_ARCS_PER_POINT = 20;
constexpr double MAX_WAY_LENGTH = 999.0;
constexpr size_t MAX_BUILDING_NAME = 57;
constexpr int MAX_RECIPES = 3;
constexpr int MAX_RECIPE_INPUTS = 4;
constexpr size_t MAX_RECIPE_TEXT = 51;
constexpr int MAX_UPGRADE_LEVELS = 5;
constexpr size_t MAX_CAR_COST_TEXT = 95;
constexpr int SEASONS = 5;
constexpr int MAX_HELICOPTER_LEVEL = 3;
constexpr int MAX_CARS = 3;

// The garage's help list: building type and the first level (from 1) it is shown unlocked for.
const std::vector<std::pair<int, int>> HELP_LIST = {
    {32, 2}, {1, 3}, {2, 5}, {13, 7}, {3, 9}, {5, 9}, {7, 10}, {6, 12}, {10, 12}, {9, 12}, {11, 12},
    {12, 14}, {4, 16}, {8, 17}, {16, 20}, {21, 21}, {19, 22}, {17, 23}, {29, 25}, {18, 25}, {20, 27},
    {15, 29}, {22, 31}, {23, 32}, {24, 33}, {33, 34}, {26, 35}, {25, 36}, {27, 37}, {30, 43}, {14, 44},
    {28, 44}, {31, 45}};

// Warehouse hit rectangles by season (x1, x2, y1, y2).
const double WAREHOUSE[5][4] = {
    {855, 1024, 207, 367}, {882, 1024, 227, 383}, {862, 1024, 247, 420}, {900, 1024, 300, 470}, {847, 1000, 247, 395}};

// A missing attribute and one that is not a number both read as 0. A check that must tell "absent"
// from "zero" has to look at Attribute() itself.
int IntAttr(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? std::atoi(text) : 0;
}

// "3,5,,7" gives 3, 5, 0, 7, because an empty piece reads as 0. Empty text gives an empty list,
// and a comma at the very end adds nothing.
std::vector<int> IntList(const std::string& text) {
    std::vector<int> values;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) values.push_back(std::atoi(piece.c_str()));
    return values;
}

// Returns direct children only, in document order; callers turn the index into a level number. The
// parent must not be null. The elements stay owned by their document.
std::vector<const tinyxml2::XMLElement*> Children(const tinyxml2::XMLNode* parent, const char* name) {
    std::vector<const tinyxml2::XMLElement*> list;
    for (const tinyxml2::XMLElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name)) list.push_back(e);
    return list;
}

// The non-blank lines of a text file read from disk.
std::vector<std::string> TextLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path));
    std::string line;
    // With "\r\n" line ends a blank line arrives as "\r" and is dropped, while other lines keep
    // their "\r", which then counts in their length. A line of spaces is not blank.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '\r') lines.push_back(line);
    return lines;
}

// Filled from a Types_IO element. A recipe with no inputs counts as ready from the start when the
// goals are worked out.
struct Recipe {
    int output = 0;
    std::vector<int> inputs;
};

// An undirected graph: neighbours[i] belongs to points[i], and an index is the point's place in
// the document. Point 0 is home.
struct Road {
    std::vector<std::pair<double, double>> points;
    std::vector<std::vector<int>> neighbours;

    // Key points are dead ends and junctions; a point with two neighbours is only passed through,
    // except home. A point with no arcs is not a key point. So any other point that has arcs has
    // exactly two neighbours, which the walk in the road test relies on.
    bool IsKey(int p) const {
        const size_t degree = neighbours[p].size();
        return degree == 1 || degree > 2 || (p == 0 && degree == 2);
    }
    double Distance(int a, int b) const {
        return std::hypot(points[a].first - points[b].first, points[a].second - points[b].second);
    }
};

// GoogleTest builds a new fixture for each test, so the documents are parsed afresh and no test
// sees what another did to the maps. Element pointers taken from the documents hold for the length
// of one test.
class LevelDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        dist = DistFolder();
        // Without built content the tests are skipped, not failed; GTEST_SKIP also leaves SetUp
        // here.
        if (!fs::exists(dist / "resource")) GTEST_SKIP() << "no built content in " << dist;
        std::set<std::string> seen;
        // Must come before the Load calls, which look their file names up in this script.
        ReadScript(dist, "resource\\resource.res", script, seen);
        Load("level_xml", levels);
        Load("Costs_xml", costs);
        Load("buildings_xml", buildings);
        Load("ways_xml", ways);
        Load("lang_xml", texts);
        // An ASSERT inside Load only leaves Load, so SetUp has to ask for itself before it builds
        // on documents that may not have been parsed.
        if (HasFatalFailure()) return;
        for (const tinyxml2::XMLElement* e = buildings.FirstChildElement(); e; e = e->NextSiblingElement()) {
            // Indexing creates the entry even for a building without recipes, so
            // recipes.count(type) later answers whether the type exists at all.
            std::vector<Recipe>& list = recipes[IntAttr(e, "Type")];
            for (const tinyxml2::XMLElement* io : Children(e, "Types_IO"))
                list.push_back({IntAttr(io, "Type_out"), IntList(io->Attribute("Type_to") ? io->Attribute("Type_to") : "")});
        }
        for (const tinyxml2::XMLElement* w : Children(&ways, "WAYS")) {
            Road road;
            for (const tinyxml2::XMLElement* p : Children(w->FirstChildElement("Points"), "Point")) {
                double x = 0, y = 0;
                QueryDoubleAttribute(p, "X", &x);
                QueryDoubleAttribute(p, "Y", &y);
                road.points.emplace_back(x, y);
            }
            // Sized before the arcs are read, so a checked index is enough to reach a point's
            // list.
            road.neighbours.resize(road.points.size());
            for (const tinyxml2::XMLElement* a : Children(w->FirstChildElement("Arcs"), "Arc")) {
                const int beg = IntAttr(a, "Beg"), end = IntAttr(a, "End");
                const int count = static_cast<int>(road.points.size());
                // The indexes are used directly on the neighbour lists below, so an arc out of
                // range is reported and left out. An arc from a point to itself is refused too, as
                // it would raise the point's degree without leading anywhere.
                if (beg < 0 || end < 0 || beg >= count || end >= count || beg == end) {
                    ADD_FAILURE() << "season " << roads.size() + 1 << ": arc " << beg << "-" << end << " joins no two points";
                    continue;
                }
                // Entered at both ends, so a road can be walked either way and the list length is
                // the point's degree.
                road.neighbours[beg].push_back(end);
                road.neighbours[end].push_back(beg);
            }
            roads.push_back(road);
        }
    }

    // Goes from the declared name to the file name to the parsed text. ASSERT needs a function
    // returning void, so the result comes back through the parameter and a failure shows only
    // through HasFatalFailure or the document's content.
    void Load(const char* name, tinyxml2::XMLDocument& document) {
        const Declaration* d = script.Find("Resource", name);
        ASSERT_TRUE(d) << name << " is not declared";
        const std::string text = ReadFile(OnDisk(dist, d->file));
        document.Parse(text.c_str(), text.size());
        ASSERT_FALSE(document.Error()) << d->file << ": " << document.ErrorStr();
    }

    std::vector<const tinyxml2::XMLElement*> Levels() const { return Children(&levels, "Level"); }

    fs::path dist;
    Script script;
    tinyxml2::XMLDocument levels, costs, buildings, ways, texts;
    std::map<int, std::vector<Recipe>> recipes;  // by building type
    std::vector<Road> roads;                     // by season
};

TEST_F(LevelDocuments, LevelsKeepTheirCountsAndSeasonOrder) {
    const std::vector<const tinyxml2::XMLElement*> list = Levels();
    ASSERT_EQ(list.size(), static_cast<size_t>(LEVEL_COUNT));
    int perSeason[5] = {};
    int lastSeason = 1;
    // Blank lines are not counted, so hint ids number the non-blank lines.
    const size_t hintLines = TextLines(dist / "resource/Data/XML/Level_hint.txt").size();
    for (size_t n = 0; n < list.size(); ++n) {
        const tinyxml2::XMLElement* level = list[n];
        SCOPED_TRACE("level " + std::to_string(n + 1));
        for (const char* attribute : {"Season", "GoldTime", "Hint", "Helicopter", "Workers_number", "Garden_rows_number", "StartMoney"})
            EXPECT_TRUE(level->Attribute(attribute)) << attribute;
        const int season = IntAttr(level, "Season");
        // lastSeason starts at 1 and never falls, so 1, 1, 2, 3 passes and 2, 1 does not. This is
        // an ASSERT because season - 1 indexes perSeason two lines on.
        ASSERT_TRUE(season >= lastSeason && season <= 5) << "seasons run 1..5 in order, found " << season;
        lastSeason = season;
        ++perSeason[season - 1];
        EXPECT_GT(IntAttr(level, "GoldTime"), 0);
        EXPECT_TRUE(IntAttr(level, "Workers_number") >= 1 && IntAttr(level, "Workers_number") <= MAX_WORKERS);
        EXPECT_TRUE(IntAttr(level, "Garden_rows_number") >= 1 && IntAttr(level, "Garden_rows_number") <= MAX_GARDEN_ROWS);

        const std::string hint = level->Attribute("Hint") ? level->Attribute("Hint") : "";
        const std::vector<int> hints = IntList(hint);
        EXPECT_TRUE(hint.size() <= MAX_HINT_TEXT && !hints.empty() && hints.size() <= MAX_HINT_IDS) << hint;
        // Ids start at 1: with 40 hint lines, 40 is the last one allowed and 0 is refused. A piece
        // that is not a number reads as 0 and fails here.
        for (int id : hints) EXPECT_TRUE(id >= 1 && static_cast<size_t>(id) <= hintLines) << "hint line " << id;

        // A negative value means there is no type list to check. A missing attribute reads as 0
        // and so does ask for the list.
        if (IntAttr(level, "Helicopter") >= 0) {
            const std::string text = level->Attribute("Helicopter_types") ? level->Attribute("Helicopter_types") : "";
            const std::vector<int> types = IntList(text);
            EXPECT_TRUE(text.size() <= MAX_HELICOPTER_TEXT && !types.empty() && types.size() <= MAX_HELICOPTER_TYPES) << text;
            for (int type : types) EXPECT_TRUE(type >= 1 && type < PRODUCT_TYPES) << type;
        }

        const auto seeds = Children(level, "Seed");
        EXPECT_TRUE(!seeds.empty() && seeds.size() <= static_cast<size_t>(MAX_SEEDS_WITH_PANEL));
        for (const tinyxml2::XMLElement* seed : seeds) EXPECT_TRUE(IntAttr(seed, "Type") >= 1 && IntAttr(seed, "Type") <= SEED_TYPES);
        EXPECT_LE(Children(level, "Start").size(), static_cast<size_t>(MAX_START));
        const auto needs = Children(level, "Need");
        EXPECT_TRUE(!needs.empty() && needs.size() <= static_cast<size_t>(MAX_TRACKED_GOALS));
        for (const tinyxml2::XMLElement* need : needs) {
            EXPECT_GT(IntAttr(need, "Count"), 0);
            // Type 0 is a money goal; the two checks below do not apply to goods. With a
            // StartMoney of 100, a goal of 100 would be met at once, so 101 is the least that
            // passes.
            if (IntAttr(need, "Type") != 0) continue;
            // The start money already counts toward a money goal.
            EXPECT_GT(IntAttr(need, "Count"), IntAttr(level, "StartMoney"));
            EXPECT_LE(IntAttr(need, "Count"), MONEY_SHOWN_MAX);
        }
        EXPECT_LE(Children(level, "Building").size(), static_cast<size_t>(MAX_BUILDINGS));
        const auto prize = Children(level, "PointsPerLevel");
        ASSERT_EQ(prize.size(), 1u);
        EXPECT_TRUE(IntAttr(prize[0], "Gold") >= IntAttr(prize[0], "NoPrize") && IntAttr(prize[0], "NoPrize") > 0);
    }
    for (int s = 0; s < 5; ++s) EXPECT_EQ(perSeason[s], SEASON_LEVELS[s]) << "levels of season " << s + 1;
}

TEST_F(LevelDocuments, BuildingsStandOnTheDoorsOfTheSeasonRoads) {
    ASSERT_EQ(roads.size(), 5u);
    for (const tinyxml2::XMLElement* level : Levels()) {
        const int season = IntAttr(level, "Season") - 1;
        ASSERT_TRUE(season >= 0 && season < 5);
        const Road& road = roads[season];
        // Both collections start empty for each level, so buildings are compared only with others
        // of the same level.
        std::vector<std::pair<int, int>> placed;
        std::set<int> doors;
        for (const tinyxml2::XMLElement* b : Children(level, "Building")) {
            const int type = IntAttr(b, "Type"), point = IntAttr(b, "Point");
            const int x = IntAttr(b, "X"), y = IntAttr(b, "Y");
            SCOPED_TRACE("season " + std::to_string(season + 1) + ", building at " + std::to_string(x) + "," + std::to_string(y));
            // True for any type that has an element in the buildings document, whether or not it
            // has recipes.
            EXPECT_TRUE(recipes.count(type)) << "unknown building type " << type;
            EXPECT_TRUE(IntAttr(b, "Upgrade") >= 0 && IntAttr(b, "Upgrade") <= 3);
            // Point 0 is home and cannot be a door. This is an ASSERT because the point indexes
            // the road's lists just below.
            ASSERT_TRUE(point > 0 && point < static_cast<int>(road.points.size())) << "point " << point;
            EXPECT_TRUE(road.IsKey(point)) << "point " << point << " is not a key point of the roads";
            EXPECT_TRUE(doors.insert(point).second) << "two buildings share point " << point;
            // The building is added only after this loop, so it is never compared with itself and
            // each pair is measured once. Centres at (400,300) and (500,400) are about 141 apart
            // and fail; (400,300) and (550,300) are exactly 150 and pass.
            for (const auto& [ox, oy] : placed) EXPECT_GE(std::hypot(x - ox, y - oy), 150.0) << "buildings overlap";
            placed.emplace_back(x, y);
            // The building (160 x 160 around its centre) stays on screen, off the garden and the warehouse.
            EXPECT_TRUE(x >= 80 && x <= 1024 - 80 && y >= 150 && y <= 768 - 80);
            const double* w = WAREHOUSE[season];
            // Two rectangles overlap when they do so on both axes; touching edges are allowed. In
            // season 1 the warehouse starts at x 855: a building at (780,300) ends at 850 and is
            // clear, one at (790,300) ends at 860 and fails.
            EXPECT_FALSE(x + 70 > w[0] && x - 70 < w[1] && y + 70 > w[2] && y - 70 < w[3]) << "on the warehouse";
            // The smallest x that passes is 371, so this is a tighter left bound than the screen
            // check above.
            EXPECT_GT(x - 70, 300) << "on the garden";
            EXPECT_LT(std::hypot(road.points[point].first - x, road.points[point].second - y), 100.0)
                << "the door is far from its building";
        }
    }
}

TEST_F(LevelDocuments, BuildingsFirstStandWhereTheHelpListUnlocksThem) {
    std::map<int, int> first;  // building type -> first level (from 1)
    const std::vector<const tinyxml2::XMLElement*> list = Levels();
    // emplace leaves an existing entry alone, and the levels are visited in order, so the first
    // level of a type is the one that stays.
    for (size_t n = 0; n < list.size(); ++n)
        for (const tinyxml2::XMLElement* b : Children(list[n], "Building")) first.emplace(IntAttr(b, "Type"), static_cast<int>(n) + 1);
    // Has to come before the loop below, where first[type] adds an entry for a type that was never
    // placed. Such an entry reads 0, which matches no level in the list. Equal sizes plus a match
    // for each listed type mean that no unlisted type is placed.
    EXPECT_EQ(first.size(), HELP_LIST.size());
    for (const auto& [type, level] : HELP_LIST) EXPECT_EQ(first[type], level) << "building type " << type;
}

// Works out what can be made at all: it starts from seeds, start goods and helicopter types and
// keeps applying the recipes of the level's buildings until nothing new appears. Amounts, money
// and time play no part.
TEST_F(LevelDocuments, EveryGoalCanBeMadeFromWhatTheLevelOffers) {
    const std::vector<const tinyxml2::XMLElement*> list = Levels();
    for (size_t n = 0; n < list.size(); ++n) {
        std::set<int> have;
        for (const tinyxml2::XMLElement* seed : Children(list[n], "Seed")) have.insert(IntAttr(seed, "Type"));
        for (const tinyxml2::XMLElement* start : Children(list[n], "Start")) have.insert(IntAttr(start, "Type"));
        if (IntAttr(list[n], "Helicopter") >= 0)
            for (int type : IntList(list[n]->Attribute("Helicopter_types"))) have.insert(type);
        // Repeating makes the order of buildings irrelevant. Say the level has product 1, and the
        // recipes 20 to 30 and 1 to 20 are met in that order: the first pass adds only 20, the
        // second adds 30, and the third adds nothing and ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (const tinyxml2::XMLElement* b : Children(list[n], "Building"))
                for (const Recipe& r : recipes[IntAttr(b, "Type")]) {
                    // A product already in the set does not count as ready. Otherwise a later
                    // insert that adds nothing would set grew back to false and end the search too
                    // early.
                    bool ready = !have.count(r.output);
                    for (int input : r.inputs) ready = ready && have.count(input);
                    if (ready) grew = have.insert(r.output).second;
                }
        }
        for (const tinyxml2::XMLElement* need : Children(list[n], "Need")) {
            // Money needs no recipe, so type 0 passes without being in the set.
            const int type = IntAttr(need, "Type");
            EXPECT_TRUE(type == 0 || have.count(type)) << "level " << n + 1 << " asks for product " << type
                                                       << ", which nothing in the level makes";
        }
    }
}

TEST_F(LevelDocuments, CostsHoldEveryPriceList) {
    const tinyxml2::XMLElement* types = costs.FirstChildElement("Types");
    ASSERT_TRUE(types);
    const auto items = Children(types, "Item");
    const size_t names = TextLines(dist / "resource/Data/XML/Products.txt").size();
    // One price more than there are names, because item 0 has no line in Products.txt. At most 59
    // names fit: they need 60 items.
    EXPECT_TRUE(items.size() <= static_cast<size_t>(PRODUCT_TYPES) && items.size() == names + 1)
        << items.size() << " prices for " << names << " product names (item 0 is money)";
    for (const tinyxml2::XMLElement* item : items)
        for (const char* attribute : {"Cost", "HelicopterCost", "Profit"}) EXPECT_TRUE(item->Attribute(attribute)) << attribute;
    const std::vector<std::pair<const char*, int>> lists = {{"Workers", 20}, {"Garden_rows", 4}, {"Seeds", SEED_TYPES}};
    for (const auto& [list, count] : lists) {
        const tinyxml2::XMLElement* parent = costs.FirstChildElement(list);
        ASSERT_TRUE(parent) << list;
        // The prices sit in numbered elements: W1 to W20, GR1 to GR4 and Type1 to Type17. The
        // std::string makes the comparison go by text and not by pointer.
        const std::string prefix = list == std::string("Workers") ? "W" : list == std::string("Garden_rows") ? "GR" : "Type";
        for (int i = 1; i <= count; ++i) {
            const tinyxml2::XMLElement* e = parent->FirstChildElement((prefix + std::to_string(i)).c_str());
            EXPECT_TRUE(e && IntAttr(e, "Cost") > 0) << list << " " << prefix << i;
        }
    }
    const tinyxml2::XMLElement* awards = costs.FirstChildElement("Awards");
    ASSERT_TRUE(awards);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(awards->Attribute(("A" + std::to_string(i)).c_str())) << "A" << i;
}

TEST_F(LevelDocuments, BuildingTypesAreCompleteAndNamed) {
    std::set<std::string> keys;
    // Gathers the text names once, so that the title lookup for each building is a plain set
    // search.
    for (const tinyxml2::XMLElement* item = texts.FirstChildElement("Itm"); item; item = item->NextSiblingElement("Itm"))
        if (item->Attribute("Name")) keys.insert(item->Attribute("Name"));
    const size_t products = TextLines(dist / "resource/Data/XML/Products.txt").size();
    std::set<int> types;
    for (const tinyxml2::XMLElement* e = buildings.FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string name = e->Value();
        SCOPED_TRACE(name);
        EXPECT_LE(name.size(), MAX_BUILDING_NAME);
        // Only the first letter is lowered: an element called Mill needs the text "mill_title".
        // The cast is needed because tolower is undefined for negative char values.
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        EXPECT_TRUE(keys.count(name + "_title")) << "no title text";
        EXPECT_TRUE(types.insert(IntAttr(e, "Type")).second) << "type " << IntAttr(e, "Type") << " twice";
        EXPECT_GT(IntAttr(e, "WorkTime"), 0);
        EXPECT_GT(IntAttr(e, "BlightTime"), 0);
        const tinyxml2::XMLElement* prices = e->FirstChildElement("Up_price");
        ASSERT_TRUE(prices);
        EXPECT_TRUE(IntAttr(prices, "Up_0") > 0 && IntAttr(prices, "Up_1") > 0 && IntAttr(prices, "Up_2") > 0);
        const auto io = Children(e, "Types_IO");
        EXPECT_TRUE(!io.empty() && io.size() <= static_cast<size_t>(MAX_RECIPES));
        for (const tinyxml2::XMLElement* recipe : io) {
            const std::string inputs = recipe->Attribute("Type_to") ? recipe->Attribute("Type_to") : "";
            EXPECT_TRUE(inputs.size() <= MAX_RECIPE_TEXT && IntList(inputs).size() <= static_cast<size_t>(MAX_RECIPE_INPUTS));
            // The output joins the inputs so that one loop checks both: inputs "3,5" with output
            // 12 test 3, 5 and 12. Type 0 fails, so money can be neither used nor made by a
            // recipe. A recipe without inputs passes.
            std::vector<int> all = IntList(inputs);
            all.push_back(IntAttr(recipe, "Type_out"));
            for (int type : all) EXPECT_TRUE(type >= 1 && static_cast<size_t>(type) <= products) << "product " << type;
        }
        const tinyxml2::XMLElement* position = e->FirstChildElement("Position");
        ASSERT_TRUE(position);
        // Attribute names are put together from both lists, as in "Construct_X" and "Construct_Y".
        for (const char* pair : {"Construct", "Done", "BuildInfo", "Level_0", "Level_2", "Level_3", "NoProduct", "Progress", "Up"})
            for (const char* axis : {"_X", "_Y"})
                EXPECT_TRUE(position->Attribute((std::string(pair) + axis).c_str())) << pair << axis;
    }
    // The types are known to be distinct, so an equal count plus each listed type being present
    // means the two sets are the same.
    EXPECT_EQ(types.size(), HELP_LIST.size());
    for (const auto& [type, level] : HELP_LIST) EXPECT_TRUE(types.count(type)) << "building type " << type;
}

TEST_F(LevelDocuments, RoadsAreConnectedAndShortEnoughToWalk) {
    // The loop below indexes roads by season. SetUp adds one road for each WAYS element in the
    // same order, so the indexes match.
    ASSERT_EQ(roads.size(), 5u);
    int season = 0;
    for (const tinyxml2::XMLElement* w : Children(&ways, "WAYS")) {
        SCOPED_TRACE("season " + std::to_string(++season));
        const Road& road = roads[season - 1];
        // Arcs name their points by place in the list, so a Num that differed from the place would
        // mislead whoever edits the arcs.
        int position = 0;
        for (const tinyxml2::XMLElement* p : Children(w->FirstChildElement("Points"), "Point"))
            EXPECT_EQ(IntAttr(p, "Num"), position++) << "Num must equal the point's place in the list";
        const int count = static_cast<int>(road.points.size());
        std::vector<bool> reached(count, false);
        // A depth-first search from home. Points are marked when they are pushed and not when they
        // are popped, so none is put on the stack twice, even where roads form a loop.
        std::vector<int> stack = {0};
        reached[0] = true;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            EXPECT_LE(road.neighbours[p].size(), static_cast<size_t>(MAX_ARCS_PER_POINT)) << "point " << p;
            for (int q : road.neighbours[p]) {
                if (reached[q]) continue;
                reached[q] = true;
                stack.push_back(q);
            }
        }
        for (int p = 0; p < count; ++p) EXPECT_TRUE(reached[p]) << "point " << p << " cannot be reached from home";
        // Every way from a key point along chain points to the next key point must be shorter than 999 px.
        for (int key = 0; key < count; ++key) {
            if (!road.IsKey(key)) continue;
            // Follows each road leaving the key point until the next key point. If 0 and 9 are key
            // points joined through 4 and 5 with steps of 100, 200 and 150, the way is 450 long.
            // It is measured again from the other end.
            for (int next : road.neighbours[key]) {
                int from = key, at = next;
                double length = road.Distance(from, at);
                while (!road.IsKey(at) && at != key) {
                    // A chain point has exactly two neighbours, so the way on is the one the walk
                    // did not come from.
                    const int onward = road.neighbours[at][0] == from ? road.neighbours[at][1] : road.neighbours[at][0];
                    length += road.Distance(at, onward);
                    from = at;
                    at = onward;
                }
                EXPECT_LT(length, MAX_WAY_LENGTH) << "the way from point " << key << " through " << next;
            }
        }
    }
}

// The garage's lists: where they stand, whether each level must give more (or,
// for the growth time, less) than the one before, whether only the whole part
// counts, and the largest whole value their users take.
struct ShopList {
    const char* group;
    const char* list;
    bool lessIsBetter;
    bool whole;
    int maxWhole;  // 0: no limit
};
// A row names the path group/list/UP in the shop document and the rules for its values. The NumCar
// row, for example, demands whole numbers that grow and stay within 3, which leaves room for three
// levels at most. A list without a row here is not checked.
const ShopList SHOP_LISTS[] = {
    {"Car", "Speed", false, false, 0},          {"Car", "NumCar", false, true, MAX_CARS},
    {"Car", "NumItemsPerSlot", false, true, 0}, {"Helicopter", "Speed", false, false, 0},
    {"Helicopter", "Level", false, true, MAX_HELICOPTER_LEVEL}, {"Worker", "Speed", false, false, 0},
    {"Worker", "WorkingSpeed", false, false, 0}, {"Warehouse", "Size", false, true, 0},
    {"Garden", "GrowthTime", true, true, 0},
};

TEST_F(LevelDocuments, ShopListsGrowLevelByLevelAndFitTheFarm) {
    tinyxml2::XMLDocument shop;
    // If the document is not declared, Load reports it and leaves shop empty; the test then ends
    // at the first ASSERT on a list.
    Load("shop_xml", shop);
    for (const ShopList& expected : SHOP_LISTS) {
        SCOPED_TRACE(std::string(expected.group) + "/" + expected.list);
        const tinyxml2::XMLElement* group = shop.FirstChildElement(expected.group);
        const tinyxml2::XMLElement* list = group ? group->FirstChildElement(expected.list) : nullptr;
        ASSERT_TRUE(list);
        const auto levels = Children(list, "UP");
        ASSERT_TRUE(!levels.empty() && levels.size() <= static_cast<size_t>(MAX_UPGRADE_LEVELS)) << levels.size();
        const bool car = std::string(expected.group) == "Car";
        double previous = 0.0;
        for (size_t k = 0; k < levels.size(); ++k) {
            SCOPED_TRACE("level " + std::to_string(k + 1));
            double value = 0.0;
            EXPECT_TRUE(QueryDoubleAttribute(levels[k], "Value", &value));
            // Cut before the comparisons, so that a step which is lost in the whole part shows up:
            // 2.2 followed by 2.9 becomes 2 and 2 and fails as no improvement. Likewise 0.5
            // becomes 0 and fails the next line.
            if (expected.whole) value = std::trunc(value);
            EXPECT_GT(value, 0.0);
            EXPECT_TRUE(expected.maxWhole == 0 || value <= expected.maxWhole) << value;
            const bool better = expected.lessIsBetter ? value < previous : value > previous;
            EXPECT_TRUE(k == 0 || better) << value << " after " << previous;
            previous = value;

            // The first level is what every player has; the others are bought.
            const std::string costText = levels[k]->Attribute("Cost") ? levels[k]->Attribute("Cost") : "";
            const std::vector<int> costs = IntList(costText);
            // Car upgrades carry one price per season, so the first level reads "0,0,0,0,0"; the
            // other groups have a single price.
            const size_t prices = car ? SEASONS : 1;
            EXPECT_TRUE(costs.size() == prices && costText.size() <= MAX_CAR_COST_TEXT) << costText;
            for (int cost : costs) {
                EXPECT_TRUE(k == 0 ? cost == 0 : cost > 0) << costText;
            }
        }
    }

    // Start goods arrive without asking the warehouse for room: the first size holds them in every level.
    const tinyxml2::XMLElement* size = shop.FirstChildElement("Warehouse")->FirstChildElement("Size")->FirstChildElement("UP");
    // The cast drops the fraction, in line with the whole-number rule for this list.
    const int startSize = static_cast<int>(std::atof(size->Attribute("Value")));
    for (size_t n = 0; n < Levels().size(); ++n) {
        int start = 0;
        // Room is counted in pieces over all goods: 4 of one and 3 of another take up 7.
        for (const tinyxml2::XMLElement* good : Children(Levels()[n], "Start")) start += IntAttr(good, "Count");
        EXPECT_LE(start, startSize) << "level " << n + 1;
    }
}

TEST_F(LevelDocuments, TextFilesFitTheirReaders) {
    // Product names are read in 31-byte pieces into 30-character slots, line break included.
    const std::vector<std::string> names = TextLines(dist / "resource/Data/XML/Products.txt");
    // Strictly fewer than 60, since type 0 is money and has no name line.
    EXPECT_TRUE(!names.empty() && names.size() < static_cast<size_t>(PRODUCT_TYPES));
    for (const std::string& name : names) {
        EXPECT_LT(name.size() + 1, 31u) << name;
        // The line above counts bytes, this one counts wide characters, and the 1 stands for the
        // line break. A name of 29 plain letters passes the byte check but fails here; 15 two-byte
        // letters pass here but fail the byte check.
        EXPECT_LT(platform::Utf8ToWide(name).size() + 1, 30u) << name;
    }
    const std::vector<std::string> hints = TextLines(dist / "resource/Data/XML/Level_hint.txt");
    EXPECT_TRUE(!hints.empty() && hints.size() <= 60u);
    for (const std::string& hint : hints) EXPECT_LT(hint.size(), 600u) << hint;
}

}  // namespace
