// spline_icon.cpp — the curve of an icon flying in the warehouse screen: a
// uniform cubic B-spline over seven points (three at the start, two swinging
// past the target, two on it), sampled 50 times a segment.
#include "level/trade/spline_icon.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

float Draw(Engine* engine, float low, float high) { return engine ? engine->Random_Float(low, high) : low; }

// A swing past the target: dx to the right, dy below or above it.
void Swing(Engine* engine, float xMin, float xMax, float yMin, float yMax, float* dx, float* dy) {
    *dx = Draw(engine, xMin, xMax);
    *dy = Draw(engine, yMin, yMax);
    if (Draw(engine, 0.0f, CSplineIcon::SIDE_DRAW_MAX) <= CSplineIcon::SIDE_DRAW_PLUS) *dy = -*dy;
}

}  // namespace

void CSplineIcon::start(Engine* engine, float sx, float sy, float ex, float ey, ProductType iconType, int fromRow,
                        int toPanel, int toSlot, bool landsInCar) {
    type = iconType;
    row = fromRow;
    panel = toPanel;
    slot = toSlot;
    toCar = landsInCar;
    float dx1, dy1, dx2, dy2;
    Swing(engine, SWING1_X_MIN, SWING1_X_MAX, SWING1_Y_MIN, SWING1_Y_MAX, &dx1, &dy1);
    Swing(engine, SWING2_X_MIN, SWING2_X_MAX, SWING2_Y_MIN, SWING2_Y_MAX, &dx2, &dy2);
    const float px[POINT_COUNT] = {sx, sx, sx, ex + dx1, ex + dx2, ex, ex};
    const float py[POINT_COUNT] = {sy, sy, sy, ey + dy1, ey + dy2, ey, ey};
    for (int i = 0; i < POINT_COUNT; ++i) {
        pointX[i] = static_cast<int>(px[i]);
        pointY[i] = static_cast<int>(py[i]);
    }
    Sample();
    progress = 0;
    travelled = 0.0f;
    x = sampleX[0];
    y = sampleY[0];
    active = true;
}

void CSplineIcon::Sample() {
    int n = 0;
    for (int segment = 1; segment <= SEGMENTS; ++segment) {
        const float x0 = static_cast<float>(pointX[segment - 1]), y0 = static_cast<float>(pointY[segment - 1]);
        const float x1 = static_cast<float>(pointX[segment]), y1 = static_cast<float>(pointY[segment]);
        const float x2 = static_cast<float>(pointX[segment + 1]), y2 = static_cast<float>(pointY[segment + 1]);
        const float x3 = static_cast<float>(pointX[segment + 2]), y3 = static_cast<float>(pointY[segment + 2]);
        for (int step = 0; step < STEPS_PER_SEGMENT; ++step, ++n) {
            const float t = static_cast<float>(step) / STEPS_PER_SEGMENT;
            const float t2 = t * t, t3 = t2 * t;
            const float b0 = (1.0f - t) * (1.0f - t) * (1.0f - t) / 6.0f;
            const float b1 = (3.0f * t3 - 6.0f * t2 + 4.0f) / 6.0f;
            const float b2 = (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) / 6.0f;
            const float b3 = t3 / 6.0f;
            sampleX[n] = b0 * x0 + b1 * x1 + b2 * x2 + b3 * x3;
            sampleY[n] = b0 * y0 + b1 * y1 + b2 * y2 + b3 * y3;
        }
    }
}

bool CSplineIcon::update(float dt) {
    if (!active) return false;
    // Fractions of a sample are kept, so the icon moves at any frame rate.
    travelled += SPEED * dt;
    progress = static_cast<int>(travelled);
    const int sample = std::clamp(progress, 0, SAMPLES - 1);
    x = sampleX[sample];
    y = sampleY[sample];
    if (static_cast<float>(progress) > LANDING_SAMPLE) {
        active = false;
        return true;
    }
    if (progress >= LAST_SAMPLE) active = false;
    return false;
}
