// A level played through the game's own input path: `game --level 1` on the
// virtual clock with a script of pointer and key events, as a player would
// play it — start the level, pick the seed, sweep it over the beds, ask for
// the ripe crops — until the goals are met, the end screen shows and Enter
// leaves it. The profile must then hold the won level and its points.
#include <fstream>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "e2e/first_level_points.h"
#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"
#include "level/panels/end_level_screen.h"
#include "level/panels/start_mission_dialog.h"

using namespace e2e;

namespace {

// The first season's comics come before level 1: Skip on the comics screen,
// once they show; the level then starts this much later.
constexpr Point COMICS_SKIP = {897, 733};
// The buttons of the start window and of the end screen.
constexpr Point START_PLAY = {static_cast<int>(CStartMissionDialog::BUTTON_X + CStartMissionDialog::BUTTON_SIZE / 2),
                              static_cast<int>(CStartMissionDialog::BUTTON_Y + CStartMissionDialog::BUTTON_SIZE / 2)};
constexpr Point END_OK = {static_cast<int>(CEndLevelScreen::BUTTON_X + CEndLevelScreen::BUTTON_SIZE / 2),
                          static_cast<int>(CEndLevelScreen::BUTTON_Y + CEndLevelScreen::BUTTON_SIZE / 2)};
constexpr double COMICS_SKIP_AT = 12.0, SEASON_COMICS = 3.0;

class LevelPlay : public GameRun {};

TEST_F(LevelPlay, TheFirstLevelIsWonWithTheMouseAndRecordedInTheProfile) {
    InputScript script;
    script.Click(FrameAt(COMICS_SKIP_AT), COMICS_SKIP);
    script.Key(FrameAt(SEASON_COMICS + 16.0), "enter");  // the start window: the level begins
    // Every few seconds: the seed on the empty beds, the seed put back, the ripe crops asked for.
    const double playEnd = SEASON_COMICS + 100.0;
    for (double t = SEASON_COMICS + 18.0; t < playEnd; t += 4.0) {
        const int f = FrameAt(t);
        script.Click(f, SeedPacket());
        SweepBottomRow(script, f + 4);
        script.Click(f + 12, SeedPacket());
        SweepBottomRow(script, f + 16);
    }
    for (double t = playEnd + 2.0; t < playEnd + 8.0; t += 1.0) script.Key(FrameAt(t), "enter");  // leave the end screen
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    const int endScreenFrame = FrameAt(playEnd);
    const std::string options = "--level 1 --virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(playEnd + 10.0)) + " --snapshots " +
                                std::to_string(FrameAt(SEASON_COMICS + 30.0)) + "," + std::to_string(endScreenFrame);
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("can't start"), std::string::npos) << log;
    EXPECT_GT(DistinctColours(folder / "shot000.bmp"), 100u) << "the level in play is drawn";
    EXPECT_GT(DistinctColours(folder / "shot001.bmp"), 100u) << "the end screen over the level";

    // The profile: level 1 won (one progress record) and its points, gold or not.
    tinyxml2::XMLDocument profiles;
    const fs::path document = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    ASSERT_EQ(profiles.LoadFile(document.string().c_str()), tinyxml2::XML_SUCCESS) << document;
    const tinyxml2::XMLElement* profile = profiles.FirstChildElement("Profile");
    ASSERT_NE(profile, nullptr);
    const tinyxml2::XMLElement* record = profile->FirstChildElement("Progress")
                                     ? profile->FirstChildElement("Progress")->FirstChildElement("Level")
                                     : nullptr;
    ASSERT_NE(record, nullptr) << "no won level in the profile";
    EXPECT_EQ(record->NextSiblingElement("Level"), nullptr);
    int rang = -1, points = -1;
    double seconds = 0.0;
    QueryIntAttribute(record, "Rang", &rang);
    QueryDoubleAttribute(record, "Time", &seconds);
    profile->FirstChildElement("Upgrade")->QueryIntAttribute("Points", &points);
    EXPECT_GT(seconds, 10.0);
    // The first level awards 3 points within its golden time, else 1.
    EXPECT_EQ(points, rang == 1 ? 3 : 1) << "rang " << rang;
}

}  // namespace

// Taps (press and release between the same two frames, as a touchpad sends
// them) start the level from its start window and leave the end screen: the
// window's held button is never seen, the frame's press is.
TEST_F(LevelPlay, TapsStartTheLevelAndLeaveTheEndScreen) {
    InputScript script;
    script.Click(FrameAt(COMICS_SKIP_AT), COMICS_SKIP);
    script.Tap(FrameAt(SEASON_COMICS + 16.0), START_PLAY);
    const double playEnd = SEASON_COMICS + 100.0;
    for (double t = SEASON_COMICS + 18.0; t < playEnd; t += 4.0) {
        const int f = FrameAt(t);
        script.Click(f, SeedPacket());
        SweepBottomRow(script, f + 4);
        script.Click(f + 12, SeedPacket());
        SweepBottomRow(script, f + 16);
    }
    // The first tap on the end screen finishes its counting, the next one leaves.
    for (double t = playEnd + 2.0; t < playEnd + 8.0; t += 1.0) script.Tap(FrameAt(t), END_OK);
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    const std::string options = "--level 1 --virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(playEnd + 10.0)) + " --snapshots " +
                                std::to_string(FrameAt(SEASON_COMICS + 20.0)) + "," + std::to_string(FrameAt(playEnd)) +
                                "," + std::to_string(FrameAt(playEnd + 9.5));
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");
    const fs::path playing = folder / "shot000.bmp", endScreen = folder / "shot001.bmp", after = folder / "shot002.bmp";
    ASSERT_TRUE(fs::exists(after));

    // The level was started by the tap, played and won.
    tinyxml2::XMLDocument profiles;
    const fs::path document = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    ASSERT_EQ(profiles.LoadFile(document.string().c_str()), tinyxml2::XML_SUCCESS) << document;
    const tinyxml2::XMLElement* progress = profiles.FirstChildElement("Profile")->FirstChildElement("Progress");
    ASSERT_NE(progress, nullptr) << "the tap on Play did not start the level";
    EXPECT_NE(progress->FirstChildElement("Level"), nullptr);
    // The taps on the end screen left it for the map.
    EXPECT_GT(PixelDifference(endScreen, after), 0.5) << "the end screen stayed";
}
