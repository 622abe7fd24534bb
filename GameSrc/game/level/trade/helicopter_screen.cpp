// helicopter_screen.cpp — ordering goods by helicopter.
#include "level/trade/helicopter_screen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/product_catalog.h"
#include "level/product_hint.h"
#include "level/trade/warehouse_store.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"

namespace {

// Lets the player fill one to three slots with goods and keeps the sums meanwhile. Each frame
// update() turns the pointer into hover flags, giving them to a product only when moneyLeft covers
// the purchase; click() then acts on those flags through Add() and Remove(). moneyLeft is a
// working copy set by open(), so no real money is taken here: click() answers CLICK_BUY, and cost_
// and order() describe the purchase. Goods are booked at once, while the flying icons merely show
// the move.
constexpr const wchar_t* ORDER_PANELS[CHelicopterScreen::SLOTS] = {L"helicopterGUI_yellow_tex", L"helicopterGUI_red_tex",
                                                                   L"helicopterGUI_green_tex"};
constexpr const wchar_t* BUY_PANELS[CHelicopterScreen::SLOTS] = {L"helicopterGUI_buy1_tex", L"helicopterGUI_buy2_tex",
                                                                 L"helicopterGUI_buy3_tex"};

bool Inside(float px, float py, float x, float y, float w, float h) { return px >= x && px <= x + w && py >= y && py <= y + h; }

// The four button pictures lie two by two in one texture: cancel and OK in the upper row, buy one
// and buy five in the lower.
Sprite Highlight(float sx, float sy) {
    return Sprite(GameTexture(L"helicopterGUI_buttons_tex"), sx, sy, CHelicopterScreen::BUTTON_WIDTH,
                  CHelicopterScreen::BUTTON_HEIGHT);
}

}  // namespace

CHelicopterScreen::CHelicopterScreen()
    : background(GameTexture(L"helicopterGUI_bg_tex"), 0.0f, 0.0f, BG_WIDTH, BG_HEIGHT),
      okCancelPanel(GameTexture(L"helicopterGUI_ok_cancel_bg_tex"), 0.0f, 0.0f, OK_CANCEL_WIDTH, OK_CANCEL_HEIGHT),
      costPanel(GameTexture(L"helicopterGUI_cost_tex"), 0.0f, 0.0f, COST_PANEL_WIDTH, COST_PANEL_HEIGHT),
      bar(GameTexture(L"helicopterGUI_progress_tex"), 0.0f, 0.0f, BAR_WIDTH, BAR_FULL),
      cancelHighlight(Highlight(0.0f, 0.0f)),
      okHighlight(Highlight(BUTTON_WIDTH, 0.0f)),
      buyOneHighlight(Highlight(0.0f, BUTTON_HEIGHT)),
      buyFiveHighlight(Highlight(BUTTON_WIDTH, BUTTON_HEIGHT)),
      icon(GameTexture(L"type_tex"), CProductCatalog::MAX_PRODUCTS, 1.0f, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    for (int i = 0; i < SLOTS; ++i) {
        orderPanels.emplace_back(GameTexture(ORDER_PANELS[i]), ORDER_SOURCE_X, 0.0f, ORDER_WIDTH, ORDER_HEIGHT);
        buyPanels.emplace_back(GameTexture(BUY_PANELS[i]), 0.0f, 0.0f, BUY_PANEL_WIDTH, BUY_PANEL_HEIGHT);
    }
    if (gResourceManager) {
        moneyFont = gResourceManager->GetFont(L"money");
        titleFont = gResourceManager->GetFont(L"title");
    }
}

void CHelicopterScreen::connect(const CProductCatalog* newCatalog, CProductHint* newHint) {
    catalog = newCatalog;
    hint = newHint;
}

void CHelicopterScreen::setProducts(std::string_view list) {
    entries.clear();
    size_t start = 0;
    // For "3,7" the first part is "3" and start becomes 2; the second find() fails, min() turns
    // that into the length 3, and start = 4 ends the loop. A type that is skipped takes no place
    // in the columns.
    while (start <= list.size() && static_cast<int>(entries.size()) < MAX_PRODUCTS) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string part(list.substr(start, comma - start));
        start = comma + 1;
        const int type = std::atoi(part.c_str());
        // Only goods the warehouse can hold can be ordered.
        if (!CWarehouseStore::IsStorable(type)) continue;
        const int i = static_cast<int>(entries.size());
        Entry entry;
        entry.type = type;
        entry.x = i < ENTRIES_PER_COLUMN ? LEFT_COLUMN_X : RIGHT_COLUMN_X;
        entry.y = static_cast<float>(i % ENTRIES_PER_COLUMN) * ENTRY_STEP + ENTRY_TOP;
        entries.push_back(entry);
    }
}

