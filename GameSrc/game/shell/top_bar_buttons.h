// top_bar_buttons.h — the three image buttons of a level's top bar: hint,
// options and the hint window's close button (which sits where the hint
// button is).
#pragma once

class CImageButton;

constexpr int HINT_BUTTON_CODE = 0;
constexpr int OPTIONS_BUTTON_CODE = 1;
constexpr int HINT_CLOSE_BUTTON_CODE = 0;

// Creates gHintButton, gOptionsButton and gHintCloseButton on their textures
// from the game's resource manager.
void CreateTopBarButtons();
// Deletes the three buttons and clears their globals.
void DeleteTopBarButtons();
