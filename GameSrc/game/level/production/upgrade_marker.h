// upgrade_marker.h — CUpgradeMarker: the price button shown over something
// that can be bought (a closed seed-bed row, a building's next upgrade): a
// small bobbing sign with the price written on it.
#pragma once

#include "engine/animation.h"

class BitmapFont;

class CUpgradeMarker {
public:
    static constexpr int FRAMES = 3;
    static constexpr float FRAME_SIZE = 64.0f;
    static constexpr float FPS = 4.0f;
    static constexpr float PRICE_X = 5.0f, PRICE_Y = 21.0f;
    static constexpr float PRICE_SCALE = 0.8f;
    static constexpr uint32_t PRICE_COLOUR = 0xFFFFFFFF;
    // The hover area, relative to the marker's top-left corner.
    static constexpr float HOVER_LEFT = 4.0f, HOVER_RIGHT = 60.0f;
    static constexpr float HOVER_TOP = 15.0f, HOVER_BOTTOM = 47.0f;

    // The picture "up_building_tex" and the font "money_green" from the
    // game's resource manager.
    CUpgradeMarker();

    void SetPosition(float newX, float newY) { x = newX; y = newY; }
    // The hovered flag and the hover time follow the pointer.
    void Update(float dt, float mx, float my);
    void Draw();
    bool Contains(float mx, float my) const;

    float x = 0.0f, y = 0.0f;
    int price = 0;
    float letterSpacing = 0.0f;  // extra pixels between the price's digits
    bool hovered = false;
    float hoverTime = 0.0f;
    Animation sign;
    BitmapFont* font = nullptr;
};
