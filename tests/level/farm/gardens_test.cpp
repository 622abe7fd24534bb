// The gardens: sowing sweeps and their money, pick requests, growth timing,
// the gardener's task order, delivery to a full or free warehouse, buying a
// row, and the seed panel's plate and selection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <tinyxml2.h>

#include "level/cursor_message.h"
#include "level/farm/gardens.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/status_panel.h"
#include "level/level_fixture.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

// The two handles differ so that CountPlays can count sowing sounds apart from buying sounds.
constexpr EffectHandle SEED_SOUND = 31;
constexpr EffectHandle BUY_SOUND = 32;
// One simulated step of 10 ms. The tolerances of the timing checks, 0.05 and 0.1 seconds, are five
// and ten of these steps.
constexpr float FRAME = 0.01f;
constexpr int WHEAT = 7;

// Fixture with real gardens, money counter, goals, cursor message, status panel and seed shop
// wired together. The warehouse alone is replaced, by two lambdas over room and stored, so a test
// can fill or empty it by setting a number.
class GardensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"gardens_test.log"));
        gResourceManager = nullptr;
        gEngine = nullptr;  // random values take the middle of their range
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects["SeedOnGround"] = SEED_SOUND;
        sounds->effects["BuyUpgrade"] = BUY_SOUND;
        // The global is a plain pointer to the object that sounds owns, so it has to be cleared
        // before sounds is destroyed.
        gSoundBoard = sounds.get();
        money = std::make_unique<CMoneyCounter>(&goals);
        gardens = std::make_unique<CGardens>();
        GardenWarehouse warehouse;
        // Reads room at the moment of the call, so a test may change it long after Connect. The
        // product type plays no part: all kinds share one count.
        warehouse.fitsOne = [this](ProductType) { return room > 0; };
        // Takes one place per crop, so room = 1 admits a single crop and the next one is refused.
        warehouse.addOne = [this](ProductType type) {
            stored.push_back(type);
            --room;
        };
        gardens->Connect(money.get(), &goals, &message, &panel, warehouse);
        // Beds of row 0 can be worked from the start. The other rows stay closed until a test buys
        // one.
        gardens->OpenRow(0, true);
        seedShop = std::make_unique<CSeedShop>();
        // Wheat becomes entry 0 of the shop, which is the index SetSowing selects.
        seedShop->Add(WHEAT, nullptr);
        gardens->Connect(seedShop.get());
    }

    // Sowing mode belongs to the seed panel: a seed selected or none.
    void SetSowing(bool on) { seedShop->selected = on ? 0 : -1; }

    void TearDown() override {
        // The gardens were given the seed shop as a raw pointer, so they go first and never
        // outlive it. The money counter and the other connected members live on until the fixture
        // itself is destroyed.
        gardens.reset();
        seedShop.reset();
        gSoundBoard = nullptr;
        screen.Stop();
    }

    // The pointer over the middle of a bed's sowing area, then the held button.
    void HoldOver(int row, int bed, int type, int price) {
        const SeedBed& b = gardens->rows[row].beds[bed];
        // HoldButton gets no position and works on the bed the last hover found, so the hover has
        // to come first. The offset 50, 66 lies inside both the sowing area and the picking area.
        gardens->HoverTest(b.x + 50.0f, b.y + 66.0f);
        gardens->HoldButton(type, price);
    }

    // Steps the gardens and then the deliveries, in the same order as RunUntil. Run(FRAME) makes
    // exactly one step, because t is then 0.01 and no longer below the limit. Over longer spans
    // rounding in t may add a step.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) {
            gardens->Update(FRAME);
            gardens->DeliverPicks();
        }
    }

    // Runs until the condition holds; the seconds it took (fails after a minute).
    template <typename Condition>
    float RunUntil(Condition condition) {
        // The condition is tested before the first step, so one that already holds returns 0 and
        // moves nothing.
        float t = 0.0f;
        while (!condition()) {
            gardens->Update(FRAME);
            gardens->DeliverPicks();
            t += FRAME;
            if (t > 60.0f) {
                // ADD_FAILURE records the failure without returning, which a function with a float
                // result needs. The break then keeps a condition that never comes true from
                // hanging the run.
                ADD_FAILURE() << "never happened";
                break;
            }
        }
        return t;
    }

    // A ripe crop on a bed of row 0, sown and grown the ordinary way.
    void GrowRipe(int bed) {
        // Price 0 makes the crop independent of the money counter. Sowing mode is switched off
        // straight after the sowing, so a later hover over the ripe bed means picking.
        SetSowing(true);
        HoldOver(0, bed, WHEAT, 0);
        SetSowing(false);
        // The short stage time stays in force for the rest of the test, so beds sown later ripen
        // quickly too.
        gardens->SetStageTime(0.1f);
        RunUntil([&] { return gardens->rows[0].beds[bed].stage == CGardens::RIPE; });
    }

    CapturingEngine screen;
    // Declared before sounds and so destroyed after it, since the sound board keeps a pointer to
    // this engine.
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    CMissionGoals goals;
    std::unique_ptr<CMoneyCounter> money;
    CCursorMessage message;
    CStatusPanel panel;
    std::unique_ptr<CSeedShop> seedShop;
    std::unique_ptr<CGardens> gardens;
    // Free places in the pretend warehouse; 0 makes it refuse everything.
    int room = 100;
    // Product types in the order the warehouse took them in.
    std::vector<ProductType> stored;
};

