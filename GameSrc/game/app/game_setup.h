// game_setup.h — the engine set-up, the creation of the first objects, the
// focus and exit callbacks, and the deletion of every object at the end.
#pragma once

constexpr int GAME_ICON_ID = 104;  // the program's icon resource number

// Creates the engine (gEngine) and sets its states.
void SetupEngine();
// The display mapping, the fader, dimmer, resource manager, logo, splash,
// profiles and cursors; the first state is the splash.
void InitGame();
// Deletes every single-instance object that exists, the resource manager last.
void ShutdownGame();
// Sizes the screen fader and the dimmer for the virtual screen (wide or not).
void SizeScreenOverlays();

bool GameFocusLost();
bool GameFocusGain();
// Closing the window is refused during the splash and the startup loading.
bool GameExitQuery();
