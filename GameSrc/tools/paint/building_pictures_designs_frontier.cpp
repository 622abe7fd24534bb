// The buildings first put up in the desert (adobe with flat roofs), the frozen
// north (log houses under snow) and the tropics (bamboo under thatch).
#include <algorithm>
#include <cmath>

#include "building_pictures_designs.h"
#include "building_pictures_plans.h"

using namespace tools;

namespace paint::building {

namespace {

// Turns each building type into a picture by raising a main body (house, tower, barn or stand) and
// then dressing it with signs, smoke and props. Most placements hang off the positions the raised
// body returns, so raising comes first. Still parts go straight onto the sketch's cairo context,
// where later drawing covers earlier, while moving parts are handed over as callbacks that draw
// from a Moment or an angle. The sketch's level decides which extra props appear and where some
// stand. The outside world reaches these functions through the table at the end, which pairs each
// with its type name.
constexpr int kDesertSeason = 3, kNorth = 4, kTropics = 5;

// Changes only the look and leaves the rest of the plan at its defaults. The plan is returned by
// value, so a design can repaint walls or add a chimney without touching another building. Such
// changes must be made before RaiseHouse is called, as the house is raised from the plan.
HousePlan PlanOf(int season) {
    HousePlan plan;
    plan.look = SeasonLook(season);
    return plan;
}

// A bundle of cut canes or stalks leaning on the ground.
void Stalks(cairo_t* cr, double x, double ground, uint32_t colour) {
    // Seven stalks stand 2.5 apart at the foot but 1.2 apart at the tip, so the bundle narrows
    // from 15 wide to 7.2 as it rises.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, x + i * 2.5, ground);
        cairo_line_to(cr, x + i * 1.2, ground - 24);
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Keeping the path lets the same lines be stroked again in colour. The second pass is 2 wide
    // over 3.6, which leaves an ink edge of 0.8 on each side.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(colour));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The tie sits halfway up, where the outer stalks are 3 * 1.85 = 5.55 from the middle, so a
    // band reaching 6 each way spans them.
    cairo_rectangle(cr, x - 6, ground - 12, 12, 3);
    FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 1);
}

// A coil of rope lying on the ground.
void RopeCoil(cairo_t* cr, double x, double ground) {
    // Rings go from the bottom up, with sizes 10, 8.5 and 7, each 3 higher than the last, so the
    // upper turns lie over the lower ones and the coil tapers.
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, x, ground - 3 - i * 3, 10 - i * 1.5, 4);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xD9B070));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Boards stacked on two bearers.
void Planks(cairo_t* cr, double x, double ground, int count) {
    // Boards are 4 high and rise by 4, so they touch without gaps, and every second one is pushed
    // 2 to the right for an uneven stack. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        cairo_rectangle(cr, x - 14 + (i % 2) * 2, ground - 6 - i * 4, 28, 4);
        FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 1.3);
    }
}

