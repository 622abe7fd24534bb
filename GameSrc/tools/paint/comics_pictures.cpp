// comics_pictures.cpp — the comics' frame around the page, its page layouts
// and the panels of the story, drawn from the farm's scenery pieces.
#include "comics_pictures.h"

#include <cmath>
#include <functional>
#include <vector>

#include "building_parts.h"
#include "building_pictures.h"
#include "canvas.h"
#include "car_pictures.h"
#include "random.h"
#include "scenery.h"
#include "season_props.h"
#include "style.h"
#include "tool_error.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// The page and its panels (page coordinates; the comics document places the frames the same way).
constexpr int kPageW = 836, kPageH = 627;
// The widths add up to the 836 page: 24 + 788 + 24 for a wide panel, and 24 + 386 + 16 + 386 + 24
// for a pair of small ones. Change one width and the margin or the gap between the small panels
// changes with it.
constexpr int kWidePanelW = 788, kSmallW = 386, kPanelH = 272;
// The top row ends at 24 + 272 = 296 and the bottom row starts at 312, the same 16 pixel gap as
// between the small panels (410 to 426). The bottom row ends at 584, which leaves 43 pixels of the
// 627 page below it.
constexpr int kLeftX = 24, kRightX = 426, kTopY = 24, kBottomY = 312;
// The window of the backdrop over the page: the page's edge stays under the board.
constexpr double kPageX = 94, kPageY = 38, kWindowInset = 8;
// The width is 836 - 16 = 820, and with the inset the window covers x 102 to 922 and y 46 to 636
// of the main picture. In page coordinates its lower edge is at 598, so the bottom panels, which
// end at 584, stay in view while the page's last 29 pixels lie under the board.
constexpr double kWindowW = kPageW - 2 * kWindowInset, kWindowH = 590;
// The caption strip and the Skip plate of the screen.
constexpr double kStripX = 198, kStripY = 642, kStripW = 618, kStripH = 120;
// The plate starts 5 pixels right of the caption strip, which ends at 198 + 618 = 816.
// PaintSkipHighlight uses the same width and height, so a change here resizes the plate and its
// highlight together.
constexpr double kSkipX = 821, kSkipY = 710, kSkipW = 153, kSkipH = 46;
constexpr double kPanelLine = 5;

Colour Ink() { return Hex(palette::kOutline); }

// ---- people ---------------------------------------------------------------------

enum class Pose { kStand, kWave, kHoe, kCarry };

// Colours are 0xRRGGBB. The flag chooses more than the headgear: Person also draws overalls with
// buttons when it is set and a flared dress when it is not. Without a straw hat, the hat colour
// paints the hair, and the trousers colour is both the legs and the dress's lower shade.
struct PersonLook {
    uint32_t shirt, trousers, skin, hat;
    bool strawHat;  // else grey hair in a bun
};

constexpr PersonLook kFarmer{0x5DAE4B, 0x3C6FB4, 0xF5C9A0, 0xF2D27A, true};
constexpr PersonLook kHand{0x3C6FB4, 0x6B4A2E, 0xE0A878, 0xF49A2E, true};
constexpr PersonLook kAunt{0x9B5DB5, 0x7A4A90, 0xF5D2B0, 0xD8D8D8, false};

// Draws a thick line with an ink edge by stroking one path twice, first 5 wider in ink and then in
// the colour, which leaves 2.5 of ink on either side. The round cap stays set on the context
// afterwards, so later strokes inherit it until a cairo_restore.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, width + 5);
    // Keeps the path for the second stroke; a plain cairo_stroke would clear it and the coloured
    // core would be missing.
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The ink outline is 2.5 wide whatever the radius, so very small dots such as eyes and buttons are
// to a large part outline.
void Dot(cairo_t* cr, double x, double y, double r, Colour colour) {
    Ellipse(cr, x, y, r, r);
    FillOutlined(cr, colour, Ink(), 2.5);
}

// A person standing on (x, ground), about 150 s tall, facing the viewer.
void Person(cairo_t* cr, double x, double ground, double s, const PersonLook& look, Pose pose) {
    // The figure is built from back to front in its own units, with the feet at y = 0 and up being
    // negative. The straw hat's crown reaches -174, so at scale 1.25 on ground 252 its top is at
    // 252 - 217.5 = 34.5, still inside a 272 high panel.
    const Colour skin = Hex(look.skin), shirt = Hex(look.shirt), trousers = Hex(look.trousers);
    // Scaling the context also scales the outlines, unlike Scarecrow or Snowman, which multiply
    // their coordinates by s and keep most outlines at a fixed width. The matching restore at the
    // end also drops the round cap that Limb sets.
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, s, s);
    Ellipse(cr, 0, 0, 34, 6);
    SetColour(cr, Hex(0x1A0E06, 0.25));
    cairo_fill(cr);
    // legs and boots
    Limb(cr, -10, -56, -11, -8, 14, trousers);
    Limb(cr, 10, -56, 11, -8, 14, trousers);
    Ellipse(cr, -14, -5, 11, 6);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 2.5);
    Ellipse(cr, 14, -5, 11, 6);
    FillOutlined(cr, Hex(palette::kWoodDark), Ink(), 2.5);
    // arms behind the body where they hang
    const double shoulderY = -104;
    // These are the hands of the standing pose, hanging at the sides. The other poses overwrite
    // them, and the same four values place the arms now and the hands later, so an arm and its
    // hand cannot drift apart.
    double lx = -34, ly = -62, rx = 34, ry = -62;
    // The comma makes both assignments depend on the condition. Waving moves one hand to above the
    // shoulder line at (46, -150), and the other keeps its hanging position.
    if (pose == Pose::kWave) rx = 46, ry = -150;
    if (pose == Pose::kHoe) lx = 22, ly = -88, rx = 34, ry = -70;
    if (pose == Pose::kCarry) lx = -16, ly = -78, rx = 16, ry = -78;
    // The arms come before the shirt, which covers x -24 to 24 and y -114 to -52. When carrying,
    // the hands end at x -16 and 16, so most of the arms is hidden and the hands drawn later
    // appear in front of the chest.
    Limb(cr, -20, shoulderY, lx, ly, 12, shirt);
    Limb(cr, 20, shoulderY, rx, ry, 12, shirt);
    // body: shirt, then the overalls' bib (a dress for the aunt)
    RoundedRect(cr, -24, -114, 48, 62, 12);
    FillShaded(cr, Lighter(shirt, 0.15), Darker(shirt, 0.1), -114, -52, Ink(), 3);
    if (look.strawHat) {
        RoundedRect(cr, -15, -94, 30, 42, 4);
        FillOutlined(cr, trousers, Ink(), 2.5);
        Dot(cr, -10, -88, 2.5, Hex(palette::kYellow));
        Dot(cr, 10, -88, 2.5, Hex(palette::kYellow));
    } else {
        // The skirt flares from 24 to 30 either side and ends at -30, so it covers the upper legs,
        // which start at -56, and leaves the part below in the trousers colour.
        cairo_move_to(cr, -24, -70);
        cairo_line_to(cr, -30, -30);
        cairo_line_to(cr, 30, -30);
        cairo_line_to(cr, 24, -70);
        cairo_close_path(cr);
        FillShaded(cr, shirt, trousers, -70, -30, Ink(), 3);
    }
    if (pose == Pose::kHoe) {
        // the hoe's handle through both hands, its blade on the soil
        Limb(cr, 54, -140, 8, -4, 5, Hex(palette::kWood));
        cairo_move_to(cr, -4, -2);
        cairo_line_to(cr, 22, -2);
        cairo_line_to(cr, 16, -14);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x9AA4AC), Ink(), 2.5);
    }
    if (pose == Pose::kCarry) {
        // The crate sits across the chest from -96 to -62, and the hands at y = -78 are drawn
        // after it, so they seem to grip its front.
        RoundedRect(cr, -26, -96, 52, 34, 4);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), -96, -62, Ink(), 3);
        cairo_move_to(cr, -26, -84);
        cairo_line_to(cr, 26, -84);
        SetColour(cr, Hex(palette::kWoodDark));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Ellipse(cr, -8, -100, 8, 7);
        FillOutlined(cr, Hex(palette::kRed), Ink(), 2);
        Ellipse(cr, 8, -101, 8, 7);
        FillOutlined(cr, Hex(palette::kOrange), Ink(), 2);
    }
    // Hands go on after the shirt, hoe and crate; drawn together with the arms they would vanish
    // behind whatever the person holds.
    Dot(cr, lx, ly, 7, skin);
    Dot(cr, rx, ry, 7, skin);
    // head
    Dot(cr, 0, -136, 21, skin);
    Dot(cr, -7, -138, 2.6, Ink());
    Dot(cr, 7, -138, 2.6, Ink());
    Ellipse(cr, -12, -129, 4, 3);
    SetColour(cr, Hex(palette::kRed, 0.35));
    cairo_fill(cr);
    Ellipse(cr, 12, -129, 4, 3);
    // The second cheek reuses the translucent red set for the first, because a fill clears the
    // path but keeps the source colour.
    cairo_fill(cr);
    // With y pointing down, angles grow clockwise on the screen, so the arc from 0.15 to 0.85 pi
    // runs through the bottom of the circle and makes a smile. The fill before it left no current
    // point; otherwise cairo_arc would first draw a line to its start.
    cairo_arc(cr, 0, -131, 8, 0.15 * M_PI, 0.85 * M_PI);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (look.strawHat) {
        Ellipse(cr, 0, -150, 36, 8);
        FillOutlined(cr, Hex(look.hat), Ink(), 2.5);
        RoundedRect(cr, -18, -174, 36, 24, 9);
        FillShaded(cr, Lighter(Hex(look.hat), 0.15), Hex(look.hat), -174, -150, Ink(), 2.5);
        cairo_rectangle(cr, -18, -158, 36, 5);
        SetColour(cr, Hex(palette::kRed));
        cairo_fill(cr);
    } else {
        // The bun is drawn before the cap of hair, so the half circle from pi to 2 pi, whose top
        // is at -160, covers the lower part of the bun.
        Dot(cr, 0, -162, 11, Hex(look.hat));
        cairo_arc(cr, 0, -138, 22, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(look.hat), Ink(), 2.5);
    }
    cairo_restore(cr);
}

