// level_dispatch.h — a frame of the Level state: the Escape key, the window
// open inside the level (LevelSubState), the level world, and the level's
// drawing order.
#pragma once

// Escape while the level runs: closes the yes/no dialog, the hint window, the
// warehouse screen or the in-game menu, or opens the in-game menu.
void HandleLevelEscape();
// When the level's goals are met: records the result, shows the end screen,
// puts the seed back and brings the map's progress and the garage's won count
// up to date. True in the frame the level ends. Also called by tutorial mode.
bool EndLevelIfWon();
// The Level state's work for one frame (no fade running).
void RunLevelFrame();
// Draws the level, its dialogs and windows.
void DrawLevel();
