// main_menu_buttons.h — CMainMenuButtons: the main menu's strip of four wooden
// plates hanging from the top edge (Play, Options, Change player, Exit), each
// with a swinging badge below it. The strip drops in with growing speed when
// the menu is entered.
#pragma once

#include <array>
#include <memory>

#include "engine/frame_animation.h"
#include "engine/sprite.h"

class BitmapFont;

struct MainMenuButton {
    std::unique_ptr<Sprite> plate;
    std::unique_ptr<FrameAnimation> icon;
    float x = 0.0f, y = 0.0f;
    float width = 0.0f;
    float iconOffset = 0.0f;
    float speed = 0.0f;  // of the drop
    bool hovered = false;
};

class CMainMenuButtons {
public:
    static constexpr int PLAY = 0;
    static constexpr int OPTIONS = 1;
    static constexpr int CHANGE_PLAYER = 2;
    static constexpr int EXIT = 3;
    static constexpr int COUNT = 4;

    static constexpr float START_Y = -65.0f;
    static constexpr float REST_Y = 0.0f;
    static constexpr float START_SPEED = 100.0f;   // units per second
    static constexpr float ACCELERATION = 300.0f;  // units per second squared
    static constexpr float HIT_HEIGHT = 65.0f;     // plate and badge
    static constexpr float PLATE_Y = 1.0f, PLATE_HEIGHT = 34.0f;
    static constexpr float ICON_Y = 33.0f;         // badges hang from the plate's lower edge
    static constexpr float ICON_FPS = 48.0f;

    // Pictures "mm_buttons_bg_tex", "mm_buttons_anim_tex" with "mm_buttons_anim_xml"
    // and the font "title" from the game's resource manager.
    CMainMenuButtons();

    // Every plate back above the screen, dropping again, none hovered.
    void RestartSlide();
    void Slide(float dt);
    // Hover test (a newly hovered button plays "ButtonSelect" and restarts its
    // badge) and the badges' animation; true when a button is hovered.
    bool Update(float dt, float x, float y);
    // Whether (x, y) hits button i where it hangs now.
    bool Hits(int i, float x, float y) const;
    // The hovered button, or -1.
    int HoveredButton() const;
    // Plates, badges and captions; the current player's name under "Change_player".
    void Draw(const wchar_t* playerName);

    std::array<MainMenuButton, COUNT> buttons;
    BitmapFont* font = nullptr;
};
