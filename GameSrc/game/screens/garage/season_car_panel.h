// season_car_panel.h — CSeasonCarPanel: one season's car in the garage shop
// with its three upgrades (speed, items per cargo slot, number of cars). A
// season the player has not reached shows its locked picture, and its
// buttons are neither drawn nor clickable.
#pragma once

#include <array>

#include "engine/sprite.h"
#include "screens/garage/upgrade_button.h"
#include "screens/garage/upgrade_hint.h"

class CSeasonCarPanel {
public:
    static constexpr float STEP_X = 206.0f, LEFT = 4.0f, TOP = 450.0f;  // panel i at (206 i + 4, 450)
    static constexpr float CELL_W = 190.0f, CELL_H = 240.0f;            // cells of "garage_cars_tex"
    static constexpr float BUTTON_Y = 183.0f;
    static constexpr float SPEED_X = 4.0f, SLOT_X = 68.0f, COUNT_X = 132.0f;
    static constexpr int BUTTONS = 3;  // speed, slot, number: the hover and click order
    static constexpr int SPEED = 0, SLOT = 1, COUNT = 2;

    explicit CSeasonCarPanel(int season);
    CSeasonCarPanel(const CSeasonCarPanel&) = delete;
    CSeasonCarPanel& operator=(const CSeasonCarPanel&) = delete;

    // An unlocked panel shows its season's car; panel 0 is never locked.
    void SetUnlocked(bool on);
    void SetAlpha(float a);
    // Every badge from the player's bought levels.
    void ShowLevels(const CUpgrades* upgrades);
    // enabled = CanBuy for each button while unlocked, else false.
    void RefreshButtons(const CUpgrades* upgrades);
    bool Update(float dt, float x, float y, const CUpgrades* upgrades);
    // The first button that is enabled and hovered, or -1.
    int ClickedButton() const;
    void Draw();
    void DrawHint() { hint.Draw(); }

    int season;
    float x, y;
    Sprite picture;
    CUpgradeButton speed, slot, count;
    std::array<CUpgradeButton*, BUTTONS> buttons;
    bool unlocked = false;
    CUpgradeHint hint;
};
