// The buildings: reading the building kinds (our own document and damaged
// ones), batch sizes cut by the stock, missing inputs, the pile and its
// blight, a full warehouse, building an empty lot with a real worker walking
// a small way graph, refusals for money and workers, the recipe chooser,
// the empty lots' pictures, the construction site's timing and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "level/production/building.h"
#include "level/building_catalog.h"
#include "level/production/buildings.h"
#include "level/production/construction_site.h"
#include "level/cursor_message.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/production/production_timer.h"
#include "level/panels/status_panel.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "level/level_fixture.h"
#include "engine/resource_manager.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

// Seconds per simulated frame; waits measured by adding it up can be off by about a frame.
constexpr float FRAME = 0.01f;
// These must agree with the Type numbers in KINDS, through which the catalogue finds the kinds.
constexpr int MILL = 1, BAKERY = 2, PERFUMERY = 4;
// Product numbers as used in the recipes of KINDS: a mill turns 7 into 19, a perfumery 9 and 27
// into 32, and a bakery 19 into 20, or 19 and 1 into 55.
constexpr int TOMATO = 1, WHEAT = 7, FLOWERS = 9, FLOUR = 19, BREAD = 20, OIL = 27, PERFUME = 32, PIZZA = 55;
// Both repeat prices that Kind writes into the document: Up_0 builds an empty lot and Up_1 raises
// level 1 to 2.
constexpr int BUILD_PRICE = 100, UPGRADE_PRICE = 200;
// Repeat the WorkTime and BlightTime that Kind writes; change them together.
constexpr float WORK_TIME = 2.0f, BLIGHT_TIME = 10.0f;
constexpr int START_MONEY = 1000;

// The building stands at (400, 300) on point 1; its marker's hover box is
// above the building's own (x 372..428, y 205..237).
constexpr float BX = 400.0f, BY = 300.0f;
// A pointer position inside the marker's box but outside the building's, so a click here can only
// mean the marker.
constexpr float MARKER_MX = 400.0f, MARKER_MY = 215.0f;
// One straight arc of 300 pixels away from home, which fixes the walking time expected below.
constexpr int POINT = 1;

// Gives all the offsets, because a kind without them is kept but logged, and SetUp insists on an
// empty log.
constexpr const char* POSITION =
    "<Position Construct_X=\"0\" Construct_Y=\"30\" Done_X=\"62\" Done_Y=\"48\" BuildInfo_X=\"-32\" "
    "BuildInfo_Y=\"-20\" Level_0_X=\"0\" Level_0_Y=\"0\" Level_2_X=\"0\" Level_2_Y=\"0\" Level_3_X=\"0\" "
    "Level_3_Y=\"0\" NoProduct_X=\"-24\" NoProduct_Y=\"-78\" Progress_X=\"-22\" Progress_Y=\"-92\" Up_X=\"-32\" "
    "Up_Y=\"-110\"/>";

// Writes one building element with fixed times and prices. The type and recipes are not checked
// here, so the damaged-document cases can pass values such as 0 or 256.
std::string Kind(const std::string& name, int type, const std::string& recipes) {
    return "<" + name + " Type=\"" + std::to_string(type) +
           "\" WorkTime=\"2\" BlightTime=\"10\"><Up_price Up_0=\"100\" Up_1=\"200\" Up_2=\"300\"/>" + recipes +
           POSITION + "</" + name + ">";
}

// The mill and the perfumery have one recipe, so a click on them starts a run directly. The bakery
// has two, which makes a click open the chooser instead.
const std::string KINDS = Kind("Mill", MILL, "<Types_IO Type_out=\"19\" Type_to=\"7\"/>") +
                          Kind("Bakery", BAKERY,
                               "<Types_IO Type_out=\"20\" Type_to=\"19\"/><Types_IO Type_out=\"55\" Type_to=\"19,1\"/>") +
                          Kind("Perfumery", PERFUMERY, "<Types_IO Type_out=\"32\" Type_to=\"9,27\"/>");

// Home (point 0) at (100, 300); point 1 300 pixels to its right, point 2
// 300 pixels below it. Point 3 stands alone, joined to nothing.
constexpr const char* WAYS =
    "<WAYS><Points><Point Num=\"0\" X=\"100\" Y=\"300\"/><Point Num=\"1\" X=\"400\" Y=\"300\"/>"
    "<Point Num=\"2\" X=\"100\" Y=\"600\"/></Points>"
    "<Arcs><Arc Beg=\"0\" End=\"1\"/><Arc Beg=\"0\" End=\"2\"/></Arcs></WAYS>";

