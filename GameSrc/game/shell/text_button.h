// text_button.h — CTextButton: a text in a box that acts as a link; its owner
// reads the hover state from Update (there is no click operation).
#pragma once

#include <cstdint>

class BitmapFont;

constexpr int TEXT_BUTTON_ALIGN = 10;  // centred in the box, both ways

class CTextButton {
public:
    // The box (x, y, w, h); the text is drawn in the font "text".
    CTextButton(float x, float y, float w, float h);

    void SetColours(uint32_t normal, uint32_t hover);
    // The text is not copied: it must outlive the button's use of it.
    void SetText(const wchar_t* newText) { text = newText; }
    void SetPosition(float newX, float newY);
    void SetScale(float s) { scale = s; }
    // Hovered when the pointer is in the box, edges included; no sound.
    bool Update(float dt, float px, float py);
    void Draw();

    float x, y, w, h;
    float scale = 1.0f;
    uint32_t normalColour = 0xFFFFFFFF;
    uint32_t hoveredColour = 0xFFFFFFFF;
    const wchar_t* text = nullptr;
    BitmapFont* font = nullptr;
    bool hovered = false;
};
