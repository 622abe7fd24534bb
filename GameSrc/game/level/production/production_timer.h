// production_timer.h — CProductionTimer: the small bar over a working
// building that fills up while its run goes on.
#pragma once

#include "engine/sprite.h"

class CProductionTimer {
public:
    static constexpr float FRAME_WIDTH = 45.0f, FRAME_HEIGHT = 20.0f;
    static constexpr float BAR_WIDTH = 39.0f, BAR_HEIGHT = 5.0f;
    static constexpr float BAR_SOURCE_Y = 20.0f;     // the bar lies under the frame in the picture
    static constexpr float BAR_X = 3.0f, BAR_Y = 10.0f;  // inside the frame

    // Both parts from the picture "build_timer_tex".
    CProductionTimer();

    // Whole pixels of the bar shown with remaining of workTime seconds left.
    static int BarWidth(float remaining, float workTime);
    // The frame with its top-left corner at (x, y) and the bar in it.
    void Draw(float x, float y, float remaining, float workTime);

    Sprite frame;
    Sprite bar;
};
