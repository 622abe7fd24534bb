// warehouse_store.h — CWarehouseStore: the farm's one warehouse. It holds the
// stock as (count, type) pairs in order of first arrival, answers how much
// still fits and how much of a type is there, lets products in and out, and
// draws the narrow stock strip at the right edge of the level.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation.h"
#include "engine/sprite.h"

class BitmapFont;

// Units of one product type held.
struct StockEntry {
    int32_t count = 0;
    int32_t type = 0;

    bool operator==(const StockEntry&) const = default;
};

class CWarehouseStore {
public:
    static constexpr int MIN_TYPE = 1, MAX_TYPE = 59;  // type 0 is money, never stored
    static constexpr float STRIP_X = 1005.4f;
    static constexpr float STRIP_CENTRE_Y = 384.0f;
    static constexpr float STRIP_WIDTH = 36.0f;
    static constexpr float EDGE_HEIGHT = 5.0f;     // top and bottom slices
    static constexpr float ROW_HEIGHT = 15.0f;     // the middle slice, one per entry
    static constexpr float MIDDLE_SOURCE_Y = 5.0f, BOTTOM_SOURCE_Y = 24.0f;
    static constexpr float STRIP_HOT_X = 17.0f;
    static constexpr int ICON_FRAMES = 60;
    static constexpr float ICON_SIZE = 14.0f, ICON_HOT = 7.0f;
    static constexpr float ICON_SHIFT_X = -8.0f;   // left of the middle slice's point
    static constexpr float COUNT_SHIFT_Y = -9.0f;  // above the middle slice's centre
    static constexpr float COUNT_SCALE = 0.3f;
    static constexpr float SCREEN_RIGHT = 1023.0f;  // a count ends here at the latest
    static constexpr uint32_t COUNT_COLOUR = 0xFFFFFFFF;

    // The strip pictures "SkladInfo_bg_tex", "SkladInfo_types_tex" and the
    // font "number_money_white" from the game's resource manager (none
    // without one: the strip then draws untextured and without figures).
    CWarehouseStore();
    CWarehouseStore(const CWarehouseStore&) = delete;
    CWarehouseStore& operator=(const CWarehouseStore&) = delete;

    // Empties the stock (level start).
    void clear();
    // Units held over all types; never below 0, saturated at the largest int.
    int total() const;
    // How many of wanted units still fit: all of them, or what is left of the
    // capacity. Below 1 nothing fits (never negative).
    int fitting(int wanted) const;
    // Stores n units of type and plays "CatchProduct". Types outside 1..59 and
    // n below 1 are ignored. No capacity check: callers ask fitting first.
    // A count that would pass the largest int stops there.
    void add(int type, int n);
    // min(held, wanted), 0 when the type is absent or wanted is below 0.
    int available(int type, int wanted) const;
    // Takes n units out; false and no change when fewer are held (or n < 0).
    // An entry that reaches 0 is removed.
    bool take(int type, int n);
    // Drops every entry whose count is 0 (after the warehouse screen writes back).
    void compact();
    // Units of type held (0 when absent).
    int countOf(int type) const;

    static bool IsStorable(int type) { return type >= MIN_TYPE && type <= MAX_TYPE; }

    // The strip at the right edge: one row per entry; nothing when empty.
    void drawStrip();

    int capacity = 0;
    std::vector<StockEntry> entries;  // in order of first arrival, one per type

    Sprite stripTop, stripMiddle, stripBottom;
    Animation typeIcons;
    BitmapFont* font = nullptr;

private:
    StockEntry* Find(int type);
    const StockEntry* Find(int type) const;
};
