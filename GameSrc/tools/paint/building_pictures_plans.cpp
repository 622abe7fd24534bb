/*
 * Paints houses, windmills, barns and market stands straight into a sketch's still picture and
 * hands back the coordinates a building type needs to add signs and smoke. The Raise functions
 * work back to front, so what is painted later hides the inner edges of what came before; moving a
 * call changes what is covered. Parts that move are queued with Front as closures and run later,
 * when a frame is drawn, in the order they were queued. The Add functions that take places from
 * the returned bodies belong after the Raise call.
 */
#include "building_pictures_plans.h"

#include <algorithm>
#include <cmath>

using namespace tools;

namespace paint::building {

namespace {

constexpr double kDoorWidth = 18, kDoorHeight = 30;
constexpr double kWindowSize = 14;
constexpr double kFlatExtra = 14;  // flat-roofed houses are that much taller, having no roof
constexpr double kSwing = 0.12;  // radians a hanging sign swings to each side

int Index(Side side) { return static_cast<int>(side); }
Side Other(Side side) { return side == Side::kLeft ? Side::kRight : Side::kLeft; }

// The wing on one side of a main house of the given box: lower, under a single slope.
Box WingBox(const Box& main, Side side, double height) {
    // The wing shares the main house's wall line and grows outwards: a house of half width 34 gets
    // its right wing from 34 to 66 beside the door.
    return side == Side::kLeft ? Box{main.x1 - kWingWidth, kGround - height, main.x1, kGround}
                               : Box{main.x2, kGround - height, main.x2 + kWingWidth, kGround};
}

void RaiseWing(cairo_t* cr, const Box& wing, Side side, bool flat, const Look& look) {
    Wall(cr, wing, look);
    if (flat)
        FlatTop(cr, wing.x1, wing.x2, wing.y1, look);
    else
        LeanToRoof(cr, wing.x1, wing.x2, wing.y1 - 10, wing.y1, side == Side::kRight, look);
    Window(cr, (wing.x1 + wing.x2) / 2, kGround - wing.Height() * 0.5, kWindowSize - 2, kWindowSize - 2, look);
}

void AddGlow(BuildingSketch& s, double cx, double cy, double w, double h) {
    // Captures by value because the closure is kept in the sketch and runs in DrawFrame, after the
    // caller's locals are gone. The other closures here do the same.
    s.Front([=](cairo_t* cr, const Moment& m) { Glow(cr, cx, cy, w, h, m); });
}

}  // namespace

HouseBody RaiseHouse(BuildingSketch& s, const HousePlan& plan) {
    cairo_t* cr = s.cr();
    const Look& look = plan.look;
    HouseBody body;
    body.flat = look.grain == Grain::kAdobe;
    // With the default wall of 46, a pitched house is 46 high and 62 at level 3, while a flat one
    // stays at 60: its extra storey is the separate upper block.
    const double wallHeight = plan.wall + (body.flat ? kFlatExtra : 0) + (s.level() == 3 && !body.flat ? kStoreyHeight : 0);
    body.main = {kDoorX - plan.half, kGround - wallHeight, kDoorX + plan.half, kGround};
    const Box& main = body.main;
    const double eave = main.y1;
    body.ridge = body.flat ? eave - 3 : eave - plan.rise;

    // Wing heights come from plan.wall, not wallHeight, so wings keep their size when level 3
    // raises the house: 46 gives about 31 for the first wing and 29 for the second.
    if (s.level() >= 2) body.wing[Index(plan.wing)] = WingBox(main, plan.wing, plan.wall * 0.68);
    if (s.level() >= 3) body.wing[Index(Other(plan.wing))] = WingBox(main, Other(plan.wing), plan.wall * 0.62);
    // Finds the farthest wall for the shadow. An unbuilt wing has zero width and no real position,
    // so it is skipped. With half 34, a wing's centre lies 50 from the door and its outer edge 66,
    // giving a shadow of 74.
    double reach = plan.half;
    for (const Box& wing : body.wing)
        if (wing.Width() > 0) reach = std::max(reach, std::fabs((wing.x1 + wing.x2) / 2 - kDoorX) + kWingWidth / 2);
    GroundShadow(cr, kDoorX, reach + 8);
    for (Side side : {Side::kLeft, Side::kRight})
        if (body.HasWing(side)) RaiseWing(cr, body.Wing(side), side, body.flat, look);

    // The upper block of a flat-roofed house at level 3 stands back on the roof.
    const Box upper{kDoorX - plan.half * 0.62, eave - kStoreyHeight - 4, kDoorX + plan.half * 0.62, eave};
    const bool hasUpper = body.flat && s.level() == 3;
    if (plan.chimney != 0) {
        const double x = kDoorX + plan.chimney;
        // Height of the roof where the chimney stands. On a gable it slides from ridge to eave
        // over half + 7: with half 34 and rise 34, a chimney 20.5 from the door meets the roof 17
        // below the ridge.
        const double roofY = body.flat ? (hasUpper && std::fabs(plan.chimney) < plan.half * 0.62 ? upper.y1 : eave)
                                       : body.ridge + (eave - body.ridge) * std::fabs(plan.chimney) / (plan.half + 7);
        // Reads the ridge before the upper block raises it, so a chimney beside that block is
        // measured from the main roof. With the default stack of 8 the top is 18 above the ridge
        // of a gabled house.
        const double top = std::min(roofY, body.ridge) - 10 - plan.stack;
        Chimney(cr, x, top, roofY + 6, 10);
        body.chimneyTop = {x, top};
    }
    if (hasUpper) {
        Wall(cr, upper, look);
        FlatTop(cr, upper.x1, upper.x2, upper.y1, look);
        Window(cr, kDoorX, upper.y1 + 12, kWindowSize - 2, kWindowSize - 2, look, plan.roundWindows);
        body.ridge = upper.y1 - 3;
    }
    Wall(cr, main, look);
    if (body.flat) {
        FlatTop(cr, main.x1, main.x2, eave, look);
        // Centres the sign between eave and door top, 2 lower. A wall of 46 leaves 30 there, so
        // the size stays at 24; a wall of 40 leaves 24, less a margin of 4, so 20.
        body.gable = {kDoorX, (eave + kGround - kDoorHeight) / 2 + 2};
        body.signSize = std::min(24.0, kGround - kDoorHeight - eave - 4);
    } else {
        GableRoof(cr, main.x1, main.x2, eave, body.ridge, look);
        body.gable = {kDoorX, eave - plan.rise * 0.42};
        body.signSize = std::min(26.0, plan.rise * 0.75);
    }
    if (s.level() == 3 && !body.flat)  // the upper storey's windows
        for (int side = -1; side <= 1; side += 2)
            Window(cr, kDoorX + side * plan.half * 0.52, eave + 11, kWindowSize - 2, kWindowSize - 2, look,
                   plan.roundWindows);
    if (s.level() == 3) AddFlag(s, kDoorX, body.ridge - 22, body.ridge + 3, plan.flag);
    Door(cr, kDoorX, kDoorWidth, kDoorHeight, look);
    const double windowY = kGround - kDoorHeight * 0.62;
    for (int side = -1; side <= 1; side += 2) {
        const double x = kDoorX + side * plan.half * 0.6;
        if (plan.half < 24) continue;  // too narrow for windows beside the door
        Window(cr, x, windowY, kWindowSize, kWindowSize + 1, look, plan.roundWindows);
        if (plan.glow) AddGlow(s, x, windowY, kWindowSize, kWindowSize + 1);
    }
    return body;
}

TowerBody RaiseTower(BuildingSketch& s, const TowerPlan& plan) {
    constexpr double kHeight = 74, kBottomHalf = 24, kTopHalf = 16, kSails = 46, kCap = 21;
    cairo_t* cr = s.cr();
    const Look& look = plan.look;
    TowerBody body;
    body.top = kGround - kHeight - (s.level() == 3 ? 8 : 0);
    GroundShadow(cr, kDoorX, s.level() >= 2 ? 62 : 34);
    for (Side side : {Side::kLeft, Side::kRight}) {
        if (s.level() < 2 || (s.level() == 2 && side != plan.shed)) continue;
        // The shed starts 6 inside the tower's foot so the tower wall, painted later, closes the
        // join. The wall narrows from 24 to 16, yet at the lean-to's top, 37 up, its half width is
        // still about 20 against the shed's 18.
        const double inner = side == Side::kLeft ? kDoorX - kBottomHalf + 6 : kDoorX + kBottomHalf - 6;
        const double outer = side == Side::kLeft ? inner - 40 : inner + 40;
        Box shed{std::min(inner, outer), kGround - 28, std::max(inner, outer), kGround};
        Wall(cr, shed, look);
        LeanToRoof(cr, shed.x1, shed.x2, shed.y1 - 9, shed.y1, side == Side::kRight, look);
        // The tower hides the inner 6, so a shift of 3 outwards centres the door on the 34 that
        // stay visible.
        Door(cr, (outer + inner) / 2 + (side == Side::kLeft ? -3 : 3), 12, 18, look);
        body.shed[Index(side)] = shed;
    }
    TowerWall(cr, kDoorX, body.top, kGround, kTopHalf, kBottomHalf, look);
    if (s.level() == 3) {  // a gallery round the tower
        const double y = body.top + 26;
        cairo_rectangle(cr, kDoorX - 27, y, 54, 4);
        FillOutlined(cr, Hex(palette::kWood), Ink(), 1.5);
        for (double x = kDoorX - 25; x <= kDoorX + 25; x += 6.25) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 8);
        }
        cairo_move_to(cr, kDoorX - 27, y - 8);
        cairo_line_to(cr, kDoorX + 27, y - 8);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    ConeRoof(cr, kDoorX, kCap, body.top + 3, body.top - 20, look);
    Window(cr, kDoorX, kGround - 44, 9, 9, look, true);
    Door(cr, kDoorX, 14, 22, look);
    body.hub = {kDoorX, body.top - 2};
    const double radius = kSails + (s.level() == 3 ? 2 : 0);
    const uint32_t cloth = plan.cloth;
    const Spot hub = body.hub;
    // A quarter turn per loop joins up without a jump as long as the sails look alike after 90
    // degrees. The 0.35 tilts them about 20 degrees at rest.
    AddTurning(s, 0.25, [=](cairo_t* cr, double angle) { Sails(cr, hub.x, hub.y, radius, angle + 0.35, cloth); });
    if (s.level() == 3) AddFlag(s, kDoorX, body.top - 40, body.top - 19, palette::kRed);
    return body;
}