// Joins real buildings, workers, warehouse, money and goals through BuildingServices, which
// carries pointers to the members below. Only the tutorial and the seed are replaced, by
// recorders: one keeps the event numbers, the other counts how often an accepted order cancelled
// the seed in hand.
class BuildingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"buildings_test.log"));
        // With no resource manager the buildings find no pictures, so the tests of the rules need
        // no picture files. The drawing test supplies its own manager for a while.
        gResourceManager = nullptr;
        gEngine = nullptr;
        catalog.Read(KINDS.c_str(), nullptr, [this](const std::wstring& line) { logged.push_back(line); });
        ASSERT_EQ(catalog.Count(), 3);
        // gtest evaluates the streamed text only when the assertion fails, and then the log has a
        // first line to show.
        ASSERT_TRUE(logged.empty()) << std::string(logged[0].begin(), logged[0].end());
        tinyxml2::XMLDocument ways;
        ways.Parse(WAYS);
        workers.graph.Build(ways.RootElement());
        // A single worker, so one job occupies the whole crew and FreeCount is either 1 or 0.
        workers.AddWorker();
        warehouse.capacity = 100;
        money.earn(START_MONEY);
        // The target of 100 is far above what a test makes, so progress can be compared as a plain
        // count.
        goals.addGoal(PERFUME, 100);

        services.engine = screen.engine;
        services.catalog = &catalog;
        services.workers = &workers;
        services.warehouse = &warehouse;
        services.money = &money;
        services.goals = &goals;
        services.message = &message;
        services.panel = &panel;
        services.cancelSeed = [this] { ++seedCancels; };
        services.tutorialEvent = [this](int event) { events.push_back(event); };
        // Connect comes last, once the structure is filled in. A test that changes a service
        // afterwards has to connect again.
        buildings.Connect(services);
    }

    // The buildings go first, while the engine and the other services still exist. The hint test
    // points the two globals at its own local objects, so they are emptied here for the next test.
    void TearDown() override {
        buildings.Clear();
        gTooltipBox = nullptr;
        gTexts = nullptr;
        screen.Stop();
    }

    // Puts a building at the common spot and returns the newest one. The list holds pointers, so
    // the reference stays good when more are added, but not after Clear.
    CBuilding& Place(int type, int level) {
        EXPECT_TRUE(buildings.Add(type, level, BX, BY, POINT, 1.0f));
        return *buildings.buildings.back();
    }

    // The order matters: Update works out what the pointer is over, and Click acts on that. The
    // buildings advance by one frame, but the workers do not move and no production time passes.
    void ClickAt(float mx, float my) {
        buildings.Update(FRAME, mx, my);
        buildings.Click();
    }
    void ClickBuilding() { ClickAt(BX, BY); }
    void ClickMarker() { ClickAt(MARKER_MX, MARKER_MY); }

    // One frame of the level, in its order, with the pointer far away.
    void Step() {
        buildings.Update(FRAME, 0.0f, 0.0f);
        workers.Update(FRAME);
        buildings.Produce(FRAME);
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) Step();
    }
    // Seconds until the condition holds (fails after a minute).
    template <typename Condition>
    float RunUntil(Condition condition) {
        float t = 0.0f;
        while (!condition()) {
            Step();
            t += FRAME;
            if (t > 60.0f) {
                ADD_FAILURE() << "still waiting after a minute";
                break;
            }
        }
        return t;
    }

    void Stock(int type, int n) {
        if (n > 0) warehouse.add(type, n);
    }

    // A level-3 perfumery whose run of three finds the warehouse full.
    CBuilding& PileOfThree() {
        CBuilding& perfumery = Place(PERFUMERY, 3);
        Stock(FLOWERS, 3);
        Stock(OIL, 3);
        ClickBuilding();
        warehouse.add(WHEAT, warehouse.capacity - warehouse.total());
        RunUntil([&] { return perfumery.done; });
        return perfumery;
    }

    CapturingEngine screen;
    CBuildingCatalog catalog;
    CWorkers workers;
    CWarehouseStore warehouse;
    CMissionGoals goals;
    // Given the address of the goals, which are declared above it and so outlive it.
    CMoneyCounter money{&goals};
    CCursorMessage message;
    CStatusPanel panel;
    CBuildings buildings;
    std::vector<std::wstring> logged;
    std::vector<int> events;
    BuildingServices services;
    int seedCancels = 0;
};

// ---- the catalogue -----------------------------------------------------------