// ---- landscapes -------------------------------------------------------------------

struct SeasonColours {
    // One row of a season's scenery, as 0xRRGGBB from the top of the sky down to the foot of the
    // ground. Landscape darkens the hill and ground colours at night and leaves the two sky
    // colours unused then.
    uint32_t skyTop, skyBottom, farHill, nearHill, groundTop, groundBottom;
};

// The green farm, the prairie, the desert, the frozen north and the tropics.
constexpr SeasonColours kSeasons[] = {
    {0x79C6F0, 0xDDF3FF, 0xA8D97A, 0x6DB544, 0x8ACB4E, 0x5E9E36},
    {0x86C8EE, 0xFFF0C8, 0xE3CF7A, 0xC9A54E, 0xE6C866, 0xC49A3E},
    {0xF2A765, 0xFCE3B0, 0xDE8E58, 0xC06A36, 0xEDC08A, 0xD49A5E},
    {0xA9CDE8, 0xF2F8FC, 0xE8F0F6, 0xCFDDE8, 0xF8FBFD, 0xDCE7F0},
    {0x5CC8F0, 0xC9F2FF, 0x4DB866, 0x2E8A44, 0xF2DDA0, 0xDDBE78},
};
// These index kSeasons, so the order of its rows must match. The scenes also rely on car kinds
// following the same order: car 2 drives in the desert and car 3 in the north.
constexpr int kGreen = 0, kPrairie = 1, kDesert = 2, kNorth = 3, kTropics = 4;

// Paints 70 stars over a dark sky. They keep to the upper 60 percent of the height, which is y 0
// to about 163 in a 272 high panel, and the seed picks their pattern.
void Night(cairo_t* cr, double w, double h, uint32_t seed) {
    Sky(cr, w, h, Hex(0x14213F), Hex(0x3A4C7E));
    Random random(seed);
    for (int i = 0; i < 70; ++i) {
        // Each star takes four numbers from the generator in a fixed order: x, y, radius, then the
        // opacity below. Adding or moving a draw shifts all stars that follow.
        const double x = random.Range(0, w), y = random.Range(0, h * 0.6), r = random.Range(0.8, 2.2);
        Ellipse(cr, x, y, r, r);
        SetColour(cr, Hex(0xFFF6D0, random.Range(0.5, 1.0)));
        cairo_fill(cr);
    }
}

// Sky, sun, clouds, two bands of hills and the ground from `horizon` down.
void Landscape(cairo_t* cr, double w, double h, int season, double horizon, bool night = false, bool sun = true) {
    // The season must be 0 to 4, as it is used as an index without a check. The layers go down the
    // picture in overlapping steps: for horizon 150 the far hills are placed at 132, the near
    // hills at 154 and the ground starts at 164. Callers then paint their scenery over this.
    const SeasonColours& c = kSeasons[season];
    if (night) {
        Night(cr, w, h, 7 + season);
    } else {
        Sky(cr, w, h, Hex(c.skyTop), Hex(c.skyBottom));
        // The sun flag matters by day alone, because the night branch draws stars instead; a night
        // scene that wants a moon adds it itself.
        if (sun) Sun(cr, w * 0.82, horizon * 0.35, 26);
        Cloud(cr, w * 0.18, horizon * 0.3, 0.55);
        // The second cloud appears in the 788 wide panels and is left out of the 386 wide ones,
        // where it would crowd the first cloud and the sun.
        if (w > 500) Cloud(cr, w * 0.55, horizon * 0.22, 0.45);
    }
    // Night darkens the hills and the ground by 0.45 with the same palette, so no separate set of
    // night colours is needed.
    const double dim = night ? 0.45 : 0.0;
    Hills(cr, -10, w + 10, horizon - 18, 16, 260, 0.7 + season, h, Darker(Hex(c.farHill), dim),
          Darker(Hex(c.farHill), dim + 0.08));
    Hills(cr, -10, w + 10, horizon + 4, 10, 330, 2.1 + season, h, Darker(Hex(c.nearHill), dim),
          Darker(Hex(c.nearHill), dim + 0.1));
    // The ground is an opaque band from 14 below the horizon to the bottom edge and covers the
    // lower part of both rows of hills, so it has to follow them.
    cairo_rectangle(cr, 0, horizon + 14, w, h - horizon - 14);
    FillShaded(cr, Darker(Hex(c.groundTop), dim), Darker(Hex(c.groundBottom), dim), horizon + 14, h,
               Hex(c.groundTop), 0);
}

// The season's plants along the back of a scene.
void SeasonPlants(cairo_t* cr, int season, double w, double ground, uint32_t seed) {
    // Plants start at x 20 to 60 and then follow at steps of 110 to 190, which gives four to seven
    // of them across a 788 wide panel. The seed chooses the arrangement, so scenes pass different
    // seeds to vary it.
    Random random(seed);
    for (double x = 20 + random.Range(0, 40); x < w; x += random.Range(110, 190)) {
        const double s = random.Range(0.55, 0.8);
        switch (season) {
            case kGreen: Tree(cr, x, ground, s); break;
            // The hay bale needs a larger factor than the trees: a drawn size of 0.55 to 0.8
            // becomes a scale of 1.375 to 2.
            case kPrairie: HayBale(cr, x, ground, 2.5 * s); break;
            case kDesert: Saguaro(cr, x, ground, s); break;
            case kNorth: SnowyFir(cr, x, ground, s); break;
            default: PalmTree(cr, x, ground, s); break;
        }
    }
}

// A car of the season from the side, its wheels on (x, ground), `s` of its 256-wide picture.
void Car(cairo_t* cr, int kind, double x, double ground, double s, bool flip = false) {
    // The transforms apply to the picture in reverse order: it is first moved so that its ground
    // point is the origin, then scaled or mirrored, then moved to (x, ground). A flip therefore
    // mirrors the car about x and leaves it in place. Unflipped at x = 420 and scale 0.95 it spans
    // about 298 to 542.
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, flip ? -s : s, s);
    // 128 is the middle of the 256 wide picture and 162 is the ground line that SideCar stands its
    // wheels on. If that line moves, this number has to move too, or the cars will float or sink.
    cairo_translate(cr, -128, -162);
    SideCar(cr, kind);
    cairo_restore(cr);
}

// A farm building (frame 0, idle) standing on (x, ground) at scale s.
void Building(cairo_t* cr, const BuildingType* type, int level, double x, double ground, double s) {
    // FindType returns null when no building types were read. The scene is then painted without
    // its building instead of failing.
    if (!type) return;
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, s, s);
    // The offsets bring the point (80, building::kGround) of the frame to the origin, which the
    // transform above has put on (x, ground).
    DrawBuildingFrame(cr, *type, level, 0, -80, -building::kGround);
    cairo_restore(cr);
}

// The workers' cottage of a season (0-based here, 1-based for the cottage) at twice its size.
void BigCottage(cairo_t* cr, double rightX, double groundY, int season) {
    // The translation comes before the scale, so the position stays in panel pixels and is not
    // doubled along with the cottage.
    cairo_save(cr);
    cairo_translate(cr, rightX, groundY);
    cairo_scale(cr, 2.0, 2.0);
    Cottage(cr, 0, 0, season + 1);
    cairo_restore(cr);
}

// ---- things in the story --------------------------------------------------------------

