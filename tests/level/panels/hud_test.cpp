// The level HUD: the status panel's boxes, figures, flashes and tooltips, and
// the cursor message's timing, sound and placement. Drawing is checked on the
// quads the engine hands to its recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/engine_impl.h"
#include "level/cursor_message.h"
#include "level/level_fixture.h"
#include "level/panels/status_panel.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

// Handle that SetUp files under the name "Error". Counting its plays is how these tests tell a
// message that really started from one that was ignored.
constexpr EffectHandle ERROR_SOUND = 77;
// Seconds per simulated frame, so 100 updates make one second. Sums of 0.01 are not exact in
// float, which is why elapsed times below are compared with a tolerance of about one frame.
constexpr float FRAME = 0.01f;

// Little-endian .bmf bytes of a font without pages: the digits, '/' and '?'
// (the glyph of every other character), each 6 x 10 with advance 8.
std::string DigitFontBytes() {
    std::string bytes;
    auto put = [&bytes](int32_t v) {
        // The value goes through uint32_t so that the shift works on plain bits, and the low byte
        // is written first whatever the byte order of the machine running the test.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
    };
    const std::string codes = "0123456789/?";
    put(20);  // line height
    put(0);   // pages
    put(static_cast<int32_t>(codes.size()));
    int x = 0;
    for (char c : codes) {
        // Each glyph starts where the previous one ended, so '0' has x 0, '1' has x 6 and '?' has
        // x 66. The advance of 8 leaves a gap of two pixels between drawn figures.
        for (int32_t value : {static_cast<int32_t>(c), x, 0, 6, 10, 0, 0, 8, 0, 0}) put(value);
        x += 6;
    }
    return bytes;
}

constexpr const char* TEXTS =
    "<Itm Name=\"No_place\" Text=\"The warehouse is full!\"/>"
    "<Itm Name=\"No_money\" Text=\"Not enough money!\"/>"
    "<Itm Name=\"No_worker\" Text=\"No free worker!\"/>"
    "<Itm Name=\"CaseloadWarehouse\" Text=\"Warehouse: used and total space\"/>"
    "<Itm Name=\"WorkersFreeTotal\" Text=\"Workers: free and total\"/>";

// Fixture for both parts of the HUD. Pictures go to the capturing engine and sounds to a separate
// FakeEngine, so quads and plays are counted independently. The shell globals point at objects
// owned here, and gtest builds a new fixture for each test, so counts start from zero.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(screen.Start(L"hud_test.log"));
        engine = screen.engine;

        const std::string fontPath = platform::NativePath(engine->Resource_MakePath(L"hud_digits.bmf"));
        // The stream is a temporary, so it is closed and flushed at the end of this statement. A
        // named stream would still be open, perhaps with unwritten bytes, when the font reads the
        // file on the next line.
        std::ofstream(fontPath, std::ios::binary) << DigitFontBytes();
        font = std::make_unique<BitmapFont>(L"hud_digits.bmf");
        ASSERT_EQ(font->GetGlyphCount(), 12);

        // No resource manager: every picture draws untextured, at its size.
        gResourceManager = nullptr;
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects["Error"] = ERROR_SOUND;
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>(TEXTS);
        gTexts = texts.get();
        tooltip = std::make_unique<CTooltipBox>();
        gTooltipBox = tooltip.get();
    }

    // The globals are emptied first because the objects behind them die with the fixture, right
    // after this, and would leave dangling pointers for the next test. The font is released while
    // the engine is still running, the reverse of the order in SetUp.
    void TearDown() override {
        gSoundBoard = nullptr;
        gTexts = nullptr;
        gTooltipBox = nullptr;
        font.reset();
        screen.Stop();
        engine = nullptr;
    }

    // The quads of one frame's drawing.
    template <typename Draw>
    std::vector<DrawnQuad> Drawn(Draw draw) {
        return screen.Drawn(draw);
    }

    int ErrorSounds() const { return soundEngine.CountPlays(ERROR_SOUND); }

    CapturingEngine screen;
    Engine_Impl* engine = nullptr;
    std::unique_ptr<BitmapFont> font;
    // Declared before the sound board that holds its address, so it is destroyed after it.
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CTooltipBox> tooltip;
};

