// The buildings first put up on the green farm (red planks, shingles) and on
// the prairie (painted boards). Each reads as what it makes: its sign carries
// the icon of its first recipe's product, and its moving parts show the work.
#include "building_pictures_designs.h"

#include <algorithm>
#include <cmath>

#include "building_pictures_plans.h"

using namespace tools;

namespace paint::building {

namespace {

// The season numbers handed to SeasonLook.
constexpr int kFarm = 1, kPrairie = 2;

// Starts from the season's look and replaces four colours, so all else in it stays as SeasonLook
// set it. Callers change grain or cover afterwards.
Look Painted(int season, uint32_t wall, uint32_t roof, uint32_t trim, uint32_t door) {
    Look look = SeasonLook(season);
    look.wall = wall;
    look.roof = roof;
    look.trim = trim;
    look.door = door;
    return look;
}

// The moment shifted along the work loop, so alike parts do not move in step.
Moment Later(Moment m, double loops) {
    // Suits motion that repeats every loop and is scaled by energy, as in CowHead, where the shift
    // cannot disturb the resting pose. A stream from ForEachRising would jump: shifted by 0.3, its
    // first item has age 0.3 in frame 25 but 1.34 in frame 26, past its life.
    m.spin += loops;
    m.flow += loops;
    return m;
}

// ---- the green farm ------------------------------------------------------------------

void Cowshed(BuildingSketch& s) {
    const BarnBody barn = RaiseBarn(s, {SeasonLook(kFarm), Side::kRight});
    AddSign(s, barn.gable, barn.signSize, s.Product(0));
    // Level 1 shows one cow; levels 2 and 3 show two, because of the cap.
    for (int i = 0; i < std::min(2, s.level()); ++i) {  // the cows look out of the stalls
        const Spot at = barn.stall[i];
        // The callback runs for each frame, long after this function has returned, so it captures
        // the spot and the index by value. What is painted through s.cr() is drawn once, while the
        // design runs.
        s.Front([=](cairo_t* cr, const Moment& m) { CowHead(cr, at.x, at.y + 3, Later(m, i * 0.3)); });
    }
    MilkCan(s.cr(), 22, kGround + 2, 0.8);
    MilkCan(s.cr(), 32, kGround + 6, 0.8);
    if (s.level() == 3) MilkCan(s.cr(), 140, kGround + 8, 0.8);
}

// Begins with the farm look and swaps in pale stone walls and a dark door before the tower is
// raised, since RaiseTower takes the finished look.
void Mill(BuildingSketch& s) {
    Look look = SeasonLook(kFarm);
    look.wall = 0xF2EADA;
    look.grain = Grain::kStone;
    look.door = palette::kWoodDark;
    const TowerBody tower = RaiseTower(s, {look, palette::kPaper, Side::kLeft});
    AddHangingSign(s, 98, {114, kGround - 44}, 18, s.Product(0));
    Sack(s.cr(), 112, kGround + 4, 0.8, 0xF4ECD8);
    Sack(s.cr(), 124, kGround + 6, 0.8, 0xF4ECD8);
    if (s.level() >= 2) {
        // The shed on the left is consulted only from level 2 on, and the extra sack is placed 6
        // in from its left edge.
        const Box& shed = tower.shed[static_cast<int>(Side::kLeft)];
        Sack(s.cr(), shed.x1 + 6, kGround + 5, 0.75, 0xF4ECD8);
    }
    if (s.level() == 3) Crate(s.cr(), 140, kGround + 8, 0.8, 0xE8C25A);
}

void Bakery(BuildingSketch& s) {
    // The plan must be complete before RaiseHouse, because the smoke and signs below take their
    // places from the body it returns.
    HousePlan plan;
    plan.look = Painted(kFarm, 0xF6E2BC, 0xC8553A, palette::kWhite, palette::kWoodDark);
    plan.look.grain = Grain::kPlaster;
    plan.look.cover = Cover::kTiles;
    plan.rise = 28;
    plan.chimney = -18;
    plan.glow = true;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 1.0);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    // Wing is asked for only after HasWing has confirmed it, so a house without a right wing gets
    // just the main chimney.
    if (house.HasWing(Side::kRight)) {  // the bread oven's own chimney
        const Box& wing = house.Wing(Side::kRight);
        // The chimney top and the smoke share one point, 18 in from the wing's left edge and 22
        // above its top. Moving one means moving the other.
        Chimney(s.cr(), wing.x1 + 18, wing.y1 - 22, wing.y1 - 4, 8);
        AddSmoke(s, {wing.x1 + 18, wing.y1 - 22}, 0.8);
    }
    Sack(s.cr(), 14, kGround + 10, 0.75, 0xF4ECD8);
}

void Cannery(BuildingSketch& s) {
    HousePlan plan;
    plan.look = SeasonLook(kFarm);
    plan.half = 36;
    plan.rise = 26;
    plan.chimney = 26;
    plan.stack = 20;
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    // The last argument picks white steam here, where the bakery leaves it out.
    AddSmoke(s, house.chimneyTop, 0.9, true);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    const Spot cog{house.main.x1 + 10, house.main.y1 + 12};  // the machinery shows through the wall
    // The cog centres are about 13.4 apart, less than the 15 their radii add up to, so the teeth
    // overlap as if meshed. The two amounts have opposite signs because meshing gears turn against
    // each other.
    AddTurning(s, 0.125, [=](cairo_t* cr, double a) { Cog(cr, cog.x, cog.y, 9, a, 8, 0x9AA4AE); });
    AddTurning(s, -0.25, [=](cairo_t* cr, double a) { Cog(cr, cog.x + 12, cog.y + 6, 6, a, 6, 0xC8A040); });
    Crate(s.cr(), 128, kGround + 6, 0.9, palette::kRed);
    if (s.level() >= 2) Crate(s.cr(), 144, kGround + 2, 0.8, palette::kRed);
}

// ---- the prairie ---------------------------------------------------------------------

void PopcornStand(BuildingSketch& s) {
    const StandBody stand = RaiseStand(s, {SeasonLook(kPrairie), palette::kRed, palette::kWhite});
    cairo_t* cr = s.cr();
    // The machine is measured upwards from the counter's top edge, so it stays on the counter if
    // the stand changes.
    const double top = stand.counter.y1 - 20;  // the popping machine on the counter
    cairo_rectangle(cr, kDoorX - 12, top, 24, 20);
    FillShaded(cr, Hex(0xF4FBFF, 0.9), Hex(0xD8ECF4, 0.9), top, top + 20, Ink(), 2);
    for (int i = 0; i < 7; ++i) {
        // The seven kernels lie 3 apart from -9 to 9 around the door's centre, alternately 4 and 6
        // above the counter, which makes the heap look uneven.
        Ellipse(cr, kDoorX - 9 + i * 3, stand.counter.y1 - 4 - (i % 2) * 2, 2.6, 2.6);
        FillOutlined(cr, Hex(0xFFF8E0), Ink(), 0.8);
    }
    cairo_rectangle(cr, kDoorX - 14, top - 5, 28, 5);
    FillOutlined(cr, Hex(palette::kRed), Ink(), 1.8);
    // Kernels start 8 below the top of the glass. At mid-jump they are at least 15 higher, which
    // brings them out above the red lid. The lambda's own cr hides the outer one, so the popcorn
    // goes to the frame being drawn and not into the fixed picture.
    s.Front([=](cairo_t* cr, const Moment& m) { Popping(cr, kDoorX, top + 8, m); });
    AddSign(s, stand.board, stand.signSize, s.Product(0));
    if (s.level() >= 2) {
        Crate(cr, 22, kGround + 6, 0.9, palette::kYellow);
        Crate(cr, 138, kGround + 6, 0.9, palette::kYellow);
    }
}

void Winery(BuildingSketch& s) {
    // One dark red serves as roof and flag colour, so the two should be changed together.
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xE4D6BC, 0x8A3048, palette::kPaper, palette::kWoodDark);
    plan.look.grain = Grain::kStone;
    plan.look.cover = Cover::kTiles;
    plan.wing = Side::kLeft;
    plan.flag = 0x8A3048;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    // the press: a vat of must with its screw's wheel turning over it
    const double vatX = 130;
    // The 0.125 matches the 8 spokes: an eighth of a turn moves each spoke onto the next one, and
    // Wheel then looks the same. A different number of spokes calls for a different amount.
    AddTurning(s, 0.125, [=](cairo_t* cr, double a) { Wheel(cr, vatX, kGround - 32, 10, a, 8, palette::kWood); });
    Barrel(cr, vatX, kGround + 4, 1.25);
    // A width of 16 keeps the bubbles within 8 of the vat's centre line.
    s.Front([=](cairo_t* cr, const Moment& m) { Bubbles(cr, vatX, kGround - 22, 16, m, 0x8A3A8A); });
    Barrel(cr, 104, kGround + 8, 0.7);
    if (s.level() >= 2) {
        Barrel(cr, 20, kGround + 8, 0.8);
        Barrel(cr, 36, kGround + 10, 0.8);
    }
}