TEST_F(GardensTest, RowsAndBedsLieOnTheirSlope) {
    const GardenRow& row2 = gardens->rows[2];
    EXPECT_FLOAT_EQ(row2.originX, 9.0f);
    EXPECT_FLOAT_EQ(row2.originY, 223.0f);
    // Bed 4 lies 168 to the right of the row's origin and 168 * 0.2079117 = 34.93 lower, at about
    // (177, 257.93). The button follows the same slope at 210, then moves 15 more on both axes: 9
    // + 210 + 15 = 234.
    EXPECT_NEAR(row2.beds[4].x, 9.0f + 168.0f, 1e-4f);
    EXPECT_NEAR(row2.beds[4].y, 223.0f + 168.0f * 0.2079117f, 1e-3f);
    EXPECT_NEAR(row2.buyButton.x, 234.0f, 1e-4f);
    EXPECT_NEAR(row2.buyButton.y, 223.0f + 210.0f * 0.2079117f + 15.0f, 1e-3f);
    EXPECT_EQ(gardens->IdleBeds(), 20) << "every bed, open row or not";
}

TEST_F(GardensTest, SweepWithMoneyForThreeSowsThreeBedsAndComplainsOnTheOthers) {
    money->earn(30);
    SetSowing(true);
    for (int bed = 0; bed < 5; ++bed) {
        // Cleared for each bed, so the kind checked below comes from this bed and not from the one
        // before.
        message.clear();
        HoldOver(0, bed, WHEAT, 10);
        // The balance goes 30, 20, 10, 0 over beds 0 to 2. Beds 3 and 4 find nothing left, stay
        // without a crop and raise NO_MONEY.
        const bool paid = bed < 3;
        EXPECT_EQ(gardens->rows[0].beds[bed].cropType, paid ? WHEAT : -1) << bed;
        EXPECT_EQ(message.kind, paid ? CCursorMessage::NONE : CCursorMessage::NO_MONEY) << bed;
    }
    EXPECT_EQ(money->money(), 0);
    EXPECT_EQ(soundEngine.CountPlays(SEED_SOUND), 3);
    // No frame has run yet, so the gardener has taken nothing from the queue and all three paid
    // beds are still in it.
    ASSERT_EQ(gardens->rows[0].tasks.size(), 3u);
    EXPECT_TRUE(gardens->rows[0].beds[0].waiting);

    // Holding the button on a sown bed does not sow it again nor pay again.
    money->earn(10);
    // The balance covers one more sowing exactly, so an unchanged 10 shows that the occupied bed
    // was the reason and not a lack of money.
    HoldOver(0, 1, WHEAT, 10);
    EXPECT_EQ(money->money(), 10);
    EXPECT_EQ(gardens->rows[0].tasks.size(), 3u);
}

