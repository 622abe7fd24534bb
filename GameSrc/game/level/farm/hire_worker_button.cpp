// hire_worker_button.cpp — the hire-worker button: price, hover, hint and the
// hiring itself.
#include "level/farm/hire_worker_button.h"

#include <utility>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/cursor_message.h"
#include "level/font_style.h"
#include "level/panels/money_counter.h"
#include "level/farm/workers.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell/widget_hit.h"

// Shows the hire sign and turns a click on its spot into one more worker. Update runs the hover
// test and stores the pointer, which Hire later uses to place the no-money message. Connect has to
// come before StartLevel, because Refresh takes both the price and the worker count from the
// workers. Without workers the price is 0 and the button stays off.
CHireWorkerButton::CHireWorkerButton()
    : picture(GameTexture(L"add_worker_tex"), 0.0f, 0.0f, PICTURE_WIDTH, PICTURE_HEIGHT),
      spot(GameTexture(L"add_worker_button_tex"), 0.0f, 0.0f, SPOT_WIDTH, SPOT_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"money");
}

void CHireWorkerButton::Connect(CWorkers* newWorkers, CMoneyCounter* newMoney, CCursorMessage* newMessage,
                                std::function<void()> cancel) {
    workers = newWorkers;
    money = newMoney;
    message = newMessage;
    cancelSeedSelection = std::move(cancel);
}

void CHireWorkerButton::StartLevel(bool first) {
    firstLevel = first;
    Refresh();
}

void CHireWorkerButton::Refresh() {
    SetPrice(workers ? workers->HirePrice() : 0);
    SetEnabled(workers && !firstLevel && workers->Count() < CWorkers::MAX_WORKERS);
}

// Clearing the hover state here ends a running hint delay, so a button turned on again starts
// counting from zero.
void CHireWorkerButton::SetEnabled(bool on) {
    enabled = on;
    if (!enabled) {
        hovered = false;
        hoverTime = 0.0f;
    }
}

bool CHireWorkerButton::Update(float dt, float x, float y) {
    mouseX = x;
    mouseY = y;
    hovered = enabled && InsideStrict(SPOT_X, SPOT_Y, SPOT_RIGHT, SPOT_BOTTOM, x, y);
    // One update off the spot resets the time, so the hint needs more than 0.75 seconds of
    // unbroken hovering.
    hoverTime = hovered ? hoverTime + dt : 0.0f;
    if (hovered && hoverTime > HINT_DELAY && gTooltipBox)
        gTooltipBox->Show(HINT_X, HINT_Y, gTexts ? gTexts->GetText(L"HireWorker") : L"");
    return hovered;
}

bool CHireWorkerButton::Hire() {
    // An off button hires nothing: at 20 workers the money would go for no one.
    if (!enabled || !workers) return false;
    // Runs before the money check, so the seed selection is dropped even when the hire then fails.
    if (cancelSeedSelection) cancelSeedSelection();
    // Asked from the workers again instead of using the shown price, and before AddWorker, so the
    // cost belongs to the worker being hired.
    const int cost = workers->HirePrice();
    if (money && !money->canAfford(cost)) {
        if (message) message->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
        return false;
    }
    if (money) money->spend(cost);
    workers->AddWorker();
    PlayGameEffect("BuyUpgrade");
    Refresh();
    return true;
}

void CHireWorkerButton::Draw() {
    if (!enabled) return;
    picture.Render(PICTURE_X, PICTURE_Y);
    if (hovered) spot.Render(SPOT_X, SPOT_Y);
    if (!font) return;
    FontStyle style(font, PRICE_COLOUR, PRICE_SCALE);
    font->PrintBox(PRICE_X, PRICE_Y, PRICE_WIDTH, PRICE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"$%d", price);
}