TEST(BuildingCatalogTest, ReadsOurBuildingsDocument) {
    const char* source = std::getenv("FURROWLY_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/content/resource/Data/XML/Buildings.xml", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Holds the title of one kind only, found under the kind's name with "_title" added. The other
    // kinds have no title text here, and that must not cause a log line.
    CTexts texts("<Itm Name=\"mill_title\" Text=\"The mill\"/>");
    std::vector<std::wstring> logged;
    CBuildingCatalog catalog;
    catalog.Read(text.c_str(), &texts, [&](const std::wstring& line) { logged.push_back(line); });

    EXPECT_TRUE(logged.empty()) << std::string(logged[0].begin(), logged[0].end());
    ASSERT_EQ(catalog.Count(), 33);
    int recipes = 0;
    for (int type = 1; type <= 33; ++type) {
        const BuildingType* kind = catalog.Find(type);
        ASSERT_NE(kind, nullptr) << type;
        EXPECT_TRUE(std::iswlower(kind->name[0])) << type;
        EXPECT_GE(kind->recipeCount, 1) << type;
        recipes += kind->recipeCount;
    }
    EXPECT_EQ(recipes, 42);
    const BuildingType* mill = catalog.Find(1);
    EXPECT_EQ(mill->name, L"mill");
    EXPECT_EQ(mill->title, L"The mill");
    EXPECT_FLOAT_EQ(mill->workTime, 10.0f);
    EXPECT_EQ(mill->prices[0], 240);
    EXPECT_EQ(mill->recipes[0].output, FLOUR);
    EXPECT_EQ(mill->recipes[0].inputCount, 1);
    EXPECT_EQ(mill->offsets.up.y, -110);
    const BuildingType* bakery = catalog.Find(2);
    ASSERT_EQ(bakery->recipeCount, 2);
    EXPECT_EQ(bakery->recipes[1].output, PIZZA);
    EXPECT_EQ(bakery->recipes[1].inputCount, 2);
    // Inputs keep the order of the document's list, and the missing-input flags of a building use
    // the same index.
    EXPECT_EQ(bakery->recipes[1].inputs[1], TOMATO);
}

// Each damaged element is placed after a good mill, which must survive it. Damage to the type, the
// name, a time or a price loses the whole kind; damage to a recipe loses that recipe alone; a
// missing position loses nothing but is logged.
TEST(BuildingCatalogTest, DamagedKindsAndRecipesAreLeftOutWithALogLine) {
    const std::string io = "<Types_IO Type_out=\"19\" Type_to=\"7\"/>";
    const std::string good = Kind("Mill", 1, io);
    struct Case {
        std::string document;
        int kinds;      // kinds read, the good mill included
        int recipes;    // recipes of type 5 when it is read
        const wchar_t* logs;
    };
    // Several cases sit just past a limit. Types run from 1 to 255, so 0 and 256 are refused; a
    // name of 58 letters exceeds 57; 49 spaces and "4,5" make an input list of 52 characters, over
    // 51. Of four equal recipes the first three are kept.
    const Case cases[] = {
        {"<Winery WorkTime=\"2\" BlightTime=\"10\"/>", 0, 0, L"has no Type"},
        {Kind("Winery", 0, io), 0, 0, L"has no Type"},
        {Kind("Winery", 256, io), 0, 0, L"has no Type"},
        {Kind("Winery", 1, io), 0, 0, L"repeats type 1"},
        {Kind(std::string(58, 'W'), 5, io), 0, 0, L"longer than 57"},
        {"<Winery Type=\"5\" WorkTime=\"0\" BlightTime=\"10\"/>", 0, 0, L"WorkTime"},
        {"<Winery Type=\"5\" WorkTime=\"2\"/>", 0, 0, L"BlightTime"},
        {"<Winery Type=\"5\" WorkTime=\"2\" BlightTime=\"10\"/>", 0, 0, L"price Up_0"},
        {Kind("Winery", 5, "<Types_IO Type_out=\"60\" Type_to=\"7\"/>" + io), 1, 1, L"Type_out"},
        {Kind("Winery", 5, "<Types_IO Type_out=\"24\" Type_to=\"1,2,3,4,5\"/>"), 1, 0, L"more than 4 inputs"},
        {Kind("Winery", 5, "<Types_IO Type_out=\"24\" Type_to=\"4,0\"/>"), 1, 0, L"no product type"},
        {Kind("Winery", 5, "<Types_IO Type_out=\"24\" Type_to=\"4x\"/>"), 1, 0, L"no product type"},
        {Kind("Winery", 5, "<Types_IO Type_out=\"24\" Type_to=\"" + std::string(49, ' ') + "4,5\"/>"), 1, 0,
         L"longer than 51"},
        {Kind("Winery", 5, io + io + io + io), 1, 3, L"more than 3 recipes"},
        {"<Winery Type=\"5\" WorkTime=\"2\" BlightTime=\"10\"><Up_price Up_0=\"1\" Up_1=\"2\" Up_2=\"3\"/>" + io +
             "</Winery>",
         1, 1, L"Position Construct_X"},
        {"<Winery Type=\"5\"", 0, 0, L"damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        std::vector<std::wstring> logged;
        CBuildingCatalog catalog;
        catalog.Read((good + c.document).c_str(), nullptr, [&](const std::wstring& line) { logged.push_back(line); });
        EXPECT_EQ(catalog.Count(), 1 + c.kinds);
        ASSERT_NE(catalog.Find(1), nullptr);
        if (c.kinds > 0) {
            ASSERT_NE(catalog.Find(5), nullptr);
            EXPECT_EQ(catalog.Find(5)->recipeCount, c.recipes);
        }
        // One matching line is enough, since a single damaged element may log more than one.
        bool found = false;
        for (const std::wstring& line : logged) found = found || line.find(c.logs) != std::wstring::npos;
        EXPECT_TRUE(found);
    }
    // A null document gives an empty catalogue, even with no log function to call. Lookups below,
    // inside and far beyond the usual range then return null instead of reading outside the table.
    CBuildingCatalog none;
    none.Read(nullptr, nullptr, {});
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.Find(1), nullptr);
    EXPECT_EQ(none.Find(-3), nullptr);
    EXPECT_EQ(none.Find(1000), nullptr);
}

// ---- runs --------------------------------------------------------------------

// A level-1 building with three of each input makes one; at level 3 it makes
// three, or as many as its scarcest input allows.
TEST_F(BuildingsTest, BatchIsTheLevelCutToTheScarcestInput) {
    struct Case {
        int level, flowers, oil;
        int made, flowersLeft, oilLeft;
    };
    // The batch is the smallest of level, flowers and oil. Level 3 with 3 flowers and 2 oil makes
    // min(3, 3, 2) = 2 and leaves 1 flower; level 2 with 5 flowers and 1 oil makes 1 and leaves 4.
    const Case cases[] = {{1, 3, 3, 1, 2, 2}, {3, 3, 3, 3, 0, 0}, {3, 3, 2, 2, 1, 0}, {2, 5, 1, 1, 4, 0}};
    int counted = 0;
    for (const Case& c : cases) {
        // Labels a failure with the case's three numbers as digits, such as 332 for level 3, 3
        // flowers and 2 oil.
        SCOPED_TRACE(c.level * 100 + c.flowers * 10 + c.oil);
        buildings.Clear();
        warehouse.clear();
        // The case before left the only worker walking back, so this waits until he is home. In
        // the first case he already is and no time passes.
        RunUntil([&] { return workers.StateOf(0) == CWorkers::AT_HOME; });
        CBuilding& perfumery = Place(PERFUMERY, c.level);
        Stock(FLOWERS, c.flowers);
        Stock(OIL, c.oil);

        ClickBuilding();
        // The inputs leave when the worker is sent.
        EXPECT_EQ(workers.StateOf(0), CWorkers::TO_PRODUCE);
        EXPECT_EQ(warehouse.countOf(FLOWERS), c.flowersLeft);
        EXPECT_EQ(warehouse.countOf(OIL), c.oilLeft);
        // The batch size is settled at the click, before the worker sets out, so goods arriving
        // later do not enlarge it.
        EXPECT_EQ(perfumery.outputCount, c.made);

        RunUntil([&] { return perfumery.working; });
        EXPECT_EQ(workers.StateOf(0), CWorkers::PRODUCING);
        EXPECT_FALSE(buildings.Update(FRAME, BX, BY)) << "no hand over a working building";
        const float runTime = RunUntil([&] { return !perfumery.working; });
        EXPECT_GE(runTime, WORK_TIME);
        EXPECT_LT(runTime, WORK_TIME + 1.5f);
        EXPECT_EQ(warehouse.countOf(PERFUME), c.made);
        // The goals are not cleared between cases, so their progress is a running sum: 1, 4, 6 and
        // 7.
        counted += c.made;
        EXPECT_EQ(goals.goals[0].progress, counted);
        EXPECT_TRUE(perfumery.popup.IsShowing());
        EXPECT_FALSE(perfumery.pileWaiting);
        EXPECT_EQ(workers.StateOf(0), CWorkers::GOING_HOME);
        EXPECT_EQ(perfumery.CrewCount(), 0);
        // Compares the list with one of the same length filled with the finished event, which
        // shows that no other event came. The count itself is checked after the loop.
        EXPECT_EQ(events, std::vector<int>(events.size(), CBuildings::RUN_FINISHED_EVENT));
    }
    EXPECT_EQ(events.size(), std::size(cases));
    EXPECT_EQ(seedCancels, static_cast<int>(std::size(cases)));
}

// The order is refused before anything is touched: the flowers stay, the worker stays free and the
// seed in hand is not cancelled. Index 0 is the flowers and 1 the oil, as in the recipe.
TEST_F(BuildingsTest, MissingInputBlinksAndNothingIsTaken) {
    CBuilding& perfumery = Place(PERFUMERY, 2);
    Stock(FLOWERS, 3);
    ClickBuilding();
    EXPECT_FALSE(perfumery.missing[0]);
    EXPECT_TRUE(perfumery.missing[1]);
    EXPECT_EQ(warehouse.countOf(FLOWERS), 3);
    EXPECT_EQ(workers.FreeCount(), 1);
    EXPECT_FALSE(perfumery.busy);
    EXPECT_EQ(seedCancels, 0);
    // Four blinks of 255 up and down at 1020 a second.
    RunFor(1.9f);
    EXPECT_LT(perfumery.blinks, CBuilding::MAX_BLINKS);
    RunFor(0.2f);
    EXPECT_EQ(perfumery.blinks, CBuilding::MAX_BLINKS);
}

// A finished run that finds no room keeps its goods beside the building. The worker is released
// all the same, and the goal counts goods when they enter the warehouse, not when they are made.
TEST_F(BuildingsTest, FullWarehouseLeavesThePileAndSaysNoPlace) {
    CBuilding& perfumery = PileOfThree();
    EXPECT_EQ(message.kind, CCursorMessage::NO_PLACE);
    EXPECT_GT(panel.warehouseBox.flashTime, 0.0f);
    EXPECT_TRUE(perfumery.pileWaiting);
    EXPECT_EQ(perfumery.outputCount, 3);
    EXPECT_EQ(warehouse.countOf(PERFUME), 0);
    EXPECT_EQ(goals.goals[0].progress, 0);
    EXPECT_EQ(workers.StateOf(0), CWorkers::GOING_HOME);

    // No room yet: the click on the pile says so again and moves nothing.
    message.clear();
    ClickAt(perfumery.pileX, perfumery.pileY);
    EXPECT_EQ(message.kind, CCursorMessage::NO_PLACE);
    EXPECT_EQ(perfumery.outputCount, 3);

    // Room for one: one goes in, two stay.
    warehouse.take(WHEAT, 1);
    ClickAt(perfumery.pileX, perfumery.pileY);
    EXPECT_EQ(warehouse.countOf(PERFUME), 1);
    EXPECT_EQ(goals.goals[0].progress, 1);
    EXPECT_EQ(perfumery.outputCount, 2);
    EXPECT_TRUE(perfumery.pileWaiting);
    // Nothing else can be asked of the building while its pile waits.
    EXPECT_EQ(workers.FreeCount(), 1);
}

TEST_F(BuildingsTest, PileSpoilsAfterTheBlightTimeUnlessCollected) {
    CBuilding& perfumery = PileOfThree();
    // Six of the ten seconds, which is past the middle, where the pile starts to pulse as a
    // warning.
    RunFor(BLIGHT_TIME / 2 + 1.0f);
    EXPECT_TRUE(perfumery.pileWaiting);
    EXPECT_LT(perfumery.pulse, CBuilding::PULSE_HIGH) << "pulses in the second half";
    // Together with the six seconds before, this makes 10.1 s, just past the blight time. Spoiling
    // empties the pile and also clears done, so the building is ready for new work.
    RunFor(BLIGHT_TIME / 2 - 0.9f);
    EXPECT_FALSE(perfumery.pileWaiting);
    EXPECT_EQ(perfumery.outputCount, 0);
    EXPECT_FALSE(perfumery.done);

    buildings.Clear();
    CBuilding& second = PileOfThree();
    // The second pile is collected at about nine seconds. The two seconds that follow pass the
    // moment it would have spoiled, showing that collecting ends the blight time and that the
    // stored perfumes are untouched.
    RunFor(BLIGHT_TIME - 1.0f);
    warehouse.take(WHEAT, warehouse.countOf(WHEAT));
    ClickAt(second.pileX, second.pileY);
    EXPECT_FALSE(second.pileWaiting);
    EXPECT_EQ(warehouse.countOf(PERFUME), 3);
    RunFor(2.0f);
    EXPECT_EQ(warehouse.countOf(PERFUME), 3);
    EXPECT_EQ(second.outputCount, 0);
}

// A worker that turns back without arriving gives the job back: the inputs
// return to the warehouse, or the price to the purse.
TEST_F(BuildingsTest, AJobWhoseWorkerNeverArrivesIsUndone) {
    CBuilding& perfumery = Place(PERFUMERY, 1);
    Stock(FLOWERS, 1);
    Stock(OIL, 1);
    ClickBuilding();
    ASSERT_EQ(warehouse.countOf(FLOWERS), 0);
    // Putting the worker home by hand stands for a walk that was broken off. The building is not
    // told; it notices in the next step that its worker is no longer on the way.
    workers.SetState(0, CWorkers::AT_HOME);
    Step();
    EXPECT_EQ(warehouse.countOf(FLOWERS), 1);
    EXPECT_EQ(warehouse.countOf(OIL), 1);
    EXPECT_FALSE(perfumery.busy);
    EXPECT_EQ(perfumery.CrewCount(), 0);

    buildings.Clear();
    CBuilding& lot = Place(MILL, 0);
    ClickMarker();
    ASSERT_EQ(money.money(), START_MONEY - BUILD_PRICE);
    workers.SetState(0, CWorkers::AT_HOME);
    Step();
    EXPECT_EQ(money.money(), START_MONEY);
    EXPECT_FALSE(lot.busy);
    EXPECT_EQ(lot.level, 0);
}

// ---- building and upgrading ------------------------------------------------------

TEST_F(BuildingsTest, EmptyLotCannotProduceAndItsMarkerBuildsIt) {
    CBuilding& lot = Place(MILL, 0);
    Stock(WHEAT, 3);
    // At level 0 there is nothing to run, so the click takes neither the worker nor the wheat,
    // although both are at hand.
    ClickBuilding();
    EXPECT_EQ(workers.FreeCount(), 1);
    EXPECT_EQ(warehouse.countOf(WHEAT), 3);

    ClickMarker();
    EXPECT_EQ(money.money(), START_MONEY - BUILD_PRICE);
    EXPECT_EQ(workers.StateOf(0), CWorkers::TO_BUILD);
    EXPECT_EQ(seedCancels, 1);
    ClickMarker();  // busy now: nothing more is paid
    EXPECT_EQ(money.money(), START_MONEY - BUILD_PRICE);

    // 300 pixels at 200 a second.
    const float walk = RunUntil([&] { return lot.site.Running(); });
    EXPECT_NEAR(walk, 1.5f, 0.1f);
    EXPECT_EQ(workers.StateOf(0), CWorkers::BUILDING);
    RunUntil([&] { return lot.level == 1; });
    EXPECT_TRUE(lot.site.Running()) << "the level rises halfway";
    EXPECT_EQ(workers.StateOf(0), CWorkers::BUILDING);
    // The marker shows the price of the next step as soon as the level changes, not when the work
    // ends.
    EXPECT_EQ(lot.marker.price, UPGRADE_PRICE);
    RunUntil([&] { return !lot.busy; });
    EXPECT_EQ(workers.StateOf(0), CWorkers::GOING_HOME);
    EXPECT_EQ(lot.CrewCount(), 0);
    EXPECT_EQ(lot.level, 1);
    EXPECT_EQ(money.money(), START_MONEY - BUILD_PRICE);
    EXPECT_FALSE(lot.maxLevel);
}

// Two guards are tested. Update does not mark the marker as hovered at level 3, and with that flag
// forced on, MarkerClick still answers that there is nothing to do.
TEST_F(BuildingsTest, MarkerOfALevelThreeBuildingDoesNothing) {
    CBuilding& mill = Place(MILL, 3);
    EXPECT_TRUE(mill.maxLevel);
    buildings.Update(FRAME, MARKER_MX, MARKER_MY);
    EXPECT_FALSE(mill.marker.hovered) << "no marker at the top level";
    mill.marker.hovered = true;
    EXPECT_EQ(mill.MarkerClick(START_MONEY), CBuilding::CLICK_NOTHING);
    buildings.Click();
    EXPECT_EQ(money.money(), START_MONEY);
    EXPECT_EQ(workers.FreeCount(), 1);
    EXPECT_EQ(mill.level, 3);
}

// Not enough money or no free worker: a message, and nothing paid or taken.
TEST_F(BuildingsTest, RefusalsPayAndTakeNothing) {
    struct Case {
        const char* what;
        int money;
        bool worker;
        bool upgrade;  // else a run
        int message;
        bool workerFlash;
    };
    // The first case is one coin short of the price. A worker shown as producing stands for having
    // none free, and that refusal also flashes the workers box, while a lack of money flashes
    // nothing.
    const Case cases[] = {
        {"build without money", BUILD_PRICE - 1, true, true, CCursorMessage::NO_MONEY, false},
        {"build without worker", START_MONEY, false, true, CCursorMessage::NO_WORKER, true},
        {"run without worker", START_MONEY, false, false, CCursorMessage::NO_WORKER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildings.Clear();
        warehouse.clear();
        // The last two cases expect the same kind of message, so the one left by the case before
        // must go, or a silent refusal would pass. The flash is reset for the same reason.
        message.clear();
        panel.workersBox.flashTime = 0.0f;
        money.reset();
        money.earn(c.money);
        workers.SetState(0, c.worker ? CWorkers::AT_HOME : CWorkers::PRODUCING);
        CBuilding& mill = Place(MILL, c.upgrade ? 0 : 1);
        Stock(WHEAT, 2);
        if (c.upgrade) ClickMarker();
        else ClickBuilding();
        EXPECT_EQ(message.kind, c.message);
        EXPECT_EQ(panel.workersBox.flashTime > 0.0f, c.workerFlash);
        EXPECT_EQ(money.money(), c.money);
        EXPECT_EQ(warehouse.countOf(WHEAT), 2);
        EXPECT_FALSE(mill.busy);
        EXPECT_EQ(seedCancels, 0);
    }
}

// ---- the recipe chooser ----------------------------------------------------------

TEST_F(BuildingsTest, ChooserNeedsASecondClickOnARecipe) {
    CBuilding& bakery = Place(BAKERY, 1);
    Stock(FLOUR, 2);
    Stock(TOMATO, 2);
    // The second recipe's icon stands one step to the right of the first.
    const float pizzaX = BX + CBuilding::CHOOSER_X + CBuilding::CHOOSER_STEP, iconY = BY + CBuilding::CHOOSER_Y;

    ClickBuilding();
    EXPECT_TRUE(bakery.chooserOpen);
    EXPECT_EQ(workers.FreeCount(), 1);
    // Moving away closes it.
    buildings.Update(FRAME, 0.0f, 0.0f);
    EXPECT_FALSE(bakery.chooserOpen);

    ClickBuilding();
    // The icon's top right corner: above the building's hover box, right of the marker's.
    ClickAt(pizzaX + 15.0f, iconY - 20.0f);
    EXPECT_FALSE(bakery.chooserOpen);
    EXPECT_EQ(bakery.currentRecipe, 1);
    EXPECT_EQ(workers.StateOf(0), CWorkers::TO_PRODUCE);
    EXPECT_EQ(warehouse.countOf(FLOUR), 1);
    EXPECT_EQ(warehouse.countOf(TOMATO), 1);
    // Stops at any outcome of the run, so a wrong one fails at once in the counts below instead of
    // after a minute of waiting.
    RunUntil([&] { return bakery.done || bakery.pileWaiting || warehouse.countOf(PIZZA) > 0; });
    EXPECT_EQ(warehouse.countOf(PIZZA), 1);
    EXPECT_EQ(warehouse.countOf(BREAD), 0);

    // The bread icon's upper half lies over the upgrade marker, and is drawn over it.
    const int moneyBefore = money.money();
    ClickBuilding();
    ASSERT_TRUE(bakery.chooserOpen);
    // The icon is tested before the marker, so this click picks bread. Level and money are checked
    // because the other order would have bought an upgrade here.
    ClickAt(BX + CBuilding::CHOOSER_X + 18.0f, iconY - 20.0f);
    EXPECT_EQ(bakery.currentRecipe, 0);
    EXPECT_EQ(bakery.level, 1) << "no upgrade bought through the icon";
    EXPECT_EQ(money.money(), moneyBefore);
    EXPECT_EQ(warehouse.countOf(FLOUR), 0) << "the bread run took the last flour";
}

// ---- placing ---------------------------------------------------------------------

TEST_F(BuildingsTest, EmptyLotsTakeTheFiveLotPicturesInTurn) {
    // Seven empty lots and one built mill fill the limit of eight. The built one in second place
    // takes no turn, so the lots get 1 to 5 and then 1 and 2 again.
    const int levels[] = {0, 1, 0, 0, 0, 0, 0, 0};
    for (int level : levels) Place(MILL, level);
    EXPECT_FALSE(buildings.Add(MILL, 0, BX, BY, POINT, 1.0f)) << "a ninth building";
    buildings.AssignLotPictures();
    std::vector<int> pictures;
    for (auto& building : buildings.buildings)
        if (building->level == 0) pictures.push_back(building->lotPicture);
    EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
}

// Bad input is either refused by Add or brought into range: an unknown kind is refused, while
// level 7 becomes 3. A last argument of 0 still gives the kind's own work time of 2 s.
TEST_F(BuildingsTest, BadBuildingsAreRefusedOrLeftIdle) {
    EXPECT_FALSE(buildings.Add(99, 1, BX, BY, POINT, 1.0f));
    EXPECT_TRUE(buildings.Add(MILL, 7, BX, BY, POINT, 0.0f));
    EXPECT_EQ(buildings.At(0)->level, 3);
    EXPECT_FLOAT_EQ(buildings.At(0)->workTime, WORK_TIME);
    buildings.Clear();

    // A lot on point 3, which is no key point of the ways: nobody can go there.
    ASSERT_TRUE(buildings.Add(MILL, 0, BX, BY, 3, 1.0f));
    ClickMarker();
    EXPECT_EQ(money.money(), START_MONEY);
    EXPECT_EQ(workers.FreeCount(), 1);
    EXPECT_FALSE(buildings.At(0)->busy);
    EXPECT_EQ(buildings.At(-1), nullptr);
    // Only one building exists, so index 5 is out of range. These calls must return without
    // effect; reaching the end of the test is the check.
    buildings.BeginUpgrade(5);
    buildings.StartRequestedRun(5);
    buildings.CollectPile(5);
}

// ---- hints -------------------------------------------------------------------------

TEST_F(BuildingsTest, MarkerHintShowsAfterItsDelayAndStaysLeftOfTheEdge) {
    CTexts texts("<Itm Name=\"Build\" Text=\"Build it\"/><Itm Name=\"UpgradeBuild\" Text=\"Upgrade it\"/>");
    CTooltipBox tooltip;
    gTexts = &texts;
    gTooltipBox = &tooltip;
    struct Case {
        float x;
        int level;
        float hintX;
        const wchar_t* text;
    };
    // The marker stands 32 pixels left of the building; the hint 60 right of the marker.
    const Case cases[] = {{BX, 0, BX - 32.0f + 60.0f, L"Build it"}, {800.0f, 1, 811.0f, L"Upgrade it"}};
    for (const Case& c : cases) {
        buildings.Clear();
        ASSERT_TRUE(buildings.Add(MILL, c.level, c.x, BY, POINT, 1.0f));
        tooltip.Hide();
        for (float t = 0.0f; t < 0.7f; t += FRAME) buildings.Update(FRAME, c.x, MARKER_MY);
        EXPECT_FALSE(tooltip.requested);
        for (float t = 0.0f; t < 0.1f; t += FRAME) buildings.Update(FRAME, c.x, MARKER_MY);
        ASSERT_TRUE(tooltip.requested);
        EXPECT_FLOAT_EQ(tooltip.x, c.hintX);
        EXPECT_FLOAT_EQ(tooltip.y, BY - 110.0f - 10.0f);
        EXPECT_EQ(tooltip.text, c.text);
    }
}

TEST_F(BuildingsTest, InfoBoxFadesInAfterHalfASecondOfHover) {
    CBuilding& mill = Place(MILL, 1);
    // Stops just short of the half second. The next 0.3 s reach 0.75 s, partway through the fade,
    // and another 0.5 s complete it.
    for (float t = 0.0f; t < 0.45f; t += FRAME) buildings.Update(FRAME, BX + 60.0f, BY + 60.0f);
    EXPECT_EQ(mill.infoAlpha, 0.0f);
    for (float t = 0.0f; t < 0.3f; t += FRAME) buildings.Update(FRAME, BX + 60.0f, BY + 60.0f);
    EXPECT_GT(mill.infoAlpha, 0.0f);
    EXPECT_LT(mill.infoAlpha, 255.0f);
    for (float t = 0.0f; t < 0.5f; t += FRAME) buildings.Update(FRAME, BX + 60.0f, BY + 60.0f);
    EXPECT_EQ(mill.infoAlpha, 255.0f);
    // This point is outside the hover area, so the box fades out again.
    for (float t = 0.0f; t < 0.6f; t += FRAME) buildings.Update(FRAME, BX + 80.0f, BY);
    EXPECT_EQ(mill.infoAlpha, 0.0f);
}

// Without any of their pictures, buildings in every state draw nothing.
TEST_F(BuildingsTest, MissingPicturesDrawNothing) {
    CBuilding& lot = Place(BAKERY, 0);
    CBuilding& bakery = Place(BAKERY, 1);
    Stock(FLOUR, 1);
    lot.infoAlpha = 255.0f;
    bakery.chooserOpen = true;
    lot.FlagMissing({true, true, false, false});
    lot.site.Start(BX, BY);
    lot.site.Update(1.0f);
    bakery.StartRun();
    bakery.ShowPile(2);
    bakery.PopUp(2);
    const auto quads = screen.Drawn([&] {
        buildings.Draw();
        buildings.DrawHints();
    });
    EXPECT_TRUE(quads.empty());
}

// With its pictures, a working mill shows its run's frame at its anchor, the
// timer's bar as far as the run has gone, and its info box above it.
TEST_F(BuildingsTest, WorkingBuildingDrawsItsFrameTimerAndInfoBox) {
    const auto file = [&](const wchar_t* name) { return platform::NativePath(screen.engine->Resource_MakePath(name)); };
    // Thirty frames of 160 x 160, five to a row.
    const std::vector<uint32_t> sheet(800 * 960, 0xFF808080), timer(45 * 25, 0xFF00FF00), hint(224 * 18, 0xFFFFFFFF);
    ASSERT_TRUE(platform::WriteBmp(file(L"buildings_sheet.bmp"), sheet.data(), 800, 960));
    ASSERT_TRUE(platform::WriteBmp(file(L"buildings_timer.bmp"), timer.data(), 45, 25));
    ASSERT_TRUE(platform::WriteBmp(file(L"buildings_hint.bmp"), hint.data(), 224, 18));
    const std::string script =
        "Texture buildings_sheet { filename = buildings_sheet.bmp }\n"
        "Animation mill_tex_1 { texture = buildings_sheet rect = 0, 0, 160, 160 frames = 30 fps = 24 hotspot = 80, 80 }\n"
        "Texture build_timer_tex { filename = buildings_timer.bmp }\n"
        "Texture hint_top_tex { filename = buildings_hint.bmp }\n";
    ResourceManager resources;
    resources.ParseScriptText(L"buildings_test.res", script.c_str(), script.size());
    // Set before the building is placed, so that its pictures can be found, and taken away again
    // after drawing.
    gResourceManager = &resources;

    CBuilding& mill = Place(MILL, 1);
    mill.StartRun();
    // Half of 2 s at 24 frames a second is 24 frames.
    buildings.Produce(WORK_TIME / 2);  // halfway: 24 frames on, past the loop's end
    ASSERT_TRUE(mill.working);
    const auto quads = screen.Drawn([&] { buildings.Draw(); });
    gResourceManager = nullptr;

    ASSERT_EQ(quads.size(), 3u);
    const DrawnQuad& picture = quads[0];
    EXPECT_FLOAT_EQ(picture.Left(), BX - 80.0f);
    EXPECT_FLOAT_EQ(picture.Top(), BY - 80.0f);
    EXPECT_FLOAT_EQ(picture.Width(), 160.0f);
    const Animation& sprite = *mill.pictures[1];
    EXPECT_EQ(mill.runFrame, 24 % CBuilding::RUN_LOOP_LAST);
    // The frame number gives the cell in the sheet: the remainder by 5 is the column and the
    // quotient the row. Dividing by the texture's size turns pixels into texture coordinates.
    EXPECT_FLOAT_EQ(picture.v[0].tx, (mill.runFrame % 5) * 160.0f / sprite.texWidth);
    EXPECT_FLOAT_EQ(picture.v[0].ty, (mill.runFrame / 5) * 160.0f / sprite.texHeight);
    EXPECT_FLOAT_EQ(quads[1].Left(), mill.timerX);
    EXPECT_FLOAT_EQ(quads[1].Width(), CProductionTimer::FRAME_WIDTH);
    EXPECT_FLOAT_EQ(quads[2].Left(), mill.timerX + CProductionTimer::BAR_X);
    EXPECT_FLOAT_EQ(quads[2].Top(), mill.timerY + CProductionTimer::BAR_Y);
    EXPECT_FLOAT_EQ(quads[2].Width(), static_cast<float>(CProductionTimer::BarWidth(mill.remaining, WORK_TIME)));
    // Half of the bar's full 39 pixels is 19.5, drawn as 20.
    EXPECT_FLOAT_EQ(quads[2].Width(), 20.0f);

    gResourceManager = &resources;
    // The box gets its picture while it is constructed, so the manager is needed for this one line
    // and not for the drawing below.
    CBuildingInfoBox box;
    gResourceManager = nullptr;
    const auto hints = screen.Drawn([&] { box.Draw(BX, BY, mill.kind, L"Level 1", 0, 255.0f); });
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_FLOAT_EQ(hints[0].Width(), CBuildingInfoBox::WIDTH);
    EXPECT_FLOAT_EQ(hints[0].Left(), std::floor(BX - CBuildingInfoBox::WIDTH / 2));
    EXPECT_FLOAT_EQ(hints[0].Top(), BY - 80.0f - CBuildingInfoBox::Height(1));
    // The buildings are emptied while the local resource manager that supplied their pictures
    // still exists; TearDown would come too late for that.
    buildings.Clear();
}

// ---- the parts ----------------------------------------------------------------------

TEST(ConstructionSiteTest, PhasesMidpointOnceAndDone) {
    CConstructionSite site;
    EXPECT_TRUE(site.done);
    EXPECT_FALSE(site.Running());
    site.Start(300.0f, 400.0f);
    // The planks are the slowest part: 206 pixels at 616 a second.
    std::vector<std::pair<CConstructionSite::Event, float>> events;
    float t = 0.0f;
    float firstHalf = -1.0f;
    // The limit of 10 s ends the loop if the site never finishes.
    while (site.Running() && t < 10.0f) {
        const auto event = site.Update(FRAME);
        t += FRAME;
        if (site.firstHalfDone && firstHalf < 0.0f) firstHalf = t;
        if (event != CConstructionSite::Event::None) events.emplace_back(event, t);
    }
    EXPECT_NEAR(firstHalf, 206.0f / 616.0f, 2 * FRAME);
    EXPECT_FLOAT_EQ(site.revealWidth, CConstructionSite::PLANK_WIDTH);
    EXPECT_FLOAT_EQ(site.postOffset, 0.0f);
    EXPECT_FLOAT_EQ(site.plateOffset, 25.0f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, CConstructionSite::Event::Midpoint);
    EXPECT_NEAR(events[0].second - firstHalf, 1.0f, 2 * FRAME);
    EXPECT_EQ(events[1].first, CConstructionSite::Event::Done);
    EXPECT_NEAR(events[1].second - firstHalf, 2.0f, 2 * FRAME);
    EXPECT_EQ(site.Update(FRAME), CConstructionSite::Event::None);
}

// The alpha grows by 64 a frame: 64 at frame 0, 192 at frame 2, and at frame 3 the 256 is cut to
// 255. The hammer plays frames 0 to 14 once and then goes back and forth between 14 and 10.
TEST(ConstructionSiteTest, HammerFadesInThenSwingsBetweenFrameTenAndTheLast) {
    EXPECT_EQ(CConstructionSite::HammerAlpha(0), 64.0f);
    EXPECT_EQ(CConstructionSite::HammerAlpha(2), 192.0f);
    EXPECT_EQ(CConstructionSite::HammerAlpha(3), 255.0f);
    CConstructionSite site;
    site.Start(0.0f, 0.0f);
    while (!site.firstHalfDone) site.Update(FRAME);
    std::vector<int> frames{site.hammerFrame};
    for (int i = 0; i < 24; ++i) {
        // Each update lasts exactly one hammer frame, so the recorded list holds every frame in
        // turn.
        site.Update(1.0f / CConstructionSite::HAMMER_FPS);
        frames.push_back(site.hammerFrame);
    }
    const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 13, 12, 11, 10, 11, 12, 13, 14, 13, 12};
    EXPECT_EQ(frames, expected);
}

TEST(BuildingPartsTest, SoundFallsOffWithDistanceAndTheTimerBarFills) {
    // Full volume is 80 percent up to a distance of 40, then falls evenly to 0 at 350. Halfway, at
    // 195, it is 40.
    const std::pair<float, float> volumes[] = {{0.0f, 80.0f}, {40.0f, 80.0f}, {195.0f, 40.0f}, {350.0f, 0.0f}};
    for (const auto& [distance, percent] : volumes)
        EXPECT_NEAR(CBuilding::PositionalPercent(distance), percent, 0.01f) << distance;
    EXPECT_GT(CBuilding::PositionalPercent(349.0f), 0.0f);
    // The pan follows the position across the 1024-pixel width: 0 is fully left at -100, and 768
    // gives 768 * 200 / 1024 - 100 = 50.
    EXPECT_EQ(CBuilding::Pan(0.0f), -100);
    EXPECT_EQ(CBuilding::Pan(768.0f), 50);

    // The bar is as long as the part of the time already used, up to 39 pixels. A remaining time
    // below 0 or above the total is held to a full or an empty bar.
    const std::pair<float, int> bars[] = {{10.0f, 0}, {5.0f, 20}, {0.0f, 39}, {-1.0f, 39}, {11.0f, 0}};
    for (const auto& [remaining, width] : bars)
        EXPECT_EQ(CProductionTimer::BarWidth(remaining, 10.0f), width) << remaining;
}

}  // namespace