// Glyphs are the small quads (6 x 10 at the figures' scale) inside the area.
std::vector<DrawnQuad> GlyphsIn(const std::vector<DrawnQuad>& quads, float left, float right) {
    std::vector<DrawnQuad> glyphs;
    for (const DrawnQuad& q : quads)
        if (q.Width() < 6.5f && q.Left() >= left && q.Right() <= right) glyphs.push_back(q);
    return glyphs;
}

// ---- cursor message ------------------------------------------------------------

TEST_F(HudTest, RepeatedFailureWhileTheMessageGrowsShowsItOnce) {
    CCursorMessage message;
    message.show(300, 400, CCursorMessage::NO_PLACE);
    message.update(0.05f);
    message.show(600, 200, CCursorMessage::NO_PLACE);
    message.update(0.05f);
    message.show(700, 100, CCursorMessage::NO_PLACE);
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(message.x, 322.5f) << "not moved to the later clicks";
    EXPECT_EQ(message.y, 400.0f);
    EXPECT_NEAR(message.scale, 0.6f, 1e-4f) << "not restarted";

    // Another kind replaces it at once; the same kind once full starts it again.
    message.show(100, 100, CCursorMessage::NO_MONEY);
    EXPECT_EQ(message.kind, CCursorMessage::NO_MONEY);
    EXPECT_EQ(ErrorSounds(), 2);
    // Thirty frames would add 0.9 where 0.7 is needed. The exact comparison with 1 that follows
    // therefore also shows that the scale is cut at full size.
    for (int i = 0; i < 30; ++i) message.update(FRAME);
    ASSERT_EQ(message.scale, 1.0f);
    message.show(200, 200, CCursorMessage::NO_MONEY);
    EXPECT_EQ(message.scale, CCursorMessage::START_SCALE);
    EXPECT_EQ(message.x, 222.5f);
    EXPECT_EQ(ErrorSounds(), 3);

    // Kinds outside the table are refused.
    message.show(100, 100, 3);
    message.show(100, 100, -1);
    EXPECT_EQ(ErrorSounds(), 3);
    EXPECT_EQ(message.kind, CCursorMessage::NO_MONEY);
}

// Follows one message through its whole life, then a second one in the same object. The special
// first mark time belongs to the object: a fresh CCursorMessage gets it once, and later messages
// get MARK_SECONDS.
TEST_F(HudTest, MessageGrowsKeepsItsMarkTimeAndHides) {
    CCursorMessage message;
    message.show(100, 100, CCursorMessage::NO_PLACE);
    EXPECT_EQ(message.markTime, CCursorMessage::FIRST_MARK_SECONDS) << "first message after start-up";
    EXPECT_EQ(message.timeLeft, CCursorMessage::SHOW_SECONDS);

    // 0.3 -> 1.0 at 3 per second takes 0.233 s; the mark time waits for it.
    float elapsed = 0.0f;
    while (message.scale < 1.0f) {
        EXPECT_EQ(message.markTime, CCursorMessage::FIRST_MARK_SECONDS);
        message.update(FRAME);
        elapsed += FRAME;
    }
    // 0.7 / 3 is 0.233 s, which whole frames of 0.01 s round up to 24 steps, or 0.24 s.
    EXPECT_NEAR(elapsed, 0.24f, 0.011f);
    for (int i = 0; i < 50; ++i, elapsed += FRAME) message.update(FRAME);
    EXPECT_EQ(message.markTime, CCursorMessage::MARK_FLOOR) << "stops falling at -0.17";
    EXPECT_TRUE(message.isShowing());

    // The limit of 2 s keeps a message that never hides from hanging the test. The elapsed time
    // includes the growth, so the check after the loop shows that the show time counts from the
    // show itself, unlike the mark time.
    while (message.isShowing() && elapsed < 2.0f) {
        message.update(FRAME);
        elapsed += FRAME;
    }
    EXPECT_NEAR(elapsed, CCursorMessage::SHOW_SECONDS, 0.011f);
    EXPECT_EQ(message.kind, CCursorMessage::NONE);
    EXPECT_TRUE(Drawn([&] { message.draw(); }).empty());

    message.show(100, 100, CCursorMessage::NO_WORKER);
    EXPECT_EQ(message.markTime, CCursorMessage::MARK_SECONDS) << "every later message";
    message.clear();
    EXPECT_FALSE(message.isShowing());
    EXPECT_EQ(message.timeLeft, 0.0f);
}

