// snow_cloud.cpp — the map cloud that snows.
#include "screens/map/snow_cloud.h"

#include <algorithm>
#include <cmath>

#include "shell/backdrop.h"
#include "shell/colour.h"

// Simulates a snowfall from a fixed pool of flakes, of which the first ActiveFlakes() entries are
// alive. Start, defined in the header, sets the snow time; Update grows the cloud and the flake
// count while it lasts and shrinks both afterwards, then moves the living flakes. Draw adds the
// sideways swing, which is never written back to a flake's position.
CSnowCloud::CSnowCloud(uint32_t seed)
    : cloud(GameTexture(L"cloud_sneg_tex"), 0.0f, 0.0f, CLOUD_WIDTH, CLOUD_HEIGHT),
      flake(GameTexture(L"weather_snow_tex"), FLAKE_KINDS, 1.0f, 0.0f, 0.0f, FLAKE_SIZE, FLAKE_SIZE),
      flakes(MAX_FLAKES),
      generator(seed) {
    flake.SetHotSpot(FLAKE_HOT, FLAKE_HOT);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and 1 is never reached.
float CSnowCloud::Uniform() { return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f); }

void CSnowCloud::Respawn(Flake& f) {
    f.x = AREA_X + Uniform() * AREA_W;
    f.y = AREA_Y + Uniform() * AREA_H;
    // Flakes from higher up fall faster and look nearer.
    const float height = 1.0f - (f.y - AREA_Y) / AREA_H;
    f.speed = FLAKE_SPEED_MIN + (FLAKE_SPEED_MAX - FLAKE_SPEED_MIN) * height;
    f.scale = FLAKE_SCALE_MIN + (FLAKE_SCALE_MAX - FLAKE_SCALE_MIN) * height;
    f.swing = SWING_MIN + (SWING_MAX - SWING_MIN) * Uniform();
    f.swingSpeed = SWING_SPEED_MIN + (SWING_SPEED_MAX - SWING_SPEED_MIN) * Uniform();
    // A random start within the full circle keeps the flakes from swinging in step.
    f.phase = Uniform() * 6.2831853f;
    // Uniform stays below 1, so the product stays below 4 and the kind is 0 to 3, a valid frame.
    f.kind = static_cast<int>(Uniform() * FLAKE_KINDS);
}

void CSnowCloud::Update(float dt) {
    const int before = ActiveFlakes();
    if (snowTime > 0.0f) {
        snowTime = std::max(snowTime - dt, 0.0f);
        cloudAlpha = std::min(cloudAlpha + CLOUD_FADE_IN * dt, MAX_ALPHA);
        if (cloudAlpha > FLAKES_FROM_ALPHA) activeFlakes = std::min(activeFlakes + FLAKE_RATE * dt, float(MAX_FLAKES));
    } else {
        // The flakes thin out and the cloud goes with them.
        activeFlakes = std::max(activeFlakes - FLAKE_RATE * dt, 0.0f);
        // Works out at 10 * 255 / 30 = 85 alpha per second, so a full cloud and 30 flakes are both
        // gone after 3 seconds.
        cloudAlpha = std::max(cloudAlpha - FLAKE_RATE * MAX_ALPHA / MAX_FLAKES * dt, 0.0f);
    }
    for (int i = before; i < ActiveFlakes(); ++i) Respawn(flakes[i]);
    for (int i = 0; i < ActiveFlakes(); ++i) {
        Flake& f = flakes[i];
        f.y += f.speed * dt;
        f.phase += f.swingSpeed * dt;
        if (f.y > AREA_Y + AREA_H) Respawn(f);
    }
}

void CSnowCloud::Draw() {
    for (int i = 0; i < ActiveFlakes(); ++i) {
        const Flake& f = flakes[i];
        // All flakes share one animation object, so its frame must be set before each one is
        // drawn.
        flake.SetFrame(f.kind);
        flake.RenderEx(f.x + std::sin(f.phase) * f.swing, f.y, 0.0f, f.scale);
    }
    if (cloudAlpha > 0.0f) {
        cloud.SetColor(WhiteWithAlpha(cloudAlpha));
        cloud.Render(CLOUD_X, CLOUD_Y);
    }
}
