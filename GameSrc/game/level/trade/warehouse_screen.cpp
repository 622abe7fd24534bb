// warehouse_screen.cpp — loading the cars from the warehouse: the rows, the
// car panels, the flying icons between them, OK and Cancel.
#include "level/trade/warehouse_screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/trade/car_park.h"
#include "level/font_style.h"
#include "level/panels/money_counter.h"
#include "level/product_catalog.h"
#include "level/product_hint.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

// Lets the player move products between a working copy of the stock and the car panels, and
// applies the result only on OK. open takes the copy and starts a swing during which input is
// ignored; after it, update sets the hover flags that click acts on. Loading and unloading change
// the counts at once, while an icon flies behind and on landing only switches on its slot or row.
// stock[i] and rows[i] are the same product for i below rowCount, and flights name both by index.
constexpr float SOURCE_INSET = 1.0f;  // the screen's pieces start one pixel in
constexpr float ICON_FPS = 1.0f;      // the frames are product types, never played
constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

CWarehouseScreen::CWarehouseScreen()
    : background(GameTexture(L"sklad_bg_tex"), SOURCE_INSET, SOURCE_INSET, BACKGROUND_WIDTH, BACKGROUND_HEIGHT),
      bottomEdge(GameTexture(L"sklad_bg_bottom_tex"), SOURCE_INSET, SOURCE_INSET, EDGE_WIDTH, EDGE_HEIGHT),
      block(GameTexture(L"sklad_ok_cancel_tex"), SOURCE_INSET, SOURCE_INSET, BLOCK_WIDTH, BLOCK_HEIGHT),
      cancelHighlight(GameTexture(L"sklad_ok_cancel_tex"), CANCEL_SOURCE_X, CANCEL_SOURCE_Y, BUTTON_SIZE, BUTTON_SIZE),
      okHighlight(GameTexture(L"sklad_ok_cancel_tex"), OK_SOURCE_X, OK_SOURCE_Y, BUTTON_SIZE, BUTTON_SIZE),
      flyingIcon(GameTexture(L"type_tex"), CProductCatalog::MAX_PRODUCTS, ICON_FPS, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    // With the hot spot at the bottom-left corner, Render and RenderEx both put that corner on the
    // hinge, and the swing turns about it.
    background.SetHotSpot(0.0f, BACKGROUND_HEIGHT);
    if (!gResourceManager) return;
    moneyFont = gResourceManager->GetFont(L"money");
    titleFont = gResourceManager->GetFont(L"title");
    textFont = gResourceManager->GetFont(L"text");
}

// Sets the panel count to zero, so setCar or show has to follow before any car panel is updated,
// clicked or drawn.
void CWarehouseScreen::create(int warehouseCapacity, int season, int unitsPerSlot) {
    capacity = warehouseCapacity;
    slotCapacity = std::max(1, unitsPerSlot);
    for (int i = 0; i < MAX_ROWS; ++i) rows[i].create(i);
    for (int k = 0; k < MAX_CARS; ++k) carPanels[k].create(k, season, slotCapacity);
    carPanelCount = 0;
    stock.clear();
    rowCount = 0;
    flights.clear();
}

void CWarehouseScreen::connect(CWarehouseStore* warehouse, CCarPark* carPark, CMoneyCounter* moneyCounter,
                               const CProductCatalog* prices, CProductHint* productHint) {
    store = warehouse;
    cars = carPark;
    money = moneyCounter;
    catalog = prices;
    hint = productHint;
}

void CWarehouseScreen::setCar(int k, bool busy) {
    if (k < 0 || k >= MAX_CARS) return;
    carPanels[k].setCar(busy);
    // The count only grows here: setCar(2, false) alone brings up panels 0 to 2. Going back to
    // fewer takes create.
    carPanelCount = static_cast<short>(std::max<int>(carPanelCount, k + 1));
}

