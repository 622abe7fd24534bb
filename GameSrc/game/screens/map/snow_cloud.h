// snow_cloud.h — CSnowCloud: the cloud over the frozen island that can snow
// for a while. It fades in, flakes swing down from it, and when the snow time
// is over the flakes thin out as the cloud fades away.
#pragma once

#include <random>
#include <vector>

#include "engine/animation.h"
#include "engine/sprite.h"

class CSnowCloud {
public:
    static constexpr float AREA_X = 670.0f, AREA_Y = 45.0f, AREA_W = 260.0f, AREA_H = 170.0f;
    static constexpr float CLOUD_X = 650.0f, CLOUD_Y = -50.0f;
    static constexpr float CLOUD_WIDTH = 330.0f, CLOUD_HEIGHT = 284.0f;
    static constexpr int MAX_FLAKES = 30;
    static constexpr int FLAKE_KINDS = 4;  // side by side on "weather_snow_tex"
    static constexpr float FLAKE_SIZE = 32.0f, FLAKE_HOT = 16.0f;
    static constexpr float CLOUD_FADE_IN = 150.0f;     // alpha per second
    static constexpr float FLAKES_FROM_ALPHA = 150.0f;  // flakes start above this cloud alpha
    static constexpr float FLAKE_RATE = 10.0f;          // flakes per second, coming and going
    static constexpr float FLAKE_SPEED_MIN = 20.0f, FLAKE_SPEED_MAX = 45.0f;
    static constexpr float FLAKE_SCALE_MIN = 0.4f, FLAKE_SCALE_MAX = 0.9f;
    static constexpr float SWING_MIN = 4.0f, SWING_MAX = 12.0f;        // units to each side
    static constexpr float SWING_SPEED_MIN = 1.5f, SWING_SPEED_MAX = 3.0f;  // radians per second
    static constexpr float MAX_ALPHA = 255.0f;

    struct Flake {
        float x = 0.0f, y = 0.0f;  // the middle of its swing
        float speed = 0.0f;
        float scale = 0.0f;
        float swing = 0.0f, swingSpeed = 0.0f, phase = 0.0f;
        int kind = 0;
    };

    explicit CSnowCloud(uint32_t seed);

    // Snows for seconds (the cloud fades in first).
    void Start(float seconds) { snowTime = seconds; }
    void Update(float dt);
    void Draw();
    // The snow time has run out (also before the first snow).
    bool Finished() const { return snowTime <= 0.0f; }
    int ActiveFlakes() const { return static_cast<int>(activeFlakes); }

    Sprite cloud;
    Animation flake;
    std::vector<Flake> flakes;
    float snowTime = 0.0f;
    float cloudAlpha = 0.0f;
    float activeFlakes = 0.0f;
    std::mt19937 generator;

private:
    float Uniform();
    void Respawn(Flake& f);
};
