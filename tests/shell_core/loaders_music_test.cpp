// The startup loader's twenty stages and its 21st frame, the level loader's
// eleven frames, the loading displays, and the level music's rotation with the
// N key.
#include "shell_fixture.h"

#include <vector>

#include "engine/resource_manager.h"
#include "app/game_loop.h"
#include "shell/level_hint.h"
#include "app/level_loader.h"
#include "shell/loading_screen.h"
#include "shell/logo_progress.h"
#include "app/music_cycle.h"
#include "shell/music_player.h"
#include "shell/screen_fader.h"
#include "app/startup_loader.h"
#include "shell/texts.h"

#include <tinyxml2.h>

namespace {

// Puts the fader at rest, as it is once its opening fade has cleared. A new fader starts active,
// so without this the tests could not tell a fade begun by a loader from the opening one.
class LoaderTest : public ShellTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before the globals are filled.
        ShellTest::SetUp();
        gResourceManager = new ResourceManager(nullptr);  // nothing declared: every fetch misses
        gScreenFader = new CScreenFader();
        gScreenFader->active = false;
        gScreenFader->direction = +1;
    }
};

TEST_F(LoaderTest, StartupStagesRunOncePerFrameAndTheTwentyFirstFrameEntersTheMainMenu) {
    // The x below is 512 less half the full width of 609, so the logo is centred on the given
    // point.
    gLogoProgress = new CLogoProgress(512.0f, 384.0f, STARTUP_LOGO_STEP);
    EXPECT_FLOAT_EQ(gLogoProgress->x, 207.5f);
    EXPECT_FLOAT_EQ(gLogoProgress->y, 246.0f);
    currentState = GameState::StartupLoading;
    // Any value but -1 will do: the check after the last frame then shows that the loader reset
    // it.
    CurrentLevel = 7;

    for (int frame = 1; frame <= 20; ++frame) {
        RunStartupLoader();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_EQ(currentState, GameState::StartupLoading);
        // The step is 5, so the bar reaches 100 on frame 20, one frame before the state changes.
        EXPECT_EQ(gLogoProgress->Progress(), frame * 5);
        // Frame n runs stage 5 (n - 1): documents at 5, hint lines at 10, sound and
        // texts at 20, the loading screen at 45, the seed cursor at 70, the top bar at 80.
        EXPECT_EQ(levelDocument != nullptr, frame >= 2);
        // Comparing with the frame number checks both sides: the object must be missing before its
        // stage and present from then on. Stage 10 is frame 10 / 5 + 1 = 3.
        EXPECT_EQ(gLevelHint != nullptr, frame >= 3);
        EXPECT_EQ(gTexts != nullptr, frame >= 5);
        EXPECT_EQ(gLoadingScreen != nullptr, frame >= 10);
        EXPECT_EQ(gSeedCursor != nullptr, frame >= 15);
        EXPECT_EQ(gTopBar != nullptr, frame >= 17);
    }
    // All stages are done by now; this frame only finishes, and the progress stays at 100.
    RunStartupLoader();
    EXPECT_EQ(currentState, GameState::MainMenu);
    EXPECT_EQ(gLogoProgress->Progress(), 100);
    EXPECT_FALSE(gScreenFader->active) << "the main menu is entered without a fade";
    EXPECT_EQ(CurrentLevel, -1);
    // A step of 10 gives a level load its ten stages.
    EXPECT_EQ(gLoadingScreen->step, 10);
    EXPECT_NE(gMusicPlayer, nullptr);
    EXPECT_NE(gSoundBoard, nullptr);
    // Missing documents leave empty documents; missing texts are empty.
    EXPECT_EQ(levelDocument->FirstChildElement(), nullptr);
    EXPECT_STREQ(gTexts->GetText(L"Menu"), L"");
}

// Kept outside the test because the loader is given a plain function, which has no other place to
// record to. It outlives a test, so it must be cleared before use.
std::vector<int> g_stages;
void RecordStage(int stage) { g_stages.push_back(stage); }

