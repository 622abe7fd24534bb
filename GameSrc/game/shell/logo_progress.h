// logo_progress.h — CLogoProgress: the game's logo that fills from left to
// right while the startup stages run; afterwards it stays full and the main
// menu draws it over its own background.
#pragma once

#include "engine/sprite.h"

class CLogoProgress {
public:
    static constexpr float LOGO_WIDTH = 609.0f;
    static constexpr float LOGO_HEIGHT = 276.0f;
    static constexpr int RESOURCE_GROUP = 8;

    // Centred on (centreX, centreY); progress grows by step per Advance.
    CLogoProgress(float centreX, float centreY, int step);
    // Frees the logo pictures (their resource group).
    ~CLogoProgress();
    CLogoProgress(const CLogoProgress&) = delete;
    CLogoProgress& operator=(const CLogoProgress&) = delete;

    void Advance();
    int Progress() const { return progress; }
    void Draw();

    Sprite emptyLogo;
    Sprite filledLogo;
    float x, y;
    int progress = 0;  // 0..100
    int step;
    float filledWidth = 0.0f;

private:
    Engine* engine_;
};
