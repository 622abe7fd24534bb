// main_menu.cpp — the main menu screen.
#include "screens/menus/main_menu.h"

#include <algorithm>

#include "shell/game_globals.h"
#include "shell/music_player.h"
#include "shell/profiles.h"
#include "shell/sound_board.h"
#include "shell/widget_hit.h"

// Runs the main menu as a black cover that clears over the backdrop, with the button strip or the
// change-player dialog taking input. FirstEntry has to come before Enter, which leaves the fade
// alone: a new menu stands at fade 0 and not fading, so it would stay black and deaf to hover.
// Click relies on the hover state from the preceding Update.
CMainMenu::CMainMenu()
    : backdrop(L"mm_bg_main_tex", L"mm_bg_left_tex", L"mm_bg_right_tex"),
      coverSprite(nullptr, 0, 0, COVER_W, COVER_H) {
    ApplyCover();
}

void CMainMenu::ApplyCover() {
    // Black with falling alpha: at fade 100 the cover's alpha is 155.
    coverSprite.SetColor(static_cast<uint32_t>(255 - static_cast<int>(fade)) << 24);
}

void CMainMenu::FirstEntry() {
    fade = 0.0f;
    fadingIn = true;
    changePlayerOpen = optionsOpen = false;
    buttons.RestartSlide();
    ApplyCover();
    if (gMusicPlayer) gMusicPlayer->PlayMenuMusic();
}

void CMainMenu::Enter() {
    changePlayerOpen = optionsOpen = false;
    buttons.RestartSlide();
}

bool CMainMenu::Update(float dt, float x, float y) {
    if (fadingIn && dt < LONG_FRAME) {
        fade += dt * FADE_RATE;
        if (fade >= 255.0f) {
            fade = 255.0f;
            fadingIn = false;
        }
        ApplyCover();
    }
    // The strip's drop waits here too, about 0.8 s at 280 units per second.
    if (fade <= HOVER_FROM || optionsOpen) return false;
    if (changePlayerOpen) return changePlayer.Update(dt, x, y);
    buttons.Slide(dt);
    return buttons.Update(dt, x, y);
}

int CMainMenu::Click() {
    if (optionsOpen) return NO_ANSWER;
    if (changePlayerOpen) {
        // The dialog stays open until its own Click reports a chosen player.
        if (!changePlayer.Click()) return NO_ANSWER;
        changePlayerOpen = false;
        return PLAYER_CHOSEN;
    }
    const int i = buttons.HoveredButton();
    if (i == NO_ANSWER) return NO_ANSWER;
    PlayGameEffect("ButtonClick");
    if (i == OPTIONS) optionsOpen = true;
    if (i == CHANGE_PLAYER) {
        changePlayer.OpenDialog();
        changePlayerOpen = true;
    }
    return i;
}

void CMainMenu::Draw() {
    backdrop.Draw();
    if (fade < 255.0f) coverSprite.Render(COVER_X, 0);
    buttons.Draw(gProfiles ? gProfiles->userName.c_str() : L"");
}