void TeaHouse(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xF6ECD8, 0x3E9A7E, 0xC8402E, 0xC8402E);
    plan.look.grain = Grain::kPlaster;
    plan.look.cover = Cover::kTiles;
    plan.rise = 26;
    plan.flag = 0x3E9A7E;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // paper lanterns swaying under the eaves
    for (int side = -1; side <= 1; side += 2) {
        // The lanterns hang 2 outside the walls and 6 below their top, worked out from the house
        // so that they follow its width.
        const Spot at{kDoorX + side * (house.main.Width() / 2 + 2), house.main.y1 + 6};
        s.Front([=](cairo_t* cr, const Moment& m) {
            cairo_translate(cr, at.x, at.y);
            // Each lantern swings twice per loop by up to 0.15 radians. The side term sets the two
            // 0.4 of a swing apart, and energy 0 leaves them hanging straight.
            cairo_rotate(cr, m.energy * 0.15 * std::sin(2 * M_PI * (m.spin * 2 + side * 0.2)));
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, 4);
            SetColour(cr, Ink());
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            Ellipse(cr, 0, 10, 5, 6.5);
            FillOutlined(cr, Hex(0xE8503A), Ink(), 1.4);
            // Drawn in the lantern's turned coordinates, so the light swings along with the paper.
            Glow(cr, 0, 10, 5, 7, m);
        });
    }
    // The kettle stands on the right at level 1 and moves to the left from level 2. The steam
    // below uses the same x and so moves with it.
    const double kettleX = s.level() >= 2 ? 24 : 128;
    Kettle(s.cr(), kettleX, kGround + 8, 0.8, 0xC8A040);
    AddSmoke(s, {kettleX, kGround - 10}, 0.6, true);
}

