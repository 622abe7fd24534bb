// author_figure.h — CAuthorFigure: one of the authors' figures: a little
// plane that floats gently in place with its spinning parts, now and then a
// puff from its exhaust and a wave from its pilot, and a name plate.
#pragma once

#include <array>
#include <memory>

#include "engine/frame_animation.h"
#include "engine/sprite.h"

class CAuthorFigure {
public:
    static constexpr int PARTS = 4;  // A and B loop; C and D play when triggered
    static constexpr int TRIGGERED_PARTS = 2;
    static constexpr float TRIGGER_MIN = 1.0f, TRIGGER_MAX = 3.5f;  // seconds between plays
    static constexpr float TRIGGER_FPS_MIN = 24.0f, TRIGGER_FPS_MAX = 30.0f;
    static constexpr float LOOP_FPS = 12.0f;
    static constexpr float AMPLITUDE_X_MIN = 2.0f, AMPLITUDE_X_MAX = 3.0f;
    static constexpr float AMPLITUDE_Y_MIN = 2.5f, AMPLITUDE_Y_MAX = 4.0f;
    static constexpr float SPEED_MIN = 2.3f, SPEED_MAX = 2.8f;  // radians per second
    static constexpr float PHASE_MIN = 0.1f, PHASE_MAX = 3.13f;
    static constexpr float FULL_TURN = 6.2831853f;
    static constexpr float MIRRORED_PLATE_TILT = 0.28f;

    // Where a part's frames lie in the shared table, its full frame and its
    // place on the body (top-left of its full frame, from the body's top-left).
    struct PartLayout {
        int firstFrame, lastFrame;
        float frameSize;
        float bodyX, bodyY;
        bool looping;
    };
    static constexpr std::array<PartLayout, PARTS> PART_LAYOUTS = {{{1, 2, 100.0f, 27.0f, 30.0f, true},
                                                                    {3, 4, 100.0f, 185.0f, 20.0f, true},
                                                                    {5, 29, 30.0f, 67.0f, 51.0f, false},
                                                                    {30, 54, 30.0f, 219.0f, 39.0f, false}}};

    // What tells the figures apart.
    struct Placement {
        float x, y;
        bool mirrored;
        float rotation, scale;
        float plateTx, plateTy, plateW, plateH;
        float plateX, plateY;
    };

    // The body and parts on texture with the shared frame table (frames of
    // `count`), the plate on plateTexture.
    CAuthorFigure(const Placement& placement, TexHandle texture, FrameRecord* frames, int count, TexHandle plateTexture);

    void Update(float dt);
    void Draw();

    Placement place;
    Sprite body;
    std::array<std::unique_ptr<FrameAnimation>, PARTS> parts;
    Sprite plate;
    float phase = 0.0f, angularSpeed = 0.0f;
    float amplitudeX = 0.0f, amplitudeY = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    std::array<float, TRIGGERED_PARTS> timers{};
};