void Coin(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r, r);
    FillShaded(cr, Hex(0xFFE27A), Hex(0xE0A020), y - r, y + r, Ink(), 2.5);
    Ellipse(cr, x, y, r * 0.68, r * 0.68);
    SetColour(cr, Hex(0xC98A20));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void CoinPile(cairo_t* cr, double x, double ground, double r) {
    // Rows hold 3, 2 and 1 coins, and subtracting (2 - row) / 2 centres each row on x. For r = 22
    // the bottom coins sit at -41.8, 0 and 41.8 from the middle, and the rows rise by 33. Both
    // spacings are below a coin's diameter, so the coins overlap like a heap.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) Coin(cr, x + (i - (2 - row) / 2.0) * r * 1.9, ground - r - row * r * 1.5, r);
}

// (x, y) is the centre of the sheet, and the rotation turns around it. The shadow is drawn inside
// the same rotated frame and so tilts with the paper.
void Letter(cairo_t* cr, double x, double y, double w, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    SoftShadow(cr, -w / 2, -h / 2, w, h, 4, 0.25);
    RoundedRect(cr, -w / 2, -h / 2, w, h, 4);
    FillOutlined(cr, Hex(palette::kPaper), Ink(), 2.5);
    SetColour(cr, Hex(0x4A6FA5, 0.8));
    cairo_set_line_width(cr, 2.5);
    for (double ly = -h / 2 + 22; ly < h / 2 - 14; ly += 14) {
        cairo_move_to(cr, -w / 2 + 16, ly);
        cairo_line_to(cr, w / 2 - 16 - std::fmod(ly * 7, 30), ly);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Unlike Letter, this takes the top left corner. The flap is an open V whose tip lies 55 percent
// down, and the seal is drawn last to cover that tip.
void Envelope(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    FillOutlined(cr, Hex(0xF1D9A4), Ink(), 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w / 2, y + h * 0.55);
    cairo_line_to(cr, x + w, y);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Dot(cr, x + w / 2, y + h * 0.55, 8, Hex(palette::kRed));
}

// (x, y) is the foot of the stem. The leaves lean 0.5 radians to opposite sides, because the
// side's sign flips both the offset and the angle.
void Sprout(cairo_t* cr, double x, double y, double s) {
    Limb(cr, x, y, x, y - 14 * s, 2.5 * s, Hex(palette::kLeafDark));
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, x + side * 7 * s, y - 15 * s);
        cairo_rotate(cr, side * 0.5);
        Ellipse(cr, 0, 0, 8 * s, 4.5 * s);
        // Restoring before the fill is deliberate in effect: cairo keeps the path in place, since
        // it is not part of the saved state, while the outline is stroked in the caller's frame
        // rather than the leaf's.
        cairo_restore(cr);
        FillOutlined(cr, Hex(palette::kLeaf), Ink(), 2);
    }
}

// Coordinates are multiplied by s instead of scaling the context, so the body's and the hat's ink
// outlines keep the same width at any size. The post and the arms are drawn first, and the coat
// then hides where they cross.
void Scarecrow(cairo_t* cr, double x, double ground, double s) {
    Limb(cr, x, ground, x, ground - 150 * s, 7 * s, Hex(palette::kWood));
    Limb(cr, x - 50 * s, ground - 100 * s, x + 50 * s, ground - 96 * s, 6 * s, Hex(palette::kWood));
    cairo_move_to(cr, x - 40 * s, ground - 106 * s);
    cairo_line_to(cr, x + 40 * s, ground - 102 * s);
    cairo_line_to(cr, x + 26 * s, ground - 56 * s);
    cairo_line_to(cr, x - 28 * s, ground - 58 * s);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x8FA05A), Hex(0x6B7A3E), ground - 106 * s, ground - 56 * s, Ink(), 2.5);
    // the head hangs to one side, sadly
    Dot(cr, x + 8 * s, ground - 122 * s, 17 * s, Hex(0xE8C872));
    Dot(cr, x + 2 * s, ground - 124 * s, 2.2, Ink());
    Dot(cr, x + 14 * s, ground - 122 * s, 2.2, Ink());
    // This arc runs through the top of its circle, from 1.15 to 1.85 pi, which turns the mouth
    // down; the smile in Person uses the lower half.
    cairo_arc(cr, x + 8 * s, ground - 108 * s, 6 * s, 1.15 * M_PI, 1.85 * M_PI);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, x + 10 * s, ground - 137 * s, 28 * s, 6 * s);
    FillOutlined(cr, Hex(0xC9A14A), Ink(), 2.5);
    // a crow on the arm
    Ellipse(cr, x - 40 * s, ground - 114 * s, 12 * s, 9 * s);
    FillOutlined(cr, Hex(0x2A2A33), Ink(), 2);
    Dot(cr, x - 50 * s, ground - 122 * s, 6 * s, Hex(0x2A2A33));
    cairo_move_to(cr, x - 56 * s, ground - 123 * s);
    cairo_line_to(cr, x - 64 * s, ground - 120 * s);
    cairo_line_to(cr, x - 56 * s, ground - 119 * s);
    FillOutlined(cr, Hex(palette::kOrange), Ink(), 1.5);
}

// x is the stall's left edge and w the width of the counter; the awning reaches 8 further on both
// sides. The posts are drawn first, so the awning hides their tops and the counter their feet.
void Stall(cairo_t* cr, double x, double ground, double w, uint32_t stripe, uint32_t goods) {
    for (double px : {x + 6, x + w - 6}) Limb(cr, px, ground, px, ground - 110, 5, Hex(palette::kWood));
    building::Awning(cr, x - 8, x + w + 8, ground - 118, 34, stripe, palette::kWhite);
    cairo_rectangle(cr, x, ground - 48, w, 48);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), ground - 48, ground, Ink(), 2.5);
    // Crates stand on the counter top, 48 above the ground. For w = 180 they start at 22, 52, 82,
    // 112 and 142, and w = 160 gives the same five; a narrower stall gets fewer.
    for (double cx = x + 22; cx < x + w - 16; cx += 30) building::Crate(cr, cx, ground - 48, 1.8, goods);
}

// (x, y) is the centre of the cabin, with the window at the left and the tail reaching to the
// right. The rotor is the widest part at 110 s to either side, and the skids hang 50 s below, so
// leave that room when placing it.
void Helicopter(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    Limb(cr, 30, 0, 130, -14, 10, Hex(0xF2C230));
    Limb(cr, 130, -30, 130, 0, 5, Hex(0x9AA4AC));
    Ellipse(cr, 0, 0, 58, 36);
    FillShaded(cr, Hex(0xFFD95A), Hex(0xE0A020), -36, 36, Ink(), 3);
    Ellipse(cr, -22, -8, 26, 20);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), -28, 12, Ink(), 2.5);
    Limb(cr, -36, 50, 40, 50, 4, Hex(0x6B6B73));
    Limb(cr, -20, 30, -24, 50, 4, Hex(0x6B6B73));
    Limb(cr, 20, 30, 24, 50, 4, Hex(0x6B6B73));
    Limb(cr, 0, -36, 0, -48, 6, Hex(0x6B6B73));
    Ellipse(cr, 0, -50, 110, 5);
    SetColour(cr, Hex(0x3A3A44, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Well(cairo_t* cr, double x, double ground, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, ground);
    cairo_scale(cr, s, s);
    // The posts end at -40, inside the stone ring that is drawn last from -48 down, so the ring
    // hides their feet.
    for (double px : {-44.0, 44.0}) Limb(cr, px, -40, px, -130, 7, Hex(palette::kWood));
    cairo_move_to(cr, -62, -120);
    cairo_line_to(cr, 0, -160);
    cairo_line_to(cr, 62, -120);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xD9A06A), Hex(0xA86A40), -160, -120, Ink(), 3);
    Limb(cr, -44, -100, 44, -100, 5, Hex(palette::kWoodDark));
    cairo_move_to(cr, 10, -100);
    cairo_line_to(cr, 10, -72);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, 0, -74, 20, 18, 3);
    FillOutlined(cr, Hex(0x9AA4AC), Ink(), 2);
    RoundedRect(cr, -52, -48, 104, 48, 8);
    FillShaded(cr, Hex(0xC9B8A0), Hex(0x9A8870), -48, 0, Ink(), 3);
    SetColour(cr, Hex(0x7A6850));
    cairo_set_line_width(cr, 2);
    // Adds the stone courses at -34, -20 and -6 to one path, which the single stroke after the
    // loop then draws.
    for (double ly = -34; ly < 0; ly += 14) {
        cairo_move_to(cr, -50, ly);
        cairo_line_to(cr, 50, ly);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CornStalk(cairo_t* cr, double x, double ground, double s) {
    Limb(cr, x, ground, x, ground - 90 * s, 5 * s, Hex(palette::kLeafDark));
    for (int i = 0; i < 3; ++i) {
        // Leaves sit at 30, 52 and 74 s above the ground and alternate left, right, left.
        const double y = ground - (30 + 22 * i) * s, side = i % 2 ? 1 : -1;
        Limb(cr, x, y, x + side * 26 * s, y - 16 * s, 4 * s, Hex(palette::kLeaf));
    }
    cairo_save(cr);
    cairo_translate(cr, x + 8 * s, ground - 62 * s);
    cairo_rotate(cr, 0.3);
    Ellipse(cr, 0, 0, 7 * s, 18 * s);
    cairo_restore(cr);
    // After the restore the shading is measured in the caller's coordinates, so its range is
    // spelled out as the cob's unrotated height: 62 s above the ground, plus and minus 18 s.
    FillShaded(cr, Hex(0xFFE27A), Hex(0xF2B630), ground - 80 * s, ground - 44 * s, Ink(), 2);
}

void Pepper(cairo_t* cr, double x, double y, double s, uint32_t colour) {
    // (x, y) is where the stem meets the pepper. Two curves run down to the tip 40 s lower and
    // back to the start, which closes the shape; the stem rises 8 s above it.
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 14 * s, y + 4 * s, x + 12 * s, y + 30 * s, x + 2 * s, y + 40 * s);
    cairo_curve_to(cr, x - 6 * s, y + 26 * s, x - 10 * s, y + 6 * s, x, y);
    FillShaded(cr, Lighter(Hex(colour), 0.2), Hex(colour), y, y + 40 * s, Ink(), 2);
    Limb(cr, x, y, x + 2 * s, y - 8 * s, 3 * s, Hex(palette::kLeafDark));
}