void Florist(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xBFE3B4, 0xE58FA8, palette::kWhite, 0x5A9A4A);
    plan.rise = 28;
    plan.flag = 0xE58FA8;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    cairo_t* cr = s.cr();
    const uint32_t blooms[] = {palette::kRed, palette::kYellow, 0xE58FA8, 0xA070D0};
    const double tubs[] = {36, 124, 16, 144};
    // Levels 1 to 3 give 2, 3 and 4 tubs. Both arrays hold four entries, so a higher level would
    // need more of them. The first two places flank the door, and odd tubs stand 2 lower.
    for (int i = 0; i < 1 + s.level(); ++i) FlowerTub(cr, tubs[i], kGround + 6 + (i % 2) * 2, 0.9, blooms[i]);
    // The petals are Flakes in pink, starting above the second tub at x = 124 and blown to the
    // left.
    s.Front([](cairo_t* cr, const Moment& m) { Flakes(cr, 124, kGround - 8, -1, m, 0xF2A0C0); });
}

void OilPress(BuildingSketch& s) {
    // The yellow walls are the only light part of this look apart from the trim; roof and door
    // share the dark wood colour.
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xF2CD5A, palette::kWoodDark, palette::kWhite, palette::kWoodDark);
    plan.rise = 28;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the millstone that crushes the seeds, rolling on its edge
    AddTurning(s, 0.125, [](cairo_t* cr, double a) { Wheel(cr, 30, kGround - 8, 14, a, 8, 0xA8A4A0); });
    Crate(s.cr(), 128, kGround + 6, 0.9, palette::kYellow);
    if (s.level() >= 2) {
        Barrel(s.cr(), 142, kGround + 10, 0.7);
    }
}

