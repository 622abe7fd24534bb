// upgrade_hint.h — CUpgradeHint: the paper note that pops up over a hovered
// upgrade button of the shop with the upgrade's name, what it does and the
// price of its next level in upgrade points. It stays on the screen even
// for buttons near its edges.
#pragma once

#include <string>

#include "engine/sprite.h"

class BitmapFont;
class CUpgradeButton;
class CUpgrades;

class CUpgradeHint {
public:
    static constexpr float WIDTH = 223.0f;
    static constexpr float EDGE_H = 16.0f, MIDDLE_H = 64.0f;
    static constexpr float OFFSET_X = 27.0f;  // from the button's left edge to the note's middle
    static constexpr float RAISE = 90.0f;     // the note's top above the button
    static constexpr float SCREEN_W = 1024.0f;
    static constexpr float COIN_SIZE = 64.0f;

    CUpgradeHint();

    // Shows the texts of nameKey and descKey and price for the button at (x, y).
    void Show(const wchar_t* nameKey, const wchar_t* descKey, int price, float x, float y);
    void Hide() { visible = false; }
    // Hover-tests a panel's buttons in order, each only while its list has a
    // level left to buy, and shows the note for the hovered one (hidden when
    // none is). True when a button is hovered.
    bool HoverButtons(CUpgradeButton* const* buttons, int count, const CUpgrades* upgrades, float dt, float x,
                      float y);
    void SetAlpha(float a);
    // The note's left edge for the current anchor.
    float Left() const;
    void Draw();

    Sprite top, middle, bottom, coin;
    BitmapFont* font = nullptr;
    bool visible = false;
    std::wstring name, description;
    int price = 0;
    float anchorX = 0.0f, anchorY = 0.0f;
    float alpha = 255.0f;
};
