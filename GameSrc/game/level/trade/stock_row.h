// stock_row.h — CStockRow: one product of the warehouse in the warehouse
// screen: its icon, how many are left, its price, and two buttons that load
// one unit or all of them into the cars. Rows slide up into place one after
// another when the screen opens, in two columns of nine.
#pragma once

#include <cstdint>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/product_catalog.h"

class BitmapFont;

class CStockRow {
public:
    static constexpr int ROWS_PER_COLUMN = 9;
    static constexpr float COLUMN_X[2] = {32.0f, 387.0f};
    static constexpr float START_Y = 680.0f;
    static constexpr float TOP_Y = 64.0f, STEP_Y = 68.0f;
    static constexpr float SLIDE_SPEED = 1200.0f;      // pixels per second
    static constexpr float SLIDE_DELAY = 0.15f;        // seconds per place down the column
    static constexpr float SLIDE_CLOCK_LIMIT = 2.0f;   // the slide clock stops after this times the place
    static constexpr float WIDTH = 345.0f, HEIGHT = 74.0f;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr float ICON_X = 35.0f, ICON_Y = 7.0f;
    static constexpr float DISABLED_ICON_X = 40.0f, DISABLED_ICON_Y = 10.0f;
    static constexpr float BUTTON_SIZE = 50.0f;
    static constexpr float LOAD_ONE_X = 232.0f, LOAD_ALL_X = 285.0f, BUTTON_Y = 8.0f;
    static constexpr float LOAD_ONE_SOURCE_X = 347.0f, LOAD_ALL_SOURCE_X = 398.0f;
    static constexpr float COUNT_X = 95.0f, COUNT_Y = 30.0f, COUNT_SCALE = 0.4f;
    static constexpr float PRICE_X = 180.0f, PRICE_Y = 17.0f;
    static constexpr float PRICE_SCALE = 0.7f;  // the price fits its tag, before the load buttons
    static constexpr uint32_t COUNT_COLOUR = 0xFF000000;
    static constexpr uint32_t DISABLED_COLOUR = 0x64FFFFFF;
    static constexpr uint32_t HOVER_COLOUR = 0x96FFFFFF;
    static constexpr uint32_t NORMAL_COLOUR = 0xFFFFFFFF;
    static constexpr int ICON_FRAMES = CProductCatalog::MAX_PRODUCTS;

    // The pictures "sklad_itm_tex", "type_tex" and the fonts "text" and
    // "money" from the game's resource manager.
    CStockRow();

    // Row index (0..17): its column, its place in the column and its target.
    void create(int index);
    // A product and its count; the row starts sliding up from below, enabled.
    void set(ProductType type, int count);
    // Slides, then tests the pointer; true when anything of it is hovered.
    bool update(float dt, float mouseX, float mouseY);
    void draw(int price);

    bool inPlace() const { return y <= targetY; }
    bool anyHovered() const { return iconHovered || loadOneHovered || loadAllHovered; }
    void clearHover();

    int index = 0;
    int place = 0;  // 0..8 down its column
    float x = 0.0f, y = START_Y, targetY = TOP_Y;
    float slideTime = 0.0f;
    ProductType type = 0;
    int count = 0;
    bool enabled = true;
    bool iconHovered = false, loadOneHovered = false, loadAllHovered = false;
    float hintTime = 0.0f;

    Sprite background;
    Sprite loadOneHighlight, loadAllHighlight;
    Animation icon;
    BitmapFont* textFont = nullptr;
    BitmapFont* moneyFont = nullptr;
};
