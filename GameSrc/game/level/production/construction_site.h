// construction_site.h — CConstructionSite: the little show while a worker
// builds or upgrades a building. First the planks rise out of the ground and
// two signs drop in from above the screen; then a hammer swings in a cloud of
// smoke. Halfway through the smoke the building takes its next level (the
// site reports that moment once); then everything fades away.
#pragma once

#include <memory>

#include "engine/animation.h"
#include "engine/sprite.h"

class CConstructionSite {
public:
    // Planks: drawn from their left edge, PLANK_LEFT pixels left of the site point.
    static constexpr float PLANK_WIDTH = 206.0f, PLANK_HEIGHT = 145.0f;
    static constexpr float PLANK_HOT_Y = 72.0f;
    static constexpr float PLANK_LEFT = 103.0f;
    static constexpr float REVEAL_RATE = 616.0f;  // pixels per second
    // The two falling signs: start above the screen, fall to their resting place.
    static constexpr float WORKING_SIGN_WIDTH = 83.0f, WORKING_SIGN_HEIGHT = 28.0f;
    static constexpr float POST_SIGN_WIDTH = 57.0f, POST_SIGN_HEIGHT = 70.0f;
    static constexpr float POST_START = 160.0f, POST_SPEED = 3000.0f, POST_REST = 0.0f;
    static constexpr float PLATE_START = 200.0f, PLATE_SPEED = 2000.0f, PLATE_REST = 25.0f;
    static constexpr float POST_X = 60.0f;     // the post stands right of the planks' middle
    static constexpr float PLATE_X = -41.0f;   // the plate hangs over their left half
    // Smoke and hammer.
    static constexpr int SMOKE_FRAMES = 33;
    static constexpr float SMOKE_FPS = 20.0f, SMOKE_WIDTH = 196.0f, SMOKE_HEIGHT = 128.0f;
    static constexpr int HAMMER_FRAMES = 15;
    static constexpr float HAMMER_FPS = 12.0f, HAMMER_WIDTH = 300.0f, HAMMER_HEIGHT = 64.0f;
    static constexpr int HAMMER_LOOP_FIRST = 10;  // after the first pass it swings between 10 and the last frame
    static constexpr float HAMMER_FIRST_ALPHAS[3] = {64.0f, 128.0f, 192.0f};
    // The second phase: a progress value falls from twice FADE_UNITS to 0.
    static constexpr float FADE_UNITS = 30.0f;
    static constexpr float PROGRESS_RATE = 30.0f;  // units per second
    static constexpr float FULL_ALPHA = 255.0f;

    enum class Event { None, Midpoint, Done };

    // The pictures "construct_back_tex", "construct_front_tex",
    // "construct_working_tex", "construct_znak_tex", "construct_smoke_tex" and
    // "construct_molot_tex" from the game's resource manager. Not started: done.
    CConstructionSite();

    // Starts the show at the site point (x, y).
    void Start(float x, float y);
    // One frame; tells when the midpoint is reached (once) and when the site is done.
    Event Update(float dt);
    // The planks behind the building.
    void DrawBack();
    // Everything in front of it.
    void DrawFront();

    bool Running() const { return started && !done; }
    // The hammer's alpha for a frame of its animation.
    static float HammerAlpha(int frame) { return frame >= 0 && frame < 3 ? HAMMER_FIRST_ALPHAS[frame] : FULL_ALPHA; }

    float x = 0.0f, y = 0.0f;
    bool started = false;
    bool firstHalfDone = false;  // planks and signs in place
    bool midpointReported = false;
    bool done = true;
    float revealWidth = 0.0f;
    float postOffset = 0.0f, plateOffset = 0.0f;  // from the site's y
    float progress = 2.0f * FADE_UNITS;
    float smokeAlpha = 0.0f;
    float fadeAlpha = FULL_ALPHA;  // planks, signs and hammer while fading out
    int hammerFrame = 0;
    int hammerStep = 1;
    float hammerTimer = 0.0f;

    Sprite back, front, workingSign, postSign;
    std::unique_ptr<Animation> smoke;
    std::unique_ptr<Animation> hammer;

private:
    void AdvanceHammer(float dt);
};
