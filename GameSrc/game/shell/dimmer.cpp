// dimmer.cpp — the dark overlay behind dialogs.
#include "dimmer.h"

#include "display_mapping.h"

// Draws a black rectangle whose alpha Update raises or lowers over time. It starts at the full
// dim, so it can be used without a fade. Starting a fade only switches the flags and leaves the
// alpha where it is, so a fade can be reversed halfway.
CDimmer::CDimmer() : sprite(nullptr, 0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT) {
    SetAlphaColour(maxAlpha);
}

void CDimmer::SetSize(bool wideScreen) {
    wide = wideScreen;
    sprite.SetTextureRect(0.0f, 0.0f, wide ? WIDE_VIRTUAL_WIDTH : VIRTUAL_WIDTH, VIRTUAL_HEIGHT);
}

void CDimmer::StartFadeIn() {
    fadingIn = true;
    fadingOut = false;
}

void CDimmer::StartFadeOut() {
    fadingOut = true;
    fadingIn = false;
}

void CDimmer::StopFade() {
    fadingIn = false;
    fadingOut = false;
}

void CDimmer::Update(float dt) {
    if (fadingOut) {
        // The fraction is cut off at each step: from 150 with dt 0.016, 145.2 becomes 145.
        alpha = static_cast<int>(static_cast<float>(alpha) - dt * FADE_RATE);
        if (alpha <= 0) {
            alpha = 0;
            fadingOut = false;
        }
        // Once faded out, the next dialog shows the full dim at once.
        SetAlphaColour(fadingOut ? alpha : maxAlpha);
    } else if (fadingIn) {
        alpha = static_cast<int>(static_cast<float>(alpha) + dt * FADE_RATE);
        if (alpha >= maxAlpha) {
            alpha = maxAlpha;
            fadingIn = false;
        }
        SetAlphaColour(alpha);
    }
}

void CDimmer::Draw() { sprite.Render(wide ? SIDE_PANEL_LEFT : 0.0f, 0.0f); }

void CDimmer::SetAlphaColour(int a) {
    // maxAlpha is public, and a value above 255 would lose its high bits in the shift below.
    if (a < 0) a = 0;
    if (a > 255) a = 255;
    sprite.SetColor(static_cast<uint32_t>(a) << 24);
}
