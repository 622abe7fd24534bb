// level_loader.h — the level loading: one level stage per frame while the
// loading bar grows; the frame after the last stage starts the fade into the
// level.
#pragma once

// The level's own construction step for a stage number (0, 10, ..., 90).
using LevelStageFunction = void (*)(int stage);

// One frame of the LevelLoading state; levelStartStep builds the level.
void RunLevelLoader(LevelStageFunction levelStartStep);
