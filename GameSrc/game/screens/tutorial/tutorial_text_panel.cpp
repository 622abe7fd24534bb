// tutorial_text_panel.cpp — the bubble's text, width and fade.
#include "screens/tutorial/tutorial_text_panel.h"

#include <algorithm>

#include "engine/bitmap_font.h"

void CTutorialTextPanel::SetText(const std::wstring* newText) {
    text = newText;
    alpha = 0.0f;
    FadeIn();
}

float CTutorialTextPanel::ChooseWidth(const BitmapFont* font) {
    const float tw = font ? font->TextWidth(Text()) : 0.0f;
    const float th = font ? font->TextHeight(Text()) : 0.0f;
    // How many lines fit the bubble's height, against how many the text needs
    // at the narrowest width.
    const float linesThatFit = th > 0.0f ? HEIGHT / th : 0.0f;
    if (th <= 0.0f || linesThatFit > tw / MIN_WIDTH) width = MIN_WIDTH;
    else width = std::min(tw / linesThatFit, MAX_WIDTH);
    return width;
}

void CTutorialTextPanel::FadeIn() {
    fadingIn = true;
    fadingOut = false;
}

void CTutorialTextPanel::FadeOut() {
    fadingOut = true;
    fadingIn = false;
}

void CTutorialTextPanel::Clear() {
    alpha = 0.0f;
    fadingIn = fadingOut = false;
}

void CTutorialTextPanel::Update(float dt) {
    if (fadingIn) alpha = std::min(alpha + FADE_SPEED * dt, OPAQUE);
    else if (fadingOut) alpha = std::max(alpha - FADE_SPEED * dt, 0.0f);
}
