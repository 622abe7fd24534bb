// particle_system.cpp — ParticleSystem: emission, motion and drawing of up to
// 500 particles from a 128-byte preset.
#include "particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

// Simulates and draws particles kept in a fixed array, where the living ones fill the first
// particleCount entries. Age doubles as the emitter's state: Fire and Stop set it, and Update
// counts it up and ends it. MoveTo sets the emitter's position and the start of its path, and
// FireAt joins the three calls. Update first moves or removes living particles, then emits new
// ones between prevX, prevY and x, y. Render changes no particle; it recolours the one shared
// sprite for each draw and puts its colour back.
static_assert(std::endian::native == std::endian::little, "presets are read as little-endian records");

namespace {

// Fast 1/sqrt(v): bit-pattern estimate and one Newton step (factor 0.4999, so
// a zero vector gives a finite result and normalises to zero). The bits are
// copied with memcpy: not every C++ library the game builds with has std::bit_cast.
float InvSqrt(float v) {
    int32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    bits = 0x5F3759DF - (bits >> 1);
    float estimate = 0.0f;
    std::memcpy(&estimate, &bits, sizeof estimate);
    return estimate * (1.5f - 0.4999f * v * estimate * estimate);
}

uint32_t ColorByte(float value) {
    // Channels drift with their deltas and may leave 0 to 1, so the rounded value is clamped
    // before the conversion: 0.5 gives 127.5 and then 128, while -0.1 gives 0.
    return static_cast<uint32_t>(std::clamp(RoundHalfEven(value * 255.0f), 0.0f, 255.0f));
}

}  // namespace

ParticleSystem::ParticleSystem(const wchar_t* presetFile, Sprite* particleSprite)
    : preset{}, sprite(particleSprite), engine(engineCreate(ENGINE_VERSION)) {
    uint32_t size = 0;
    void* data = presetFile ? engine->Resource_Load(presetFile, &size) : nullptr;
    // The preset stays all zero here. Its lifetime of 0 makes the first Update after Fire stop the
    // emitter before anything is emitted.
    if (!data) return;
    // A preset shorter than a whole record is not a preset: the system stays silent.
    if (size >= PARTICLE_PRESET_BYTES) std::memcpy(&preset, data, PARTICLE_PRESET_BYTES);
    engine->Resource_Free(data);
}

ParticleSystem::ParticleSystem(const ParticlePreset& presetRecord, Sprite* particleSprite)
    : preset(presetRecord), sprite(particleSprite), engine(engineCreate(ENGINE_VERSION)) {}

// Gives back the engine reference taken in the constructor. The sprite is not deleted, so its
// owner must keep it alive as long as this system draws.
ParticleSystem::~ParticleSystem() { engine->Release(); }

void ParticleSystem::Fire() {
    // Only a lifetime of exactly -1 runs endlessly. Living particles and emissionRemainder are
    // kept, so firing again restarts the clock without clearing the screen.
    age = (preset.lifetime == -1.0f) ? PARTICLE_AGE_ENDLESS : 0.0f;
}

void ParticleSystem::Stop(bool killParticles) {
    age = PARTICLE_AGE_STOPPED;
    if (killParticles) {
        particleCount = 0;
        boundingBox = ParticleBox{};
    }
}

void ParticleSystem::MoveTo(float newX, float newY, bool moveParticles) {
    // Shifting the particles and the previous position by the same step moves the whole effect
    // without stretching the emission path.
    if (moveParticles) {
        const float dx = newX - x;
        const float dy = newY - y;
        for (int i = 0; i < particleCount; ++i) {
            particles[i].x += dx;
            particles[i].y += dy;
        }
        prevX += dx;
        prevY += dy;
    } else if (age == PARTICLE_AGE_STOPPED) {
        // A stopped emitter jumps: both ends of the path become the new point, so nothing is
        // spread between the old place and the new one.
        prevX = newX;
        prevY = newY;
    } else {
        // A running emitter keeps its old position as the start of the path, and the next Update
        // spreads new particles between the two points.
        prevX = x;
        prevY = y;
    }
    x = newX;
    y = newY;
}

void ParticleSystem::FireAt(float newX, float newY) {
    // Stopping first makes MoveTo take its jump branch. Without it, a running emitter would leave
    // a trail from the old position to the new one.
    Stop(false);
    MoveTo(newX, newY, false);
    Fire();
}

void ParticleSystem::ExtendBox(float px, float py) {
    if (boundingBox.clean) {
        // The first point replaces the box, since joining it to the zeroed corners would pull the
        // origin in. Only positions count, not the drawn size of the particles.
        boundingBox = ParticleBox{px, py, px, py, false};
        return;
    }
    boundingBox.x1 = std::min(boundingBox.x1, px);
    boundingBox.y1 = std::min(boundingBox.y1, py);
    boundingBox.x2 = std::max(boundingBox.x2, px);
    boundingBox.y2 = std::max(boundingBox.y2, py);
}

