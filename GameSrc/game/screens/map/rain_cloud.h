// rain_cloud.h — CRainCloud: a cloud over one of the map's islands that can
// rain for a while. The cloud fades in, drops start falling, and when the
// rain time is over the drops thin out as the cloud fades away and a rainbow
// shows for a few seconds.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/sprite.h"

class CRainCloud {
public:
    static constexpr float CLOUD_FADE_IN = 150.0f;  // alpha per second
    static constexpr float DROPS_FROM_ALPHA = 150.0f;  // drops start above this cloud alpha
    static constexpr float DROP_RATE = 10.0f;       // drops per second, coming and going
    static constexpr float DROP_SPEED_MIN = 50.0f, DROP_SPEED_MAX = 200.0f;
    static constexpr float DROP_SCALE_MIN = 0.3f, DROP_SCALE_MAX = 0.9f;
    static constexpr float DROP_WIDTH = 92.0f, DROP_HEIGHT = 8.0f;
    static constexpr float DROP_HOT_X = 92.0f, DROP_HOT_Y = 4.0f;
    static constexpr float DROP_ROTATION = 1.5707963f;  // the streak's head points down
    static constexpr float RAINBOW_WIDTH = 152.0f, RAINBOW_HEIGHT = 142.0f;
    static constexpr float RAINBOW_FADE_IN = 75.0f, RAINBOW_FADE_OUT = 80.0f;
    static constexpr float RAINBOW_HOLD_MIN = 10.0f, RAINBOW_HOLD_RANGE = 10.0f;
    static constexpr float MAX_ALPHA = 255.0f;

    // Where one cloud rains: the drops' area, the cloud picture and its place,
    // the rainbow's place and the most drops at once.
    struct Place {
        float areaX, areaY, areaW, areaH;
        const wchar_t* picture;
        float pictureW, pictureH;
        float cloudX, cloudY;
        float rainbowX, rainbowY;
        int maxDrops;
    };

    struct Drop {
        float x = 0.0f, y = 0.0f;
        float speed = 0.0f;
        float scale = 0.0f;
    };

    enum class Rainbow { Hidden, FadingIn, Holding, FadingOut };

    // seed starts the cloud's own generator.
    CRainCloud(const Place& place, uint32_t seed);

    // Rains for seconds (the cloud fades in first).
    void Start(float seconds);
    void Update(float dt);
    void Draw();
    // The rain time has run out (also before the first rain).
    bool Finished() const { return rainTime <= 0.0f; }
    int ActiveDrops() const { return static_cast<int>(activeDrops); }
    // The cloud's generator, uniform in [0, 1).
    float MT();

    Place place;
    Sprite cloud;
    Sprite drop;
    Sprite rainbow;
    std::vector<Drop> drops;
    float rainTime = 0.0f;
    float cloudAlpha = 0.0f;
    float activeDrops = 0.0f;
    Rainbow rainbowState = Rainbow::Hidden;
    float rainbowAlpha = 0.0f;
    float rainbowHold = 0.0f;
    std::mt19937 generator;

private:
    void Respawn(Drop& d);
    void UpdateRainbow(float dt);
};
