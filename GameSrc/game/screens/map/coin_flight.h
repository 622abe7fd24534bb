// coin_flight.h — CCoinFlight: the coin that flies from a closed award card
// up to the map's points counter along a thrown arc, shrinking a little on
// the way, and says when it has landed.
#pragma once

#include <vector>

#include "engine/sprite.h"

class CCoinFlight {
public:
    static constexpr float FROM_X = 522.0f, FROM_Y = 470.0f;
    static constexpr float TO_X = 586.0f, TO_Y = 14.0f;
    static constexpr float LAUNCH_DEGREES = 50.0f;  // against the straight line to the target
    static constexpr float GRAVITY = 9.8f;
    static constexpr float POINTS_PER_SECOND = 1000.0f;  // the path has one point per unit of distance
    static constexpr float SCALE_FROM = 0.4f, SCALE_TO = 0.35f;
    static constexpr float COIN_SIZE = 64.0f, COIN_HOT = 32.0f;

    CCoinFlight();

    // Back at the start, not flying.
    void Reset();
    // Starts the flight from the first point.
    void Start();
    void Update(float dt);
    void Draw();
    // The coin has reached the last point of the path.
    bool Arrived() const { return arrived; }
    bool Flying() const { return flying; }

    struct Point {
        float x, y;
    };
    std::vector<Point> path;  // first point at the start, last at the target
    Sprite coin;
    float position = 0.0f;  // along the path, in points
    bool flying = false;
    bool arrived = false;
};
