// backdrop.h — CBackdrop: a 1024 x 768 picture with the two side panels that
// fill the margins of a wide full-screen display (x -172 .. 0 and 1023 .. 1196).
#pragma once

#include <cstdint>

#include "engine/sprite.h"

class CBackdrop {
public:
    static constexpr float PANEL_WIDTH = 173.0f;
    static constexpr float LEFT_PANEL_X = -172.0f;
    static constexpr float RIGHT_PANEL_X = 1023.0f;

    // Texture names of the resource script; a null name leaves that sprite untextured.
    CBackdrop(const wchar_t* mainTexture, const wchar_t* leftTexture, const wchar_t* rightTexture);
    CBackdrop(const CBackdrop&) = delete;
    CBackdrop& operator=(const CBackdrop&) = delete;

    void SetMainTexture(const wchar_t* name);
    void SetColor(uint32_t colour);
    // The main picture and the panels.
    void Draw();
    void DrawMain();
    // Only when the wide layout is in force in full screen.
    void DrawPanels();

    Sprite mainPicture;
    Sprite leftPanel;
    Sprite rightPanel;
};

// The texture of that name from the game's resource manager (null without one).
TexHandle GameTexture(const wchar_t* name);
