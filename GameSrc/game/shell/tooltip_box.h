// tooltip_box.h — CTooltipBox: the one tooltip of the game. An owner requests
// it in every frame it is to be seen; the render draws it and drops the
// request, so the box lasts exactly as long as someone keeps asking.
#pragma once

#include <string>

#include "sprite.h"

class BitmapFont;

constexpr float TOOLTIP_WIDTH = 223.0f;
constexpr float TOOLTIP_EDGE_HEIGHT = 16.0f;
constexpr float TOOLTIP_MIDDLE_HEIGHT = 8.0f;
constexpr float TOOLTIP_TEXT_HEIGHT = 40.0f;  // the whole box
constexpr uint32_t TOOLTIP_TEXT_COLOUR = 0xFF542900;
constexpr float TOOLTIP_TEXT_SCALE = 0.4f;

class CTooltipBox {
public:
    // The pictures "hint_top_tex", "hint_middle_tex", "hint_bottom_tex" and the
    // font "text" from the game's resource manager.
    CTooltipBox();

    // Requests the box at (x, y) with the text for this frame; a later request wins.
    void Show(float x, float y, const wchar_t* text);
    void Hide() { requested = false; }
    // Draws the requested box, then drops the request.
    void Draw();

    Sprite top, middle, bottom;
    BitmapFont* font = nullptr;
    float x = 0.0f, y = 0.0f;
    std::wstring text;
    bool requested = false;
};
