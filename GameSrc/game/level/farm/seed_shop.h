// seed_shop.h — CSeedShop: the seed panel at the bottom left of a level. Each
// entry is a seed packet with its price; clicking one selects its seed and
// switches the garden into sowing mode, clicking it again puts it back.
#pragma once

#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/sprite.h"

class BitmapFont;
namespace tinyxml2 { class XMLDocument; }

class CSeedShop {
public:
    static constexpr int MAX_ENTRIES = 7;
    static constexpr int PLATES = 6;  // plates exist for 1 to 6 entries
    static constexpr int SEED_TYPES = 17;
    static constexpr float ENTRY_STEP = 50.0f, ENTRY_X = -3.0f, ENTRY_Y = 647.0f;
    static constexpr int PACKET_FRAMES = 16;
    static constexpr int PACKET_HELD_FRAME = PACKET_FRAMES - 1;
    static constexpr float PACKET_WIDTH = 64.0f, PACKET_HEIGHT = 128.0f;
    static constexpr float PACKET_FPS = 30.0f;
    static constexpr float PLATE_WIDTH = 306.0f, PLATE_HEIGHT = 56.0f;
    static constexpr float PLATE_LEFT = 0.0f, PLATE_BOTTOM = 768.0f;
    static constexpr float PRICE_X = 29.0f, PRICE_Y = 96.0f, PRICE_SCALE = 0.7f;
    static constexpr uint32_t PRICE_COLOUR = 0xFFFFFFFF;
    // The hover area relative to the entry's point.
    static constexpr float HOVER_LEFT = 10.0f, HOVER_RIGHT = 50.0f;
    static constexpr float HOVER_TOP = 45.0f, HOVER_BOTTOM = 96.0f;
    static constexpr float HINT_DELAY = 0.75f;

    static const wchar_t* const PACKET_TEXTURES[SEED_TYPES];
    static const wchar_t* const HINT_KEYS[SEED_TYPES];

    struct Entry {
        int type = 0;
        int price = 0;
        float x = 0.0f, y = 0.0f;
        bool hovered = false;
        float hoverTime = 0.0f;
        std::unique_ptr<Animation> packet;
    };

    // The font "money" from the game's resource manager.
    CSeedShop();

    // The price of sowing one bed of a seed type: "Cost" of "Type<type>" under
    // "Seeds" in the costs document (0 when missing).
    static int SeedPrice(const tinyxml2::XMLDocument* costs, int type);

    // Appends a seed type (its price from costs); ignored for a type outside
    // 1..17 and once the panel is full.
    void Add(int type, const tinyxml2::XMLDocument* costs);
    // Chooses the plate for the number of entries (none for 0 or 7).
    void Finish();
    void Hover(float dt, float mx, float my);
    // A left click: selects, moves or drops the selection. True when an entry was clicked.
    bool Click();
    int SelectedType() const;
    int SelectedPrice() const;
    void Deselect();
    bool SowingMode() const { return selected >= 0; }
    void Draw();

    std::array<Entry, MAX_ENTRIES> entries;
    int count = 0;
    int selected = -1;
    int lastHovered = -1;
    int plateNumber = 0;            // n of "polka<n>_tex", 0 none
    std::unique_ptr<Sprite> plate;  // null: no plate
    BitmapFont* font = nullptr;

private:
    void ReturnPacket(Entry& entry);
};
