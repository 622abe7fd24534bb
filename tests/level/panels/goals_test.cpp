// Mission goals, money, the clock, the golden time, the start-mission window
// and the end of a level: counting and completing goals, the money display,
// time formats and boundaries, the start goods' delivery and flight, the end
// screen's counters, the fireworks' limit, and the won level written into a
// real profile store in a temporary folder. Drawing is checked on the quads
// the engine hands to its recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "engine/engine_impl.h"
#include "engine/resource_manager.h"
#include "level/panels/end_level_screen.h"
#include "level/level_fixture.h"
#include "level/panels/fireworks.h"
#include "level/panels/golden_time_panel.h"
#include "level/panels/level_clock.h"
#include "level/level_result.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/panels/start_mission_dialog.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"
#include "shell/profiles.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "engine/xml_text.h"
#include "shell_services/fake_engine.h"

namespace {

namespace fs = std::filesystem;
using namespace level_test;

// Handles are arbitrary but distinct numbers. SetUp files them in the sound board under the effect
// names, and Plays counts by handle, so two effects sharing a number would be counted together.
constexpr EffectHandle PART_OF_MISSION = 11, NO_TIME = 12, FIREWORK = 13, BUTTON_SELECT = 14, BUTTON_CLICK = 15;
// One simulated frame. Loops such as 40 updates of FRAME therefore stand for 0.4 s of play.
constexpr float FRAME = 0.01f;
// The same numbers appear as Type="21" and Type="22" in the level snippets below, so changing one
// means changing the other.
constexpr ProductType EGGS = 21, MILK = 22;

// The items stand side by side without a common root element. The goal tooltip test reads "Goal"
// back from here.
constexpr const char* TEXTS =
    "<Itm Name=\"GoalMission\" Text=\"Goal\"/><Itm Name=\"YourMoney\" Text=\"Money\"/>"
    "<Itm Name=\"Time\" Text=\"Time\"/><Itm Name=\"Golden_time\" Text=\"Golden time\"/>"
    "<Itm Name=\"Level\" Text=\"Level\"/><Itm Name=\"Level_aims\" Text=\"Aims\"/>";

// Common ground for all tests of these panels. The panels reach the engine, resources, sounds,
// texts and tooltip through globals, so the fixture owns one object of each, points the globals at
// them in SetUp and clears them in TearDown. A test can then create a panel as a plain local
// object.
class GoalsTest : public ::testing::Test {
protected:
    // The order matters: the engine must run before Resource_MakePath can say where the font and
    // medal files go, and both files are written before the script that names them is parsed.
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"goals_test.log"));
        engine = screen.engine;
        gEngine = engine;

        // The test font under every font name; pictures are not declared, so
        // they draw untextured at their sizes.
        std::ofstream(platform::NativePath(engine->Resource_MakePath(L"goals_font.bmf")), std::ios::binary)
            << TestFontBytes();
        // Every font name points to the same file, so a glyph has the same base size whichever
        // font a panel picks. That is what lets GlyphsOfScale tell texts apart by scale alone.
        const char* script =
            "Font text { filename = goals_font.bmf }\n"
            "Font title { filename = goals_font.bmf }\n"
            "Font clock { filename = goals_font.bmf }\n"
            "Font money { filename = goals_font.bmf }\n"
            "Font number_money_white { filename = goals_font.bmf }\n"
            "Resource end_level_medal_xml { filename = goals_medal.xml }\n";
        // A medal of 24 frames.
        std::string frames = "<Frames NumFrames=\"24\">";
        // All 24 frames are the same 10 x 10 cell. Only their number matters, because the end
        // screen with gold waits for the medal to reach a certain frame.
        for (int i = 0; i < 24; ++i) frames += "<frame X=\"0\" Y=\"0\" TX=\"0\" TY=\"0\" Width=\"10\" Height=\"10\"/>";
        std::ofstream(platform::NativePath(engine->Resource_MakePath(L"goals_medal.xml")), std::ios::binary)
            << frames << "</Frames>";
        resources = std::make_unique<ResourceManager>();
        resources->ParseScriptText(L"goals_test.res", script, std::strlen(script));
        gResourceManager = resources.get();

        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        // The effects are filled in by hand instead of being loaded, so playing one goes to
        // soundEngine with a handle the test knows.
        sounds->effects = {{"PartOfMission", PART_OF_MISSION}, {"NoTime", NO_TIME},
                           {"Firework", FIREWORK},             {"ButtonSelect", BUTTON_SELECT},
                           {"ButtonClick", BUTTON_CLICK}};
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>(TEXTS);
        gTexts = texts.get();
        tooltip = std::make_unique<CTooltipBox>();
        gTooltipBox = tooltip.get();

        // These are globals that survive from one test to the next. The clock counts only while
        // the substate is Playing and levelFinished is false, so each test has to begin from this
        // state.
        LevelSubState = SubState::Playing;
        levelFinished = false;
        CurrentLevel = 0;
    }

    // Globals are cleared before the objects behind them go away. The tooltip and the resources
    // are released while the engine is still running, and gEngine is cleared last; sounds and
    // texts live until the fixture itself is destroyed.
    void TearDown() override {
        gSoundBoard = nullptr;
        gTexts = nullptr;
        gTooltipBox = nullptr;
        gProfiles = nullptr;
        levelDocument = nullptr;
        levelFinished = false;
        levelStarted = false;
        tooltip.reset();
        gResourceManager = nullptr;
        resources.reset();
        screen.Stop();
        engine = nullptr;
        gEngine = nullptr;
    }

    // The quads of one frame's drawing.
    template <typename Draw>
    std::vector<DrawnQuad> Drawn(Draw draw) {
        return screen.Drawn(draw);
    }

    // Counts all plays of the effect since the fixture was built. Tests therefore compare running
    // totals, not plays since the last check.
    int Plays(EffectHandle effect) const { return soundEngine.CountPlays(effect); }

    // The caller owns the document, and every element taken from it dies with it. A parse error
    // fails the test and prints the text but does not stop it, because the expectation is not a
    // fatal one. Several top-level elements are accepted, which the level lists rely on.
    static std::unique_ptr<tinyxml2::XMLDocument> Parse(const std::string& xml) {
        auto document = std::make_unique<tinyxml2::XMLDocument>();
        ParseXmlText(*document, xml);
        EXPECT_FALSE(document->Error()) << xml;
        return document;
    }

    CapturingEngine screen;
    // Borrowed from screen, which starts and stops it; never delete it here.
    Engine_Impl* engine = nullptr;
    std::unique_ptr<ResourceManager> resources;
    // Declared before sounds, which holds its address: members are destroyed in reverse order, so
    // the sound board goes first.
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CTooltipBox> tooltip;
};

