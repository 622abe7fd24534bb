// display_mapping.cpp — the virtual screen's scale and offsets on the display.
#include "display_mapping.h"

#include <cmath>

int desktopWidth = 1024, desktopHeight = 768;
float virtualScale = 1.0f;
float offsetX = 0.0f, offsetY = 0.0f;
bool wideLayout = true;
bool fullscreenApplied = false;

DisplayMapping ComputeDisplayMapping(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    DisplayMapping m;
    m.virtualScale = h / VIRTUAL_HEIGHT;
    if (w < VIRTUAL_WIDTH * m.virtualScale) {
        // Narrower than 4:3: fit the width, bars above and below.
        m.wideLayout = false;
        m.virtualScale = w / VIRTUAL_WIDTH;
        m.offsetY = std::floor((h - VIRTUAL_HEIGHT * m.virtualScale) * 0.5f);
        m.offsetX = std::floor((w - VIRTUAL_WIDTH * m.virtualScale) * 0.5f);
    } else {
        // 4:3 or wider: fit the height, margins left and right.
        m.wideLayout = true;
        m.offsetY = 0.0f;
        m.offsetX = std::floor((w - VIRTUAL_WIDTH * m.virtualScale) * 0.5f);
    }
    return m;
}

void ApplyDisplayMapping() {
    DisplayMapping m = ComputeDisplayMapping(desktopWidth, desktopHeight);
    virtualScale = m.virtualScale;
    offsetX = m.offsetX;
    offsetY = m.offsetY;
    wideLayout = m.wideLayout;
}
