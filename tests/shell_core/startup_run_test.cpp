// The game's first seconds in the real engine loop, on the virtual clock: the
// fade from black, the splash, the startup loading and the main menu, with
// window-close requests sent through the real message path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/input_injection.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "app/game_loop.h"
#include "app/game_setup.h"
#include "shell/screen_fader.h"

namespace {

constexpr uint32_t STEP_MS = 10;
constexpr int FRAME_CAP = 2000;

struct FrameRecord {
    float time;          // game time of the frame
    GameState stateIn;   // state in force when the frame began
    bool fadingIn;       // the fader was running when the frame began
    GameState stateOut;  // state after the frame
    bool exitAllowed;    // what the window's close request would get
};

std::vector<FrameRecord> g_frames;
int g_closeInSplashFrame = 0;
int g_closeInMenuFrame = 0;

bool RecordingFrame() {
    FrameRecord r{gEngine->Timer_GetTime(), currentState, gScreenFader->active, currentState, false};
    const bool quit = GameFrame();
    r.stateOut = currentState;
    r.exitAllowed = GameExitQuery();
    g_frames.push_back(r);
    const int frame = static_cast<int>(g_frames.size());
    // Ask to close the window during the splash, and again in the main menu.
    if (frame == 50) {
        platform::InjectClose();
        g_closeInSplashFrame = frame;
    }
    if (currentState == GameState::MainMenu && !g_closeInMenuFrame && !gScreenFader->active) {
        platform::InjectClose();
        g_closeInMenuFrame = frame;
    }
    return quit || frame >= FRAME_CAP;
}

// The first frame (1-based) matching pred, or 0.
template <class Pred>
int FirstFrame(Pred pred) {
    for (size_t i = 0; i < g_frames.size(); ++i)
        if (pred(g_frames[i])) return static_cast<int>(i) + 1;
    return 0;
}

TEST(StartupRun, SplashLogoAndMainMenuOnTheVirtualClock) {
    const std::filesystem::path profiles = std::filesystem::temp_directory_path() / "shell_core_run_profiles";
    std::filesystem::remove_all(profiles);
    setenv("XDG_DATA_HOME", profiles.c_str(), 1);
    platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    platform::Clock::SetVirtual(true, STEP_MS);
    desktopWidth = 1024;
    desktopHeight = 768;

    SetupEngine();
    ASSERT_NE(gEngine, nullptr);
    gEngine->System_SetStateString(ENGINE_LOGFILE, L"shell_core_run.log");
    gEngine->System_SetStateFunc(ENGINE_FRAMEFUNC, RecordingFrame);
    ASSERT_TRUE(gEngine->System_Initiate()) << "the engine did not start";
    InitGame();
    gEngine->System_Start();
    ShutdownGame();
    gEngine->System_Shutdown();
    gEngine->Release();
    gEngine = nullptr;
    platform::Clock::SetVirtual(false);
    platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    std::filesystem::remove_all(profiles);

    ASSERT_FALSE(g_frames.empty());
    const float frameTime = g_frames[1].time - g_frames[0].time;
    const float tolerance = 2.5f * frameTime;

    // The first frame shows the splash under the black fader, which clears in
    // about 0.64 s; the splash's own timing starts only then.
    EXPECT_EQ(g_frames[0].stateIn, GameState::Splash);
    EXPECT_TRUE(g_frames[0].fadingIn);
    const int cleared = FirstFrame([](const FrameRecord& r) { return !r.fadingIn; });
    ASSERT_GT(cleared, 0);
    EXPECT_NEAR(g_frames[cleared - 1].time, 255.0f / 400.0f, tolerance);

    // 2 s hold, 0.73 s fade-out, 1.02 s fade-in, 2 s hold: then the fade to the loading.
    const int splashDone = FirstFrame([](const FrameRecord& r) { return r.stateIn == GameState::Splash && r.fadingIn && r.time > 1.0f; });
    ASSERT_GT(splashDone, 0);
    const float splashSeconds = g_frames[splashDone - 1].time - g_frames[cleared - 1].time;
    EXPECT_NEAR(splashSeconds, 2.0f + 255.0f / 350.0f + 255.0f / 250.0f + 2.0f, 3.0f * tolerance);

    // The loading begins at full black, 0.64 s later.
    const int loading = FirstFrame([](const FrameRecord& r) { return r.stateOut == GameState::StartupLoading; });
    ASSERT_GT(loading, 0);
    EXPECT_NEAR(g_frames[loading - 1].time - g_frames[splashDone - 1].time, 255.0f / 400.0f, tolerance);

    // Once the fader has cleared, one stage per frame; the 21st such frame enters the menu.
    const int firstStage = FirstFrame([](const FrameRecord& r) { return r.stateIn == GameState::StartupLoading && !r.fadingIn; });
    const int menu = FirstFrame([](const FrameRecord& r) { return r.stateOut == GameState::MainMenu; });
    ASSERT_GT(firstStage, 0);
    EXPECT_EQ(menu - firstStage + 1, 21);
    EXPECT_FALSE(g_frames[menu - 1].fadingIn);

    // Closing is refused in the splash and the loading, accepted in the menu.
    for (int i = 0; i < menu - 1; ++i) EXPECT_FALSE(g_frames[i].exitAllowed) << "frame " << i + 1;
    EXPECT_TRUE(g_frames[menu - 1].exitAllowed);
    EXPECT_GT(static_cast<int>(g_frames.size()), g_closeInSplashFrame + 1) << "the splash was closed";
    ASSERT_GT(g_closeInMenuFrame, 0);
    EXPECT_LE(static_cast<int>(g_frames.size()), g_closeInMenuFrame + 1) << "the menu did not close";
}

}  // namespace
