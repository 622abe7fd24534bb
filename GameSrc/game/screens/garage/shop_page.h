// shop_page.h — CShopPage: the garage's upgrade shop. The board of farm-wide
// upgrades fills the top; below it stand the five seasons' cars, those of
// seasons the player has not reached yet locked. A click on a button that
// the player's points can pay buys its next level at once; the close box at
// the top right leaves the page.
#pragma once

#include <array>
#include <memory>

#include "engine/sprite.h"
#include "screens/garage/general_upgrade_panel.h"
#include "screens/garage/season_car_panel.h"

class CShopPage {
public:
    static constexpr int SEASONS = 5;
    static constexpr float CLOSE_TX = 960.0f, CLOSE_TY = 1.0f, CLOSE_SIZE = 50.0f;
    static constexpr float CLOSE_X = 796.0f, CLOSE_Y = 31.0f;  // the highlight and the close box
    static constexpr float OPAQUE = 255.0f;
    static constexpr int CLOSE_ANSWER = 1;

    CShopPage();
    CShopPage(const CShopPage&) = delete;
    CShopPage& operator=(const CShopPage&) = delete;

    void Open();
    void Close();
    bool Update(float dt, float x, float y);
    // CLOSE_ANSWER when the close box was clicked; else buys the clicked upgrade and answers -1.
    int Click();
    void Draw();
    // Panels 0 .. n - 1 unlocked (n kept within 1 .. SEASONS).
    void SetVisibleCars(int n);
    // Every button's enabled from the player's points and levels.
    void RefreshButtons();
    // The page's alpha step alone: 255 while open, 0 when not.
    void StepAlpha();

    // For the tutorial: the warehouse-size button alone.
    bool HoverWarehouseOnly(float dt, float x, float y);
    // Buys the warehouse size (without the sound) when its button is enabled
    // and hovered; true when bought.
    bool BuyWarehouseOnly();

    CGeneralUpgradePanel general;
    std::array<std::unique_ptr<CSeasonCarPanel>, SEASONS> cars;
    Sprite closeHighlight;
    bool closeHovered = false;
    int visibleCars = 1;
    float alpha = 0.0f;
    bool open = false;

private:
    void ApplyAlpha();
    // The purchase's steps after the button's own: the buttons refreshed, the sound.
    void AfterPurchase(bool withSound);
};
