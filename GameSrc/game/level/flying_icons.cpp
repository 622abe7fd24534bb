// flying_icons.cpp — product icons thrown from place to place.
//
// A flight's path is computed once at launch, one sample per pixel of ground
// distance: the shadow runs straight from the start to the target, and the
// icon above it follows the ballistic curve of a throw at the launch angle a
// that lands on the target. With the launch speed v² = L·g / sin 2a, the
// height term g·w² / (2v²·cos²a) reduces to tan(a)·w²/L, so the icon rises
// by tan(a)·w·(1 − w/L) above the shadow; that form needs no division by the
// speed, which is zero for a flight of no length.
#include "flying_icons.h"

#include "engine/engine.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float ICON_FPS = 1.0f;  // the frames are product types, never played
constexpr int FADE_PARTS = 16;    // the fades take a sixteenth of the path each
constexpr int OPAQUE = 255;
constexpr float MIN_SCALE = 0.5f;

void Log(const wchar_t* format, float length) {
    if (gEngine) gEngine->System_Log(format, static_cast<double>(length));
}

}  // namespace

CFlyingIcons::CFlyingIcons()
    : icon(GameTexture(L"type_tex"), ICON_FRAMES, ICON_FPS, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE),
      shadow(GameTexture(L"type_shad_tex"), 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    // Paths are made of icon centres.
    icon.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
    shadow.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
}

void CFlyingIcons::Launch(float fromX, float fromY, float toX, float toY, ProductType type, int count, float arc) {
    if (!CProductCatalog::IsValidType(type)) {
        if (gEngine) gEngine->System_Log(L"Flying icons: no icon for product type %d.", type);
        return;
    }
    const double dx = static_cast<double>(toX) - fromX;
    const double dy = static_cast<double>(toY) - fromY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(distance) || !std::isfinite(arc)) {
        Log(L"Flying icons: a flight of %g pixels cannot be thrown.", static_cast<float>(distance));
        return;
    }
    // Launch points should lie less than 1000 pixels apart; a longer throw
    // keeps its target with fewer samples than pixels.
    int length = MAX_PATH_LENGTH;
    double range = distance;  // ground distance at which the icon lands
    if (distance < MAX_PATH_LENGTH + 1) {
        length = static_cast<int>(distance);
        range = length;
    } else {
        Log(L"Flying icons: a flight of %g pixels is longer than the path allows; it flies faster.",
            static_cast<float>(distance));
    }
    const double step = range / std::max(length, 1);
    const double direction = std::atan2(dy, dx);
    const double angle = (static_cast<double>(arc) * ARC_STEP_DEGREES + BASE_ANGLE_DEGREES) * std::numbers::pi / 180.0;
    const double rise = std::tan(angle);

    for (int i = 0; i < count; ++i) {
        Flight& flight = flights.emplace_back();
        flight.type = type;
        flight.delay = LAUNCH_INTERVAL * static_cast<float>(i);
        flight.length = length;
        for (int sample = 0; sample <= length; ++sample) {
            const double w = sample * step;
            const double groundX = fromX + std::cos(direction) * w;
            const double groundY = fromY + std::sin(direction) * w;
            const double height = range > 0 ? rise * w * (1.0 - w / range) : 0.0;
            flight.shadowX[sample] = static_cast<float>(groundX);
            flight.shadowY[sample] = static_cast<float>(groundY);
            flight.iconX[sample] = static_cast<float>(groundX);
            flight.iconY[sample] = static_cast<float>(groundY - height);
        }
    }
}

bool CFlyingIcons::Advance(Flight& flight, float dt) {
    if (flight.delay > 0.0f) {
        flight.delay -= dt;
        return true;
    }
    const int length = flight.length;
    if (flight.position >= length - LANDING_MARGIN) return false;

    const long step = std::lround(SPEED * dt);
    flight.position = static_cast<int>(std::clamp<long>(flight.position + step, 0, length));
    const int position = flight.position;
    if (position * FADE_PARTS < length)
        flight.alpha = position * OPAQUE * FADE_PARTS / length;
    else if ((length - position) * FADE_PARTS < length)
        flight.alpha = (length - position) * OPAQUE * FADE_PARTS / length;
    else
        flight.alpha = OPAQUE;
    const float progress = static_cast<float>(position) / static_cast<float>(length);
    flight.scale = position * 2 < length ? progress + MIN_SCALE : 1.0f + MIN_SCALE - progress;
    return true;
}

void CFlyingIcons::Update(float dt) {
    for (auto it = flights.begin(); it != flights.end();) {
        if (!it->active || Advance(*it, dt))
            ++it;
        else
            it = flights.erase(it);
    }
}

void CFlyingIcons::Draw() {
    for (const Flight& flight : flights) {
        const int at = flight.position;
        // A waiting flight is fully transparent: nothing to draw.
        if (!flight.active || flight.alpha <= 0) continue;
        if (flight.iconX[at] == 0.0f && flight.iconY[at] == 0.0f) continue;
        const uint32_t colour = (static_cast<uint32_t>(flight.alpha) << 24) | 0x00FFFFFFu;
        shadow.SetColor(colour);
        shadow.RenderEx(flight.shadowX[at], flight.shadowY[at], 0.0f, flight.scale);
        icon.SetFrame(flight.type);
        icon.SetColor(colour);
        icon.RenderEx(flight.iconX[at], flight.iconY[at], 0.0f, flight.scale);
    }
}
