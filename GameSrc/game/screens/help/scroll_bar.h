// scroll_bar.h — CScrollBar: a knob on a vertical track. Pressing anywhere
// on the track starts a drag that puts the knob under the pointer; the mouse
// wheel moves it a little. Its position is a fraction 0..1 of the track.
#pragma once

#include "engine/sprite.h"

class CScrollBar {
public:
    static constexpr float KNOB_WIDTH = 24.0f, KNOB_HEIGHT = 60.0f;
    static constexpr float KNOB_HOT_X = 12.0f, KNOB_HOT_Y = 24.0f;
    static constexpr float DRAGGED_TX = 24.0f;  // the pressed knob beside the normal one
    static constexpr float HALF_WIDTH = 12.0f;  // the track's hover band around x
    static constexpr float HOVER_ABOVE = 23.0f, HOVER_BELOW = 24.0f;
    static constexpr float WHEEL_STEP = 0.01f;  // of the track per wheel notch

    // The knob from texture, on a track at x from top down length units.
    CScrollBar(const wchar_t* texture, float x, float top, float length);

    // Reads the left button from the engine.
    bool Update(float dt, float px, float py);
    // The same with the button's state given.
    bool Update(float dt, float px, float py, bool buttonHeld);
    // Reads this frame's wheel notches from the engine; true when the knob moved.
    bool Wheel();
    bool Wheel(int notches);
    // A press: a drag starts when the pointer is over the track.
    void Click() { dragging = hovered; }
    void Draw();
    void SetAlpha(int alpha);

    Sprite knob;
    float x, top, length;
    float scroll = 0.0f;  // 0 top .. 1 bottom
    bool dragging = false;
    bool hovered = false;
};
