// The main menu's dialogs through the game's own input path, on the virtual
// clock, from a first start with no profile: Change player, a new name typed
// on the keyboard in the empty second row (with Shift for the capitals and
// an '&', a Tab whose character the font has no glyph for, and a ninth
// character past the limit) and chosen, so the main menu greets the new
// player; then Options, where both volume sliders are dragged to new values
// and OK saves them; then Exit and Yes, which ends the program. The profile
// document is read back: still valid XML, the first player untouched, the
// new player's name stored with the '&' escaped, the volumes saved.
#include <fstream>
#include <string>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "e2e/game_run_fixture.h"
#include "e2e/input_script.h"

using namespace e2e;

namespace {

// The main menu's plates hang from the top edge: Options at x 344..511,
// Change player at 511..679, Exit at 679..853.
constexpr Point MENU_OPTIONS = {427, 30}, MENU_CHANGE_PLAYER = {595, 30}, MENU_EXIT = {766, 30};
// The change-player dialog: the second row (x 430..600, y 320.5..355.5) and
// the choose button beside the arrow once it rests on that row.
constexpr Point SECOND_ROW = {515, 338}, CHOOSE = {675, 335};
// The options panel: a slider's band starts at x 501 and is 196 long
// (value = (x - 501) * 100 / 196); Music at y 265.5, Effect at y 318.5.
constexpr int SLIDER_LEFT = 501, MUSIC_Y = 276, EFFECT_Y = 329;
constexpr int MUSIC_KNOB = SLIDER_LEFT + 98, EFFECT_KNOB = SLIDER_LEFT + 137;  // at 50 and 70
constexpr int MUSIC_TO = SLIDER_LEFT + 157, EFFECT_TO = SLIDER_LEFT + 49;      // 80.1 and 25.0
constexpr int MUSIC_SAVED = 80, EFFECT_SAVED = 25;
constexpr Point OPTIONS_OK = {680, 502};
// The Yes button of the exit question.
constexpr Point EXIT_YES = {664, 459};

const char* const TYPED_NAME = "Ann&Bo12";  // what the field keeps of A n n & Tab B o 1 2 3

// A rectangle of a screenshot differs between two shots (the plate's caption changed).
bool AreaDiffers(const fs::path& a, const fs::path& b, int x0, int y0, int x1, int y1) {
    int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
    unsigned char* pa = stbi_load(a.string().c_str(), &wa, &ha, &n, 3);
    unsigned char* pb = stbi_load(b.string().c_str(), &wb, &hb, &n, 3);
    int differing = 0;
    if (pa && pb && wa == wb && ha == hb)
        for (int y = y0; y < y1 && y < ha; ++y)
            for (int x = x0; x < x1 && x < wa; ++x)
                for (int c = 0; c < 3; ++c) differing += pa[(y * wa + x) * 3 + c] != pb[(y * wb + x) * 3 + c];
    stbi_image_free(pa);
    stbi_image_free(pb);
    return differing > 50;
}

const tinyxml2::XMLElement* ProfileNamed(const tinyxml2::XMLDocument& document, const std::string& name) {
    for (const tinyxml2::XMLElement* p = document.FirstChildElement("Profile"); p; p = p->NextSiblingElement("Profile")) {
        const char* user = p->Attribute("UserName");
        if (user && name == user) return p;
    }
    return nullptr;
}

int SettingOf(const tinyxml2::XMLElement* profile, const char* name) {
    const tinyxml2::XMLElement* settings = profile ? profile->FirstChildElement("Settings") : nullptr;
    int value = -1;
    if (settings) QueryIntAttribute(settings, name, &value);
    return value;
}

class MenusPlay : public GameRun {};

TEST_F(MenusPlay, NewPlayerTypedThenVolumesSavedThenExit) {
    InputScript script;
    // The menu has faded in and its plates hang by 12 s.
    script.Click(FrameAt(12.0), MENU_CHANGE_PLAYER);
    script.Click(FrameAt(13.0), SECOND_ROW);
    const struct {
        const char* key;
        bool shift;
    } keys[] = {{"a", true},  {"n", false}, {"n", false}, {"7", true}, {"tab", false},
                {"b", true},  {"o", false}, {"1", false}, {"2", false}, {"3", false}};
    int frame = FrameAt(13.6);
    for (const auto& k : keys) {
        script.Type(frame, k.key, k.shift);
        frame += 5;
    }
    const double typed = 16.0;
    script.Click(FrameAt(16.5), CHOOSE);
    const double greeted = 18.0;
    script.Click(FrameAt(19.0), MENU_OPTIONS);
    script.Drag(FrameAt(20.0), {MUSIC_KNOB, MUSIC_Y}, {MUSIC_TO, MUSIC_Y});
    script.Drag(FrameAt(21.0), {EFFECT_KNOB, EFFECT_Y}, {EFFECT_TO, EFFECT_Y});
    const double dragged = 22.0;
    script.Click(FrameAt(22.5), OPTIONS_OK);
    const double closed = 24.0;
    script.Click(FrameAt(24.5), MENU_EXIT);
    const double asked = 25.2;
    script.Click(FrameAt(25.5), EXIT_YES);
    {
        std::ofstream out(folder / "menus.txt");
        out << script.Text();
    }
    const double before = 11.5, afterExit = 30.0;  // no picture is taken once the game has ended
    std::string shots;
    for (double t : {before, typed, greeted, dragged, closed, asked, afterExit})
        shots += (shots.empty() ? "" : ",") + std::to_string(FrameAt(t));
    const int frameLimit = FrameAt(40.0);
    const std::string options = "--virtual-clock=" + std::to_string(STEP_MS) + " --input menus.txt --frames " +
                                std::to_string(frameLimit) + " --snapshots " + shots;
    ASSERT_EQ(Run(options), 0) << ReadBytes(folder / "run.out");

    for (int shot = 0; shot < 6; ++shot) {
        char name[16];
        std::snprintf(name, sizeof name, "shot%03d.bmp", shot);
        EXPECT_GT(DistinctColours(folder / name), 100u) << name << " is drawn";
    }
    EXPECT_TRUE(AreaDiffers(folder / "shot000.bmp", folder / "shot002.bmp", 511, 0, 679, 70))
        << "the Change player plate names the new player";

    // The document is still valid XML and holds both players.
    const fs::path path = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    const std::string raw = ReadBytes(path);
    EXPECT_NE(raw.find("UserName=\"Ann&amp;Bo12\""), std::string::npos) << raw;
    tinyxml2::XMLDocument profiles;
    ASSERT_EQ(profiles.LoadFile(path.string().c_str()), tinyxml2::XML_SUCCESS) << profiles.ErrorStr() << "\n" << raw;
    int count = 0;
    for (const tinyxml2::XMLElement* p = profiles.FirstChildElement("Profile"); p; p = p->NextSiblingElement("Profile")) ++count;
    EXPECT_EQ(count, 2);

    const tinyxml2::XMLElement* first = profiles.FirstChildElement("Profile");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Attribute("UserName"), nullptr);
    EXPECT_STRNE(first->Attribute("UserName"), TYPED_NAME) << "the first start's player is kept";
    EXPECT_EQ(SettingOf(first, "Music"), 50) << "the first player's volumes are untouched";
    EXPECT_EQ(SettingOf(first, "Effect"), 70);

    const tinyxml2::XMLElement* typedPlayer = ProfileNamed(profiles, TYPED_NAME);
    ASSERT_NE(typedPlayer, nullptr) << raw;
    EXPECT_EQ(typedPlayer, first->NextSiblingElement("Profile")) << "appended after the first";
    EXPECT_EQ(SettingOf(typedPlayer, "Music"), MUSIC_SAVED);
    EXPECT_EQ(SettingOf(typedPlayer, "Effect"), EFFECT_SAVED);
    EXPECT_EQ(SettingOf(typedPlayer, "Mute"), 0);

    EXPECT_FALSE(fs::exists(folder / "shot006.bmp")) << "Yes ended the game";
    // The new player is the current one.
    const std::string ini = ReadBytes(folder / "Options.ini");
    EXPECT_NE(ini.find("CurUser=1"), std::string::npos) << ini;
    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_EQ(log.find("Can't find resource"), std::string::npos) << log;
}

}  // namespace
