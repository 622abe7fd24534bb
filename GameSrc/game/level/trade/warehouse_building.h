// warehouse_building.h — CWarehouseBuilding: the warehouse standing on the
// farm. Its place and the point where products arrive depend on the season;
// only the first season's picture lacks it, so only there it draws its own
// sprite. Resting the pointer on it shows its name; a click on it asks the
// level to open the warehouse screen.
#pragma once

#include "engine/sprite.h"

class CWarehouseBuilding {
public:
    static constexpr int SEASON_COUNT = 5;
    static constexpr float SPRITE_SIZE = 160.0f;
    static constexpr float HINT_DELAY = 0.75f;  // seconds of hover before the name shows
    static constexpr float HINT_X = 801.0f;     // the name's box, at the building's top

    // Where the warehouse stands in one season.
    struct Place {
        float x1, x2, y1, y2;  // hit rectangle, strict inequalities
        float deliveryX, deliveryY;
        bool ownSprite;        // false: the season's background shows it
    };
    static constexpr Place PLACES[SEASON_COUNT] = {
        {855.0f, 1024.0f, 207.0f, 367.0f, 935.0f, 300.0f, true},
        {882.0f, 1024.0f, 227.0f, 383.0f, 958.0f, 290.0f, false},
        {862.0f, 1024.0f, 247.0f, 420.0f, 920.0f, 335.0f, false},
        {900.0f, 1024.0f, 300.0f, 470.0f, 980.0f, 340.0f, false},
        {847.0f, 1000.0f, 247.0f, 395.0f, 915.0f, 286.0f, false},
    };

    // The sprite "warehouse1_tex" from the game's resource manager.
    CWarehouseBuilding();

    // Takes the place of season (0..4; anything else is taken as season 0)
    // and forgets the hover.
    void create(int season);
    // The own sprite at (x1, y1), in season 0 only.
    void draw();
    // Hover test with the frame's pointer; the name shows after 0.75 s of it
    // through the game's tooltip box. Returns whether it is hovered.
    bool update(float dt, float mouseX, float mouseY);
    bool isHovered() const { return hovered; }
    // A left click on the level: true when it hit the building, and the
    // caller opens the warehouse screen. The cursor message is cleared then.
    bool click();

    float getDeliveryX() const { return deliveryX; }
    float getDeliveryY() const { return deliveryY; }

    int season = 0;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    float deliveryX = 0.0f, deliveryY = 0.0f;
    bool ownSprite = false;
    bool hovered = false;
    float hoverTime = 0.0f;
    Sprite sprite;
};