void CHelicopterScreen::open(int newSlotCount, int money) {
    // SLOT_SHIFT is indexed by the count itself, 1..3, so the clamp has to come first.
    slotCount = std::clamp(newSlotCount, 1, SLOTS);
    slotShift = SLOT_SHIFT[slotCount];
    clearOrder();
    // From here on moneyLeft plus the cost of the slots equals this sum, as long as prices stay
    // the same; Add() and Remove() keep it so.
    moneyLeft = money;
    cost_ = 0;
    okHovered = cancelHovered = false;
    for (Entry& entry : entries) {
        entry.hoverTime = 0.0f;
        entry.iconHovered = entry.buyOneHovered = entry.buyFiveHovered = false;
    }
    // Flights of the last order would otherwise go on and mark a slot of the new one as visible.
    flights.clear();
}

void CHelicopterScreen::clearOrder() {
    for (Slot& slot : slots) slot = Slot{};
}

std::array<HelicopterLoad, CHelicopterScreen::SLOTS> CHelicopterScreen::order() const {
    std::array<HelicopterLoad, SLOTS> loads{};
    // Empty slots keep the type -1 and count 0 of a default HelicopterLoad. Positions are kept
    // too, since CHelicopter sets slot i down as box i.
    for (int i = 0; i < SLOTS; ++i)
        if (slots[i].count > 0) loads[i] = HelicopterLoad{false, slots[i].type, slots[i].count};
    return loads;
}

int CHelicopterScreen::price(int type) const { return catalog ? catalog->GetHelicopterPrice(type) : 0; }

bool CHelicopterScreen::update(float dt, float mouseX, float mouseY) {
    bool over = false;
    for (Entry& entry : entries) {
        const int unit = price(entry.type);
        const bool affordOne = moneyLeft >= unit;
        entry.iconHovered = affordOne && Inside(mouseX, mouseY, entry.x, entry.y, ICON_SIZE, ICON_SIZE);
        entry.buyOneHovered =
            affordOne && Inside(mouseX, mouseY, entry.x + BUY_ONE_X, entry.y + BUY_Y, BUTTON_WIDTH, BUTTON_HEIGHT);
        // The whole BUY_MANY units have to be affordable, even when the slots have room for fewer.
        entry.buyFiveHovered = moneyLeft >= BUY_MANY * unit &&
                               Inside(mouseX, mouseY, entry.x + BUY_FIVE_X, entry.y + BUY_Y, BUTTON_WIDTH, BUTTON_HEIGHT);
        entry.hoverTime = entry.iconHovered ? entry.hoverTime + dt : 0.0f;
        over = over || entry.iconHovered || entry.buyOneHovered || entry.buyFiveHovered;
    }
    for (int i = 0; i < slotCount; ++i) {
        Slot& slot = slots[i];
        slot.hovered = slot.count > 0 && Inside(mouseX, mouseY, slotX(i), SLOT_Y, ICON_SIZE, ICON_SIZE);
        slot.hintTime = slot.hovered ? slot.hintTime + dt : 0.0f;
        over = over || slot.hovered;
    }
    const bool ok = Inside(mouseX, mouseY, OK_X, OK_Y, OK_SIZE, OK_SIZE);
    const bool cancel = Inside(mouseX, mouseY, CANCEL_X, CANCEL_Y, OK_SIZE, OK_SIZE);
    // Compares with the last frame's flags, so the sound plays when the pointer enters a button
    // and not while it rests there; the flags are updated after this test.
    if ((ok && !okHovered) || (cancel && !cancelHovered)) PlayGameEffect("ButtonSelect");
    okHovered = ok;
    cancelHovered = cancel;
    // A flight toward a slot makes the slot visible to draw() on arrival. Finished flights are
    // removed after the loop, because erasing inside it would upset the iteration.
    for (CSplineIcon& flight : flights)
        if (flight.update(dt) && flight.toCar && flight.slot >= 0 && flight.slot < SLOTS) slots[flight.slot].visible = true;
    std::erase_if(flights, [](const CSplineIcon& flight) { return !flight.active; });
    return over || ok || cancel;
}

