// The garage and its upgrade shop: buying with enough points, with too few
// and at a list's last level (never a point lost), the profile rewritten at
// once, car upgrades locked before their season, and the hit rules of the
// pages: the close box, the buttons, the hint kept on the screen, the bar's
// Shop, Help and Map buttons and the shop opened from the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <tinyxml2.h>

#include "screens/garage/garage.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell/widget_hit.h"
#include "shell_services/fake_engine.h"

namespace {

constexpr EffectHandle BUY = 7;

// Warehouse sizes at 0, 5 and 8 points; car speed at 3/4/5/6/7 points in
// seasons 0..4 for its second level, twice that for its third.
constexpr const char* SHOP =
    "<Car><Speed><UP Cost=\"0,0,0,0,0\" Value=\"1\"/><UP Cost=\"3,4,5,6,7\" Value=\"1.2\"/>"
    "<UP Cost=\"6,8,10,12,14\" Value=\"1.4\"/></Speed>"
    "<NumCar><UP Cost=\"0,0,0,0,0\" Value=\"1\"/><UP Cost=\"9,9,9,9,9\" Value=\"2\"/></NumCar>"
    "<NumItemsPerSlot><UP Cost=\"0,0,0,0,0\" Value=\"5\"/><UP Cost=\"1,1,1,1,1\" Value=\"10\"/></NumItemsPerSlot></Car>"
    "<Helicopter><Speed><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"20\" Value=\"1.5\"/></Speed>"
    "<Level><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"2\" Value=\"2\"/><UP Cost=\"4\" Value=\"3\"/></Level></Helicopter>"
    "<Worker><Speed><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"9\" Value=\"1.1\"/></Speed>"
    "<WorkingSpeed><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"9\" Value=\"1.1\"/></WorkingSpeed></Worker>"
    "<Warehouse><Size><UP Cost=\"0\" Value=\"20\"/><UP Cost=\"5\" Value=\"30\"/><UP Cost=\"8\" Value=\"45.5\"/></Size>"
    "</Warehouse>"
    "<Garden><GrowthTime><UP Cost=\"0\" Value=\"6\"/><UP Cost=\"7\" Value=\"2.9\"/></GrowthTime></Garden>";

struct Point {
    float x, y;
};
// The middles of the buttons on the screen.
constexpr Point WAREHOUSE = {36 + 285 + 27, 25 + 89 + 27};
constexpr Point HELI_LEVEL = {36 + 595 + 27, 25 + 305 + 27};
constexpr Point CAR_SPEED[5] = {{4 + 4 + 27, 450 + 183 + 27},   {210 + 4 + 27, 660},
                                {416 + 4 + 27, 660},            {622 + 4 + 27, 660},
                                {828 + 4 + 27, 660}};
constexpr Point CLOSE = {821, 56};
constexpr Point HELP_CLOSE = {940, 50};
constexpr Point BAR_MAP = {60, 735}, BAR_SHOP = {230, 735}, BAR_HELP = {400, 735};

class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        gResourceManager = nullptr;
        gBuildingCatalog = nullptr;
        gEngine = &engine;
        sounds = std::make_unique<SoundBoard>(&engine, nullptr);
        sounds->effects["BuyUpgrade"] = BUY;
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>("<Itm Name=\"warehouse_name\" Text=\"Bigger warehouse\"/>"
                                         "<Itm Name=\"car_speed_name\" Text=\"Faster car\"/>");
        gTexts = texts.get();
        upgrades = std::make_unique<CUpgrades>(nullptr, nullptr);
        upgrades->ReadDocumentText(SHOP);
        gUpgrades = upgrades.get();
        Player(13);
        garage = std::make_unique<CGarage>();
        garage->SetSeason(0);
    }
    void TearDown() override {
        garage.reset();
        gUpgrades = nullptr;
        gTexts = nullptr;
        gSoundBoard = nullptr;
        gEngine = nullptr;
    }

    // A player with these points and every list at its first level.
    void Player(int points) {
        profileDocument.Clear();
        profile = profileDocument.NewElement("Upgrade");
        profileDocument.InsertEndChild(profile);
        profile->SetAttribute("Points", points);
        profile->SetAttribute("CarSpeed", "1,1,1,1,1");
        upgrades->ApplyProfile(profile);
    }
    std::string Saved(const char* name) const {
        const char* value = profile->Attribute(name);
        return value ? value : "";
    }
    CShopPage& OpenShop() {
        garage->OpenShop();
        return garage->shop;
    }
    // The pointer rests on p for a frame, then the left button is pressed.
    int ClickAt(Point p) {
        garage->Update(0.02f, p.x, p.y);
        return garage->Click();
    }

    FakeEngine engine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CUpgrades> upgrades;
    tinyxml2::XMLDocument profileDocument;
    tinyxml2::XMLElement* profile = nullptr;
    std::unique_ptr<CGarage> garage;
};

