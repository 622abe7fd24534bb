// award_hint.cpp — the awards room's note beside a hovered award.
#include "screens/awards/award_hint.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "screens/caption_fit.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/colour.h"

namespace {

// Draws a fading note beside an award, with its name, description and reward. Place chooses the
// position, Fade moves the shared alpha up or down, and Draw uses both for the box, texts and
// coin. Fade and Draw do nothing while showing is false. Without gTexts the reward label is only a
// colon.
const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

CAwardHint::CAwardHint(std::wstring name, std::wstring description, int points)
    : name(std::move(name)),
      description(std::move(description)),
      box(GameTexture(L"award_hint_tex"), BOX_TX, BOX_TY, BOX_W, BOX_H),
      coin(GameTexture(L"shop_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE),
      points(points) {
    box.SetHotSpot(BOX_HOT_X, BOX_HOT_Y);
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CAwardHint::Place(float awardX, float awardY, float awardW) {
    const float centre = awardX + awardW * 0.5f;
    // The note goes right of the award's centre unless centre + LEFT_REACH would pass SCREEN_W;
    // then it starts LEFT_REACH to the left.
    x = centre + LEFT_REACH > SCREEN_W ? centre - LEFT_REACH : centre + RIGHT_GAP;
    y = awardY;
}

void CAwardHint::Fade(float dt, bool hovered) {
    if (!showing) return;
    // The change scales with dt, so fading speed doesn't depend on frame rate, and the limits stop
    // any overshoot.
    if (hovered) alpha = std::min(alpha + FADE_SPEED * dt, MAX_ALPHA);
    else alpha = std::max(alpha - FADE_SPEED * dt, 0.0f);
    box.SetColor(RgbWithAlpha(0xFFFFFF, alpha));
    coin.SetColor(RgbWithAlpha(0xFFFFFF, alpha));
}

void CAwardHint::Draw() {
    if (!showing) return;
    box.Render(x, y);
    if (font) {
        {
            // A long name is printed smaller rather than wrapped out of its line.
            FontStyle style(font, RgbWithAlpha(NAME_COLOUR, alpha), NAME_SCALE);
            // Must follow the style, which is given the unfitted NAME_SCALE.
            font->scale = FittedScale(*font, name.c_str(), NAME_SCALE, TEXT_W);
            font->PrintBox(x + TEXT_X, y + NAME_Y, TEXT_W, NAME_H, TEXT_ALIGN, L"%s", name.c_str());
        }
        {
            FontStyle style(font, RgbWithAlpha(DESC_COLOUR, alpha), DESC_SCALE);
            // The text goes in as an argument, so a percent sign in it isn't read as a format.
            font->PrintBox(x + TEXT_X, y + DESC_Y, TEXT_W, DESC_H, TEXT_ALIGN, L"%s", description.c_str());
        }
        FontStyle style(font, RgbWithAlpha(REWARD_COLOUR, alpha), REWARD_SCALE);
        const std::wstring number = std::to_wstring(points);
        font->PrintBox(x + REWARD_X, y + REWARD_Y, REWARD_W, REWARD_H, POINTS_ALIGN, L"%s", number.c_str());
        // The label shares its box with the number: shrunk when they would meet.
        const std::wstring label = std::wstring(Text(L"Reward")) + L":";
        // Measure the number before the next line changes the font's scale, or its width would not
        // match what was printed.
        const float room = REWARD_W - font->TextWidth(number.c_str()) - LABEL_GAP;
        font->scale = FittedScale(*font, label.c_str(), REWARD_SCALE, room);
        font->PrintBox(x + REWARD_X, y + REWARD_Y, REWARD_W, REWARD_H, LABEL_ALIGN, L"%s", label.c_str());
    }
    coin.RenderEx(x + COIN_X, y + COIN_Y, 0.0f, COIN_SCALE);
}
