// car.cpp — a car's drive along its legs, its trip away and its cargo.
#include "level/trade/car.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "shell/backdrop.h"
#include "shell/sound_board.h"

namespace {

// Moves a car through numbered legs, from the waypoints that CarRoute reads. In update, LoadLeg
// fetches a leg's values whenever leg differs from loadedLeg, then DriveStraight or Turn moves the
// car and, at the leg's end, steps leg on. The position is base plus offset: each finished leg's
// offset is folded into the base. CCarPark starts a waiting car, pays its fare once parked and
// calls reset when it is GONE.
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

float RealOf(const tinyxml2::XMLElement* e, const char* name) {
    double value = 0.0;
    QueryDoubleAttribute(e, name, &value);
    return static_cast<float>(value);
}

int IntOf(const tinyxml2::XMLElement* e, const char* name) {
    int value = 0;
    QueryIntAttribute(e, name, &value);
    return value;
}

}  // namespace

const wchar_t* const CCar::TEXTURES[KINDS] = {L"red_car_tex", L"green_car_tex", L"buggy_car_tex", L"snow_car_tex",
                                              L"jeep_car_tex"};

CarRoute CarRoute::Read(const tinyxml2::XMLElement* car) {
    CarRoute route;
    if (!car) return route;
    route.posX = RealOf(car, "pos_x");
    route.posY = RealOf(car, "pos_y");
    route.angle = RealOf(car, "angl");
    route.distance = RealOf(car, "distance");
    route.moveTime = RealOf(car, "move_time");
    route.inert = RealOf(car, "inert");
    route.rPov = RealOf(car, "r_pov");
    route.radius = RealOf(car, "radius");
    route.speed = RealOf(car, "speed");
    // With fewer than seven waypoints the remaining legs keep their zeros; speed 0 makes the car
    // stand there.
    for (const tinyxml2::XMLElement* w = car->FirstChildElement("waypoint"); w && route.waypointCount < MAX_WAYPOINTS;
         w = w->NextSiblingElement("waypoint")) {
        Waypoint& point = route.waypoints[route.waypointCount++];
        point.distance = IntOf(w, "distance");
        point.frames = IntOf(w, "frames");
        point.firstFrame = IntOf(w, "first_frame");
        point.minGrad = IntOf(w, "min_grad");
        point.speed = IntOf(w, "speed");
        point.animSpeed = IntOf(w, "anim_speed");
    }
    return route;
}

// Polar to screen coordinates: y grows downwards, so distance 100 at angle 90 starts 100 pixels
// below the reference point.
float CarRoute::StartX() const { return posX + distance * std::cos(angle * DEGREES); }
float CarRoute::StartY() const { return posY + distance * std::sin(angle * DEGREES); }

CCar::CCar(int index, int season, float speedFactor, const CarRoute& route)
    : sprite(GameTexture(TEXTURES[season >= 0 && season < KINDS ? season : 0]), FRAMES, FPS, 0.0f, 0.0f, FRAME_SIZE,
             FRAME_SIZE) {
    label.place(index);
    sprite.SetHotSpot(HOT_SPOT, HOT_SPOT);
    sprite.SetMode(ANIMATION_MODE);
    sprite.Play();
    startX = baseX = route.StartX();
    startY = baseY = route.StartY();
    rPov = route.rPov;
    inert = route.inert;
    // Spreads out the first arrivals: car 0 may start at once, car 2 after 3.4 seconds.
    startDelay = static_cast<float>(index) * START_DELAY_STEP;
    // A factor of 0 or less (a damaged upgrade list) leaves the trip as it is.
    tripTime = route.moveTime / (speedFactor > 0.0f ? speedFactor : 1.0f);
    waypoints = route.waypoints;
}

void CCar::send(int filledSlots, int cargoValue) {
    if (cargoValue < 1) {
        // Nothing worth the drive: the car stays where it is.
        busy = false;
        return;
    }
    // Only a request: the next update sees loadedSlots above 0 and switches the car to LEAVING.
    loadedSlots = filledSlots;
    // A fare still waiting to be paid is not overwritten; CCarPark sets income back to 0 when it
    // pays.
    if (income == 0) income = cargoValue;
    label.start(income, tripTime);
    PlayGameEffect("CarGo");
    busy = true;
}