void ParticleSystem::Update(float dt) {
    // Endless (-1) and stopped (-2) are both negative, so only a timed emitter counts up. One that
    // reaches its lifetime in this call emits nothing in it.
    if (age >= 0.0f) {
        age += dt;
        if (age >= preset.lifetime) age = PARTICLE_AGE_STOPPED;  // living particles go on
    }
    if (trackBoundingBox) boundingBox = ParticleBox{};

    for (int i = 0; i < particleCount;) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            // Swap-remove: the last particle fills the slot, which is processed again.
            p = particles[--particleCount];
            continue;
        }
        float nx = p.x - x;
        float ny = p.y - y;
        const float inv = InvSqrt(nx * nx + ny * ny);
        nx *= inv;
        ny *= inv;
        // The unit vector (nx, ny) points away from the emitter and (-ny, nx) is at right angles
        // to it. For a particle straight to the right, (1, 0), a radial value of 5 and a
        // tangential value of 10 give the acceleration (5, 10).
        const float ax = nx * p.radialAccel - ny * p.tangentialAccel;
        const float ay = ny * p.radialAccel + nx * p.tangentialAccel;
        p.velocityX += ax * dt;
        p.velocityY += ay * dt;
        p.velocityY += p.gravity * dt;
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
        p.spin += p.spinDelta * dt;
        p.size += p.sizeDelta * dt;
        p.colorR += p.colorDeltaR * dt;
        p.colorG += p.colorDeltaG * dt;
        p.colorB += p.colorDeltaB * dt;
        p.colorA += p.colorDeltaA * dt;
        if (trackBoundingBox) ExtendBox(p.x, p.y);
        ++i;
    }

    if (age != PARTICLE_AGE_STOPPED) {
        const float amount = dt * static_cast<float>(preset.emission) + emissionRemainder;
        const float wanted = RoundHalfEven(amount);
        // The remainder carries rounding over and may be negative. At 100 per second and dt 0.016
        // the amount is 1.6, so 2 are emitted and -0.4 is kept; the next call has 1.2 and emits 1.
        // Particles refused because the array is full are not carried over.
        emissionRemainder = amount - wanted;
        for (int n = 0; n < wanted && particleCount < MAX_PARTICLES; ++n) {
            Particle& p = particles[particleCount];
            p.age = 0.0f;
            p.life = engine->Random_Float(preset.particleLifeMin, preset.particleLifeMax);

            // Spread along the emitter's path of this frame.
            const float along = engine->Random_Float(0.0f, 1.0f);
            p.x = prevX + (x - prevX) * along;
            p.y = prevY + (y - prevY) * along;
            p.x += engine->Random_Float(-2.0f, 2.0f);
            p.y += engine->Random_Float(-2.0f, 2.0f);

            // Subtracting a quarter turn makes direction 0 point up, as y grows downwards. The
            // random part is centred: a spread of 0.4 gives -0.2 to 0.2.
            float angle = preset.direction - std::numbers::pi_v<float> / 2.0f +
                          engine->Random_Float(0.0f, preset.spread) - preset.spread / 2.0f;
            // Measured from the current position back to the previous one, so direction 0 sends
            // particles opposite to the motion: an emitter moving right throws them left.
            if (preset.relative) angle += std::atan2(prevY - y, prevX - x) + std::numbers::pi_v<float> / 2.0f;
            const float speed = engine->Random_Float(preset.speedMin, preset.speedMax);
            p.velocityX = std::cos(angle) * speed;
            p.velocityY = std::sin(angle) * speed;

            p.gravity = engine->Random_Float(preset.gravityMin, preset.gravityMax);
            p.radialAccel = engine->Random_Float(preset.radialAccelMin, preset.radialAccelMax);
            p.tangentialAccel = engine->Random_Float(preset.tangentialAccelMin, preset.tangentialAccelMax);

            // sizeVar 0 starts each particle at sizeStart, and 1 anywhere between sizeStart and
            // sizeEnd. The delta is then chosen so that sizeEnd is reached when life runs out;
            // spin and colours follow the same scheme.
            p.size = engine->Random_Float(preset.sizeStart,
                                          preset.sizeStart + (preset.sizeEnd - preset.sizeStart) * preset.sizeVar);
            p.sizeDelta = (preset.sizeEnd - p.size) / p.life;
            p.spin = engine->Random_Float(preset.spinStart,
                                          preset.spinStart + (preset.spinEnd - preset.spinStart) * preset.spinVar);
            p.spinDelta = (preset.spinEnd - p.spin) / p.life;

            auto colour = [&](float start, float end, float variation, float& value, float& change) {
                value = engine->Random_Float(start, start + (end - start) * variation);
                change = (end - value) / p.life;
            };
            colour(preset.colorStartR, preset.colorEndR, preset.colorVar, p.colorR, p.colorDeltaR);
            colour(preset.colorStartG, preset.colorEndG, preset.colorVar, p.colorG, p.colorDeltaG);
            colour(preset.colorStartB, preset.colorEndB, preset.colorVar, p.colorB, p.colorDeltaB);
            colour(preset.colorStartA, preset.colorEndA, preset.alphaVar, p.colorA, p.colorDeltaA);

            if (trackBoundingBox) ExtendBox(p.x, p.y);
            ++particleCount;
        }
    }
    // Closes the path, so an emitter that is not moved before the next Update emits around a
    // single point.
    prevX = x;
    prevY = y;
}

void ParticleSystem::Render() {
    if (!sprite) return;
    const uint32_t spriteColor = sprite->GetColor();
    const bool keepTint = preset.colorStartR < 0.0f;
    for (int i = 0; i < particleCount; ++i) {
        const Particle& p = particles[i];
        const uint32_t alpha = ColorByte(p.colorA) << 24;
        // The colour comes from the copy saved before the loop, because the sprite's own colour is
        // overwritten at each draw. Alpha still follows the particle.
        if (keepTint) {
            sprite->SetColor((spriteColor & 0x00FFFFFF) | alpha);
        } else {
            sprite->SetColor(alpha | (ColorByte(p.colorR) << 16) | (ColorByte(p.colorG) << 8) | ColorByte(p.colorB));
        }
        sprite->RenderExSnapped(offsetX + p.x * scale, offsetY + p.y * scale, p.spin * p.age, p.size * scale);
    }
    sprite->SetColor(spriteColor);
}
