// rain.cpp — the rain's cycle, drops, splashes, lightning and rainbow.
#include "level/weather/rain.h"

#include <algorithm>
#include <cmath>

#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

namespace {

// Gives 0 without a resource manager; StartSound and Thunder take 0 to mean there is nothing to
// play.
EffectHandle Sound(const wchar_t* name) {
    return gResourceManager ? gResourceManager->GetSoundEffect(name, CRain::SOUND_GROUP) : 0;
}

// The alpha goes into the top byte over plain white, so a sprite changes only in opacity. The
// clamp comes before the conversion because a negative float can't be converted to an unsigned
// type.
uint32_t Alpha(float alpha) { return static_cast<uint32_t>(std::clamp(alpha, 0.0f, CRain::FULL_ALPHA)) << 24 | 0xFFFFFF; }

}  // namespace

// Any kind other than STORM becomes LIGHT. The angle is worked out from the member kind, so kind
// has to be declared before it: members are initialised in order of declaration.
CRain::CRain(int newKind, Engine* newEngine, uint32_t seed, WeatherMusic newMusic, int volume)
    : CWeather(seed, std::move(newMusic)),
      kind(newKind == STORM ? STORM : LIGHT),
      angle(kind == LIGHT ? LIGHT_ANGLE : STORM_ANGLE),
      effectVolume(volume),
      engine(newEngine),
      drop(GameTexture(L"weather_rain_tex"), 0.0f, 0.0f, DROP_WIDTH, DROP_HEIGHT),
      darkening(GameTexture(L"weather_rain_bg_tex"), 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT),
      flash(GameTexture(L"weather_rain_bg_light_tex"), 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT),
      rainbow(GameTexture(L"weather_rainbow_tex"), 0.0f, 0.0f, RAINBOW_WIDTH, RAINBOW_HEIGHT) {
    drop.SetHotSpot(DROP_HOT_X, DROP_HOT_Y);
    const TexHandle splashTexture = GameTexture(L"weather_rain_ground_tex");
    for (Splash& splash : splashes) {
        // The texture is shared, but each splash needs its own animation because frame and playing
        // state differ from one to the next.
        splash.animation =
            std::make_unique<Animation>(splashTexture, SPLASH_FRAMES, SPLASH_FPS, 0.0f, 0.0f, SPLASH_SIZE, SPLASH_SIZE);
        splash.animation->SetHotSpot(SPLASH_HOT, SPLASH_HOT);
        // Without looping, a splash stops by itself after its last frame, and that is how
        // StartSplash recognises a free one.
        splash.animation->SetMode(ANIM_FWD | ANIM_NOLOOP);
    }
    rainSound = Sound(L"rain_snd");
    if (kind == STORM) {
        thunderSounds[0] = Sound(L"thunder1_snd");
        thunderSounds[1] = Sound(L"thunder2_snd");
    }
    waitLeft = Rndf() * WAIT_SPREAD + WAIT_MIN;
    lightningTimer = static_cast<float>(Rnd(LIGHTNING_SPREAD));
    // Every drop gets a valid place and speed now, before the first shower can move or draw it.
    for (int i = 0; i < PARTICLES; ++i) Respawn(i);
}

// The rain sound loops, so it would play on after the object is gone.
CRain::~CRain() { StopSounds(); }

void CRain::Respawn(int i) {
    if (i < 0 || i >= PARTICLES) return;
    Drop& d = drops[i];
    d.landX = static_cast<float>(Rnd(SCREEN_W));
    d.landY = static_cast<float>(Rnd(SCREEN_H));
    d.y = 0.0f;
    // A slanting drop starts up and left so that its straight fall ends on its landing point.
    d.x = kind == LIGHT ? d.landX : d.landX - d.landY / std::tan(angle);
    // Landing height stands for depth: a drop landing at the top of the screen gets ALPHA_FLOOR
    // and SCALE_MIN, and one landing lower is more opaque and larger, as if nearer.
    d.alpha = d.landY * ALPHA_DEPTH / SCREEN_HEIGHT + ALPHA_FLOOR;
    d.scale = d.landY * SCALE_DEPTH / SCREEN_HEIGHT + SCALE_MIN;
    d.speed = static_cast<float>(SPEED_MIN + Rnd(SPEED_SPREAD));
    d.splashStarted = false;
}

// Only shortens the phase under way; the min keeps a timer that is nearly done from being
// lengthened. During a shower waitLeft is already 0, so nothing changes.
void CRain::Begin() {
    if (pauseLeft > 0.0f) pauseLeft = std::min(pauseLeft, CUT_TO);
    else waitLeft = std::min(waitLeft, CUT_TO);
}

// The shower isn't cut off here. Its timer runs out in UpdateCycle, so the fade, the rainbow and
// the change of music still follow.
void CRain::End() {
    if (rainLeft > 0.0f) rainLeft = std::min(rainLeft, CUT_TO);
}

// Loudness follows the strength of the rain: an effects volume of 80 at half of MAX_INTENSITY
// gives 40.
int CRain::rainVolume() const { return static_cast<int>(static_cast<float>(effectVolume) * intensity / MAX_INTENSITY); }

