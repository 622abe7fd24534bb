// scroll_bar.cpp — the knob on its track.
#include "screens/help/scroll_bar.h"

#include <algorithm>

#include "engine/engine.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"

// Turns pointer, button and wheel input into one fraction, scroll, from which Draw places the
// knob. Update refreshes hovered, which Click reads to start a drag, so the knob first jumps on
// the Update after the press.
CScrollBar::CScrollBar(const wchar_t* texture, float x_, float top_, float length_)
    : knob(GameTexture(texture), 0.0f, 0.0f, KNOB_WIDTH, KNOB_HEIGHT), x(x_), top(top_), length(length_) {
    knob.SetHotSpot(KNOB_HOT_X, KNOB_HOT_Y);
}

bool CScrollBar::Update(float dt, float px, float py) {
    return Update(dt, px, py, gEngine && gEngine->Input_GetKeyState(VK_LBUTTON_CODE));
}

bool CScrollBar::Update(float, float px, float py, bool buttonHeld) {
    if (!buttonHeld) dragging = false;
    // Only py counts, so a drag survives leaving the track sideways; with top 100 and length 400,
    // py 300 gives 0.5.
    if (dragging && length > 0.0f) scroll = std::clamp((py - top) / length, 0.0f, 1.0f);
    hovered = InsideInclusive(x - HALF_WIDTH, top - HOVER_ABOVE, x + HALF_WIDTH, top + length + HOVER_BELOW, px, py);
    return hovered;
}

bool CScrollBar::Wheel() { return Wheel(gEngine ? gEngine->Input_GetMouseWheel() : 0); }

bool CScrollBar::Wheel(int notches) {
    if (notches == 0) return false;
    // Positive notches move towards the top: 3 notches take 0.50 to 0.47.
    scroll = std::clamp(scroll - static_cast<float>(notches) * WHEEL_STEP, 0.0f, 1.0f);
    return true;
}

void CScrollBar::Draw() {
    knob.SetTextureRect(dragging ? DRAGGED_TX : 0.0f, 0.0f, KNOB_WIDTH, KNOB_HEIGHT);
    knob.Render(x, top + scroll * length);
}

// Alpha must stay within 0..255, as higher bits are shifted out.
void CScrollBar::SetAlpha(int alpha) { knob.SetColor((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu); }
