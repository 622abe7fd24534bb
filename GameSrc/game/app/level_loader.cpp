// level_loader.cpp — the level loading driver.
#include "level_loader.h"

#include "game_loop.h"
#include "level/panels/golden_time_panel.h"
#include "level/panels/start_mission_dialog.h"
#include "level_start.h"
#include "platform/heap_settings.h"
#include "shell/game_globals.h"
#include "shell/loading_screen.h"

void RunLevelLoader(LevelStageFunction levelStartStep) {
    if (!gLoadingScreen) return;
    const int progress = gLoadingScreen->Progress();
    if (progress < 100) {
        if (levelStartStep) levelStartStep(progress);
        if (LevelStartRefused()) {
            // The level cannot be built: back to where the player came from.
            BeginTransition(previousState == GameState::LevelLoading ? GameState::MainMenu : previousState);
            return;
        }
    } else {
        if (gStartMissionDialog && gGoldenTimePanel) gStartMissionDialog->show(CurrentLevel, gGoldenTimePanel->goldTime);
        levelStarted = false;
        platform::ReturnFreeMemory();  // what decoding the pictures took
        BeginTransition(GameState::Level);
    }
    gLoadingScreen->Advance();
}
