// A new player's opening comics through the game's own input path, on the
// virtual clock: Play in the main menu shows the opening sequence before the
// map, each click moves on by one caption, frame or page, and after the last
// caption the map follows. The profile then records that the comics were
// seen, so a second Play goes straight to the map. Screenshots of each page
// with all its panels in are kept beside the run.
#include <fstream>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"

using namespace e2e;

namespace {

// The main menu's Play plate hangs from the top edge at x 171..344.
constexpr Point MENU_PLAY = {250, 30};
// Anywhere on the page (away from Skip) moves the story on.
constexpr Point PAGE = {500, 300};
// The opening's four pages hold three captions each, so the clicks (counted
// from 0) that leave them are these; the last one ends the sequence.
const std::vector<int> LAST_CLICK_OF_PAGE = {2, 5, 8, 11};
constexpr int OPENING_CLICKS = 12;
constexpr double FIRST_CLICK = 15.0, CLICK_EVERY = 0.5;

double ClickTime(int n) { return FIRST_CLICK + CLICK_EVERY * n; }

// The comics' wooden board right of the page; the map has water there.
constexpr int BOARD_X = 990, BOARD_Y = 300;

bool WoodAt(const fs::path& bmp, int x, int y) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    if (!px || x >= w || y >= h) {
        stbi_image_free(px);
        return false;
    }
    const unsigned char* p = px + (y * w + x) * 3;
    const bool wood = p[0] > p[2] + 60 && p[1] > p[2];
    stbi_image_free(px);
    return wood;
}

class Comics : public GameRun {
protected:
    int ProfileComicsFlag() {
        tinyxml2::XMLDocument profiles;
        const fs::path document = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
        if (profiles.LoadFile(document.string().c_str()) != tinyxml2::XML_SUCCESS) return -1;
        const tinyxml2::XMLElement* profile = profiles.FirstChildElement("Profile");
        int flag = -1;
        if (profile) QueryIntAttribute(profile, "Comics", &flag);
        return flag;
    }
};

TEST_F(Comics, ANewPlayerClicksThroughTheOpeningComicsToTheMap) {
    InputScript script;
    script.Click(FrameAt(12.0), MENU_PLAY);
    for (int n = 0; n < OPENING_CLICKS; ++n) script.Click(FrameAt(ClickTime(n)), PAGE);
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    // Each page once all its panels are in (just before the click that turns it), then the map.
    std::string snapshots;
    for (int last : LAST_CLICK_OF_PAGE) snapshots += std::to_string(FrameAt(ClickTime(last) - 0.1)) + ",";
    const double mapShown = ClickTime(OPENING_CLICKS - 1) + 2.5;
    snapshots += std::to_string(FrameAt(mapShown));
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(mapShown) + 5) + " --snapshots " + snapshots;
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("Can't find resource: comics"), std::string::npos) << log;
    EXPECT_EQ(log.find("Comics: "), std::string::npos) << log;
    for (int shot = 0; shot <= static_cast<int>(LAST_CLICK_OF_PAGE.size()); ++shot) {
        char name[16];
        std::snprintf(name, sizeof name, "shot%03d.bmp", shot);
        EXPECT_GT(DistinctColours(folder / name), 100u) << name << " is drawn";
        const bool comicsShown = shot < static_cast<int>(LAST_CLICK_OF_PAGE.size());
        EXPECT_EQ(WoodAt(folder / name, BOARD_X, BOARD_Y), comicsShown) << name;
    }
    EXPECT_EQ(ProfileComicsFlag(), 1) << "the opening comics are recorded as seen";
}

TEST_F(Comics, APlayerWhoSawThemGoesStraightToTheMap) {
    fs::create_directories(folder / "profiles" / "Quillmoor" / "Furrowly");
    {
        std::ofstream out(folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml");
        out << "<Profile UserName=\"Pat\" Comics=\"1\" Tutorial=\"0\"><Settings Music=\"50\" Effect=\"50\" "
               "Cursor=\"1\" Fullscreen=\"0\" Mute=\"0\" Hint=\"1\"/><Progress/></Profile>";
    }
    InputScript script;
    script.Click(FrameAt(12.0), MENU_PLAY);
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    // Where the comics would be shown, the map is.
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(16.0)) + " --snapshots " + std::to_string(FrameAt(15.0));
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");
    EXPECT_GT(DistinctColours(folder / "shot000.bmp"), 100u);
    EXPECT_FALSE(WoodAt(folder / "shot000.bmp", BOARD_X, BOARD_Y));
    EXPECT_EQ(ProfileComicsFlag(), 1);
}

}  // namespace
