// cursor_message.h — CCursorMessage: the small box that pops up where an
// action failed (no room in the warehouse, not enough money, no free worker),
// grows for a moment and hides after 1.4 s. A full-warehouse message also
// blinks an exclamation mark over the warehouse's delivery point. Below the
// class, the level's helpers that show each message.
#pragma once

#include <cstdint>

#include "engine/sprite.h"

class BitmapFont;
class CStatusPanel;
class Engine;

class CCursorMessage {
public:
    // Kinds, indices of KIND_KEYS.
    static constexpr int NONE = -1;
    static constexpr int NO_PLACE = 0;
    static constexpr int NO_MONEY = 1;
    static constexpr int NO_WORKER = 2;
    static constexpr int KIND_COUNT = 3;
    static constexpr const wchar_t* KIND_KEYS[KIND_COUNT] = {L"No_place", L"No_money", L"No_worker"};

    static constexpr float SHIFT_X = 22.5f;  // right of the point it is shown at
    static constexpr float MIN_X = 25.0f, MAX_X = 999.0f;
    static constexpr float MIN_Y = 25.0f, MAX_Y = 743.0f;
    static constexpr float SCREEN_RIGHT = 1024.0f;
    static constexpr float SHOW_SECONDS = 1.4f;
    static constexpr float START_SCALE = 0.3f;
    static constexpr float GROW_RATE = 3.0f;  // scale per second
    static constexpr float FIRST_MARK_SECONDS = 0.3f;
    static constexpr float MARK_SECONDS = 0.17f;
    static constexpr float MARK_FLOOR = -0.17f;
    static constexpr float BOX_WIDTH = 223.0f;
    static constexpr float EDGE_HEIGHT = 16.0f, MIDDLE_HEIGHT = 8.0f;
    // Offsets of the pieces above the message's point, at full size.
    static constexpr float TOP_OFFSET_Y = -45.0f, MIDDLE_OFFSET_Y = -29.0f, BOTTOM_OFFSET_Y = -21.0f;
    static constexpr float TEXT_OFFSET_Y = -35.0f, TEXT_HEIGHT = 20.0f;
    static constexpr float TEXT_SCALE = 0.45f;
    static constexpr uint32_t TEXT_COLOUR = 0xFF000000;
    static constexpr float MARK_WIDTH = 45.0f, MARK_HEIGHT = 118.0f;
    static constexpr float MARK_HOT_X = 22.0f, MARK_HOT_Y = 58.0f;

    // The pictures and the font "text" from the game's resource manager; the
    // texts come from gTexts, the sound from the game's sound board.
    CCursorMessage();
    CCursorMessage(const CCursorMessage&) = delete;
    CCursorMessage& operator=(const CCursorMessage&) = delete;

    // Shows the message of kind at (x, y) and plays "Error". The same message
    // while it is still growing is not started again.
    void show(float x, float y, int kind);
    void update(float dt);
    void draw();
    // Hides the message at once (when a level window opens).
    void clear();

    bool isShowing() const { return kind >= 0; }
    // The warehouse's delivery point, where the full-warehouse mark blinks.
    void setMarkPoint(float x, float y);
    // Left edge of the box as drawn: moved left so the box ends on the screen.
    float boxX() const;

    int kind = NONE;
    float x = 0.0f, y = 0.0f;
    float timeLeft = 0.0f;
    float scale = START_SCALE;
    float markTime = 0.0f;
    float markX = 0.0f, markY = 0.0f;
    bool shownBefore = false;  // the first message after start-up keeps its mark longer

    Sprite top, middle, bottom;
    Sprite exclamation;
    BitmapFont* font = nullptr;
};

// The pointer in virtual units, mapped from the engine's mouse position as the
// frame's input is (only in full screen is the virtual screen scaled).
void VirtualMousePosition(Engine& engine, float* x, float* y);

// The level's answers to a failed action. No room: the message at (x, y), or
// at the pointer when both are -1, and the warehouse box flashes.
void ShowNoRoom(Engine& engine, CCursorMessage& message, CStatusPanel& panel, float x = -1.0f, float y = -1.0f);
// Not enough money: the message at the pointer.
void ShowNoMoney(Engine& engine, CCursorMessage& message);
// No free worker: the message at the pointer, and the workers box flashes.
void ShowNoWorker(Engine& engine, CCursorMessage& message, CStatusPanel& panel);
