// loading_screen.cpp — the level loading picture and its bar.
#include "loading_screen.h"

#include "engine/resource_manager.h"
#include "game_globals.h"

#include <algorithm>

// Draws a backdrop and a panel with a bar whose width follows a percentage. The owner calls
// Advance once per stage and Draw to show the result; Reset empties the bar for another run. The
// bar picture starts with zero width to match the initial progress.
CLoadingScreen::CLoadingScreen(int step_)
    : backdrop(L"loading_bg_main_tex", L"loading_bg_left_tex", L"loading_bg_right_tex"),
      barBackground(GameTexture(L"loading_bar_bg_tex"), 0.0f, 0.0f, 482.0f, 205.0f),
      bar(GameTexture(L"loading_bar_tex"), 0.0f, 0.0f, 0.0f, BAR_HEIGHT),
      barTip(GameTexture(L"loading_bar_progress_tex"), 0.0f, 0.0f, 30.0f, BAR_HEIGHT),
      step(step_) {}

CLoadingScreen::~CLoadingScreen() {
    // Purges the whole group, so nothing else should still be using its pictures when the screen
    // is destroyed.
    if (gResourceManager) gResourceManager->PurgeGroup(RESOURCE_GROUP);
}

void CLoadingScreen::Reset() {
    progress = 0;
    filledWidth = 0.0f;
    SetBarRect();
}

void CLoadingScreen::Advance() {
    progress = std::clamp(progress + step, 0, 100);
    // At progress 50 the width is 379 * 50 / 100 = 189.5, and the tip is drawn 20 pixels before
    // that end.
    filledWidth = BAR_WIDTH * static_cast<float>(progress) / 100.0f;
    SetBarRect();
}

void CLoadingScreen::Draw() {
    backdrop.Draw();
    barBackground.Render(PANEL_X, PANEL_Y);
    const float barX = PANEL_X + BAR_OFFSET_X, barY = PANEL_Y + BAR_OFFSET_Y;
    if (progress > 0) bar.Render(barX, barY);
    // The tip rides on the bar's end: not on an empty bar, not on a full one.
    if (progress > 0 && progress < 100) barTip.Render(barX + filledWidth - TIP_OVERLAP, barY);
}

void CLoadingScreen::SetBarRect() { bar.SetTextureRect(0.0f, 0.0f, filledWidth, BAR_HEIGHT); }