TEST_F(GardensTest, HoverFollowsTheModeAndTheCrop) {
    GrowRipe(2);
    const SeedBed& ripe = gardens->rows[0].beds[2];
    const SeedBed& empty = gardens->rows[0].beds[0];
    struct Case {
        bool sowing;
        const SeedBed* bed;
        float dy;
        // Expected bed index in row 0 for each of the two queries, with -1 for none.
        int emptyHovered, ripeHovered;
    } cases[] = {
        {true, &empty, 66.0f, 0, -1},   // sowing an empty bed
        {false, &empty, 66.0f, -1, -1}, // an empty bed cannot be picked
        {true, &ripe, 66.0f, -1, -1},   // a ripe crop cannot be sown over
        {false, &ripe, 66.0f, -1, 2},   // picking the ripe crop
        {false, &ripe, 35.0f, -1, 2},   // the pick area reaches higher, edge included
        {true, &empty, 50.0f, -1, -1},  // the sow area's edge is outside
    };
    for (const Case& c : cases) {
        SetSowing(c.sowing);
        const bool any = gardens->HoverTest(c.bed->x + 50.0f, c.bed->y + c.dy);
        EXPECT_EQ(gardens->EmptyHoveredBed(0), c.emptyHovered) << c.sowing << " " << c.dy;
        EXPECT_EQ(gardens->RipeHoveredBed(0), c.ripeHovered) << c.sowing << " " << c.dy;
        // HoverTest returns true exactly when one of the two queries names a bed.
        EXPECT_EQ(any, c.emptyHovered >= 0 || c.ripeHovered >= 0);
    }
    // Closed rows test only their buy buttons.
    const GardenRow& closed = gardens->rows[1];
    SetSowing(true);
    // The same offset in sowing mode hits an empty bed of an open row, so the closed row is what
    // makes this false.
    EXPECT_FALSE(gardens->HoverTest(closed.beds[0].x + 50.0f, closed.beds[0].y + 66.0f));
}

TEST_F(GardensTest, CropRipensAfterThreeStageTimesAndTheGrowthAnimations) {
    gardens->SetStageTime(10.0f);
    SetSowing(true);
    HoldOver(0, 1, WHEAT, 0);
    const SeedBed& bed = gardens->rows[0].beds[1];
    // Waits out the gardener's walk and the sowing, so the time measured next is growth alone.
    RunUntil([&] { return bed.growing; });
    EXPECT_FALSE(bed.waiting);
    EXPECT_EQ(bed.stage, 0);
    const float ripeAfter = RunUntil([&] { return bed.stage == CGardens::RIPE; });
    // Three stage times and three growth steps of 3 frames at 12 per second.
    EXPECT_NEAR(ripeAfter, 30.0f + 9.0f / 12.0f, 0.1f);
    // Three growth steps of 3 frames bring the animation to frame 9, where the swaying begins.
    EXPECT_GE(bed.cropFrame, 9.0f);
    EXPECT_EQ(gardens->IdleBeds(), 19);

    // The ripe crop keeps swaying over frames 9..25.
    float lowest = 99.0f, highest = 0.0f;
    // Four seconds of frames. The starting values lie outside the sway range, and the exact
    // comparisons below need both end frames to be reached without overshoot.
    for (int i = 0; i < 400; ++i) {
        gardens->Update(FRAME);
        lowest = std::min(lowest, bed.cropFrame);
        highest = std::max(highest, bed.cropFrame);
    }
    EXPECT_EQ(lowest, 9.0f);
    EXPECT_EQ(highest, 25.0f);
}

TEST_F(GardensTest, GardenerServesTasksInOrderAndTurnsBackFromTheWayHome) {
    SetSowing(true);
    // The far bed is queued before the near one, so the order of service shows the queue and not
    // the distance.
    HoldOver(0, 3, WHEAT, 0);
    HoldOver(0, 0, WHEAT, 0);
    const GardenRow& row = gardens->rows[0];
    const CGardener& gardener = row.gardener;

    RunUntil([&] { return !row.beds[3].waiting; });
    EXPECT_TRUE(row.beds[0].waiting) << "the second task waits for the first";
    // The gardener works from a spot 3 right of and 10 above the bed's origin, and waiting ends on
    // arrival there.
    EXPECT_NEAR(gardener.x, row.beds[3].x + 3.0f, 1e-3f);
    EXPECT_NEAR(gardener.y, row.beds[3].y - 10.0f, 1e-3f);
    // Thirteen frames shown twice at 24 a second take 26 / 24 = 1.083 seconds, counted from the
    // arrival to the start of growth.
    const float sowing = RunUntil([&] { return row.beds[3].growing; });
    // Frames 0 to 12, the last one shown too, at 24 a second, twice.
    EXPECT_NEAR(sowing, 2.0f * 13.0f / 24.0f, 0.05f) << "the sowing animation runs twice";

    // Straight on to the second bed, not home first.
    Run(FRAME);
    EXPECT_EQ(gardener.state, CGardener::WALKING_TO_SOW);
    EXPECT_EQ(gardener.targetBed, 0);
    RunUntil([&] { return row.beds[0].growing; });

    // Walking home, a new task turns the gardener at once.
    Run(0.1f);
    ASSERT_EQ(gardener.state, CGardener::WALKING_HOME);
    HoldOver(0, 4, WHEAT, 0);
    Run(FRAME);
    EXPECT_EQ(gardener.state, CGardener::WALKING_TO_SOW);
    EXPECT_EQ(gardener.targetBed, 4);
    RunUntil([&] { return row.beds[4].growing; });

    RunUntil([&] { return gardener.state == CGardener::IDLE; });
    // Exact equality: the gardener ends on the home position itself and not merely near it.
    EXPECT_EQ(gardener.x, gardener.homeX);
    EXPECT_EQ(gardener.y, gardener.homeY);
}