// A heap of wrapped presents.
void Presents(cairo_t* cr, double x, double ground) {
    // Here dx is the middle of a box, measured from x. The first two span -15 to -1 and 1 to 13,
    // and the third spans -6 to 4, bridging the gap between them.
    const struct { double dx, w, h; uint32_t colour; } boxes[] = {
        {-8, 14, 12, palette::kRed}, {7, 12, 10, 0x4FA0E0}, {-1, 10, 9, palette::kYellow}};
    double y = ground;
    for (int i = 0; i < 3; ++i) {
        const auto& b = boxes[i];
        // The third box is lifted by 12, the height of the first, so it rests on that one. Being
        // last, it is also painted over both.
        const double top = (i == 2 ? y - 12 : y) - b.h;
        cairo_rectangle(cr, x + b.dx - b.w / 2, top, b.w, b.h);
        FillOutlined(cr, Hex(b.colour), Ink(), 1.4);
        cairo_move_to(cr, x + b.dx, top);
        cairo_line_to(cr, x + b.dx, top + b.h);
        SetColour(cr, Hex(palette::kWhite));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// ---- the desert ---------------------------------------------------------------------------

void SugarMill(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    // The chimney has to be in the plan before the house is raised, because the smoke below starts
    // from the chimneyTop that RaiseHouse hands back.
    plan.chimney = -16;
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.8, true);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the crushing rollers' great gear beside the house
    AddTurning(s, 0.125, [](cairo_t* cr, double a) { Cog(cr, 128, kGround - 20, 16, a, 10, 0xA8A4A0); });
    // The negative rate turns the small gear against the big one. Their centres are 18 across and
    // 12 down from each other, about 21.6 apart, which is less than the sizes 16 + 8, so the teeth
    // reach into each other.
    AddTurning(s, -0.2, [](cairo_t* cr, double a) { Cog(cr, 146, kGround - 8, 8, a, 8, 0xC8A040); });
    Stalks(s.cr(), 108, kGround + 8, 0x8AC04A);
    if (s.level() >= 2) Stalks(s.cr(), 12, kGround + 8, 0x8AC04A);
}

void AgavePress(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    plan.flag = 0x6FC8D8;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the stone wheel rolling round its pit, and the syrup simmering
    Ellipse(cr, 30, kGround + 6, 22, 7);
    FillOutlined(cr, Hex(0xB89870), Ink(), 2);
    // The wheel's middle is 8 above the ground line and its size is 13, so its rim dips 5 below
    // that line, into the pit centred 6 below. Move the two together.
    AddTurning(s, 0.125, [](cairo_t* cr, double a) { Wheel(cr, 30, kGround - 8, 13, a, 6, 0xB0ACA8); });
    Kettle(cr, 128, kGround + 8, 0.8, 0xC88A2A);
    s.Front([](cairo_t* cr, const Moment& m) { Bubbles(cr, 128, kGround - 10, 16, m, 0xE0A040); });
}

void CandyShop(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    plan.look.wall = 0xF8C8D8;
    plan.look.trim = 0xE0508A;
    plan.flag = 0xE0508A;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // The recipe signs are told the side of the wing, so this must be the same value the house was
    // raised with.
    AddRecipeSigns(s, house, plan.wing);
    Awning(s.cr(), house.main.x1 + 2, house.main.x2 - 2, house.main.y1 + 15, 6, 0xE0508A, palette::kWhite);
    // a big lollipop turning on the roof
    const Spot pop{house.main.x1 + 13, house.main.y1 - 16};
    // The position is captured by value, so the callback holds its own copy and does not depend on
    // this function's locals still existing.
    AddTurning(s, 0.5, [=](cairo_t* cr, double a) { Lollipop(cr, pop.x, pop.y, 9, a); });
}

void SpiceMill(BuildingSketch& s) {
    // The tower takes a bare Look and not a HousePlan, so the season's look is fetched directly
    // and its flat desert roof replaced with red tiles before raising.
    Look look = SeasonLook(kDesertSeason);
    look.cover = Cover::kTiles;
    look.roof = 0xC8553A;
    RaiseTower(s, {look, 0xF49A2E, Side::kRight});
    AddHangingSign(s, 62, {46, kGround - 44}, 18, s.Product(0));
    cairo_t* cr = s.cr();
    // strings of red chillies drying by the door
    for (double x : {96.0, s.level() >= 2 ? 26.0 : 34.0}) {
        // Each string has six pods 4.5 apart, from kGround - 38 down to kGround - 15.5, leaning
        // alternately left and right. One string hangs at 96, the other at 34 on level 1 and at 26
        // from level 2.
        for (int i = 0; i < 6; ++i) {
            // Saving and restoring around each pod undoes its shift and tilt. Without this the
            // transforms would add up and the later pods would wander off.
            cairo_save(cr);
            cairo_translate(cr, x + (i % 2 ? 2.5 : -2.5), kGround - 38 + i * 4.5);
            cairo_rotate(cr, i % 2 ? -0.5 : 0.5);
            Ellipse(cr, 0, 0, 2, 4);
            FillOutlined(cr, Hex(palette::kRed), Ink(), 1);
            cairo_restore(cr);
        }
    }
}

void JamKitchen(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    plan.look.wall = 0xF4D4B0;
    plan.look.trim = 0x8A3A8A;
    plan.chimney = 18;
    plan.wing = Side::kLeft;
    plan.flag = 0x8A3A8A;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.8);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    Kettle(s.cr(), 130, kGround + 8, 1.0, 0x8A2A6A);
    s.Front([](cairo_t* cr, const Moment& m) {
        Bubbles(cr, 130, kGround - 13, 20, m, 0xB03A8A);
        // The kettle's steam uses a changed copy of the moment: flow is moved on by 0.4, so it
        // runs out of step with smoke drawn from m itself, and the fourth field is zeroed. The sum
        // is not wrapped, so a flow of 0.7 arrives as 1.1. The values are given by position and
        // must follow the field order of Moment.
        Smoke(cr, 132, kGround - 18, Moment{m.spin, m.flow + 0.4, m.energy, 0, m.working}, 0.6, true);
    });
}

