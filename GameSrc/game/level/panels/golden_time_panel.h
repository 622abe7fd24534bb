// golden_time_panel.h — CGoldenTimePanel: the golden time of a level beside
// the clock, with its prize. When the clock passes the golden time the prize
// is lost: "NoTime" plays once and the prize swings away while the time fades.
#pragma once

#include <cstdint>
#include <numbers>

#include "engine/sprite.h"

class BitmapFont;

class CGoldenTimePanel {
public:
    static constexpr float AREA_LEFT = 146.0f, AREA_TOP = 4.0f, AREA_RIGHT = 237.0f, AREA_BOTTOM = 36.0f;
    static constexpr float TIME_X = 185.0f, TIME_Y = 6.0f, TIME_SCALE = 0.63f;
    static constexpr uint32_t TIME_COLOUR = 0x00FFFFFF;  // white; the alpha follows the swing
    static constexpr float PRIZE_X = 141.0f, PRIZE_Y = 0.0f;
    static constexpr float PRIZE_WIDTH = 46.0f, PRIZE_HEIGHT = 72.0f;
    static constexpr float SWING_RATE = 200.0f * std::numbers::pi_v<float> / 180.0f;  // radians per second
    static constexpr float SWUNG_AWAY = -std::numbers::pi_v<float> / 2.0f;
    static constexpr float TOOLTIP_DELAY = 0.75f;
    static constexpr float TOOLTIP_X = 226.0f, TOOLTIP_Y = 37.0f;

    // The prize "prize_tex" and the font "title" from the game's resource manager.
    CGoldenTimePanel();

    // At a level start, with the level's "GoldTime" in seconds.
    void start(float goldTime);
    // elapsed: the level clock's seconds.
    void update(float dt, float elapsed, float px, float py);
    void draw();

    // The time's alpha, 255 at rest and 0 once swung away.
    float timeAlpha() const;

    float goldTime = 0.0f;
    bool stillGold = true;
    float angle = 0.0f;  // radians, falls to -pi/2 once the prize is lost
    float hoverTime = 0.0f;
    Sprite prize;
    BitmapFont* font = nullptr;
};
