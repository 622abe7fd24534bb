// startup_loader.h — the startup loading: one stage per frame creates the
// game's documents, texts and single-instance objects while the logo fills;
// the frame after the last stage enters the main menu (without a fade).
#pragma once

constexpr int STARTUP_LOGO_STEP = 5;  // logo progress per frame; the stages are its values

// Runs one startup stage; 5, 10, 20, 25, ..., 95 do work, any other value nothing.
void StartupStage(int stage);
// One frame of the StartupLoading state.
void RunStartupLoader();
