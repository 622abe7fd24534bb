// highlight_button.cpp — hit box with a hover highlight.
#include "shell/highlight_button.h"

#include "shell/sound_board.h"
#include "shell/widget_hit.h"

// Tracks whether the pointer is inside a rectangle and, while it is, draws a picture over it and
// lets a click return the button's code. Update has to run before Click and Draw, since both only
// read the hovered flag it leaves behind.
CHighlightButton::CHighlightButton(TexHandle texture, float x, float y, float tx, float ty, float w, float h,
                                   int code, bool additive)
    : highlight(texture, tx, ty, w, h), x1(x), y1(y), x2(x + w), y2(y + h), code(code) {
    if (additive) {
        highlight.SetColor(HIGHLIGHT_ADDITIVE_COLOUR);
        highlight.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
    }
}

bool CHighlightButton::Update(float dt, float px, float py) {
    const bool inside = InsideStrict(x1, y1, x2, y2, px, py);
    if (inside && !hovered) PlayGameEffect("ButtonSelect");
    hovered = inside;
    return hovered;
}

int CHighlightButton::Click() {
    if (!hovered) return NO_ANSWER;
    PlayGameEffect("ButtonClick");
    return code;
}

void CHighlightButton::Draw() {
    if (hovered) highlight.Render(x1, y1);
}

void CHighlightButton::SetAlpha(int alpha) {
    // Replaces the whole colour, so an additive button loses its 0x96 alpha but keeps its blend
    // mode. Only 0 to 255 fits: 256 is shifted out to alpha 0.
    highlight.SetColor((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu);
}

void CHighlightButton::SetRect(float left, float top, float right, float bottom) {
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
}
