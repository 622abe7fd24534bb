// stock_row.cpp — a product row of the warehouse screen.
#include "level/trade/stock_row.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"

namespace {

// Runs one product row: it starts at START_Y, slides up to its place, then tells which of its
// three hot areas the pointer is over. create fixes the column and target and must come before
// set, which gives the row a product and sends it back to the bottom. The hover flags left by
// update drive the highlights in draw and are what the warehouse screen reads on a click.
constexpr float ICON_FPS = 1.0f;  // the frames are product types, never played
constexpr float SOURCE_INSET = 1.0f;  // the row's pieces start one pixel in

}  // namespace

CStockRow::CStockRow()
    : background(GameTexture(L"sklad_itm_tex"), SOURCE_INSET, SOURCE_INSET, WIDTH, HEIGHT),
      loadOneHighlight(GameTexture(L"sklad_itm_tex"), LOAD_ONE_SOURCE_X, SOURCE_INSET, BUTTON_SIZE, BUTTON_SIZE),
      loadAllHighlight(GameTexture(L"sklad_itm_tex"), LOAD_ALL_SOURCE_X, SOURCE_INSET, BUTTON_SIZE, BUTTON_SIZE),
      icon(GameTexture(L"type_tex"), ICON_FRAMES, ICON_FPS, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    if (!gResourceManager) return;
    textFont = gResourceManager->GetFont(L"text");
    moneyFont = gResourceManager->GetFont(L"money");
}

// Index 11, for example, is place 2 of the second column: x = 387 and targetY = 2 * 68 + 64 = 200.
void CStockRow::create(int rowIndex) {
    index = rowIndex;
    place = rowIndex % ROWS_PER_COLUMN;
    x = COLUMN_X[rowIndex < ROWS_PER_COLUMN ? 0 : 1];
    targetY = static_cast<float>(place) * STEP_Y + TOP_Y;
    y = START_Y;
}

void CStockRow::set(ProductType productType, int units) {
    type = productType;
    count = units;
    // targetY stays as create left it, so putting y back to START_Y is what starts the slide
    // again.
    y = START_Y;
    slideTime = 0.0f;
    enabled = true;
    clearHover();
}

void CStockRow::clearHover() {
    iconHovered = loadOneHovered = loadAllHovered = false;
    hintTime = 0.0f;
}

bool CStockRow::update(float dt, float px, float py) {
    const float placeF = static_cast<float>(place);
    // Rows further down wait longer: place 0 moves in the first frame, place 8 only after 8 * 0.15
    // = 1.2 seconds. The clock stops soon after 2 seconds per place, well past the delay it is
    // needed for.
    if (slideTime <= SLIDE_CLOCK_LIMIT * placeF) slideTime += dt;
    // The max puts y exactly on targetY, so inPlace becomes true without overshoot.
    if (y > targetY && slideTime > SLIDE_DELAY * placeF) y = std::max(targetY, y - SLIDE_SPEED * dt);
    if (!inPlace()) {
        // A sliding row can't be hovered, so a click can't load from it.
        clearHover();
        return false;
    }
    iconHovered = InsideStrict(x + ICON_X, y + ICON_Y, x + ICON_X + ICON_SIZE, y + ICON_Y + ICON_SIZE, px, py);
    loadOneHovered =
        InsideStrict(x + LOAD_ONE_X, y + BUTTON_Y, x + LOAD_ONE_X + BUTTON_SIZE, y + BUTTON_Y + BUTTON_SIZE, px, py);
    loadAllHovered =
        InsideStrict(x + LOAD_ALL_X, y + BUTTON_Y, x + LOAD_ALL_X + BUTTON_SIZE, y + BUTTON_Y + BUTTON_SIZE, px, py);
    hintTime = iconHovered ? hintTime + dt : 0.0f;
    return anyHovered();
}

void CStockRow::draw(int price) {
    const uint32_t colour = enabled ? NORMAL_COLOUR : DISABLED_COLOUR;
    background.SetColor(colour);
    background.Render(x, y);
    icon.SetFrame(type);
    icon.SetColor(colour);
    icon.SetBlendMode(BLEND_DEFAULT);
    // enabled changes only the look; update tests the pointer either way.
    if (enabled) {
        icon.Render(x + ICON_X, y + ICON_Y);
        if (iconHovered) {
            // A brighter copy on top while the pointer rests on it.
            icon.SetColor(HOVER_COLOUR);
            icon.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
            icon.Render(x + ICON_X, y + ICON_Y);
            icon.SetBlendMode(BLEND_DEFAULT);
        }
        if (loadOneHovered) loadOneHighlight.Render(x + LOAD_ONE_X, y + BUTTON_Y);
        if (loadAllHovered) loadAllHighlight.Render(x + LOAD_ALL_X, y + BUTTON_Y);
    } else {
        icon.Render(x + DISABLED_ICON_X, y + DISABLED_ICON_Y);
    }
    if (textFont) {
        FontStyle style(textFont, COUNT_COLOUR, COUNT_SCALE);
        textFont->Print(x + COUNT_X, y + COUNT_Y, TEXT_LEFT, L"x%d", count);
    }
    if (moneyFont) {
        FontStyle style(moneyFont, NORMAL_COLOUR, PRICE_SCALE);
        moneyFont->Print(x + PRICE_X, y + PRICE_Y, TEXT_LEFT, L"$%d", price);
    }
}
