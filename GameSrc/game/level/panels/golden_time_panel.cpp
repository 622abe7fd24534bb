// golden_time_panel.cpp — the golden time and its prize.
#include "level/panels/golden_time_panel.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/panels/level_clock.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

CGoldenTimePanel::CGoldenTimePanel() : prize(GameTexture(L"prize_tex"), 0.0f, 0.0f, PRIZE_WIDTH, PRIZE_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
}

// Restores what a lost prize changed: with angle back at 0, draw shows the panel again at full
// alpha.
void CGoldenTimePanel::start(float seconds) {
    goldTime = seconds;
    stillGold = true;
    angle = 0.0f;
    hoverTime = 0.0f;
}

void CGoldenTimePanel::update(float dt, float elapsed, float px, float py) {
    if (stillGold) {
        // Exactly at the golden time the prize is still kept.
        if (elapsed > goldTime) {
            // Clearing the flag here makes the sound play once. The block below tests it again
            // instead of using else, so the swing begins in this same frame.
            stillGold = false;
            PlayGameEffect("NoTime");
        }
        const bool inside = AREA_LEFT < px && px < AREA_RIGHT && AREA_TOP < py && py < AREA_BOTTOM;
        hoverTime = inside ? hoverTime + dt : 0.0f;
    }
    if (!stillGold) {
        hoverTime = 0.0f;
        // The clamp lands exactly on SWUNG_AWAY, which is what lets draw stop. At 200 degrees per
        // second the quarter turn takes 0.45 seconds.
        if (angle > SWUNG_AWAY) angle = std::max(SWUNG_AWAY, angle - SWING_RATE * dt);
    }
    if (hoverTime > TOOLTIP_DELAY && gTooltipBox)
        gTooltipBox->Show(TOOLTIP_X, TOOLTIP_Y, gTexts ? gTexts->GetText(L"Golden_time") : L"");
}

// Maps the angle linearly to alpha: halfway, at -pi/4, it gives -127.5 + 255 = 127.5.
float CGoldenTimePanel::timeAlpha() const { return std::clamp(angle * 255.0f / -SWUNG_AWAY + 255.0f, 0.0f, 255.0f); }

void CGoldenTimePanel::draw() {
    if (angle <= SWUNG_AWAY) return;
    if (font) {
        // The alpha goes into the top byte, which TIME_COLOUR leaves at zero so that the two can
        // be combined with OR.
        const uint32_t alpha = static_cast<uint32_t>(timeAlpha());
        FontStyle style(font, (alpha << 24) | TIME_COLOUR, TIME_SCALE);
        font->Print(TIME_X, TIME_Y, TEXT_LEFT, L"%.2d:%.2d", CLevelClock::Minutes(goldTime),
                    CLevelClock::Seconds(goldTime));
    }
    // The prize hangs from its top-left corner and turns about it.
    prize.RenderEx(PRIZE_X, PRIZE_Y, angle);
}
