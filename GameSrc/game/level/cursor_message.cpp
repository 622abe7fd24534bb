// cursor_message.cpp — the pop-up message of a failed action and the level's
// helpers that show it.
#include "level/cursor_message.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "level/panels/status_panel.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"

namespace {

// Shows one message at a time for a failed action. The ShowNo... helpers find the pointer or take
// a given point and call show, which stores the kind, a clamped position and fresh timers; two of
// them also flash a box of the status panel. After that, update must run each frame to grow the
// box and count it down, and draw reads the same fields. A negative kind means hidden, and both
// update and draw then return at once.
TexHandle Texture(const wchar_t* name) {
    return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr;
}

constexpr int TEXT_ALIGN = TEXT_CENTER | TEXT_MIDDLE;
constexpr float AT_POINTER = -1.0f;

}  // namespace

// The box pieces are cut from the pictures as the tooltip box cuts them.
CCursorMessage::CCursorMessage()
    : top(Texture(L"hint_top_tex"), 1.0f, 1.0f, BOX_WIDTH, EDGE_HEIGHT),
      middle(Texture(L"hint_middle_tex"), 1.0f, 0.0f, BOX_WIDTH, MIDDLE_HEIGHT),
      bottom(Texture(L"hint_bottom_tex"), 1.0f, 2.0f, BOX_WIDTH, EDGE_HEIGHT),
      exclamation(Texture(L"exclamation_tex"), 0.0f, 0.0f, MARK_WIDTH, MARK_HEIGHT) {
    exclamation.SetHotSpot(MARK_HOT_X, MARK_HOT_Y);
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

// An unknown kind is ignored. A different kind replaces the current message at once, and the same
// kind restarts only after the box has reached full size.
void CCursorMessage::show(float newX, float newY, int newKind) {
    if (newKind < 0 || newKind >= KIND_COUNT) return;
    // Repeated failures while the message still pops up do not restart it.
    if (newKind == kind && scale < 1.0f) return;
    kind = newKind;
    // At newX = 990 the shifted value 1012.5 is clamped to 999; boxX then moves the box itself
    // further left.
    x = std::clamp(newX + SHIFT_X, MIN_X, MAX_X);
    y = std::clamp(newY, MIN_Y, MAX_Y);
    scale = START_SCALE;
    timeLeft = SHOW_SECONDS;
    markTime = shownBefore ? MARK_SECONDS : FIRST_MARK_SECONDS;
    shownBefore = true;
    PlayGameEffect("Error");
}

void CCursorMessage::update(float dt) {
    if (kind < 0) return;
    timeLeft -= dt;
    // Growing from 0.3 at 3 per second takes about 0.23 s. The mark's time starts to run only
    // after that.
    if (scale < 1.0f)
        scale = std::min(1.0f, scale + GROW_RATE * dt);
    else
        markTime = std::max(MARK_FLOOR, markTime - dt);
    if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        kind = NONE;
    }
}

// The box's left edge can be at most 1024 - 223 = 801, so at x = 999 it is drawn from 801.
float CCursorMessage::boxX() const { return std::min(x, SCREEN_RIGHT - BOX_WIDTH); }

void CCursorMessage::draw() {
    if (kind < 0 || kind >= KIND_COUNT) return;
    if (kind == NO_PLACE && markTime > 0.0f) exclamation.Render(markX, markY);

    // The box grows from the message's point to its full size.
    const float left = boxX();
    top.RenderExSnapped(left, y + TOP_OFFSET_Y * scale, 0.0f, scale);
    middle.RenderExSnapped(left, y + MIDDLE_OFFSET_Y * scale, 0.0f, scale);
    bottom.RenderExSnapped(left, y + BOTTOM_OFFSET_Y * scale, 0.0f, scale);
    if (!font) return;
    // The font comes from the resource manager and is not owned here, so its colour and scale are
    // put back after printing.
    const uint32_t oldColour = font->GetColor();
    const float oldScale = font->scale;
    font->SetColor(TEXT_COLOUR);
    font->scale = TEXT_SCALE * scale;
    const wchar_t* text = gTexts ? gTexts->GetText(KIND_KEYS[kind]) : L"";
    font->PrintBoxSmooth(left, y + TEXT_OFFSET_Y * scale, BOX_WIDTH * scale, TEXT_HEIGHT * scale, TEXT_ALIGN, L"%s",
                         text);
    font->SetColor(oldColour);
    font->scale = oldScale;
}

void CCursorMessage::clear() {
    kind = NONE;
    timeLeft = 0.0f;
}

void CCursorMessage::setMarkPoint(float newX, float newY) {
    markX = newX;
    markY = newY;
}

void VirtualMousePosition(Engine& engine, float* px, float* py) {
    engine.Input_GetMousePos(px, py);
    // In full screen a raw x of 928 with offsetX 160 and virtualScale 1.5 becomes 512.
    if (!engine.System_GetStateBool(ENGINE_WINDOWED)) {
        *px = (*px - offsetX) / virtualScale;
        *py = (*py - offsetY) / virtualScale;
    }
}

void ShowNoRoom(Engine& engine, CCursorMessage& message, CStatusPanel& panel, float x, float y) {
    // Both coordinates must be exactly -1, the declared defaults, to mean the pointer; one alone
    // is used as a position.
    if (x == AT_POINTER && y == AT_POINTER) VirtualMousePosition(engine, &x, &y);
    message.show(x, y, CCursorMessage::NO_PLACE);
    panel.flashWarehouse();
}

void ShowNoMoney(Engine& engine, CCursorMessage& message) {
    float x = 0.0f, y = 0.0f;
    VirtualMousePosition(engine, &x, &y);
    message.show(x, y, CCursorMessage::NO_MONEY);
}

void ShowNoWorker(Engine& engine, CCursorMessage& message, CStatusPanel& panel) {
    float x = 0.0f, y = 0.0f;
    VirtualMousePosition(engine, &x, &y);
    message.show(x, y, CCursorMessage::NO_WORKER);
    panel.flashWorkers();
}
