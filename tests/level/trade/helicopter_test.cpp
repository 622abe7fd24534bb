// The helicopter: our helicopter document and damaged ones, our boxes out of
// every building's reach, a flight on the
// virtual clock (take-off, the clock's countdown with the speed upgrade, the
// return and the boxes set down), collecting boxes into the warehouse (all,
// part, none), boxes blinking and lost after their time; the order screen's
// slots by helicopter level, buying within the money, the full slots, taking a
// unit back, OK and Cancel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_impl.h"
#include "level/production/building.h"
#include "level/building_catalog.h"
#include "level/cursor_message.h"
#include "level/flying_icons.h"
#include "level/trade/helicopter.h"
#include "level/trade/helicopter_screen.h"
#include "level/product_catalog.h"
#include "level/trade/warehouse_store.h"
#include "level/level_fixture.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

constexpr EffectHandle OUT_SOUND = 41, IN_SOUND = 42;
constexpr int SEEDS = 3, FEED = 4;

// Four frames: the take-off plays 0..3 and back at 16 frames a second.
const char* const BODY_FRAMES = R"(<Frames NumFrames="4">
<frame X="0" Y="0" TX="0" TY="0" Width="256" Height="256"/><frame X="0" Y="0" TX="0" TY="0" Width="256" Height="256"/>
<frame X="0" Y="0" TX="0" TY="0" Width="256" Height="256"/><frame X="0" Y="0" TX="0" TY="0" Width="256" Height="256"/>
</Frames>)";

std::string Document(const std::string& flyTime, const std::string& blightTime, const std::string& extra = "") {
    return "<Helicopter FlyTime=\"" + flyTime + "\" BlightTime=\"" + blightTime +
           "\"><Position Level_0_X=\"0\" Level_0_Y=\"0\" Level_1_X=\"40\" Level_1_Y=\"40\" Level_2_X=\"41\" "
           "Level_2_Y=\"39\" Level_3_X=\"42\" Level_3_Y=\"38\" Clock_X=\"60\" Clock_Y=\"-50\" Product_1_X=\"-70\" "
           "Product_1_Y=\"40\" Product_2_X=\"-60\" Product_2_Y=\"95\" Product_3_X=\"-10\" " +
           extra + "/></Helicopter>";
}
const std::string GOOD = Document("30", "20", "Product_3_Y=\"100\"");

std::string OurFile(const std::string& name) {
    std::ifstream in(std::string(std::getenv("FURROWLY_SOURCE_DIR")) + "/content/resource/Data/XML/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string OurDocument() { return OurFile("Helicopter.xml"); }

// A building of a level as the level document places it.
struct PlacedBuilding {
    int season = 0;  // 0-based
    int type = 0;
    float x = 0.0f, y = 0.0f;
};

// The number in attribute name of the element text starting at from.
float AttributeOf(const std::string& text, size_t from, const std::string& name) {
    const size_t at = text.find(" " + name + "=\"", from);
    return at == std::string::npos ? -1.0f : std::stof(text.substr(at + name.size() + 3));
}

// Every building of every level in our level document.
std::vector<PlacedBuilding> OurPlacedBuildings() {
    const std::string levels = OurFile("Levels.xml");
    std::vector<PlacedBuilding> placed;
    for (size_t level = levels.find("<Level "); level != std::string::npos; level = levels.find("<Level ", level + 1)) {
        const int season = static_cast<int>(AttributeOf(levels, level, "Season")) - 1;
        const size_t end = levels.find("</Level>", level);
        for (size_t b = levels.find("<Building ", level); b < end; b = levels.find("<Building ", b + 1))
            placed.push_back({season, static_cast<int>(AttributeOf(levels, b, "Type")), AttributeOf(levels, b, "X"),
                              AttributeOf(levels, b, "Y")});
    }
    return placed;
}

class HelicopterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"helicopter_test.log"));
        gEngine = screen.engine;
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects = {{"HellicopterOut", OUT_SOUND}, {"HellicopterIn", IN_SOUND}};
        gSoundBoard = sounds.get();
        store.capacity = 100;
        message = std::make_unique<CCursorMessage>();
    }

    void TearDown() override {
        gSoundBoard = nullptr;
        screen.Stop();
        gEngine = nullptr;
    }

    // A level-n helicopter of the test document in season 0, speed factor speed.
    std::unique_ptr<CHelicopter> Make(int level, float speed = 1.0f, const std::string& document = GOOD) {
        auto heli = std::make_unique<CHelicopter>();
        std::string problem;
        EXPECT_TRUE(heli->layout.Read(document, &problem)) << problem;
        heli->create(level, CHelicopter::BASE_X, CHelicopter::BASE_Y, speed, 0);
        heli->body = std::make_unique<FrameAnimation>(nullptr, BODY_FRAMES, CHelicopter::FPS);
        heli->services.store = &store;
        heli->services.icons = &icons;
        heli->services.message = message.get();
        heli->services.countGoal = [this](int type, int n) { counted += type == SEEDS ? n : 0; };
        heli->services.deliveryX = 900.0f;
        heli->services.deliveryY = 200.0f;
        return heli;
    }

    static std::array<HelicopterLoad, CHelicopter::SLOTS> Order(int type, int count) {
        std::array<HelicopterLoad, CHelicopter::SLOTS> order{};
        order[0] = HelicopterLoad{false, type, count};
        return order;
    }

    // Runs the frames (of dt seconds) until the helicopter is back; the seconds taken.
    static float FlyUntilLanded(CHelicopter& heli, float dt = 0.01f) {
        float t = 0.0f;
        while (heli.flying && t < 600.0f) {
            heli.update(dt);
            t += dt;
        }
        return t;
    }

    CapturingEngine screen;
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    CWarehouseStore store;
    CFlyingIcons icons;
    std::unique_ptr<CCursorMessage> message;
    int counted = 0;
};

