// spline_icon.h — CSplineIcon: a product icon flying inside the warehouse
// screen between a stock row and a car's cargo slot, along a smooth curve
// that swings out past its target and settles onto it.
#pragma once

#include <array>

#include "level/product_catalog.h"

class Engine;

class CSplineIcon {
public:
    static constexpr int POINT_COUNT = 7;
    static constexpr int STEPS_PER_SEGMENT = 50;
    static constexpr int SEGMENTS = POINT_COUNT - 3;  // a cubic B-spline needs four points a segment
    static constexpr int SAMPLES = SEGMENTS * STEPS_PER_SEGMENT;
    static constexpr int MAX_SAMPLES = 500;
    static constexpr float SPEED = 300.0f;  // samples per second
    // Landed past (7 - 3.2) x 50 samples; gone at the latest at (7 - 2) x 50.
    static constexpr float LANDING_SAMPLE = (POINT_COUNT - 3.2f) * STEPS_PER_SEGMENT;
    static constexpr int LAST_SAMPLE = (POINT_COUNT - 2) * STEPS_PER_SEGMENT;
    // The swing past the target: the third point lies (30..60, 100..200)
    // from it, the fourth (10..20, 20..50); the vertical side is chosen by a
    // draw of 0..100 (above 50: below the target).
    static constexpr float SWING1_X_MIN = 30.0f, SWING1_X_MAX = 60.0f;
    static constexpr float SWING1_Y_MIN = 100.0f, SWING1_Y_MAX = 200.0f;
    static constexpr float SWING2_X_MIN = 10.0f, SWING2_X_MAX = 20.0f;
    static constexpr float SWING2_Y_MIN = 20.0f, SWING2_Y_MAX = 50.0f;
    static constexpr float SIDE_DRAW_MAX = 100.0f, SIDE_DRAW_PLUS = 50.0f;

    // Sets off from (sx, sy) to (ex, ey) with the icon of type, between stock
    // row `row` and cargo slot `slot` of panel `panel`; toCar tells which end
    // it lands on. Random numbers come from engine (null: the smallest).
    void start(Engine* engine, float sx, float sy, float ex, float ey, ProductType type, int row, int panel, int slot,
               bool toCar);
    // Moves along; true in the frame it lands (then it is no longer active).
    bool update(float dt);

    bool active = false;
    int progress = 0;          // current sample
    float travelled = 0.0f;    // samples travelled, fractions kept
    float x = 0.0f, y = 0.0f;  // current position (the icon's top-left)
    int pointCount = POINT_COUNT;
    int stepsPerSegment = STEPS_PER_SEGMENT;
    std::array<int, POINT_COUNT> pointX{}, pointY{};
    std::array<float, MAX_SAMPLES> sampleX{}, sampleY{};
    ProductType type = 0;
    int row = 0;
    int panel = 0;
    int slot = 0;
    bool toCar = false;

private:
    void Sample();
};
