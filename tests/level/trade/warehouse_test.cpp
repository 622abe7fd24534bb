// The warehouse: the stock store's arithmetic (what fits, what is there,
// adding and taking, huge counts from outside data), the stock strip as drawn
// on the recording device, and the warehouse building's place per season,
// hover name and click.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/engine_impl.h"
#include "engine/resource_manager.h"
#include "level/cursor_message.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_store.h"
#include "level/level_fixture.h"
#include "platform/files.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

constexpr EffectHandle CATCH_PRODUCT = 31;
constexpr int WHEAT = 3, EGGS = 21, MILK = 22;

class WarehouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"warehouse_test.log"));
        engine = screen.engine;
        gEngine = engine;
        // The test font as the strip's font; the pictures are not declared, so
        // they draw untextured at their sizes.
        std::ofstream(platform::NativePath(engine->Resource_MakePath(L"warehouse_font.bmf")), std::ios::binary)
            << TestFontBytes();
        const char* script = "Font number_money_white { filename = warehouse_font.bmf }\n";
        resources = std::make_unique<ResourceManager>();
        resources->ParseScriptText(L"warehouse_test.res", script, std::strlen(script));
        gResourceManager = resources.get();
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects = {{"CatchProduct", CATCH_PRODUCT}};
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>("<Itm Name=\"Warehouse\" Text=\"Barn\"/>");
        gTexts = texts.get();
        tooltip = std::make_unique<CTooltipBox>();
        gTooltipBox = tooltip.get();
    }

    void TearDown() override {
        gSoundBoard = nullptr;
        gTexts = nullptr;
        gTooltipBox = nullptr;
        gCursorMessage = nullptr;
        tooltip.reset();
        gResourceManager = nullptr;
        resources.reset();
        screen.Stop();
        engine = nullptr;
        gEngine = nullptr;
    }

    int CatchSounds() const { return soundEngine.CountPlays(CATCH_PRODUCT); }

    CapturingEngine screen;
    Engine_Impl* engine = nullptr;
    std::unique_ptr<ResourceManager> resources;
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CTooltipBox> tooltip;
};

std::vector<StockEntry> Entries(std::initializer_list<StockEntry> list) { return list; }

// ---- the store ------------------------------------------------------------------

TEST_F(WarehouseTest, FittingGivesWhatIsLeftOfTheCapacity) {
    struct Case {
        int capacity, held, wanted, fits;
    };
    const Case cases[] = {
        {10, 8, 5, 2},  {10, 8, 1, 1},  {10, 8, 2, 2},    {10, 10, 1, 0},
        {10, 0, 10, 10}, {10, 0, 11, 10}, {0, 0, 1, 0},
        {10, 12, 1, 0},                   // capacity lowered below the stock: nothing fits, not -2
        {10, 8, -3, 0},                   // a negative wish is never handed back as a count
        {INT_MAX, 5, INT_MAX, INT_MAX - 5},
        {INT_MIN, 0, 1, 0},               // no overflow on the way to the room
    };
    for (const Case& c : cases) {
        CWarehouseStore store;
        store.capacity = c.capacity;
        if (c.held > 0) store.add(WHEAT, c.held);
        EXPECT_EQ(store.fitting(c.wanted), c.fits)
            << "capacity " << c.capacity << " holding " << c.held << " wanting " << c.wanted;
    }
}

TEST_F(WarehouseTest, AddKeepsFirstArrivalOrderAndTakeRemovesEmptiedEntries) {
    CWarehouseStore store;
    store.add(EGGS, 3);
    store.add(WHEAT, 2);
    store.add(EGGS, 4);
    store.add(MILK, 1);
    EXPECT_EQ(store.entries, Entries({{7, EGGS}, {2, WHEAT}, {1, MILK}}));
    EXPECT_EQ(store.total(), 10);
    EXPECT_EQ(CatchSounds(), 4);

    // Money, unknown types and empty amounts are never stored and make no sound.
    for (int type : {0, -1, 60, INT_MAX}) store.add(type, 5);
    store.add(WHEAT, 0);
    store.add(WHEAT, -4);
    EXPECT_EQ(store.entries, Entries({{7, EGGS}, {2, WHEAT}, {1, MILK}}));
    EXPECT_EQ(CatchSounds(), 4);

    EXPECT_EQ(store.available(EGGS, 5), 5);
    EXPECT_EQ(store.available(EGGS, 9), 7);
    EXPECT_EQ(store.available(MILK + 1, 1), 0);
    EXPECT_EQ(store.available(EGGS, -2), 0);

    EXPECT_FALSE(store.take(WHEAT, 3)) << "more than held";
    EXPECT_FALSE(store.take(MILK + 1, 1)) << "absent";
    EXPECT_FALSE(store.take(WHEAT, -5)) << "a negative take would add";
    EXPECT_EQ(store.entries, Entries({{7, EGGS}, {2, WHEAT}, {1, MILK}}));

    EXPECT_TRUE(store.take(EGGS, 2));
    EXPECT_TRUE(store.take(WHEAT, 2));
    EXPECT_EQ(store.entries, Entries({{5, EGGS}, {1, MILK}})) << "emptied entry removed, order kept";

    // A type that left comes back at the end.
    store.add(WHEAT, 1);
    EXPECT_EQ(store.entries, Entries({{5, EGGS}, {1, MILK}, {1, WHEAT}}));

    store.clear();
    EXPECT_TRUE(store.entries.empty());
    EXPECT_EQ(store.total(), 0);
}

