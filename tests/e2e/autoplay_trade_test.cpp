// Trade played through the real screens: the autoplayer wins level 3, whose
// money goal only sales can meet (the goal counts money earned, and nothing
// but a car back from market earns any), and level 36, whose toy sleds need
// rope that neither the seed shop nor the level's buildings give, so only the
// helicopter can bring it. Both levels are still locked on a fresh profile's
// map, so the autoplayer enters them directly (and logs that). And the first
// level of every later season, each with its own layout, roads, goods and
// goals, won the same way.

#include "e2e/game_run_fixture.h"

using namespace e2e;

namespace {

class AutoplayTrade : public GameRun {};

TEST_F(AutoplayTrade, SalesMeetAMoneyGoalAndTheHelicopterBringsWhatCannotBeMade) {
    ASSERT_EQ(Run("--autoplay 3,36 --virtual-clock=40 --draw-every 20"), 0) << ReadBytes(folder / "run.out");

    const std::string report = ReadBytes(folder / "autoplay_report.txt");
    EXPECT_EQ(AutoplayResultOf(report, 3), "won") << "level 3's money goal met by the cars\n" << report;
    EXPECT_EQ(AutoplayResultOf(report, 36), "won") << "level 36's sleds made with rope the helicopter brought\n" << report;

    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("Can't find resource"), std::string::npos) << log;
}

TEST_F(AutoplayTrade, TheFirstLevelOfEveryLaterSeasonIsWon) {
    const int firstLevels[] = {9, 20, 31, 40};
    ASSERT_EQ(Run("--autoplay 9,20,31,40 --virtual-clock=40 --draw-every 20"), 0) << ReadBytes(folder / "run.out");

    const std::string report = ReadBytes(folder / "autoplay_report.txt");
    for (int level : firstLevels) EXPECT_EQ(AutoplayResultOf(report, level), "won") << "level " << level << "\n" << report;
}

}  // namespace
