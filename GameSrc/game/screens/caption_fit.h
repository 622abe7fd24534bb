// caption_fit.h — captions are printed at their layout's scale, or smaller
// when a translation is too wide for its box (a box would otherwise wrap a
// single long word onto a line of its own).
#pragma once

#include <algorithm>

#include "engine/bitmap_font.h"

constexpr float FIT_MARGIN = 0.98f;  // a fitted line stays clear of the box's wrapping test

inline float FittedScale(BitmapFont& font, const wchar_t* text, float scale, float boxWidth) {
    const float saved = font.scale;
    font.scale = scale;
    const float width = font.TextWidth(text);
    font.scale = saved;
    return width > boxWidth && width > 0.0f ? std::max(scale * FIT_MARGIN * boxWidth / width, 0.01f) : scale;
}

// Prints text in the box at scale, shrunk to fit its width.
inline void PrintFitted(BitmapFont& font, float x, float y, float w, float h, int align, float scale,
                        const wchar_t* text) {
    font.scale = FittedScale(font, text, scale, w);
    font.PrintBox(x, y, w, h, align, L"%s", text);
    font.scale = 1.0f;
}
