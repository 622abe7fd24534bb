// warehouse_building.cpp — the warehouse on the farm: place per season, hover
// name and the click that opens the warehouse screen.
#include "level/trade/warehouse_building.h"

#include "level/cursor_message.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

// Keeps the warehouse's hit rectangle for the season and turns the pointer into a hover, a name
// tooltip and an answer to a click. create copies the season's entry of PLACES into the fields.
// click goes by the hovered flag of the last update, so update has to run before it.
CWarehouseBuilding::CWarehouseBuilding()
    : sprite(GameTexture(L"warehouse1_tex"), 0.0f, 0.0f, SPRITE_SIZE, SPRITE_SIZE) {
    create(0);
}

void CWarehouseBuilding::create(int newSeason) {
    season = newSeason >= 0 && newSeason < SEASON_COUNT ? newSeason : 0;
    const Place& place = PLACES[season];
    x1 = place.x1;
    x2 = place.x2;
    y1 = place.y1;
    y2 = place.y2;
    deliveryX = place.deliveryX;
    deliveryY = place.deliveryY;
    ownSprite = place.ownSprite;
    hovered = false;
    hoverTime = 0.0f;
}

void CWarehouseBuilding::draw() {
    if (ownSprite) sprite.Render(x1, y1);
}

bool CWarehouseBuilding::update(float dt, float px, float py) {
    hovered = x1 < px && px < x2 && y1 < py && py < y2;
    // Leaving the building resets the time, so the name needs one unbroken rest of the pointer.
    hoverTime = hovered ? hoverTime + dt : 0.0f;
    if (hovered && hoverTime > HINT_DELAY && gTooltipBox)
        gTooltipBox->Show(HINT_X, y1, gTexts ? gTexts->GetText(L"Warehouse") : L"");
    return hovered;
}

bool CWarehouseBuilding::click() {
    if (!hovered) return false;
    if (gCursorMessage) gCursorMessage->clear();
    return true;
}