// The construction sound plays from the start of the work until the site is
// done; the level rising halfway stops only a work sound.
TEST_F(BuildingsTest, TheConstructionSoundPlaysUntilTheSiteIsDone) {
    FakeEngine sound;
    services.engine = &sound;
    // The sound needs an engine that records plays, so the service is replaced and connected
    // again.
    buildings.Connect(services);
    constexpr EffectHandle CONSTRUCTION = 77;
    CBuilding& lot = Place(MILL, 0);
    lot.constructionSound = CONSTRUCTION;
    ClickMarker();
    RunUntil([&] { return lot.site.Running(); });
    ASSERT_EQ(sound.CountPlays(CONSTRUCTION), 1);
    // The channel is copied now, so that the later checks ask about this very playback whatever
    // the building does with its own field.
    const ChannelHandle channel = lot.constructionChannel;
    EXPECT_TRUE(sound.Channel_IsPlaying(channel));

    RunUntil([&] { return lot.level == 1; });
    EXPECT_TRUE(sound.Channel_IsPlaying(channel)) << "still building after the midpoint";
    // Checks frame by frame, so a gap in the sound is caught and not just its state at the end.
    // The test of busy inside the loop skips the frame in which the work finishes and the sound
    // rightly stops.
    while (lot.busy && lot.site.Running()) {
        Step();
        if (lot.busy) ASSERT_TRUE(sound.Channel_IsPlaying(channel)) << "silent before the site is done";
    }
    RunUntil([&] { return !lot.busy; });
    EXPECT_FALSE(sound.Channel_IsPlaying(channel)) << "the sound ends with the construction";
    EXPECT_EQ(sound.CountPlays(CONSTRUCTION), 1);
}
