// The map's view of a player's progress: buoy pictures and the next level to
// play, the last level kept selectable, the season table, the replay question
// on won buoys, and a level or map document shorter than the game's.
#include "screens/map_fixture.h"

#include "shell/widget_hit.h"

namespace {

using namespace map_test;
using Look = CMapBuoy::Look;

constexpr int LAST = CMap::LEVELS - 1;

// The Play button once the bar has slid in.
void ClickPlay(CMap& map, float seconds = 3.0f) {
    for (float t = 0.0f; t < seconds; t += 0.02f) map.Update(0.02f, 960.0f, 740.0f);
}

TEST_F(MapTest, BuoysShowTheProgressAndTheNextLevel) {
    struct Case {
        const char* name;
        std::vector<int> ranks;
        int wonCount, selected;
        bool allWon;
        Look lastLook;
    };
    std::vector<int> gold49(49, 1), gold50(50, 1), gold55(55, 1);
    const Case cases[] = {
        {"new profile", {}, 0, 0, false, Look::NotWon},
        {"three won", {1, 0, 1}, 3, 3, false, Look::NotWon},
        {"49 won", gold49, LAST, LAST, false, Look::Current},
        {"all won", gold50, LAST, LAST, true, Look::WonGold},
        {"longer progress", gold55, LAST, LAST, true, Look::WonGold},
    };
    CMap& m = MakeMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.ReadProgress(c.ranks.empty() ? nullptr : Progress(c.ranks), false);
        m.Enter();
        EXPECT_EQ(m.wonCount, c.wonCount);
        EXPECT_EQ(m.selectedLevel, c.selected);
        EXPECT_EQ(m.allWon, c.allWon);
        EXPECT_EQ(m.buoys[LAST].look, c.lastLook);
        for (int n = 0; n < std::min<int>(c.ranks.size(), CMap::LEVELS); ++n)
            EXPECT_EQ(m.buoys[n].look, c.ranks[n] == 1 ? Look::WonGold : Look::Won) << "level " << n;
        if (c.wonCount < LAST) {
            EXPECT_EQ(m.buoys[c.wonCount].look, Look::Current);
        }
        for (int n = c.wonCount + 1; n < LAST; ++n) EXPECT_EQ(m.buoys[n].look, Look::NotWon) << "level " << n;
    }
    // A player with less progress after one with more: the later buoys are not won again.
    m.ReadProgress(Progress({0}), false);
    EXPECT_EQ(m.buoys[1].look, Look::Current);
    EXPECT_EQ(m.buoys[LAST].look, Look::NotWon);
    EXPECT_EQ(m.buoys[LAST].rang, CMapBuoy::NOT_WON);
    EXPECT_FLOAT_EQ(m.buoys[0].time, 60.0f);
}

TEST_F(MapTest, PlayStartsTheNextLevel) {
    CMap& m = MakeMap();
    m.ReadProgress(Progress({1, 1}), false);
    m.Enter();
    ClickPlay(m);
    EXPECT_EQ(m.Click(), CMap::ANSWER_PLAY);
    EXPECT_EQ(m.selectedLevel, 2);
    // Clicking the next level's buoy does nothing by itself.
    EXPECT_EQ(ClickBuoy(2), NO_ANSWER);
    EXPECT_FALSE(m.replayDialog.IsOpen());
}

TEST_F(MapTest, SeasonTableFollowsTheLevelDocument) {
    const CMap& m = MakeMap();
    const std::pair<int, int> cases[] = {{0, 0}, {7, 0}, {8, 1}, {18, 1}, {19, 2}, {29, 2}, {30, 3},
                                         {38, 3}, {39, 4}, {49, 4}, {50, -1}, {-1, -1}};
    for (auto [level, season] : cases) EXPECT_EQ(m.SeasonOfLevel(level), season) << "level " << level;
    for (int s = 0; s < CMap::SEASONS; ++s) EXPECT_EQ(m.seasons[s].levelCount, GAME_SEASONS[s]);
    EXPECT_EQ(m.buoys[8].season, 1);
}

