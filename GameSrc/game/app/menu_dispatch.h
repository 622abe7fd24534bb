// menu_dispatch.h — the menus' share of the frame: the main menu with its
// options screen, change-player dialog and exit question, and the in-game
// menu over a level with its options page and its three questions. Their
// answers become state changes here.
#pragma once

// Startup stage 25: the main menu, the in-game menu and the options screen.
void CreateMenus();
void DeleteMenus();

// The MainMenu state's work for one frame while its exit question is closed:
// clicks first, then hover.
void RunMainMenu();
// The menu under the logo, and the dialog open over it (after the logo).
void DrawMainMenu();
void DrawMainMenuDialogs();
// A player was chosen in the change-player dialog: the new profile's
// progress and upgrades apply to the game, as at start-up.
void ApplyChosenPlayer();

// The in-game menu: opened by the top bar's options button or Escape.
void OpenGameMenu();
void CloseGameMenu();
// Escape while the menu shows its options page closes only the page (unsaved); true when it did.
bool CloseGameMenuOptionsPage();
// The Level state's sub-state 4 for one frame.
void RunGameMenu();
// The menu or its options page (the dimmer and the yes/no dialog are the level's).
void DrawGameMenu();
