// snow.cpp — the snow's cycle and its flakes.
#include "level/weather/snow.h"

#include <algorithm>
#include <cmath>

#include "shell/backdrop.h"
#include "shell/game_globals.h"

// Runs the snow as a cycle of waiting, thickening and thinning in Update, with intensity doubling
// as the number of flakes in use. Begin and End set the phase and its timers, and later Update
// calls carry the change out. UpdateFlakes and Draw walk the same flakes up to InUse, leaving out
// record 0, and a flake that has faded out goes back through Respawn. The constructor places all
// flakes first, so a snowfall can begin at any time.
CSnow::CSnow(uint32_t seed, WeatherMusic newMusic)
    : CWeather(seed, std::move(newMusic)), picture(GameTexture(L"weather_snow_tex"), 0.0f, 0.0f, CELL, CELL) {
    picture.SetHotSpot(HOT, HOT);
    for (int i = 0; i < PARTICLES; ++i) Respawn(i);
    waitLeft = Rndf() * WAIT_SPREAD + WAIT_MIN;
}

void CSnow::Respawn(int i) {
    if (i < 0 || i >= PARTICLES) return;
    Flake& f = flakes[i];
    f.x = static_cast<float>(Rnd(SCREEN_W));
    // At least 1: the flake's size is divided by it.
    f.landY = static_cast<float>(std::max(Rnd(SCREEN_H), 1));
    f.y = 0.0f;
    // Flakes that land lower on the screen are drawn stronger: landY 384 gives 384 * 150 / 768 +
    // 50 = 125.
    f.alpha = f.landY * ALPHA_DEPTH / SCREEN_HEIGHT + ALPHA_FLOOR;
    f.speed = static_cast<float>(Rnd(SPEED_SPREAD) + SPEED_MIN);
    f.spin = 0.0f;
    Rnd(2);  // drawn and unused, which keeps the sequence of every flake after it
    f.slant = -(Rndf() * MAX_SLANT);
    f.picture = Rnd(PICTURES);
}

void CSnow::Begin() {
    snowing = true;
    intensity = 0.0f;
    direction = 1;
    snowLeft = SNOW_SECONDS;
}

void CSnow::End() {
    direction = -1;
    waitLeft = Rndf() * WAIT_SPREAD + WAIT_MIN;
}

void CSnow::UpdateFlakes(float dt) {
    for (int i = 1; i < InUse(); ++i) {
        Flake& f = flakes[i];
        f.spin += SPIN_RATE * dt;
        if (f.spin >= TWO_PI) f.spin -= TWO_PI;
        f.x += std::cos(DOWN + f.slant) * f.speed * dt;
        f.y += std::sin(DOWN + f.slant) * f.speed * dt;
        // A landed flake keeps moving while it fades; from alpha 125 that takes about 0.12
        // seconds.
        if (f.y <= f.landY) continue;
        f.alpha -= LANDED_FADE * dt;
        if (f.alpha <= 0.0f) Respawn(i);
    }
}

void CSnow::Update(float dt) {
    if (!snowing) {
        // No snowfall begins, and the music is left alone, once the level is over.
        if (levelFinished) return;
        if (waitLeft <= 0.0f) {
            Begin();
            ScaleMusic(1.0f);
            PlayWeatherMusic();
        } else {
            // Over the last two seconds the factor falls from 1 to 0: 1.5 seconds left gives 0.75.
            if (waitLeft < MUSIC_FADE) ScaleMusic(waitLeft * 0.5f);
            waitLeft -= dt;
        }
        return;
    }
    if (direction > 0) {
        snowLeft -= dt;
        if (snowLeft < MUSIC_FADE) ScaleMusic(snowLeft * 0.5f);
        if (snowLeft <= 0.0f) {
            snowLeft = 0.0f;
            End();
            if (!levelFinished) RestartSeasonMusic();
            ScaleMusic(1.0f);
        }
    }
    // The rate grows with the intensity: at 75 it is 50 + 100 * 75 / 150 = 100 per second.
    // Thinning subtracts the same step, so it slows down towards the end.
    const float step = THICKEN_RATE * dt + THICKEN_GROWTH * dt * intensity / MAX_INTENSITY;
    if (direction > 0) {
        intensity = std::min(intensity + step, MAX_INTENSITY);
    } else {
        intensity -= step;
        if (intensity <= 0.0f) {
            intensity = 0.0f;
            snowing = false;
        }
    }
    UpdateFlakes(dt);
}

void CSnow::Draw() {
    if (!snowing) return;
    for (int i = 1; i < InUse(); ++i) {
        const Flake& f = flakes[i];
        picture.SetTextureRect(CELL * static_cast<float>(f.picture), 0.0f, CELL, CELL);
        picture.SetColor(static_cast<uint32_t>(std::clamp(f.alpha, 0.0f, 255.0f)) << 24 | 0xFFFFFF);
        // The outer maximum holds the size at 0.5 once a fading flake has passed landY.
        picture.RenderEx(f.x, f.y, f.spin, std::max(1.0f - FAR_SCALE * f.y / f.landY, FAR_SCALE));
    }
}