// Quads of exactly that size at that top-left corner.
int CountAt(const std::vector<DrawnQuad>& quads, float left, float top, float width, float height) {
    // The tolerance of 0.6 lets a value at a half pixel match either neighbour, so an expected
    // left edge of 282.5 accepts 282 and 283, while an error of a whole pixel fails. The result is
    // a number and not a bool, so a picture drawn twice is noticed too.
    return static_cast<int>(std::count_if(quads.begin(), quads.end(), [&](const DrawnQuad& q) {
        return std::fabs(q.Left() - left) < 0.6f && std::fabs(q.Top() - top) < 0.6f &&
               std::fabs(q.Width() - width) < 0.6f && std::fabs(q.Height() - height) < 0.6f;
    }));
}

// Glyphs of the test font (8 x 10 at scale 1) drawn at that scale, left to right.
std::vector<DrawnQuad> GlyphsOfScale(const std::vector<DrawnQuad>& quads, float scale) {
    // Glyphs are recognised by size only: at scale 0.9 they are 7.2 x 9 pixels. Any other quad
    // within 0.6 of that size is taken as well, so tests draw a single panel and check the number
    // of glyphs before they look at positions.
    std::vector<DrawnQuad> glyphs;
    for (const DrawnQuad& q : quads)
        if (std::fabs(q.Width() - 8.0f * scale) < 0.6f && std::fabs(q.Height() - 10.0f * scale) < 0.6f)
            glyphs.push_back(q);
    // Glyphs with the same left edge come out in no fixed order, as std::sort is not stable. A
    // test with figures above each other has to sort their tops itself.
    std::sort(glyphs.begin(), glyphs.end(), [](const DrawnQuad& a, const DrawnQuad& b) { return a.Left() < b.Left(); });
    return glyphs;
}

// ---- money and goals --------------------------------------------------------------

TEST_F(GoalsTest, MoneyGoalStartsAtTheStartMoneyFollowsIncomeAndExpenseAndStaysMet) {
    CMissionGoals goals;
    goals.addGoal(CMissionGoals::MONEY, 1000);
    // The counter reports every change of money to these goals, so they have to outlive it.
    CMoneyCounter money(&goals);

    money.earn(400);  // the start money
    EXPECT_EQ(money.money(), 400);
    EXPECT_EQ(goals.goals[0].progress, 400);
    EXPECT_EQ(money.popup.value, 400);

    EXPECT_TRUE(money.canAfford(400));
    EXPECT_FALSE(money.canAfford(401));
    // 400 - 100 = 300: an open money goal follows the balance down as well as up. The popup shows
    // the signed change, not the balance.
    money.spend(100);
    EXPECT_EQ(money.money(), 300);
    EXPECT_EQ(goals.goals[0].progress, 300);
    EXPECT_EQ(money.popup.value, -100);
    EXPECT_FALSE(goals.allComplete());
    money.earn(0);  // a start without money still shows its "+0"
    EXPECT_EQ(money.popup.value, 0);
    EXPECT_TRUE(money.popup.isShowing());

    // 300 + 700 lands exactly on the need of 1000, which shows that reaching the number is enough
    // and that it need not be passed.
    money.earn(700);
    EXPECT_TRUE(goals.goals[0].complete);
    EXPECT_EQ(goals.goals[0].progress, 1000);
    EXPECT_EQ(Plays(PART_OF_MISSION), 1);
    EXPECT_TRUE(goals.allComplete());

    // The balance falls to 100, far below the need, and then rises to 5100. A completed goal
    // ignores both moves: its progress stays at 1000 and the sound is not played a second time.
    money.spend(900);
    money.earn(5000);
    EXPECT_EQ(money.money(), 5100);
    EXPECT_TRUE(goals.goals[0].complete) << "a met goal is never undone";
    EXPECT_EQ(goals.goals[0].progress, 1000);
    EXPECT_EQ(Plays(PART_OF_MISSION), 1);
}

TEST_F(GoalsTest, ProductGoalCountsArrivalsOfItsTypeOnly) {
    CMissionGoals goals;
    goals.addGoal(EGGS, 10);
    goals.addGoal(MILK, 3);
    CMoneyCounter money(&goals);

    // 4 eggs now and 5 later make 9, one short of the goal. The income and the milk between them
    // must not touch this count.
    goals.count(EGGS, 4);
    money.earn(250);  // eggs sold: money arrives, the egg goal keeps its count
    goals.count(MILK, 1);
    goals.count(EGGS, 5);
    EXPECT_EQ(goals.goals[0].progress, 9);
    EXPECT_FALSE(goals.goals[0].complete);
    goals.count(EGGS, 1);  // the tenth egg
    EXPECT_TRUE(goals.goals[0].complete);
    EXPECT_FALSE(goals.allComplete());
    // Arrivals after completion are dropped, so progress stays at the need of 10 and does not
    // become 17.
    goals.count(EGGS, 7);
    EXPECT_EQ(goals.goals[0].progress, 10);
    EXPECT_EQ(goals.goals[1].progress, 1);

    // Two goals met in one arrival sound once each.
    goals.count(MILK, 2);
    EXPECT_TRUE(goals.allComplete());
    // One play for the eggs and one for the milk. The 7 extra eggs in between added none.
    EXPECT_EQ(Plays(PART_OF_MISSION), 2);
}

TEST_F(GoalsTest, GoalsComeFromTheFirstFourNeedsAndStandCentred) {
    auto level = Parse(
        "<Level><Need Type=\"0\" Count=\"500\"/><Need Type=\"21\" Count=\"10\"/><Need Type=\"22\" Count=\"3\"/>"
        "<Need Type=\"23\" Count=\"4\"/><Need Type=\"24\" Count=\"5\"/><Need Type=\"25\" Count=\"6\"/></Level>");
    CMissionGoals goals;
    goals.build(level->FirstChildElement("Level"));
    // Six needs are given and the first four are kept in document order: types 0, 21, 22 and 23.
    // The fifth, type 24, has no box, so the large count below must change nothing.
    ASSERT_EQ(goals.goalCount, CMissionGoals::MAX_GOALS);
    EXPECT_EQ(goals.goals[3].type, 23);
    goals.count(24, 100);  // not tracked
    EXPECT_FALSE(goals.goals[3].complete);

    // x = 685 - n x 54 + 108 i, y = 706
    const std::vector<std::vector<float>> rows = {{631}, {577, 685}, {523, 631, 739}, {469, 577, 685, 793}};
    // Worked example for three goals: the row starts at 685 - 3 x 54 = 523 and continues at 631
    // and 739. Each added goal moves the start 54 to the left, half of the 108 step, which keeps
    // the row centred.
    for (int n = 1; n <= 4; ++n) {
        CMissionGoals row;
        for (int i = 0; i < n; ++i) row.addGoal(EGGS, 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(row.goals[i].x, rows[n - 1][i]) << n << " goals, goal " << i;
            EXPECT_EQ(row.goals[i].y, 706.0f);
        }
    }

    // No "Need": nothing to do, the level is won at once.
    CMissionGoals none;
    // The temporary document lives until the end of this statement, long enough for build to read
    // it. The checks below rely on the goals alone.
    none.build(Parse("<Level StartMoney=\"100\"/>")->FirstChildElement("Level"));
    EXPECT_EQ(none.goalCount, 0);
    EXPECT_TRUE(none.allComplete());
}