void TortillaBakery(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    plan.glow = true;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the clay oven beside the house, fire in its mouth and smoke from its top
    const double ovenX = s.level() >= 3 ? 140 : 24;
    // Oven, glow and smoke all take their place from ovenX, so they move together when level 3
    // shifts the oven from the left side to the right.
    DomeOven(s.cr(), ovenX, kGround + 8, 1.15);
    s.Front([=](cairo_t* cr, const Moment& m) { Glow(cr, ovenX, kGround + 3, 11, 8, m); });
    AddSmoke(s, {ovenX, kGround - 14}, 0.9);
    if (s.level() >= 2) Sack(s.cr(), 116, kGround + 8, 0.7, 0xF4E0A0);
}

void RopeWorks(BuildingSketch& s) {
    HousePlan plan = PlanOf(kDesertSeason);
    plan.half = 34;
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the twisting wheel and the strands it winds, stretched to a post
    const Spot wheel{136, kGround - 26};
    Pole(cr, 136, wheel.y, kGround + 6);
    // The three strands start 3 apart sideways at the wheel's hub and end 2 apart in height at x =
    // 106. They form one path and are inked by a single stroke.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, wheel.x + i * 3, wheel.y);
        cairo_line_to(cr, 106, kGround - 6 + i * 2);
    }
    SetColour(cr, Hex(0xB08A50));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    AddTurning(s, 0.25, [=](cairo_t* cr, double a) { Wheel(cr, wheel.x, wheel.y, 12, a, 6, palette::kWood); });
    RopeCoil(cr, 112, kGround + 10);
    if (s.level() >= 2) RopeCoil(cr, 20, kGround + 10);
}

void TacoStand(BuildingSketch& s) {
    const StandBody stand = RaiseStand(s, {SeasonLook(kDesertSeason), 0x3FA34A, 0xF49A2E});
    cairo_t* cr = s.cr();
    // a grill on the counter
    cairo_rectangle(cr, kDoorX + 6, stand.counter.y1 - 8, 22, 8);
    FillOutlined(cr, Hex(0x3A3A44), Ink(), 1.8);
    // The callback's own cr hides the outer one on purpose: moving parts must draw on the context
    // they are given at that moment. Glow and smoke are centred at kDoorX + 17, the middle of a
    // grill that starts at 6 and is 22 wide.
    s.Front([=](cairo_t* cr, const Moment& m) {
        Glow(cr, kDoorX + 17, stand.counter.y1 - 3, 18, 4, m);
        Smoke(cr, kDoorX + 17, stand.counter.y1 - 10, m, 0.7, false);
    });
    AddSign(s, stand.board, stand.signSize, s.Product(0));
    if (s.level() >= 2) Crate(cr, 20, kGround + 6, 0.9, 0x8AC04A);
    if (s.level() == 3) Crate(cr, 140, kGround + 6, 0.9, palette::kRed);
}

