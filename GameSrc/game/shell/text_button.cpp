// text_button.cpp — text link.
#include "shell/text_button.h"

#include "bitmap_font.h"
#include "resource_manager.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"

// Draws a text in a box and switches its colour while the pointer is over it. Update stores the
// hover state that Draw reads, so it has to run first in a frame.
CTextButton::CTextButton(float x, float y, float w, float h) : x(x), y(y), w(w), h(h) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CTextButton::SetColours(uint32_t normal, uint32_t hover) {
    normalColour = normal;
    hoveredColour = hover;
}

void CTextButton::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

bool CTextButton::Update(float dt, float px, float py) {
    hovered = InsideInclusive(x, y, x + w, y + h, px, py);
    return hovered;
}

void CTextButton::Draw() {
    if (!font || !text) return;
    font->SetColor(hovered ? hoveredColour : normalColour);
    font->scale = scale;
    // The text goes in as an argument of "%s", so a percent sign in it prints as is.
    font->PrintBox(x, y, w, h, TEXT_BUTTON_ALIGN, L"%s", text);
}