TEST_F(HudTest, MessageBoxStaysOnTheScreen) {
    struct Case {
        float x, y;
        float left, top;  // of the box's top piece at full size
    };
    // The point is the click plus 22.5 in x, kept within 25..999 by 25..743, and the box's top
    // lies 45 above it. A box 223 wide must start at 1024 - 223 = 801 at the latest. For a click
    // at 780, the point 802.5 would put the right edge at 1025.5, so the box moves left to 801.
    const Case cases[] = {
        {1010, 300, 801, 255},  // 999 after the clamp, moved left to end at 1024
        {0, 0, 25, -20},        // clamped to (25, 25)
        {497.5f, 768, 520, 698},
        {780, 400, 801, 355},   // 802.5 would end past the edge
    };
    for (const Case& c : cases) {
        CCursorMessage message;
        message.font = font.get();
        message.show(c.x, c.y, CCursorMessage::NO_MONEY);
        // The expected places hold for the full-size box, so the growth has to finish before
        // drawing.
        for (int i = 0; i < 30; ++i) message.update(FRAME);
        const std::vector<DrawnQuad> quads = Drawn([&] { message.draw(); });
        ASSERT_GE(quads.size(), 4u) << "three pieces and the text, at x " << c.x;
        // The pieces are stacked: the second starts 16 pixels below the first and the third 8
        // pixels further down. They come before the text in drawing order, which is why the text
        // check starts at index 3.
        const float expectTop[3] = {c.top, c.top + 16, c.top + 24};
        for (int piece = 0; piece < 3; ++piece) {
            EXPECT_EQ(quads[piece].Left(), c.left) << "x " << c.x << " piece " << piece;
            EXPECT_EQ(quads[piece].Right(), c.left + 223) << "x " << c.x << " piece " << piece;
            EXPECT_EQ(quads[piece].Top(), expectTop[piece]) << "x " << c.x << " piece " << piece;
        }
        for (size_t i = 3; i < quads.size(); ++i) {
            EXPECT_EQ(quads[i].Colour(), CCursorMessage::TEXT_COLOUR);
            EXPECT_GE(quads[i].Left(), c.left);
            EXPECT_LE(quads[i].Right(), c.left + 223);
        }
    }
}

// The mark is drawn before the box, at the point set by setMarkPoint rather than at the click. No
// font is given to this message, so the text adds no quads and the counts are exact: four with the
// mark, three without.
TEST_F(HudTest, FullWarehouseMessageBlinksTheMarkAtTheDeliveryPoint) {
    CCursorMessage message;
    message.setMarkPoint(150, 500);
    message.show(400, 300, CCursorMessage::NO_PLACE);
    std::vector<DrawnQuad> quads = Drawn([&] { message.draw(); });
    ASSERT_EQ(quads.size(), 4u) << "the mark and three box pieces (no font)";
    EXPECT_EQ(quads[0].Left(), 150 - 22);
    EXPECT_EQ(quads[0].Top(), 500 - 58);
    EXPECT_EQ(quads[0].Width(), 45);
    EXPECT_EQ(quads[0].Bottom() - quads[0].Top(), 118);
    // The growing box is scaled from the message's point.
    EXPECT_EQ(quads[1].Width(), std::nearbyint(223 * 0.3f));

    while (message.markTime > 0.0f) message.update(FRAME);
    EXPECT_EQ(Drawn([&] { message.draw(); }).size(), 3u) << "mark gone, box still there";

    message.clear();
    message.show(400, 300, CCursorMessage::NO_MONEY);
    EXPECT_EQ(Drawn([&] { message.draw(); }).size(), 3u) << "only a full warehouse has the mark";
}