void Mug(cairo_t* cr, double x, double y, double s) {
    // The steam comes first so that the mug covers the lower ends of the three wisps; y is the top
    // of the mug, and the wisps rise to 64 s above it.
    for (int i = 0; i < 3; ++i) {
        const double sx = x - 20 * s + i * 20 * s;
        cairo_move_to(cr, sx, y - 10 * s);
        cairo_curve_to(cr, sx - 10 * s, y - 30 * s, sx + 10 * s, y - 44 * s, sx, y - 64 * s);
        SetColour(cr, Hex(0xFFFFFF, 0.7));
        cairo_set_line_width(cr, 5 * s);
        cairo_stroke(cr);
    }
    // From -pi/2 to pi/2 the arc passes through the right-hand side, giving a handle. It is
    // stroked twice like a Limb, and the mug's body, drawn next, covers its inner ends.
    cairo_arc(cr, x + 42 * s, y + 40 * s, 18 * s, -M_PI / 2, M_PI / 2);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 12 * s);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kRed));
    cairo_set_line_width(cr, 7 * s);
    cairo_stroke(cr);
    RoundedRect(cr, x - 40 * s, y, 80 * s, 90 * s, 10 * s);
    FillShaded(cr, Hex(0xF07060), Hex(0xC8402E), y, y + 90 * s, Ink(), 3);
    Ellipse(cr, x, y + 4 * s, 36 * s, 7 * s);
    FillOutlined(cr, Hex(0x6B3F21), Ink(), 2);
    for (double hx : {-18.0, 0.0, 18.0}) Dot(cr, x + hx * s, y + 50 * s, 5 * s, Hex(palette::kWhite));
}

void Snowman(cairo_t* cr, double x, double ground, double s) {
    // The balls are stacked from the bottom up, each drawn over the top of the one below. The
    // scarf is drawn later at 120 to 122 s, where the head meets the middle ball, and hides that
    // joint.
    Dot(cr, x, ground - 36 * s, 38 * s, Hex(0xFFFFFF));
    Dot(cr, x, ground - 98 * s, 28 * s, Hex(0xFFFFFF));
    Dot(cr, x, ground - 144 * s, 21 * s, Hex(0xFFFFFF));
    Dot(cr, x - 7 * s, ground - 148 * s, 2.6, Ink());
    Dot(cr, x + 7 * s, ground - 148 * s, 2.6, Ink());
    cairo_move_to(cr, x, ground - 142 * s);
    cairo_line_to(cr, x + 24 * s, ground - 138 * s);
    cairo_line_to(cr, x, ground - 136 * s);
    FillOutlined(cr, Hex(palette::kOrange), Ink(), 1.5);
    for (double by : {-104.0, -90.0}) Dot(cr, x, ground + by * s, 3.5 * s, Ink());
    Limb(cr, x - 24 * s, ground - 104 * s, x - 62 * s, ground - 130 * s, 3 * s, Hex(palette::kWoodDark));
    Limb(cr, x + 24 * s, ground - 104 * s, x + 60 * s, ground - 126 * s, 3 * s, Hex(palette::kWoodDark));
    Limb(cr, x - 26 * s, ground - 122 * s, x + 26 * s, ground - 120 * s, 9 * s, Hex(palette::kRed));
    RoundedRect(cr, x - 16 * s, ground - 190 * s, 32 * s, 30 * s, 3);
    FillOutlined(cr, Hex(0x2A2A33), Ink(), 2);
    Ellipse(cr, x, ground - 160 * s, 26 * s, 5 * s);
    FillOutlined(cr, Hex(0x2A2A33), Ink(), 2);
}

// Paints three translucent ribbons. In a 272 high panel they start near y 49, 71 and 92, and the
// lowest reaches about 176, so hills based lower down should be drawn after this call.
void Aurora(cairo_t* cr, double w, double h) {
    const uint32_t colours[] = {0x6BF0A8, 0x5AD8E0, 0xB08AF0};
    for (int band = 0; band < 3; ++band) {
        cairo_new_path(cr);
        const double base = h * (0.18 + band * 0.08);
        cairo_move_to(cr, 0, base);
        for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, base + 18 * std::sin(x / 70 + band * 1.7));
        // The lower edge runs back from right to left. Walking it in the same direction as the
        // upper edge would make the outline cross itself.
        for (double x = w; x >= 0; x -= 8) cairo_line_to(cr, x, base + 60 + 24 * std::sin(x / 90 + band));
        cairo_close_path(cr);
        // The colour fades in and out again between base and base + 70. Cairo extends the last
        // stop beyond that, which is fully transparent, so the lower wave, which can reach base +
        // 84, has no hard edge.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, base, 0, base + 70);
        const Colour c = Hex(colours[band]);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern as its source, so ours must be
        // dropped here or one pattern would leak per band.
        cairo_pattern_destroy(g);
    }
}

void Bunting(cairo_t* cr, double x0, double x1, double y, double sag) {
    const uint32_t flags[] = {palette::kRed, palette::kYellow, 0x4A90D9, palette::kLeaf, palette::kOrange};
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    int i = 0;
    for (double x = x0 + 14; x < x1 - 14; x += 30, ++i) {
        const double t = (x - x0) / (x1 - x0);
        // This is the exact height of the string. Its control points lie at thirds of the width,
        // so x grows evenly with t, and both are sag below the ends, so the curve drops by 3 sag t
        // (1 - t), the same as 0.75 x 4. With sag 60 the middle hangs 45 down.
        const double fy = y + sag * 0.75 * 4 * t * (1 - t);
        cairo_move_to(cr, x - 11, fy);
        cairo_line_to(cr, x + 11, fy);
        cairo_line_to(cr, x, fy + 24);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(flags[i % 5]), Ink(), 1.5);
    }
}

void Balloon(cairo_t* cr, double x, double y, uint32_t colour) {
    // (x, y) is the balloon's centre. The string starts at its lowest point, 26 below, and comes
    // first so that the balloon's outline covers the knot.
    cairo_move_to(cr, x, y + 26);
    cairo_curve_to(cr, x - 6, y + 50, x + 6, y + 70, x, y + 90);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Ellipse(cr, x, y, 20, 26);
    FillShaded(cr, Lighter(Hex(colour), 0.3), Hex(colour), y - 26, y + 26, Ink(), 2.5);
}

void Rosette(cairo_t* cr, double x, double y, double s) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 6 * s, y);
        cairo_line_to(cr, x + side * 30 * s, y + 90 * s);
        cairo_line_to(cr, x + side * 16 * s, y + 80 * s);
        cairo_line_to(cr, x + side * 4 * s, y + 92 * s);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0x2F6FC8), Ink(), 2.5);
    }
    // Starts with no current point, so the first cairo_line_to in the loop acts as a move and the
    // star gets no stray line from the ribbons.
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        // Twenty-four points at 15 degree steps alternate between radius 48 s and 40 s, which
        // makes twelve teeth.
        const double a = i * M_PI / 12, r = (i % 2 ? 40 : 48) * s;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x4A90E8), Ink(), 2.5);
    Dot(cr, x, y, 26 * s, Hex(palette::kYellow));
    Dot(cr, x, y, 16 * s, Hex(0xFFE27A));
}

void Firework(cairo_t* cr, double x, double y, double r, uint32_t colour) {
    const Colour c = Hex(colour);
    // Sixteen rays, 22.5 degrees apart, run from a quarter of r to r, with a spark at 1.1 r. For r
    // = 46 that is 11.5 to 46 and a spark at 50.6. The colour is set again for each ray because
    // the spark before it changed the source.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, x + r * 0.25 * std::cos(a), y + r * 0.25 * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        SetColour(cr, Colour{c.r, c.g, c.b, 0.9});
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        Ellipse(cr, x + r * 1.1 * std::cos(a), y + r * 1.1 * std::sin(a), 3, 3);
        SetColour(cr, Hex(0xFFF6D0));
        cairo_fill(cr);
    }
}