TEST_F(HelicopterTest, OurDocumentLandsOnThePadInEverySeasonAndDamagedOnesAreRefused) {
    HelicopterLayout ours;
    std::string problem;
    ASSERT_TRUE(ours.Read(OurDocument(), &problem)) << problem;
    EXPECT_FLOAT_EQ(ours.flyTime, 30.0f);
    CHelicopter heli;
    heli.layout = ours;
    for (int season = 0; season < 5; ++season)
        for (int level = 1; level <= 3; ++level) {
            heli.create(level, CHelicopter::BASE_X, CHelicopter::BASE_Y, 1.0f, season);
            // The season pictures keep this pad free of scenery.
            EXPECT_TRUE(heli.landingX > 560 && heli.landingX < 680 && heli.landingY > 80 && heli.landingY < 170)
                << "season " << season << " level " << level << " lands at " << heli.landingX << ", " << heli.landingY;
        }
    heli.create(3, CHelicopter::BASE_X, CHelicopter::BASE_Y, 1.0f, 4);
    EXPECT_FLOAT_EQ(heli.baseX, 579.0f - 23.0f);
    EXPECT_FLOAT_EQ(heli.baseY, 85.0f + 25.0f);
    EXPECT_FLOAT_EQ(heli.landingX, heli.baseX + ours.levelX[3]);

    const std::string damaged[] = {
        "<Helicopters/>",
        Document("0", "20", "Product_3_Y=\"100\""),      // no flight time
        Document("30", "abc", "Product_3_Y=\"100\""),    // not a number
        Document("30", "20"),                            // a box place missing
        Document("30", "20", "Product_3_Y=\"1e30\""),    // far off the screen
        "<Helicopter FlyTime=\"30\" BlightTime=\"20\"/>",  // no places
    };
    for (const std::string& text : damaged) {
        HelicopterLayout layout = ours;
        EXPECT_FALSE(layout.Read(text, &problem)) << text;
        EXPECT_FLOAT_EQ(layout.flyTime, ours.flyTime) << "a refused document changes nothing";
        EXPECT_FLOAT_EQ(layout.boxY[2], ours.boxY[2]);
    }
}

