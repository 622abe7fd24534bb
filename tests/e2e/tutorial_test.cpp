// A new player's first level through the game's own input path: the tutor
// welcomes them when the level starts, the next step darkens the farm around
// the seed packet, a click elsewhere is not taken, a click on the packet and
// then a right click move the lesson on, and Skip with Yes ends it. What each
// step shows is read from the screenshots: where the tutor stands and which
// places the spotlight leaves bright.
#include "e2e/first_level_points.h"
#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"
#include "screens/tutorial/tutorial_message.h"

using namespace e2e;

namespace {

// The first season's comics come before level 1: their Skip.
constexpr Point COMICS_SKIP = {897, 733};
const Point SEED = SeedPacket();
constexpr Point FARM = {600, 300};       // grass, never in a spotlight of lesson 1's first steps
constexpr Point BED = {200, 330};        // the open row, lit by the sowing step
// The tutor's straw hat, standing left and (mirrored) right.
constexpr int HAT_X = 68, HAT_Y = 374;
constexpr Point HAT_LEFT = {static_cast<int>(CTutorialMessage::CHARACTER_X) + HAT_X, HAT_Y};
constexpr Point HAT_RIGHT = {static_cast<int>(CTutorialMessage::FLIPPED_CHARACTER_X + CTutorialMessage::CHARACTER_WIDTH) - HAT_X,
                             HAT_Y};
// Skip under the tutor standing right, and the question's Yes.
constexpr Point SKIP = {static_cast<int>(CTutorialMessage::FLIPPED_CHARACTER_X + CTutorialMessage::SKIP_OFFSET_X +
                                         CTutorialMessage::SKIP_WIDTH / 2),
                        static_cast<int>(CTutorialMessage::SKIP_Y + CTutorialMessage::SKIP_HEIGHT / 2)};
constexpr Point YES = {664, 459};

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Sum() const { return r + g + b; }
};

Rgb PixelAt(const fs::path& bmp, Point p) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(bmp.string().c_str(), &w, &h, &n, 3);
    Rgb c;
    if (!px || p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return c;
    const unsigned char* q = px + (p.y * w + p.x) * 3;
    c = {q[0], q[1], q[2]};
    stbi_image_free(px);
    return c;
}

// The straw hat: light yellow.
bool HatAt(const fs::path& bmp, Point p) {
    const Rgb c = PixelAt(bmp, p);
    return c.r > 215 && c.g > 170 && c.b < 110;
}

// The spotlight's bands take well over a third of the light away.
bool Darker(const fs::path& shot, const fs::path& bright, Point p) {
    return PixelAt(shot, p).Sum() * 10 < PixelAt(bright, p).Sum() * 7;
}

class Tutorial : public GameRun {};

TEST_F(Tutorial, ANewPlayersFirstStepsMoveOnOnlyOnTheAskedClicks) {
    InputScript script;
    script.Click(FrameAt(12.0), COMICS_SKIP);
    script.Key(FrameAt(19.0), "enter");  // the start window: the level begins, the tutor speaks
    script.Click(FrameAt(23.0), FARM);   // a click anywhere goes on
    script.Click(FrameAt(25.0), BED);    // not the seed: refused
    script.Click(FrameAt(27.0), SEED);   // the seed is taken
    script.Click(FrameAt(29.0), FARM, 2);  // a right click puts it back
    script.Click(FrameAt(31.5), SKIP);
    script.Click(FrameAt(33.0), YES);
    {
        std::ofstream out(folder / "play.txt");
        out << script.Text();
    }
    const double shots[] = {22.0, 24.5, 26.0, 28.5, 30.5, 35.0};
    std::string snapshots;
    for (double t : shots) snapshots += (snapshots.empty() ? "" : ",") + std::to_string(FrameAt(t));
    const std::string options = "--level 1 --virtual-clock=" + std::to_string(STEP_MS) + " --input play.txt --frames " +
                                std::to_string(FrameAt(36.0)) + " --snapshots " + snapshots;
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");
    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("Can't find resource: tutorial"), std::string::npos) << log;
    EXPECT_EQ(log.find("Tutorial:"), std::string::npos) << log;

    const fs::path welcome = folder / "shot000.bmp", takeSeed = folder / "shot001.bmp",
                   afterWrongClick = folder / "shot002.bmp", putBack = folder / "shot003.bmp",
                   sowing = folder / "shot004.bmp", skipped = folder / "shot005.bmp";
    // The welcome: the tutor on the left, nothing darkened.
    EXPECT_TRUE(HatAt(welcome, HAT_LEFT));
    EXPECT_FALSE(HatAt(welcome, HAT_RIGHT));
    // Take the seed: the tutor on the right, the farm dark around the bright packet.
    for (const fs::path& shot : {takeSeed, afterWrongClick, putBack}) {
        EXPECT_TRUE(HatAt(shot, HAT_RIGHT)) << shot;
        EXPECT_TRUE(Darker(shot, welcome, FARM)) << shot;
        EXPECT_FALSE(Darker(shot, welcome, SEED)) << shot << ": the packet stays in the light";
    }
    // After the right click: sowing is shown on the row, the packet is dark.
    EXPECT_TRUE(Darker(sowing, welcome, SEED));
    EXPECT_FALSE(Darker(sowing, welcome, BED));
    // Skipped: no tutor, nothing darkened.
    EXPECT_FALSE(HatAt(skipped, HAT_RIGHT));
    EXPECT_FALSE(HatAt(skipped, HAT_LEFT));
    EXPECT_FALSE(Darker(skipped, welcome, FARM));
}

}  // namespace
