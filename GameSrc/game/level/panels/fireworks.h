// fireworks.h — CFireworks: the bursts over the end-of-level screen. Six
// particle systems fire in turn at random places, up to 17 bursts in all,
// each with the "Firework" sound.
#pragma once

#include <array>
#include <memory>

#include "engine/particle_system.h"

class CFireworks {
public:
    static constexpr int SYSTEM_COUNT = 6;
    static constexpr int MAX_BURSTS = 17;
    static constexpr float START_STEP = 0.25f;  // system i first waits START_STEP x i seconds
    static constexpr float MAX_WAIT = 2.5f;     // seconds between the bursts of one system, at most
    static constexpr float MIN_X = 100.0f, MAX_X = 924.0f, MIN_Y = 100.0f, MAX_Y = 668.0f;
    static constexpr const wchar_t* PRESETS[SYSTEM_COUNT] = {L"salute_par",  L"salute3_par", L"salute2_par",
                                                             L"salute2_par", L"salute_par",  L"salute3_par"};

    // Copies of the shared particle systems of the game's resource manager
    // (a missing one stays dark).
    CFireworks();

    void start();
    void update(float dt);
    void draw();

    std::array<std::unique_ptr<ParticleSystem>, SYSTEM_COUNT> systems;
    std::array<float, SYSTEM_COUNT> timers{};
    int bursts = 0;
};