BarnBody RaiseBarn(BuildingSketch& s, const BarnPlan& plan) {
    constexpr double kHalf = 42, kWall = 42, kRise = 38, kSiloHalf = 11, kSiloHeight = 88;
    cairo_t* cr = s.cr();
    const Look& look = plan.look;
    BarnBody body;
    body.main = {kDoorX - kHalf, kGround - kWall, kDoorX + kHalf, kGround};
    const double eave = body.main.y1, ridge = eave - kRise;
    GroundShadow(cr, kDoorX, kHalf + (s.level() >= 2 ? 30 : 8));
    if (s.level() >= 2) {
        const double x = plan.silo == Side::kRight ? body.main.x2 + 13 : body.main.x1 - 13;
        const double top = kGround - kSiloHeight;
        cairo_rectangle(cr, x - kSiloHalf, top, 2 * kSiloHalf, kSiloHeight);
        FillShaded(cr, Hex(0xD8DCE0), Hex(0x9AA4AE), top, kGround, Ink(), kLine);
        for (double y = top + 10; y < kGround; y += 10) {
            cairo_move_to(cr, x - kSiloHalf, y);
            cairo_line_to(cr, x + kSiloHalf, y);
        }
        SetColour(cr, Hex(0x6A7480, 0.5));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x - kSiloHalf - 1, top + 1);
        cairo_curve_to(cr, x - kSiloHalf, top - 15, x + kSiloHalf, top - 15, x + kSiloHalf + 1, top + 1);
        cairo_close_path(cr);
        FillOutlined(cr, look.cover == Cover::kSnow ? Hex(0xFFFFFF) : Hex(look.roof), Ink(), 2);
    }
    if (s.level() == 3) {
        // The wing takes the side the silo leaves free; on the same side the two would overlap.
        const Side side = plan.silo == Side::kRight ? Side::kLeft : Side::kRight;
        const Box wing = WingBox(body.main, side, 26);
        Wall(cr, wing, look);
        LeanToRoof(cr, wing.x1, wing.x2, wing.y1 - 10, wing.y1, side == Side::kRight, look);
        // a cupola on the ridge, behind the roof's top
        cairo_rectangle(cr, kDoorX - 7, ridge - 12, 14, 16);
        FillOutlined(cr, Hex(look.wall), Ink(), 2);
        cairo_rectangle(cr, kDoorX - 3, ridge - 9, 6, 8);
        FillOutlined(cr, Hex(0x3A2010), Ink(), 1.2);
        GableRoof(cr, kDoorX - 7, kDoorX + 7, ridge - 12, ridge - 22, look);
    }
    Wall(cr, body.main, look);
    GambrelRoof(cr, body.main.x1, body.main.x2, eave, ridge, look);
    BarnDoor(cr, kDoorX, 32, 34, look);
    body.gable = {kDoorX, eave - 17};
    for (int side = 0; side < 2; ++side) {
        // At 30 from the middle, a window 14 wide spans 23 to 37, clear of the door's edge at 16
        // and the wall's at 42. Slot 0 is left, slot 1 right.
        const double x = kDoorX + (side ? 30 : -30), y = kGround - 23;
        RoundedRect(cr, x - 7, y - 6, 14, 12, 2);
        FillOutlined(cr, Hex(0x3A2010), Ink(), 2);
        cairo_rectangle(cr, x - 7, y - 6, 14, 12);
        SetColour(cr, Hex(look.trim));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        body.stall[side] = {x, y};
    }
    if (s.level() == 3) AddFlag(s, kDoorX, ridge - 40, ridge - 22, palette::kYellow);
    return body;
}