TEST_F(GarageTest, BuyingTakesTheNextPriceUntilTheLastLevel) {
    CShopPage& shop = OpenShop();
    CUpgradeButton& button = shop.general.warehouseSize;
    EXPECT_TRUE(button.enabled);
    ClickAt(WAREHOUSE);
    EXPECT_EQ(upgrades->warehouseSize.level, 1);
    EXPECT_EQ(upgrades->Points(), 8) << "the second entry's price";
    EXPECT_EQ(Saved("Warehouse"), "2");
    EXPECT_EQ(Saved("Points"), "8");
    EXPECT_EQ(button.shownLevel, 1);
    EXPECT_EQ(engine.CountPlays(BUY), 1);
    // With exactly the price: bought, 0 points left, every button with a price above 0 greyed.
    ClickAt(WAREHOUSE);
    EXPECT_EQ(upgrades->warehouseSize.level, 2);
    EXPECT_EQ(upgrades->Points(), 0);
    EXPECT_EQ(upgrades->WarehouseSize(), 45);
    for (CUpgradeButton* b : shop.general.buttons) EXPECT_FALSE(b->enabled) << b->nameKey;
    EXPECT_FALSE(shop.cars[0]->speed.enabled);
    // The last level: grey, not hover-tested, no hint, and a click buys nothing.
    upgrades->AddPoints(50);
    shop.RefreshButtons();
    EXPECT_FALSE(button.enabled);
    EXPECT_FALSE(garage->Update(0.02f, WAREHOUSE.x, WAREHOUSE.y));
    EXPECT_FALSE(button.hovered);
    EXPECT_FALSE(shop.general.hint.visible);
    garage->Click();
    EXPECT_EQ(upgrades->Points(), 50);
    EXPECT_EQ(upgrades->warehouseSize.level, 2);
    EXPECT_EQ(engine.CountPlays(BUY), 2);
}

TEST_F(GarageTest, TooFewPointsBuyNothing) {
    Player(4);
    CShopPage& shop = OpenShop();
    EXPECT_FALSE(shop.general.warehouseSize.enabled);
    EXPECT_TRUE(shop.general.helicopterLevel.enabled) << "2 points are enough";
    // Hovered, it still shows what the next level would cost.
    EXPECT_TRUE(garage->Update(0.02f, WAREHOUSE.x, WAREHOUSE.y));
    EXPECT_TRUE(shop.general.hint.visible);
    EXPECT_EQ(shop.general.hint.price, 5);
    EXPECT_EQ(shop.general.hint.name, L"Bigger warehouse");
    garage->Click();
    EXPECT_EQ(upgrades->Points(), 4);
    EXPECT_EQ(upgrades->warehouseSize.level, 0);
    EXPECT_EQ(Saved("Warehouse"), "");
    EXPECT_EQ(engine.CountPlays(BUY), 0);
    // A button left enabled after the points fell (not through the shop) still refuses.
    shop.general.warehouseSize.SetEnabled(true);
    ClickAt(WAREHOUSE);
    EXPECT_EQ(upgrades->Points(), 4);
    EXPECT_EQ(upgrades->warehouseSize.level, 0);
}