// A building takes a click before the helicopter's boxes do: a box within a
// building's reach (its hover square, its upgrade marker, its pile) could
// never be collected, and its goods would be lost.
TEST_F(HelicopterTest, OurBoxesLieOutOfEveryBuildingsReachInEveryLevel) {
    HelicopterLayout ours;
    std::string problem;
    ASSERT_TRUE(ours.Read(OurDocument(), &problem)) << problem;
    CTexts texts("<Itm Name=\"none\" Text=\"\"/>");
    CBuildingCatalog catalog;
    catalog.Read(OurFile("Buildings.xml").c_str(), &texts, [](const std::wstring&) {});
    const std::vector<PlacedBuilding> placed = OurPlacedBuildings();
    ASSERT_GT(placed.size(), 50u);
    std::ostringstream firstProblem;
    for (const PlacedBuilding& p : placed) {
        const BuildingType* kind = catalog.Find(p.type);
        ASSERT_NE(kind, nullptr) << p.type;
        CHelicopter heli;
        heli.layout = ours;
        heli.create(1, CHelicopter::BASE_X, CHelicopter::BASE_Y, 1.0f, p.season);
        for (int level = 0; level <= CBuilding::MAX_LEVEL; ++level) {
            CBuilding building(*kind, level, p.x, p.y, 0, 1.0f, screen.engine);
            building.pileWaiting = true;
            for (int box = 0; box < CHelicopter::SLOTS; ++box) {
                // The box's corners, a few pixels in, and its middle.
                const float left = heli.baseX + ours.boxX[box], top = heli.baseY + ours.boxY[box];
                const float inset = 4.0f, far = CHelicopter::ICON_SIZE - inset;
                for (const auto& [dx, dy] : {std::pair{inset, inset}, {far, inset}, {inset, far}, {far, far},
                                             {CHelicopter::ICON_CENTRE, CHelicopter::ICON_CENTRE}}) {
                    building.UpdateHover(0.0f, left + dx, top + dy);
                    if ((building.hovered || building.marker.hovered) && firstProblem.str().empty())
                        firstProblem << "box " << box + 1 << " at " << left + dx << ", " << top + dy
                                     << " under building type " << p.type << " (level " << level << ") at " << p.x
                                     << ", " << p.y << " in season " << p.season + 1;
                }
            }
        }
    }
    EXPECT_TRUE(firstProblem.str().empty()) << firstProblem.str();
}

TEST_F(HelicopterTest, AFlightCountsDownTheClockWithTheSpeedUpgradeAndSetsTheBoxesDown) {
    auto heli = Make(1, 1.5f);
    EXPECT_FLOAT_EQ(heli->flyTime, 20.0f);
    ASSERT_TRUE(heli->hover(heli->landingX + 69.0f, heli->landingY - 69.0f));
    ASSERT_EQ(heli->clickTarget(), CHelicopter::CLICK_HELICOPTER);

    heli->send(Order(SEEDS, 5));
    EXPECT_EQ(soundEngine.CountPlays(OUT_SOUND), 1);
    EXPECT_FALSE(heli->hover(heli->landingX, heli->landingY)) << "no second order during a flight";
    EXPECT_EQ(heli->clickTarget(), CHelicopter::CLICK_NOTHING);

    // Take-off, then straight out over the top edge and round to the return point.
    const float dt = 0.01f;
    float t = 0.0f;
    while (heli->leaving && t < 60.0f) {
        heli->update(dt);
        t += dt;
    }
    ASSERT_FALSE(heli->leaving);
    EXPECT_FLOAT_EQ(heli->x, CHelicopter::RETURN_X);
    EXPECT_FLOAT_EQ(heli->y, CHelicopter::RETURN_Y);

    // Away: frame 21 first, one frame less each second, "HellicopterIn" after 20 s.
    heli->update(dt);
    EXPECT_EQ(heli->clockFrame(), 21);
    for (int second = 1; second < 20; ++second) {
        while (heli->flightTimer < second + dt / 2) heli->update(dt);
        EXPECT_EQ(heli->clockFrame(), 21 - second) << "after " << second << " s";
        EXPECT_EQ(soundEngine.CountPlays(IN_SOUND), 0);
    }
    while (heli->flightTimer < heli->flyTime) heli->update(dt);
    EXPECT_EQ(heli->clockFrame(), 1);
    EXPECT_EQ(soundEngine.CountPlays(IN_SOUND), 1);

    // Back on the diagonal to the landing place; the order becomes the boxes.
    FlyUntilLanded(*heli);
    EXPECT_FALSE(heli->flying);
    EXPECT_FLOAT_EQ(heli->x, heli->landingX);
    EXPECT_FLOAT_EQ(heli->y, heli->landingY);
    EXPECT_TRUE(heli->boxesOnGround);
    EXPECT_EQ(heli->boxes[0].type, SEEDS);
    EXPECT_EQ(heli->boxes[0].count, 5);
    EXPECT_EQ(heli->order[0].type, -1) << "the order slots are emptied";
    EXPECT_EQ(soundEngine.CountPlays(IN_SOUND), 1);
}