void Kitchen(cairo_t* cr, double w, double h) {
    WoodPlanks(cr, 0, 0, w, h, 34);
    // A pale wash over the planks lightens the wall; the window and the table are painted later
    // and keep their full colours.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0xFFF4D6, 0.25));
    cairo_fill(cr);
    // the window onto the hills
    RoundedRect(cr, w - 250, 26, 200, 140, 6);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The hills are laid out over the full width and the clip shows just the window. With w = 788
    // the window spans x 538 to 738, and the sun, at 82 percent of the width, lands near 646
    // inside it. The restore below lifts the clip, without which the table would be cut off.
    Landscape(cr, w, 170, kGreen, 110);
    cairo_restore(cr);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    Limb(cr, w - 150, 26, w - 150, 166, 4, Hex(palette::kWoodLight));
    Limb(cr, w - 250, 96, w - 50, 96, 4, Hex(palette::kWoodLight));
    // the table
    cairo_rectangle(cr, 0, h - 92, w, 92);
    FillShaded(cr, Hex(0xE2533B), Hex(0xB83E2C), h - 92, h, Ink(), 3);
    SetColour(cr, Hex(0xFFFFFF, 0.35));
    // Stripes 20 wide with gaps of 20 are gathered into one path and filled once after the loop.
    for (double x = 0; x < w; x += 40) {
        cairo_rectangle(cr, x, h - 92, 20, 92);
    }
    cairo_fill(cr);
}

// ---- pictures ------------------------------------------------------------------

using Scene = std::function<void(cairo_t*, double, double)>;

// A panel: the scene inside a rounded border of ink.
void PaintPanel(const Output& out, const std::string& name, int w, int h, const Scene& scene) {
    // Paints one panel picture. The scene gets the size as doubles and draws from (0, 0) at the
    // top left; it may run over the edges, as the clip cuts it to the rounded shape. It must
    // balance its own saves and restores, or the restore here would undo the wrong state.
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, kPanelLine / 2, kPanelLine / 2, w - kPanelLine, h - kPanelLine, 10);
    cairo_save(cr);
    cairo_clip(cr);
    scene(cr, w, h);
    // Drops the clip, which would otherwise cut away the outer half of the border, and also the
    // line cap and width the scene left behind.
    cairo_restore(cr);
    // The same rectangle is built again because cairo_clip used up the first one.
    RoundedRect(cr, kPanelLine / 2, kPanelLine / 2, w - kPanelLine, h - kPanelLine, 10);
    SetColour(cr, Hex(0x2A1A10));
    cairo_set_line_width(cr, kPanelLine);
    cairo_stroke(cr);
    canvas.SavePng(out.Texture("Comics/" + name));
}

// A panel's place in page coordinates, with the top left corner first. Its size equals that of the
// picture to be laid on it.
struct PanelSlot {
    double x, y, w, h;
};

// Paper with empty panels waiting for their pictures.
void PaintPage(const Output& out, const std::string& name, const std::vector<PanelSlot>& slots) {
    Canvas canvas(kPageW, kPageH);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kPageW, kPageH);
    FillShaded(cr, Hex(0xFFF8E4), Hex(0xF6E8C4), 0, kPageH, Hex(0xFFF8E4), 0);
    SetColour(cr, Hex(palette::kPaperShade, 0.5));
    // Every second row of dots is shifted by half a step: y = 6 starts at x = 9 and y = 18 at x =
    // 15, with dots 12 apart.
    for (double y = 6; y < kPageH; y += 12)
        for (double x = std::fmod(y, 24) / 2 + 6; x < kPageW; x += 12) {
            Ellipse(cr, x, y, 1.3, 1.3);
            cairo_fill(cr);
        }
    for (const PanelSlot& s : slots) {
        // The placeholder is drawn 3 inside the slot, so its dashed line covers about 1.75 to 4.25
        // from the edge and disappears under the 5 wide border of a panel laid on top.
        RoundedRect(cr, s.x + 3, s.y + 3, s.w - 6, s.h - 6, 10);
        SetColour(cr, Hex(0xEAD8AE, 0.8));
        // Keeps the outline, since the dashed stroke below follows the same path.
        cairo_fill_preserve(cr);
        const double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        SetColour(cr, Hex(0xC9A874));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Zero dashes return the context to solid lines, as the dash pattern would otherwise
        // outlast this slot.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    canvas.SavePng(out.Texture("Comics/" + name));
}

void PaintBackdrop(const Output& out) {
    Canvas wide(paint::kWideW, kScreenH);
    cairo_t* cr = wide.cr();
    // The page, strip and Skip constants count from the main picture, so their x values need ox
    // added on this wide canvas. The y values are used as they are.
    const double ox = kPanelW - 1;  // the main picture's left edge on the wide canvas
    WoodPlanks(cr, 0, 0, paint::kWideW, kScreenH, 48);
    cairo_rectangle(cr, 0, 0, paint::kWideW, kScreenH);
    SetColour(cr, Hex(0x3A200E, 0.18));
    cairo_fill(cr);
    // the window for the page, with a frame of darker wood and a soft inner shadow
    const double wx = ox + kPageX + kWindowInset, wy = kPageY + kWindowInset;
    // The frame is painted as a solid slab 14 larger on every side than the window. Clearing the
    // window out of it afterwards leaves just the rim.
    RoundedRect(cr, wx - 14, wy - 14, kWindowW + 28, kWindowH + 28, 18);
    FillShaded(cr, Hex(palette::kWoodDark), Hex(0x6B3F21), wy - 14, wy + kWindowH + 14, Ink(), 3);
    cairo_save(cr);
    RoundedRect(cr, wx, wy, kWindowW, kWindowH, 10);
    // CLEAR turns the window's pixels fully transparent, so the page can show through. The save
    // and restore around it matter: with the operator left on, the drawing that follows would
    // erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // Five strokes, each one pixel further in, fade from opacity 0.35 to 0.11. They lie over the
    // cleared window, so they stay translucent and shade whatever shows behind. Drawn before the
    // clearing, they would be wiped out.
    for (int i = 0; i < 5; ++i) {
        RoundedRect(cr, wx + i, wy + i, kWindowW - 2 * i, kWindowH - 2 * i, 10);
        SetColour(cr, Hex(0x2A1A10, 0.35 - i * 0.06));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // nails in the frame's corners
    for (double nx : {wx - 6, wx + kWindowW + 6})
        for (double ny : {wy - 6, wy + kWindowH + 6}) Dot(cr, nx, ny, 4, Hex(0xB8B0A0));
    // the caption strip: a sheet of paper pinned to the board
    SoftShadow(cr, ox + kStripX, kStripY, kStripW, kStripH, 8, 0.35);
    Panel(cr, ox + kStripX, kStripY, kStripW, kStripH, 8, Hex(palette::kPaper), Hex(palette::kPaperShade));
    for (double px : {ox + kStripX + 18, ox + kStripX + kStripW - 18}) Dot(cr, px, kStripY + 12, 5, Hex(palette::kRed));
    // the Skip plate (the game writes "Skip" on it)
    SoftShadow(cr, ox + kSkipX, kSkipY, kSkipW, kSkipH, 10, 0.35);
    Panel(cr, ox + kSkipX, kSkipY, kSkipW, kSkipH, 10, Hex(0xF6D27A), Hex(0xD9A040));
    // a sunflower and a seed bag on the board to the left of the caption
    Limb(cr, ox + 70, kScreenH, ox + 62, 686, 6, Hex(palette::kLeafDark));
    // Twelve petals stand 26 from the flower's centre, each turned so that its long side points
    // outward. They reach in to 11 from the centre, so the disc of radius 16 has to be drawn after
    // them to cover the inner ends.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_save(cr);
        cairo_translate(cr, ox + 62 + 26 * std::cos(a), 686 + 26 * std::sin(a));
        cairo_rotate(cr, a);
        Ellipse(cr, 0, 0, 15, 7);
        cairo_restore(cr);
        FillOutlined(cr, Hex(palette::kYellow), Ink(), 2);
    }
    Dot(cr, ox + 62, 686, 16, Hex(0x6B3F21));
    building::Sack(cr, ox + 140, kScreenH - 12, 3.2, 0xE8D4B0);
    // Cuts the finished wide canvas into the middle, left and right pictures. Painting them as one
    // keeps the planks continuous across the cuts, so all drawing on the board has to come before
    // this.
    CutBackdrop(wide, out, "Comics/comics_bg_mid", "Comics/comics_bg_left", "Comics/comics_bg_right");
}

