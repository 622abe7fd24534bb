// The garage through the game's own input path, on the virtual clock: a
// player who has won level 1 and holds 30 upgrade points goes from the main
// menu to the map, into the garage and its shop, buys the bigger warehouse,
// looks at the help page, goes back to the map, comes again through the
// map's Shop button straight onto the shop page, and starts level 2, whose
// start names the warehouse size bought. The profile holds the purchase and
// the points left; the screenshots show the garage, the shop with a hint,
// the help and the shop opened from the map.
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"

using namespace e2e;

namespace {

constexpr Point MENU_PLAY = {250, 30};
// The map bar's Garage and Play buttons, and the garage bar's Map, Shop and Help, once slid in.
constexpr Point MAP_GARAGE = {340, 735}, MAP_SHOP = {800, 735}, MAP_PLAY = {960, 735};
constexpr Point GARAGE_MAP = {60, 735}, GARAGE_SHOP = {230, 735}, GARAGE_HELP = {400, 735};
// The shop's warehouse-size button and close box; the help page's close box.
constexpr Point WAREHOUSE = {348, 141}, SHOP_CLOSE = {821, 56}, HELP_CLOSE = {940, 50};
constexpr Point AWAY = {600, 300};
// The shop's green title plate; the middle of the hint over the warehouse button.
constexpr Point SHOP_TITLE = {590, 40}, WAREHOUSE_HINT = {300, 70};

// Level 1 won, 30 points, every upgrade at its first level; comics and the map lesson seen.
constexpr const char* PROFILE =
    "<Profile UserName=\"Player\" Comics=\"1\" Tutorial=\"1\">\n"
    "  <Settings Music=\"50\" Effect=\"70\" Cursor=\"1\" Fullscreen=\"1\" Mute=\"0\" Hint=\"1\" />\n"
    "  <Upgrade Points=\"30\" Warehouse=\"1\" GrowthTime=\"1\" HelicopterSpeed=\"1\" HelicopterLevel=\"1\" "
    "WorkerSpeed=\"1\" WorkerBuildSpeed=\"1\" CarSpeed=\"1,1,1,1,1\" CarNum=\"1,1,1,1,1\" "
    "CarItemsPerSlot=\"1,1,1,1,1\" />\n"
    "  <Progress><Level Rang=\"0\" Time=\"100\" /></Progress>\n"
    "</Profile>\n";

// Clicks at times in seconds, each followed by a move off the button, so the
// next screen's hover starts clean.
class TimedClicks {
public:
    void Click(double t, Point p) {
        script.Click(FrameAt(t), p);
        script.Move(FrameAt(t + 0.3), AWAY);
    }
    void Move(double t, Point p) { script.Move(FrameAt(t), p); }
    std::string Text() const { return script.Text(); }

private:
    InputScript script;
};

enum class Colour { Green, Paper, Other };

Colour Look(const fs::path& bmp, Point p) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    if (!px) return Colour::Other;
    const unsigned char* c = px + (p.y * w + p.x) * 3;
    const int r = c[0], g = c[1], b = c[2];
    stbi_image_free(px);
    if (g > r + 30 && g > b + 30) return Colour::Green;
    if (r > 220 && g > 210 && b > 170) return Colour::Paper;
    return Colour::Other;
}

class GaragePlay : public GameRun {};

TEST_F(GaragePlay, AnUpgradeBoughtInTheGarageIsInForceInTheNextLevel) {
    const fs::path profileFolder = folder / "profiles" / "Quillmoor" / "Furrowly";
    fs::create_directories(profileFolder);
    {
        std::ofstream out(profileFolder / "Profiles.xml");
        out << PROFILE;
    }
    TimedClicks script;
    script.Click(12.0, MENU_PLAY);
    script.Click(16.0, MAP_GARAGE);
    script.Click(19.5, GARAGE_SHOP);
    script.Move(20.0, WAREHOUSE);  // its hint shows the price
    script.Click(21.0, WAREHOUSE);
    script.Click(22.0, SHOP_CLOSE);
    script.Click(23.0, GARAGE_HELP);
    script.Click(25.0, HELP_CLOSE);
    script.Click(26.5, GARAGE_MAP);
    script.Click(30.0, MAP_SHOP);
    script.Click(32.5, SHOP_CLOSE);
    script.Click(34.0, GARAGE_MAP);
    script.Click(37.0, MAP_PLAY);
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    // The garage, the shop with the hint, the help, the shop from the map, level 2.
    const double shots[] = {19.0, 20.6, 24.0, 32.0, 42.0};
    std::string snapshots;
    for (double t : shots) snapshots += (snapshots.empty() ? "" : ",") + std::to_string(FrameAt(t));
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(43.0)) + " --snapshots " + snapshots;
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("Can't find resource: garage"), std::string::npos) << log;
    EXPECT_EQ(log.find("Can't load resource: garage"), std::string::npos) << log;
    for (int shot = 0; shot < 5; ++shot) {
        char name[16];
        std::snprintf(name, sizeof name, "shot%03d.bmp", shot);
        EXPECT_GT(DistinctColours(folder / name), 100u) << name << " is drawn";
    }

    // The shop's title shows on its page only; the hint names the price over the button.
    EXPECT_EQ(Look(folder / "shot000.bmp", SHOP_TITLE), Colour::Other) << "the garage without a page";
    EXPECT_EQ(Look(folder / "shot001.bmp", SHOP_TITLE), Colour::Green);
    EXPECT_EQ(Look(folder / "shot001.bmp", WAREHOUSE_HINT), Colour::Paper);
    EXPECT_EQ(Look(folder / "shot003.bmp", SHOP_TITLE), Colour::Green) << "the map's Shop opens the shop at once";

    // The purchase is in the profile at once: the second warehouse level for 4 of the 30 points.
    tinyxml2::XMLDocument profiles;
    const fs::path document = profileFolder / "Profiles.xml";
    ASSERT_EQ(profiles.LoadFile(document.string().c_str()), tinyxml2::XML_SUCCESS) << document;
    const tinyxml2::XMLElement* profile = profiles.FirstChildElement("Profile");
    ASSERT_NE(profile, nullptr);
    const tinyxml2::XMLElement* upgrade = profile->FirstChildElement("Upgrade");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_STREQ(upgrade->Attribute("Warehouse"), "2");
    EXPECT_STREQ(upgrade->Attribute("Points"), "26");
    EXPECT_STREQ(upgrade->Attribute("CarSpeed"), "1,1,1,1,1");

    // Level 2 started with the bought warehouse (our shop document: 20, then 30).
    EXPECT_NE(log.find("Upgrades in force: warehouse 30,"), std::string::npos) << log;
}

}  // namespace
