// car_panel.h — CCarPanel: one car as the warehouse screen shows it, with its
// three cargo slots. A slot takes one product type, up to the items-per-slot
// upgrade; its bar shows how full it is. A car that is away shows its empty
// parking place and takes nothing. Panels slide in from behind the wall.
#pragma once

#include <array>
#include <cstdint>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/product_catalog.h"

// One cargo slot of a car.
struct CargoSlot {
    int type = -1;  // -1: empty
    int count = 0;
    bool visible = false;  // its icon has landed
    bool hovered = false;
    float hintTime = 0.0f;
};

class CCarPanel {
public:
    static constexpr int PANELS = 3;
    static constexpr int SLOTS = 3;
    static constexpr int KINDS = 5;  // red, green, buggy, snow, jeep: one per season
    static constexpr float TARGET_X = 761.0f;
    static constexpr float START_X = TARGET_X - 230.0f;
    static constexpr float SLIDE_SPEED = 400.0f;  // pixels per second
    static constexpr float PANEL_Y[PANELS] = {49.0f, 225.0f, 399.0f};
    static constexpr float WIDTH = 256.0f;
    static constexpr float HEIGHT[PANELS] = {176.0f, 174.0f, 176.0f};
    static constexpr float SLOT_X = 8.0f, SLOT_STEP = 58.0f, SLOT_Y = 41.0f, SLOT_SIZE = 48.0f;
    static constexpr float BAR_X = 9.0f, BAR_Y = 42.0f, BAR_HEIGHT = 46.0f, BAR_WIDTH = 4.0f;
    static constexpr float BAR_BACK_WIDTH = 6.0f, BAR_BACK_HEIGHT = 48.0f;
    static constexpr uint32_t HOVER_COLOUR = 0x96FFFFFF;
    static constexpr int ICON_FRAMES = CProductCatalog::MAX_PRODUCTS;
    // The panel pictures by panel and car kind; the empty place first.
    static const wchar_t* const EMPTY_PICTURES[PANELS];
    static const wchar_t* const CAR_PICTURES[PANELS][KINDS];

    // The slot pictures "type_tex", "sklad_progress_tex" and
    // "sklad_progress_bg_tex" from the game's resource manager.
    CCarPanel();

    // Panel index (0..2) showing a car of kind (0..4), slotCapacity units a slot.
    void create(int index, int kind, int slotCapacity);
    // Before the screen opens: whether the car is away; the slots empty, the
    // panel behind the wall again.
    void setCar(bool away);
    // How many of n units of type slot j takes (0: refused): a car that is
    // away, a slot holding another type, or n below 1 take nothing.
    int accept(int j, ProductType type, int n);
    // One unit out of slot j; true when there was one. An emptied slot is free again.
    bool unloadOne(int j);
    void empty();
    // Slides in; once in place the cargo value is recomputed and the slots
    // tested under the pointer. True when a slot is hovered.
    bool update(float dt, float mouseX, float mouseY, const CProductCatalog* catalog);
    void draw();

    // Slots holding something, and what they fetch at the market.
    int filledSlots() const;
    int computeValue(const CProductCatalog* catalog) const;
    bool inPlace() const { return x >= TARGET_X; }
    float slotX(int j) const { return x + SLOT_X + SLOT_STEP * static_cast<float>(j); }
    float slotY() const { return y + SLOT_Y; }

    int index = 0;
    int kind = 0;
    float x = START_X, y = PANEL_Y[0];
    bool busy = false;
    int slotCapacity = 1;
    int cargoValue = 0;
    std::array<CargoSlot, SLOTS> slots{};

    Sprite emptyPlace;
    Sprite car;
    Animation icon;
    Sprite bar;
    Sprite barBack;
};