TEST_F(GardensTest, FullWarehouseRefusesThePickAndTheCropStaysRipe) {
    // With a goal for wheat in place, a refused pick that still counted would show up in progress.
    goals.addGoal(WHEAT, 5);
    GrowRipe(1);
    const SeedBed& bed = gardens->rows[0].beds[1];
    room = 0;
    gardens->HoverTest(bed.x + 50.0f, bed.y + 66.0f);
    // Type -1 goes with picking, when no seed is selected. The button is held twice on the same
    // hover, and the second time adds no task.
    gardens->HoldButton(-1, 0);
    EXPECT_TRUE(bed.pickRequested);
    gardens->HoldButton(-1, 0);
    EXPECT_EQ(gardens->rows[0].tasks.size(), 1u) << "one request per crop";

    // A refusal clears the request but keeps the crop, and that is what lets the same bed be asked
    // for again below.
    RunUntil([&] { return !bed.pickRequested; });
    EXPECT_EQ(message.kind, CCursorMessage::NO_PLACE);
    EXPECT_GT(panel.warehouseBox.flashTime, 0.0f);
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(bed.cropType, WHEAT);
    EXPECT_EQ(bed.stage, CGardens::RIPE);
    EXPECT_EQ(bed.pickedType, -1);
    EXPECT_EQ(goals.goals[0].progress, 0);

    // Room again: the crop can be picked again and goes in.
    room = 1;
    gardens->HoverTest(bed.x + 50.0f, bed.y + 66.0f);
    gardens->HoldButton(-1, 0);
    RunUntil([&] { return bed.cropType < 0; });
    // The single free place is used once, and the goal advances with the delivery and not with the
    // request.
    EXPECT_EQ(stored, std::vector<ProductType>{WHEAT});
    EXPECT_EQ(goals.goals[0].progress, 1);
    EXPECT_TRUE(bed.popup->IsShowing());
    EXPECT_FALSE(bed.growing);
    EXPECT_EQ(gardens->IdleBeds(), 20);
}

TEST_F(GardensTest, BuyingARowPaysOnlyWithEnoughMoney) {
    // Against a price of 200, a balance of 150 is refused and left whole; 100 more makes 250, and
    // the purchase leaves 50.
    gardens->SetRowPrice(1, 200);
    const CUpgradeMarker& button = gardens->rows[1].buyButton;
    gardens->HoverTest(button.x + 30.0f, button.y + 30.0f);
    ASSERT_EQ(gardens->ClickedBuyRow(), 1);

    money->earn(150);
    EXPECT_FALSE(gardens->BuyRow(1));
    EXPECT_EQ(message.kind, CCursorMessage::NO_MONEY);
    EXPECT_FALSE(gardens->rows[1].open);
    EXPECT_EQ(money->money(), 150);

    money->earn(100);
    EXPECT_TRUE(gardens->BuyRow(1));
    EXPECT_TRUE(gardens->rows[1].open);
    EXPECT_EQ(money->money(), 50);
    // One play over both attempts, so the refused purchase made no sound.
    EXPECT_EQ(soundEngine.CountPlays(BUY_SOUND), 1);
    // ClickedBuyRow answers from the last hover, so the pointer has to be tested again now that
    // the row is open.
    gardens->HoverTest(button.x + 30.0f, button.y + 30.0f);
    EXPECT_EQ(gardens->ClickedBuyRow(), -1) << "an open row has no button";
    EXPECT_EQ(gardens->lastOpenedRow, 0) << "bought rows are not level-start rows";
}

