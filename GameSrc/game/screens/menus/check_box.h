// check_box.h — CCheckBox: a tick drawn into an empty box of the options
// panel. The ticked state is a setting of the profile store, edited in place.
#pragma once

#include <cstdint>

#include "engine/sprite.h"

class CCheckBox {
public:
    static constexpr float HALF = 14.5f;  // the box reaches this far from its centre

    // Centre (x, y); checked points at the setting it shows.
    CCheckBox(float x, float y, bool* checked, TexHandle markTexture);

    // Hover (strictly inside the box); entering plays "ButtonSelect".
    bool Update(float dt, float px, float py);
    // Toggles when hovered (playing "ButtonClick"); true when it toggled.
    bool Click();
    // The tick, only while checked.
    void Draw();
    bool Checked() const { return checked && *checked; }

    float x, y;
    bool* checked;
    bool hovered = false;
    Sprite mark;
};