TEST_F(GoalsTest, HugeCountsAndNeedsDoNotWrap) {
    CMissionGoals goals;
    goals.addGoal(EGGS, INT_MAX);
    goals.count(EGGS, INT_MAX - 1);
    // The plain sum of both counts would overflow an int. The goal has to stop at its need instead
    // of turning negative and staying open for good.
    goals.count(EGGS, INT_MAX);
    EXPECT_TRUE(goals.goals[0].complete);
    EXPECT_EQ(goals.goals[0].progress, INT_MAX);

    CMissionGoals money;
    money.addGoal(CMissionGoals::MONEY, INT_MAX);
    CMoneyCounter counter(&money);
    counter.earn(INT_MAX);
    counter.earn(INT_MAX);
    EXPECT_EQ(counter.money(), INT_MAX) << "saturates instead of wrapping";
    // Computing money - INT_MIN would overflow, so the check must be made without such a
    // subtraction. A negative price is always affordable.
    EXPECT_TRUE(counter.canAfford(INT_MIN)) << "no wrap in the check either";
    // The balance is a true INT_MAX after saturating, so spending the same amount leaves exactly
    // 0.
    counter.spend(INT_MAX);
    EXPECT_EQ(counter.money(), 0);
    EXPECT_FALSE(counter.canAfford(INT_MAX));
}

TEST_F(GoalsTest, MetGoalHopsUpThenSinksOutOfSight) {
    CMissionGoals goals;
    goals.addGoal(EGGS, 2);
    goals.addGoal(MILK, 2);
    goals.count(EGGS, 2);
    GoalBox& met = goals.goals[0];
    // The slide begins inside count, before any update. Direction -1 is up and 1 is down.
    ASSERT_TRUE(met.sliding);
    ASSERT_EQ(met.slideDirection, -1);

    // 0.1 s moves the box from 706 to 702, a speed of 40 a second. The turn takes effect within
    // the same update, so the next one already goes down.
    goals.update(0.1f, 0, 0);  // up by 4 pixels: above the row, so it turns
    EXPECT_FLOAT_EQ(met.y, 702.0f);
    EXPECT_EQ(met.slideDirection, 1);
    // 702 + 0.5 x 100 = 752, still partly on the screen, so the box counts as shown. Another 0.2 s
    // would bring it to 772, and by then it has stopped and is hidden.
    goals.update(0.5f, 0, 0);  // down at 100 a second
    EXPECT_FLOAT_EQ(met.y, 752.0f);
    EXPECT_TRUE(met.shown());
    goals.update(0.2f, 0, 0);
    EXPECT_FALSE(met.sliding);
    EXPECT_FALSE(met.shown());

    // Only the goal still open is drawn: its box, icon and two figures.
    const auto quads = Drawn([&] { goals.draw(); });
    // With two goals the boxes stand at 577 and 685. The open goal keeps its place on the right;
    // the row is not centred again when a goal leaves.
    EXPECT_EQ(CountAt(quads, 685, 706, 103, 64), 1) << "the open goal's box";
    EXPECT_EQ(CountAt(quads, 577, 706, 103, 64), 0) << "the met goal is gone";
    EXPECT_EQ(CountAt(quads, 700, 719, 48 * 0.7f, 48 * 0.7f), 1) << "the icon at (x + 15, y + 13), scale 0.7";
    const auto glyphs = GlyphsOfScale(quads, 0.4f);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].Left(), 753.0f);
    // Both figures begin at x + 68 = 753, so their order after sorting by left edge is open. The
    // tops are sorted here to make the comparison independent of it.
    std::vector<float> tops = {glyphs[0].Top(), glyphs[1].Top()};
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<float>{719.0f, 738.0f})) << "progress at y + 13, need at y + 32";
}

TEST_F(GoalsTest, GoalTooltipAfterThreeQuartersOfASecondStrictlyInside) {
    CMissionGoals goals;
    goals.addGoal(EGGS, 5);  // at (631, 706)
    struct Case {
        float x, y;
        bool inside;
    };
    // The box covers 631 to 734 across and 706 to 770 down, 103 x 64. Points on its edge, such as
    // x = 631, x = 734 or y = 706, are outside; 733 and 769.5 are just inside.
    for (const Case& c : {Case{632, 707, true}, Case{631, 707, false}, Case{733, 707, true}, Case{734, 707, false},
                          Case{700, 706, false}, Case{700, 769.5f, true}}) {
        // One frame with the pointer far away, so every case starts its hover anew and takes no
        // time over from the case before.
        goals.update(FRAME, 0, 0);
        goals.update(0.75f, c.x, c.y);
        // Drops whatever the long update asked for. The check then sees only the request of the
        // single frame that follows, once the 0.75 s are up.
        tooltip->Hide();
        goals.update(FRAME, c.x, c.y);
        EXPECT_EQ(tooltip->requested, c.inside) << c.x << ", " << c.y;
        if (c.inside) {
            EXPECT_EQ(tooltip->text, L"Goal");
            // The tooltip stands 10 to the right of the box's corner and 30 above it: 631 + 10 and
            // 706 - 30.
            EXPECT_EQ(tooltip->x, 641.0f);
            EXPECT_EQ(tooltip->y, 676.0f);
        }
    }
}

TEST_F(GoalsTest, MoneyShowsFourDigitsCappedAtNines) {
    struct Case {
        int money;
        std::array<int, 4> digits;
    };
    // Amounts above 9999 show as four nines and a negative amount as zeros, so there are always
    // four valid digits to draw. The cap applies to the display only, not to the balance.
    for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{7, {0, 0, 0, 7}}, Case{1234, {1, 2, 3, 4}},
                          Case{9999, {9, 9, 9, 9}}, Case{10000, {9, 9, 9, 9}}, Case{12345, {9, 9, 9, 9}},
                          Case{INT_MAX, {9, 9, 9, 9}}, Case{-5, {0, 0, 0, 0}}})
        EXPECT_EQ(CMoneyCounter::Digits(c.money), c.digits) << c.money;

    // A counter without goals is allowed; earning then only changes the balance and the popup.
    CMoneyCounter money;
    money.earn(12345);
    const auto quads = Drawn([&] { money.draw(); });
    EXPECT_EQ(CountAt(quads, 306, 707, 151, 61), 1) << "the panel";
    const auto figure = GlyphsOfScale(quads, 0.9f);
    ASSERT_EQ(figure.size(), 5u) << "'$' and four digits";
    EXPECT_EQ(figure[0].Left(), 363.0f);
    EXPECT_EQ(figure[0].Top(), 722.0f);
}

