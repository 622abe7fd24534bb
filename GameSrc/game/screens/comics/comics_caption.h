// comics_caption.h — CComicsCaption: the line of story under a comics page.
// It shows one caption of the current frame at a time: a caption fades in
// over a sixth of a second, and when the player clicks on it drops out at
// once, so the next one can fade in. "Click to continue" sits below it.
#pragma once

#include <cstdint>

class BitmapFont;

class CComicsCaption {
public:
    static constexpr float OPAQUE = 255.0f;
    static constexpr float FADE_IN_SPEED = 1700.0f;    // alpha per second
    static constexpr float FADE_OUT_SPEED = 30000.0f;  // alpha per second: gone in a frame
    // The caption's box, in black.
    static constexpr float TEXT_X = 210.0f, TEXT_Y = 650.0f, TEXT_WIDTH = 604.0f, TEXT_HEIGHT = 95.0f;
    static constexpr float TEXT_SCALE = 0.55f;
    // "Click to continue" under it, in red.
    static constexpr float CONTINUE_X = 210.0f, CONTINUE_Y = 732.0f, CONTINUE_WIDTH = 604.0f;
    static constexpr float CONTINUE_HEIGHT = 20.0f;
    static constexpr float CONTINUE_SCALE = 0.45f;
    static constexpr uint32_t CONTINUE_RGB = 0xFF0000;
    static constexpr int ALIGN = 10;  // centred both ways

    // Takes the font "text" from the resource manager.
    CComicsCaption();

    // No text and fully transparent.
    void Clear();
    // Shows a text (not owned: it must outlive its showing) and starts fading it in.
    void Show(const wchar_t* newText);
    void FadeOut();
    void Update(float dt);
    void Draw();

    BitmapFont* font = nullptr;
    const wchar_t* text = nullptr;
    float alpha = 0.0f;
    bool fadingIn = false;
    bool fadingOut = false;
};
