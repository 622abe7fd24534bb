// warehouse_screen.h — CWarehouseScreen: the warehouse opened from the farm.
// It swings in like a door over the level, lists the stock in up to eighteen
// rows and shows the cars that are parked at the warehouse with their cargo
// slots. The player moves products between a working copy of the stock and
// the slots; OK sends every loaded car to market and keeps what is left,
// Cancel (or Escape) puts everything back as it was. While it is open the
// farm stands still.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/trade/car_panel.h"
#include "level/trade/spline_icon.h"
#include "level/trade/stock_row.h"
#include "level/trade/warehouse_store.h"

class BitmapFont;
class CCarPark;
class CMoneyCounter;
class CProductCatalog;
class CProductHint;

class CWarehouseScreen {
public:
    static constexpr int MAX_ROWS = 18;
    static constexpr int MAX_CARS = CCarPanel::PANELS;
    // Answers of click().
    static constexpr int CLICK_OK = -2, CLICK_CANCEL = -1, CLICK_NOTHING = 0;
    static constexpr int CLICK_ROW = 12, CLICK_SWINGING = 13, CLICK_SLOT = 20;
    // The swing in: from 90 degrees to 0.
    static constexpr float SWING_START = 90.0f, SWING_SPEED = 300.0f;
    static constexpr float FILL_SPEED = 10.0f;  // units a second of the fill display
    // Fill display directions.
    static constexpr int FILL_RISING = 0, FILL_FALLING = 1, FILL_EQUAL = -1;
    // The lower block (totals, OK, Cancel) stands under the last car.
    static constexpr float BOTTOM_Y[MAX_CARS + 1] = {43.0f, 219.0f, 393.0f, 569.0f};
    // Background: hot spot at its bottom-left, the door's hinge.
    static constexpr float BACKGROUND_WIDTH = 1003.0f, BACKGROUND_HEIGHT = 670.0f;
    static constexpr float HINGE_X = 15.0f, BACKGROUND_HINGE_Y = 679.0f, EDGE_HINGE_Y = 678.0f;
    static constexpr float EDGE_WIDTH = 746.0f, EDGE_HEIGHT = 83.0f;
    static constexpr float BLOCK_X = 753.0f, BLOCK_WIDTH = 271.0f, BLOCK_HEIGHT = 104.0f;
    static constexpr float BUTTON_SIZE = 50.0f, BUTTON_Y = 54.0f;
    static constexpr float CANCEL_X = 753.0f, OK_X = 974.0f;
    static constexpr float CANCEL_SOURCE_X = 273.0f, CANCEL_SOURCE_Y = 1.0f;
    static constexpr float OK_SOURCE_X = 273.0f, OK_SOURCE_Y = 52.0f;
    static constexpr float ICON_SIZE = 48.0f;
    // Texts.
    static constexpr float TITLE_X = 291.0f, TITLE_Y = 17.0f, TITLE_WIDTH = 198.0f, TITLE_HEIGHT = 39.0f;
    static constexpr float FILL_X = 380.0f, FILL_Y = 699.0f, FILL_SCALE = 0.7f;
    static constexpr float IN_CAR_X = 798.0f, IN_CAR_Y = 14.0f, IN_CAR_SCALE = 0.8f;
    static constexpr float CARGO_BOX_X = 860.0f, CARGO_BOX_Y = 6.0f, CARGO_BOX_WIDTH = 130.0f, CARGO_BOX_HEIGHT = 45.0f;
    static constexpr float TOTAL_X = 817.0f, TOTAL_Y = 53.0f, TOTAL_SCALE = 0.63f;
    static constexpr float TOTAL_BOX_X = 857.0f, TOTAL_BOX_Y = 40.0f, TOTAL_BOX_WIDTH = 130.0f, TOTAL_BOX_HEIGHT = 47.0f;
    static constexpr float TOTAL_FIGURE_SCALE = 0.8f;
    static constexpr uint32_t BLACK = 0xFF000000;
    static constexpr uint32_t TOTAL_LABEL_COLOUR = 0xFF737373, TOTAL_FIGURE_COLOUR = 0xFF717171;
    static constexpr int TOTAL_SHOWN_LIMIT = 10000;  // from here the total shows "9999$"
    // Product hints.
    static constexpr float HINT_DELAY = 0.5f;
    static constexpr float SLOT_HINT_X = 39.0f, SLOT_HINT_Y = -63.0f;
    static constexpr float ROW_HINT_X = 80.0f, ROW_HINT_Y = -55.0f;
    static constexpr float SCREEN_RIGHT = 1024.0f;

    // The pictures "sklad_bg_tex", "sklad_bg_bottom_tex", "sklad_ok_cancel_tex",
    // "type_tex" and the fonts "money", "title", "text" from the game's
    // resource manager.
    CWarehouseScreen();
    CWarehouseScreen(const CWarehouseScreen&) = delete;
    CWarehouseScreen& operator=(const CWarehouseScreen&) = delete;

    // Once a level: the warehouse size, the season (its cars' pictures) and
    // the units a cargo slot holds.
    void create(int capacity, int season, int slotCapacity);
    // The level's store, cars, money and prices; any may be null.
    void connect(CWarehouseStore* store, CCarPark* cars, CMoneyCounter* money, const CProductCatalog* catalog,
                 CProductHint* hint);

    // Before open, once per car in car-park order: whether the car is away.
    void setCar(int k, bool busy);
    // Opens over a copy of the stock: rows slide in, the door swings.
    void open(const std::vector<StockEntry>& stockCopy);
    // The click on the warehouse: every connected car, then the store's stock
    // (LevelSubState becomes the warehouse's).
    void show();
    // Once a frame while open; true when the pointer is over something clickable.
    bool update(float dt, float mouseX, float mouseY);
    // A left press: one of the CLICK_ answers.
    int click();
    // OK (commit) sends the loaded cars and keeps what is left in the store;
    // otherwise everything stays as it was. The level runs again.
    void close(bool commit);
    void draw(float xOffset);

    bool swinging() const { return swingAngle > 0.0f; }
    // Units in the working copy, and in all the cars' slots.
    int stockCount() const;
    int cargoUnits() const;
    int cargoValueSum() const;

    float swingAngle = 0.0f;
    int capacity = 0;
    int slotCapacity = 1;
    std::vector<StockEntry> stock;
    int rowCount = 0;
    std::array<CStockRow, MAX_ROWS> rows;
    std::array<CCarPanel, MAX_CARS> carPanels;
    short carPanelCount = 0;
    int stockTotal = 0;
    float shownTotal = 0.0f;
    int fillDirection = FILL_EQUAL;
    float bottomY = BOTTOM_Y[0];
    bool cancelHovered = false, okHovered = false;
    std::vector<CSplineIcon> flights;

    Sprite background;
    Sprite bottomEdge;
    Sprite block;
    Sprite cancelHighlight, okHighlight;
    Animation flyingIcon;
    BitmapFont* moneyFont = nullptr;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;

private:
    void LoadOne(int i);
    void LoadAll(int i);
    void Unload(int k, int j);
    void Fly(float sx, float sy, float ex, float ey, ProductType type, int row, int panel, int slot, bool toCar);
    void Land(const CSplineIcon& flight);
    void RecountStock();
    int RowOfType(ProductType type) const;
    void SendCars();
    void DrawTexts(float xOffset);
    void DrawHints();

    CWarehouseStore* store = nullptr;
    CCarPark* cars = nullptr;
    CMoneyCounter* money = nullptr;
    const CProductCatalog* catalog = nullptr;
    CProductHint* hint = nullptr;
};
