// production_timer.cpp — the run's progress bar.
#include "level/production/production_timer.h"

#include <algorithm>

#include "shell/backdrop.h"

// Draws a working building's progress in two parts of one picture: the frame, then a strip as wide
// as the elapsed share of workTime given by BarWidth.
CProductionTimer::CProductionTimer()
    : frame(GameTexture(L"build_timer_tex"), 0.0f, 0.0f, FRAME_WIDTH, FRAME_HEIGHT),
      bar(GameTexture(L"build_timer_tex"), 0.0f, BAR_SOURCE_Y, BAR_WIDTH, BAR_HEIGHT) {}

int CProductionTimer::BarWidth(float remaining, float workTime) {
    if (!(workTime > 0.0f)) return static_cast<int>(BAR_WIDTH);
    const float left = std::clamp(remaining, 0.0f, workTime);
    // The remaining part is rounded down, so the bar rounds up: 5 of 10 seconds left gives 39 - 19
    // = 20 pixels.
    return static_cast<int>(BAR_WIDTH) - static_cast<int>(left * BAR_WIDTH / workTime);
}

void CProductionTimer::Draw(float x, float y, float remaining, float workTime) {
    if (!frame.GetTexture()) return;
    frame.Render(x, y);
    const int width = BarWidth(remaining, workTime);
    if (width <= 0) return;
    bar.SetTextureRect(0.0f, BAR_SOURCE_Y, static_cast<float>(width), BAR_HEIGHT);
    bar.Render(x + BAR_X, y + BAR_Y);
}