// ---- the frozen north ---------------------------------------------------------------------

void Sawmill(BuildingSketch& s) {
    HousePlan plan = PlanOf(kNorth);
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the saw bench: a log riding into the spinning blade
    const double benchX = 128, benchTop = kGround - 12;
    cairo_rectangle(cr, benchX - 18, benchTop, 36, 4);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.5);
    // Stepping by 2 visits only -1 and 1, one leg on each side. A leg starts under the 4-thick top
    // at kGround - 8 and is 12 long, so it ends at kGround + 4.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, benchX + side * 14 - 1.5, benchTop + 4, 3, kGround + 4 - benchTop - 4);
        FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.2);
    }
    AddTurning(s, 1.0, [=](cairo_t* cr, double a) { SawBlade(cr, benchX + 4, benchTop - 4, 12, a); });
    // The log lies on the bench and ends at benchX + 2, while the blade, of size 12 around benchX
    // + 4, starts at benchX - 8. That overlap of 10 makes the log look partly cut, so moving
    // either one needs the other checked.
    RoundedRect(cr, benchX - 22, benchTop - 9, 24, 9, 4);
    FillOutlined(cr, Hex(0xB07A40), Ink(), 1.5);
    s.Front([=](cairo_t* cr, const Moment& m) { Flakes(cr, benchX + 10, benchTop - 6, 1, m, 0xE8C08A); });
    LogPile(cr, 24, kGround + 8, 0.9);
    if (s.level() >= 2) Planks(cr, 146, kGround + 12, 3);
}

void HayBarn(BuildingSketch& s) {
    const BarnBody barn = RaiseBarn(s, {SeasonLook(kNorth), Side::kRight});
    AddSign(s, barn.gable, barn.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // The heaps follow whatever stalls the barn reports, so a barn with more stalls gets more hay
    // without a change here.
    for (const Spot& stall : barn.stall) {  // hay heaped in the stalls
        Ellipse(cr, stall.x, stall.y + 3, 6, 3);
        SetColour(cr, Hex(0xE8C25A));
        cairo_fill(cr);
    }
    // a hoist beam out of the wall lifts bales up to the loft
    const double x = barn.main.x1 - 12, beamY = barn.main.y1 + 2;
    // The beam runs from 3 beyond the rope to 2 inside the wall: with x 12 left of the wall, its
    // width is 12 + 5 = 17. The small overlap hides the joint.
    cairo_rectangle(cr, x - 3, beamY - 2, barn.main.x1 - x + 5, 4);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.2);
    s.Front([=](cairo_t* cr, const Moment& m) {
        // The cosine makes the bale rise and sink smoothly and return to its start after one whole
        // spin. At full energy the rope is 28 long at spin 0 and 28 - 16 = 12 at spin 0.5; at zero
        // energy the bale stays down at 28.
        const double drop = 28 - m.energy * 16 * (0.5 - 0.5 * std::cos(2 * M_PI * m.spin));
        cairo_move_to(cr, x, beamY + 2);
        cairo_line_to(cr, x, beamY + drop);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        HayBale(cr, x, beamY + drop + 9, 0.6);
        Flakes(cr, x, beamY + drop + 4, -1, m, 0xE8C25A);
    });
    HayBale(cr, 110, kGround + 12, 0.8);
    if (s.level() >= 2) HayBale(cr, 128, kGround + 16, 0.8);
}

