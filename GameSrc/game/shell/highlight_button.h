// highlight_button.h — CHighlightButton: an invisible hit box over the screen's
// own artwork that lays a highlight picture over it while hovered.
#pragma once

#include <cstdint>

#include "sprite.h"

constexpr uint32_t HIGHLIGHT_ADDITIVE_COLOUR = 0x96FFFFFF;

class CHighlightButton {
public:
    // The highlight is the cell (tx, ty, w, h), placed at (x, y). additive: drawn
    // brightening (colour 0x96FFFFFF, colour multiplied, alpha added).
    CHighlightButton(TexHandle texture, float x, float y, float tx, float ty, float w, float h, int code,
                     bool additive = false);

    // Hover test (strictly inside); plays "ButtonSelect" when the pointer enters.
    bool Update(float dt, float px, float py);
    // code when hovered (playing "ButtonClick"), else -1.
    int Click();
    // The highlight, only while hovered.
    void Draw();
    void SetAlpha(int alpha);
    void SetRect(float left, float top, float right, float bottom);
    void ResetHover() { hovered = false; }

    Sprite highlight;
    float x1, y1, x2, y2;
    bool hovered = false;
    int code;
};
