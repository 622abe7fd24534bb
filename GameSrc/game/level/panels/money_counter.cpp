// money_counter.cpp — the level's money, its panel and its floating popup.
#include "level/panels/money_counter.h"

#include <algorithm>
#include <climits>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/panels/mission_goals.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

namespace {

float Mix(float from, float to, float t) { return from + (to - from) * t; }

// Clamps while still in 64 bits, because narrowing first would already have lost the true value.
int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

CMoneyPopup::CMoneyPopup() {
    if (gResourceManager) font = gResourceManager->GetFont(L"number_money_white");
}

void CMoneyPopup::start(int change) {
    value = change;
    time = 0.0f;
}

void CMoneyPopup::update(float dt) {
    // A hidden popup must not advance: from -1 its time would climb to 0 and make it appear
    // without any change of money.
    if (isShowing()) time += dt;
}

CMoneyPopup::KeyFrame CMoneyPopup::current() const {
    // The clamp produces the hold: after 0.4 seconds t stays at 1 and the popup rests on TO until
    // isShowing ends at 0.9. At 0.2 seconds t is 0.5, giving y 704 and scale 0.44.
    const float t = std::clamp(time / TWEEN_SECONDS, 0.0f, 1.0f);
    return {Mix(FROM.x, TO.x, t), Mix(FROM.y, TO.y, t), Mix(FROM.alpha, TO.alpha, t),
            Mix(FROM.rotation, TO.rotation, t), Mix(FROM.scale, TO.scale, t)};
}

void CMoneyPopup::draw() {
    if (!isShowing() || !font) return;
    const KeyFrame frame = current();
    const bool gain = value >= 1;
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(frame.alpha, 0.0f, 255.0f));
    FontStyle style(font, (alpha << 24) | (gain ? GAIN_COLOUR : LOSS_COLOUR), frame.scale);
    // Rotation is stored on the font object itself, so it is put back after printing to keep other
    // text in this font from turning.
    const float oldRotation = font->rotation;
    font->rotation = frame.rotation;
    font->Print(frame.x, frame.y, TEXT_CENTER, gain ? L"+%d$" : L"%d$", value);
    font->rotation = oldRotation;
}

CMoneyCounter::CMoneyCounter(CMissionGoals* goals)
    : goals(goals), panel(GameTexture(L"money_bg_tex"), 0.0f, 0.0f, PANEL_WIDTH, PANEL_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"money");
}

void CMoneyCounter::earn(int amount) { Change(amount); }

// Widened before the sign flips, since the negative of INT_MIN does not fit in an int.
void CMoneyCounter::spend(int amount) { Change(-static_cast<long long>(amount)); }

void CMoneyCounter::Change(long long delta) {
    // Saturating: no sum of incomes can wrap the money around.
    const int change = ClampToInt(delta);
    // The sum is also formed in 64 bits: 2147483000 plus 1000 stops at 2147483647.
    amount_ = ClampToInt(static_cast<long long>(amount_) + change);
    // Every operation shows its popup, +0 included (a level that starts
    // without money shows "+0" at its start).
    popup.start(change);
    // The goal receives the change, not the balance, so spending lowers the progress of a money
    // goal that is not yet met.
    if (goals) goals->count(CMissionGoals::MONEY, change);
}

// The exact price is affordable: 50 against 50 leaves 0. The 64-bit difference cannot overflow for
// any pair of ints.
bool CMoneyCounter::canAfford(int amount) const { return static_cast<long long>(amount_) - amount >= 0; }

void CMoneyCounter::reset() {
    amount_ = 0;
    // Any negative time hides the popup until the next start. Goal progress is not touched here.
    popup.time = -1.0f;
}

void CMoneyCounter::update(float dt, float px, float py) {
    popup.update(dt);
    const bool inside = PANEL_X < px && px < PANEL_X + PANEL_WIDTH && PANEL_Y < py && py < PANEL_Y + PANEL_HEIGHT;
    hoverTime = inside ? hoverTime + dt : 0.0f;
    if (hoverTime > TOOLTIP_DELAY && gTooltipBox)
        gTooltipBox->Show(TOOLTIP_X, TOOLTIP_Y, gTexts ? gTexts->GetText(L"YourMoney") : L"");
}

std::array<int, 4> CMoneyCounter::Digits(int money) {
    // Capping at 9999 keeps the thousands a single digit, and a negative balance shows as 0. For
    // example, 4072 splits into 4, 0, 7, 2.
    const int shown = std::clamp(money, 0, SHOWN_MAX);
    return {shown / 1000, shown / 100 % 10, shown / 10 % 10, shown % 10};
}

void CMoneyCounter::draw() {
    panel.Render(PANEL_X, PANEL_Y);
    if (font) {
        const std::array<int, 4> digits = Digits(amount_);
        FontStyle style(font, FIGURE_COLOUR, FIGURE_SCALE);
        // Printing digit by digit keeps the leading zeros, so 35 appears as $0035.
        font->Print(FIGURE_X, FIGURE_Y, TEXT_LEFT, L"$%d%d%d%d", digits[0], digits[1], digits[2], digits[3]);
    }
    // The change floats up over the panel.
    popup.draw();
}
