// hire_worker_button.h — CHireWorkerButton: the farm-hand sign at the bottom
// right of a level with the price of the next worker. Clicking its round spot
// hires one more worker for that price. The button is off on the first level
// and once the farm has all 20 workers; an off button is not drawn at all.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/sprite.h"

class BitmapFont;
class CCursorMessage;
class CMoneyCounter;
class CWorkers;

class CHireWorkerButton {
public:
    static constexpr float PICTURE_X = 879.0f, PICTURE_Y = 613.0f;
    static constexpr float PICTURE_WIDTH = 145.0f, PICTURE_HEIGHT = 155.0f;
    static constexpr float PRICE_X = 957.0f, PRICE_Y = 741.0f;
    static constexpr float PRICE_WIDTH = 68.0f, PRICE_HEIGHT = 23.0f;
    static constexpr float PRICE_SCALE = 0.75f;
    static constexpr uint32_t PRICE_COLOUR = 0xFFFFFFFF;
    // The round spot: its hover picture and the area that hires.
    static constexpr float SPOT_X = 915.0f, SPOT_Y = 729.0f;
    static constexpr float SPOT_WIDTH = 36.0f, SPOT_HEIGHT = 35.0f;
    static constexpr float SPOT_RIGHT = 951.0f, SPOT_BOTTOM = 764.0f;
    static constexpr float HINT_DELAY = 0.75f;
    static constexpr float HINT_X = 696.0f, HINT_Y = 691.0f;

    // The pictures "add_worker_tex", "add_worker_button_tex" and the font
    // "money" from the game's resource manager.
    CHireWorkerButton();
    CHireWorkerButton(const CHireWorkerButton&) = delete;
    CHireWorkerButton& operator=(const CHireWorkerButton&) = delete;

    // The level's services. Any may be left null (nothing is paid, shown or
    // cancelled); without workers nothing is hired.
    void Connect(CWorkers* workers, CMoneyCounter* money, CCursorMessage* message,
                 std::function<void()> cancelSeedSelection);

    // After the level start's workers are added: the first level never hires.
    void StartLevel(bool firstLevel);
    // The price of the next worker; enabled below 20 workers, never on the first level.
    void Refresh();

    // Hover test; true while the enabled button's spot is under the pointer.
    bool Update(float dt, float x, float y);
    // A left click: true when it hit the enabled button (the owner then calls Hire).
    bool Click() const { return enabled && hovered; }
    // Hires a worker: the seed selection is cancelled; with enough money the
    // price is paid, a worker added and the button refreshed, else "No_money"
    // shows at the pointer. True when a worker was hired.
    bool Hire();
    void Draw();

    void SetPrice(int newPrice) { price = newPrice; }
    void SetEnabled(bool on);

    int price = 0;
    bool enabled = false;
    bool firstLevel = false;
    bool hovered = false;
    float hoverTime = 0.0f;
    float mouseX = 0.0f, mouseY = 0.0f;  // the last hover test's pointer

    Sprite picture;
    Sprite spot;
    BitmapFont* font = nullptr;

private:
    CWorkers* workers = nullptr;
    CMoneyCounter* money = nullptr;
    CCursorMessage* message = nullptr;
    std::function<void()> cancelSeedSelection;
};
