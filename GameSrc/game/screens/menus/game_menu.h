// game_menu.h — CGameMenu: the in-game menu over a level (opened with the
// top bar's options button or Escape): a wooden panel of five planks —
// Resume, Restart, Options, Map, Exit. The three that leave or lose the level
// ask first with the yes/no dialog; its owner turns the answers into actions.
#pragma once

#include <array>
#include <memory>

#include "engine/sprite.h"

class BitmapFont;

struct GameMenuButton {
    std::unique_ptr<Sprite> highlight;
    float x = 0.0f, y = 0.0f;
    bool hovered = false;
    const wchar_t* captionKey = nullptr;
};

class CGameMenu {
public:
    static constexpr int RESUME = 0;
    static constexpr int RESTART = 1;
    static constexpr int OPTIONS = 2;
    static constexpr int MAP = 3;
    static constexpr int EXIT = 4;
    static constexpr int COUNT = 5;

    static constexpr float X = 392.0f, Y = 200.5f;
    static constexpr float PANEL_W = 240.0f, PANEL_H = 367.0f;
    static constexpr float HIT_W = 220.0f, HIT_H = 54.0f;
    static constexpr float FADE_RATE = 400.0f;  // alpha units per second
    static constexpr float CAPTION_X = 14.0f, CAPTION_W = 220.0f, CAPTION_H = 49.0f;

    // Pictures "gamemenu_bg_tex", "gamemenu_button_tex" and the font "title"
    // from the game's resource manager.
    CGameMenu();

    void Open();
    void Close();
    // Invisible and without its options page (a level starts).
    void Reset();
    // Fades in; hover tests unless the options page shows or hoverTest is off
    // (buttons then keep their hover). True when a button is hovered.
    bool Update(float dt, float x, float y, bool hoverTest = true);
    // The hovered button (playing "ButtonClick"), or -1; Options opens the page.
    int Click();
    void Draw();
    bool Hits(int i, float x, float y) const;

    Sprite panel;
    std::array<GameMenuButton, COUNT> buttons;
    float fade = 0.0f;
    bool optionsOpen = false;
    BitmapFont* font = nullptr;

private:
    void ApplyAlpha();
};
