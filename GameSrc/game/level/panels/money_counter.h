// money_counter.h — CMoneyCounter: the player's money in a level, shown as a
// four-digit figure on its panel at the bottom, and CMoneyPopup, the figure
// that floats up from the panel at every change. Every income and expense is
// counted toward a money goal.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite.h"

class BitmapFont;
class CMissionGoals;

class CMoneyPopup {
public:
    // One key frame of the tween.
    struct KeyFrame {
        float x, y, alpha, rotation, scale;
    };
    static constexpr KeyFrame FROM{400.0f, 728.0f, 80.0f, 0.0f, 0.25f};
    static constexpr KeyFrame TO{405.0f, 680.0f, 255.0f, 0.0f, 0.63f};
    static constexpr float TWEEN_SECONDS = 0.4f;
    static constexpr float HOLD_SECONDS = 0.5f;
    static constexpr uint32_t GAIN_COLOUR = 0x00FF00;
    static constexpr uint32_t LOSS_COLOUR = 0xFF0000;

    // The font "number_money_white" from the game's resource manager.
    CMoneyPopup();

    // Shows a change of value; a new change replaces the one on show.
    void start(int change);
    void update(float dt);
    void draw();

    bool isShowing() const { return time >= 0.0f && time < TWEEN_SECONDS + HOLD_SECONDS; }
    // Where the tween stands (the second key frame while holding).
    KeyFrame current() const;

    int value = 0;       // the last change
    float time = -1.0f;  // seconds since it started; below 0: nothing shown
    BitmapFont* font = nullptr;
};

class CMoneyCounter {
public:
    static constexpr float PANEL_X = 306.0f, PANEL_Y = 707.0f;
    static constexpr float PANEL_WIDTH = 151.0f, PANEL_HEIGHT = 61.0f;
    static constexpr float FIGURE_X = 363.0f, FIGURE_Y = 722.0f, FIGURE_SCALE = 0.9f;
    static constexpr uint32_t FIGURE_COLOUR = 0xFFFFFFFF;
    static constexpr int SHOWN_MAX = 9999;  // four digits: more shows as 9999
    static constexpr float TOOLTIP_DELAY = 0.75f;
    static constexpr float TOOLTIP_X = 406.0f, TOOLTIP_Y = 677.0f;

    // The panel and the font "money" from the game's resource manager; changes
    // are counted by goals (null: not counted).
    explicit CMoneyCounter(CMissionGoals* goals = nullptr);
    CMoneyCounter(const CMoneyCounter&) = delete;
    CMoneyCounter& operator=(const CMoneyCounter&) = delete;

    // Money arrives: the popup shows +amount and the money goal counts it.
    void earn(int amount);
    // Money is paid: the popup shows -amount and the money goal loses it.
    // Callers check canAfford first.
    void spend(int amount);
    bool canAfford(int amount) const;
    int money() const { return amount_; }
    // At a level start, before the start money is earned: no money, no popup.
    void reset();
    void resetHover() { hoverTime = 0.0f; }

    void update(float dt, float px, float py);
    void draw();

    // Thousands, hundreds, tens and units of the money as shown.
    static std::array<int, 4> Digits(int money);

    CMissionGoals* goals;
    float hoverTime = 0.0f;
    CMoneyPopup popup;
    Sprite panel;
    BitmapFont* font = nullptr;

private:
    void Change(long long delta);

    int amount_ = 0;
};
