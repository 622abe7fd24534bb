// dimmer.h — CDimmer, the dark overlay drawn behind dialogs; it can fade in
// and out.
#pragma once

#include "engine/sprite.h"

class CDimmer {
public:
    static constexpr int DEFAULT_MAX_ALPHA = 150;
    static constexpr float FADE_RATE = 300.0f;  // alpha units per second

    CDimmer();
    CDimmer(const CDimmer&) = delete;
    CDimmer& operator=(const CDimmer&) = delete;

    // 1024 x 768 at x 0, or 1368 wide at x -172 when wide.
    void SetSize(bool wide);
    void StartFadeIn();
    void StartFadeOut();
    // Stops a fade in progress where it stands.
    void StopFade();
    void Update(float dt);
    void Draw();

    Sprite sprite;
    int maxAlpha = DEFAULT_MAX_ALPHA;
    bool fadingIn = false;
    bool fadingOut = false;
    int alpha = 0;
    bool wide = false;

private:
    void SetAlphaColour(int a);
};
