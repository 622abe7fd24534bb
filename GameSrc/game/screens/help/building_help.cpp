// building_help.cpp — the help page's frame, scrolling and close box.
#include "screens/help/building_help.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"
#include "shell/colour.h"

namespace {

// Runs a scrolling page made of paper pieces, a list, two masking bands and a close box. The
// shorter Update reads the mouse from the engine and forwards to the other, where the scroll bar
// moves first and the list is placed before its own hover test. Click answers from closeHovered,
// so it relies on the Update before it. Open and Close only set the wanted state; the alpha
// reaches it in the next Update.
constexpr float OPAQUE = 255.0f;
constexpr uint32_t TITLE_COLOUR = 0xFFFFFF;

}  // namespace

CBuildingHelp::CBuildingHelp(const CBuildingCatalog* catalog)
    : top(GameTexture(L"help_bg_top_tex"), 0.0f, 0.0f, TOP_W, TOP_H),
      middle(GameTexture(L"help_bg_mid_tex"), 0.0f, 0.0f, MID_W, MID_H),
      bottom(GameTexture(L"help_bg_bottom_tex"), 0.0f, BOTTOM_TY, BOTTOM_W, BOTTOM_H),
      upMask(GameTexture(L"help_up_mask_tex"), 0.0f, 0.0f, UP_MASK_W, UP_MASK_H),
      downMask(GameTexture(L"help_down_mask_tex"), 0.0f, DOWN_MASK_TY, DOWN_MASK_W, DOWN_MASK_H),
      closeHighlight(GameTexture(L"garage_helicopter_tex"), CLOSE_TX, CLOSE_TY, CLOSE_SIZE, CLOSE_SIZE),
      list(catalog),
      scrollBar(L"help_scroll_tex", HX + SCROLL_X, HY + SCROLL_TOP, SCROLL_LENGTH) {
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
    ApplyAlpha();
}

void CBuildingHelp::Open() {
    open = true;
    // Starting from 0 keeps the page transparent until the first Update after opening.
    alpha = 0.0f;
    ApplyAlpha();
}

void CBuildingHelp::ApplyAlpha() {
    // The two masks are left out, so they do not follow alpha; the title gets it in Draw.
    for (Sprite* s : {&top, &middle, &bottom, &closeHighlight}) s->SetColor(WhiteWithAlpha(alpha));
    scrollBar.SetAlpha(static_cast<int>(alpha));
    list.SetAlpha(static_cast<int>(alpha));
}

bool CBuildingHelp::Update(float dt, float x, float y) {
    return Update(dt, x, y, gEngine && gEngine->Input_GetKeyState(VK_LBUTTON_CODE),
                  gEngine ? gEngine->Input_GetMouseWheel() : 0);
}

bool CBuildingHelp::Update(float dt, float x, float y, bool buttonHeld, int wheelNotches) {
    const float wanted = open ? OPAQUE : 0.0f;
    // The alpha jumps to 0 or 255 in one step, and colours are set again only when it changes.
    if (alpha != wanted) {
        alpha = wanted;
        ApplyAlpha();
    }
    const bool overBar = scrollBar.Update(dt, x, y, buttonHeld);
    // While the bar is dragged, Wheel is not called and the notches of that frame have no effect.
    // Otherwise the list moves only if Wheel returns true.
    if (scrollBar.dragging || scrollBar.Wheel(wheelNotches)) list.SetScroll(scrollBar.scroll);
    // On the screen this is x from 915 to 964 and y from 25 to 74, edges included.
    closeHovered = InsideInclusive(HX + CLOSE_HIT_LEFT, HY + CLOSE_HIT_TOP, HX + CLOSE_HIT_RIGHT,
                                   HY + CLOSE_HIT_TOP + CLOSE_HIT_HEIGHT, x, y);
    list.Update(dt, x, y);
    return closeHovered || overBar;
}

int CBuildingHelp::Click() {
    scrollBar.Click();
    return closeHovered ? CLOSE_ANSWER : NO_ANSWER;
}

void CBuildingHelp::Draw() {
    top.Render(HX, HY);
    middle.Render(HX + MID_X, HY + TOP_H);
    bottom.Render(HX + BOTTOM_X, HY + TOP_H + MID_H);
    list.Draw();
    // Drawn after the list to cover rows that scroll out at the top, and before the title, which
    // has to stay readable over it.
    upMask.Render(0.0f, 0.0f);
    if (font) {
        FontStyle style(font, (static_cast<uint32_t>(alpha) << 24) | TITLE_COLOUR, 1.0f);
        font->PrintBox(HX + TITLE_X, HY + TITLE_Y, TITLE_W, TITLE_H, TITLE_ALIGN, L"%s",
                       gTexts ? gTexts->GetText(L"Help") : L"");
    }
    downMask.Render(0.0f, DOWN_MASK_Y);
    scrollBar.Draw();
    if (closeHovered) closeHighlight.Render(HX + CLOSE_X, HY + CLOSE_Y);
}
