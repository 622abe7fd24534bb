// status_panel.h — CStatusPanel: the status bar at the top right of a level.
// Its workers box shows free out of all workers (not in the first level), its
// warehouse box the load out of the capacity. A box's attention glow flashes
// when an action fails for its reason; a warehouse over 80 % full shows its
// figure in pulsing red; resting the pointer on a box shows a tooltip.
#pragma once

#include <cstdint>

#include "engine/sprite.h"

class BitmapFont;

// One box of the panel with its attention flash and hover time.
struct StatusBox {
    float x = 0.0f, y = 0.0f;  // top-left of the background
    float flashTime = 0.0f;    // seconds of flashing left
    float flashAlpha = 0.0f;   // 0..255, the alpha of the attention overlay
    bool flashRising = true;
    float hoverTime = 0.0f;    // seconds the pointer has stayed inside (0 outside)

    void startFlash();
    void updateFlash(float dt);
    // Strictly inside the background's area.
    bool contains(float px, float py) const;
};

class CStatusPanel {
public:
    static constexpr float BAR_X = 322.0f, BAR_Y = 0.0f;
    static constexpr float BAR_WIDTH = 702.0f, BAR_HEIGHT = 25.0f;
    static constexpr float WORKERS_BOX_X = 770.0f, WAREHOUSE_BOX_X = 910.0f, BOX_Y = -3.0f;
    static constexpr float BOX_WIDTH = 118.0f, BOX_HEIGHT = 45.0f;
    static constexpr float FLASH_SECONDS = 3.0f;
    static constexpr float FLASH_RATE = 1000.0f;  // alpha units per second
    static constexpr float FLASH_LOW = 100.0f, FLASH_HIGH = 255.0f;
    static constexpr float WARN_PULSE_MAX = 150.0f;
    static constexpr float WARN_PULSE_RATE = 300.0f;  // alpha units per second
    static constexpr float TOOLTIP_DELAY = 0.75f;     // seconds of hover
    static constexpr float TOOLTIP_OFFSET_X = -110.0f, TOOLTIP_OFFSET_Y = 40.0f;
    // The figures' text box, relative to the box's x and to the screen's top.
    static constexpr float FIGURE_OFFSET_X = 38.0f, FIGURE_Y = 1.0f;
    static constexpr float FIGURE_WIDTH = 74.0f, FIGURE_HEIGHT = 21.0f;
    static constexpr float FIGURE_SCALE = 0.4f;
    static constexpr uint32_t FIGURE_COLOUR = 0xFFFFFFFF;
    static constexpr uint32_t WARN_COLOUR = 0xFFFF0000;

    // The pictures and the font "text" from the game's resource manager. The
    // tooltips go to the game's tooltip box (gTooltipBox) with texts from gTexts.
    CStatusPanel();
    CStatusPanel(const CStatusPanel&) = delete;
    CStatusPanel& operator=(const CStatusPanel&) = delete;

    // At the start of a level: the workers box is hidden in the first level
    // (index 0); flashes and hover times start again.
    void startLevel(int levelIndex);
    // The figures, fed by the level update every frame.
    void setFigures(int free, int total, int storedUnits, int capacityUnits);

    void flashWarehouse() { warehouseBox.startFlash(); }
    void flashWorkers() { workersBox.startFlash(); }

    // With the frame's pointer (mouseX, mouseY).
    void update(float dt);
    void update(float dt, float px, float py);
    void draw();

    // The warehouse is more than 80 % full (never with no capacity).
    bool overloaded() const;

    int freeWorkers = 0, totalWorkers = 0;
    int stored = 0, capacity = 0;
    bool workersShown = true;
    StatusBox workersBox, warehouseBox;
    float warnPulse = 0.0f;  // 0..150
    bool warnRising = true;

    Sprite bar;
    Sprite boxBackground;
    Sprite workersIcon;
    Sprite warehouseIcon;
    Sprite attention;
    BitmapFont* font = nullptr;

private:
    void DrawBox(const StatusBox& box, Sprite& icon);
    void DrawFigure(float boxX, int shown, int total, uint32_t colour);
};
