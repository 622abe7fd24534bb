// fireworks.cpp — the end-of-level fireworks.
#include "level/panels/fireworks.h"

#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"

namespace {

// Without an engine this yields the lower bound, so bursts would land at (100, 100) and each
// refilled wait would be 0.
float Random(float min, float max) { return gEngine ? gEngine->Random_Float(min, max) : min; }

}  // namespace

CFireworks::CFireworks() {
    if (!gResourceManager) return;
    for (int i = 0; i < SYSTEM_COUNT; ++i)
        if (const ParticleSystem* shared = gResourceManager->GetParticles(PRESETS[i]))
            systems[i] = std::make_unique<ParticleSystem>(shared->preset, shared->sprite);
}

void CFireworks::start() {
    bursts = 0;
    for (int i = 0; i < SYSTEM_COUNT; ++i) {
        if (systems[i]) systems[i]->Stop(true);
        timers[i] = START_STEP * static_cast<float>(i);
    }
}

void CFireworks::update(float dt) {
    for (int i = 0; i < SYSTEM_COUNT; ++i) {
        ParticleSystem* system = systems[i].get();
        if (!system) continue;
        // The wait runs down only while this system has no live particles, so it starts after the
        // previous burst has faded. The burst limit is shared by the systems and tested before
        // each firing, so several firing in one frame cannot exceed it.
        if (system->GetParticlesAlive() == 0 && bursts < MAX_BURSTS) {
            timers[i] -= dt;
            if (timers[i] < 0.0f) {
                const float x = Random(MIN_X, MAX_X);
                const float y = Random(MIN_Y, MAX_Y);
                system->FireAt(x, y);
                ++bursts;
                timers[i] = Random(0.0f, MAX_WAIT);
                PlayGameEffect("Firework");
            }
        }
        // Runs even after the last permitted burst, so particles still in flight can finish.
        system->Update(dt);
    }
}

void CFireworks::draw() {
    for (const auto& system : systems)
        if (system) system->Render();
}
