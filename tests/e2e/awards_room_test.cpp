// Map -> awards room -> map through the game's own input path, with a player
// who won the first season all in gold: the room shows that season's award
// and keeps the next one covered, its Map button leads back to the map.
#include <fstream>
#include <string>

#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"
#include "screens/awards/awards_room.h"

using namespace e2e;

namespace {

constexpr int FIRST_SEASON_LEVELS = 8;

constexpr Point MENU_PLAY = {250, 30};    // the main menu's Play plate
constexpr Point MAP_ROOM = {512, 735};    // the map bar's Room button once in
constexpr Point ROOM_MAP = {512, 735};    // the room's Map button once in
constexpr Point AWAY = {600, 400};

Point Centre(int award) {
    const RoomAwardPlace& p = CAwardsRoom::PLACES[award];
    return {static_cast<int>(p.x + p.w / 2), static_cast<int>(p.y + p.h / 2)};
}

// The colour at p of a snapshot.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
Rgb PixelAt(const fs::path& bmp, Point p) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    Rgb c;
    if (!px) return c;
    const unsigned char* q = px + (p.y * w + p.x) * 3;
    c = {q[0], q[1], q[2]};
    stbi_image_free(px);
    return c;
}
bool Golden(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; }

class AwardsRoomRun : public GameRun {};

TEST_F(AwardsRoomRun, FromTheMapIntoTheRoomAndBack) {
    // A player past the opening comics and the tutorial with the first season won in gold.
    const fs::path profileFolder = folder / "profiles" / "Quillmoor" / "Furrowly";
    fs::create_directories(profileFolder);
    {
        std::ofstream profile(profileFolder / "Profiles.xml");
        profile << "<Profile UserName=\"player\" Comics=\"1\" Tutorial=\"1\"><Progress>";
        for (int i = 0; i < FIRST_SEASON_LEVELS; ++i) profile << "<Level Rang=\"1\" Time=\"100\"/>";
        profile << "</Progress></Profile>";
    }
    InputScript script;
    script.Click(FrameAt(12.0), MENU_PLAY);
    script.Move(FrameAt(13.0), AWAY);
    script.Click(FrameAt(15.5), MAP_ROOM);
    script.Move(FrameAt(17.5), AWAY);
    script.Click(FrameAt(20.0), ROOM_MAP);
    script.Move(FrameAt(20.5), AWAY);
    {
        std::ofstream out(folder / "room.txt");
        out << script.Text();
    }
    const double inRoom = 19.0, backOnMap = 23.0;
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input room.txt --frames " +
                                std::to_string(FrameAt(backOnMap + 0.5)) + " --snapshots " +
                                std::to_string(FrameAt(inRoom)) + "," + std::to_string(FrameAt(backOnMap));
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    const std::string log = ReadLogAscii(folder / "game.log");
    for (const char* name : {"room_", "award", "garage_buttons", "gg_buttons"})
        EXPECT_EQ(log.find(std::string("Can't find resource: ") + name), std::string::npos) << log;

    // In the room: the first season's cup shows, the second season's medal is covered.
    const fs::path room = folder / "shot000.bmp";
    EXPECT_TRUE(Golden(PixelAt(room, {Centre(0).x, Centre(0).y - 40})))  << "the cup's bowl";
    EXPECT_FALSE(Golden(PixelAt(room, Centre(1)))) << "the medal is under its cover";
    // Back on the map: water where the room has its wall.
    const Rgb water = PixelAt(folder / "shot001.bmp", {20, 380});
    EXPECT_GT(water.b, water.r) << "the map is shown again";
}

}  // namespace