void CHelicopterScreen::Fly(float sx, float sy, float ex, float ey, int type, int entry, int slot, bool toSlot) {
    CSplineIcon flight;
    flight.start(gEngine, sx, sy, ex, ey, type, entry, 0, slot, toSlot);
    flights.push_back(flight);
}

void CHelicopterScreen::Add(int entryIndex, int units) {
    const Entry& entry = entries[entryIndex];
    const int unit = price(entry.type);
    for (int i = 0; i < slotCount && units > 0; ++i) {
        Slot& slot = slots[i];
        // Slots are tried in index order, and a part-filled slot of the same goods or an empty one
        // takes what fits. With MAX_UNITS at 5, adding 5 units when slot 0 holds 3 of them puts 2
        // there and 3 into an empty slot 1; at a price of 10 moneyLeft drops by 50.
        const bool takes = (slot.type == entry.type && slot.count < MAX_UNITS) || slot.count == 0;
        if (!takes) continue;
        const int placed = std::min(units, MAX_UNITS - slot.count);
        slot.type = entry.type;
        slot.count += placed;
        units -= placed;
        moneyLeft -= placed * unit;
        Fly(entry.x, entry.y, slotX(i), SLOT_Y, entry.type, entryIndex, i, true);
    }
    // Units no slot can take are dropped and cost nothing.
}

void CHelicopterScreen::Remove(int i) {
    Slot& slot = slots[i];
    const int type = slot.type;
    // Takes back a single unit and refunds it at the catalog price, the one Add() charges.
    --slot.count;
    moneyLeft += price(type);
    for (size_t e = 0; e < entries.size(); ++e)
        if (entries[e].type == type) {
            Fly(slotX(i), SLOT_Y, entries[e].x, entries[e].y, type, static_cast<int>(e), i, false);
            break;
        }
    if (slot.count <= 0) slot = Slot{};
}

// Built from the slots each time rather than adjusted by Add() and Remove(), so the shown cost
// cannot drift from the order.
void CHelicopterScreen::Recount() {
    cost_ = 0;
    for (const Slot& slot : slots)
        if (slot.count > 0) cost_ += slot.count * price(slot.type);
}

int CHelicopterScreen::click() {
    // Hover flags outlive a click, so a second click before the next update() acts again. With 70
    // left and a price of 30, two single units can be bought; then 10 remain and the tests below
    // clear the flags.
    for (size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].iconHovered || entries[e].buyOneHovered) Add(static_cast<int>(e), 1);
        else if (entries[e].buyFiveHovered) Add(static_cast<int>(e), BUY_MANY);
        // What was just spent may put the buttons out of reach until the next hover test.
        if (moneyLeft < price(entries[e].type)) entries[e].iconHovered = entries[e].buyOneHovered = false;
        if (moneyLeft < BUY_MANY * price(entries[e].type)) entries[e].buyFiveHovered = false;
    }
    for (int i = 0; i < slotCount; ++i)
        if (slots[i].hovered && slots[i].count > 0) {
            Remove(i);
            slots[i].hovered = slots[i].count > 0;
        }
    // Runs before the OK test, so cost_ already fits the order when CLICK_BUY is returned.
    Recount();
    if (okHovered) {
        PlayGameEffect("ButtonClick");
        // OK with nothing in the slots just closes the screen. On CLICK_BUY the slots stay filled,
        // so order() can be read until open() clears them.
        for (int i = 0; i < slotCount; ++i)
            if (slots[i].count > 0) return CLICK_BUY;
        return CLICK_CLOSED;
    }
    if (cancelHovered) {
        PlayGameEffect("ButtonClick");
        return CLICK_CLOSED;
    }
    return CLICK_NONE;
}

void CHelicopterScreen::DrawHint(int type, float x, float y) {
    if (!hint) return;
    // Fit() comes before Width() because the width decides the side: a hint that would pass
    // SCREEN_RIGHT moves to the left of the icon with the same gap.
    hint->Fit(type);
    float hx = x + ICON_SIZE + HINT_RIGHT;
    if (hx + hint->Width() > SCREEN_RIGHT) hx = x - HINT_RIGHT - hint->Width();
    hint->Draw(type, hx, y - HINT_UP);
}

