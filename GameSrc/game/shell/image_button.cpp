// image_button.cpp — two-picture button.
#include "shell/image_button.h"

#include "shell/sound_board.h"
#include "shell/widget_hit.h"

// Shows one of two equally sized pictures depending on whether the pointer is inside, and hands
// out a code when clicked. Update sets the hover state that Click and Draw then read, so it has to
// come first.
CImageButton::CImageButton(TexHandle texture, float x, float y, float normalTx, float normalTy, float hoverTx,
                           float hoverTy, float w, float h, int code)
    : normalPicture(texture, normalTx, normalTy, w, h),
      hoverPicture(texture, hoverTx, hoverTy, w, h),
      x1(x), y1(y), x2(x + w), y2(y + h), code(code) {}

bool CImageButton::Update(float dt, float px, float py) {
    const bool inside = InsideStrict(x1, y1, x2, y2, px, py);
    if (inside && !hovered) PlayGameEffect("ButtonSelect");
    hovered = inside;
    // One update with the pointer outside sets the time back to zero, so separate visits never add
    // up.
    hoverTime = hovered ? hoverTime + dt : 0.0f;
    return hovered;
}

int CImageButton::Click() {
    if (!hovered) return NO_ANSWER;
    PlayGameEffect("ButtonClick");
    return code;
}

void CImageButton::Draw() {
    (hovered ? hoverPicture : normalPicture).Render(x1, y1);
}

void CImageButton::SetAlpha(int alpha) {
    SetColour((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu);
}

void CImageButton::SetColour(uint32_t argb) {
    // Both pictures take the colour, so a fade does not jump when hovering swaps them.
    normalPicture.SetColor(argb);
    hoverPicture.SetColor(argb);
}