void WeavingMill(BuildingSketch& s) {
    HousePlan plan = PlanOf(kNorth);
    plan.half = 34;
    plan.glow = true;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the spinning wheel by the door, its spool and the thread between them
    const Spot wheel{30, kGround - 18};
    cairo_move_to(cr, wheel.x, wheel.y);
    cairo_line_to(cr, wheel.x - 8, kGround + 6);
    cairo_move_to(cr, wheel.x, wheel.y);
    cairo_line_to(cr, wheel.x + 8, kGround + 6);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    AddTurning(s, 0.25, [=](cairo_t* cr, double a) { Wheel(cr, wheel.x, wheel.y, 12, a, 8, palette::kWoodLight); });
    s.Front([=](cairo_t* cr, const Moment& m) {
        // Four shakes per spin, at most 1.5 each way, and none when energy is zero. Thread end and
        // spool share the value, so they stay joined.
        const double wobble = m.energy * 1.5 * std::sin(2 * M_PI * m.spin * 4);
        cairo_move_to(cr, wheel.x, wheel.y - 12);
        cairo_line_to(cr, wheel.x + 20, wheel.y - 14 + wobble);
        SetColour(cr, Hex(0xF4ECD8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The spool is drawn after the thread and covers its last 2 units. Its middle is at
        // wheel.y - 14 + wobble, just where the thread ends.
        RoundedRect(cr, wheel.x + 18, wheel.y - 19 + wobble, 7, 10, 2);
        FillOutlined(cr, Hex(0xF4ECD8), Ink(), 1.2);
    });
    Crate(cr, 130, kGround + 8, 0.9, 0x8FB0E0);
}

void SheepFarm(BuildingSketch& s) {
    const BarnBody barn = RaiseBarn(s, {SeasonLook(kNorth), Side::kRight});
    AddSign(s, barn.gable, barn.signSize, s.Product(0));
    // the sheep in their pen in front, seen through the fence
    const Spot sheep[] = {{20, kGround + 14}, {40, kGround + 18}, {122, kGround + 18}};
    // Level 1 shows two sheep and level 2 shows three; the minimum keeps level 3 from reading past
    // the array. The third sheep stands at 122, behind the fence piece that also arrives at level
    // 2.
    for (int i = 0; i < std::min(3, s.level() + 1); ++i) {
        const Spot at = sheep[i];
        // Behind is used here, not Front, so that the still fence drawn below covers the sheep's
        // legs.
        s.Behind([=](cairo_t* cr, const Moment& m) { Sheep(cr, at.x, at.y, m, i); });
    }
    Fence(s.cr(), 4, 54, kGround + 22, palette::kPaper);
    if (s.level() >= 2) Fence(s.cr(), 108, 136, kGround + 22, palette::kPaper);
    s.Front([](cairo_t* cr, const Moment& m) { Flakes(cr, 30, kGround + 4, 1, m, 0xFFFFFF); });
}

void Tailor(BuildingSketch& s) {
    HousePlan plan = PlanOf(kNorth);
    plan.wing = Side::kLeft;
    plan.flag = 0x4FA0E0;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    // a washing line from the wall to a post, the clothes swinging on it
    const double x1 = house.main.x2, x2 = 150, y = kGround - 34;
    Pole(s.cr(), x2, y - 2, kGround + 6);
    cairo_move_to(s.cr(), x1, y);
    // Both control points hang 4 lower than the ends, which makes the line sag by 3 in the middle
    // (three quarters of 4).
    cairo_curve_to(s.cr(), x1 + 10, y + 4, x2 - 10, y + 4, x2, y);
    SetColour(s.cr(), Ink());
    cairo_set_line_width(s.cr(), 1.2);
    cairo_stroke(s.cr());
    const uint32_t colours[] = {palette::kRed, 0x4FA0E0, palette::kYellow};
    const int count = std::min(3, s.level() + 1);
    for (int i = 0; i < count; ++i) {
        // Dividing by count + 1 spaces the clothes evenly and keeps them off both ends: two hang
        // at 1/3 and 2/3 of the line, three at the quarters.
        const double cx = x1 + (x2 - x1) * (i + 1) / (count + 1);
        const uint32_t colour = colours[i];
        s.Front([=](cairo_t* cr, const Moment& m) {
            // Moving the origin to the hanging point first makes the garment swing about its top
            // edge. With the two calls swapped, it would swing about the picture's corner.
            cairo_translate(cr, cx, y + 2);
            // Swings twice per spin by up to 0.18 radians, about 10 degrees. The i * 0.3 sets each
            // garment at a different point of the swing, and zero energy lets them hang straight.
            cairo_rotate(cr, m.energy * 0.18 * std::sin(2 * M_PI * (m.spin * 2 + i * 0.3)));
            cairo_move_to(cr, -4, 0);
            cairo_line_to(cr, -8, 4);
            cairo_line_to(cr, -6, 6);
            cairo_line_to(cr, -4, 5);
            cairo_line_to(cr, -4, 14);
            cairo_line_to(cr, 4, 14);
            cairo_line_to(cr, 4, 5);
            cairo_line_to(cr, 6, 6);
            cairo_line_to(cr, 8, 4);
            cairo_line_to(cr, 4, 0);
            cairo_close_path(cr);
            FillOutlined(cr, Hex(colour), Ink(), 1.3);
        });
    }
}

void ToyWorkshop(BuildingSketch& s) {
    HousePlan plan = PlanOf(kNorth);
    plan.look.wall = 0xD9A060;
    plan.look.door = palette::kRed;
    plan.chimney = -16;
    plan.glow = true;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.8);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // From level 2 the pinwheel and the presents change sides: the stick goes from 130 to 20 and
    // the presents from 36 to 140. Both choices test the same level, which keeps them apart.
    const double stick = s.level() >= 2 ? 20 : 130;
    Pole(cr, stick, kGround - 30, kGround + 6);
    AddTurning(s, 0.5, [=](cairo_t* cr, double a) { Pinwheel(cr, stick, kGround - 30, 10, a); });
    s.Front([=](cairo_t* cr, const Moment& m) { Hammer(cr, 112, kGround + 2, m); });
    Presents(cr, s.level() >= 2 ? 140 : 36, kGround + 10);
}

void Carpenter(BuildingSketch& s) {
    HousePlan plan = PlanOf(kNorth);
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    cairo_t* cr = s.cr();
    // the workbench with a board being nailed
    const double x = 130, top = kGround - 10;
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, x + side * 12 - 1.5, top, 3, kGround + 6 - top);
        FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.2);
    }
    cairo_rectangle(cr, x - 16, top - 4, 32, 5);
    FillOutlined(cr, Hex(palette::kWood), Ink(), 1.5);
    // The board's lower edge is at top - 4, exactly the upper edge of the bench, and the hammer
    // below is placed another 4 above the board.
    cairo_rectangle(cr, x - 12, top - 8, 22, 4);
    FillOutlined(cr, Hex(palette::kWoodLight), Ink(), 1.2);
    s.Front([=](cairo_t* cr, const Moment& m) { Hammer(cr, x - 2, top - 12, m); });
    // The stack grows with the building, from three boards at level 1 to five at level 3.
    Planks(cr, 24, kGround + 10, 2 + s.level());
}