TEST_F(MapTest, WonBuoyAsksBeforeAReplay) {
    CMap& m = MakeMap();
    m.ReadProgress(Progress({1, 0, 1}), false);
    m.Enter();
    EXPECT_EQ(ClickBuoy(1), CMap::ANSWER_REPLAY_ASKED);
    ASSERT_TRUE(m.replayDialog.IsOpen());
    EXPECT_EQ(m.replayDialog.question, L"Play it again?");
    EXPECT_EQ(m.selectedLevel, 1);

    // A click beside the dialog's buttons leaves it open; No puts the next level back.
    const CYesNoDialog& d = m.replayDialog;
    m.Update(0.02f, d.x + 150.0f, d.y + 60.0f);
    EXPECT_EQ(m.Click(), NO_ANSWER);
    EXPECT_TRUE(d.IsOpen());
    m.Update(0.02f, d.x + 25.0f, d.y + 175.0f);
    EXPECT_EQ(m.Click(), NO_ANSWER);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(m.selectedLevel, 3);

    // Yes plays the won level.
    EXPECT_EQ(ClickBuoy(0), CMap::ANSWER_REPLAY_ASKED);
    m.Update(0.02f, d.x + 330.0f, d.y + 175.0f);
    EXPECT_EQ(m.Click(), CMap::ANSWER_PLAY);
    EXPECT_EQ(m.selectedLevel, 0);
}

TEST_F(MapTest, LastLevelIsReplayedOnlyOnceAllAreWon) {
    CMap& m = MakeMap();
    m.ReadProgress(Progress(std::vector<int>(49, 0)), false);
    m.Enter();
    EXPECT_EQ(ClickBuoy(LAST), NO_ANSWER) << "the last level is the next to play";
    EXPECT_EQ(ClickBuoy(48), CMap::ANSWER_REPLAY_ASKED);
    m.Update(0.02f, m.replayDialog.x + 25.0f, m.replayDialog.y + 175.0f);
    m.Click();
    EXPECT_EQ(m.selectedLevel, LAST) << "No puts the selection back on the last level";

    m.ReadProgress(Progress(std::vector<int>(50, 0)), false);
    m.Enter();
    EXPECT_EQ(ClickBuoy(LAST), CMap::ANSWER_REPLAY_ASKED);
    EXPECT_EQ(m.selectedLevel, LAST);
}

TEST_F(MapTest, HoverPanelShowsWonLevelsAndOpensLeftNearTheRightEdge) {
    CMap& m = MakeMap();
    m.ReadProgress(Progress({1, 1, 1}), false);
    m.Enter();
    m.buoys[2].x = 940.0f;  // beyond 937 the panel would leave the screen
    EXPECT_TRUE(m.Update(0.02f, BuoyX(1), BuoyY(1)));
    EXPECT_TRUE(m.hoverPanel.visible);
    EXPECT_FALSE(m.hoverPanel.flipped);
    EXPECT_FLOAT_EQ(m.hoverPanel.x, BuoyX(1) - 13.0f);
    EXPECT_FLOAT_EQ(m.hoverPanel.y, BuoyY(1) - 79.0f);
    m.Update(0.02f, 940.0f, BuoyY(2));
    EXPECT_TRUE(m.hoverPanel.flipped);
    EXPECT_FLOAT_EQ(m.hoverPanel.x, 940.0f - 13.0f - 72.0f);
    // The next level's buoy shows nothing and is not clickable.
    EXPECT_FALSE(m.Update(0.02f, BuoyX(3), BuoyY(3)));
    EXPECT_FALSE(m.hoverPanel.visible);
    EXPECT_EQ(m.hoveredBuoy, -1);
}

TEST_F(MapTest, ShortDocumentsLimitBuoysAndLevels) {
    // Three levels, all won: the last of them stays selected, never a fourth.
    CMap& three = MakeMap({2, 1}, 3);
    EXPECT_EQ(three.LevelCount(), 3);
    three.ReadProgress(Progress({1, 1, 1, 1, 1}), false);
    three.Enter();
    EXPECT_TRUE(three.allWon);
    EXPECT_EQ(three.selectedLevel, 2);
    ClickPlay(three);
    EXPECT_EQ(three.Click(), CMap::ANSWER_PLAY);
    EXPECT_EQ(three.selectedLevel, 2);

    // A map document with two places: the later levels have no buoy to hover or click.
    CMap& m = MakeMap(GAME_SEASONS, 2);
    EXPECT_EQ(m.BuoyCount(), 2);
    m.ReadProgress(Progress({1, 1, 1, 1}), false);
    m.Enter();
    EXPECT_EQ(ClickBuoy(3), NO_ANSWER);
    EXPECT_EQ(ClickBuoy(1), CMap::ANSWER_REPLAY_ASKED);

    // No level document: nothing to play.
    CMap& none = MakeMap({});
    none.ReadProgress(nullptr, false);
    none.Enter();
    ClickPlay(none);
    EXPECT_EQ(none.Click(), NO_ANSWER);
}

}  // namespace