void PaintSkipHighlight(const Output& out) {
    // The picture has exactly the size of the Skip plate, so it can be laid over the plate without
    // scaling.
    Canvas canvas(static_cast<int>(kSkipW), static_cast<int>(kSkipH));
    cairo_t* cr = canvas.cr();
    Panel(cr, 1.5, 1.5, kSkipW - 3, kSkipH - 3, 10, Hex(0xFFFBE0), Hex(0xFFD860));
    RoundedRect(cr, 5, 5, kSkipW - 10, kSkipH - 10, 8);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    canvas.SavePng(out.Texture("Comics/comics_button"));
}

// Returns the first type with this name, or the first of the list when the name is not found, so a
// missing name gives a different building rather than none. The result points into the vector,
// which must stay alive and unchanged while it is used.
const BuildingType* FindType(const std::vector<BuildingType>& types, const std::string& name) {
    for (const BuildingType& t : types)
        if (t.name == name) return &t;
    // Null is returned for an empty list alone; Building accepts it and draws nothing.
    return types.empty() ? nullptr : &types.front();
}

}  // namespace

// Paints the screen's backdrop and Skip highlight, then the three page layouts, then one picture
// per story panel. The panels are listed as jobs first and painted by the loop at the end, so a
// new panel needs just an entry with its name, width and scene.
void PaintComicsPictures(const Output& out, const std::string& contentFolder) {
    // Called before the first save under Comics, which the functions below all write to.
    PrepareOutput(out.Texture("Comics/comics_button"));
    PaintBackdrop(out);
    PaintSkipHighlight(out);
    const PanelSlot top{kLeftX, kTopY, kWidePanelW, kPanelH}, bottom{kLeftX, kBottomY, kWidePanelW, kPanelH};
    const PanelSlot topLeft{kLeftX, kTopY, kSmallW, kPanelH}, topRight{kRightX, kTopY, kSmallW, kPanelH};
    const PanelSlot bottomLeft{kLeftX, kBottomY, kSmallW, kPanelH}, bottomRight{kRightX, kBottomY, kSmallW, kPanelH};
    // The first number in a panel's name groups the pictures, and the widths in each group fit one
    // of these layouts: two wide panels, one wide above two small, or two small above one wide.
    // Keep to these when changing a panel's width.
    PaintPage(out, "comics_page_two", {top, bottom});
    PaintPage(out, "comics_page_wide_top", {top, bottomLeft, bottomRight});
    PaintPage(out, "comics_page_wide_bottom", {topLeft, topRight, bottom});

    // This list has to outlive the jobs, because the building scenes capture pointers into it.
    const std::vector<BuildingType> types = ReadBuildingTypes(contentFolder);
    const BuildingType* mill = FindType(types, "Mill");
    const BuildingType* dairy = FindType(types, "Dairy");
    const BuildingType* tacos = FindType(types, "TacoStand");
    const BuildingType* sawmill = FindType(types, "Sawmill");
    const BuildingType* chocolate = FindType(types, "ChocolateFactory");

    // wide picks 788 or 386 for the width, and the height is 272 for both. The scene receives
    // these as w and h.
    struct PanelJob {
        const char* name;
        bool wide;
        Scene scene;
    };
    const std::vector<PanelJob> jobs = {
        // the opening: the letter, the drive, the run-down farm, the first field, the plan
        {"comics_0_0", true, [](cairo_t* cr, double w, double h) {
             Kitchen(cr, w, h);
             Envelope(cr, 120, h - 120, 130, 80);
             Letter(cr, 380, h - 130, 190, 150, -0.08);
             Mug(cr, 640, h - 110, 0.6);
         }},
        {"comics_0_1", true, [](cairo_t* cr, double w, double h) {
             // The pattern of the road scenes: horizon 150 puts the ground at 164, the plants
             // stand at 172, the road runs from 200 to 244 and the car's wheels touch it at 238.
             // The fence comes last as the nearest thing.
             Landscape(cr, w, h, kGreen, 150);
             SeasonPlants(cr, kGreen, w, 172, 3);
             cairo_rectangle(cr, 0, 200, w, 44);
             FillShaded(cr, Hex(0xB89A78), Hex(0x9A7E60), 200, 244, Ink(), 0);
             Car(cr, 0, 420, 238, 0.95);
             Fence(cr, 0, w, h - 4, 0.6);
         }},
        {"comics_1_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 140, false, false);
             cairo_rectangle(cr, 0, 0, w, h);
             // The grey wash covers what is painted so far, the sky and the hills. The barn, fence
             // and grass follow it and keep their own colours.
             SetColour(cr, Hex(0x8090A0, 0.35));  // a grey, tired day
             cairo_fill(cr);
             Barn(cr, 470, 230, 1.3);
             // The first element spells out std::pair so that the list's type can be deduced; the
             // others can then be bare braces. The dark patches are drawn over the barn and so
             // have to move with it.
             for (auto [x, y] : {std::pair{540.0, 150.0}, {600.0, 190.0}, {520.0, 205.0}}) {
                 RoundedRect(cr, x, y, 26, 18, 3);
                 FillOutlined(cr, Hex(0x2A1A10), Ink(), 2);
             }
             Fence(cr, 20, 420, 240, 0.7);
             Random random(11);
             for (int i = 0; i < 40; ++i) GrassTuft(cr, random.Range(0, w), random.Range(200, h), random.Range(0.8, 1.5));
         }},
        {"comics_1_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 130, false, false);
             cairo_rectangle(cr, 0, 0, w, h);
             SetColour(cr, Hex(0x8090A0, 0.3));
             cairo_fill(cr);
             Scarecrow(cr, w / 2, h - 20, 1.3);
             for (double x = 20; x < w; x += 36) GrassTuft(cr, x, h - 10, 1.2);
         }},
        {"comics_1_2", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 130);
             Person(cr, w / 2, h - 20, 1.25, kFarmer, Pose::kWave);
         }},
        {"comics_2_0", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 110);
             Field(cr, 0, w, 150, h, Hex(palette::kSoil), Hex(palette::kSoilDark), 6);
             Person(cr, w / 2 - 20, h - 24, 1.1, kFarmer, Pose::kHoe);
         }},
        {"comics_2_1", false, [](cairo_t* cr, double w, double h) {
             WoodPlanks(cr, 0, 0, w, h, 30);
             // Three seed packets with centres at (90, 130), (200, 150) and (310, 130), turned by
             // -0.12, 0 and 0.12 radians like a fan. Drawing around the centre lets the contents
             // tilt with the card.
             for (int i = 0; i < 3; ++i) {
                 const double x = 40 + i * 110, y = 50 + (i % 2) * 20;
                 cairo_save(cr);
                 cairo_translate(cr, x + 50, y + 80);
                 cairo_rotate(cr, (i - 1) * 0.12);
                 SoftShadow(cr, -50, -80, 100, 160, 6, 0.3);
                 RoundedRect(cr, -50, -80, 100, 160, 6);
                 FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), -80, 80, Ink(), 2.5);
                 const uint32_t fruit[] = {palette::kRed, palette::kOrange, palette::kYellow};
                 Dot(cr, 0, -10, 28, Hex(fruit[i]));
                 // The sprout's foot is at -38, the top of the fruit: its centre at -10 less the
                 // radius 28.
                 Sprout(cr, 0, -38, 1.0);
                 cairo_rectangle(cr, -36, 34, 72, 26);
                 FillOutlined(cr, Hex(palette::kLeaf), Ink(), 2);
                 cairo_restore(cr);
             }
         }},
        {"comics_2_2", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 100);
             Field(cr, 0, w, 120, h, Hex(palette::kSoil), Hex(palette::kSoilDark), 7);
             Random random(5);
             // Rows go from back to front, at y 160, 190, 220 and 250, with the sprouts growing
             // from 0.9 to 1.35 in scale to give depth. Each row also starts 12 further right.
             for (int row = 0; row < 4; ++row)
                 for (double x = 40 + row * 12; x < w - 20; x += 70)
                     Sprout(cr, x + random.Range(-6, 6), 160 + row * 30, 0.9 + row * 0.15);
             Person(cr, w - 120, h - 16, 0.9, kFarmer, Pose::kWave);
         }},
        {"comics_3_0", true, [](cairo_t* cr, double w, double h) {
             Sky(cr, w, h, Hex(0x79C6F0), Hex(0xDDF3FF));
             Cloud(cr, 120, 50, 0.5);
             // Six houses 130 wide stand 140 apart from x = -20, so the first and the last run off
             // the panel's sides. Their tops step through 40, 58 and 76, and their feet, at 240 or
             // lower, are hidden by the street painted from 220 down.
             for (int i = 0; i < 6; ++i) {
                 const double x = i * 140 - 20;
                 RoundedRect(cr, x, 40 + (i % 3) * 18, 130, 200, 4);
                 // One colour per house; the array needs as many entries as the loop has turns.
                 const uint32_t walls[] = {0xF0C48A, 0xE8D4B0, 0xD98A6A, 0xC9D4A0, 0xF2E0B0, 0xB8C8E0};
                 FillOutlined(cr, Hex(walls[i]), Ink(), 2.5);
                 for (double wy : {80.0, 140.0}) {
                     RoundedRect(cr, x + 24 + (i % 3) * 0, 20 + wy + (i % 3) * 18, 30, 34, 3);
                     FillOutlined(cr, Hex(palette::kSkyLight), Ink(), 2);
                 }
             }
             cairo_rectangle(cr, 0, 220, w, h - 220);
             FillShaded(cr, Hex(0xC9B8A0), Hex(0xA89880), 220, h, Ink(), 0);
             Stall(cr, 60, h - 20, 180, palette::kRed, palette::kRed);
             Stall(cr, 300, h - 20, 180, 0x4A90D9, palette::kOrange);
             Stall(cr, 540, h - 20, 180, palette::kLeafDark, palette::kYellow);
         }},
        {"comics_3_1", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 130);
             Barn(cr, 520, 200, 1.0);
             Field(cr, 60, 460, 170, 230, Hex(palette::kSoil), Hex(palette::kLeaf), 4);
             Fence(cr, 0, w, h - 8, 0.7);
             Person(cr, 200, h - 14, 0.85, kFarmer, Pose::kWave);
             // the farm's sign
             Limb(cr, 680, h - 10, 680, h - 110, 6, Hex(palette::kWood));
             // The board covers the top of the post, so it comes second. The name is centred at
             // 685, the middle of the board's span from 610 to 760.
             RoundedRect(cr, 610, h - 150, 150, 50, 6);
             FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), h - 150, h - 100, Ink(), 3);
             DrawText(cr, Title(22), 685, h - 117, "Furrow Farm", Align::kCentre);
         }},
        // spring on the green farm
        {"comics_4_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 120);
             SeasonPlants(cr, kGreen, w, 140, 21);
             Field(cr, 0, w, 160, h, Hex(palette::kSoil), Hex(palette::kSoilDark), 6);
             for (double x = 60; x < w; x += 90) Flower(cr, x, h - 20, 9, Hex(0xF080B0));
             Random random(8);
             for (int i = 0; i < 12; ++i) Sprout(cr, random.Range(300, w - 40), random.Range(190, h - 40), 1.0);
             Person(cr, 180, h - 20, 0.95, kFarmer, Pose::kHoe);
         }},
        {"comics_4_1", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 140);
             Barn(cr, 80, 250, 1.35);
             for (int i = 0; i < 5; ++i) building::Crate(cr, 380 + i * 52, h - 20, 3.2, i % 2 ? palette::kRed : palette::kOrange);
             // The upper crates are shifted by 26, half of the 52 step below, so each stands over
             // the gap between two lower ones.
             for (int i = 0; i < 3; ++i) building::Crate(cr, 406 + i * 52, h - 60, 3.2, palette::kYellow);
             building::Sack(cr, 680, h - 20, 3.6, 0xE8D4B0);
             Person(cr, 640, h - 14, 0.85, kFarmer, Pose::kCarry);
         }},
        {"comics_5_0", true, [mill](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 130);
             SeasonPlants(cr, kGreen, w, 150, 31);
             cairo_rectangle(cr, 0, 190, w, 40);
             FillShaded(cr, Hex(0xD8BC8A), Hex(0xC0A070), 190, 230, Ink(), 0);
             Person(cr, 250, h - 16, 0.95, kHand, Pose::kCarry);
             Person(cr, 440, h - 16, 0.95, kFarmer, Pose::kWave);
             Building(cr, mill, 1, 660, 225, 1.15);
         }},
        {"comics_5_1", false, [mill](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 120);
             Building(cr, mill, 2, w / 2, h - 30, 1.45);
             building::Sack(cr, 60, h - 14, 3.2, 0xF2E6C8);
         }},
        {"comics_5_2", false, [](cairo_t* cr, double w, double h) {
             Sky(cr, w, h, Hex(0xFFE9A8), Hex(0xF6C850));
             Sun(cr, w / 2, h / 2 - 10, 70);
             // a clock face in the sun
             Dot(cr, w / 2, h / 2 - 10, 58, Hex(palette::kPaper));
             // The hands start at the shared centre of sun and dial, the longer one pointing up
             // and the shorter one right, which reads as three o'clock.
             Limb(cr, w / 2, h / 2 - 10, w / 2, h / 2 - 52, 4, Hex(palette::kOutline));
             Limb(cr, w / 2, h / 2 - 10, w / 2 + 30, h / 2 - 10, 4, Hex(palette::kOutline));
             CoinPile(cr, 70, h - 14, 22);
             CoinPile(cr, w - 70, h - 14, 22);
         }},
        // summer on the prairie
        {"comics_6_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 150);
             SeasonPlants(cr, kPrairie, w, 170, 41);
             cairo_rectangle(cr, 0, 200, w, 44);
             FillShaded(cr, Hex(0xC8A878), Hex(0xA88A60), 200, 244, Ink(), 0);
             Car(cr, 1, 300, 238, 0.95);
             Envelope(cr, 620, 40, 110, 68);
         }},
        {"comics_6_1", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 120);
             Field(cr, 0, w, 150, h, Hex(0xC49A3E), Hex(0xF2D26A), 8);
             Random random(12);
             for (int i = 0; i < 60; ++i) {
                 const double x = random.Range(0, w), y = random.Range(160, h);
                 Limb(cr, x, y, x + 2, y - 26, 2, Hex(0xE8C04A));
                 Ellipse(cr, x + 2, y - 30, 3.5, 8);
                 FillOutlined(cr, Hex(0xF6D86A), Hex(0xB8902A), 1);
             }
         }},
        {"comics_7_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 190);
             SeasonPlants(cr, kPrairie, w, 210, 51);
             // At scale 1.2 the skids reach down to about 170, above the horizon at 190, so it
             // hangs in the air; the rotor spans x 298 to 562.
             Helicopter(cr, 430, 110, 1.2);
             for (int i = 0; i < 3; ++i) building::Crate(cr, 620 + i * 50, h - 16, 3.2, palette::kLeaf);
         }},
        {"comics_7_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 130);
             HayBale(cr, 90, h - 40, 3.0);
             HayBale(cr, 200, h - 30, 3.2);
             for (int i = 0; i < 3; ++i) building::MilkCan(cr, 280 + i * 40, h - 20, 2.8);
         }},
        {"comics_7_2", false, [dairy](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 120);
             Building(cr, dairy, 3, w / 2, h - 30, 1.45);
         }},
        {"comics_8_0", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kPrairie, 150);
             Car(cr, 1, w / 2, h - 40, 1.1);
             // The crates are drawn after the car to lie over its bed, which covers about x 53 to
             // 251 and y 88 to 165 at this place and scale. They stand at y 160, so moving or
             // resizing the car means moving them as well.
             for (int i = 0; i < 3; ++i) building::Crate(cr, w / 2 - 80 + i * 40, h - 112, 2.4, palette::kRed);
         }},
        {"comics_8_1", false, [](cairo_t* cr, double w, double h) {
             WoodPlanks(cr, 0, 0, w, h, 30);
             CoinPile(cr, w / 2 - 90, h - 40, 26);
             CoinPile(cr, w / 2 + 70, h - 40, 26);
             Coin(cr, w / 2, 80, 34);
         }},
        {"comics_8_2", true, [](cairo_t* cr, double w, double h) {
             Sky(cr, w, h, Hex(0xF29A6A), Hex(0xFFE0A0));
             // The sun reaches down to 230, and the hills and the ground from 210 are painted over
             // its lower part, which makes it set.
             Sun(cr, w * 0.7, 170, 60);
             Hills(cr, -10, w + 10, 190, 12, 300, 1.0, h, Hex(0xC98A45), Hex(0xA86A30));
             cairo_rectangle(cr, 0, 210, w, h - 210);
             FillShaded(cr, Hex(0xC99A50), Hex(0xA07A40), 210, h, Ink(), 0);
             SeasonPlants(cr, kPrairie, w, 230, 61);
             Person(cr, 200, h - 14, 0.8, kFarmer, Pose::kWave);
             Person(cr, 290, h - 14, 0.8, kHand, Pose::kStand);
         }},
        // autumn in the desert
        {"comics_9_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 150);
             Mesa(cr, 150, 170, 1.2);
             Mesa(cr, 620, 165, 1.0);
             cairo_rectangle(cr, 0, 200, w, 44);
             FillShaded(cr, Hex(0xD4A070), Hex(0xB88458), 200, 244, Ink(), 0);
             Car(cr, 2, 400, 240, 0.95);
             Saguaro(cr, 60, h - 10, 1.0);
             Saguaro(cr, 720, h - 6, 0.9);
         }},
        {"comics_9_1", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 130);
             SeasonPlants(cr, kDesert, w, 150, 71);
             BigCottage(cr, 470, 225, kDesert);
             for (int i = 0; i < 5; ++i) Pepper(cr, 560 + i * 40, h - 60, 0.9, i % 2 ? palette::kRed : 0x3F8A2B);
             DryShrub(cr, 100, h - 10, 1.2);
         }},
        {"comics_10_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 120);
             Well(cr, 200, h - 20, 1.1);
             Field(cr, 360, w, 170, h, Hex(0xB8845A), Hex(0x8E6A40), 5);
             // With w = 788 this plants seven sprouts, from x 400 to 760, all within the field
             // that starts at 360.
             for (double x = 400; x < w - 20; x += 60) Sprout(cr, x, h - 40, 1.1);
             Person(cr, 320, h - 12, 0.8, kFarmer, Pose::kStand);
         }},
        {"comics_10_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 110);
             for (double x = 50; x < w; x += 70) CornStalk(cr, x, h - 20, 1.6);
         }},
        {"comics_10_2", false, [tacos](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 120);
             Building(cr, tacos, 2, w / 2, h - 30, 1.45);
         }},
        {"comics_11_0", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 190, true);
             // The night landscape draws no sun or moon, so the scene adds its own plain disc
             // without an outline.
             Ellipse(cr, w * 0.75, 60, 26, 26);
             SetColour(cr, Hex(0xFFF6D0));
             cairo_fill(cr);
             Saguaro(cr, 90, h - 10, 1.1);
             Mesa(cr, 280, h - 40, 0.9);
         }},
        {"comics_11_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 120);
             Person(cr, w / 2 - 50, h - 16, 1.0, kFarmer, Pose::kHoe);
             Person(cr, w / 2 + 80, h - 16, 1.0, kHand, Pose::kCarry);
         }},
        {"comics_11_2", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kDesert, 150);
             Mesa(cr, 600, 168, 1.1);
             cairo_rectangle(cr, 0, 200, w, 44);
             FillShaded(cr, Hex(0xD4A070), Hex(0xB88458), 200, 244, Ink(), 0);
             Car(cr, 2, 330, 240, 0.95);
             for (int i = 0; i < 2; ++i) building::Crate(cr, 300 + i * 44, 166, 2.2, palette::kRed);
         }},
        // winter in the frozen north
        {"comics_12_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 150);
             SeasonPlants(cr, kNorth, w, 175, 81);
             Car(cr, 3, 420, 240, 0.95);
             Envelope(cr, 80, 40, 110, 68);
         }},
        {"comics_12_1", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 140, false, false);
             SeasonPlants(cr, kNorth, w, 160, 91);
             BigCottage(cr, 540, 235, kNorth);
             // Four puffs drift up and to the left, from (452, 100) to (404, 40), growing from 9
             // to 15 wide in radius. They are placed for the cottage at x = 540 and do not follow
             // it if it moves.
             for (int i = 0; i < 4; ++i) {  // smoke from the chimney
                 Ellipse(cr, 452 - 16 * i, 100 - 20 * i, 9 + 2 * i, 8 + 2 * i);
                 SetColour(cr, Hex(0xFFFFFF, 0.7));
                 cairo_fill(cr);
             }
             Snowdrift(cr, 640, h - 20, 1.3);
             Random random(13);
             // The snow falls in front of everything, so these flakes have to stay the last thing
             // drawn in the scene.
             for (int i = 0; i < 90; ++i) {
                 Ellipse(cr, random.Range(0, w), random.Range(0, h), 2.5, 2.5);
                 SetColour(cr, Hex(0xFFFFFF, 0.9));
                 cairo_fill(cr);
             }
         }},
        {"comics_13_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 120);
             SeasonPlants(cr, kNorth, w, 140, 101);
             // The last argument mirrors the car, so here it drives to the left.
             Car(cr, 3, 380, 240, 1.0, true);
             building::LogPile(cr, 640, h - 16, 3);
         }},
        {"comics_13_1", false, [](cairo_t* cr, double w, double h) {
             WoodPlanks(cr, 0, 0, w, h, 30);
             cairo_rectangle(cr, 0, 0, w, h);
             // The orange tint lies over the planks but under the mug, which is painted next.
             SetColour(cr, Hex(0xFFB060, 0.18));  // the fire's glow
             cairo_fill(cr);
             Mug(cr, w / 2, 110, 1.2);
         }},
        {"comics_13_2", false, [sawmill](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 120);
             Building(cr, sawmill, 2, w / 2, h - 30, 1.45);
         }},
        {"comics_14_0", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 120);
             Snowman(cr, w / 2, h - 20, 1.2);
         }},
        {"comics_14_1", false, [](cairo_t* cr, double w, double h) {
             Night(cr, w, h, 17);
             Aurora(cr, w, h);
             Hills(cr, -10, w + 10, 200, 12, 260, 1.3, h, Hex(0x8FA0B8), Hex(0x6F8098));
             SnowyFir(cr, 80, h - 20, 0.9);
             SnowyFir(cr, 300, h - 10, 1.0);
         }},
        {"comics_14_2", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kNorth, 150);
             SeasonPlants(cr, kNorth, w, 170, 111);
             Car(cr, 3, 260, 240, 0.95);
             Person(cr, 480, h - 16, 0.85, kFarmer, Pose::kWave);
             for (int i = 0; i < 3; ++i) building::Crate(cr, 590 + i * 50, h - 16, 3.2, palette::kOrange);
         }},
        // the tropics
        {"comics_15_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kTropics, 130);
             // The water starts at 144, exactly where the ground begins for a horizon of 130, and
             // leaves the sand from 184 down. The palms at 214 and the car at 250 stand on that
             // sand.
             cairo_rectangle(cr, 0, 144, w, 40);
             FillShaded(cr, Hex(palette::kWater), Hex(palette::kWaterDark), 144, 184, Ink(), 0);
             SeasonPlants(cr, kTropics, w, 214, 121);
             Car(cr, 4, 420, 250, 0.9);
             JungleLeaves(cr, 40, h, 1.4);
             JungleLeaves(cr, w - 40, h, 1.4);
         }},
        {"comics_15_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kTropics, 120);
             PalmTree(cr, 110, h - 20, 1.3);
             for (int i = 0; i < 3; ++i) Dot(cr, 100 + i * 14, 70 + (i % 2) * 6, 10, Hex(0x6B3F21));
             for (int i = 0; i < 4; ++i) {
                 cairo_save(cr);
                 cairo_translate(cr, 250 + i * 18, h - 70);
                 cairo_rotate(cr, -0.5 + i * 0.15);
                 Ellipse(cr, 0, 0, 9, 30);
                 cairo_restore(cr);
                 // Filling after the restore gives the four turned fruits one shared shading from
                 // h - 100 to h - 40, so the light falls the same way on each.
                 FillShaded(cr, Hex(0xFFE27A), Hex(0xF2B630), h - 100, h - 40, Ink(), 2);
             }
         }},
        {"comics_15_2", false, [chocolate](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kTropics, 120);
             Building(cr, chocolate, 3, w / 2, h - 30, 1.45);
         }},
        // the closing: the harvest fair
        {"comics_16_0", true, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 120);
             Barn(cr, 600, 170, 0.9);
             Bunting(cr, 0, w, 20, 60);
             Stall(cr, 40, h - 24, 160, palette::kRed, palette::kRed);
             Stall(cr, 560, h - 24, 160, 0x4A90D9, palette::kYellow);
             Person(cr, 280, h - 14, 0.8, kFarmer, Pose::kWave);
             Person(cr, 360, h - 14, 0.8, kHand, Pose::kStand);
             Person(cr, 440, h - 14, 0.8, kAunt, Pose::kWave);
             Balloon(cr, 230, 70, palette::kRed);
             Balloon(cr, 500, 60, 0x4A90D9);
         }},
        {"comics_16_1", false, [](cairo_t* cr, double w, double h) {
             Landscape(cr, w, h, kGreen, 110);
             Bunting(cr, 0, w, 16, 40);
             Person(cr, 120, h - 14, 1.0, kAunt, Pose::kStand);
             Person(cr, 260, h - 14, 1.0, kFarmer, Pose::kStand);
             // Placed for the farmer at x = 260 with his feet at h - 14: it sits 86 above them, on
             // the bib of his overalls, and must be drawn after him.
             Rosette(cr, 258, h - 100, 0.45);
         }},
        {"comics_16_2", false, [](cairo_t* cr, double w, double h) {
             Night(cr, w, h, 23);
             Firework(cr, 100, 70, 46, palette::kRed);
             Firework(cr, 270, 60, 56, palette::kYellow);
             Firework(cr, 190, 140, 36, 0x6BD8F0);
             // The dark hills and the barn come after the fireworks, so they stand in front of the
             // sky's lights.
             Hills(cr, -10, w + 10, 220, 10, 260, 1.0, h, Hex(0x2A3A50), Hex(0x1E2A3C));
             Barn(cr, 130, h - 10, 0.7);
         }},
    };
    // The scenes run here, one by one, while the building types they point to are still alive.
    for (const PanelJob& job : jobs) PaintPanel(out, job.name, job.wide ? kWidePanelW : kSmallW, kPanelH, job.scene);
}

}  // namespace paint
