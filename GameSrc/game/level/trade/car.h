// car.h — CCar: one of the farm's cars. It drives in along the market road
// on its own legs from the cars document (straight in, a left turn, up to its
// parking place), stands there until the player loads it in the warehouse
// screen, then drives away; it stays away for its trip time and comes back
// the same way, paying what its cargo fetched when it is parked again.
#pragma once

#include <array>

#include "engine/animation.h"
#include "level/trade/trip_label.h"

namespace tinyxml2 { class XMLElement; }

// One leg of a car's drive (a "waypoint" element of the cars document).
struct Waypoint {
    int distance = 0;    // length of a straight leg
    int frames = 0;      // the leg's animation frames end here (the turn spreads them over its angle)
    int firstFrame = 0;
    int minGrad = 0;     // the turn ends at this angle (it starts at 360)
    int speed = 0;       // 0: the car stands
    int animSpeed = 0;   // animation frames per second
};

// A "car" element of the cars document: where the route starts and its legs.
struct CarRoute {
    static constexpr int MAX_WAYPOINTS = 7;

    float posX = 0.0f, posY = 0.0f;  // the route's reference point
    float angle = 0.0f;              // degrees from the reference point to the start
    float distance = 0.0f;           // from the reference point to the start
    float moveTime = 0.0f;           // seconds away at speed factor 1
    float inert = 0.0f;              // multiplier of the straight legs' speed
    float rPov = 0.0f;               // multiplier of the turning speed
    float radius = 0.0f, speed = 0.0f;  // kept, without effect on the drive
    std::array<Waypoint, MAX_WAYPOINTS> waypoints{};
    int waypointCount = 0;

    // Reads the attributes and the first seven "waypoint" children (missing
    // values read as 0).
    static CarRoute Read(const tinyxml2::XMLElement* car);
    float StartX() const;
    float StartY() const;
};

class CCar {
public:
    static constexpr int KINDS = 5;  // one car picture per season
    static constexpr int FRAMES = 30;
    static constexpr float FPS = 16.0f;
    static constexpr float FRAME_SIZE = 128.0f, HOT_SPOT = 64.0f;
    static constexpr int ANIMATION_MODE = ANIM_PINGPONG | ANIM_LOOP;
    // Legs of the drive.
    static constexpr int WAITING = -1;  // off the route
    static constexpr int ARRIVING = 0, TURNING = 1, TO_WAREHOUSE = 2, PARKED = 3, LEAVING = 4, GONE = 5;
    static constexpr float START_TURN_ANGLE = 360.0f;     // degrees
    static constexpr float START_LEG_DIRECTION = 0.192f;  // radians
    static constexpr float START_HEADING = 4.72f;         // radians
    static constexpr float TURN_DIRECTION_STEP = 4.886922f;  // 280 degrees, added once the turn ends
    static constexpr float TURN_RATE = 10.0f;  // degrees per second for each unit of speed
    static constexpr float START_DELAY_STEP = 1.7f;  // seconds between the cars at a level start
    static constexpr int LOADED_FRAME = 24;          // a loaded car leaves showing this frame
    static const wchar_t* const TEXTURES[KINDS];

    // Car index (0..2) of a season (0..4) with the car-speed factor; the
    // picture comes from the game's resource manager.
    CCar(int index, int season, float speedFactor, const CarRoute& route);

    // The warehouse screen's OK: filledSlots cargo slots worth cargoValue. A
    // car whose cargo is worth nothing stays.
    void send(int filledSlots, int cargoValue);
    bool isBusy() const { return busy; }
    void update(float dt);
    // Off the route again after a trip away: it starts back in tripTime seconds.
    void reset();
    void draw();

    float x() const { return baseX + offsetX; }
    float y() const { return baseY + offsetY; }

    CTripLabel label;
    float tripTimer = 0.0f;
    int leg = WAITING;
    float offsetX = 0.0f, offsetY = 0.0f;
    float baseX = 0.0f, baseY = 0.0f;
    float startX = 0.0f, startY = 0.0f;
    float turnAngle = START_TURN_ANGLE;
    float legDirection = START_LEG_DIRECTION;
    float heading = START_HEADING;
    // The current leg's values.
    float minGrad = 0.0f;
    int frames = 0;
    float distance = 0.0f;
    float speed = 0.0f;
    float rPov = 0.0f, inert = 0.0f;
    float tripTime = 0.0f;
    float startDelay = 0.0f;
    int loadedSlots = 0;
    int income = 0;
    bool busy = true;
    int loadedLeg = WAITING;
    std::array<Waypoint, CarRoute::MAX_WAYPOINTS> waypoints{};
    Animation sprite;

private:
    void LoadLeg();
    void DriveStraight(float dt);
    void Turn(float dt);
    void TurnStep(float angle, float dt);
    // Shows frame n of the whole picture, whatever the leg's frame range.
    void ShowFrame(int n);
};
