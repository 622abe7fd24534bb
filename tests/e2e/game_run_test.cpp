// End-to-end runs of the built game on the virtual clock, headless: what a
// player sees first (splash, logo), closing refused during the splash, the
// start-up lines of game.log and the profile document of a first run.
#include "e2e/game_run_fixture.h"

using namespace e2e;

namespace {

TEST_F(GameRun, FirstScreensAreDrawnAndLogged) {
    ASSERT_EQ(Run("--virtual-clock --frames 400 --snapshots 60,390"), 0) << ReadBytes(folder / "run.out");
    ASSERT_TRUE(fs::exists(folder / "shot000.bmp"));
    ASSERT_TRUE(fs::exists(folder / "shot001.bmp"));
    EXPECT_GT(DistinctColours(folder / "shot000.bmp"), 20u) << "the splash is drawn";
    EXPECT_GT(DistinctColours(folder / "shot001.bmp"), 20u) << "the logo is drawn";

    std::string log = ReadLogAscii(folder / "game.log");
    for (const char* line : {"Engine Started..", "Date: ", "Application: ", "Memory: ", "Mode: ", "Init done.",
                             "Finishing..", "The End."})
        EXPECT_NE(log.find(line), std::string::npos) << "game.log lacks \"" << line << "\"";

    fs::path profiles = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    ASSERT_TRUE(fs::exists(profiles)) << "a first run creates the profile document";
    EXPECT_NE(ReadBytes(profiles).find("<Settings"), std::string::npos);
}

TEST_F(GameRun, ClosingIsRefusedDuringTheSplashAndTheLoading) {
    // A close at frame 30 (splash) or 450 (loading) is refused: the snapshot
    // after it is taken. A close in the main-menu state (frame 600) ends the game.
    struct Case { int closeAt; int snapshotAt; bool stillRunning; };
    for (const Case& c : {Case{30, 120, true}, Case{450, 520, true}, Case{600, 690, false}}) {
        fs::remove(folder / "shot000.bmp");
        std::ofstream(folder / "input.txt") << c.closeAt << " close\n";
        ASSERT_EQ(Run("--input input.txt --frames " + std::to_string(c.snapshotAt + 10) + " --snapshots " +
                      std::to_string(c.snapshotAt)),
                  0)
            << ReadBytes(folder / "run.out");
        EXPECT_EQ(fs::exists(folder / "shot000.bmp"), c.stillRunning) << "close at frame " << c.closeAt;
    }
}

}  // namespace