TEST_F(GarageTest, HelicopterPictureFollowsItsLevel) {
    CShopPage& shop = OpenShop();
    EXPECT_EQ(shop.general.helicopterLevel.shownLevel, 0);
    ClickAt(HELI_LEVEL);
    ClickAt(HELI_LEVEL);
    EXPECT_EQ(shop.general.helicopterLevel.shownLevel, 2);
    EXPECT_EQ(upgrades->HelicopterLevel(), 3);
    EXPECT_EQ(upgrades->Points(), 7);
}

TEST_F(GarageTest, CarUpgradesOnlyForReachedSeasons) {
    CShopPage& shop = OpenShop();
    EXPECT_EQ(shop.visibleCars, 1);
    for (int i = 0; i < CShopPage::SEASONS; ++i) {
        const CSeasonCarPanel& panel = *shop.cars[i];
        EXPECT_EQ(panel.unlocked, i == 0) << "panel " << i;
        // Unlocked: the season's own cell; locked: its picture in the second row, one cell to the left.
        EXPECT_FLOAT_EQ(panel.picture.tx, i == 0 ? 0.0f : 190.0f * (i - 1)) << "panel " << i;
        EXPECT_FLOAT_EQ(panel.picture.ty, i == 0 ? 0.0f : 240.0f) << "panel " << i;
        EXPECT_EQ(panel.speed.enabled, i == 0) << "panel " << i;
    }
    // Season 2's car costs 5 points (13 are enough), but its panel is locked: a click buys nothing.
    ClickAt(CAR_SPEED[2]);
    EXPECT_EQ(upgrades->Points(), 13);
    EXPECT_FALSE(shop.cars[2]->hint.visible);
}

TEST_F(GarageTest, SeasonTwoUnlocksThreePanelsAndWritesAllSeasons) {
    garage->SetSeason(2);
    CShopPage& shop = OpenShop();
    for (int i = 0; i < CShopPage::SEASONS; ++i) EXPECT_EQ(shop.cars[i]->unlocked, i <= 2) << "panel " << i;
    EXPECT_TRUE(shop.cars[2]->speed.enabled);
    ClickAt(CAR_SPEED[2]);
    EXPECT_EQ(upgrades->Points(), 8);
    EXPECT_EQ(Saved("CarSpeed"), "1,1,2,1,1");
    EXPECT_DOUBLE_EQ(upgrades->CarSpeed(2), 1.2);
    EXPECT_DOUBLE_EQ(upgrades->CarSpeed(1), 1.0);
    // The same season again: its third level at its own price.
    ClickAt(CAR_SPEED[2]);
    EXPECT_EQ(upgrades->Points(), 8) << "10 points needed";
    // Beyond the last level (season -1) the first panel stays unlocked.
    garage->SetSeason(-1);
    EXPECT_EQ(shop.visibleCars, 1);
    EXPECT_TRUE(shop.cars[0]->unlocked);
}

TEST_F(GarageTest, HintStaysOnTheScreen) {
    CUpgradeHint hint;
    const std::pair<float, float> cases[] = {
        {400.0f, 400.0f - 111.5f + 27.0f},  // in the middle: centred on the button
        {-40.0f, 0.0f},                     // near the left edge: starts at 0
        {1000.0f, 1024.0f - 223.0f},        // near the right edge: ends at 1024
    };
    for (auto [anchor, left] : cases) {
        hint.Show(L"warehouse_name", L"warehouse_desc", 5, anchor, 300.0f);
        EXPECT_FLOAT_EQ(hint.Left(), left) << "anchor " << anchor;
    }
}

