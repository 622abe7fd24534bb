// slider.h — CSlider: a volume slider of the options screen. A press on its
// band starts a drag that follows the pointer, also outside the band, until
// the button is released. The value is a setting of the profile store.
#pragma once

#include "engine/sprite.h"

class CSlider {
public:
    static constexpr float TRACK = 196.0f;   // units from value 0 to value 100
    static constexpr float MAX_VALUE = 100.0f;
    static constexpr float KNOB_HALF = 12.0f;
    static constexpr float BAND_HEIGHT = 21.0f;

    // Left end (x, y); value points at the setting it shows (0..100).
    CSlider(float x, float y, float* value, TexHandle knobTexture);

    // buttonHeld: the left button is down this frame. Follows the pointer
    // while dragging; true while the pointer is over the band.
    bool Update(float dt, float px, float py, bool buttonHeld);
    // A press: starts dragging when over the band ("ButtonClick"), else stops.
    void Click();
    // The knob, glowing while dragged.
    void Draw();
    float Value() const { return value ? *value : 0.0f; }

    float x, y;
    float* value;
    bool dragging = false;
    bool hovered = false;
    Sprite knob;
};
