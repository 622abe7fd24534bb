// product_popup.cpp — the rising product icon.
#include "level/product_popup.h"

#include <algorithm>
#include <cstdint>

#include "shell/backdrop.h"
#include "shell/colour.h"

namespace {
constexpr float STILL = 1.0f;  // the sheets are cells, never played

}  // namespace

CProductPopup::CProductPopup()
    : icon(GameTexture(L"type_tex"), ICON_FRAMES, STILL, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE),
      sign(GameTexture(L"multiply_tex"), SIGN_FRAMES, STILL, 0.0f, 0.0f, SIGN_WIDTH, SIGN_HEIGHT) {
    icon.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
    sign.SetHotSpot(0.0f, SIGN_HEIGHT / 2);
}

void CProductPopup::Start(ProductType newType, int newCount, float x, float y) {
    // An unknown type or a count below 1 also ends a pop-up still on show.
    showing = newType >= 0 && newType < ICON_FRAMES && newCount > 0;
    type = newType;
    count = newCount;
    startX = x;
    startY = y;
    time = 0.0f;
    alpha = 0.0f;
}

void CProductPopup::Update(float dt) {
    if (!showing) return;
    time += dt;
    if (time < RISE_SECONDS) {
        alpha = 255.0f * time / RISE_SECONDS;
    } else if (time < RISE_SECONDS + HOLD_SECONDS) {
        alpha = 255.0f;
    } else {
        alpha = 255.0f - FADE_RATE * (time - RISE_SECONDS - HOLD_SECONDS);
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            showing = false;
        }
    }
}

void CProductPopup::Draw() {
    if (!showing) return;
    const float rise = RISE_HEIGHT * std::min(time, RISE_SECONDS) / RISE_SECONDS;
    const float x = startX, y = startY - rise;
    icon.SetFrame(type);
    icon.SetColor(WhiteWithAlpha(alpha));
    icon.Render(x, y);
    if (count >= 2) {
        // Two units give frame 0 and three give frame 1; larger counts stay on frame 1, the last
        // sign.
        sign.SetFrame(std::min(count, SIGN_FRAMES + 1) - 2);
        sign.SetColor(WhiteWithAlpha(alpha));
        sign.Render(x + SIGN_X, y + SIGN_Y);
    }
}