void CWarehouseScreen::open(const std::vector<StockEntry>& stockCopy) {
    stock = stockCopy;
    swingAngle = SWING_START;
    shownTotal = 0.0f;
    fillDirection = FILL_EQUAL;
    // More product types than rows: the rest stay in the stock, out of sight.
    rowCount = std::min(static_cast<int>(stock.size()), MAX_ROWS);
    for (int i = 0; i < rowCount; ++i) rows[i].set(stock[i].type, stock[i].count);
    RecountStock();
    // The lower block's place depends on the number of panels, so the cars have to be set before
    // open. The clamp keeps the index inside BOTTOM_Y.
    bottomY = BOTTOM_Y[std::clamp<int>(carPanelCount, 0, MAX_CARS)];
    cancelHovered = okHovered = false;
    flights.clear();
    worldRunning = false;
}

void CWarehouseScreen::show() {
    if (cars)
        for (int k = 0; k < cars->count(); ++k) setCar(k, cars->car(k)->isBusy());
    open(store ? store->entries : std::vector<StockEntry>{});
    LevelSubState = SubState::Warehouse;
}

bool CWarehouseScreen::update(float dt, float px, float py) {
    if (swinging()) {
        // The angle equals SWING_START only until the first step is taken off it, so the sound
        // marks the start of the swing. The exact comparison works because open assigns that same
        // constant.
        if (swingAngle == SWING_START) PlayGameEffect("Show");
        swingAngle = std::max(0.0f, swingAngle - SWING_SPEED * dt);
        return false;
    }
    const bool cancelNow = InsideStrict(CANCEL_X, BUTTON_Y + bottomY, CANCEL_X + BUTTON_SIZE,
                                        BUTTON_Y + bottomY + BUTTON_SIZE, px, py);
    const bool okNow = InsideStrict(OK_X, BUTTON_Y + bottomY, OK_X + BUTTON_SIZE, BUTTON_Y + bottomY + BUTTON_SIZE, px, py);
    // The sound plays only in the frame the pointer enters a button; the flags still hold the
    // previous frame's state here.
    if ((cancelNow && !cancelHovered) || (okNow && !okHovered)) PlayGameEffect("ButtonSelect");
    cancelHovered = cancelNow;
    okHovered = okNow;

    const float target = static_cast<float>(stockTotal);
    // The shown figure runs after the real total at FILL_SPEED, and the min and max stop it
    // exactly on the target, so it can't swing back and forth around it. After open it counts up
    // from 0.
    if (shownTotal < target) {
        shownTotal = std::min(target, shownTotal + FILL_SPEED * dt);
        fillDirection = FILL_RISING;
    } else if (shownTotal > target) {
        shownTotal = std::max(target, shownTotal - FILL_SPEED * dt);
        fillDirection = FILL_FALLING;
    } else {
        fillDirection = FILL_EQUAL;
    }

    bool clickable = cancelHovered || okHovered;
    // update is called on the left of the ||, so every row slides and refreshes its hover even
    // when something clickable was already found. The car panels below are handled the same way.
    for (int i = 0; i < rowCount; ++i) clickable = rows[i].update(dt, px, py) || clickable;

    // Landing comes before the erase, because a flight turns inactive in the very frame it lands
    // and Land still needs its indices.
    for (CSplineIcon& flight : flights)
        if (flight.update(dt)) Land(flight);
    std::erase_if(flights, [](const CSplineIcon& flight) { return !flight.active; });

    for (int k = 0; k < carPanelCount; ++k) clickable = carPanels[k].update(dt, px, py, catalog) || clickable;
    return clickable;
}

// Only the look changes here, since the units were booked when the flight began. A returned unit
// lights its row up again on arrival, though the row can be loaded from earlier: click goes by
// stock[i].count, not by enabled.
void CWarehouseScreen::Land(const CSplineIcon& flight) {
    if (flight.toCar) {
        if (flight.panel >= 0 && flight.panel < MAX_CARS && flight.slot >= 0 && flight.slot < CCarPanel::SLOTS)
            carPanels[flight.panel].slots[flight.slot].visible = true;
    } else if (flight.row >= 0 && flight.row < rowCount) {
        rows[flight.row].enabled = true;
    }
}

