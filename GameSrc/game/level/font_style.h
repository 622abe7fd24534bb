// font_style.h — FontStyle: gives a shared font the colour and scale of one
// piece of text and puts the previous ones back when it goes out of scope.
// The resource manager hands every caller the same font object.
#pragma once

#include <cstdint>

#include "engine/bitmap_font.h"

class FontStyle {
public:
    FontStyle(BitmapFont* font, uint32_t colour, float scale) : font(font) {
        if (!font) return;
        oldColour = font->GetColor();
        oldScale = font->scale;
        font->SetColor(colour);
        font->scale = scale;
    }
    ~FontStyle() {
        if (!font) return;
        font->SetColor(oldColour);
        font->scale = oldScale;
    }
    FontStyle(const FontStyle&) = delete;
    FontStyle& operator=(const FontStyle&) = delete;

private:
    BitmapFont* font;
    uint32_t oldColour = 0;
    float oldScale = 1.0f;
};