TEST_F(LoaderTest, LevelLoadTakesElevenFramesFromTheFirstStageToTheFade) {
    gLoadingScreen = new CLoadingScreen(10);
    currentState = pendingState = GameState::LevelLoading;
    // Set so that the check for false at the end shows the loader's own write.
    levelStarted = true;
    g_stages.clear();
    for (int frame = 1; frame <= 10; ++frame) {
        RunLevelLoader(RecordStage);
        EXPECT_FALSE(gScreenFader->active) << "frame " << frame;
    }
    EXPECT_EQ(g_stages, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    // The eleventh frame records no further stage: it starts the fade and requests the level
    // through pendingState.
    RunLevelLoader(RecordStage);
    EXPECT_EQ(g_stages.size(), 10u);
    EXPECT_TRUE(gScreenFader->active);
    EXPECT_EQ(pendingState, GameState::Level);
    EXPECT_FALSE(levelStarted);

    // A restart: the switch back into the loading starts the bar empty again.
    currentState = GameState::Level;
    pendingState = GameState::LevelLoading;
    // Applies the requested state, keeps the old one in previousState and, on entering
    // LevelLoading, empties the bar. Without that a second load would start from the progress of
    // the first.
    ApplyPendingState();
    EXPECT_EQ(currentState, GameState::LevelLoading);
    EXPECT_EQ(previousState, GameState::Level);
    EXPECT_EQ(gLoadingScreen->Progress(), 0);
    EXPECT_EQ(gLoadingScreen->filledWidth, 0.0f);
}

TEST_F(LoaderTest, ProgressDisplaysGrowAndClamp) {
    CLoadingScreen loading(30);
    // Three steps of 30 make 90, and the bar is 90 % of its full width of 379. A fourth would make
    // 120 and is held at 100.
    for (int i = 0; i < 3; ++i) loading.Advance();
    EXPECT_EQ(loading.Progress(), 90);
    EXPECT_FLOAT_EQ(loading.filledWidth, 379.0f * 0.9f);
    EXPECT_FLOAT_EQ(loading.bar.GetWidth(), loading.filledWidth);
    loading.Advance();
    EXPECT_EQ(loading.Progress(), 100);
    loading.Reset();
    EXPECT_EQ(loading.Progress(), 0);

    CLogoProgress logo(512.0f, 384.0f, 5);
    // 30 x 5 = 150, held at 100, so the width stops at the full 609.
    for (int i = 0; i < 30; ++i) logo.Advance();
    EXPECT_EQ(logo.Progress(), 100);
    EXPECT_FLOAT_EQ(logo.filledWidth, 609.0f);
}

// The player starts at volume 80, the level the fades leave and return to. The season picks the
// playlist, so Position() must read the same index 2 that is set here.
class MusicCycleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gMusicPlayer = new MusicPlayer(gEngine, nullptr, 80);
        CurrentSeason = 2;
    }
    int Position() const { return gMusicPlayer->playlists[2].position; }
};

TEST_F(MusicCycleTest, FadesOutChangesTrackAndFadesInEvery150Seconds) {
    musicTimer = 4.5f;
    frameDelta = 0.5f;
    // Only the difference counts, so the test does not depend on where the playlist starts.
    const int start = Position();
    struct Step {
        float timer;
        int volume;
        int trackChanges;
    };
    // The timer as it stood before the update picks the phase: the second row starts at 4.0, so it
    // still only counts down to 3.5. Fading out, the volume is 40 x (timer - 2), so 3.0 gives 40
    // and 2.5 gives 20; fading in, it is 40 x (2 - timer), so 1.5 gives 20. Both fades thus take 2
    // seconds at volume 80.
    const Step steps[] = {
        {4.0f, 80, 0}, {3.5f, 80, 0},  // 4 or more: only the countdown
        {3.0f, 40, 0}, {2.5f, 20, 0},  // fading out
        {2.0f, 0, 1},                  // held at 2: the next track starts
        {1.5f, 20, 1}, {1.0f, 40, 1}, {0.5f, 60, 1},
        {150.0f, 80, 1},               // faded in: the cycle restarts
        {149.5f, 80, 1},
    };
    for (const Step& s : steps) {
        UpdateMusicCycle();
        SCOPED_TRACE(testing::Message() << "timer " << s.timer);
        EXPECT_FLOAT_EQ(musicTimer, s.timer);
        EXPECT_EQ(gMusicPlayer->volume, s.volume);
        EXPECT_EQ(Position() - start, s.trackChanges);
    }
}

TEST_F(MusicCycleTest, NKeySkipsToTheTrackChangeOnlyAbove4Point1) {
    // With no time passing, a change of the timer can come only from the key.
    frameDelta = 0.0f;
    // Exactly at the limit the key does nothing, so pressing it again during a change cannot set
    // the timer back.
    musicTimer = 4.1f;
    UpdateLevelMusic(false, true);
    EXPECT_FLOAT_EQ(musicTimer, 4.1f);
    musicTimer = 100.0f;
    UpdateLevelMusic(false, false);
    EXPECT_FLOAT_EQ(musicTimer, 100.0f);
    UpdateLevelMusic(false, true);
    EXPECT_FLOAT_EQ(musicTimer, 4.05f);
    // The change runs at once: faded out and the next track started 2.05 s later.
    const int start = Position();
    frameDelta = 0.25f;
    // Eight frames of 0.25 take the timer from 4.05 to 2.05, just short of the change. The ninth
    // would pass 2 and is the one that starts the next track.
    for (int frame = 1; frame <= 8; ++frame) UpdateLevelMusic(false, false);
    EXPECT_LT(gMusicPlayer->volume, 80);
    EXPECT_EQ(Position(), start);
    UpdateLevelMusic(false, false);
    EXPECT_EQ(Position() - start, 1);
}

TEST_F(MusicCycleTest, WeatherHoldsTheRotation) {
    // A time inside the fade-out: without the hold this update would bring the timer to 2.5 and
    // the volume to 20.
    musicTimer = 3.0f;
    frameDelta = 0.5f;
    UpdateLevelMusic(true, false);
    EXPECT_FLOAT_EQ(musicTimer, 3.0f);
    EXPECT_EQ(gMusicPlayer->volume, 80);
}

}  // namespace
