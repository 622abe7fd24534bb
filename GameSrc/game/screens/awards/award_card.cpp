// award_card.cpp — the map's card for a newly earned award.
#include "screens/awards/award_card.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/colour.h"

namespace {

// Draws the award card in two passes, so the caller can put the award between them: Draw lays down
// the frame, then DrawTop adds the ribbon and points. Open must come first, because both passes
// return at once while the card is closed.
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

}  // namespace

CAwardCard::CAwardCard()
    : card(GameTexture(L"awards_tex"), CARD_TX, CARD_TY, CARD_W, CARD_H),
      ribbon(GameTexture(L"awards_tex"), RIBBON_TX, RIBBON_TY, RIBBON_W, RIBBON_H) {
    card.SetHotSpot(CARD_HOT_X, CARD_HOT_Y);
    ribbon.SetHotSpot(RIBBON_HOT_X, RIBBON_HOT_Y);
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CAwardCard::Open(int awardPoints) {
    open = true;
    points = awardPoints;
}

bool CAwardCard::Hover(float, float, float) { return false; }

void CAwardCard::SetAlpha(float f) {
    // Full opacity is reached at f = 0.5: 0.25 gives 127.5, while 0.5 and above give 255.
    alpha = std::clamp(f * 2.0f * MAX_ALPHA, 0.0f, MAX_ALPHA);
    card.SetColor(RgbWithAlpha(0xFFFFFF, alpha));
    ribbon.SetColor(RgbWithAlpha(0xFFFFFF, alpha));
}

void CAwardCard::Draw() {
    if (!open) return;
    card.SetColor(OPAQUE_WHITE);
    ribbon.SetColor(OPAQUE_WHITE);
    card.RenderEx(X, Y, 0.0f, scale);
}

void CAwardCard::DrawTop() {
    if (!open) return;
    ribbon.Render(X, Y);
    // Without a font the ribbon still shows, just without its points.
    if (!font) return;
    FontStyle style(font, RgbWithAlpha(POINTS_COLOUR, alpha), POINTS_SCALE);
    font->Print(POINTS_X, POINTS_Y, TEXT_CENTER, L"%d", points);
}
