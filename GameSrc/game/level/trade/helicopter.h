// helicopter.h — CHelicopter: the farm's supply helicopter. It stands at its
// landing place until the player orders goods on the helicopter screen; then
// it takes off, flies away off the top of the screen, stays away for its
// flight time (a clock beside the landing place counts it down), comes back
// from the bottom right and sets the goods down as up to three boxes. A click
// on a box throws its goods into the warehouse; boxes left on the ground for
// too long blink and are lost.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation.h"
#include "engine/frame_animation.h"
#include "engine/sprite.h"

class CCursorMessage;
class CFlyingIcons;
class CStatusPanel;
class CWarehouseStore;

// One order slot or one box: a product type (-1 none) and its units.
struct HelicopterLoad {
    bool hovered = false;
    int type = -1;
    int count = 0;
};

// What the helicopter's boxes need of the level when they are collected.
struct HelicopterServices {
    CWarehouseStore* store = nullptr;
    CFlyingIcons* icons = nullptr;
    std::function<void(int type, int n)> countGoal;  // the goals count what arrives
    CCursorMessage* message = nullptr;
    CStatusPanel* panel = nullptr;
    std::function<void()> cancelSeed;
    float deliveryX = 0.0f, deliveryY = 0.0f;  // the warehouse's door
};

// The helicopter document: flight and ground times and the places around the
// landing place.
struct HelicopterLayout {
    static constexpr int LEVELS = 4;  // places for levels 0..3; 1..3 are used
    static constexpr int BOXES = 3;
    static constexpr float MIN_TIME = 1.0f, MAX_TIME = 600.0f;
    static constexpr float MAX_OFFSET = 1024.0f;

    float flyTime = 30.0f;    // "FlyTime": seconds at speed factor 1
    float blightTime = 20.0f;  // "BlightTime": seconds the boxes stay
    std::array<float, LEVELS> levelX{}, levelY{};
    float clockX = 0.0f, clockY = 0.0f;
    std::array<float, BOXES> boxX{}, boxY{};

    // Reads the document's text; false (and the layout unchanged) when it is
    // no helicopter document or a value is missing or out of bounds.
    bool Read(std::string_view text, std::string* problem);
};

class CHelicopter {
public:
    static constexpr int MIN_LEVEL = 1, MAX_LEVEL = 3;
    static constexpr int SLOTS = HelicopterLayout::BOXES;
    static constexpr int MAX_UNITS = 5;  // in one order slot or box
    static constexpr float BASE_X = 579.0f, BASE_Y = 85.0f;  // the landing place before offsets
    // The base point moves by season.
    struct SeasonShift {
        float x, y;
    };
    static constexpr std::array<SeasonShift, 5> SEASON_SHIFTS{{{0, 0}, {-15, 35}, {0, 0}, {-15, 30}, {-23, 25}}};
    static constexpr float EXIT_SHIFT_X = -256.0f, EXIT_Y = -128.0f;  // where the outward flight leaves
    static constexpr float RETURN_X = 1100.0f, RETURN_Y = 604.0f;    // where the way back begins
    static constexpr float OUT_SPEED = 260.0f, BACK_SPEED = 360.0f;   // pixels per second
    static constexpr float BACK_DIRECTION = 0.78539816f;             // pi / 4
    static constexpr float FPS = 16.0f;
    static constexpr float HOT_SPOT = 128.0f;
    static constexpr float CLOCK_WIDTH = 44.0f, CLOCK_HEIGHT = 39.0f;
    static constexpr int CLOCK_EXTRA_FRAMES = 2;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr float ICON_SCALE = 0.7f;
    static constexpr int ICON_FRAMES = 60;
    static constexpr float SHADOW_SHIFT_X = 24.0f;
    static constexpr float ICON_CENTRE = 24.0f;  // flights leave from the box's middle
    static constexpr float HOVER_REACH = 70.0f;  // around the landing place
    static constexpr float BLINK_HIGH = 250.0f, BLINK_LOW = 50.0f, BLINK_RATE = 2000.0f;
    static constexpr float FULL_ALPHA = 255.0f;
    static constexpr float HOVERED_BOX_ALPHA = 150.0f;
    static constexpr float HIGHLIGHT_HIGH = 100.0f, HIGHLIGHT_LOW = 25.0f, HIGHLIGHT_RATE = 200.0f;
    static constexpr float HINT_DELAY = 0.75f;
    static constexpr float HINT_SHIFT_X = 30.0f, HINT_SHIFT_Y = -20.0f;
    // clickTarget's answers besides a box index.
    static constexpr int CLICK_HELICOPTER = -2, CLICK_NOTHING = -3;

    // The document "helicopter_xml" from the game's resource manager, or the
    // layout's defaults when it is missing or damaged (logged).
    CHelicopter();
    CHelicopter(const CHelicopter&) = delete;
    CHelicopter& operator=(const CHelicopter&) = delete;

    // Stands the helicopter of level 1..3 (clamped) at its landing place and
    // loads its pictures; speedFactor divides the flight time.
    void create(int level, float baseX, float baseY, float speedFactor, int season);
    void update(float dt);
    // Hover test with the frame's pointer; true over a box or the helicopter.
    bool hover(float mouseX, float mouseY);
    // The hovered box (0..2), CLICK_HELICOPTER or CLICK_NOTHING.
    int clickTarget();
    // Throws the goods of box i into the warehouse (as many as fit).
    void collect(int box, float mouseX, float mouseY);
    // Takes off with the order (after a purchase).
    void send(const std::array<HelicopterLoad, SLOTS>& newOrder);
    void draw();

    // Flying is the whole trip; leaving its take-off and outward part.
    bool isAway() const { return flying; }
    int clockFrame() const { return clock ? clock->GetFrame() : 0; }

    HelicopterLayout layout;
    HelicopterServices services;
    int level = MIN_LEVEL;
    float speedFactor = 1.0f;
    float flyTime = 30.0f;
    float blightTime = 20.0f;
    float baseX = BASE_X, baseY = BASE_Y;
    float landingX = 0.0f, landingY = 0.0f;
    float x = 0.0f, y = 0.0f;  // where the helicopter is drawn
    float exitX = 0.0f, exitY = EXIT_Y;
    float direction = 0.0f;  // radians
    bool flying = false, leaving = false, onStraightFlight = false, boxesOnGround = false, hovered = false;
    float flightTimer = 0.0f, groundTimer = 0.0f;
    float boxAlpha = FULL_ALPHA;
    int blinkDirection = -1;
    float highlightAlpha = 0.0f;
    bool highlightRising = true;
    float hintTime = 0.0f;
    std::array<HelicopterLoad, SLOTS> order{}, boxes{};

    std::unique_ptr<FrameAnimation> body;
    std::unique_ptr<Animation> clock;
    Animation icon;
    Sprite shadow;

private:
    void UpdateBoxes(float dt);
    void UpdateFlight(float dt);
    void UpdateHighlight(float dt);
    void Land();
    float BoxLeft(int i) const { return baseX + layout.boxX[i]; }
    float BoxTop(int i) const { return baseY + layout.boxY[i]; }
    bool BoxShown(int i) const { return boxesOnGround && boxes[i].type >= 0 && boxes[i].count > 0; }
    void DrawBox(int i);
};