StandBody RaiseStand(BuildingSketch& s, const StandPlan& plan) {
    cairo_t* cr = s.cr();
    const Look& look = plan.look;
    const double half = s.level() == 1 ? 32 : 40;
    StandBody body;
    body.awning = kGround - 66;
    body.counter = {kDoorX - half - 3, kGround - 22, kDoorX + half + 3, kGround};
    body.board = {kDoorX, body.awning - 17};
    GroundShadow(cr, kDoorX, half + 12);
    if (s.level() == 3) {  // a peaked canvas top over the awning
        cairo_move_to(cr, kDoorX - half - 4, body.awning + 2);
        cairo_line_to(cr, kDoorX, body.awning - 28);
        cairo_line_to(cr, kDoorX + half + 4, body.awning + 2);
        cairo_close_path(cr);
        FillShaded(cr, Hex(plan.canvas), Darker(Hex(plan.canvas), 0.12), body.awning - 28, body.awning, Ink(), 2.2);
        for (double t : {-0.5, 0.0, 0.5}) {
            cairo_move_to(cr, kDoorX, body.awning - 28);
            cairo_line_to(cr, kDoorX + t * (half + 4) * 1.6, body.awning + 2);
        }
        SetColour(cr, Hex(plan.stripe, 0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        AddFlag(s, kDoorX, body.awning - 46, body.awning - 27, plan.stripe);
    }
    Wall(cr, {kDoorX - half, kGround - 62, kDoorX + half, body.counter.y1}, look);
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, kDoorX + side * (half + 1) - 2, body.awning, 4, kGround - body.awning);
        FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.5);
    }
    // Look is filled by position here, so its field order matters: wood planks replace the wall's
    // colour and grain, the rest is passed on.
    Wall(cr, body.counter, {palette::kWood, look.roof, look.trim, look.door, Grain::kPlanks, look.cover});
    cairo_rectangle(cr, body.counter.x1, body.counter.y1, body.counter.Width(), 4);
    FillOutlined(cr, Hex(plan.stripe), Ink(), 1.5);
    for (int side = -1; side <= 1; side += 2) {  // the sign's two posts
        cairo_move_to(cr, kDoorX + side * 8, body.awning);
        cairo_line_to(cr, kDoorX + side * 8, body.board.y);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    Awning(cr, kDoorX - half - 6, kDoorX + half + 6, body.awning, 13, plan.stripe, plan.canvas);
    return body;
}