// ---- the tropics --------------------------------------------------------------------------

void ChocolateFactory(BuildingSketch& s) {
    HousePlan plan = PlanOf(kTropics);
    plan.look.wall = 0xB8704A;
    plan.look.grain = Grain::kBrick;
    plan.half = 36;
    plan.chimney = -22;
    plan.stack = 18;
    plan.glow = true;
    plan.flag = 0x7A4030;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 1.0);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the mixer's gears turning on the wall, cacao waiting in crates
    const Spot gear{house.main.x2 - 10, house.main.y1 + 12};
    AddTurning(s, 0.125, [=](cairo_t* cr, double a) { Cog(cr, gear.x, gear.y, 9, a, 8, 0xC8A040); });
    // The rates are matched to the sizes: 9 * 0.125 and 6 * 0.1875 both give 1.125, so the rims
    // move equally fast, in opposite directions. Resizing one gear means changing its rate too.
    AddTurning(s, -0.1875, [=](cairo_t* cr, double a) { Cog(cr, gear.x - 12, gear.y + 5, 6, a, 6, 0x9AA4AE); });
    Crate(s.cr(), 130, kGround + 8, 0.9, 0xB0602A);
    if (s.level() >= 2) Crate(s.cr(), 146, kGround + 4, 0.8, 0xB0602A);
}

