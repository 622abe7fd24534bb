// upgrade_hint.cpp — the shop's hint note: three paper pieces, the texts and
// the price with a coin.
#include "screens/garage/upgrade_hint.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "screens/garage/upgrade_button.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/colour.h"

namespace {

// Shows a paper note for the shop button under the pointer. HoverButtons tests a panel's buttons
// and passes the hovered one to Show, which stores its texts, price and position. Draw works from
// these stored values alone and needs neither the button nor the upgrades. SetAlpha colours the
// sprites at once, while the texts take the alpha when they are drawn.
constexpr float PIECE_TX = 1.0f;
constexpr float TOP_TY = 1.0f, MIDDLE_TY = 0.0f, BOTTOM_TY = 2.0f;

// The texts' boxes, from the note's top-left corner.
constexpr float TEXT_X = 10.0f, TEXT_W = 203.0f;
constexpr float NAME_H = 30.0f, NAME_SCALE = 0.42f;
constexpr float DESC_Y = 27.0f, DESC_H = 40.0f, DESC_SCALE = 0.36f;
constexpr float PRICE_X = 65.0f, PRICE_Y = 64.0f, PRICE_W = 73.0f, PRICE_H = 32.0f, PRICE_SCALE = 0.4f;
constexpr float COIN_X = 140.0f, COIN_Y = 69.0f, COIN_SCALE = 0.33f;
constexpr uint32_t NAME_RGB = 0x000000, DESC_RGB = 0x424242, PRICE_RGB = 0x000000;
constexpr int ALIGN_CENTRE = 10, ALIGN_LABEL = 8, ALIGN_NUMBER = 9;

// Without a text table or a key this gives an empty string, because Show assigns the result to a
// std::wstring, which must not receive a null pointer.
const wchar_t* Text(const wchar_t* key) { return gTexts && key ? gTexts->GetText(key) : L""; }

}  // namespace

CUpgradeHint::CUpgradeHint()
    : top(GameTexture(L"hint_top_tex"), PIECE_TX, TOP_TY, WIDTH, EDGE_H),
      middle(GameTexture(L"hint_middle_tex"), PIECE_TX, MIDDLE_TY, WIDTH, MIDDLE_H),
      bottom(GameTexture(L"hint_bottom_tex"), PIECE_TX, BOTTOM_TY, WIDTH, EDGE_H),
      coin(GameTexture(L"shop_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CUpgradeHint::Show(const wchar_t* nameKey, const wchar_t* descKey, int newPrice, float x, float y) {
    name = Text(nameKey);
    description = Text(descKey);
    price = newPrice;
    anchorX = x;
    anchorY = y;
    visible = true;
}

bool CUpgradeHint::HoverButtons(CUpgradeButton* const* buttons, int count, const CUpgrades* upgrades, float dt,
                                float x, float y) {
    bool any = false;
    for (int i = 0; i < count; ++i) {
        // The array must hold no null entries, as each one is dereferenced unchecked.
        CUpgradeButton& b = *buttons[i];
        if (!b.HasNextLevel(upgrades)) {
            // Clears a hover left from before the last level was bought.
            b.Unhover();
            continue;
        }
        if (b.Hover(dt, x, y)) {
            // The loop goes on after a hit so that the remaining buttons get their hover update
            // too. If two were hit at once, the later one in the array would keep the note.
            Show(b.nameKey, b.descKey, b.NextPrice(upgrades), b.x, b.y);
            any = true;
        }
    }
    if (!any) Hide();
    return any;
}

void CUpgradeHint::SetAlpha(float a) {
    alpha = a;
    for (Sprite* s : {&top, &middle, &bottom, &coin}) s->SetColor(RgbWithAlpha(0xFFFFFF, alpha));
}

float CUpgradeHint::Left() const {
    float left = anchorX + OFFSET_X - WIDTH * 0.5f;
    // The left edge is kept within 0 to 1024 - 223 = 801. A button at x = 20 gives 20 + 27 - 111.5
    // = -64.5, moved to 0; one at x = 950 gives 865.5, moved to 801.
    if (left < 0.0f) left = 0.0f;
    if (left + WIDTH > SCREEN_W) left = SCREEN_W - WIDTH;
    return left;
}

void CUpgradeHint::Draw() {
    if (!visible) return;
    // The note is 16 + 64 + 16 = 96 high but raised by 90, so its lowest 6 units overlap the
    // button.
    const float left = Left(), y = anchorY - RAISE;
    top.Render(left, y);
    middle.Render(left, y + EDGE_H);
    bottom.Render(left, y + EDGE_H + MIDDLE_H);
    if (font) {
        {
            // The inner blocks end one FontStyle before the next is made, so the styles never
            // nest.
            FontStyle style(font, RgbWithAlpha(NAME_RGB, alpha), NAME_SCALE);
            font->PrintBox(left + TEXT_X, y, TEXT_W, NAME_H, ALIGN_CENTRE, L"%s", name.c_str());
        }
        {
            FontStyle style(font, RgbWithAlpha(DESC_RGB, alpha), DESC_SCALE);
            font->PrintBox(left + TEXT_X, y + DESC_Y, TEXT_W, DESC_H, ALIGN_CENTRE, L"%s", description.c_str());
        }
        FontStyle style(font, RgbWithAlpha(PRICE_RGB, alpha), PRICE_SCALE);
        // Label and number share one box and differ only in their alignment.
        font->PrintBox(left + PRICE_X, y + PRICE_Y, PRICE_W, PRICE_H, ALIGN_LABEL, L"%s:", Text(L"Cost"));
        font->PrintBox(left + PRICE_X, y + PRICE_Y, PRICE_W, PRICE_H, ALIGN_NUMBER, L"%d", price);
    }
    // The price box ends at 65 + 73 = 138; the coin, 64 * 0.33 or about 21 wide, starts just after
    // it.
    coin.RenderEx(left + COIN_X, y + COIN_Y, 0.0f, COIN_SCALE);
}