// The helpers join a message to the flash of the box it concerns: no room flashes the warehouse,
// no worker flashes the workers, and no money takes no panel at all. Without coordinates they use
// the pointer's position, with the same offset and limits as a click.
TEST_F(HudTest, LevelHelpersShowTheMessageAndFlashTheirBox) {
    CCursorMessage message;
    CStatusPanel panel;
    ShowNoRoom(*engine, message, panel, 200, 300);
    EXPECT_EQ(message.kind, CCursorMessage::NO_PLACE);
    EXPECT_EQ(message.x, 222.5f);
    EXPECT_EQ(message.y, 300.0f);
    EXPECT_EQ(panel.warehouseBox.flashTime, CStatusPanel::FLASH_SECONDS);
    EXPECT_EQ(panel.workersBox.flashTime, 0.0f);

    // At the pointer, which rests at the window's corner here.
    float px = -5, py = -5;
    VirtualMousePosition(*engine, &px, &py);
    ShowNoWorker(*engine, message, panel);
    EXPECT_EQ(message.kind, CCursorMessage::NO_WORKER);
    EXPECT_EQ(message.x, std::clamp(px + 22.5f, 25.0f, 999.0f));
    EXPECT_EQ(message.y, std::clamp(py, 25.0f, 743.0f));
    EXPECT_EQ(panel.workersBox.flashTime, CStatusPanel::FLASH_SECONDS);

    ShowNoMoney(*engine, message);
    EXPECT_EQ(message.kind, CCursorMessage::NO_MONEY);
    ShowNoRoom(*engine, message, panel);
    EXPECT_EQ(message.kind, CCursorMessage::NO_PLACE);
    EXPECT_EQ(message.x, std::clamp(px + 22.5f, 25.0f, 999.0f));
    // No update runs in this test, so each message is still growing when the next arrives. All
    // four sound because each differs in kind from the one before; two of the same kind in a row
    // would have counted once.
    EXPECT_EQ(ErrorSounds(), 4);
}

// ---- status panel ----------------------------------------------------------------

