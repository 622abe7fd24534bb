// rain.h — CRain: light rain (drops straight down) or a thunderstorm
// (slanting drops, a darker sky, lightning and thunder). A shower starts
// 50 to 350 seconds after the last one ended, lasts 60 to 85 seconds, and is
// followed by a rainbow for 30 to 60 seconds; drops that reach the ground
// leave a small splash.
#pragma once

#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "level/weather/weather.h"

class CRain : public CWeather {
public:
    static constexpr int LIGHT = 1, STORM = 2;
    static constexpr float LIGHT_ANGLE = 1.5707963f;  // pi / 2: straight down
    static constexpr float STORM_ANGLE = 1.22f;
    static constexpr float RAIN_MIN = 60.0f, RAIN_SPREAD = 25.0f;
    static constexpr float PAUSE_MIN = 30.0f, PAUSE_SPREAD = 30.0f;
    static constexpr float CUT_TO = 2.0f;  // Begin and End leave this many seconds
    static constexpr float FADE_RATE = 50.0f;  // intensity per second
    static constexpr float RAINBOW_RISE = 75.0f, RAINBOW_FALL = 80.0f;
    static constexpr float FULL_ALPHA = 255.0f;
    static constexpr int LIGHTNING_SPREAD = 15;  // seconds between flashes at most
    static constexpr float FLASH_PEAK = 100.0f, FLASH_MIDDLE = 50.0f, FLASH_HOLD = 0.05f;
    static constexpr float FIRST_RISE = 2048.0f, SECOND_RISE = 512.0f;
    static constexpr float FIRST_FALL = 512.0f, SECOND_FALL = 1024.0f;
    static constexpr int SPEED_MIN = 256, SPEED_SPREAD = 256;
    static constexpr float SCALE_MIN = 0.5f, SCALE_DEPTH = 0.5f;
    static constexpr int SPLASHES = 10;
    static constexpr int SPLASH_FRAMES = 9;
    static constexpr float SPLASH_FPS = 10.0f, SPLASH_SIZE = 32.0f, SPLASH_HOT = 16.0f;
    static constexpr float DROP_WIDTH = 92.0f, DROP_HEIGHT = 8.0f, DROP_HOT_X = 92.0f, DROP_HOT_Y = 4.0f;
    static constexpr float RAINBOW_WIDTH = 443.0f, RAINBOW_HEIGHT = 240.0f;
    static constexpr float RAINBOW_X = 1025.0f, RAINBOW_Y = 101.0f, RAINBOW_ROTATION = 1.5707963f;
    static constexpr int SOUND_GROUP = 3;

    struct Drop {
        float x = 0.0f, y = 0.0f;
        float alpha = 0.0f;
        float landX = 0.0f, landY = 0.0f;
        float speed = 0.0f;
        bool splashStarted = false;
        float scale = 1.0f;
    };
    struct Splash {
        std::unique_ptr<Animation> animation;
        float x = 0.0f, y = 0.0f;
    };

    // kind 1 light rain, 2 thunderstorm (anything else is light rain). Sounds
    // play through engine (null: silent); pictures and sounds come from the
    // game's resource manager.
    CRain(int kind, Engine* engine, uint32_t seed, WeatherMusic music, int effectVolume);
    ~CRain() override;

    void Update(float dt) override;
    void Draw() override;
    void Begin() override;
    void End() override;
    bool IsActive() const override { return rainLeft > 0.0f; }
    void Respawn(int i) override;
    void Thunder() override;
    void SetVolume(int volume) override;

    bool raining() const { return rainLeft > 0.0f || fadeDirection != 0 || intensity > 0.0f; }
    float darkness() const { return intensity * FULL_ALPHA / MAX_INTENSITY; }
    // The volume the rain sound has now.
    int rainVolume() const;

    int kind;
    float angle;
    std::array<Drop, PARTICLES> drops{};
    int fadeDirection = 0;
    float rainLeft = 0.0f, pauseLeft = 0.0f, waitLeft = 0.0f;
    float rainbowAlpha = 0.0f;
    int rainbowDirection = 0;
    float lightningTimer = 0.0f;
    bool flashActive = false;
    float flashBrightness = 0.0f;
    int flashCount = 0;      // 0 the first pulse, 1 the second
    int flashDirection = 1;  // 1 brightening, 0 holding, -1 dimming
    float flashHold = 0.0f;
    int effectVolume = 100;
    std::array<Splash, SPLASHES> splashes;
    EffectHandle rainSound = 0;
    EffectHandle thunderSounds[2] = {};
    ChannelHandle rainChannel = 0, thunderChannel = 0;

private:
    void UpdateCycle(float dt);
    void UpdateIntensity(float dt);
    void UpdateFlash(float dt);
    void EndFlash();  // dark again; the next flash after a random wait
    void UpdateDrops(float dt);
    void StartSplash(const Drop& drop);
    void StartSound();
    void StopSounds();

    Engine* engine;
    Sprite drop, darkening, flash, rainbow;
};
