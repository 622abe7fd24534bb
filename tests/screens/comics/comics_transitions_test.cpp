// comics_transitions_test.cpp — which screen follows when the game changes
// state, now that comics stand between some of them: the opening comics for a
// player who has not seen them, a season's comics before its first level
// (loaded behind them), the closing comics after the last level is won, and
// the comics closed when they are left. The real start-up makes every object
// on the recording device; the comics read a document made here.
#include <filesystem>

#include "app/game_loop.h"
#include "app/game_setup.h"
#include "app/level_lifecycle.h"
#include "app/startup_loader.h"
#include "engine/engine.h"
#include "platform/graphics_device.h"
#include "screens/comics_fixture.h"
#include "shell/display_mapping.h"
#include "shell/profiles.h"

using namespace comics_test;

namespace {

class ComicsTransitions : public ::testing::Test {
protected:
    void SetUp() override {
        const auto profiles = std::filesystem::temp_directory_path() / "screens_comics_transitions_profiles";
        std::filesystem::remove_all(profiles);
        setenv("XDG_DATA_HOME", profiles.c_str(), 1);
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        desktopWidth = 1024;
        desktopHeight = 768;
        SetupEngine();
        ASSERT_NE(gEngine, nullptr);
        gEngine->System_SetStateString(ENGINE_LOGFILE, L"comics_transitions_test.log");
        gEngine->System_SetStateBool(ENGINE_USESOUND, false);
        ASSERT_TRUE(gEngine->System_Initiate());
        InitGame();
        for (int stage = 0; stage < 100; stage += STARTUP_LOGO_STEP) StartupStage(stage);
        delete gComics;
        gComics = new CComics(DocumentText(SeventeenPages()).c_str());
    }
    void TearDown() override {
        if (currentState == GameState::Level || currentState == GameState::Comics) TeardownLevel();
        ShutdownGame();
        gEngine->System_Shutdown();
        gEngine->Release();
        gEngine = nullptr;
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // The state in force after a change from `from` to `to`.
    GameState Switch(GameState from, GameState to) {
        currentState = from;
        pendingState = to;
        ApplyPendingState();
        return currentState;
    }
};

TEST_F(ComicsTransitions, TheOpeningComicsComeBeforeTheMapUntilSeen) {
    ASSERT_NE(gProfiles, nullptr);
    gProfiles->SetComics(0);
    EXPECT_EQ(Switch(GameState::MainMenu, GameState::Map), GameState::Comics);
    EXPECT_EQ(gComics->Kind(), CComics::OPENING);
    EXPECT_EQ(gComics->pageCount, 4);

    gComics->Start(CComics::OPENING);  // left again: the comics close
    EXPECT_EQ(Switch(GameState::Comics, GameState::Map), GameState::Map);
    EXPECT_EQ(gComics->Kind(), CComics::NONE);

    gProfiles->SetComics(1);
    EXPECT_EQ(Switch(GameState::MainMenu, GameState::Map), GameState::Map);
    EXPECT_EQ(gComics->Kind(), CComics::NONE);
}

TEST_F(ComicsTransitions, ASeasonsFirstLevelWaitsBehindItsComics) {
    const struct {
        int level;
        GameState state;
        int kind;
    } cases[] = {
        {0, GameState::Comics, 4},   {8, GameState::Comics, 6},  {19, GameState::Comics, 9},
        {30, GameState::Comics, 12}, {39, GameState::Comics, 15}, {1, GameState::Level, CComics::NONE},
        {49, GameState::Level, CComics::NONE},
    };
    for (const auto& c : cases) {
        CurrentLevel = c.level;
        EXPECT_EQ(Switch(GameState::LevelLoading, GameState::Level), c.state) << "level " << c.level;
        EXPECT_EQ(gComics->Kind(), c.kind) << "level " << c.level;
        if (c.state == GameState::Comics) {
            // Their end leads into the level and closes them.
            EXPECT_EQ(Switch(GameState::Comics, GameState::Level), GameState::Level) << "level " << c.level;
            EXPECT_EQ(gComics->Kind(), CComics::NONE);
        }
    }
}

TEST_F(ComicsTransitions, TheClosingComicsFollowTheLastLevelWon) {
    const struct {
        int level;
        bool finished;
        GameState state;
    } cases[] = {
        {49, true, GameState::Comics},
        {49, false, GameState::Map},  // left through the in-game menu
        {48, true, GameState::Map},
    };
    for (const auto& c : cases) {
        CurrentLevel = c.level;
        levelFinished = c.finished;
        EXPECT_EQ(Switch(GameState::Level, GameState::Map), c.state) << "level " << c.level;
        if (c.state == GameState::Comics) {
            EXPECT_EQ(gComics->Kind(), CComics::CLOSING);
            EXPECT_EQ(gComics->pageCount, 1);
            EXPECT_EQ(Switch(GameState::Comics, GameState::Map), GameState::Map);
        }
        EXPECT_EQ(gComics->Kind(), CComics::NONE);
    }
    levelFinished = false;
}

}  // namespace
