// particle_system.h — ParticleSystem: up to 500 particles emitted from a
// moving point, each drawn with one shared Sprite; behaviour from a 128-byte
// preset.
#pragma once

#include <cstdint>

#include "sprite.h"

// The preset as stored in a particle preset file: 32 little-endian 4-byte fields.
struct ParticlePreset {
    int32_t spriteSlot;          // unused: the sprite comes from the constructor
    int32_t emission;            // particles per second
    float lifetime;              // seconds; -1 endless
    float particleLifeMin, particleLifeMax;
    float direction;             // radians, 0 points up
    float spread;
    uint8_t relative;            // direction follows the emitter's motion
    uint8_t relativePadding[3];
    float speedMin, speedMax;
    float gravityMin, gravityMax;
    float radialAccelMin, radialAccelMax;
    float tangentialAccelMin, tangentialAccelMax;
    float sizeStart, sizeEnd, sizeVar;
    float spinStart, spinEnd, spinVar;
    float colorStartR, colorStartG, colorStartB, colorStartA;  // r < 0: keep the sprite's colour
    float colorEndR, colorEndG, colorEndB, colorEndA;
    float colorVar;
    float alphaVar;
};
constexpr int PARTICLE_PRESET_BYTES = 128;
static_assert(sizeof(ParticlePreset) == PARTICLE_PRESET_BYTES, "a preset is 128 bytes");

struct Particle {
    float x, y;
    float velocityX, velocityY;
    float gravity;
    float radialAccel;
    float tangentialAccel;
    float spin, spinDelta;
    float size, sizeDelta;
    float colorR, colorG, colorB, colorA;
    float colorDeltaR, colorDeltaG, colorDeltaB, colorDeltaA;
    float age;
    float life;
};

struct ParticleBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool clean = true;  // reset: the next point starts the box
};

constexpr int MAX_PARTICLES = 500;
constexpr float PARTICLE_AGE_STOPPED = -2.0f;
constexpr float PARTICLE_AGE_ENDLESS = -1.0f;

class ParticleSystem {
public:
    // Reads the preset file (its first 128 bytes); a missing or short file
    // leaves a system that never emits.
    ParticleSystem(const wchar_t* presetFile, Sprite* sprite);
    ParticleSystem(const ParticlePreset& preset, Sprite* sprite);
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void Fire();
    void FireAt(float x, float y);
    void Stop(bool killParticles = false);
    void MoveTo(float x, float y, bool moveParticles = false);
    void Update(float seconds);
    void Render();

    void TrackBoundingBox(bool track) { trackBoundingBox = track; }
    int GetParticlesAlive() const { return particleCount; }
    float GetAge() const { return age; }
    bool IsEmitting() const { return age != PARTICLE_AGE_STOPPED; }

    ParticlePreset preset;
    Sprite* sprite;
    float age = PARTICLE_AGE_STOPPED;  // -2 stopped, -1 endless and running, else seconds
    float emissionRemainder = 0;
    float prevX = 0, prevY = 0;
    float x = 0, y = 0;
    float offsetX = 0, offsetY = 0;    // render offset
    float scale = 1.0f;                // render scale
    int particleCount = 0;
    ParticleBox boundingBox;
    bool trackBoundingBox = false;
    Particle particles[MAX_PARTICLES];

private:
    void ExtendBox(float px, float py);

    Engine* engine;
};