void CRain::SetVolume(int volume) {
    effectVolume = std::clamp(volume, 0, 100);
    if (!engine) return;
    if (rainChannel) engine->Channel_SetVolume(rainChannel, rainVolume());
    if (thunderChannel) engine->Channel_SetVolume(thunderChannel, rainVolume());
}

void CRain::StartSound() {
    if (!engine || !rainSound) return;
    // The last shower's loop may still be fading out. It must stop before its channel is
    // overwritten, or nothing could reach it any more.
    if (rainChannel) engine->Channel_Stop(rainChannel);
    // Started at the effects volume, then silenced: the fade-in raises it.
    rainChannel = engine->Effect_PlayEx(rainSound, effectVolume, 0, 1.0f, true);
    engine->Channel_SetVolume(rainChannel, 0);
    engine->Channel_Resume(rainChannel);
}

void CRain::StopSounds() {
    if (!engine) return;
    if (rainChannel) engine->Channel_Stop(rainChannel);
    if (thunderChannel) engine->Channel_Stop(thunderChannel);
    // Cleared channels keep SetVolume and the fade from addressing sounds that have stopped.
    rainChannel = thunderChannel = 0;
}

// UpdateFlash calls this on every frame of a flash, so it must bear repetition: the channel check
// keeps a clap that is still sounding from being started again.
void CRain::Thunder() {
    lightningTimer = 0.0f;
    flashActive = true;
    if (kind != STORM || !engine) return;
    if (thunderChannel && engine->Channel_IsPlaying(thunderChannel)) return;
    const EffectHandle sound = thunderSounds[Rnd(2)];
    if (sound) thunderChannel = engine->Effect_PlayEx(sound, effectVolume, 0, 1.0f, false);
}

// The timers themselves tell the phase: rainLeft above 0 is a shower, pauseLeft above 0 the pause
// after it, and neither means waiting. Each phase sets its own timer to 0 and fills the next one,
// so rainLeft and pauseLeft must not be positive together.
void CRain::UpdateCycle(float dt) {
    if (rainLeft <= 0.0f && pauseLeft <= 0.0f) {
        // Waiting for the next shower; none begins once the level is over.
        if (levelFinished) return;
        waitLeft -= dt;
        // Near the end of the phase the music factor is half the time left, so it sinks towards 0
        // just as the tracks change; it goes back to 1 at the change.
        if (waitLeft < MUSIC_FADE) ScaleMusic(waitLeft * 0.5f);
        if (waitLeft <= 0.0f) {
            waitLeft = 0.0f;
            fadeDirection = 1;
            rainLeft = Rndf() * RAIN_SPREAD + RAIN_MIN;
            ScaleMusic(1.0f);
            PlayWeatherMusic();
            StartSound();
        }
    } else if (rainLeft > 0.0f) {
        rainLeft -= dt;
        if (rainLeft < MUSIC_FADE) ScaleMusic(rainLeft * 0.5f);
        if (rainLeft <= 0.0f) {
            rainLeft = 0.0f;
            // The drops and the sound outlast rainLeft: from here UpdateIntensity lowers them
            // while the pause is already running.
            fadeDirection = -1;
            // Lightning only runs at full, steady rain: a flash under way ends here.
            if (flashActive) EndFlash();
            rainbowDirection = 1;
            pauseLeft = Rndf() * PAUSE_SPREAD + PAUSE_MIN;
            if (!levelFinished) RestartSeasonMusic();
            ScaleMusic(1.0f);
        }
    } else {
        pauseLeft -= dt;
        if (pauseLeft <= 0.0f) {
            pauseLeft = 0.0f;
            rainbowDirection = -1;
            waitLeft = Rndf() * WAIT_SPREAD + WAIT_MIN;
        }
    }
}

void CRain::UpdateIntensity(float dt) {
    // UpdateCycle only sets the directions; the values move here and set their direction back to 0
    // on reaching the limit.
    if (fadeDirection > 0) {
        intensity += FADE_RATE * dt;
        if (intensity >= MAX_INTENSITY) {
            intensity = MAX_INTENSITY;
            fadeDirection = 0;
        }
    } else if (fadeDirection < 0) {
        intensity -= FADE_RATE * dt;
        if (intensity <= 0.0f) {
            intensity = 0.0f;
            fadeDirection = 0;
            // Stopping waits until the intensity is 0, so the rain isn't cut off while it can
            // still be heard.
            StopSounds();
        }
    }
    if (fadeDirection != 0 && engine && rainChannel) engine->Channel_SetVolume(rainChannel, rainVolume());

    if (rainbowDirection > 0) {
        rainbowAlpha = std::min(rainbowAlpha + RAINBOW_RISE * dt, FULL_ALPHA);
        if (rainbowAlpha >= FULL_ALPHA) rainbowDirection = 0;
    } else if (rainbowDirection < 0) {
        rainbowAlpha = std::max(rainbowAlpha - RAINBOW_FALL * dt, 0.0f);
        if (rainbowAlpha <= 0.0f) rainbowDirection = 0;
    }
}