TEST_F(HudTest, WarehouseFigureTurnsRedAndPulsesAboveEightyPercent) {
    struct Case {
        int stored, capacity;
        bool warn;
    };
    const Case cases[] = {{81, 100, true}, {80, 100, false}, {5, 6, true}, {4, 5, false}, {3, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        CStatusPanel panel;
        panel.font = font.get();
        panel.startLevel(3);
        panel.setFigures(1, 2, c.stored, c.capacity);
        // The pulse climbs 300 a second, so a quarter of a second gives 75, or 0x4B. That is the
        // alpha of the red colour expected below.
        panel.update(0.25f, 0, 0);  // the pulse rises to 75
        const std::vector<DrawnQuad> quads = Drawn([&] { panel.draw(); });
        const std::vector<DrawnQuad> glyphs = GlyphsIn(quads, 948, 1022);
        const std::string label = std::to_string(c.stored) + "/" + std::to_string(c.capacity);
        const size_t figureLength = label.size();
        std::vector<DrawnQuad> plain, added;
        // A warned figure is drawn twice in the same place: once normally in the warning colour
        // and once additively with the pulse's alpha. Splitting by blend mode lets each pass be
        // matched to the label's length, "81/100" being six glyphs.
        for (const DrawnQuad& g : glyphs) (g.additive ? added : plain).push_back(g);
        ASSERT_EQ(plain.size(), figureLength) << label;
        for (const DrawnQuad& g : plain)
            EXPECT_EQ(g.Colour(), c.warn ? CStatusPanel::WARN_COLOUR : CStatusPanel::FIGURE_COLOUR) << label;
        if (!c.warn) {
            EXPECT_TRUE(added.empty()) << label;
            EXPECT_EQ(panel.warnPulse, 0.0f) << label;
            continue;
        }
        ASSERT_EQ(added.size(), figureLength) << label;
        for (const DrawnQuad& g : added) EXPECT_EQ(g.Colour(), 0x4BFF0000u) << label << ": alpha 75";
        // Every other quad of the panel is drawn normally.
        EXPECT_EQ(std::count_if(quads.begin(), quads.end(), [](const DrawnQuad& q) { return q.additive; }),
                  static_cast<long>(figureLength));
    }
}

TEST_F(HudTest, WarningPulseRunsBetweenZeroAndOneHundredFifty) {
    CStatusPanel panel;
    panel.setFigures(0, 0, 9, 10);
    float highest = 0, lowestAfterPeak = 1000;
    bool peaked = false;
    // The 110 frames give about 50 up, 50 down and 10 up again. Meeting the maximum and 0 exactly
    // shows that the pulse is cut at its ends instead of overshooting.
    for (int i = 0; i < 110; ++i) {  // 0.5 s up, 0.5 s down, then up again
        panel.update(FRAME, 0, 0);
        highest = std::max(highest, panel.warnPulse);
        if (panel.warnPulse == CStatusPanel::WARN_PULSE_MAX) peaked = true;
        if (peaked) lowestAfterPeak = std::min(lowestAfterPeak, panel.warnPulse);
    }
    EXPECT_EQ(highest, CStatusPanel::WARN_PULSE_MAX);
    EXPECT_EQ(lowestAfterPeak, 0.0f);
    EXPECT_TRUE(panel.warnRising);
    EXPECT_GT(panel.warnPulse, 0.0f);

    // Below the threshold it rests dark.
    panel.setFigures(0, 0, 8, 10);
    panel.update(FRAME, 0, 0);
    EXPECT_EQ(panel.warnPulse, 0.0f);
}

// The flash first rises from 0, then swings between FLASH_LOW and FLASH_HIGH for three seconds,
// here 300 frames. The test records the first peak, the lowest value after it and the highest
// value after that low, so a flash that faded out after one peak would fail.
TEST_F(HudTest, FlashSwingsForThreeSecondsThenFadesOut) {
    CStatusPanel panel;
    panel.startLevel(1);
    panel.flashWorkers();
    float peak = 0, lowestAfterPeak = 1000, highestAfterLow = 0;
    bool peaked = false, bottomed = false;
    for (int i = 0; i < 300; ++i) {
        panel.update(FRAME, 0, 0);
        const float a = panel.workersBox.flashAlpha;
        peak = std::max(peak, a);
        if (a == CStatusPanel::FLASH_HIGH) peaked = true;
        // This must come before the next line sets bottomed, or the frame that reaches the low end
        // would be left out of the minimum.
        if (peaked && !bottomed) lowestAfterPeak = std::min(lowestAfterPeak, a);
        if (peaked && a == CStatusPanel::FLASH_LOW) bottomed = true;
        if (bottomed) highestAfterLow = std::max(highestAfterLow, a);
    }
    EXPECT_EQ(peak, CStatusPanel::FLASH_HIGH);
    EXPECT_EQ(lowestAfterPeak, CStatusPanel::FLASH_LOW) << "swings down to 100, not to 0";
    EXPECT_EQ(highestAfterLow, CStatusPanel::FLASH_HIGH) << "and up again";
    EXPECT_NEAR(panel.workersBox.flashTime, 0.0f, 1e-4f);
    EXPECT_EQ(panel.warehouseBox.flashAlpha, 0.0f) << "the other box does not flash";

    // The overlay is drawn with the flash's alpha, over the box.
    const uint32_t alpha = static_cast<uint32_t>(panel.workersBox.flashAlpha);
    ASSERT_GT(alpha, 0u);
    const std::vector<DrawnQuad> quads = Drawn([&] { panel.draw(); });
    // The overlay is recognised by its width of 93.
    const auto overlay = std::find_if(quads.begin(), quads.end(), [](const DrawnQuad& q) { return q.Width() == 93; });
    ASSERT_NE(overlay, quads.end());
    EXPECT_EQ(overlay->Colour(), (alpha << 24) | 0xFFFFFFu);

    // Then it falls at 1000 per second to 0 and is no longer drawn.
    for (int i = 0; i < 26; ++i) panel.update(FRAME, 0, 0);
    EXPECT_EQ(panel.workersBox.flashAlpha, 0.0f);
    const std::vector<DrawnQuad> after = Drawn([&] { panel.draw(); });
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const DrawnQuad& q) { return q.Width() == 93; }));
}

