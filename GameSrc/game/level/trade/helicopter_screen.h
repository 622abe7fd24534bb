// helicopter_screen.h — CHelicopterScreen: the order window of the helicopter.
// The level's products are listed on the left with their helicopter price and
// a buy-one and a buy-five button; what the player picks flies into the order
// slots on the right (one to three, by the helicopter's level, five units a
// slot at most). OK pays and sends the helicopter; Cancel drops the order.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/trade/helicopter.h"
#include "level/trade/spline_icon.h"

class BitmapFont;
class CProductCatalog;
class CProductHint;

class CHelicopterScreen {
public:
    static constexpr float X = 257.0f, Y = 143.0f;  // top-left corner
    static constexpr int MAX_PRODUCTS = 6;
    static constexpr int SLOTS = CHelicopter::SLOTS;
    static constexpr int MAX_UNITS = CHelicopter::MAX_UNITS;
    static constexpr int BUY_MANY = 5;
    // The product list: two columns of three.
    static constexpr float LEFT_COLUMN_X = X + 38.0f, RIGHT_COLUMN_X = X + 250.0f;
    static constexpr float ENTRY_TOP = Y + 74.0f, ENTRY_STEP = 103.0f;
    static constexpr int ENTRIES_PER_COLUMN = 3;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr float BUY_ONE_X = 65.0f, BUY_FIVE_X = 115.0f, BUY_Y = 36.0f;  // from the entry
    static constexpr float BUTTON_WIDTH = 49.0f, BUTTON_HEIGHT = 48.0f;
    static constexpr float PRICE_X = 109.0f, PRICE_Y = -3.0f, PRICE_SCALE = 0.9f;
    // The order slots: centred by their count.
    static constexpr float SLOT_X = X + 452.0f, SLOT_Y = Y + 82.0f, SLOT_STEP = 77.0f;
    static constexpr std::array<float, SLOTS + 1> SLOT_SHIFT{0.0f, 77.0f, 42.0f, 0.0f};  // by slot count
    static constexpr float BAR_X = -4.0f, BAR_Y = 49.0f, BAR_WIDTH = 4.0f, BAR_FULL = 47.0f;
    static constexpr float OK_X = X + 599.0f, OK_Y = Y + 176.0f, OK_SIZE = 49.0f;
    static constexpr float CANCEL_X = X + 458.0f, CANCEL_Y = Y + 177.0f;
    // Pictures.
    static constexpr float BG_WIDTH = 439.0f, BG_HEIGHT = 421.0f;
    static constexpr float ORDER_PANEL_X = X + 438.0f, ORDER_PANEL_Y = Y + 224.0f;
    static constexpr float ORDER_SOURCE_X = 1.0f, ORDER_WIDTH = 245.0f, ORDER_HEIGHT = 201.0f;
    static constexpr float BUY_PANEL_X = X + 438.0f, BUY_PANEL_Y = Y + 60.0f;
    static constexpr float BUY_PANEL_WIDTH = 229.0f, BUY_PANEL_HEIGHT = 97.0f;
    static constexpr float OK_CANCEL_X = X + 458.0f, OK_CANCEL_Y = Y + 147.0f;
    static constexpr float OK_CANCEL_WIDTH = 190.0f, OK_CANCEL_HEIGHT = 79.0f;
    static constexpr float COST_PANEL_X = X + 507.0f, COST_PANEL_Y = Y + 167.0f;
    static constexpr float COST_PANEL_WIDTH = 91.0f, COST_PANEL_HEIGHT = 42.0f;
    static constexpr float COST_X = X + 552.0f, COST_Y = Y + 172.0f;
    static constexpr float TITLE_X = 392.0f, TITLE_Y = 153.0f, TITLE_WIDTH = 195.0f, TITLE_HEIGHT = 39.0f;
    static constexpr uint32_t WHITE = 0xFFFFFFFF;
    static constexpr uint32_t HOVER_OVERLAY = 0x96FFFFFF;
    static constexpr uint32_t DISABLED = 0xFF969696;
    static constexpr float HINT_DELAY = 0.5f;
    static constexpr float HINT_RIGHT = 39.0f, HINT_UP = 63.0f, SCREEN_RIGHT = 1024.0f;
    // click's answers.
    static constexpr int CLICK_BUY = 1, CLICK_CLOSED = 0, CLICK_NONE = -1;

    struct Entry {
        float hoverTime = 0.0f;
        bool iconHovered = false, buyOneHovered = false, buyFiveHovered = false;
        int type = 0;
        float x = 0.0f, y = 0.0f;
    };
    struct Slot {
        bool hovered = false;
        int type = -1;
        int count = 0;
        bool visible = false;
        float hintTime = 0.0f;
    };

    // Pictures and fonts from the game's resource manager.
    CHelicopterScreen();
    CHelicopterScreen(const CHelicopterScreen&) = delete;
    CHelicopterScreen& operator=(const CHelicopterScreen&) = delete;

    // Prices and hints come from these (null: every price 0, no hints).
    void connect(const CProductCatalog* catalog, CProductHint* hint);
    // The level's "Helicopter_types": product types separated by commas; at
    // most six are listed and types that are no product are left out.
    void setProducts(std::string_view list);
    void open(int slotCount, int money);
    bool update(float dt, float mouseX, float mouseY);
    int click();
    int cost() const { return cost_; }
    // The order as the helicopter takes it, and emptying it (after OK or Cancel).
    std::array<HelicopterLoad, SLOTS> order() const;
    void clearOrder();
    void draw();

    int price(int type) const;

    std::vector<Entry> entries;
    std::array<Slot, SLOTS> slots{};
    int slotCount = 1;
    float slotShift = SLOT_SHIFT[1];
    int moneyLeft = 0;
    bool okHovered = false, cancelHovered = false;
    std::vector<CSplineIcon> flights;

    float slotX(int i) const { return SLOT_X + slotShift + SLOT_STEP * static_cast<float>(i); }

private:
    void Add(int entry, int units);
    void Remove(int slot);
    void Recount();
    void Fly(float sx, float sy, float ex, float ey, int type, int entry, int slot, bool toSlot);
    void DrawHint(int type, float x, float y);

    const CProductCatalog* catalog = nullptr;
    CProductHint* hint = nullptr;
    int cost_ = 0;
    Sprite background;
    std::vector<Sprite> orderPanels, buyPanels;  // by slot count
    Sprite okCancelPanel, costPanel, bar;
    Sprite cancelHighlight, okHighlight, buyOneHighlight, buyFiveHighlight;
    Animation icon;
    BitmapFont* moneyFont = nullptr;
    BitmapFont* titleFont = nullptr;
};
