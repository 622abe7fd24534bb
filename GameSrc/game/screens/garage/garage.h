// garage.h — CGarage: the farm's garage between the levels, where upgrade
// points are spent. Its bar at the bottom edge leads back to the map, into
// the upgrade shop and to the buildings help; a page opens over a blurred
// copy of the garage and the bar slides away until the page's close box
// brings it back.
#pragma once

#include "engine/sprite.h"
#include "screens/help/building_help.h"
#include "screens/garage/garage_button_bar.h"
#include "screens/garage/shop_page.h"
#include "shell/backdrop.h"

class CGarage {
public:
    // The pages (the value of page).
    static constexpr int NO_PAGE = 0, SHOP_PAGE = 1, HELP_PAGE = 2;
    static constexpr int ANSWER_LEAVE = 0;  // Click: back to the map
    static constexpr float BLUR_W = 1024.0f, BLUR_H = 768.0f;
    static constexpr float OPAQUE = 255.0f;

    CGarage();
    CGarage(const CGarage&) = delete;
    CGarage& operator=(const CGarage&) = delete;

    // The season (0..4) of the next level to play: the cars of the seasons up
    // to it can be upgraded.
    void SetSeason(int season);
    // Every time the garage becomes the screen in force: the bar slides in.
    void Enter();
    // The player's won levels, for the help page's locks.
    void SetWonCount(int won) { help.SetWonCount(won); }
    // The shop opens at once and the bar goes.
    void OpenShop();
    void SlideBar(float seconds) { bar.Slide(seconds); }

    bool Update(float dt, float x, float y);
    // ANSWER_LEAVE or -1.
    int Click();
    void Draw();

    // For the tutorial, which lets only the asked action through.
    // The bar's hover test of its Shop button alone.
    bool HoverShopButtonOnly(float dt, float x, float y);
    // The bar's hovered button; the Shop button opens the shop as OpenShop.
    int OpenShopFromBar();
    // The hover test of the warehouse-size button alone, with its note.
    bool HoverWarehouseOnly(float dt, float x, float y);
    // 1 when the warehouse size was bought (without the sound), else -1.
    int BuyWarehouseOnly();
    // The blur's and the shop's alpha steps without any hover test.
    void TickPage(float dt);

    CGarageButtonBar bar;
    CShopPage shop;
    CBuildingHelp help;
    CBackdrop backdrop;
    Sprite blur;
    float blurAlpha = 0.0f;
    int page = NO_PAGE;
    int seasonCache = -1;

private:
    void StepBlur();
};