TEST_F(GoalsTest, PopupFloatsUpInGreenOrRedThenHoldsAndHides) {
    CMoneyCounter money;
    money.earn(50);
    EXPECT_TRUE(money.popup.isShowing());
    // Half of the 0.4 s flight between the two key frames. Position and scale lie midway, for
    // example y = 704 on the way to 680.
    money.update(0.2f, 0, 0);
    CMoneyPopup::KeyFrame half = money.popup.current();
    EXPECT_NEAR(half.x, 402.5f, 1e-3f);
    EXPECT_NEAR(half.y, 704.0f, 1e-3f);
    EXPECT_NEAR(half.scale, 0.44f, 1e-3f);
    auto glyphs = GlyphsOfScale(Drawn([&] { money.popup.draw(); }), half.scale);
    ASSERT_EQ(glyphs.size(), 4u) << "+50$";
    // The popup's alpha is still changing at this moment, so the mask removes it and only the
    // green is compared.
    EXPECT_EQ(glyphs[0].Colour() & 0x00FFFFFF, 0x00FF00u);

    money.update(0.2f, 0, 0);
    // 0.85 s after the change the popup still holds its place; the next 0.1 s takes it past the
    // end of the hold, and it draws nothing from then on.
    money.update(0.45f, 0, 0);  // holding at the second key frame
    EXPECT_TRUE(money.popup.isShowing());
    EXPECT_EQ(money.popup.current().y, 680.0f);
    money.update(0.1f, 0, 0);
    EXPECT_FALSE(money.popup.isShowing());
    EXPECT_TRUE(Drawn([&] { money.popup.draw(); }).empty());

    money.spend(30);  // a new change starts again from the first key frame
    glyphs = GlyphsOfScale(Drawn([&] { money.popup.draw(); }), 0.25f);
    ASSERT_EQ(glyphs.size(), 4u) << "-30$";
    // Here the alpha is known, since the popup stands on its first key frame: 80 in the top byte,
    // with red below it for an expense.
    EXPECT_EQ(glyphs[0].Colour(), (80u << 24) | 0xFF0000u);
}

// ---- clock and golden time ------------------------------------------------------------

