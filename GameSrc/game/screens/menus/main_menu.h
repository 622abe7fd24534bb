// main_menu.h — CMainMenu: the screen between the start-up and the map: the
// farm landscape, the full logo and the strip of four buttons hanging from
// the top edge. The first showing brightens from black; the options screen
// and the change-player dialog open over it.
#pragma once

#include "engine/sprite.h"
#include "screens/menus/change_player_dialog.h"
#include "screens/menus/main_menu_buttons.h"
#include "shell/backdrop.h"

class CMainMenu {
public:
    // Answers of Click().
    static constexpr int PLAY = CMainMenuButtons::PLAY;
    static constexpr int OPTIONS = CMainMenuButtons::OPTIONS;
    static constexpr int CHANGE_PLAYER = CMainMenuButtons::CHANGE_PLAYER;
    static constexpr int EXIT = CMainMenuButtons::EXIT;
    static constexpr int PLAYER_CHOSEN = 4;

    static constexpr float FADE_RATE = 280.0f;     // brightness units per second
    static constexpr float LONG_FRAME = 0.1f;      // frames this long do not advance the fade
    static constexpr float HOVER_FROM = 220.0f;    // no hover until the fade has passed this
    static constexpr float COVER_X = -172.0f, COVER_W = 1368.0f, COVER_H = 768.0f;

    CMainMenu();

    // The first showing after the start-up: from black, with the menu music.
    void FirstEntry();
    // Back from the map: dialogs closed, the strip drops again; the music stays.
    void Enter();
    // True when the pointer is over something clickable.
    bool Update(float dt, float x, float y);
    // PLAY, OPTIONS (the options screen is marked open), CHANGE_PLAYER (the dialog
    // opened), EXIT, PLAYER_CHOSEN (the dialog closed with a player chosen) or -1.
    int Click();
    // Backdrop, cover and buttons (the logo and the dialogs are drawn by the owner).
    void Draw();

    float fade = 0.0f;
    bool fadingIn = false;
    CMainMenuButtons buttons;
    CChangePlayerDialog changePlayer;
    CBackdrop backdrop;
    Sprite coverSprite;
    bool changePlayerOpen = false;
    bool optionsOpen = false;

private:
    void ApplyCover();
};
