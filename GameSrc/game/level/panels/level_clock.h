// level_clock.h — CLevelClock: the time spent in a level, counted while the
// farm is in play and shown as minutes and seconds at the top left.
#pragma once

#include <cstdint>

class BitmapFont;

class CLevelClock {
public:
    static constexpr float AREA_LEFT = 3.0f, AREA_TOP = 3.0f, AREA_RIGHT = 141.0f, AREA_BOTTOM = 56.0f;
    static constexpr float MINUTES_X = 29.0f, SECONDS_X = 80.0f, FIGURES_Y = 13.0f;
    static constexpr float FIGURE_SCALE = 0.9f;
    static constexpr uint32_t FIGURE_COLOUR = 0xFFFFFFFF;
    static constexpr float TOOLTIP_DELAY = 0.75f;
    static constexpr float TOOLTIP_X = 118.0f, TOOLTIP_Y = 48.0f;

    // The font "clock" from the game's resource manager.
    CLevelClock();

    void reset() { elapsed_ = 0.0f; hoverTime = 0.0f; }
    // Time runs only while the farm itself is shown (LevelSubState Playing)
    // and the level has not ended (levelFinished); hover always counts.
    void update(float dt, float px, float py);
    void draw();
    float elapsed() const { return elapsed_; }

    // Whole minutes and the seconds left over, truncated.
    static int Minutes(float seconds);
    static int Seconds(float seconds);

    float hoverTime = 0.0f;
    BitmapFont* font = nullptr;

private:
    float elapsed_ = 0.0f;
};