TEST_F(GoalsTest, ClockShowsTruncatedMinutesAndSeconds) {
    struct Case {
        float seconds;
        int minutes, rest;
    };
    // Fractions are cut, not rounded: 59.99 s is still 0:59. Minutes do not roll over into hours,
    // so 6000 s reads 100:00.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{59.99f, 0, 59}, Case{60.0f, 1, 0}, Case{61.5f, 1, 1},
                          Case{3599.5f, 59, 59}, Case{6000.0f, 100, 0}}) {
        EXPECT_EQ(CLevelClock::Minutes(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(CLevelClock::Seconds(c.seconds), c.rest) << c.seconds;
    }

    CLevelClock clock;
    clock.update(65.0f, 0, 0);
    // The two conditions that stop the clock are tried one at a time. The substate goes back to
    // Playing before levelFinished is set, so each has to hold back its 10 s alone, and 65
    // remains.
    LevelSubState = SubState::Warehouse;  // a window over the farm stops the clock
    clock.update(10.0f, 0, 0);
    LevelSubState = SubState::Playing;
    levelFinished = true;
    clock.update(10.0f, 0, 0);
    EXPECT_EQ(clock.elapsed(), 65.0f);
    const auto glyphs = GlyphsOfScale(Drawn([&] { clock.draw(); }), 0.9f);
    ASSERT_EQ(glyphs.size(), 4u) << "\"01\" and \"05\"";
    EXPECT_EQ(glyphs[0].Left(), 29.0f);
    // Sorted from the left, glyph 2 is the first digit of the seconds. Only digits are counted:
    // there is no glyph between the two pairs.
    EXPECT_EQ(glyphs[2].Left(), 80.0f);
    EXPECT_EQ(glyphs[0].Top(), 13.0f);
    clock.reset();
    EXPECT_EQ(clock.elapsed(), 0.0f);
}

TEST_F(GoalsTest, GoldenTimeIsKeptAtItsExactEndAndLostJustAfter) {
    CGoldenTimePanel panel;
    panel.start(300.0f);
    // The second argument is the level's elapsed time. Exactly 300 of 300 still keeps the gold;
    // 300.01 below loses it.
    panel.update(FRAME, 300.0f, 0, 0);
    EXPECT_TRUE(panel.stillGold);
    EXPECT_EQ(Plays(NO_TIME), 0);
    auto quads = Drawn([&] { panel.draw(); });
    EXPECT_EQ(CountAt(quads, 141, 0, 46, 72), 1) << "the prize hangs at (141, 0)";
    const auto glyphs = GlyphsOfScale(quads, 0.63f);
    ASSERT_EQ(glyphs.size(), 5u) << "05:00";
    EXPECT_EQ(glyphs[0].Left(), 185.0f);
    EXPECT_EQ(glyphs[0].Colour(), 0xFFFFFFFFu);

    panel.update(FRAME, 300.01f, 0, 0);
    EXPECT_FALSE(panel.stillGold);
    EXPECT_EQ(Plays(NO_TIME), 1);
    // The loss must sound on the frame it happens and not on the later ones, although the time
    // stays beyond the limit in all of them.
    for (int i = 0; i < 30; ++i) panel.update(FRAME, 301.0f, 0, 0);
    EXPECT_EQ(Plays(NO_TIME), 1) << "once";
    // The frame of the loss and the 30 after it make 0.31 s. At 200 degrees a second that is 62
    // degrees, negative for the direction of the swing, turned into radians.
    EXPECT_NEAR(panel.angle, -0.31f * 200.0f * std::numbers::pi_v<float> / 180.0f, 1e-3f);
    EXPECT_GT(panel.timeAlpha(), 0.0f);
    EXPECT_LT(panel.timeAlpha(), 255.0f);
    for (int i = 0; i < 30; ++i) panel.update(FRAME, 301.0f, 0, 0);
    // By now 0.61 s would give 122 degrees, but the angle stops at its end value. Exact equality
    // is right here because the value is set there and not summed up.
    EXPECT_EQ(panel.angle, CGoldenTimePanel::SWUNG_AWAY);
    EXPECT_TRUE(Drawn([&] { panel.draw(); }).empty()) << "swung away";

    // A panel is reused for every level, so start has to bring back the gold and the hanging
    // position.
    panel.start(120.0f);  // the next level
    EXPECT_TRUE(panel.stillGold);
    EXPECT_EQ(panel.angle, 0.0f);
}

// ---- score and the end of a level -------------------------------------------------------

TEST_F(GoalsTest, LevelScoreWithinAndBeyondTheGoldenTime) {
    struct Case {
        double seconds, goldTime;
        int score;
    };
    // Below the golden time the score is 500 plus 5 for each second saved: 240 of 300 gives 500 +
    // 60 x 5 = 800. From 300 on, 400 shrinks to 0 over the next 600 s: 420 gives 480 / 600 x 400 =
    // 320. Fractions are cut, so 899 gives 0. A huge result is held at INT_MAX, and a time that is
    // not a number scores 0.
    for (const Case& c : {Case{240, 300, 800}, Case{0, 300, 2000}, Case{299.9, 300, 500}, Case{300, 300, 400},
                          Case{420, 300, 320}, Case{899, 300, 0}, Case{900, 300, 0}, Case{5000, 300, 0},
                          Case{-1e300, 300, INT_MAX}, Case{NAN, 300, 0}})
        EXPECT_EQ(LevelScore(c.seconds, c.goldTime), c.score) << c.seconds << " of " << c.goldTime;
}

TEST_F(GoalsTest, RatingTotalWalksLevelsAndRecordsSideBySide) {
    // A record names no level: the first record belongs to the first level, the second to the
    // second, and so on. The order of both lists is all that connects them.
    auto levels = Parse("<Level GoldTime=\"300\"/><Level GoldTime=\"200\"/><Level GoldTime=\"100\"/>");
    auto profile = Parse(
        "<Profile><Progress><Level Rang=\"1\" Time=\"240\"/><Level Rang=\"0\" Time=\"320\"/>"
        "<Level Rang=\"2\" Time=\"50\"/><Level Rang=\"1\" Time=\"10\"/></Progress></Profile>");
    // 800 (gold) + (600 - 120) / 600 x 400 = 320 + nothing for rang 2; the fourth record has no level.
    EXPECT_EQ(RatingTotal(levels.get(), profile->FirstChildElement("Profile")), 1120);
    EXPECT_EQ(RatingTotal(levels.get(), nullptr), 0);
}

TEST_F(GoalsTest, PointsPerLevelByPrizeAndZeroWhenMissing) {
    auto level = Parse("<Level><PointsPerLevel Gold=\"30\" NoPrize=\"12\"/></Level>");
    EXPECT_EQ(LevelPoints(level->FirstChildElement("Level"), true), 30);
    EXPECT_EQ(LevelPoints(level->FirstChildElement("Level"), false), 12);
    // A level without the element, and a null level, both give 0 points, so a caller need not
    // check first.
    EXPECT_EQ(LevelPoints(Parse("<Level/>")->FirstChildElement("Level"), true), 0);
    EXPECT_EQ(LevelPoints(nullptr, false), 0);
}

// Adds a real profile store and a level list of two levels. Results are written to files in a
// temporary folder of their own, so the tests can check what was saved as well as what is in
// memory.
class LevelEndTest : public GoalsTest {
protected:
    void SetUp() override {
        GoalsTest::SetUp();
        std::string pattern = fs::temp_directory_path().string() + "/furrowly_goals_XXXXXX";
        // mkdtemp replaces the X's in the string it is given, so it needs a writable buffer of its
        // own. The unique name keeps parallel or repeated runs apart.
        dir = mkdtemp(pattern.data());
        engine->System_SetStateString(ENGINE_INIFILE, platform::EnginePath(dir + "/Options.ini").c_str());
        folder = platform::EnginePath(dir + "/Quillmoor/Furrowly");
        profiles = std::make_unique<CProfiles>(engine, 1920, 1080, folder);
        profiles->LoadProfile(0);
        gProfiles = profiles.get();
        levels = Parse(
            "<Level GoldTime=\"300\"><PointsPerLevel Gold=\"30\" NoPrize=\"12\"/></Level>"
            "<Level GoldTime=\"200\"><Need Type=\"21\" Count=\"2\"/><PointsPerLevel Gold=\"40\" NoPrize=\"15\"/></Level>");
        // The global only borrows the document that levels owns. The base TearDown clears it
        // before levels is destroyed.
        levelDocument = levels.get();
    }
    // The profile store was built on the engine, so it goes first, while the engine still runs.
    // The folder is deleted last, when nothing uses its files any more.
    void TearDown() override {
        gProfiles = nullptr;
        profiles.reset();
        engine->System_SetStateString(ENGINE_INIFILE, nullptr);
        GoalsTest::TearDown();
        fs::remove_all(dir);
    }

    // The index starts at 0. An index past the last level ends in null, as the walk stops when
    // there is no next sibling.
    const tinyxml2::XMLElement* LevelAt(int index) const {
        const tinyxml2::XMLElement* level = levels->FirstChildElement("Level");
        for (; level && index > 0; --index) level = level->NextSiblingElement("Level");
        return level;
    }
    // (Rang, Time) of every record in the profile as saved on disk.
    std::vector<std::pair<int, double>> SavedRecords() {
        // A second store is opened on the same folder, so the records come from the file and not
        // from the memory of gProfiles. A result that was never saved would be missing here.
        CProfiles reread(engine, 1920, 1080, folder);
        reread.LoadProfile(0);
        std::vector<std::pair<int, double>> records;
        const tinyxml2::XMLElement* progress = reread.profileElement->FirstChildElement("Progress");
        // Without a Progress element the loop does not run and the list is empty. Records keep
        // their order in the document, which is the order of the levels.
        for (const tinyxml2::XMLElement* r = progress ? progress->FirstChildElement("Level") : nullptr; r;
             r = r->NextSiblingElement("Level"))
            records.emplace_back(ReadIntAttribute(r, "Rang"), ReadRealAttribute(r, "Time"));
        return records;
    }

    std::string dir;
    std::wstring folder;
    std::unique_ptr<CProfiles> profiles;
    std::unique_ptr<tinyxml2::XMLDocument> levels;
};

TEST_F(LevelEndTest, FirstWinThenWorseAndBetterReplaysKeepTheBestRecord) {
    // First win with gold.
    LevelResult result = RecordLevelResult(gProfiles, levelDocument, LevelAt(0), 0, 240.0f, 300.0f, true);
    EXPECT_EQ(result.shopPoints, 30);
    EXPECT_EQ(result.levelScore, 800);
    EXPECT_EQ(result.totalBefore, 0);
    EXPECT_EQ(result.totalAfter, 800);
    // Rang 1 stands for a win with gold and 0 for one without.
    EXPECT_EQ(SavedRecords(), (std::vector<std::pair<int, double>>{{1, 240.0}}));

    // A worse replay without gold keeps the stored time and gold; its points are granted again.
    result = RecordLevelResult(gProfiles, levelDocument, LevelAt(0), 0, 420.0f, 300.0f, false);
    EXPECT_EQ(result.shopPoints, 12);
    EXPECT_EQ(result.levelScore, 320);
    EXPECT_EQ(result.totalBefore, 800);
    // The score of this run is 320, but the total is built from the stored records. The better one
    // was kept, so before and after are equal.
    EXPECT_EQ(result.totalAfter, 800);
    EXPECT_EQ(SavedRecords(), (std::vector<std::pair<int, double>>{{1, 240.0}}));

    // The next level's first win appends; a faster replay of the first replaces its time.
    RecordLevelResult(gProfiles, levelDocument, LevelAt(1), 1, 420.0f, 200.0f, false);
    result = RecordLevelResult(gProfiles, levelDocument, LevelAt(0), 0, 200.0f, 300.0f, true);
    EXPECT_EQ(result.totalBefore, 800 + 253);  // (600 - 220) / 600 x 400 = 253.3
    // The new time scores 500 + 100 x 5 = 1000 in place of 800, and the second level's 253 is
    // unchanged. The record is replaced where it stands, not added at the end.
    EXPECT_EQ(result.totalAfter, 1000 + 253);
    EXPECT_EQ(SavedRecords(), (std::vector<std::pair<int, double>>{{1, 200.0}, {0, 420.0}}));
}

TEST_F(LevelEndTest, LastGoalEndsTheLevelOnceAndOpensTheEndScreen) {
    // A record for level 0 must exist first. The win of level 1 then becomes the second record,
    // and the total before it is 800.
    RecordLevelResult(gProfiles, levelDocument, LevelAt(0), 0, 240.0f, 300.0f, true);
    CurrentLevel = 1;
    CMissionGoals goals;
    goals.build(LevelAt(1));
    CLevelClock clock;
    CGoldenTimePanel golden;
    golden.start(200.0f);
    // Hides the fixture's capturing engine, which has the same name, for the rest of this test.
    CEndLevelScreen screen;
    clock.update(150.0f, 0, 0);
    golden.update(FRAME, clock.elapsed(), 0, 0);

    EXPECT_FALSE(CheckLevelEnd(goals, clock, golden, LevelAt(1), screen));
    goals.count(EGGS, 2);
    ASSERT_TRUE(CheckLevelEnd(goals, clock, golden, LevelAt(1), screen));
    EXPECT_TRUE(levelFinished);
    EXPECT_EQ(screen.levelIndex, 1);
    EXPECT_TRUE(screen.gold);
    EXPECT_EQ(screen.time, 150.0f);
    // 50 s below the golden time of 200: 500 + 50 x 5 = 750.
    EXPECT_EQ(screen.levelScore, 750);
    EXPECT_EQ(screen.shopPoints, 40);
    EXPECT_EQ(screen.totalBefore, 800);
    EXPECT_EQ(screen.totalAfter, 800 + 750);
    EXPECT_EQ(SavedRecords(), (std::vector<std::pair<int, double>>{{1, 240.0}, {1, 150.0}}));

    // The next frames of the ended level do nothing more.
    clock.update(5.0f, 0, 0);
    // The goals are still all complete, so only the finished level keeps this call from recording
    // the win again. Calling it in every frame is therefore allowed.
    EXPECT_FALSE(CheckLevelEnd(goals, clock, golden, LevelAt(1), screen));
    EXPECT_EQ(SavedRecords().size(), 2u);
}

// ---- the start-mission window ---------------------------------------------------------------

class StartDialogTest : public GoalsTest {
protected:
    static constexpr float DELIVERY_X = 300.0f, DELIVERY_Y = 300.0f;

    void SetUp() override {
        GoalsTest::SetUp();
        level = Parse(
            "<Level><Start Type=\"21\" Count=\"5\"/><Start Type=\"22\" Count=\"2\"/><Start Type=\"3\" Count=\"1\"/>"
            "<Need Type=\"21\" Count=\"8\"/><Need Type=\"0\" Count=\"900\"/></Level>");
        dialog = std::make_unique<CStartMissionDialog>();
        // The goals and the dialog read the same level element, each for itself. The dialog gets a
        // pointer to the goals so that it can count the start goods when the window closes.
        goals.build(level->FirstChildElement("Level"));
        dialog->goals = &goals;
        // Takes the place of the warehouse and notes every delivery in order, so the tests can see
        // when the goods arrive and how often.
        dialog->storeGoods = [this](ProductType type, int count) { stored.emplace_back(type, count); };
        // setUp reads the goods and goal lines and prepares the flights; show then opens the
        // window. The delivery point has to be known here, because each flight path ends there.
        dialog->setUp(level->FirstChildElement("Level"), DELIVERY_X, DELIVERY_Y);
        dialog->show(4, 300.0f);
    }

    void FadeIn() {
        // 0.4 s is enough for the window to reach full alpha. The pointer stays at the corner, so
        // the button is not lit afterwards.
        for (int i = 0; i < 40; ++i) dialog->update(FRAME, 0, 0);
    }

    std::unique_ptr<tinyxml2::XMLDocument> level;
    CMissionGoals goals;
    std::unique_ptr<CStartMissionDialog> dialog;
    std::vector<std::pair<ProductType, int>> stored;
};

TEST_F(StartDialogTest, StartGoodsReachTheWarehouseOnlyWhenTheWindowCloses) {
    ASSERT_EQ(dialog->goodsCount, 3);
    EXPECT_TRUE(stored.empty()) << "not during the level start";
    EXPECT_EQ(goals.goals[0].progress, 0);

    EXPECT_FALSE(dialog->startKeyPressed()) << "Enter waits for the window to be fully shown";
    dialog->update(FRAME, 700, 500);
    EXPECT_FALSE(dialog->startClicked()) << "the button is not live while fading in";
    FadeIn();
    EXPECT_EQ(dialog->alpha, 255.0f);
    EXPECT_TRUE(stored.empty());

    // startClicked takes no position: it relies on where the last update saw the pointer. An
    // update with the pointer on the button must come before the click.
    dialog->update(FRAME, 700, 500);  // onto the button
    EXPECT_EQ(Plays(BUTTON_SELECT), 1);
    ASSERT_TRUE(dialog->startClicked());
    EXPECT_EQ(Plays(BUTTON_CLICK), 1);
    // The goods are stored in document order at the moment of the click. The icons that fly
    // afterwards are only a picture of it and store nothing.
    EXPECT_EQ(stored, (std::vector<std::pair<ProductType, int>>{{21, 5}, {22, 2}, {3, 1}}));
    EXPECT_EQ(goals.goals[0].progress, 5) << "start goods count for the goals";
    // Key and click share one start: after either of them both are refused, otherwise the goods
    // would be delivered twice.
    EXPECT_FALSE(dialog->startKeyPressed()) << "only once";
    EXPECT_FALSE(dialog->startClicked());
    EXPECT_EQ(stored.size(), 3u);

    // The window fades out while the goods fly; the frame the last one lands is reported once.
    levelStarted = false;
    // The limit of 500 frames keeps the test from hanging if the last good never lands.
    int doneFrames = 0, frames = 0;
    for (; frames < 500 && !dialog->done; ++frames) {
        EXPECT_FALSE(levelStarted);
        // The returned bool is added up as 0 or 1. The check above it runs before every update, so
        // levelStarted may not be set before the frame that ends the loop.
        doneFrames += dialog->update(FRAME, 0, 0);
    }
    EXPECT_EQ(doneFrames, 1);
    EXPECT_TRUE(levelStarted);
    EXPECT_EQ(dialog->alpha, 0.0f);
    EXPECT_FALSE(dialog->update(FRAME, 0, 0));
    // Good 2 leaves 0.24 s late and lands 10 samples before the end of its 376: about 0.7 s in all.
    EXPECT_GT(frames, 65);
    // The goods fly at 800 samples a second. 366 samples take 0.46 s, and with the delay of 0.24 s
    // that makes about 70 frames.
    EXPECT_LT(frames, 80);
}

TEST_F(StartDialogTest, GoodsLeaveInTurnShrinkAndFadeOnTheirWayToTheDeliveryPoint) {
    // Start points: x = 512 - (k - 1) x 26.5 + 53 i at y = 567.
    EXPECT_EQ(dialog->goods[0].startX, 459.0f);
    // For three goods the row starts at 512 - 2 x 26.5 = 459, which puts the middle one exactly at
    // 512.
    EXPECT_EQ(dialog->goods[1].startX, 512.0f);
    EXPECT_EQ(dialog->goods[2].startX, 565.0f);
    EXPECT_EQ(dialog->goods[2].startY, 567.0f);
    const CFlyingIcons::Flight* path = dialog->goods[0].path;
    ASSERT_NE(path, nullptr);
    // length is the index of the last point and not the number of points, so reading the entry at
    // length is valid.
    EXPECT_NEAR(path->iconX[path->length], DELIVERY_X, 1.0f);
    EXPECT_NEAR(path->iconY[path->length], DELIVERY_Y, 1.0f);

    FadeIn();
    ASSERT_TRUE(dialog->startKeyPressed());
    dialog->update(0.1f, 0, 0);
    dialog->update(0.1f, 0, 0);
    EXPECT_TRUE(dialog->goods[0].active);
    EXPECT_FALSE(dialog->goods[2].active) << "waits 0.24 s";
    const auto& first = dialog->goods[0];
    // 0.2 s at 800 samples a second, counted from the start because the first good has no delay.
    EXPECT_NEAR(first.progress, 160.0f, 0.5f);
    // The scale falls evenly from 0.8 at the start of the path to 0.6 at its end.
    EXPECT_NEAR(first.scale, 0.8f - 0.2f * first.progress / path->length, 1e-4f);
    EXPECT_EQ(first.alpha, 255.0f);

    // The flying icon is drawn at its path point with its scale (a 48 x 48 icon).
    const auto quads = Drawn([&] { dialog->draw(); });
    // Progress has a fraction, and the path is a table of points, so the fraction is cut to get an
    // index.
    const int at = static_cast<int>(first.progress);
    // Path points are the icon's centre. Half of 48 is 24, so the top-left corner lies 24 x scale
    // to the left and above.
    EXPECT_EQ(CountAt(quads, path->iconX[at] - 24 * first.scale, path->iconY[at] - 24 * first.scale, 48 * first.scale,
                      48 * first.scale),
              1);

    // In the last sixteenth of the path the icon fades.
    while (dialog->goods[0].progress * 16 <= path->length * 15 && !dialog->goods[0].finished)
        dialog->update(FRAME, 0, 0);
    // The loop can also end because the good has landed. That would mean the last sixteenth was
    // stepped over, and the alpha check below would say nothing about the fade.
    ASSERT_FALSE(dialog->goods[0].finished);
    EXPECT_LT(dialog->goods[0].alpha, 255.0f);
}

TEST_F(StartDialogTest, AtMostSixGoodsAndSixGoalLinesWhateverTheDocumentSays) {
    std::string xml = "<Level>";
    for (int i = 0; i < 9; ++i) xml += "<Start Type=\"" + std::to_string(10 + i) + "\" Count=\"1\"/>";
    for (int i = 0; i < 9; ++i) xml += "<Need Type=\"" + std::to_string(20 + i) + "\" Count=\"2\"/>";
    xml += "</Level>";
    auto big = Parse(xml);
    // setUp runs a second time on the same dialog and replaces the goods of the first level. The
    // window has its own limit of goal lines, separate from the four goals the mission keeps.
    dialog->setUp(big->FirstChildElement("Level"), DELIVERY_X, DELIVERY_Y);
    EXPECT_EQ(dialog->goodsCount, CStartMissionDialog::MAX_GOODS);
    EXPECT_EQ(dialog->goalLineCount, CStartMissionDialog::MAX_GOAL_LINES);
    // The goods have types 10 to 18 and the first six are kept, so the last one is 15.
    EXPECT_EQ(dialog->goods[5].type, 15);
    // 512 - 5 x 26.5 = 379.5: the row of six is centred by the same rule as a shorter one.
    EXPECT_EQ(dialog->goods[0].startX, 512.0f - 5 * 26.5f);

    // A good of no known product still goes to the store, and the level still starts.
    auto odd = Parse("<Level><Start Type=\"99\" Count=\"4\"/></Level>");
    dialog->setUp(odd->FirstChildElement("Level"), DELIVERY_X, DELIVERY_Y);
    dialog->show(0, 60.0f);
    FadeIn();
    ASSERT_TRUE(dialog->startKeyPressed());
    EXPECT_EQ(stored.back(), (std::pair<ProductType, int>{99, 4}));
    // No icon flies for this good, so the very first update already reports the end.
    EXPECT_TRUE(dialog->update(FRAME, 0, 0));
}

TEST_F(StartDialogTest, WindowDrawsItsPicturesAtTheirPlaces) {
    FadeIn();
    auto quads = Drawn([&] { dialog->draw(); });
    // At a half pixel: the engine puts each edge on a whole pixel.
    EXPECT_EQ(CountAt(quads, 282.5f, 236, 459.5f, 296), 1) << "the background";
    // The picture is 164 wide and centred on x = 512, hence 512 - 82.
    EXPECT_EQ(CountAt(quads, 512 - 82, 532 + 1, 164, 88), 1) << "the cells picture of three goods";
    EXPECT_EQ(CountAt(quads, 683.5f, 482, 50, 50), 0) << "the button lights only under the pointer";
    dialog->update(FRAME, 700, 500);
    quads = Drawn([&] { dialog->draw(); });
    EXPECT_EQ(CountAt(quads, 683.5f, 482, 50, 50), 1);
}

// ---- the end-of-level screen ----------------------------------------------------------------

TEST_F(GoalsTest, EndScreenWaitsFadesInThenThrowsCoinsAndCountsEachRow) {
    CEndLevelScreen screen;
    // The values are level, time, gold, score, total before, total after and shop points. Score
    // and points count up from 0, but the total starts at its old value of 1000.
    screen.show(3, 250.0f, false, 500, 1000, 1300, 20);
    EXPECT_EQ(screen.counters, (std::array<float, 3>{0.0f, 1000.0f, 0.0f}));
    EXPECT_FALSE(screen.click()) << "a click in the delay only ends it";
    EXPECT_EQ(screen.delay, 0.0f);
    // After 0.84 s the fade is almost done, and two frames later it is. Until then no coins may
    // fly.
    for (int i = 0; i < 84; ++i) screen.update(FRAME, 0, 0);
    EXPECT_LT(screen.alpha, 255.0f);
    EXPECT_EQ(screen.fountain, CEndLevelScreen::NO_FOUNTAIN);
    for (int i = 0; i < 2; ++i) screen.update(FRAME, 0, 0);
    ASSERT_EQ(screen.alpha, 255.0f);
    EXPECT_EQ(screen.fountain, 1) << "without gold the coins fly at once";

    // Row by row: the coins land, the figure counts at 1.8 x its value a second, the next row's coins fly.
    for (float t = 0.0f; t < CEndLevelScreen::THROW_SECONDS + FRAME / 2; t += FRAME) screen.update(FRAME, 0, 0);
    EXPECT_TRUE(screen.counting[0]);
    // The coins of the second row start on the same frame the first row begins to count, so the
    // rows overlap.
    EXPECT_EQ(screen.fountain, 2);
    const float before = screen.counters[0];
    screen.update(0.1f, 0, 0);
    // 500 x 1.8 x 0.1 = 90 in one update.
    EXPECT_NEAR(screen.counters[0] - before, 500 * 1.8f * 0.1f, 0.01f);
    // 3 s is enough for all three rows. The figures must then equal their targets exactly, because
    // each is set to its target and not left a step beyond it.
    for (int i = 0; i < 300; ++i) screen.update(FRAME, 0, 0);
    EXPECT_EQ(screen.counters, (std::array<float, 3>{500.0f, 1300.0f, 20.0f})) << "each stops on its figure";
    EXPECT_EQ(screen.fountain, CEndLevelScreen::FOUNTAINS_DONE);

    EXPECT_FALSE(screen.click()) << "not on the button";
    // As in the start window, the click uses the pointer position of the last update.
    screen.update(FRAME, 660, 500);
    EXPECT_EQ(Plays(BUTTON_SELECT), 1);
    EXPECT_TRUE(screen.click());
    EXPECT_EQ(Plays(BUTTON_CLICK), 1);
    EXPECT_EQ(screen.alpha, 0.0f);
}

TEST_F(GoalsTest, EndScreenTotalNeverCountsDownAndAClickFinishesStartedFigures) {
    CEndLevelScreen screen;
    screen.show(0, 500.0f, true, 266, 1200, 1100, 12);
    // 1100 - 1200 is negative; the gain is held at 0, so this row has nothing to count.
    EXPECT_EQ(screen.totalGain, 0);
    EXPECT_EQ(screen.target(1), 1200.0f) << "a lower new total shows the old one";

    screen.click();  // skip the delay
    while (screen.alpha < 255.0f) screen.update(FRAME, 0, 0);
    EXPECT_EQ(screen.fountain, CEndLevelScreen::NO_FOUNTAIN) << "with gold the medal turns first";
    int frames = 0;
    while (screen.fountain == CEndLevelScreen::NO_FOUNTAIN && frames++ < 100) screen.update(FRAME, 0, 0);
    EXPECT_EQ(screen.fountain, 1);
    // Frame 11 at 24 a second comes after about 0.46 s, or 46 frames. The bound of 40 leaves some
    // room for rounding.
    EXPECT_GE(frames, 40) << "frame 11 of 24 a second";

    for (float t = 0.0f; t < CEndLevelScreen::THROW_SECONDS + FRAME / 2; t += FRAME) screen.update(FRAME, 0, 0);
    ASSERT_TRUE(screen.counting[0]);
    // Makes sure the figure is still on its way; otherwise the jump checked next would prove
    // nothing.
    EXPECT_LT(screen.counters[0], 266.0f);
    EXPECT_FALSE(screen.click());
    EXPECT_EQ(screen.counters[0], 266.0f) << "started figures jump to their targets";
    EXPECT_EQ(screen.counters[2], 0.0f) << "figures not started yet stay";

    // Enter leaves once the screen is fully shown.
    EXPECT_TRUE(screen.enterPressed());
    EXPECT_FALSE(screen.enterPressed());
}

TEST_F(GoalsTest, CoinsFlyFromTheCornerToTheirRowGrowing) {
    float x = 0, y = 0, scale = 0;
    // The second argument is the part of the flight already done, from 0 to 1.
    CEndLevelScreen::CoinAt(0, 0.0f, &x, &y, &scale);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(992.0f, 800.0f));
    EXPECT_EQ(scale, 0.45f);
    for (int row = 0; row < CEndLevelScreen::ROWS; ++row) {
        CEndLevelScreen::CoinAt(row, 1.0f, &x, &y, &scale);
        EXPECT_EQ(x, 617.0f);
        // The rows are 41 apart: 384, 425, 466. All of them share the same x and the same final
        // scale.
        EXPECT_EQ(y, 384.0f + 41.0f * row);
        EXPECT_EQ(scale, 1.4f);
    }
}