// Works on the flags of the last update, with the buttons first, then the car slots, then the
// rows. A filled slot under the pointer ends the click, so one click never both unloads and loads.
int CWarehouseScreen::click() {
    if (swinging()) return CLICK_SWINGING;
    if (cancelHovered) {
        PlayGameEffect("ButtonClick");
        return CLICK_CANCEL;
    }
    if (okHovered) {
        PlayGameEffect("ButtonClick");
        return CLICK_OK;
    }
    for (int k = 0; k < carPanelCount; ++k)
        for (int j = 0; j < CCarPanel::SLOTS; ++j)
            if (carPanels[k].slots[j].hovered && carPanels[k].slots[j].count > 0) {
                Unload(k, j);
                RecountStock();
                return CLICK_SLOT;
            }
    // Comparing the totals tells whether anything was taken: when no slot accepts the product, the
    // count is unchanged and the answer is CLICK_NOTHING.
    const int before = stockCount();
    for (int i = 0; i < rowCount; ++i) {
        if (stock[i].count <= 0) continue;
        // The icon works as a second load-one button.
        if (rows[i].loadOneHovered || rows[i].iconHovered) LoadOne(i);
        else if (rows[i].loadAllHovered) LoadAll(i);
    }
    RecountStock();
    return stockCount() != before ? CLICK_ROW : CLICK_NOTHING;
}

void CWarehouseScreen::Unload(int k, int j) {
    CCarPanel& panel = carPanels[k];
    // Type and position are read before unloadOne changes the panel; the stock entry and the
    // flight below are built from them.
    const ProductType type = panel.slots[j].type;
    const float sx = panel.slotX(j), sy = panel.slotY();
    panel.unloadOne(j);
    int i = RowOfType(type);
    if (i < 0) {
        // Not a type of this stock (never loaded from here): it is kept all the same.
        stock.push_back({0, type});
        i = static_cast<int>(stock.size()) - 1;
    }
    ++stock[i].count;
    PlayGameEffect("ReturnProduct");
    // An entry without a row, either past MAX_ROWS or just added above, gets its unit back but has
    // nowhere for an icon to fly to.
    if (i >= rowCount) return;
    rows[i].count = stock[i].count;
    Fly(sx, sy, rows[i].x + CStockRow::ICON_X, rows[i].y + CStockRow::ICON_Y, type, i, k, j, false);
}

// Tries the slots car by car and stops at the first that accepts the unit. If none does, the stock
// and row stay as they are and no sound plays.
void CWarehouseScreen::LoadOne(int i) {
    for (int k = 0; k < carPanelCount; ++k)
        for (int j = 0; j < CCarPanel::SLOTS; ++j) {
            if (carPanels[k].accept(j, stock[i].type, 1) == 0) continue;
            --stock[i].count;
            rows[i].count = stock[i].count;
            // The row greys out as soon as its last unit leaves, without waiting for the icon to
            // land.
            if (stock[i].count == 0) rows[i].enabled = false;
            PlayGameEffect("SellProduct");
            Fly(rows[i].x + CStockRow::ICON_X, rows[i].y + CStockRow::ICON_Y, carPanels[k].slotX(j),
                carPanels[k].slotY(), stock[i].type, i, k, j, true);
            return;
        }
}

// Fills slot after slot until the stock runs out or the slots do. With empty slots that take five
// each, 12 units go as 5, 5 and 2, and three icons fly: one for each slot used, not for each unit.
// Whatever finds no room stays in the row.
void CWarehouseScreen::LoadAll(int i) {
    for (int k = 0; k < carPanelCount && stock[i].count > 0; ++k)
        for (int j = 0; j < CCarPanel::SLOTS && stock[i].count > 0; ++j) {
            const int taken = carPanels[k].accept(j, stock[i].type, stock[i].count);
            if (taken == 0) continue;
            stock[i].count -= taken;
            PlayGameEffect("SellProduct");
            Fly(rows[i].x + CStockRow::ICON_X, rows[i].y + CStockRow::ICON_Y, carPanels[k].slotX(j),
                carPanels[k].slotY(), stock[i].type, i, k, j, true);
        }
    rows[i].count = stock[i].count;
    if (stock[i].count == 0) rows[i].enabled = false;
}

// The flight carries indices, not pointers. They stay valid because stock only grows at its end
// while icons are in the air, and open, close and create clear the flights along with it.
void CWarehouseScreen::Fly(float sx, float sy, float ex, float ey, ProductType type, int row, int panel, int slot,
                           bool toCar) {
    CSplineIcon flight;
    flight.start(gEngine, sx, sy, ex, ey, type, row, panel, slot, toCar);
    flights.push_back(flight);
}

