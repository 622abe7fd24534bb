// tutorial_arrow.h — CTutorialArrow: the bobbing arrow that points at what a
// tutorial step asks for. Its picture points down and to the left; the other
// three directions are mirrorings of it.
#pragma once

#include "engine/animation.h"

class CTutorialArrow {
public:
    static constexpr int FRAMES = 16;
    static constexpr float FPS = 32.0f;
    static constexpr float FRAME_SIZE = 64.0f;
    // The picture's tip lies this far from its corner, by direction.
    static constexpr float NEAR_OFFSET = -8.0f, FAR_OFFSET = -56.0f;
    static constexpr float TOP_OFFSET = -57.0f, BOTTOM_OFFSET = -7.0f;
    static constexpr int ALIGNS = 4;

    // The animation on "tutorial_arrow_tex" from the game's resource manager, playing.
    CTutorialArrow();

    // Points at (x, y) from 0 above right, 1 above left (mirrored), 2 below
    // right (upside down), 3 below left (both). Another value only moves it.
    void Place(float x, float y, int align);
    void Update(float dt);
    void Draw();

    Animation animation;
    float x = 0.0f, y = 0.0f;
    float dx = NEAR_OFFSET, dy = TOP_OFFSET;
    int align = 0;
};