// ---- fireworks ---------------------------------------------------------------------------------

TEST_F(GoalsTest, FireworksFireInTurnAndStopAfterSeventeenBursts) {
    // Short bursts: a quarter of a second of sparks living a tenth of a second.
    ParticlePreset preset{};
    preset.emission = 50;
    preset.lifetime = 0.25f;
    preset.particleLifeMin = preset.particleLifeMax = 0.1f;
    preset.sizeStart = preset.sizeEnd = 1.0f;
    preset.colorStartR = preset.colorEndR = -1.0f;
    // Declared before the fireworks because the particle systems keep its address, and locals are
    // destroyed in reverse order.
    Sprite spark(nullptr, 0, 0, 4, 4);
    soundEngine.soundsEndAtOnce = true;  // every burst finds a free channel
    CFireworks fireworks;
    // Every system gets the short preset, so 17 bursts fit into the simulated time below.
    for (auto& system : fireworks.systems) system = std::make_unique<ParticleSystem>(preset, &spark);

    fireworks.start();
    // The timers are staggered: the first system fires on the first update, while this one waits
    // 1.25 s.
    EXPECT_EQ(fireworks.timers[5], 1.25f);
    fireworks.update(FRAME);
    EXPECT_EQ(fireworks.bursts, 1) << "the first system fires at once";
    // 30 s of frames, far more than the bursts need, so reaching the limit and then staying at it
    // are both covered.
    for (int i = 0; i < 3000; ++i) fireworks.update(FRAME);
    EXPECT_EQ(fireworks.bursts, CFireworks::MAX_BURSTS);
    EXPECT_EQ(Plays(FIREWORK), CFireworks::MAX_BURSTS);
    for (const auto& system : fireworks.systems) {
        // Burst positions vary, so only their range is checked: 100 to 924 and 100 to 668 keep a
        // margin of 100 on every side of a 1024 x 768 screen.
        EXPECT_GE(system->x, 100.0f);
        EXPECT_LE(system->x, 924.0f);
        EXPECT_GE(system->y, 100.0f);
        EXPECT_LE(system->y, 668.0f);
    }

    // start has to set the burst count back to 0. With the old count the limit would already be
    // reached, and nothing would fire.
    fireworks.start();  // a new end screen fires again
    fireworks.update(FRAME);
    EXPECT_EQ(fireworks.bursts, 1);
}

}  // namespace