// ---- pieces the building types add -----------------------------------------------

void AddSign(BuildingSketch& s, Spot at, double size, int product) {
    Sign(s.cr(), at.x, at.y, size, product);
    s.Front([=](cairo_t* cr, const Moment& m) { Sparkles(cr, at.x, at.y, size, m, false); });
}

void AddHangingSign(BuildingSketch& s, double wallX, Spot pivot, double size, int product) {
    SignArm(s.cr(), wallX, pivot.x, pivot.y);
    const double phase = pivot.x * 0.013;  // signs of one building swing out of step
    s.Front([=](cairo_t* cr, const Moment& m) {
        // phase counts in turns: signs 50 apart differ by 0.65 of a swing. The factor 2 is whole,
        // so two full swings fit while spin goes from 0 to 1; energy 0 leaves the sign hanging
        // straight.
        const double angle = m.energy * kSwing * std::sin(2 * M_PI * (m.spin * 2 + phase));
        HangingSign(cr, pivot.x, pivot.y, size, angle, product);
        Sparkles(cr, pivot.x, pivot.y + 6 + size / 2, size, m, false);
    });
}

void AddRecipeSigns(BuildingSketch& s, const HouseBody& body, Side first) {
    constexpr double kSize = 14, kReach = 9;
    // Recipe 0 is left to the main sign, so counting starts at 1: level 2 shows recipe 1, level 3
    // also recipe 2 on the other side. `first` has to match the plan's wing, or at level 2 the
    // sign finds no wing and is left out.
    for (int recipe = 1; recipe < s.Recipes() && recipe < s.level(); ++recipe) {
        const Side side = recipe == 1 ? first : Other(first);
        if (!body.HasWing(side)) continue;
        const Box& wing = body.Wing(side);
        const double wallX = side == Side::kLeft ? wing.x1 : wing.x2;
        const double dir = side == Side::kLeft ? -1 : 1;
        // Keeps 2 free at the frame's edge, where DrawFrame clips: a sign 14 wide may have its
        // pivot no nearer than 9.
        const double x = std::clamp(wallX + dir * kReach, kSize / 2 + 2, kFrameSize - kSize / 2 - 2);
        AddHangingSign(s, wallX, {x, wing.y1 + 3}, kSize, s.Product(recipe));
    }
}

void AddSmoke(BuildingSketch& s, Spot from, double size, bool steam) {
    s.Front([=](cairo_t* cr, const Moment& m) { Smoke(cr, from.x, from.y, m, size, steam); });
}

void AddFlag(BuildingSketch& s, double x, double top, double base, uint32_t colour) {
    // The pole goes into the still picture at once, so call this after painting the roof it stands
    // on; y grows downwards, so top is less than base.
    Pole(s.cr(), x, top, base);
    s.Front([=](cairo_t* cr, const Moment& m) { Flag(cr, x + 1.5, top + 1, m, colour); });
}

void AddTurning(BuildingSketch& s, double turns, std::function<void(cairo_t*, double angle)> draw) {
    s.Front([=](cairo_t* cr, const Moment& m) { draw(cr, 2 * M_PI * turns * m.spin); });
}

}  // namespace paint::building
