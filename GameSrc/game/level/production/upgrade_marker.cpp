// upgrade_marker.cpp — the bobbing price button.
#include "level/production/upgrade_marker.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

// Loops a small sign with a price printed on it. Update tests the pointer against a box smaller
// than the 64-pixel frame and times how long it stays inside; without a font, Draw shows the sign
// alone.
CUpgradeMarker::CUpgradeMarker()
    : sign(GameTexture(L"up_building_tex"), FRAMES, FPS, 0.0f, 0.0f, FRAME_SIZE, FRAME_SIZE) {
    sign.SetMode(ANIM_LOOP | ANIM_PINGPONG);
    sign.Play();
    if (gResourceManager) font = gResourceManager->GetFont(L"money_green");
}

bool CUpgradeMarker::Contains(float mx, float my) const {
    return mx >= x + HOVER_LEFT && mx <= x + HOVER_RIGHT && my >= y + HOVER_TOP && my <= y + HOVER_BOTTOM;
}

void CUpgradeMarker::Update(float dt, float mx, float my) {
    sign.Update(dt);
    hovered = Contains(mx, my);
    hoverTime = hovered ? hoverTime + dt : 0.0f;
}

void CUpgradeMarker::Draw() {
    sign.Render(x, y);
    if (!font) return;
    FontStyle style(font, PRICE_COLOUR, PRICE_SCALE);
    // Tracking belongs to the font object, not to this marker; unless it is put back, later text
    // in this font keeps the price's spacing.
    const float oldTracking = font->tracking;
    font->tracking = letterSpacing;
    font->Print(x + PRICE_X, y + PRICE_Y, TEXT_LEFT, L"%d", price);
    font->tracking = oldTracking;
}
