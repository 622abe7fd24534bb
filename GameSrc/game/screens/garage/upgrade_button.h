// upgrade_button.h — CUpgradeButton: one upgrade of the garage shop, a square
// picture button with a small badge in its corner that shows the bought
// level. It is drawn grey while the upgrade cannot be bought (too few points
// or nothing left to buy).
#pragma once

#include <cstdint>

#include "engine/animation.h"
#include "shell/image_button.h"
#include "shell/upgrades.h"

// The list a button buys: a farm-wide one, or a car list of one season.
struct UpgradeChoice {
    bool car = false;
    FarmUpgrade farm = FarmUpgrade::GrowthTime;
    CarUpgrade carList = CarUpgrade::Speed;
    int season = 0;

    static UpgradeChoice Farm(FarmUpgrade list) { return {false, list, CarUpgrade::Speed, 0}; }
    static UpgradeChoice Car(CarUpgrade list, int season) { return {true, FarmUpgrade::GrowthTime, list, season}; }
};

class CUpgradeButton {
public:
    static constexpr float SIZE = 54.0f;            // both cells are SIZE x SIZE
    static constexpr float HOVER_TX = 54.0f;        // the hovered cell's left edge
    static constexpr int LEVEL_FRAMES = 5;          // "garage_up_num_tex": one frame per level
    static constexpr float LEVEL_SIZE = 16.0f;
    static constexpr float LEVEL_X = 1.0f, LEVEL_Y = 37.0f;  // the badge, from the button's corner
    static constexpr uint32_t ENABLED_RGB = 0xFFFFFF;
    static constexpr uint32_t DISABLED_RGB = 0x969696;

    // texture names the button's picture; nameKey and descKey its hint texts.
    CUpgradeButton(const wchar_t* texture, float x, float y, const wchar_t* nameKey, const wchar_t* descKey,
                   UpgradeChoice choice);

    // The button's list in the player's upgrades (none without upgrades).
    bool HasNextLevel(const CUpgrades* upgrades) const;
    int NextPrice(const CUpgrades* upgrades) const;
    bool CanBuy(const CUpgrades* upgrades) const;
    int BoughtLevel(const CUpgrades* upgrades) const;
    // Buys the next level: the level and then the points written to the
    // profile, the badge showing the new level. Refused (false) when the
    // points do not reach the price or nothing is left to buy.
    bool Buy(CUpgrades* upgrades);

    // Hover test, strictly inside the picture; plays "ButtonSelect" on entering.
    bool Hover(float dt, float px, float py);
    // Not hover-tested this frame (its list has nothing left to buy).
    void Unhover();
    // The badge shows level index n (0 .. LEVEL_FRAMES - 1).
    void SetLevel(int n);
    void SetEnabled(bool on);
    void SetAlpha(float a);
    void Draw();

    CImageButton image;
    Animation indicator;
    const wchar_t* nameKey;
    const wchar_t* descKey;
    UpgradeChoice choice;
    float x, y;
    int shownLevel = 0;
    bool enabled = false;
    bool hovered = false;
    float alpha = 255.0f;

private:
    void ApplyColour();
};
