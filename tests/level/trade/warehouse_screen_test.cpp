// The warehouse screen: loading the cars' slots (load one, load all, the
// slot capacity, a slot keeps its type, a car that is away takes nothing),
// unloading a slot back to its row, OK sending the loaded cars and keeping
// the rest, Cancel and Escape putting everything back, and the swing-in that
// swallows early clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "app/level_dispatch.h"
#include "engine/engine_impl.h"
#include "engine/input_state.h"
#include "level/trade/car_park.h"
#include "level/panels/money_counter.h"
#include "level/product_catalog.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/level_fixture.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "engine/xml_text.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

// Plays the warehouse screen through simulated frames and clicks against a real store, car park
// and money counter. Open parks the cars, stocks the store and shows the screen; the click helpers
// then aim at a button's current place and return the click code. Loading moves units from the
// screen's stock into the car panels' slots, and close(true) or close(false) decides whether the
// store and the cars take over the result. A test has to let the swing-in pass after show() before
// its clicks count, and has to call close() itself, because a click on OK or Cancel only reports a
// code.
constexpr EffectHandle SHOW = 61, SELL = 62, RETURN = 63, CAR_GO = 64;
// A type is the zero-based place of its Item in COSTS, so the first Item there only fills place 0.
constexpr ProductType APPLES = 1, PEARS = 2;
constexpr int APPLE_PRICE = 10, PEAR_PRICE = 7;
// Off the screen on both axes, so updates that merely pass time hover nothing.
constexpr float FAR_AWAY = -100.0f;

// Prices: type 1 sells for 10, type 2 for 7.
const char* const COSTS =
    "<Types><Item Cost=\"1\" HelicopterCost=\"1\" Profit=\"0\"/><Item Cost=\"10\" HelicopterCost=\"16\" Profit=\"1\"/>"
    "<Item Cost=\"7\" HelicopterCost=\"11\" Profit=\"1\"/></Types>";

// A short drive to the parking place: 100 to the right, a turn, 10 up the side road.
const char* const CAR =
    "<car pos_x=\"100\" pos_y=\"300\" angl=\"180\" distance=\"100\" move_time=\"20\" inert=\"1\" r_pov=\"0.5\">"
    "<waypoint distance=\"100\" frames=\"24\" first_frame=\"20\" speed=\"200\" anim_speed=\"8\"/>"
    "<waypoint frames=\"20\" min_grad=\"280\" speed=\"20\" anim_speed=\"8\"/>"
    "<waypoint distance=\"10\" frames=\"28\" first_frame=\"24\" speed=\"50\" anim_speed=\"8\"/>"
    "<waypoint frames=\"30\" first_frame=\"28\" speed=\"0\" anim_speed=\"3\"/>"
    "<waypoint distance=\"100\" frames=\"28\" first_frame=\"24\" speed=\"200\" anim_speed=\"8\"/></car>";