void Roastery(BuildingSketch& s) {
    HousePlan plan = PlanOf(kTropics);
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the roasting drum on its stand, turned by its crank, smoking from its pipe
    const Spot drum{130, kGround - 16};
    cairo_rectangle(cr, drum.x - 12, drum.y, 24, kGround + 6 - drum.y);
    FillOutlined(cr, Hex(0x5A5A66), Ink(), 1.8);
    cairo_rectangle(cr, drum.x + 6, drum.y - 30, 5, 22);
    FillOutlined(cr, Hex(0x7A7A88), Ink(), 1.5);
    // Smoke leaves from the middle of the pipe's top: the pipe starts at drum.x + 6 and is 5 wide,
    // hence 8.5.
    AddSmoke(s, {drum.x + 8.5, drum.y - 30}, 0.8);
    AddTurning(s, 0.25, [=](cairo_t* cr, double a) { Wheel(cr, drum.x, drum.y, 11, a, 6, 0x8A8A96); });
    Sack(cr, 106, kGround + 10, 0.7, 0x8A6A4A);
    if (s.level() >= 2) Sack(cr, 150, kGround + 10, 0.7, 0x8A6A4A);
}

void Cafe(BuildingSketch& s) {
    HousePlan plan = PlanOf(kTropics);
    plan.chimney = 16;
    plan.stack = 2;
    plan.glow = true;
    plan.wing = Side::kLeft;
    plan.flag = 0x4FA0E0;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.7, true);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    Parasol(s.cr(), 134, kGround + 10, 0.9, palette::kRed);
    // The second parasol is smaller, stands 4 lower and is drawn later, so it overlaps the first
    // where they meet.
    if (s.level() == 3) Parasol(s.cr(), 150, kGround + 14, 0.7, 0x4FA0E0);
}

void Confectioner(BuildingSketch& s) {
    HousePlan plan = PlanOf(kTropics);
    plan.look.wall = 0xF6D6E4;
    plan.look.trim = 0xE05A8A;
    plan.look.door = 0xE05A8A;
    plan.glow = true;
    plan.flag = 0xE05A8A;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    // Copying the one spot keeps the callback from capturing the whole house body. The sparkles
    // are centred on the sign, which hangs at the same place.
    const Spot gable = house.gable;
    s.Front([=](cairo_t* cr, const Moment& m) { Sparkles(cr, gable.x, gable.y, 18, m, true); });
    // This awning is measured up from the ground, unlike the candy shop's, which hangs from the
    // top of the wall, so a taller house leaves it at the same height.
    Awning(s.cr(), house.main.x1 + 2, house.main.x2 - 2, kGround - 36, 6, 0xE05A8A, palette::kWhite);
    Presents(s.cr(), 28, kGround + 10);
}

}  // namespace

const std::vector<NamedDesign>& FrontierDesigns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The functions above are private to this file, so a new design stays out of reach
    // until it has a row here, and its string must match the type's name in the buildings
    // document.
    static const std::vector<NamedDesign> designs = {
        {"SugarMill", SugarMill},     {"AgavePress", AgavePress},   {"CandyShop", CandyShop},
        {"SpiceMill", SpiceMill},     {"JamKitchen", JamKitchen},   {"TortillaBakery", TortillaBakery},
        {"RopeWorks", RopeWorks},     {"TacoStand", TacoStand},     {"Sawmill", Sawmill},
        {"HayBarn", HayBarn},         {"WeavingMill", WeavingMill}, {"SheepFarm", SheepFarm},
        {"Tailor", Tailor},           {"ToyWorkshop", ToyWorkshop}, {"Carpenter", Carpenter},
        {"ChocolateFactory", ChocolateFactory}, {"Roastery", Roastery}, {"Cafe", Cafe},
        {"Confectioner", Confectioner},
    };
    return designs;
}

}  // namespace paint::building