void Dairy(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xFAF6EE, 0x4F7FB8, 0x4F7FB8, 0x4F7FB8);
    plan.rise = 30;
    plan.wing = Side::kLeft;
    plan.flag = 0x4F7FB8;
    const HouseBody house = RaiseHouse(s, plan);
    cairo_t* cr = s.cr();
    // the milk can on a round plaque in the gable is the dairy's mark
    Ellipse(cr, house.gable.x, house.gable.y, 11, 11);
    FillOutlined(cr, Hex(palette::kPaper), Ink(), 2);
    MilkCan(cr, house.gable.x, house.gable.y + 9, 0.7);
    // The gable is taken by the plaque, so the product's sign hangs from the right wall instead.
    AddHangingSign(s, house.main.x2, {house.main.x2 + 12, house.main.y1 + 2}, 16, s.Product(0));
    AddRecipeSigns(s, house, plan.wing);
    // the butter churn's plunger going up and down
    const double churnX = 132;
    s.Front([=](cairo_t* cr, const Moment& m) {
        // The inner bracket runs from 0 to 1, so the plunger rises by 0 to 6, three times per
        // loop. Energy 0 brings it down to its lowest position.
        const double lift = m.energy * 6 * (0.5 + 0.5 * std::sin(2 * M_PI * m.spin * 3));
        cairo_rectangle(cr, churnX - 1.5, kGround - 36 - lift, 3, 16);
        FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1);
        // The handle subtracts the same lift as the rod, which keeps it seated on the rod's top.
        cairo_rectangle(cr, churnX - 5, kGround - 38 - lift, 10, 3);
        FillOutlined(cr, Hex(palette::kWood), Ink(), 1);
    });
    Barrel(cr, churnX, kGround + 8, 0.9);
    MilkCan(cr, 112, kGround + 10, 0.7);
}

void Henhouse(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xC8703A, palette::kSoilDark, palette::kPaper, palette::kSoilDark);
    plan.look.grain = Grain::kPlanks;
    plan.half = 28;
    plan.wall = 36;
    plan.rise = 28;
    plan.flag = palette::kYellow;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // Each place is lower in the picture than the one before. There are four, which is exactly
    // what level 3 uses.
    const Spot hens[] = {{38, kGround + 14}, {124, kGround + 16}, {56, kGround + 20}, {106, kGround + 22}};
    for (int i = 0; i < 1 + s.level(); ++i) {
        const Spot at = hens[i];
        // The index also reaches Hen, where it shifts the pecking in time and makes odd hens face
        // left.
        s.Front([=](cairo_t* cr, const Moment& m) { Hen(cr, at.x, at.y, m, i); });
    }
    Fence(s.cr(), 4, 30, kGround + 4, palette::kPaper);
}

void PastryShop(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xF7C6D0, 0x7A4030, palette::kWhite, 0x7A4030);
    plan.look.grain = Grain::kPlaster;
    plan.look.cover = Cover::kTiles;
    plan.chimney = 18;
    plan.glow = true;
    plan.flag = 0xF28AA8;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.9);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // The awning is inset by 2 on both sides of the house, so its width follows the walls.
    Awning(s.cr(), house.main.x1 + 2, house.main.x2 - 2, kGround - 38, 7, 0xF28AA8, palette::kWhite);
    if (s.level() >= 2) FlowerTub(s.cr(), 22, kGround + 8, 0.8, 0xF28AA8);
}

