// slider.cpp — a volume slider of the options screen.
#include "screens/menus/slider.h"

#include <algorithm>

#include "shell/highlight_button.h"
#include "shell/sound_board.h"

namespace {

// Turns pointer positions into a value from 0 to 100 and back into a knob position. Click starts a
// drag from the hover state of the last Update, and later Updates write through the value pointer.
constexpr int GLOW_BLEND = 0;  // colour multiplied, additive: the knob lights up

}  // namespace

CSlider::CSlider(float x, float y, float* value, TexHandle knobTexture)
    : x(x), y(y), value(value), knob(knobTexture, 0, 0, 24, 24) {
    knob.SetHotSpot(KNOB_HALF, 0);
}

bool CSlider::Update(float dt, float px, float py, bool buttonHeld) {
    // With x = 501, a pointer at 599 gives 98 * 100 / 196 = 50; positions past the ends clamp to 0
    // or 100.
    if (!buttonHeld) dragging = false;
    else if (dragging && value) *value = std::clamp((px - x) * MAX_VALUE / TRACK, 0.0f, MAX_VALUE);
    const bool now = x - KNOB_HALF < px && px < x + TRACK + KNOB_HALF && y < py && py < y + BAND_HEIGHT;
    if (now && !hovered) PlayGameEffect("ButtonSelect");
    hovered = now;
    return hovered;
}

void CSlider::Click() {
    dragging = hovered;
    if (hovered) PlayGameEffect("ButtonClick");
}

void CSlider::Draw() {
    const float kx = x + Value() * TRACK / MAX_VALUE;
    knob.Render(kx, y);
    if (!dragging) return;
    // The glow is a second pass with the same sprite, so its colour and blend mode are put back
    // afterwards.
    const uint32_t colour = knob.GetColor();
    const int blend = knob.GetBlendMode();
    knob.SetColor(HIGHLIGHT_ADDITIVE_COLOUR);
    knob.SetBlendMode(GLOW_BLEND);
    knob.Render(kx, y);
    knob.SetColor(colour);
    knob.SetBlendMode(blend);
}