TEST_F(WarehouseTest, HugeCountsSaturateInsteadOfWrapping) {
    CWarehouseStore store;
    store.capacity = INT_MAX;
    store.add(EGGS, INT_MAX);
    store.add(EGGS, INT_MAX);
    EXPECT_EQ(store.countOf(EGGS), INT_MAX);
    store.add(MILK, INT_MAX);
    EXPECT_EQ(store.total(), INT_MAX) << "the sum of two full entries";
    EXPECT_EQ(store.fitting(1), 0);
    EXPECT_EQ(store.available(EGGS, INT_MAX), INT_MAX);
    EXPECT_TRUE(store.take(EGGS, INT_MAX));
    EXPECT_EQ(store.entries, Entries({{INT_MAX, MILK}}));
}

TEST_F(WarehouseTest, CompactDropsOnlyZeroEntries) {
    // The warehouse screen writes back a working copy that may hold zeros.
    CWarehouseStore store;
    store.entries = {{0, EGGS}, {4, WHEAT}, {0, MILK}, {1, 40}};
    store.compact();
    EXPECT_EQ(store.entries, Entries({{4, WHEAT}, {1, 40}}));
}

// ---- the stock strip -----------------------------------------------------------

TEST_F(WarehouseTest, StripStacksOneRowPerEntryAroundTheScreenMiddle) {
    CWarehouseStore store;
    ASSERT_NE(store.font, nullptr);
    EXPECT_TRUE(screen.Drawn([&] { store.drawStrip(); }).empty()) << "nothing while empty";

    store.add(EGGS, 12);
    store.add(WHEAT, 3);
    store.add(MILK, 7);
    const std::vector<DrawnQuad> quads = screen.Drawn([&] { store.drawStrip(); });

    std::vector<DrawnQuad> slices, icons, glyphs;
    for (const DrawnQuad& q : quads) {
        if (std::fabs(q.Width() - 36.0f) < 0.01f) slices.push_back(q);
        else if (std::fabs(q.Width() - 14.0f) < 0.01f) icons.push_back(q);
        else glyphs.push_back(q);
    }
    // Three rows: half = 22.5, the stack runs from 349 to 404, centred on 384 + 2.5
    // (the top slice hangs above its point, the bottom one below).
    ASSERT_EQ(slices.size(), 5u);
    const float tops[5] = {349.0f, 354.0f, 369.0f, 384.0f, 399.0f};
    const float heights[5] = {5.0f, 15.0f, 15.0f, 15.0f, 5.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(slices[i].Left(), 988.4f, 0.5f) << "slice " << i;
        EXPECT_NEAR(slices[i].Top(), tops[i], 0.01f) << "slice " << i;
        EXPECT_NEAR(slices[i].Height(), heights[i], 0.01f) << "slice " << i;
    }
    // Each icon is centred 8 left of its row's middle (sprites land on whole
    // pixels, so x = 1005.4 is drawn from a rounded place).
    ASSERT_EQ(icons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(icons[i].Left(), 990.4f, 0.5f) << "icon " << i;
        EXPECT_NEAR(icons[i].Top(), 354.5f + 15.0f * i, 0.5f) << "icon " << i;
    }
    // The counts "12", "3", "7": glyphs at scale 0.3, 9 above each row's middle
    // (the font puts its glyphs on whole pixels).
    ASSERT_EQ(glyphs.size(), 4u);
    const float glyphTops[4] = {352.5f, 352.5f, 367.5f, 382.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glyphs[i].Top(), glyphTops[i], 0.5f) << "glyph " << i;
        EXPECT_NEAR(glyphs[i].Height(), 3.0f, 0.01f) << "glyph " << i;
        EXPECT_EQ(glyphs[i].Colour(), 0xFFFFFFFFu);
    }
    EXPECT_NEAR(glyphs[0].Left(), 1005.4f, 0.5f);
    EXPECT_NEAR(glyphs[1].Left(), 1008.4f, 0.5f);
    EXPECT_EQ(store.font->scale, 1.0f) << "the shared font's scale is put back";

    // A count too long for the room right of the icon moves left, not off the screen.
    store.clear();
    store.add(EGGS, 1234567);
    float right = 0.0f;
    int digits = 0;
    for (const DrawnQuad& q : screen.Drawn([&] { store.drawStrip(); }))
        if (q.Width() < 14.0f) {
            right = std::max(right, q.Right());
            ++digits;
        }
    EXPECT_EQ(digits, 7);
    EXPECT_LE(right, 1024.0f);
}

