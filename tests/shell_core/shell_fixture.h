// shell_fixture.h — gives each test of the game shell fresh globals and an
// engine reference, and deletes what a test created.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "app/game_setup.h"

// Puts the shell's globals back to fixed start values before and after each test and holds an
// engine reference in between. TearDown calls ShutdownGame while gEngine is still set, and only
// then releases the engine and clears the pointer. A derived fixture that overrides TearDown has
// to call this one as its last step.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        gEngine = engineCreate(ENGINE_VERSION);
        ASSERT_NE(gEngine, nullptr);
    }

    void TearDown() override {
        ShutdownGame();
        // gtest runs TearDown even after a fatal failure in SetUp, so gEngine can be null here.
        if (gEngine) gEngine->Release();
        gEngine = nullptr;
        ResetState();
    }

    static void ResetState() {
        frameDelta = 0.0f;
        mouseX = mouseY = 0.0f;
        hoverFlag = 0;
        currentState = pendingState = previousState = GameState::Splash;
        LevelSubState = SubState::Playing;
        CurrentLevel = -1;
        CurrentSeason = 0;
        levelStarted = levelFinished = false;
        worldRunning = true;
        quitRequested = false;
        musicTimer = 0.0f;
        desktopWidth = 1024;
        desktopHeight = 768;
        ApplyDisplayMapping();
        fullscreenApplied = false;
    }
};
