// menu_fixture.h — what the menu tests share: the engine (not started: the
// tests feed its input state directly), sounds and music counted on a fake
// engine, a small text table, and a profile store in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_impl.h"
#include "engine/input_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/game_globals.h"
#include "shell/music_player.h"
#include "shell/profiles.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell_services/fake_engine.h"

namespace menu_test {

namespace fs = std::filesystem;

// Two different numbers, which Start files in the board's effects under the button sounds' names,
// so a test can tell one sound from the other.
constexpr EffectHandle SELECT = 1, CLICK = 2;

// The wording differs from item to item, so the text a dialog shows tells a test which message was
// chosen.
inline const char* TEXTS =
    "<Itm Name=\"No_name\" Text=\"Type a name\"/>"
    "<Itm Name=\"No_player\" Text=\"Last player stays\"/>"
    "<Itm Name=\"Delete_player\" Text=\"Delete?\"/>"
    "<Itm Name=\"changeplayer_error_max_players\" Text=\"Five at most\"/>"
    "<Itm Name=\"No_windowed_mode\" Text=\"No window\"/>"
    "<Itm Name=\"Sound_card_disabled\" Text=\"No sound\"/>"
    "<Itm Name=\"Exit_msg\" Text=\"Leave?\"/>"
    "<Itm Name=\"Exit_msg_ingame\" Text=\"Leave level?\"/>"
    "<Itm Name=\"Restart_level\" Text=\"Restart?\"/>"
    "<Itm Name=\"To_map\" Text=\"To the map?\"/>";

class MenuFixture : public ::testing::Test {
protected:
    // desktop: the display's size (a window needs more than 1024 x 768).
    void Start(int desktopWidth = 1920, int desktopHeight = 1080) {
        // mkdtemp writes the folder's unique name over the six X's, so it needs this writable
        // string and not a literal.
        std::string pattern = fs::temp_directory_path().string() + "/furrowly_menus_XXXXXX";
        dir = mkdtemp(pattern.data());
        // Cast down to the implementation because PressLeft and ReleaseKey write straight into its
        // input state. Sounds and music go to the separate fake engine instead.
        engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
        engine->System_SetStateString(ENGINE_INIFILE, platform::EnginePath(dir + "/Options.ini").c_str());
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        gEngine = engine;

        sound.soundsEndAtOnce = true;  // the ten-slot pool never fills
        board = std::make_unique<SoundBoard>(&sound, nullptr);
        board->effects["ButtonSelect"] = SELECT;
        board->effects["ButtonClick"] = CLICK;
        gSoundBoard = board.get();
        music = std::make_unique<MusicPlayer>(&sound, nullptr, 50);
        gMusicPlayer = music.get();
        texts = std::make_unique<CTexts>(TEXTS);
        gTexts = texts.get();

        // SavedNames and SavedSetting read Profiles.xml from this same folder under dir, so the
        // three paths must change together.
        profiles = std::make_unique<CProfiles>(engine, desktopWidth, desktopHeight,
                                               platform::EnginePath(dir + "/Quillmoor/Furrowly"));
        profiles->LoadProfile(0);
        gProfiles = profiles.get();
    }
    void SetUp() override { Start(); }
    void TearDown() override {
        // The globals are cleared before anything they point to goes away. The store goes before
        // the engine it was given, and the folder is deleted last.
        gProfiles = nullptr;
        gTexts = nullptr;
        gMusicPlayer = nullptr;
        gSoundBoard = nullptr;
        gEngine = nullptr;
        profiles.reset();
        engine->System_SetStateString(ENGINE_INIFILE, nullptr);
        engine->Release();
        fs::remove_all(dir);
    }

    // The store's first profile is made for the system user; these follow it.
    void AddPlayers(const std::vector<std::wstring>& names) {
        for (const std::wstring& name : names) profiles->AddProfile(name.c_str());
    }
    // The players' names as saved on disk, in order.
    std::vector<std::string> SavedNames() const {
        // Reads the file afresh instead of asking the store, so a change that was not saved does
        // not show. A missing or empty file fails the check below and gives no names.
        tinyxml2::XMLDocument document;
        std::ifstream file(dir + "/Quillmoor/Furrowly/Profiles.xml", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        document.Parse(text.str().c_str());
        EXPECT_FALSE(document.Error()) << document.ErrorStr();
        std::vector<std::string> names;
        // The profiles are siblings at the top of the document, with no root element around them.
        // One without a name still adds an empty string, which keeps positions in step.
        for (const tinyxml2::XMLElement* p = document.FirstChildElement("Profile"); p; p = p->NextSiblingElement("Profile"))
            names.push_back(p->Attribute("UserName") ? p->Attribute("UserName") : "");
        return names;
    }
    std::string SavedSetting(const char* name) const {
        tinyxml2::XMLDocument document;
        std::ifstream file(dir + "/Quillmoor/Furrowly/Profiles.xml", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        document.Parse(text.str().c_str());
        const tinyxml2::XMLElement* p = document.FirstChildElement("Profile");
        // Steps from the first profile to the current one: index 2 takes two steps and ends on the
        // third. This relies on the file keeping the store's order.
        for (int i = profiles->currentIndex; p && i > 0; --i) p = p->NextSiblingElement("Profile");
        const tinyxml2::XMLElement* settings = p ? p->FirstChildElement("Settings") : nullptr;
        const char* value = settings ? settings->Attribute(name) : nullptr;
        // An empty result can also mean that the profile, its Settings or the attribute is
        // missing.
        return value ? value : "";
    }

    // The frame's input as the engine keeps it.
    void PressLeft() { engine->input.keys[VK_LBUTTON_CODE] |= KEY_BIT_DOWN; }
    // The bit is added to those already set, so a press and a release within one frame both stand.
    void ReleaseKey(int key) { engine->input.keys[key] |= KEY_BIT_UP; }
    void NextFrame() { engine->InputClearFrame(); }

    std::string dir;
    Engine_Impl* engine = nullptr;
    // Declared before the board and the music player, which hold its address: members are
    // destroyed in reverse order, so it outlives both.
    FakeEngine sound;
    std::unique_ptr<SoundBoard> board;
    std::unique_ptr<MusicPlayer> music;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CProfiles> profiles;
};

}  // namespace menu_test
