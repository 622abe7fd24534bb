// From the main menu to a level and back through the game's own input path,
// on the virtual clock with a first run's profile: Play in the main menu
// opens the map after the opening comics (skipped), the map's Play starts
// level 1 after the first season's comics (skipped), the level is won with the
// mouse, and Enter on the end screen returns to the map, where the first
// buoy shows the won level and the second one is the next to play. The
// profile holds the win; the screenshots of the map show the buoys' states.
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "e2e/first_level_points.h"
#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"
#include "screens/map/map.h"

using namespace e2e;

namespace {

// The main menu's Play plate hangs from the top edge at x 171..344.
constexpr Point MENU_PLAY = {250, 30};
// The map bar's Play button once it has slid in: x 896..1024, y 702..768.
constexpr Point MAP_PLAY = {960, 735};
// Skip on the comics screen: a first run's opening comics come before the map,
// the first season's comics before level 1; both are skipped, each taking
// the time of its transitions.
constexpr Point COMICS_SKIP = {897, 733};
constexpr double OPENING_COMICS = 4.0, SEASON_COMICS = 5.0;
// The first two buoys of the map document (content/layouts/map.txt).
constexpr Point BUOY_1 = {91, 190}, BUOY_2 = {106, 129};

// What a buoy shows, told by the colour of its float under the band.
enum class Buoy { NotWon, Won, Gold, Current, Unknown };

Buoy BuoyAt(const fs::path& bmp, Point buoy) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    if (!px) return Buoy::Unknown;
    // Left of the tick and the star, below the white band, inside the float however it bobs.
    const int x = buoy.x - 5, y = buoy.y + 9;
    const unsigned char* p = px + (y * w + x) * 3;
    const int r = p[0], g = p[1], b = p[2];
    stbi_image_free(px);
    if (b > r && b > g) return Buoy::Current;
    if (r > 150 && g > 150 && b < 120) return Buoy::Gold;
    if (g > r && g > b) return Buoy::Won;
    if (r > g && r > b) return Buoy::NotWon;
    return Buoy::Unknown;
}

class MapPlay : public GameRun {};

TEST_F(MapPlay, FromTheMainMenuThroughTheMapIntoLevelOneAndBack) {
    InputScript script;
    constexpr double map = OPENING_COMICS, level = OPENING_COMICS + SEASON_COMICS;
    script.Click(FrameAt(12.0), MENU_PLAY);   // the main menu has faded in and its plates hang
    script.Click(FrameAt(15.0), COMICS_SKIP);
    script.Move(FrameAt(map + 13.5), {600, 400});  // away from the bar while the map is shown
    script.Click(FrameAt(map + 16.0), MAP_PLAY);   // the bar has slid in
    script.Click(FrameAt(map + 21.0), COMICS_SKIP);
    script.Key(FrameAt(level + 24.0), "enter");    // the start window: the level begins
    const double playStart = level + 26.0, playEnd = level + 108.0;
    for (double t = playStart; t < playEnd; t += 4.0) {
        const int f = FrameAt(t);
        script.Click(f, SeedPacket());
        SweepBottomRow(script, f + 4);
        script.Click(f + 12, SeedPacket());
        SweepBottomRow(script, f + 16);
    }
    for (double t = playEnd + 2.0; t < playEnd + 8.0; t += 1.0) script.Key(FrameAt(t), "enter");  // leave the end screen
    script.Move(FrameAt(playEnd + 8.5), {600, 400});
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    const double mapBefore = map + 15.5, mapAfter = playEnd + 14.0;
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(mapAfter + 1.0)) + " --snapshots " +
                                std::to_string(FrameAt(11.5)) + "," + std::to_string(FrameAt(mapBefore)) + "," +
                                std::to_string(FrameAt(level + 30.0)) + "," + std::to_string(FrameAt(mapAfter));
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    const std::string log = ReadLogAscii(folder / "game.log");
    for (const char* name : {"map_", "awards_tex", "authors", "help_", "cloud_", "weather_"})
        EXPECT_EQ(log.find(std::string("Can't find resource: ") + name), std::string::npos) << log;
    for (int shot = 0; shot < 4; ++shot) {
        char name[16];
        std::snprintf(name, sizeof name, "shot%03d.bmp", shot);
        EXPECT_GT(DistinctColours(folder / name), 100u) << name << " is drawn";
    }

    // The map before the level: the first level is the next to play, the second not won.
    EXPECT_EQ(BuoyAt(folder / "shot001.bmp", BUOY_1), Buoy::Current);
    EXPECT_EQ(BuoyAt(folder / "shot001.bmp", BUOY_2), Buoy::NotWon);

    // The profile: level 1 won (one record).
    tinyxml2::XMLDocument profiles;
    const fs::path document = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    ASSERT_EQ(profiles.LoadFile(document.string().c_str()), tinyxml2::XML_SUCCESS) << document;
    const tinyxml2::XMLElement* profile = profiles.FirstChildElement("Profile");
    ASSERT_NE(profile, nullptr);
    const tinyxml2::XMLElement* progress = profile->FirstChildElement("Progress");
    const tinyxml2::XMLElement* record = progress ? progress->FirstChildElement("Level") : nullptr;
    ASSERT_NE(record, nullptr) << "no won level in the profile";
    EXPECT_EQ(record->NextSiblingElement("Level"), nullptr);
    int rang = -1;
    QueryIntAttribute(record, "Rang", &rang);

    // Back on the map: the first buoy shows the win (gold or not), the second is next.
    EXPECT_EQ(BuoyAt(folder / "shot003.bmp", BUOY_1), rang == 1 ? Buoy::Gold : Buoy::Won) << "rang " << rang;
    EXPECT_EQ(BuoyAt(folder / "shot003.bmp", BUOY_2), Buoy::Current);
}

}  // namespace