TEST_F(HelicopterTest, BoxesGoIntoTheWarehouseAsFarAsThereIsRoom) {
    auto heli = Make(1);
    heli->send(Order(SEEDS, 5));
    FlyUntilLanded(*heli);
    const float boxX = heli->baseX + heli->layout.boxX[0], boxY = heli->baseY + heli->layout.boxY[0];

    // Room for 3 of 5: three fly, two stay in the box.
    store.capacity = 3;
    ASSERT_TRUE(heli->hover(boxX + 48.0f, boxY));
    ASSERT_EQ(heli->clickTarget(), 0);
    heli->collect(0, boxX, boxY);
    EXPECT_EQ(store.countOf(SEEDS), 3);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(icons.flights.size(), 3u);
    EXPECT_EQ(heli->boxes[0].count, 2);

    // A full warehouse: the box keeps its goods and the no-room message shows.
    heli->collect(0, boxX, boxY);
    EXPECT_EQ(heli->boxes[0].count, 2);
    EXPECT_EQ(message->kind, CCursorMessage::NO_PLACE);
    EXPECT_EQ(store.countOf(SEEDS), 3);

    // Room again: the rest goes and the box is gone.
    store.capacity = 10;
    heli->collect(0, boxX, boxY);
    EXPECT_EQ(store.countOf(SEEDS), 5);
    EXPECT_EQ(heli->boxes[0].type, -1);
    EXPECT_FALSE(heli->hover(boxX + 1.0f, boxY + 1.0f) && heli->clickTarget() == 0);
}

TEST_F(HelicopterTest, BoxesBlinkInTheSecondHalfOfTheirTimeAndAreLostAfterIt) {
    auto heli = Make(2);
    heli->send(Order(FEED, 4));
    FlyUntilLanded(*heli);
    const float dt = 0.01f;
    for (float t = 0.0f; t < 9.9f; t += dt) heli->update(dt);
    EXPECT_FLOAT_EQ(heli->boxAlpha, 255.0f) << "steady in the first half";
    float lowest = 255.0f;
    for (float t = 0.0f; t < 9.5f; t += dt) {
        heli->update(dt);
        lowest = std::min(lowest, heli->boxAlpha);
    }
    EXPECT_LT(lowest, 200.0f) << "blinking in the second half";
    ASSERT_TRUE(heli->boxesOnGround);
    for (float t = 0.0f; t < 1.0f; t += dt) heli->update(dt);
    EXPECT_FALSE(heli->boxesOnGround);
    EXPECT_EQ(heli->boxes[0].type, -1) << "uncollected goods are lost";
    const float boxX = heli->baseX + heli->layout.boxX[0], boxY = heli->baseY + heli->layout.boxY[0];
    heli->hover(boxX + 10.0f, boxY + 10.0f);
    EXPECT_NE(heli->clickTarget(), 0);
    heli->collect(0, boxX, boxY);
    EXPECT_EQ(store.countOf(FEED), 0);
}

// ---- the order screen ----------------------------------------------------------------

class HelicopterScreenTest : public HelicopterTest {
protected:
    void SetUp() override {
        HelicopterTest::SetUp();
        catalog.helicopterPrice[SEEDS] = 10;
        catalog.helicopterPrice[FEED] = 30;
        orders.connect(&catalog, nullptr);
        orders.setProducts("3,4");
    }