// Members are destroyed in reverse order of declaration: the screen under test goes before the
// store, park, money and catalog it was connected to, and the sound board before the sound engine
// it points at.
class WarehouseScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"warehouse_screen_test.log"));
        engine = screen.engine;
        gEngine = engine;
        soundEngine.soundsEndAtOnce = true;
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        // Each effect has its own handle, so Plays can count one sound without the others.
        sounds->effects = {{"Show", SHOW}, {"SellProduct", SELL}, {"ReturnProduct", RETURN}, {"CarGo", CAR_GO}};
        gSoundBoard = sounds.get();
        tinyxml2::XMLDocument costs;
        ParseXmlText(costs, COSTS);
        catalog = std::make_unique<CProductCatalog>(&costs, L"no_product_names.txt");
        // Every test starts from a running level with its world moving, which lets a test see
        // show() stop the world and close() start it again.
        LevelSubState = SubState::Playing;
        levelStarted = true;
        levelFinished = false;
        worldRunning = true;
    }

    // The engine belongs to the capturing screen, so both pointers to it are dropped only after
    // Stop() has run.
    void TearDown() override {
        gSoundBoard = nullptr;
        LevelSubState = SubState::Playing;
        levelStarted = false;
        worldRunning = true;
        screen.Stop();
        engine = nullptr;
        gEngine = nullptr;
    }

    // carCount cars parked at the warehouse (away ones sent off first), the
    // store holding stock, the screen made for slots of slotCapacity and opened.
    void Open(int carCount, int slotCapacity, std::vector<StockEntry> stock, std::vector<bool> away = {}) {
        tinyxml2::XMLDocument document;
        ParseXmlText(document, std::string(CAR) + CAR + CAR);
        park.read(&document);
        park.connect(&money);
        park.setUp(0, carCount, 1.0f);
        // About 1500 small steps, enough for the cars to drive in and park before any of them is
        // sent off.
        for (float t = 0.0f; t < 15.0f; t += 0.01f) park.update(0.01f);
        // The list may be shorter than carCount, and an empty one sends nobody; a longer one would
        // ask for cars that were not set up.
        for (size_t k = 0; k < away.size(); ++k)
            if (away[k]) park.car(static_cast<int>(k))->send(1, 1);
        // Above the largest stock used here, 40. The entries are assigned whole, which also
        // replaces whatever an earlier Open in the same test left behind.
        store.capacity = 50;
        store.entries = std::move(stock);
        warehouse.create(store.capacity, 0, slotCapacity);
        warehouse.connect(&store, &park, &money, catalog.get(), nullptr);
        warehouse.show();
        Settle();
    }

    // The door swings in, rows and panels slide into place.
    void Settle() {
        // The first step outlasts the 0.3 s swing, the second gives the slides time to end. Needed
        // after every show(), not just the first.
        warehouse.update(0.31f, FAR_AWAY, FAR_AWAY);
        warehouse.update(2.0f, FAR_AWAY, FAR_AWAY);
    }

    // The update of zero length moves the cursor without advancing any animation; click() then
    // answers for that position.
    int ClickAt(float x, float y) {
        warehouse.update(0.0f, x, y);
        return warehouse.click();
    }
    int LoadAll(int row) {
        // The place is read at the moment of the click because rows move while they slide in. The
        // row must exist, as the index is not checked.
        const CStockRow& r = warehouse.rows[row];
        return ClickAt(r.x + CStockRow::LOAD_ALL_X + 25.0f, r.y + CStockRow::BUTTON_Y + 25.0f);
    }
    int LoadOne(int row) {
        const CStockRow& r = warehouse.rows[row];
        return ClickAt(r.x + CStockRow::LOAD_ONE_X + 25.0f, r.y + CStockRow::BUTTON_Y + 25.0f);
    }
    int ClickSlot(int k, int j) {
        // k is the car and j the slot within it; the 24 moves the point from the slot's corner to
        // its inside.
        const CCarPanel& panel = warehouse.carPanels[k];
        return ClickAt(panel.slotX(j) + 24.0f, panel.slotY() + 24.0f);
    }
    int ClickOk() {
        return ClickAt(CWarehouseScreen::OK_X + 25.0f, warehouse.bottomY + CWarehouseScreen::BUTTON_Y + 25.0f);
    }
    int ClickCancel() {
        return ClickAt(CWarehouseScreen::CANCEL_X + 25.0f, warehouse.bottomY + CWarehouseScreen::BUTTON_Y + 25.0f);
    }
    // The counts of a car's three slots.
    std::vector<int> Slots(int k) const {
        // Slot order is kept and a free slot counts 0, so a result compares directly with a list
        // such as {3, 3, 1}.
        std::vector<int> counts;
        for (const CargoSlot& slot : warehouse.carPanels[k].slots) counts.push_back(slot.count);
        return counts;
    }
    // Counts since the fixture was set up, not since the last click; compare with an earlier
    // reading where Open may already have played the sound.
    int Plays(EffectHandle effect) const { return soundEngine.CountPlays(effect); }

    CapturingEngine screen;
    Engine_Impl* engine = nullptr;
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CProductCatalog> catalog;
    CCarPark park;
    CMoneyCounter money;
    CWarehouseStore store;
    CWarehouseScreen warehouse;
};

TEST_F(WarehouseScreenTest, LoadAllFillsTheSlotsInOrderUpToTheirSize) {
    struct Case {
        int units, slotCapacity;
        std::vector<bool> away;
        std::vector<int> car0, car1;
    };
    // With 11 units and slots of 3, car 0 takes 3 + 3 + 3 = 9 and the remaining 2 start car 1.
    const Case cases[] = {
        {7, 3, {false, false}, {3, 3, 1}, {0, 0, 0}},
        {11, 3, {false, false}, {3, 3, 3}, {2, 0, 0}},
        {7, 3, {true, false}, {0, 0, 0}, {3, 3, 1}},  // a car that is away takes nothing
        {2, 5, {false, false}, {2, 0, 0}, {0, 0, 0}},
        {40, 5, {false, false}, {5, 5, 5}, {5, 5, 5}},  // more than both cars hold stays in the stock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " units, slots of " + std::to_string(c.slotCapacity));
        Open(2, c.slotCapacity, {{c.units, APPLES}}, c.away);
        // Checked for both values, since the cases share one park and a car sent off in one case
        // must be home again in the next.
        ASSERT_EQ(warehouse.carPanels[0].busy, c.away[0]);
        EXPECT_EQ(LoadAll(0), CWarehouseScreen::CLICK_ROW);
        EXPECT_EQ(Slots(0), c.car0);
        EXPECT_EQ(Slots(1), c.car1);
        // What was loaded must be missing from the stock, the row and the total alike. In the last
        // case 2 x 3 x 5 = 30 go, 10 stay, the row remains enabled and the cargo is worth 300.
        const int loaded = warehouse.cargoUnits();
        EXPECT_EQ(warehouse.stock[0].count, c.units - loaded);
        EXPECT_EQ(warehouse.rows[0].count, c.units - loaded);
        EXPECT_EQ(warehouse.rows[0].enabled, c.units > loaded) << "an emptied row is greyed";
        EXPECT_EQ(warehouse.stockTotal, c.units - loaded);
        EXPECT_EQ(warehouse.cargoValueSum(), loaded * APPLE_PRICE);
        // Puts the cargo back and closes the screen, so the next case opens it afresh.
        warehouse.close(false);
    }
}

