// building_parts.h — the still parts every production building is made of:
// walls, roofs, doors, windows, chimneys, signs with a product icon, awnings
// and the goods that stand round a building. All are drawn in the 160 x 160
// frame of a building picture, whose hot spot (80, 80) is the lot's centre;
// the lot's door point lies straight below it on the road, so every building
// stands on kGround with its door at kDoorX.
#pragma once

#include <cairo.h>
#include <cstdint>

#include "season_layout.h"
#include "style.h"

namespace paint::building {

constexpr int kFrameSize = 160;
constexpr double kDoorX = 80;   // the door faces the door point below the lot's centre
constexpr double kGround = 136;  // where the walls stand; the door point is 57..75 below the centre
constexpr double kLine = 2.5;    // outline width of the big shapes

// The surface of a wall.
enum class Grain { kPlanks, kClapboard, kPlaster, kStone, kAdobe, kLogs, kBamboo, kBrick };
// What covers a pitched roof.
enum class Cover { kShingles, kTiles, kSnow, kThatch };

// The materials of one building: a season gives the defaults (SeasonLook),
// a building type may repaint them.
struct Look {
    uint32_t wall, roof, trim, door;
    Grain grain;
    Cover cover;
};

// The farm seasons' building materials: red planks and shingles, painted
// prairie boards, desert adobe (flat roofs), snowy logs, tropical bamboo and thatch.
Look SeasonLook(int season);

tools::Colour Ink();

// A soft oval shadow on the ground under a building of the given half width.
void GroundShadow(cairo_t* cr, double cx, double halfWidth);

// A wall filling the box, with the grain of its material and an outline.
void Wall(cairo_t* cr, const Box& wall, const Look& look);
// A round or tapered tower wall from `bottomHalf` wide at the ground to `topHalf` at `top`.
void TowerWall(cairo_t* cr, double cx, double top, double bottom, double topHalf, double bottomHalf,
               const Look& look);

// A gabled roof over x1..x2 from the eave up to the ridge, covered as the look says.
void GableRoof(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look);
// A single slope over a wing: `high` at the side touching the main house.
void LeanToRoof(cairo_t* cr, double x1, double x2, double high, double low, bool highOnLeft, const Look& look);
// A barn's bent roof (steep lower slopes, flat upper ones).
void GambrelRoof(cairo_t* cr, double x1, double x2, double eave, double ridge, const Look& look);
// A cone over a tower.
void ConeRoof(cairo_t* cr, double cx, double half, double eave, double tip, const Look& look);
// The parapet of a flat adobe roof with the beam ends (vigas) under it.
void FlatTop(cairo_t* cr, double x1, double x2, double top, const Look& look);

// The door with its step, standing on the ground at x = cx.
void Door(cairo_t* cr, double cx, double w, double h, const Look& look);
// Two wide barn doors with crossed braces.
void BarnDoor(cairo_t* cr, double cx, double w, double h, const Look& look);
// A window with panes and a sill; `round` gives a porthole.
void Window(cairo_t* cr, double cx, double cy, double w, double h, const Look& look, bool round = false);
// A brick chimney from its base up to its top (drawn before the roof, it stands behind it).
void Chimney(cairo_t* cr, double x, double top, double base, double w);
// A wooden board fixed on a wall with the icon of `product` on it.
void Sign(cairo_t* cr, double cx, double cy, double size, int product);
// The arm a hanging sign swings from, out from a wall at wallX to (px, py).
void SignArm(cairo_t* cr, double wallX, double px, double py);
// A striped canvas awning hanging from `top`, `depth` deep.
void Awning(cairo_t* cr, double x1, double x2, double top, double depth, uint32_t stripe, uint32_t ground);
// A low picket fence standing on y.
void Fence(cairo_t* cr, double x1, double x2, double y, uint32_t colour);
// A pole from the ground (or a roof) up to `top`, for a flag or a sign.
void Pole(cairo_t* cr, double x, double top, double base);

// Goods and gear standing on the ground at (x, ground), scaled by s.
void Barrel(cairo_t* cr, double x, double ground, double s);
void Crate(cairo_t* cr, double x, double ground, double s, uint32_t content);
void Sack(cairo_t* cr, double x, double ground, double s, uint32_t cloth);
void MilkCan(cairo_t* cr, double x, double ground, double s);
void HayBale(cairo_t* cr, double x, double ground, double s);
void LogPile(cairo_t* cr, double x, double ground, double s);
void FlowerTub(cairo_t* cr, double x, double ground, double s, uint32_t bloom);
void Kettle(cairo_t* cr, double x, double ground, double s, uint32_t content);  // a pot on a fire
void DomeOven(cairo_t* cr, double x, double ground, double s);                 // a clay oven
void Parasol(cairo_t* cr, double x, double ground, double s, uint32_t colour);  // a table in the shade

}  // namespace paint::building
