// rain_cloud.cpp — a map cloud that rains and leaves a rainbow.
#include "screens/map/rain_cloud.h"

#include <algorithm>

#include "shell/backdrop.h"
#include "shell/colour.h"

// Simulates one cloud's shower as a few values that Update moves and Draw turns into pictures.
// Start sets the rain time; while it lasts the cloud and the drop count grow, and when it runs out
// they shrink and the rainbow begins its own cycle. The drop pool is allocated once at its full
// size, and only its first ActiveDrops() entries are alive. The count is kept as a float so that
// small time steps add up to whole drops.
CRainCloud::CRainCloud(const Place& place_, uint32_t seed)
    : place(place_),
      cloud(GameTexture(place_.picture), 0.0f, 0.0f, place_.pictureW, place_.pictureH),
      drop(GameTexture(L"weather_rain_tex"), 0.0f, 0.0f, DROP_WIDTH, DROP_HEIGHT),
      rainbow(GameTexture(L"map_rainbow_tex"), 0.0f, 0.0f, RAINBOW_WIDTH, RAINBOW_HEIGHT),
      drops(static_cast<size_t>(std::max(place_.maxDrops, 0))),
      generator(seed) {
    drop.SetHotSpot(DROP_HOT_X, DROP_HOT_Y);
}

// The top 24 bits of the generator's word: exactly representable, below 1.
float CRainCloud::MT() { return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f); }

// Replaces the remaining time and leaves the rest alone, so a restart during the fade goes on from
// the current cloud alpha and drop count.
void CRainCloud::Start(float seconds) { rainTime = seconds; }

void CRainCloud::Respawn(Drop& d) {
    d.x = place.areaX + MT() * place.areaW;
    d.y = place.areaY + MT() * place.areaH;
    // Drops from higher up fall faster and look nearer.
    const float height = place.areaH > 0.0f ? 1.0f - (d.y - place.areaY) / place.areaH : 0.0f;
    // At the top of the area height is 1, giving speed 200 and scale 0.9; at the bottom it is 0,
    // giving 50 and 0.3.
    d.speed = DROP_SPEED_MIN + (DROP_SPEED_MAX - DROP_SPEED_MIN) * height;
    d.scale = DROP_SCALE_MIN + (DROP_SCALE_MAX - DROP_SCALE_MIN) * height;
}

void CRainCloud::Update(float dt) {
    const float most = static_cast<float>(drops.size());
    // Taken before the count changes, so that the loop below can place exactly the drops that
    // became active in this step.
    const int before = ActiveDrops();
    if (rainTime > 0.0f) {
        rainTime -= dt;
        cloudAlpha = std::min(cloudAlpha + CLOUD_FADE_IN * dt, MAX_ALPHA);
        if (cloudAlpha > DROPS_FROM_ALPHA) activeDrops = std::min(activeDrops + DROP_RATE * dt, most);
        // Reached once per rain, because the next step takes the other branch. A rainbow still on
        // show fades in again from its present alpha, then holds for 10 to 20 seconds.
        if (rainTime <= 0.0f) {
            rainTime = 0.0f;
            rainbowState = Rainbow::FadingIn;
            rainbowHold = MT() * RAINBOW_HOLD_RANGE + RAINBOW_HOLD_MIN;
        }
    } else {
        // The drops thin out and the cloud goes with them.
        activeDrops = std::max(activeDrops - DROP_RATE * dt, 0.0f);
        // Chosen so that a full cloud and a full set of drops vanish together: with 30 drops the
        // rate is 10 * 255 / 30 = 85 alpha per second, and both take 3 seconds. With no drops the
        // cloud fades in one second.
        const float fadeOut = most > 0.0f ? DROP_RATE * MAX_ALPHA / most : MAX_ALPHA;
        cloudAlpha = std::max(cloudAlpha - fadeOut * dt, 0.0f);
    }
    for (int i = before; i < ActiveDrops(); ++i) Respawn(drops[i]);
    for (int i = 0; i < ActiveDrops(); ++i) {
        Drop& d = drops[i];
        d.y += d.speed * dt;
        // A fallen drop comes back anywhere in the area, not just at the top, so the rain stays
        // spread over its whole height.
        if (d.y > place.areaY + place.areaH) Respawn(d);
    }
    UpdateRainbow(dt);
}

void CRainCloud::UpdateRainbow(float dt) {
    switch (rainbowState) {
        case Rainbow::FadingIn:
            rainbowAlpha += RAINBOW_FADE_IN * dt;
            if (rainbowAlpha >= MAX_ALPHA) {
                rainbowAlpha = MAX_ALPHA;
                rainbowState = Rainbow::Holding;
            }
            break;
        case Rainbow::Holding:
            rainbowHold -= dt;
            if (rainbowHold <= 0.0f) rainbowState = Rainbow::FadingOut;
            break;
        case Rainbow::FadingOut:
            rainbowAlpha -= RAINBOW_FADE_OUT * dt;
            if (rainbowAlpha <= 0.0f) {
                rainbowAlpha = 0.0f;
                rainbowState = Rainbow::Hidden;
            }
            break;
        case Rainbow::Hidden:
            break;
    }
}

// The order sets the layers: rainbow at the back, drops over it and the cloud in front, covering
// the drops that start behind it.
void CRainCloud::Draw() {
    if (rainbowAlpha > 0.0f) {
        rainbow.SetColor(WhiteWithAlpha(rainbowAlpha));
        rainbow.Render(place.rainbowX, place.rainbowY);
    }
    for (int i = 0; i < ActiveDrops(); ++i) drop.RenderEx(drops[i].x, drops[i].y, DROP_ROTATION, drops[i].scale);
    if (cloudAlpha > 0.0f) {
        cloud.SetColor(WhiteWithAlpha(cloudAlpha));
        cloud.Render(place.cloudX, place.cloudY);
    }
}
