// general_upgrade_panel.h — CGeneralUpgradePanel: the big board of the
// garage shop with the six farm-wide upgrades (helicopter level and speed,
// the workers' walking and working speed, the warehouse size and the
// fertilizer), the player's upgrade points and the shop's title. The
// helicopter in its bay grows with the bought helicopter level.
#pragma once

#include <array>

#include "engine/sprite.h"
#include "screens/garage/upgrade_button.h"
#include "screens/garage/upgrade_hint.h"

class BitmapFont;

class CGeneralUpgradePanel {
public:
    static constexpr float ORIGIN_X = 36.0f, ORIGIN_Y = 25.0f;
    static constexpr float PANEL_TX = 1.0f, PANEL_TY = 1.0f, PANEL_W = 958.0f, PANEL_H = 439.0f;
    // The bigger helicopters drawn over the bay, from the origin.
    static constexpr float HELI2_TX = 0.0f, HELI2_TY = 0.0f, HELI2_W = 273.0f, HELI2_H = 103.0f;
    static constexpr float HELI2_X = 526.0f, HELI2_Y = 194.0f;
    static constexpr float HELI3_TX = 1.0f, HELI3_TY = 1.0f, HELI3_W = 272.0f, HELI3_H = 132.0f;
    static constexpr float HELI3_X = 518.0f + 1.0f, HELI3_Y = 165.0f;
    static constexpr int HELI2_LEVEL = 1, HELI3_LEVEL = 2;  // level indices of the helicopter-level list
    // The buttons, from the origin.
    static constexpr float HELI_LEVEL_X = 595.0f, HELI_SPEED_X = 662.0f, HELI_Y = 305.0f;
    static constexpr float WORKER_SPEED_X = 138.0f, WORKING_SPEED_X = 212.0f;
    static constexpr float WAREHOUSE_X = 285.0f, FERTILIZER_X = 359.0f, FARM_Y = 89.0f;
    // The points line and the title, from the origin.
    static constexpr float POINTS_LEFT = 135.0f;
    static constexpr float POINTS_LABEL_X = POINTS_LEFT + 10.0f, POINTS_NUMBER_X = POINTS_LEFT + 230.0f;
    static constexpr float POINTS_Y = 250.0f, POINTS_SCALE = 0.6f;
    static constexpr float POINTS_GAP = 8.0f;  // kept between the label and the number
    static constexpr float COIN_X = POINTS_LEFT + 231.0f, COIN_Y = POINTS_Y - 2.0f, COIN_SCALE = 0.45f;
    static constexpr float COIN_SIZE = 64.0f;
    static constexpr float TITLE_X = 376.0f, TITLE_Y = 5.0f, TITLE_W = 202.0f, TITLE_H = 40.0f;
    static constexpr int LABEL_ALIGN = 8, NUMBER_ALIGN = 9, TITLE_ALIGN = 10;
    static constexpr uint32_t POINTS_RGB = 0x000000, TITLE_RGB = 0xFFFFFF;

    // The hover and click order of the buttons.
    static constexpr int BUTTONS = 6;
    static constexpr int HELI_LEVEL = 0, HELI_SPEED = 1, WORKER_SPEED = 2, WORKING_SPEED = 3, WAREHOUSE = 4,
                         FERTILIZER = 5;

    CGeneralUpgradePanel();
    CGeneralUpgradePanel(const CGeneralUpgradePanel&) = delete;
    CGeneralUpgradePanel& operator=(const CGeneralUpgradePanel&) = delete;

    void SetAlpha(float a);
    void ShowLevels(const CUpgrades* upgrades);
    void RefreshButtons(const CUpgrades* upgrades);
    bool Update(float dt, float x, float y, const CUpgrades* upgrades);
    // The hover test of one button alone, with its note.
    bool UpdateOne(int button, float dt, float x, float y, const CUpgrades* upgrades);
    // The first button that is enabled and hovered, or -1.
    int ClickedButton() const;
    // points: the player's upgrade points for the caption.
    void Draw(int points);

    Sprite panel, helicopter2, helicopter3, coin;
    CUpgradeButton helicopterLevel, helicopterSpeed, workerSpeed, workingSpeed, warehouseSize, growthTime;
    std::array<CUpgradeButton*, BUTTONS> buttons;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;
    float alpha = 0.0f;
    CUpgradeHint hint;
};
