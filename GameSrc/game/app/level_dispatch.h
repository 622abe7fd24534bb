// level_dispatch.h — a frame of the Level state: the Escape key, the window
// open inside the level (LevelSubState), the level world, and the level's
// drawing order.
#pragma once

// Escape while the level runs: closes the yes/no dialog, the hint window, the
// warehouse screen or the in-game menu, or opens the in-game menu.
void HandleLevelEscape();
// The Level state's work for one frame (no fade running).
void RunLevelFrame();
// Draws the level, its dialogs and windows.
void DrawLevel();
