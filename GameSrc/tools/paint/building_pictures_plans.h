// building_pictures_plans.h — the four kinds of building the production
// buildings are raised from (a house, a windmill tower, a barn and a market
// stand) and how each grows with its upgrade level: level 2 adds a wing, a
// silo or a wider counter, level 3 an upper storey, a second wing and a flag.
// A plan draws the still picture, adds the moving parts that belong to it
// and says where it put things, so a building type can add its own.
#pragma once

#include "building_parts.h"
#include "building_pictures_sketch.h"

namespace paint::building {

enum class Side { kLeft, kRight };

// Offsets from the door (x) or up from the ground (y), so plans read as sizes.
constexpr double kWingWidth = 32;
constexpr double kStoreyHeight = 16;  // what level 3 adds on top of a house

struct HousePlan {
    Look look;
    double half = 34;           // half the width of the main house
    double wall = 46;           // wall height below the eave (flat roofs: a little more)
    double rise = 34;           // from the eave up to the ridge
    Side wing = Side::kRight;   // where level 2 builds its wing; level 3 builds the other
    double chimney = 0;         // the chimney's x from the door; 0: no chimney
    double stack = 8;           // how far the chimney reaches above the ridge
    bool glow = false;          // the ground-floor windows light up while the building works
    bool roundWindows = false;
    uint32_t flag = tools::palette::kRed;  // flown from the roof at level 3
};

struct HouseBody {
    Box main;                 // the main house's walls
    double ridge = 0;         // the top of its roof
    Spot gable{};             // the sign's place in the gable (flat roofs: over the door)
    double signSize = 24;
    Spot chimneyTop{};        // where smoke leaves the chimney (when there is one)
    Box wing[2]{};            // left and right wings; zero width when not built
    bool flat = false;        // a flat adobe roof

    bool HasWing(Side side) const { return wing[static_cast<int>(side)].Width() > 0; }
    const Box& Wing(Side side) const { return wing[static_cast<int>(side)]; }
};

HouseBody RaiseHouse(BuildingSketch& s, const HousePlan& plan);

// A windmill: a tapered tower with a turning cap of sails; a shed at level 2.
struct TowerPlan {
    Look look;
    uint32_t cloth = tools::palette::kPaper;
    Side shed = Side::kLeft;
};

struct TowerBody {
    Spot hub{};        // the sails' centre
    double top = 0;    // the top of the tower wall
    Box shed[2]{};     // zero width when not built
};

TowerBody RaiseTower(BuildingSketch& s, const TowerPlan& plan);

// A barn with a bent roof, wide doors and stall windows; a silo at level 2.
struct BarnPlan {
    Look look;
    Side silo = Side::kRight;
};

struct BarnBody {
    Box main;
    Spot stall[2]{};   // the stall windows left and right of the doors
    Spot gable{};      // the sign's place
    double signSize = 22;
};

BarnBody RaiseBarn(BuildingSketch& s, const BarnPlan& plan);

// A market stand: a counter under a striped awning with its sign on top.
struct StandPlan {
    Look look;
    uint32_t stripe = tools::palette::kRed;
    uint32_t canvas = tools::palette::kWhite;
};

struct StandBody {
    Box counter;
    double awning = 0;   // the awning's top
    Spot board{};        // the sign over the awning
    double signSize = 26;
};

StandBody RaiseStand(BuildingSketch& s, const StandPlan& plan);

// ---- pieces the building types add -----------------------------------------------

// The main sign, fixed at `at`; it sparkles when a run ends.
void AddSign(BuildingSketch& s, Spot at, double size, int product);
// A sign hanging from an arm out of the wall at wallX; it swings while the building works.
void AddHangingSign(BuildingSketch& s, double wallX, Spot pivot, double size, int product);
// The signs of a type's further recipes, one per level above the first,
// hanging at the outer ends of the wings (the one built first on `first`).
void AddRecipeSigns(BuildingSketch& s, const HouseBody& body, Side first);
void AddSmoke(BuildingSketch& s, Spot from, double size, bool steam = false);
// A flag on a pole from `base` up to `top`.
void AddFlag(BuildingSketch& s, double x, double top, double base, uint32_t colour);
// Something turning round (cx, cy): `turns` whole turns per work loop.
void AddTurning(BuildingSketch& s, double turns, std::function<void(cairo_t*, double angle)> draw);

}  // namespace paint::building