// ---- the building ---------------------------------------------------------------

TEST_F(WarehouseTest, BuildingTakesThePlaceOfItsSeason) {
    struct Case {
        int season;
        float x1, x2, y1, y2, deliveryX, deliveryY;
        bool ownSprite;
    };
    const Case cases[] = {
        {0, 855, 1024, 207, 367, 935, 300, true},  {1, 882, 1024, 227, 383, 958, 290, false},
        {2, 862, 1024, 247, 420, 920, 335, false}, {3, 900, 1024, 300, 470, 980, 340, false},
        {4, 847, 1000, 247, 395, 915, 286, false},
        {7, 855, 1024, 207, 367, 935, 300, true},  // an unknown season stands where season 0 does
    };
    CWarehouseBuilding building;
    for (const Case& c : cases) {
        building.create(c.season);
        EXPECT_EQ(building.getDeliveryX(), c.deliveryX) << "season " << c.season;
        EXPECT_EQ(building.getDeliveryY(), c.deliveryY) << "season " << c.season;
        // Strictly inside: the edges themselves do not count.
        const float midX = (c.x1 + c.x2) / 2, midY = (c.y1 + c.y2) / 2;
        EXPECT_TRUE(building.update(0.01f, midX, midY)) << "season " << c.season;
        EXPECT_TRUE(building.update(0.01f, c.x1 + 0.5f, c.y2 - 0.5f)) << "season " << c.season;
        for (auto [x, y] : {std::pair{c.x1, midY}, {c.x2, midY}, {midX, c.y1}, {midX, c.y2}}) {
            EXPECT_FALSE(building.update(0.01f, x, y)) << "season " << c.season << " at " << x << "," << y;
            EXPECT_FALSE(building.isHovered());
        }
        const std::vector<DrawnQuad> quads = screen.Drawn([&] { building.draw(); });
        if (!c.ownSprite) {
            EXPECT_TRUE(quads.empty()) << "season " << c.season << " shows it in its background";
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].Left(), c.x1);
        EXPECT_EQ(quads[0].Top(), c.y1);
        EXPECT_EQ(quads[0].Width(), 160.0f);
        EXPECT_EQ(quads[0].Height(), 160.0f);
    }
}

TEST_F(WarehouseTest, BuildingNameShowsAfterItsDelayAndTheClickOpensTheScreen) {
    CWarehouseBuilding building;
    building.create(2);
    CCursorMessage message;
    gCursorMessage = &message;

    EXPECT_FALSE(building.click()) << "not hovered";
    for (int frame = 0; frame < 75; ++frame) {
        building.update(0.01f, 950, 300);
        EXPECT_FALSE(tooltip->requested) << "frame " << frame;
    }
    building.update(0.01f, 950, 300);
    ASSERT_TRUE(tooltip->requested);
    EXPECT_EQ(tooltip->x, 801.0f);
    EXPECT_EQ(tooltip->y, 247.0f);
    EXPECT_EQ(tooltip->text, L"Barn");

    // Leaving starts the delay again.
    tooltip->Hide();
    building.update(0.01f, 100, 100);
    EXPECT_EQ(building.hoverTime, 0.0f);
    building.update(0.5f, 950, 300);
    EXPECT_FALSE(tooltip->requested);

    message.show(500, 500, CCursorMessage::NO_PLACE);
    EXPECT_TRUE(building.click());
    EXPECT_FALSE(message.isShowing()) << "the cursor message is cleared as the screen opens";
}

}  // namespace