// A flash is two pulses: a sharp one that falls back half-way, then a softer
// one that dies out.
void CRain::UpdateFlash(float dt) {
    if (kind != STORM || intensity < MAX_INTENSITY || fadeDirection != 0) return;
    // The timer counts only between flashes. Once a flash is active, the steps below run on every
    // frame until EndFlash.
    if (!flashActive) lightningTimer -= dt;
    if (!flashActive && lightningTimer > 0.0f) return;
    Thunder();
    // Direction 1 rises, 0 holds and -1 falls, while flashCount tells the pulses apart. The first
    // climbs from 0 to FLASH_PEAK, holds and falls to FLASH_MIDDLE; the second climbs from there
    // to the same peak, holds and falls to 0.
    if (flashDirection > 0) {
        flashBrightness += (flashCount == 0 ? FIRST_RISE : SECOND_RISE) * dt;
        if (flashBrightness >= FLASH_PEAK) {
            flashBrightness = FLASH_PEAK;
            flashDirection = 0;
            flashHold = FLASH_HOLD;
        }
    } else if (flashDirection == 0) {
        flashHold -= dt;
        if (flashHold <= 0.0f) flashDirection = -1;
    } else if (flashCount == 0) {
        flashBrightness -= FIRST_FALL * dt;
        if (flashBrightness <= FLASH_MIDDLE) {
            flashBrightness = FLASH_MIDDLE;
            flashCount = 1;
            flashDirection = 1;
        }
    } else {
        flashBrightness -= SECOND_FALL * dt;
        if (flashBrightness <= 0.0f) EndFlash();
    }
}

void CRain::EndFlash() {
    flashBrightness = 0.0f;
    flashCount = 0;
    // The next flash must begin by rising, so the direction is reset along with the brightness and
    // the count.
    flashDirection = 1;
    flashActive = false;
    lightningTimer = Rndf() * LIGHTNING_SPREAD;
}

void CRain::StartSplash(const Drop& d) {
    // The first splash that isn't playing is reused. When all are busy, the drop lands without
    // one.
    for (Splash& splash : splashes) {
        if (splash.animation->IsPlaying()) continue;
        splash.x = d.landX;
        splash.y = d.landY;
        splash.animation->SetColor(Alpha(d.alpha));
        splash.animation->SetFrame(0);
        splash.animation->Play();
        return;
    }
}

void CRain::UpdateDrops(float dt) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    for (int i = 1; i < InUse(); ++i) {
        Drop& d = drops[i];
        d.x += dx * d.speed * dt;
        d.y += dy * d.speed * dt;
        // Light rain is tested by height alone: its drops start with x equal to landX, so the
        // sideways test would land them on their first frame.
        const bool landed = d.y >= d.landY || (kind != LIGHT && d.x >= d.landX);
        if (!landed) continue;
        // A landed drop comes through here on each frame until it has faded, and the flag limits
        // it to one splash.
        if (!d.splashStarted) {
            StartSplash(d);
            d.splashStarted = true;
        }
        d.alpha -= LANDED_FADE * dt;
        if (d.alpha <= 0.0f) Respawn(i);
    }
}

// The order matters: the cycle sets the fade directions, the intensity follows them, and the flash
// needs both up to date to know whether the rain is full and steady.
void CRain::Update(float dt) {
    UpdateCycle(dt);
    UpdateIntensity(dt);
    UpdateFlash(dt);
    if (raining()) UpdateDrops(dt);
    // Runs even when it isn't raining, so splashes still playing can finish and are free for the
    // next shower.
    for (Splash& splash : splashes) splash.animation->Update(dt);
}

void CRain::Draw() {
    if (raining()) {
        if (kind == STORM && flashActive) {
            // The bright and dark pictures cross-fade, their alphas adding up to FULL_ALPHA: at a
            // quarter of it in brightness, each is drawn at half. From half upwards the clamp in
            // Alpha leaves only the bright one.
            flash.SetColor(Alpha(2.0f * flashBrightness));
            flash.Render(0.0f, 0.0f);
            darkening.SetColor(Alpha(FULL_ALPHA - 2.0f * flashBrightness));
            darkening.Render(0.0f, 0.0f);
        } else if (kind != LIGHT) {
            darkening.SetColor(Alpha(darkness()));
            darkening.Render(0.0f, 0.0f);
        }
        for (Splash& splash : splashes)
            if (splash.animation->IsPlaying()) splash.animation->Render(splash.x, splash.y);
        for (int i = 1; i < InUse(); ++i) {
            const Drop& d = drops[i];
            // A flash lights up the drops too, by raising their opacity up to the limit.
            drop.SetColor(Alpha(std::min(FULL_ALPHA, d.alpha + flashBrightness)));
            drop.RenderEx(d.x, d.y, angle, d.scale);
        }
    }
    // Kept outside the rain test because the rainbow stays through the pause and fades after it.
    if (rainbowAlpha > 0.0f) {
        rainbow.SetColor(Alpha(rainbowAlpha));
        rainbow.RenderEx(RAINBOW_X, RAINBOW_Y, RAINBOW_ROTATION);
    }
}