    // Points at the centre of a button of entry e (0 icon, 1 buy one, 5 buy five) and clicks.
    int Click(int e, int button) {
        const auto& entry = orders.entries[e];
        const float x = entry.x + (button == 0 ? 0.0f : button == 1 ? CHelicopterScreen::BUY_ONE_X : CHelicopterScreen::BUY_FIVE_X);
        const float y = entry.y + (button == 0 ? 0.0f : CHelicopterScreen::BUY_Y);
        orders.update(0.0f, x + 10.0f, y + 10.0f);
        return orders.click();
    }
    int ClickAt(float x, float y) {
        orders.update(0.0f, x, y);
        return orders.click();
    }

    CProductCatalog catalog;
    CHelicopterScreen orders;
};

TEST_F(HelicopterScreenTest, ProductsAreListedInTwoColumnsAndSlotsFollowTheHelicopterLevel) {
    orders.setProducts("3, 4,8,0,99,5,6,7,9");
    ASSERT_EQ(orders.entries.size(), 6u) << "six at most, no-products left out";
    const int types[] = {3, 4, 8, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(orders.entries[i].type, types[i]);
        EXPECT_FLOAT_EQ(orders.entries[i].x, i < 3 ? 295.0f : 507.0f);
        EXPECT_FLOAT_EQ(orders.entries[i].y, (i % 3) * 103.0f + 217.0f);
    }
    struct Case {
        int level;
        float firstSlotX;
    };
    for (const Case c : {Case{1, 786.0f}, Case{2, 751.0f}, Case{3, 709.0f}}) {
        orders.setProducts("3");
        orders.open(c.level, 1000);
        EXPECT_FLOAT_EQ(orders.slotX(0), c.firstSlotX) << "level " << c.level;
        // Buying 5 three times fills as many slots as the level has.
        for (int k = 0; k < 3; ++k) Click(0, 5);
        int filled = 0;
        for (const auto& slot : orders.slots) filled += slot.count == 5;
        EXPECT_EQ(filled, c.level);
        EXPECT_EQ(orders.cost(), 50 * c.level);
        EXPECT_EQ(orders.moneyLeft, 1000 - 50 * c.level) << "what no slot takes costs nothing";
    }
}

TEST_F(HelicopterScreenTest, BuyingStaysWithinTheMoneyAndUnitsCanBeTakenBack) {
    orders.open(2, 45);
    EXPECT_EQ(Click(1, 5), CHelicopterScreen::CLICK_NONE);
    EXPECT_EQ(orders.cost(), 0) << "five feed (150) are out of reach";
    Click(1, 1);  // feed, 30
    Click(0, 0);  // seeds by their icon, 10
    EXPECT_EQ(orders.moneyLeft, 5);
    EXPECT_EQ(orders.slots[0].type, FEED);
    EXPECT_EQ(orders.slots[1].type, SEEDS);
    Click(0, 1);
    EXPECT_EQ(orders.slots[1].count, 1) << "a unit the money cannot pay does not react";
    EXPECT_EQ(orders.cost(), 40);

    // A click on the feed slot gives the unit (and its price) back.
    ClickAt(orders.slotX(0) + 10.0f, CHelicopterScreen::SLOT_Y + 10.0f);
    EXPECT_EQ(orders.slots[0].count, 0);
    EXPECT_EQ(orders.slots[0].type, -1);
    EXPECT_EQ(orders.moneyLeft, 35);
    EXPECT_EQ(orders.cost(), 10);

    const auto order = orders.order();
    EXPECT_EQ(order[1].type, SEEDS);
    EXPECT_EQ(order[1].count, 1);
    EXPECT_EQ(ClickAt(CHelicopterScreen::OK_X + 5.0f, CHelicopterScreen::OK_Y + 5.0f), CHelicopterScreen::CLICK_BUY);
    EXPECT_EQ(ClickAt(CHelicopterScreen::CANCEL_X + 5.0f, CHelicopterScreen::CANCEL_Y + 5.0f), CHelicopterScreen::CLICK_CLOSED);
    orders.clearOrder();
    EXPECT_EQ(ClickAt(CHelicopterScreen::OK_X + 5.0f, CHelicopterScreen::OK_Y + 5.0f), CHelicopterScreen::CLICK_CLOSED)
        << "OK with an empty order closes like Cancel";
}

}  // namespace
