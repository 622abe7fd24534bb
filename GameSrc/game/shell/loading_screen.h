// loading_screen.h — CLoadingScreen: the picture shown while a level is
// built, with a bar that grows by one step per level stage.
#pragma once

#include "backdrop.h"
#include "engine/sprite.h"

class CLoadingScreen {
public:
    static constexpr float BAR_WIDTH = 379.0f;
    static constexpr float BAR_HEIGHT = 53.0f;
    static constexpr float PANEL_X = 271.0f, PANEL_Y = 282.0f;
    static constexpr float BAR_OFFSET_X = 55.0f, BAR_OFFSET_Y = 88.0f;
    static constexpr float TIP_OVERLAP = 20.0f;  // the tip covers the bar's end
    static constexpr int RESOURCE_GROUP = 5;

    explicit CLoadingScreen(int step);
    // Frees the loading pictures (their resource group).
    ~CLoadingScreen();
    CLoadingScreen(const CLoadingScreen&) = delete;
    CLoadingScreen& operator=(const CLoadingScreen&) = delete;

    void Reset();
    void Advance();
    int Progress() const { return progress; }
    void Draw();

    CBackdrop backdrop;
    Sprite barBackground;
    Sprite bar;
    Sprite barTip;
    float filledWidth = 0.0f;
    int progress = 0;  // 0..100
    int step;

private:
    void SetBarRect();
};