// ---- seed panel ----------------------------------------------------------------

TEST_F(GardensTest, SeedPanelPlateFollowsTheEntryCount) {
    for (int entries : {0, 1, 4, 6, 7, 9}) {
        CSeedShop shop;
        for (int i = 0; i < entries; ++i) shop.Add(1 + i, nullptr);
        shop.Finish();
        // Entries beyond MAX_ENTRIES are dropped. The plate number equals the count up to PLATES
        // and is 0 above it, and a plate exists only for counts from 1 to PLATES.
        const int expected = std::min(entries, CSeedShop::MAX_ENTRIES);
        EXPECT_EQ(shop.count, expected);
        EXPECT_EQ(shop.plateNumber, expected <= CSeedShop::PLATES ? expected : 0) << entries;
        EXPECT_EQ(shop.plate != nullptr, expected >= 1 && expected <= CSeedShop::PLATES);
    }
    CSeedShop shop;
    // 0 and 18 are the nearest values on either side of the accepted range.
    shop.Add(0, nullptr);
    shop.Add(18, nullptr);
    EXPECT_EQ(shop.count, 0) << "seed types outside 1..17";
}

TEST_F(GardensTest, SeedPanelSelectsMovesAndDropsTheSeed) {
    tinyxml2::XMLDocument costs;
    // The price is looked up under Seeds by type number: type 3 costs 12 and type 7 costs 5,
    // whatever their place in the panel.
    costs.Parse("<Types/><Seeds><Type3 Cost=\"12\"/><Type7 Cost=\"5\"/></Seeds>");
    CSeedShop shop;
    shop.Add(3, &costs);
    shop.Add(7, &costs);
    shop.Finish();
    EXPECT_EQ(shop.entries[1].x, 47.0f);
    EXPECT_EQ(shop.entries[1].price, 5);

    // Click takes no position and uses what the last Hover found, so each click below depends on a
    // pointAt before it.
    auto pointAt = [&](int entry) { shop.Hover(FRAME, shop.entries[entry].x + 30.0f, shop.entries[entry].y + 70.0f); };
    shop.Click();
    EXPECT_EQ(shop.SelectedType(), -1) << "a click on nothing";
    pointAt(0);
    ASSERT_TRUE(shop.Click());
    EXPECT_EQ(shop.SelectedType(), 3);
    EXPECT_EQ(shop.SelectedPrice(), 12);
    pointAt(1);
    shop.Click();
    EXPECT_EQ(shop.SelectedType(), 7) << "moved, still sowing";
    EXPECT_TRUE(shop.SowingMode());
    // The pointer has not moved, so this is a second click on the selected packet, which drops the
    // seed and ends sowing mode.
    shop.Click();
    EXPECT_EQ(shop.SelectedType(), -1);
    EXPECT_FALSE(shop.SowingMode());
    EXPECT_EQ(shop.entries[1].packet->GetFrame(), 0);

    // The packet opens while hovered and closes when the pointer leaves.
    pointAt(0);
    // A hundred steps make one second, enough for the packet to reach the frame it holds while
    // hovered.
    for (int i = 0; i < 100; ++i) pointAt(0);
    EXPECT_EQ(shop.entries[0].packet->GetFrame(), CSeedShop::PACKET_HELD_FRAME);
    for (int i = 0; i < 100; ++i) shop.Hover(FRAME, 600.0f, 100.0f);
    EXPECT_EQ(shop.entries[0].packet->GetFrame(), 0);

    // The selected packet is not drawn where it sits.
    pointAt(1);
    shop.Click();
    const auto quads = screen.Drawn([&] { shop.Draw(); });
    int packets = 0;
    // Packets are recognised by their exact size, each match adding 1. Of the two entries the
    // selected one is missing, so one remains.
    for (const DrawnQuad& q : quads) packets += q.Width() == CSeedShop::PACKET_WIDTH && q.Height() == CSeedShop::PACKET_HEIGHT;
    EXPECT_EQ(packets, 1);
}

}  // namespace