// The result indexes stock and may lie at or beyond rowCount, so a caller that touches rows has to
// check it first. With the same type listed twice, the first entry wins.
int CWarehouseScreen::RowOfType(ProductType type) const {
    for (size_t i = 0; i < stock.size(); ++i)
        if (stock[i].type == type) return static_cast<int>(i);
    return -1;
}

void CWarehouseScreen::RecountStock() { stockTotal = stockCount(); }

// Negative counts add nothing, and the sum is kept in 64 bits and capped at INT_MAX, so large
// stocks can't overflow the int returned.
int CWarehouseScreen::stockCount() const {
    long long sum = 0;
    for (const StockEntry& entry : stock) sum += std::max(entry.count, 0);
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

int CWarehouseScreen::cargoUnits() const {
    int units = 0;
    for (int k = 0; k < carPanelCount; ++k)
        for (const CargoSlot& slot : carPanels[k].slots) units += slot.count;
    return units;
}

int CWarehouseScreen::cargoValueSum() const {
    long long sum = 0;
    for (int k = 0; k < carPanelCount; ++k) sum += carPanels[k].computeValue(catalog);
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

void CWarehouseScreen::close(bool commit) {
    if (commit) {
        // SendCars has to run before the stock is written back, because it returns the cargo of
        // cars that stay, and before the panels are emptied, because it reads their slots. Without
        // commit the store is never touched, so units loaded on screen are still in the warehouse.
        SendCars();
        if (store) {
            store->entries = stock;
            store->compact();
        }
    }
    for (CCarPanel& panel : carPanels) panel.empty();
    stock.clear();
    rowCount = 0;
    flights.clear();
    swingAngle = 0.0f;
    worldRunning = true;
    LevelSubState = SubState::Playing;
}

void CWarehouseScreen::SendCars() {
    for (int k = 0; k < carPanelCount; ++k) {
        CCarPanel& panel = carPanels[k];
        // A car already on its trip is neither sent again nor unloaded into the stock.
        if (panel.busy) continue;
        const int value = panel.computeValue(catalog);
        CCar* car = cars ? cars->car(k) : nullptr;
        if (car) car->send(panel.filledSlots(), value);
        // Only a car with cargo worth at least 1 counts as gone. With a value of 0, or no car
        // behind the panel, the loop below gives the units back.
        if (car && value >= 1) continue;
        // A car that does not leave keeps nothing: its cargo goes back to the stock.
        for (const CargoSlot& slot : panel.slots) {
            if (slot.type == -1 || slot.count <= 0) continue;
            const int i = RowOfType(slot.type);
            if (i >= 0) stock[i].count += slot.count;
            else stock.push_back({slot.count, slot.type});
        }
    }
}

// xOffset moves the background, the bottom edge and the fill text only; rows, panels and buttons
// stay where update tests the pointer.
void CWarehouseScreen::draw(float xOffset) {
    if (swinging()) {
        // The two pieces turn in opposite directions by the same angle, so they close on each
        // other as it falls to 0. Nothing else is drawn until then.
        const float angle = swingAngle * DEGREES;
        background.RenderEx(xOffset + HINGE_X, BACKGROUND_HINGE_Y, -angle);
        bottomEdge.RenderEx(xOffset + HINGE_X, EDGE_HINGE_Y, angle);
        return;
    }
    // The panels are drawn before the background, so it covers them where they overlap. Flying
    // icons come near the end, and the hints last, to lie on top.
    for (int k = 0; k < carPanelCount; ++k) carPanels[k].draw();
    background.Render(xOffset + HINGE_X, BACKGROUND_HINGE_Y);
    if (titleFont) titleFont->PrintBox(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%ls",
                                       Text(L"Warehouse"));
    for (int i = 0; i < rowCount; ++i) rows[i].draw(catalog ? catalog->GetSellPrice(rows[i].type) : 0);
    bottomEdge.Render(xOffset + HINGE_X, EDGE_HINGE_Y);
    block.Render(BLOCK_X, bottomY);
    DrawTexts(xOffset);
    if (cancelHovered) cancelHighlight.Render(CANCEL_X, BUTTON_Y + bottomY);
    if (okHovered) okHighlight.Render(OK_X, BUTTON_Y + bottomY);
    for (const CSplineIcon& flight : flights) {
        // All flights share one Animation, so the frame has to be set again for each.
        flyingIcon.SetFrame(flight.type);
        flyingIcon.Render(flight.x, flight.y);
    }
    DrawHints();
}

void CWarehouseScreen::DrawTexts(float xOffset) {
    if (textFont) {
        FontStyle style(textFont, BLACK, FILL_SCALE);
        textFont->Print(xOffset + FILL_X, FILL_Y, TEXT_CENTER, L"%d/%d", static_cast<int>(shownTotal), capacity);
    }
    if (titleFont) {
        {
            // The inner block ends this style before the next one is set up on the same font.
            FontStyle style(titleFont, BLACK, IN_CAR_SCALE);
            titleFont->Print(IN_CAR_X, bottomY + IN_CAR_Y, TEXT_LEFT, L"%ls", Text(L"InCar"));
        }
        FontStyle style(titleFont, TOTAL_LABEL_COLOUR, TOTAL_SCALE);
        titleFont->Print(TOTAL_X, bottomY + TOTAL_Y, TEXT_LEFT, L"%ls", Text(L"Total"));
    }
    if (!moneyFont) return;
    const int cargo = cargoValueSum();
    moneyFont->PrintBox(CARGO_BOX_X, bottomY + CARGO_BOX_Y, CARGO_BOX_WIDTH, CARGO_BOX_HEIGHT, TEXT_CENTER | TEXT_MIDDLE,
                        L"%d$", cargo);
    // What the player would have once the cargo is sold: 300 in hand and 120 of cargo show 420$.
    // The sum is 64-bit because both parts may be large; from TOTAL_SHOWN_LIMIT on, a fixed 9999$
    // stands in its place.
    const long long total = static_cast<long long>(money ? money->money() : 0) + cargo;
    FontStyle style(moneyFont, TOTAL_FIGURE_COLOUR, TOTAL_FIGURE_SCALE);
    if (total >= TOTAL_SHOWN_LIMIT)
        moneyFont->PrintBox(TOTAL_BOX_X, bottomY + TOTAL_BOX_Y, TOTAL_BOX_WIDTH, TOTAL_BOX_HEIGHT,
                            TEXT_CENTER | TEXT_MIDDLE, L"9999$");
    else
        moneyFont->PrintBox(TOTAL_BOX_X, bottomY + TOTAL_BOX_Y, TOTAL_BOX_WIDTH, TOTAL_BOX_HEIGHT,
                            TEXT_CENTER | TEXT_MIDDLE, L"%d$", static_cast<int>(total));
}

void CWarehouseScreen::DrawHints() {
    if (!hint) return;
    for (int k = 0; k < carPanelCount; ++k)
        for (int j = 0; j < CCarPanel::SLOTS; ++j) {
            const CargoSlot& slot = carPanels[k].slots[j];
            if (!slot.hovered || slot.hintTime <= HINT_DELAY || slot.type == -1) continue;
            // Fit goes before Width is read, because the side the hint takes depends on the width
            // for this product.
            hint->Fit(slot.type);
            // Beside the slot, on its left when it would cross the screen's edge.
            float x = carPanels[k].slotX(j) + SLOT_HINT_X;
            // Mirrors the offset: the hint's right edge ends SLOT_HINT_X short of the icon's right
            // edge.
            if (x + hint->Width() > SCREEN_RIGHT) x = carPanels[k].slotX(j) + ICON_SIZE - SLOT_HINT_X - hint->Width();
            hint->Draw(slot.type, x, carPanels[k].slotY() + SLOT_HINT_Y);
        }
    for (int i = 0; i < rowCount; ++i)
        if (rows[i].iconHovered && rows[i].hintTime > HINT_DELAY) {
            hint->Fit(rows[i].type);
            hint->Draw(rows[i].type, rows[i].x + ROW_HINT_X, rows[i].y + ROW_HINT_Y);
        }
}
