// tooltip_box.cpp — the per-frame tooltip.
#include "shell/tooltip_box.h"

#include "bitmap_font.h"
#include "resource_manager.h"
#include "shell/game_globals.h"
#include "shell/text_button.h"

namespace {

// Shows a tooltip built from three stacked pictures with a text over them. Show stores a position,
// a copy of the text and the request; Draw uses them and clears the request, so Show has to come
// before Draw in each frame.
TexHandle Texture(const wchar_t* name) {
    return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr;
}

}  // namespace

CTooltipBox::CTooltipBox()
    : top(Texture(L"hint_top_tex"), 1, 1, TOOLTIP_WIDTH, TOOLTIP_EDGE_HEIGHT),
      middle(Texture(L"hint_middle_tex"), 1, 0, TOOLTIP_WIDTH, TOOLTIP_MIDDLE_HEIGHT),
      bottom(Texture(L"hint_bottom_tex"), 1, 2, TOOLTIP_WIDTH, TOOLTIP_EDGE_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CTooltipBox::Show(float newX, float newY, const wchar_t* newText) {
    x = newX;
    y = newY;
    text = newText ? newText : L"";
    requested = true;
}

void CTooltipBox::Draw() {
    if (!requested) return;
    top.Render(x, y);
    // The pieces follow one another without a gap: for y = 100 they start at 100, 116 and 124 and
    // end at 140, the 40 units of TOOLTIP_TEXT_HEIGHT.
    middle.Render(x, y + TOOLTIP_EDGE_HEIGHT);
    bottom.Render(x, y + TOOLTIP_EDGE_HEIGHT + TOOLTIP_MIDDLE_HEIGHT);
    if (font) {
        font->SetColor(TOOLTIP_TEXT_COLOUR);
        font->scale = TOOLTIP_TEXT_SCALE;
        font->PrintBoxSmooth(x, y, TOOLTIP_WIDTH, TOOLTIP_TEXT_HEIGHT, TEXT_BUTTON_ALIGN, L"%s", text.c_str());
    }
    requested = false;
}
