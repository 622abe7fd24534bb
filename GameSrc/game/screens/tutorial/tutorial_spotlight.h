// tutorial_spotlight.h — CTutorialSpotlight: the tutorial's darkening of the
// screen with a round hole over what the player should look at. The hole is a
// soft disc picture; four dark bands fill the rest of the screen around it.
// Moving to a new place, the hole closes, jumps and opens again.
#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/sprite.h"

class CTutorialSpotlight {
public:
    static constexpr float SCREEN_WIDTH = 1024.0f, SCREEN_HEIGHT = 768.0f;
    static constexpr float DISC_SIZE = 512.0f;
    static constexpr float DISC_HOT = DISC_SIZE / 2;
    static constexpr uint32_t DISC_COLOUR = 0x96FFFFFF;
    static constexpr uint32_t BAND_COLOUR = 0x96000000;
    static constexpr float BAND_Z = 0.5f;
    // The bands reach past the screen's edges a little.
    static constexpr float BAND_LEFT = -30.0f, BAND_RIGHT = 1054.0f;
    static constexpr float OFF_SCREEN = -512.0f;
    static constexpr float SCALE_SPEED = 2.2f;  // scale units per second
    static constexpr float HIDDEN = -1.0f;      // the scale of a step without a spotlight
    // Phases.
    static constexpr int SHRINKING = -1, GROWING = 1, SETTLED = 2;
    // Bands, in drawing order.
    enum Band { TOP, LEFT, RIGHT, BOTTOM, BANDS };

    // The picture "tutorial_fader_tex" from the game's resource manager.
    CTutorialSpotlight();

    // Settles at scale s, off screen.
    void Reset(float s);
    // The next place: the hole closes where it is and opens at (x, y) with
    // scale s; -1 hides the spotlight.
    void MoveTo(float x, float y, float s);
    void Update(float dt);
    void Draw();

    Sprite disc;
    std::array<Quad, BANDS> bands{};
    float x = OFF_SCREEN, y = OFF_SCREEN;
    float targetX = OFF_SCREEN, targetY = OFF_SCREEN;
    float scale = 0.0f;
    float targetScale = 0.0f;
    int phase = SETTLED;

private:
    void RebuildBands();
};