void Perfumery(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xD6BDEB, 0x6A4A8A, palette::kWhite, 0x6A4A8A);
    plan.look.grain = Grain::kPlaster;
    plan.roundWindows = true;
    plan.wing = Side::kLeft;
    plan.flag = 0xA070D0;
    const HouseBody house = RaiseHouse(s, plan);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the still: a glass flask of scent bubbling on its stand
    cairo_t* cr = s.cr();
    const double x = 130, y = kGround - 12;
    cairo_move_to(cr, x - 2.5, y - 22);
    cairo_line_to(cr, x - 2.5, y - 11);
    // Going in the negative direction takes the arc from the neck's left side round the bottom to
    // its right side. The gap of 0.25 radians on either side of the top matches the neck: 10 *
    // sin(0.25) is about 2.5, half the neck's width.
    cairo_arc_negative(cr, x, y, 10, -M_PI / 2 - 0.25, -M_PI / 2 + 0.25 + 2 * M_PI);
    cairo_line_to(cr, x + 2.5, y - 22);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xE8F4FF, 0.85), Ink(), 1.8);
    // The liquid is 8 wide to each side and reaches down to y + 8, so it stays inside the flask's
    // radius of 10.
    Ellipse(cr, x, y + 3, 8, 5);
    SetColour(cr, Hex(0xC070E0));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 9, kGround - 2, 18, 4);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 1.4);
    s.Front([=](cairo_t* cr, const Moment& m) {
        // The bubbles start near the middle of the liquid and keep within 5 of the flask's centre
        // line, narrower than the glass.
        Bubbles(cr, x, y + 2, 10, m, 0xE0A0FF);
        Sparkles(cr, x, y - 8, 14, m, true);
    });
}

void Diner(BuildingSketch& s) {
    HousePlan plan;
    plan.look = Painted(kPrairie, 0xA8DCE8, 0xD9503A, palette::kWhite, 0xD9503A);
    plan.half = 36;
    plan.wall = 36;
    plan.rise = 24;
    plan.chimney = -22;
    plan.glow = true;
    plan.wing = Side::kLeft;
    const HouseBody house = RaiseHouse(s, plan);
    AddSmoke(s, house.chimneyTop, 0.9);
    AddSign(s, house.gable, house.signSize, s.Product(0));
    // the roadside sign on its pole, its lamps blinking
    const double x = 140, top = kGround - 66;
    Pole(s.cr(), x, top, kGround + 4);
    // The same product as on the gable, repeated at a fixed size of 18 on the pole.
    AddSign(s, {x, top + 4}, 18, s.Product(0));
    s.Front([=](cairo_t* cr, const Moment& m) {
        for (int i = 0; i < 6; ++i) {
            // The counter moves on about every second frame, as flow * 12 grows by 0.48 per frame,
            // and adding i lights every other lamp. A whole loop adds 12, an even number, so the
            // same lamps are lit at flow 0 and flow 1. The energy test leaves all of them unlit at
            // rest.
            const bool lit = m.energy > 0 && (static_cast<int>(m.flow * 12) + i) % 2 == 0;
            Ellipse(cr, x - 10 + i * 4, top - 7, 1.5, 1.5);
            SetColour(cr, lit ? Hex(palette::kYellow, m.energy) : Hex(0xFFFFFF, 0.6));
            cairo_fill(cr);
        }
    });
}

}  // namespace

// Built on the first call, so the table is ready whenever it is asked for, whatever order the
// program's globals are set up in. A name must equal the building's element name exactly,
// including case.
const std::vector<NamedDesign>& FarmDesigns() {
    static const std::vector<NamedDesign> designs = {
        {"Cowshed", Cowshed},   {"Mill", Mill},           {"Bakery", Bakery},         {"Cannery", Cannery},
        {"PopcornStand", PopcornStand}, {"Winery", Winery}, {"TeaHouse", TeaHouse},   {"Florist", Florist},
        {"OilPress", OilPress}, {"Dairy", Dairy},         {"Henhouse", Henhouse},     {"PastryShop", PastryShop},
        {"Perfumery", Perfumery}, {"Diner", Diner},
    };
    return designs;
}

// Searches the farm list before the frontier list and returns the first match. A null result tells
// the caller that there is no such design, and DesignOf turns that into a failure.
Design FindDesign(const std::string& name) {
    for (const auto* list : {&FarmDesigns(), &FrontierDesigns()})
        for (const NamedDesign& design : *list)
            if (name == design.name) return design.draw;
    return nullptr;
}

}  // namespace paint::building