TEST_F(HudTest, FirstLevelHidesTheWorkersBoxAndItsTooltip) {
    struct Case {
        int level;
        bool workersShown;
    };
    // Level numbers start at 0, so case 0 is the first level. The warehouse figure is checked in
    // each case too, to show that hiding the workers box leaves the other alone.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{49, true}}) {
        CStatusPanel panel;
        panel.font = font.get();
        panel.startLevel(c.level);
        panel.setFigures(2, 3, 10, 50);
        const std::vector<DrawnQuad> quads = Drawn([&] { panel.draw(); });
        const auto inWorkersBox = [](const DrawnQuad& q) { return q.Left() >= 740 && q.Right() <= 900; };
        EXPECT_EQ(std::any_of(quads.begin(), quads.end(), inWorkersBox), c.workersShown) << "level " << c.level;
        EXPECT_EQ(GlyphsIn(quads, 808, 882).size(), c.workersShown ? 3u : 0u) << "2/3, level " << c.level;
        EXPECT_EQ(GlyphsIn(quads, 948, 1022).size(), 5u) << "10/50, level " << c.level;

        // One second over the workers box.
        for (int i = 0; i < 100; ++i) panel.update(FRAME, 800, 20);
        EXPECT_EQ(tooltip->requested, c.workersShown) << "level " << c.level;
        if (c.workersShown) {
            EXPECT_EQ(tooltip->text, L"Workers: free and total");
            EXPECT_EQ(tooltip->x, 770 - 110);
            EXPECT_EQ(tooltip->y, -3 + 40);
        }
        // The tooltip is shared by the cases, so a request left standing would hide a failure in
        // the next one.
        tooltip->Hide();
    }
}

// The hint is due after 0.75 s; checking at 0.70 and 0.80 s keeps float rounding away from the
// limit. Level 0 also shows that this hint works where the workers box is hidden.
TEST_F(HudTest, WarehouseTooltipAfterThreeQuartersOfASecondInside) {
    CStatusPanel panel;
    panel.startLevel(0);
    for (int i = 0; i < 70; ++i) panel.update(FRAME, 1000, 10);
    EXPECT_FALSE(tooltip->requested) << "0.70 s";
    for (int i = 0; i < 10; ++i) panel.update(FRAME, 1000, 10);
    ASSERT_TRUE(tooltip->requested) << "0.80 s";
    EXPECT_EQ(tooltip->text, L"Warehouse: used and total space");
    EXPECT_EQ(tooltip->x, 910 - 110);
    EXPECT_EQ(tooltip->y, -3 + 40);
    tooltip->Hide();

    // Leaving starts the time again; the edges are outside.
    struct Point {
        float x, y;
        bool inside;
    };
    // The box covers x 910..1028 and y -3..42, with its border not counted as inside. The first
    // point follows 0.8 s of hovering, so it also proves that leaving sets the time back to 0.
    const Point points[] = {{910, 10, false}, {1028, 10, false}, {950, -3, false}, {950, 42, false},
                            {911, -2, true},  {1027, 41, true},  {1100, 10, false}};
    for (const Point& p : points) {
        panel.update(FRAME, p.x, p.y);
        EXPECT_EQ(panel.warehouseBox.hoverTime > 0.0f, p.inside) << p.x << ", " << p.y;
    }
}

}  // namespace
