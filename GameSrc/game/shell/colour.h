// colour.h — ARGB colours faded by an alpha, as the screens and the level
// draw them while they fade in and out.
#pragma once

#include <algorithm>
#include <cstdint>

// The colour rgb (its own alpha bits ignored) at alpha 0..255, clamped.
inline uint32_t RgbWithAlpha(uint32_t rgb, float alpha) {
    return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f)) << 24) | (rgb & 0x00FFFFFFu);
}

// White at alpha 0..255, clamped: the tint that fades a picture as it is.
inline uint32_t WhiteWithAlpha(float alpha) { return RgbWithAlpha(0xFFFFFF, alpha); }