void CCar::update(float dt) {
    // Must come before the WAITING return, because the car spends its trip away in that state.
    label.update(dt);
    if (leg == WAITING) {
        if (startDelay > 0.0f) startDelay -= dt;
        return;
    }
    tripTimer += dt;
    if (leg != loadedLeg) LoadLeg();
    sprite.Update(dt);
    if (speed > 0.0f) {
        if (leg == TURNING) Turn(dt);
        else DriveStraight(dt);
    }
    if (loadedSlots > 0) {
        // Just loaded: off it goes from where it stands.
        loadedLeg = leg;
        leg = LEAVING;
        loadedSlots = 0;
        ShowFrame(LOADED_FRAME);
        busy = true;
    }
}

void CCar::LoadLeg() {
    const Waypoint& point = waypoints[std::clamp(leg, 0, CarRoute::MAX_WAYPOINTS - 1)];
    minGrad = static_cast<float>(point.minGrad);
    distance = static_cast<float>(point.distance);
    speed = static_cast<float>(point.speed);
    // The frame range is kept inside the picture's frames.
    frames = std::clamp(point.frames, 1, FRAMES);
    sprite.frameCount = frames;
    sprite.firstFrame = std::clamp(point.firstFrame, 0, frames - 1);
    sprite.SetSpeed(static_cast<float>(point.animSpeed));
    if (leg == TURNING) {
        sprite.Stop();  // the turn sets the frames itself
    } else {
        // The leg runs in the direction the car faces, taken into the right
        // half-turn. The data's distance does not enter: a standing leg has none.
        heading = std::atan(std::tan(legDirection)) + TWO_PI;
    }
    loadedLeg = leg;
}

void CCar::DriveStraight(float dt) {
    const float step = inert * speed * dt;
    const float nextX = offsetX + std::cos(heading) * step;
    const float nextY = offsetY + std::sin(heading) * step;
    // The offset is measured from the leg's start. A step that would pass the end is cut to it: 98
    // pixels done of 100 and a step of 5 stops at 100, so a long frame can't push the car off its
    // route.
    if (std::hypot(nextX, nextY) <= distance) {
        offsetX = nextX;
        offsetY = nextY;
        return;
    }
    offsetX = std::cos(heading) * distance;
    offsetY = std::sin(heading) * distance;
    // GONE is the last leg, so leg must not be raised further; reset takes the car out of it.
    if (leg == GONE) return;
    loadedLeg = leg;
    ++leg;
    baseX += offsetX;
    baseY += offsetY;
    offsetX = offsetY = 0.0f;
}

void CCar::Turn(float dt) {
    const float next = turnAngle - TURN_RATE * speed * dt;
    // Passing this test also means minGrad is below 360, so the division for the frame can't be by
    // zero. With minGrad 280 and 20 frames, angle 320 shows frame 40 * 20 / 80 = 10.
    if (minGrad < next) {
        sprite.SetFrame(static_cast<int>((START_TURN_ANGLE - turnAngle) * static_cast<float>(frames) /
                                         (START_TURN_ANGLE - minGrad)));
        TurnStep(turnAngle, dt);
        turnAngle = next;
        return;
    }
    turnAngle = minGrad;
    sprite.SetFrame(frames - 1);
    TurnStep(minGrad, dt);
    sprite.Play();
    // Changed only after the last TurnStep, which still needs the old direction; the next LoadLeg
    // takes its heading from the new one.
    legDirection += TURN_DIRECTION_STEP;
    leg = TO_WAREHOUSE;
    baseX += offsetX;
    baseY += offsetY;
    offsetX = offsetY = 0.0f;
}

void CCar::TurnStep(float angle, float dt) {
    const float d = angle * DEGREES + legDirection;
    // The car covers rPov pixels for each degree turned: speed 5 over 0.02 seconds turns it 1
    // degree and moves it rPov pixels.
    const float step = rPov * TURN_RATE * dt * speed;
    offsetX += std::cos(d) * step;
    offsetY += std::sin(d) * step;
}

void CCar::ShowFrame(int n) {
    sprite.firstFrame = 0;
    sprite.frameCount = FRAMES;
    sprite.SetFrame(n);
}

// Leaves busy and income alone: CCarPark needs both to pay the fare when the car parks again.
void CCar::reset() {
    baseX = startX;
    baseY = startY;
    offsetX = offsetY = 0.0f;
    leg = loadedLeg = WAITING;
    loadedSlots = 0;
    heading = START_HEADING;
    turnAngle = START_TURN_ANGLE;
    legDirection = START_LEG_DIRECTION;
    // The trip away is simply a longer wait before the next start.
    startDelay = tripTime;
}

void CCar::draw() { sprite.Render(x(), y()); }
