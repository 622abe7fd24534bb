// game_loop.h — the two engine callbacks that run the game every frame and
// the transitions between screens. Every change of screen fades to black;
// the new state takes effect at the moment the screen is fully black.
#pragma once

#include "shell/game_globals.h"

// Frame callback: input, the screen in force, the fade, the cursor. True ends the loop.
bool GameFrame();
// Render callback: the virtual screen's transform and the screen in force, the fade last.
bool GameRender();

// Starts the fade to state (applied at full black by ApplyPendingState).
void BeginTransition(GameState state);
// Switches to pendingState; runs once, when the fade reaches full black.
void ApplyPendingState();
// The frame's time and the pointer in virtual units; clears hoverFlag.
void ReadFrameInput();