TEST_F(WarehouseScreenTest, ASlotKeepsItsTypeUntilItIsUnloaded) {
    Open(1, 2, {{5, APPLES}, {1, PEARS}});
    EXPECT_EQ(LoadOne(0), CWarehouseScreen::CLICK_ROW);
    EXPECT_EQ(LoadOne(1), CWarehouseScreen::CLICK_ROW);
    EXPECT_EQ(warehouse.carPanels[0].slots[0].type, APPLES);
    EXPECT_EQ(warehouse.carPanels[0].slots[1].type, PEARS) << "the apples' slot refuses pears";
    EXPECT_FALSE(warehouse.rows[1].enabled);
    EXPECT_EQ(Plays(SELL), 2);

    // Apples fill their slot, then the free one.
    for (int i = 0; i < 3; ++i) LoadOne(0);
    // One apple was in slot 0 already: the next fills it to 2, and the other two skip the pear and
    // land in slot 2.
    EXPECT_EQ(Slots(0), (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(warehouse.stock[0].count, 1);
    // The pears' slot still has room for one unit, so this refusal is about type, not space.
    EXPECT_EQ(LoadOne(0), CWarehouseScreen::CLICK_NOTHING) << "full slots and the pears' slot refuse";
    EXPECT_EQ(warehouse.stock[0].count, 1);

    // The pear goes back: its slot is free again and its row counts it at once,
    // lit again when the icon has landed.
    warehouse.update(1.0f, FAR_AWAY, FAR_AWAY);  // the icons land, the slots show
    // The slot is clicked only once it shows, which takes until the icon has landed.
    ASSERT_TRUE(warehouse.carPanels[0].slots[1].visible);
    EXPECT_EQ(ClickSlot(0, 1), CWarehouseScreen::CLICK_SLOT);
    // -1 marks a slot as free for any type.
    EXPECT_EQ(warehouse.carPanels[0].slots[1].type, -1);
    EXPECT_EQ(warehouse.stock[1].count, 1);
    EXPECT_EQ(warehouse.rows[1].count, 1);
    EXPECT_FALSE(warehouse.rows[1].enabled);
    EXPECT_EQ(Plays(RETURN), 1);
    warehouse.update(1.0f, FAR_AWAY, FAR_AWAY);
    EXPECT_TRUE(warehouse.rows[1].enabled);
    EXPECT_EQ(LoadOne(0), CWarehouseScreen::CLICK_ROW) << "the freed slot takes apples now";
    EXPECT_EQ(warehouse.carPanels[0].slots[1].type, APPLES);
    // The last apple is now loaded: 1 pear in stock and 5 apples in the car.
    EXPECT_EQ(warehouse.stockTotal + warehouse.cargoUnits(), 6) << "nothing made, nothing lost";
}

TEST_F(WarehouseScreenTest, CancelKeepsTheStockAndOkSendsTheLoadedCarsWithTheRest) {
    const std::vector<StockEntry> stock = {{4, APPLES}, {3, PEARS}};
    Open(2, 3, stock);
    LoadAll(0);
    LoadOne(1);
    EXPECT_EQ(ClickCancel(), CWarehouseScreen::CLICK_CANCEL);
    warehouse.close(false);
    // The comparison covers order as well as counts.
    EXPECT_EQ(store.entries, stock);
    EXPECT_EQ(warehouse.cargoUnits(), 0);
    EXPECT_EQ(LevelSubState, SubState::Playing);
    EXPECT_TRUE(worldRunning);
    EXPECT_FALSE(park.car(0)->isBusy());

    warehouse.show();
    EXPECT_FALSE(worldRunning);
    Settle();
    LoadAll(0);  // 3 + 1 apples in car 0
    LoadOne(1);  // a pear in its third slot
    EXPECT_EQ(ClickOk(), CWarehouseScreen::CLICK_OK);
    warehouse.close(true);
    EXPECT_EQ(store.entries, (std::vector<StockEntry>{{2, PEARS}})) << "the sold-out apples leave the stock";
    CCar& loaded = *park.car(0);
    EXPECT_TRUE(loaded.isBusy());
    EXPECT_EQ(loaded.income, 4 * APPLE_PRICE + PEAR_PRICE);
    EXPECT_EQ(loaded.loadedSlots, 3);
    EXPECT_EQ(Plays(CAR_GO), 1);
    EXPECT_FALSE(park.car(1)->isBusy()) << "an empty car stays";
    // The car is busy as soon as the screen closes, but its leg is read only after the park has
    // had an update.
    park.update(0.01f);
    EXPECT_EQ(loaded.leg, CCar::LEAVING);
    EXPECT_EQ(LevelSubState, SubState::Playing);
    EXPECT_TRUE(worldRunning);

    // The car that is away shows its empty place; OK with nothing loaded sends nothing.
    warehouse.show();
    Settle();
    EXPECT_TRUE(warehouse.carPanels[0].busy);
    // Row 0 means pears now, because the apples' entry is gone; both remaining pears go to car 1.
    EXPECT_EQ(LoadAll(0), CWarehouseScreen::CLICK_ROW);
    EXPECT_EQ(Slots(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Slots(1), (std::vector<int>{2, 0, 0}));
    warehouse.close(false);
    warehouse.show();
    Settle();
    warehouse.close(true);
    // Still 2 pears and one departure sound, the one from the earlier OK.
    EXPECT_EQ(store.entries, (std::vector<StockEntry>{{2, PEARS}}));
    EXPECT_FALSE(park.car(1)->isBusy());
    EXPECT_EQ(Plays(CAR_GO), 1);
}

TEST_F(WarehouseScreenTest, NothingAnswersWhileTheDoorSwingsIn) {
    Open(1, 3, {{4, APPLES}});
    // Open has already let the door settle, so the screen is closed and shown again to catch the
    // swing from its start.
    warehouse.close(false);
    warehouse.show();
    const int shows = Plays(SHOW);
    warehouse.update(0.01f, CWarehouseScreen::OK_X + 25.0f, warehouse.bottomY + CWarehouseScreen::BUTTON_Y + 25.0f);
    EXPECT_EQ(warehouse.click(), CWarehouseScreen::CLICK_SWINGING);
    EXPECT_EQ(Plays(SHOW), shows + 1) << "the door's sound on its first frame";
    // 0.01 + 0.19 = 0.2 s, still inside the swing; LoadAll itself adds no time.
    warehouse.update(0.19f, FAR_AWAY, FAR_AWAY);
    EXPECT_EQ(LoadAll(0), CWarehouseScreen::CLICK_SWINGING);
    EXPECT_EQ(warehouse.cargoUnits(), 0);
    EXPECT_EQ(Plays(SHOW), shows + 1);
    warehouse.update(0.11f, FAR_AWAY, FAR_AWAY);  // 0.31 s: the door is in (it swings 0.3 s)
    EXPECT_FALSE(warehouse.swinging());
}

TEST_F(WarehouseScreenTest, EscapeClosesWithoutLoadingAndOpensTheMenu) {
    const std::vector<StockEntry> stock = {{6, APPLES}};
    Open(1, 3, stock);
    EXPECT_EQ(LevelSubState, SubState::Warehouse);
    LoadAll(0);
    // Six apples fill two slots of 3. Asserted first, so that Escape really has cargo to put back.
    ASSERT_EQ(warehouse.cargoUnits(), 6);
    // The Escape handler finds the screen through this global. It is set for this call alone, as
    // the screen dies with the fixture.
    gWarehouseScreen = &warehouse;
    engine->input.keys[KEY_ESCAPE] |= KEY_BIT_UP;
    HandleLevelEscape();
    engine->InputClearFrame();
    gWarehouseScreen = nullptr;
    EXPECT_EQ(store.entries, stock);
    EXPECT_EQ(warehouse.cargoUnits(), 0);
    EXPECT_FALSE(park.car(0)->isBusy());
    EXPECT_EQ(LevelSubState, SubState::GameMenu) << "the in-game menu opens in the same frame";
    // Unlike after Cancel, the world stays stopped, since the menu takes over from the warehouse.
    EXPECT_FALSE(worldRunning);
}

}  // namespace
