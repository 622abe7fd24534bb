// tutorial_text_panel.h — CTutorialTextPanel: the text of the tutor's speech
// bubble, its place and width, and the fade that brings it in and out.
#pragma once

#include <string>

class BitmapFont;

class CTutorialTextPanel {
public:
    static constexpr float MIN_WIDTH = 180.0f, MAX_WIDTH = 310.0f;
    static constexpr float HEIGHT = 145.0f;
    static constexpr float OPAQUE = 255.0f;
    static constexpr float FADE_SPEED = 1200.0f;  // alpha units per second

    // Takes the text (not copied: it must outlive its use); the alpha drops to
    // 0 and the text starts fading in.
    void SetText(const std::wstring* newText);
    // The width that lets the text, as the font measures it, fill the
    // bubble's height: the narrowest bubble when it fits, else wider up to
    // the widest.
    float ChooseWidth(const BitmapFont* font);
    void FadeIn();
    void FadeOut();
    // Not fading, fully transparent.
    void Clear();
    void Update(float dt);
    const wchar_t* Text() const { return text ? text->c_str() : L""; }

    float x = 0.0f, y = 0.0f;
    float width = MIN_WIDTH;
    float alpha = 0.0f;  // 0..255
    bool fadingIn = false, fadingOut = false;
    const std::wstring* text = nullptr;
};
