// coin_flight.cpp — the award coin's flight to the points counter.
//
// The arc is a throw in the frame of the straight line from start to target:
// launched at LAUNCH_DEGREES against that line with the speed that lands it on
// the target under GRAVITY, it bulges to the right of the line. One path point
// is made per unit of straight-line distance.
#include "screens/map/coin_flight.h"

#include <algorithm>
#include <cmath>

#include "shell/backdrop.h"

CCoinFlight::CCoinFlight() : coin(GameTexture(L"shop_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE) {
    coin.SetHotSpot(COIN_HOT, COIN_HOT);
    const float dx = TO_X - FROM_X, dy = TO_Y - FROM_Y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const int steps = std::max(1, static_cast<int>(distance));
    const float ux = dx / distance, uy = dy / distance;  // along the line
    const float nx = -uy, ny = ux;                        // to its right (y grows downward)
    const float angle = LAUNCH_DEGREES * 3.14159265f / 180.0f;
    const float speed = std::sqrt(GRAVITY * distance / std::sin(2.0f * angle));
    const float along = speed * std::cos(angle), across = speed * std::sin(angle);
    for (int i = 0; i <= steps; ++i) {
        const float s = distance * static_cast<float>(i) / static_cast<float>(steps);
        const float t = s / along;
        const float height = across * t - GRAVITY * t * t / 2.0f;
        path.push_back({FROM_X + ux * s + nx * height, FROM_Y + uy * s + ny * height});
    }
    path.back() = {TO_X, TO_Y};
}

void CCoinFlight::Reset() {
    position = 0.0f;
    flying = false;
    arrived = false;
}

void CCoinFlight::Start() {
    Reset();
    flying = true;
}

void CCoinFlight::Update(float dt) {
    if (!flying) return;
    position += POINTS_PER_SECOND * dt;
    const float last = static_cast<float>(path.size() - 1);
    if (position >= last) {
        position = last;
        flying = false;
        arrived = true;
    }
}

void CCoinFlight::Draw() {
    if (!flying) return;
    const float last = static_cast<float>(path.size() - 1);
    const Point& p = path[static_cast<size_t>(position)];
    coin.RenderEx(p.x, p.y, 0.0f, SCALE_FROM + (SCALE_TO - SCALE_FROM) * position / last);
}
