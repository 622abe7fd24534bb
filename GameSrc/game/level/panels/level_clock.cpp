// level_clock.cpp — the level's clock.
#include "level/panels/level_clock.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

CLevelClock::CLevelClock() {
    if (gResourceManager) font = gResourceManager->GetFont(L"clock");
}

void CLevelClock::update(float dt, float px, float py) {
    if (LevelSubState == SubState::Playing && !levelFinished) elapsed_ += dt;
    const bool inside = AREA_LEFT < px && px < AREA_RIGHT && AREA_TOP < py && py < AREA_BOTTOM;
    // Leaving the area drops the count to zero, so the pointer must stay inside for the whole
    // delay without a break.
    hoverTime = inside ? hoverTime + dt : 0.0f;
    if (hoverTime > TOOLTIP_DELAY && gTooltipBox)
        gTooltipBox->Show(TOOLTIP_X, TOOLTIP_Y, gTexts ? gTexts->GetText(L"Time") : L"");
}

int CLevelClock::Minutes(float seconds) { return static_cast<int>(seconds / 60.0f); }

// Removes the whole minutes, then truncates: 125.7 gives 2 minutes, 5.7 left over, shown as 5.
int CLevelClock::Seconds(float seconds) { return static_cast<int>(seconds - 60.0f * static_cast<float>(Minutes(seconds))); }

void CLevelClock::draw() {
    if (!font) return;
    FontStyle style(font, FIGURE_COLOUR, FIGURE_SCALE);
    // The two figures are printed apart at fixed positions, so a change in the minutes cannot
    // shift the seconds. Two digits are a minimum: 100 minutes prints three.
    font->Print(MINUTES_X, FIGURES_Y, TEXT_LEFT, L"%.2d", Minutes(elapsed_));
    font->Print(SECONDS_X, FIGURES_Y, TEXT_LEFT, L"%.2d", Seconds(elapsed_));
}
