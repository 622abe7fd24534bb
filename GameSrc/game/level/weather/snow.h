// snow.h — CSnow: the winter season's snowfall. Every 50 to 350 seconds snow
// thickens over the farm for 75 seconds and thins out again; flakes spin and
// drift to the right as they fall and melt away where they land.
#pragma once

#include <array>

#include "engine/sprite.h"
#include "level/weather/weather.h"

class CSnow : public CWeather {
public:
    static constexpr float SNOW_SECONDS = 75.0f;
    static constexpr float THICKEN_RATE = 50.0f, THICKEN_GROWTH = 100.0f;  // intensity per second
    static constexpr float SPIN_RATE = 2.0f;
    static constexpr float TWO_PI = 6.2831853f, DOWN = 1.5707963f;
    static constexpr float MAX_SLANT = 0.4f;
    static constexpr int SPEED_MIN = 50, SPEED_SPREAD = 100;
    static constexpr int PICTURES = 3;  // of the four cells, the first three are used
    static constexpr float CELL = 32.0f, HOT = 16.0f;
    static constexpr float FAR_SCALE = 0.5f;  // a flake shrinks to this where it lands

    struct Flake {
        float x = 0.0f, y = 0.0f;
        float alpha = 0.0f;
        float landY = 1.0f;
        float speed = 0.0f;
        float spin = 0.0f;
        float slant = 0.0f;
        int picture = 0;
    };

    // The picture "weather_snow_tex" from the game's resource manager.
    CSnow(uint32_t seed, WeatherMusic music);

    void Update(float dt) override;
    void Draw() override;
    // Starts a snowfall at once.
    void Begin() override;
    // Thins the snow out; the next snowfall is waited for.
    void End() override;
    bool IsActive() const override { return snowing; }
    void Respawn(int i) override;

    std::array<Flake, PARTICLES> flakes{};
    int direction = 1;  // 1 thickening, -1 thinning
    bool snowing = false;
    float snowLeft = 0.0f, waitLeft = 0.0f;

private:
    void UpdateFlakes(float dt);
    Sprite picture;
};
