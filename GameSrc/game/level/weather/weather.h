// weather.h — CWeather: the sky over a level. Now and then it rains (CRain)
// or snows (CSnow) for a minute or so, with music of its own; the weather is
// only atmosphere and changes nothing on the farm. One weather object at most
// exists per level, made by the season's set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The music player as the weather drives it: fading the level music, playing
// the weather's own music, and going back to the season's music.
struct WeatherMusic {
    std::function<void(float)> scale;     // volume factor 0..1
    std::function<void()> playWeather;    // the rain or snow music
    std::function<void()> restartSeason;  // the level's music cycle from its start
};

class CWeather {
public:
    static constexpr int PARTICLES = 150;      // records 1..149 are used
    static constexpr float MAX_INTENSITY = 150.0f;
    static constexpr float MUSIC_FADE = 2.0f;  // seconds of fading before and after
    static constexpr float WAIT_MIN = 50.0f, WAIT_SPREAD = 300.0f;
    static constexpr float SCREEN_WIDTH = 1024.0f, SCREEN_HEIGHT = 768.0f;
    static constexpr int SCREEN_W = 1024, SCREEN_H = 768;
    static constexpr float ALPHA_FLOOR = 50.0f, ALPHA_DEPTH = 150.0f;  // far particles fainter
    static constexpr float LANDED_FADE = 1024.0f;                      // alpha per second

    explicit CWeather(uint32_t seed, WeatherMusic music) : random(seed), music(std::move(music)) {}
    virtual ~CWeather() = default;
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    virtual void Update(float dt) = 0;
    virtual void Draw() = 0;
    // Brings the next weather period forward.
    virtual void Begin() = 0;
    // Ends the current weather period.
    virtual void End() = 0;
    virtual bool IsActive() const = 0;
    // Gives particle i a new random start.
    virtual void Respawn(int i) = 0;
    virtual void Thunder() {}
    // The effects volume (0..100) for the weather's own sounds.
    virtual void SetVolume(int) {}

    // rnd(n): 0..n-1; rndf: [0, 1).
    int Rnd(int n) { return n > 0 ? static_cast<int>(random() % static_cast<uint32_t>(n)) : 0; }
    float Rndf() { return static_cast<float>(static_cast<double>(random()) / 4294967296.0); }

    float intensity = 0.0f;  // particles in use

protected:
    void ScaleMusic(float factor) {
        if (music.scale) music.scale(factor < 0.0f ? 0.0f : factor);
    }
    void PlayWeatherMusic() {
        if (music.playWeather) music.playWeather();
    }
    void RestartSeasonMusic() {
        if (music.restartSeason) music.restartSeason();
    }
    // Particles 1 .. intensity - 1 are in use.
    int InUse() const { return static_cast<int>(intensity) < PARTICLES ? static_cast<int>(intensity) : PARTICLES; }

    std::mt19937 random;
    WeatherMusic music;
};