void CHelicopterScreen::draw() {
    background.Render(X, Y);
    if (titleFont) {
        FontStyle style(titleFont, WHITE, 1.0f);
        titleFont->PrintBox(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L" %ls ",
                            gTexts ? gTexts->GetText(L"Helicopter") : L"");
    }
    orderPanels[slotCount - 1].Render(ORDER_PANEL_X, ORDER_PANEL_Y);
    buyPanels[slotCount - 1].Render(BUY_PANEL_X, BUY_PANEL_Y);
    okCancelPanel.Render(OK_CANCEL_X, OK_CANCEL_Y);
    costPanel.Render(COST_PANEL_X, COST_PANEL_Y);
    for (const Entry& entry : entries) {
        const int unit = price(entry.type);
        icon.SetFrame(entry.type);
        icon.Render(entry.x, entry.y);
        if (entry.iconHovered) {
            icon.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
            icon.SetColor(HOVER_OVERLAY);
            icon.Render(entry.x, entry.y);
            // One icon sprite draws the products, slots and flights, so colour and blend mode have
            // to be back to normal before the next use.
            icon.SetColor(WHITE);
            icon.SetBlendMode(BLEND_DEFAULT);
        }
        if (moneyFont) {
            FontStyle style(moneyFont, WHITE, PRICE_SCALE);
            moneyFont->Print(entry.x + PRICE_X, entry.y + PRICE_Y, TEXT_LEFT, L"$%d", unit);
        }
        // Out of reach: greyed; in reach: lit while hovered.
        auto button = [](Sprite& sprite, bool affordable, bool hovered, float x, float y) {
            if (affordable && !hovered) return;
            sprite.SetColor(affordable ? WHITE : DISABLED);
            sprite.Render(x, y);
            sprite.SetColor(WHITE);
        };
        button(buyOneHighlight, moneyLeft >= unit, entry.buyOneHovered, entry.x + BUY_ONE_X, entry.y + BUY_Y);
        button(buyFiveHighlight, moneyLeft >= BUY_MANY * unit, entry.buyFiveHovered, entry.x + BUY_FIVE_X, entry.y + BUY_Y);
    }
    for (int i = 0; i < slotCount; ++i) {
        const Slot& slot = slots[i];
        if (!slot.visible || slot.count <= 0) continue;
        icon.SetFrame(slot.type);
        icon.Render(slotX(i), SLOT_Y);
        if (slot.hovered) {
            icon.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
            icon.SetColor(HOVER_OVERLAY);
            icon.Render(slotX(i), SLOT_Y);
            icon.SetColor(WHITE);
            icon.SetBlendMode(BLEND_DEFAULT);
        }
        // The fill bar grows up from below the slot, a fifth for each unit.
        const float height = static_cast<float>(slot.count) * BAR_FULL / MAX_UNITS;
        // The source rectangle is cut from the bottom of the texture and the top edge moves up by
        // the same height: 2 of 5 units show the lowest two fifths, and the foot of the bar stays
        // in place.
        bar.SetTextureRect(0.0f, BAR_FULL - height, BAR_WIDTH, height);
        bar.Render(slotX(i) + BAR_X, SLOT_Y + BAR_Y - height);
    }
    if (cancelHovered) cancelHighlight.Render(CANCEL_X, CANCEL_Y);
    if (okHovered) okHighlight.Render(OK_X, OK_Y);
    if (cost_ >= 1 && moneyFont) {
        FontStyle style(moneyFont, WHITE, 1.0f);
        moneyFont->Print(COST_X, COST_Y, TEXT_LEFT, L"$%d", cost_);
    }
    for (const CSplineIcon& flight : flights) {
        icon.SetFrame(flight.type);
        icon.Render(flight.x, flight.y);
    }
    // Hints come last so that they lie over all else, flying icons included.
    for (const Entry& entry : entries)
        if (entry.hoverTime > HINT_DELAY) DrawHint(entry.type, entry.x, entry.y);
    for (int i = 0; i < slotCount; ++i)
        if (slots[i].hovered && slots[i].hintTime > HINT_DELAY) DrawHint(slots[i].type, slotX(i), SLOT_Y);
}
