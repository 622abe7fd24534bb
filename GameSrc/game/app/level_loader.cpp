// level_loader.cpp — the level loading driver.
#include "level_loader.h"

#include "shell/game_globals.h"
#include "game_loop.h"
#include "shell/loading_screen.h"

void RunLevelLoader(LevelStageFunction levelStartStep) {
    if (!gLoadingScreen) return;
    const int progress = gLoadingScreen->Progress();
    if (progress < 100) {
        if (levelStartStep) levelStartStep(progress);
    } else {
        // Waits for CStartMissionDialog and CGoldenTimePanel: the dialog is prepared
        // with CurrentLevel and the panel's target time.
        levelStarted = false;
        BeginTransition(GameState::Level);
    }
    gLoadingScreen->Advance();
}