TEST_F(GarageTest, PagesOpenAndCloseByTheirButtons) {
    garage->Enter();
    for (int i = 0; i < 60; ++i) garage->Update(0.02f, 600.0f, 300.0f);  // the bar slides in
    // Shop: the page opens over the blur and the bar goes.
    EXPECT_EQ(ClickAt(BAR_SHOP), NO_ANSWER);
    EXPECT_EQ(garage->page, CGarage::SHOP_PAGE);
    EXPECT_FALSE(garage->bar.SlidingIn());
    garage->Update(0.02f, 600.0f, 300.0f);
    EXPECT_FLOAT_EQ(garage->blurAlpha, 255.0f);
    EXPECT_FLOAT_EQ(garage->shop.alpha, 255.0f);
    // The close box hits with its edges; just outside it does not.
    for (Point p : {Point{795.0f, 56.0f}, Point{821.0f, 82.0f}}) {
        garage->Update(0.02f, p.x, p.y);
        EXPECT_FALSE(garage->shop.closeHovered) << p.x << "," << p.y;
    }
    for (Point p : {Point{796.0f, 31.0f}, Point{846.0f, 81.0f}}) {
        garage->Update(0.02f, p.x, p.y);
        EXPECT_TRUE(garage->shop.closeHovered) << p.x << "," << p.y;
    }
    EXPECT_EQ(ClickAt(CLOSE), NO_ANSWER);
    EXPECT_EQ(garage->page, CGarage::NO_PAGE);
    EXPECT_TRUE(garage->bar.SlidingIn());
    EXPECT_FLOAT_EQ(garage->bar.buttons[0].y, CButtonBar::OFF_Y) << "the bar comes back from the bottom";
    garage->Update(0.02f, 600.0f, 300.0f);
    EXPECT_FLOAT_EQ(garage->blurAlpha, 0.0f);
    EXPECT_FLOAT_EQ(garage->shop.alpha, 0.0f);
    // Help, then Map leaves.
    for (int i = 0; i < 60; ++i) garage->Update(0.02f, 600.0f, 300.0f);
    ClickAt(BAR_HELP);
    EXPECT_EQ(garage->page, CGarage::HELP_PAGE);
    EXPECT_TRUE(garage->help.open);
    EXPECT_EQ(ClickAt(BAR_MAP), NO_ANSWER) << "the bar is away while a page is open";
    EXPECT_EQ(ClickAt(HELP_CLOSE), NO_ANSWER);
    EXPECT_EQ(garage->page, CGarage::NO_PAGE);
    for (int i = 0; i < 60; ++i) garage->Update(0.02f, 600.0f, 300.0f);
    EXPECT_EQ(ClickAt(BAR_MAP), CGarage::ANSWER_LEAVE);
}

TEST_F(GarageTest, ShopFromTheMapIsOpenAtOnce) {
    // As the map's Shop button does: the entry, the shop, three seconds of the bar's slide.
    garage->Enter();
    garage->OpenShop();
    garage->SlideBar(3.0f);
    for (const BarButton& b : garage->bar.buttons) EXPECT_FLOAT_EQ(b.y, CButtonBar::OFF_Y);
    garage->Update(0.02f, 600.0f, 300.0f);
    EXPECT_FLOAT_EQ(garage->shop.alpha, 255.0f);
    EXPECT_EQ(garage->page, CGarage::SHOP_PAGE);
}

TEST_F(GarageTest, TutorialHooksTouchOnlyTheWarehouse) {
    OpenShop();
    EXPECT_FALSE(garage->HoverWarehouseOnly(0.02f, HELI_LEVEL.x, HELI_LEVEL.y));
    EXPECT_EQ(garage->BuyWarehouseOnly(), NO_ANSWER);
    EXPECT_TRUE(garage->HoverWarehouseOnly(0.02f, WAREHOUSE.x, WAREHOUSE.y));
    EXPECT_TRUE(garage->shop.general.hint.visible);
    EXPECT_EQ(garage->BuyWarehouseOnly(), 1);
    EXPECT_EQ(upgrades->Points(), 8);
    EXPECT_EQ(engine.CountPlays(BUY), 0) << "the tutorial's purchase is silent";
}

}  // namespace
