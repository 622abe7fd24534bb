/*
 * Paints one background picture for each farm layout read from the XML files, then a separate
 * texture with the tunnel pieces. A picture is built from back to front: ground, garden, worn
 * patches, road, footpaths, water, buildings and finally the scattered decoration. The road,
 * footpath and garden helpers only append outlines to the current cairo path. The painters and the
 * mask of occupied places both call them, so what is drawn and what is kept free stay in step.
 * Colours and decoration mixes come from tables chosen by season number.
 */
#include "season_backgrounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "random.h"
#include "scenery.h"
#include "season_layout.h"
#include "season_props.h"
#include "season_water.h"
#include "style.h"

using namespace tools;

namespace paint {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPathWidth = 20;
constexpr double kRoadWidth = 44;
constexpr double kLotHalf = 80;      // building pictures are 160 x 160
// Added on each side of a lot in the mask, so a blocked lot is 2 * (80 + 6) = 172 pixels square.
constexpr double kLotMargin = 6;
constexpr double kCottageWidth = 58;  // see Cottage()

// The tunnel pieces of the second season: where each is cut from the texture
// and where the game draws it (always at y = 0).
struct TunnelPiece {
    // tx, ty is the corner in the texture, x the left edge on the screen; w and h serve both
    // places because the pieces are copied without scaling.
    int tx, ty, w, h, x;
};
// The order matters: PaintTunnelRocks takes index 0 as the corner cliff, 1 as the west branch and
// 2 as the east branch. In the texture the rectangles must not overlap; piece 2 ends at y 121 and
// piece 1 starts at 123.
constexpr TunnelPiece kTunnel[3] = {{162, 1, 89, 141, 0}, {2, 123, 158, 77, 368}, {2, 1, 152, 120, 873}};
// Has to hold the furthest edges of the pieces, 162 + 89 = 251 across and 123 + 77 = 200 down.
constexpr int kTunnelTextureSize = 256;

Colour Ink() { return Hex(palette::kOutline); }

// All four edges count as inside.
bool Inside(const Box& b, double x, double y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// ---- the look of each season -------------------------------------------------

struct Theme {
    // ThemeOf fills these by position, so a field added or moved here must be added or moved in
    // each season's list as well.
    uint32_t ground, groundLight, groundDark;
    uint32_t pathEdge, pathFill, pathWear;
    uint32_t roadEdge, roadFill;
    uint32_t patchFill, patchEdge;
    uint32_t soil;
    WaterLook water;
};

// Season 5 has no case of its own: it takes the default, as does any other number outside 1 to 4.
Theme ThemeOf(int season) {
    switch (season) {
        case 1:
            return {0x8CCB54, 0xA6DA6E, 0x6FB040, 0x9A7A48, 0xE3C58E, 0xF2DDB0, 0x8A7A5E, 0xCDBC9E,
                    0xCDB27C, 0xA88A58, 0x9A6238,
                    {Hex(0xC9B27A), Hex(0x7A6440), Hex(0x1E4E6E, 0.16)}};
        case 2:
            return {0xE0C066, 0xF0D686, 0xC9A44A, 0x9A7440, 0xD9B880, 0xEAD2A2, 0x8A6A48, 0xCDB08A,
                    0xD2B27A, 0xA8864E, 0x9A6A3A,
                    {Hex(0xC9B27A), Hex(0x7A6440), Hex(0x1E4E6E, 0.16)}};
        case 3:
            return {0xF2CE86, 0xF8DEA6, 0xE2B46E, 0xB8884A, 0xE8BE7C, 0xF4D8A4, 0xA87440, 0xD8A466,
                    0xE6BC7C, 0xB8884A, 0xB07A44,
                    {Hex(0x7CC25A), Hex(0x3F7A3A), Hex(0x1E5E6E, 0.18)}};
        case 4:
            return {0xEEF5FC, 0xFFFFFF, 0xD0E0F0, 0x9AAEC6, 0xD8D4CC, 0xE8E6E0, 0x8A9AB0, 0xC6C2BC,
                    0xE2EAF2, 0xA8BCD4, 0x8A6A5A,
                    {Hex(0xFFFFFF), Hex(0x7A9AC0), Hex(0x2A5A8A, 0.16)}};
        default:
            return {0x6CC04A, 0x8ED462, 0x4FA03A, 0x8A6A3A, 0xD9B07A, 0xEACB9C, 0x7A5A34, 0xC89A64,
                    0xCFA870, 0x9A7A48, 0x7A4A28,
                    {Hex(0xE8D29A), Hex(0x7A6440), Hex(0x1E5E5E, 0.16)}};
    }
}

// ---- where things are ---------------------------------------------------------

// The market road runs along the row of the cars' labels, from the top-left
// corner to the warehouse; two branches leave over the top edge (in the second
// season through the tunnels).
Spot LabelCentre(int car) { return {kCarLabels[car].x + 64, kCarLabels[car].y + 25}; }

// Height of the road's centre line at x, on the straight line through the centres of labels 2 and
// 0. It also extends beyond them, which RoadSegments uses to start the road at x = -60. The two
// labels must differ in x, or the division has no meaning.
double RoadBandY(double x) {
    const Spot a = LabelCentre(2), b = LabelCentre(0);
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

// Lies inside the warehouse box, 14 right and 34 down from its top-left corner, so the road runs
// in under the building instead of stopping at its wall.
Spot RoadEnd(const FarmLayout& layout) { return {layout.warehouse.x1 + 14, layout.warehouse.y1 + 34}; }

// Only the x of each branch's foot is fixed; its y comes from RoadBandY, so the branches stay
// attached when the labels move. The tops lie at y = -30, so the road's rounded end falls outside
// the picture.
constexpr double kBranchWestX = 432, kBranchEastX = 900;
constexpr Spot kBranchWestTop{476, -30}, kBranchEastTop{978, -30};

// Four separate strokes, not one connected line. They meet cleanly only when the caller uses round
// caps, because line joins do not apply between separate subpaths.
std::vector<std::pair<Spot, Spot>> RoadSegments(const FarmLayout& layout) {
    const Spot bend = LabelCentre(0);
    return {{{-60, RoadBandY(-60)}, bend},
            {bend, RoadEnd(layout)},
            {{kBranchWestX, RoadBandY(kBranchWestX)}, kBranchWestTop},
            {{kBranchEastX, RoadBandY(kBranchEastX)}, kBranchEastTop}};
}

// Adds the road's centre lines, each moved sideways by `offset`.
void RoadPath(cairo_t* cr, const FarmLayout& layout, double offset = 0) {
    for (const auto& [a, b] : RoadSegments(layout)) {
        // (nx, ny) is the segment's normal scaled to `offset`. A segment running 100 pixels to the
        // right with offset 9 gives (0, 9), a shift downwards. A segment needs a length above
        // zero, since it is the divisor.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double nx = -(b.y - a.y) / length * offset, ny = (b.x - a.x) / length * offset;
        cairo_move_to(cr, a.x + nx, a.y + ny);
        cairo_line_to(cr, b.x + nx, b.y + ny);
    }
}

// Appends each footpath as its own subpath and draws nothing. As with the road, round caps close
// the corners where paths meet.
void FootpathPath(cairo_t* cr, const FarmLayout& layout) {
    for (const auto& [a, b] : layout.paths) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    // the cottage door joins the home point
    cairo_move_to(cr, layout.home.x - 24, layout.home.y + 12);
    cairo_line_to(cr, layout.home.x, layout.home.y);
}

// The garden area under the seed beds: a parallelogram in the rows' own frame
// (u along a row, falling at the rows' slope; v from one row to the next).
Spot GardenPoint(double u, double v) {
    // u is in pixels but v counts rows: v is multiplied by the step from row 0's origin to row
    // 1's, so GardenPoint(0, 1) is exactly the origin of row 1. Rows further down are assumed to
    // keep that same step.
    const Spot o = GardenRowOrigin(0), next = GardenRowOrigin(1);
    const double a = kGardenSlopeDegrees * M_PI / 180;
    return {o.x + u * std::cos(a) + v * (next.x - o.x), o.y + u * std::sin(a) + v * (next.y - o.y)};
}
// The bed starts 26 pixels before the row origins and half a row above the first one. It ends 56
// pixels past the row length and 0.9 of a row below the last origin.
constexpr double kGardenU0 = -26, kGardenU1 = kGardenRowLength + 56, kGardenV0 = -0.5, kGardenV1 = kGardenRows - 0.1;

// Appends the closed outline, pushed outwards by `grow` pixels or inwards when it is negative. As
// v counts rows, the pixels are divided by 49 for that direction: grow 40 becomes about 0.82 of a
// row.
void GardenOutline(cairo_t* cr, double grow) {
    const double dv = grow / 49;
    const Spot corners[4] = {GardenPoint(kGardenU0 - grow, kGardenV0 - dv), GardenPoint(kGardenU1 + grow, kGardenV0 - dv),
                             GardenPoint(kGardenU1 + grow, kGardenV1 + dv), GardenPoint(kGardenU0 - grow, kGardenV1 + dv)};
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
    cairo_close_path(cr);
}

// Built around the ground point PaintSeason hands to Cottage, (home.x - 14, home.y + 12). The
// result is 68 wide and 78 high, from home.x - 78 to home.x - 10; moving the cottage there means
// changing the offsets here too.
Box CottageBox(const FarmLayout& layout) {
    return {layout.home.x - 14 - kCottageWidth - 6, layout.home.y + 12 - 72, layout.home.x - 10, layout.home.y + 18};
}

// ---- decoration: a mask of the places that must stay free ------------------------

class Occupancy {
public:
    // The mask has one byte per picture pixel, so picture coordinates index it directly. Cairo
    // clears a new surface, so it starts with nothing blocked, and drawing with alpha 1 marks
    // places as taken. The round caps and joins match those of the painted road and paths.
    Occupancy()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight)), cr_(cairo_create(surface_)) {
        cairo_set_source_rgba(cr_, 0, 0, 0, 1);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    }
    // The context holds a reference of its own to the surface, so the pixels are released only
    // after both calls.
    ~Occupancy() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would hold the same two pointers and release them a second time.
    Occupancy(const Occupancy&) = delete;
    Occupancy& operator=(const Occupancy&) = delete;

    cairo_t* cr() const { return cr_; }
    // The fill also takes in whatever path is still open on cr(), so finish an outline before
    // calling this. Pixels partly covered at a fractional edge get a nonzero alpha and count as
    // blocked.
    void Block(const Box& b) {
        cairo_rectangle(cr_, b.x1, b.y1, b.Width(), b.Height());
        cairo_fill(cr_);
    }
    // True when no blocked pixel lies in the box (parts off the picture count as free).
    bool Free(const Box& b) {
        // Cairo requires a flush before the pixels are read directly, otherwise drawing still
        // pending could be absent from them.
        cairo_surface_flush(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        // Rows may be padded for alignment, so the stride and not kWidth leads from one row to the
        // next.
        const int stride = cairo_image_surface_get_stride(surface_);
        // Clamping keeps the reads inside the buffer. For a box wholly off the picture the lower
        // limit ends up above the upper one, no pixel is read and the box counts as free.
        const int x1 = std::max(0, int(b.x1)), x2 = std::min(kWidth - 1, int(b.x2));
        const int y1 = std::max(0, int(b.y1)), y2 = std::min(kHeight - 1, int(b.y2));
        // Samples every third pixel each way, about one in nine, since this runs thousands of
        // times. An overlap of only one or two pixels can therefore go unnoticed.
        for (int y = y1; y <= y2; y += 3)
            for (int x = x1; x <= x2; x += 3)
                if (data[y * stride + x]) return false;
        return true;
    }

private:
    // Declared before cr_ because members are initialised in this order and the context is created
    // from the surface.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Reserves somewhat more room than gets painted: footpaths are blocked 36 wide against a widest
// stroke of 28, the road 62 against 56. When a painted width grows, the matching one here has to
// follow.
void BlockLayout(Occupancy& mask, const FarmLayout& layout) {
    cairo_t* m = mask.cr();
    for (const Box& b : {kTopBar, kSeedPanel, kMoneyPanel, kHelicopterPad}) mask.Block(b);
    FootpathPath(m, layout);
    cairo_set_line_width(m, kPathWidth + 16);
    cairo_stroke(m);
    RoadPath(m, layout);
    cairo_set_line_width(m, kRoadWidth + 18);
    cairo_stroke(m);
    for (const Spot& lot : layout.lots)
        mask.Block({lot.x - kLotHalf - kLotMargin, lot.y - kLotHalf - kLotMargin, lot.x + kLotHalf + kLotMargin,
                    lot.y + kLotHalf + kLotMargin});
    // The fence stands 0.22 of a row behind the bed, about 11 pixels at 49 a row, and its posts
    // rise 28 more. That makes 39, just within the 40 used here.
    GardenOutline(m, 40);  // the field and its fence
    cairo_fill(m);
    const Box& w = layout.warehouse;
    mask.Block({w.x1 - 12, w.y1 - 12, w.x2 + 12, w.y2 + 12});
    mask.Block(CottageBox(layout));
    if (WaterOutline(m, layout)) {
        // Filling consumes the path, so a copy is kept and appended again for the stroke. The
        // stroke is centred on the shore and widens the blocked area by 17 pixels all round.
        cairo_path_t* water = cairo_copy_path(m);
        cairo_fill(m);
        cairo_append_path(m, water);
        cairo_set_line_width(m, 34);
        cairo_stroke(m);
        cairo_path_destroy(water);
    }
    // The rocks are painted after the decoration, so a piece standing here would be partly covered
    // by them.
    if (layout.season == 2)
        for (const TunnelPiece& piece : kTunnel) mask.Block({double(piece.x), 0, double(piece.x + piece.w), double(piece.h) + 6});
}

// A new kind needs a case in both Extent and DrawProp. Without one in Extent it would be tested as
// a single point, and without one in DrawProp it would take room but leave nothing in the picture.
enum class Prop { kTree, kPine, kBush, kFlowers, kTuft, kBoulder, kSaguaro, kShrub, kPalm, kFir, kLeaves, kHay, kMesa, kDrift };

struct Recipe {
    Prop kind;
    // Share of the picks within the scatter list; it plays no part for frame and cluster recipes.
    int weight;
    double minScale, maxScale;
};

struct Placed {
    Prop kind;
    double x, y, scale;
    // A number drawn from 0 to 11 that varies the look: it decides on berries and arranges the
    // flowers.
    int variant;
};

// The space a piece takes around its ground point.
Box Extent(Prop kind, double x, double y, double s) {
    // Width and height follow the scale, while the few pixels below the ground point are fixed. A
    // tree at (500, 400) with scale 0.5 takes x 470 to 530 and y 339 to 406. Keep these in line
    // with the drawing routines, as the mask knows a piece only by this box.
    switch (kind) {
        case Prop::kTree: return {x - 60 * s, y - 122 * s, x + 60 * s, y + 6};
        case Prop::kPine: return {x - 36 * s, y - 96 * s, x + 36 * s, y + 4};
        case Prop::kBush: return {x - 27 * s, y - 33 * s, x + 27 * s, y + 6};
        // Ignores the scale, just as FlowerPatch is not given one.
        case Prop::kFlowers: return {x - 18, y - 12, x + 18, y + 10};
        case Prop::kTuft: return {x - 10 * s, y - 14 * s, x + 10 * s, y + 2};
        case Prop::kBoulder: return {x - 25 * s, y - 27 * s, x + 26 * s, y + 6};
        case Prop::kSaguaro: return {x - 25 * s, y - 65 * s, x + 25 * s, y + 5};
        case Prop::kShrub: return {x - 18 * s, y - 18 * s, x + 18 * s, y + 4};
        case Prop::kPalm: return {x - 42 * s, y - 128 * s, x + 66 * s, y + 7};
        case Prop::kFir: return {x - 40 * s, y - 104 * s, x + 42 * s, y + 8};
        case Prop::kLeaves: return {x - 46 * s, y - 48 * s, x + 46 * s, y + 7};
        case Prop::kHay: return {x - 24 * s, y - 26 * s, x + 24 * s, y + 6};
        case Prop::kMesa: return {x - 66 * s, y - 60 * s, x + 66 * s, y + 9};
        case Prop::kDrift: return {x - 42 * s, y - 21 * s, x + 42 * s, y + 3};
    }
    return {x, y, x, y};
}

void DryTuft(cairo_t* cr, double x, double y, double s, Colour blade) {
    // Five blades fan out from the middle: each tip lies twice as far out as its root. The height
    // falls from 12 at the centre to 8 at the sides, times the scale.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 3 * s, y);
        cairo_curve_to(cr, x + i * 3 * s, y - 6 * s, x + i * 5 * s, y - 10 * s, x + i * 6 * s,
                       y - (12 - std::abs(i) * 2) * s);
    }
    SetColour(cr, blade);
    cairo_set_line_width(cr, 2 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void FlowerPatch(cairo_t* cr, double x, double y, int variant, int season) {
    static const uint32_t spring[] = {0xFF8FB1, 0xFFFFFF, 0xB08CFF, 0xFFD447};
    static const uint32_t tropics[] = {0xFF5A5A, 0xFF9A3A, 0xFF6FB8, 0xFFD447};
    const uint32_t* colours = season == 5 ? tropics : spring;
    // A generator of its own, seeded by the variant, makes equal variants look alike and leaves
    // the scene's random sequence untouched by drawing.
    Random random(1000 + variant);
    for (int i = 0; i < 4; ++i) {
        const double fx = x + random.Range(-12, 12), fy = y + random.Range(-6, 6);
        cairo_move_to(cr, fx, fy + 6);
        cairo_line_to(cr, fx, fy);
        SetColour(cr, Hex(palette::kLeafDark));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Adding i to the variant shifts the starting colour, so the four blooms of a patch always
        // show all four colours.
        Flower(cr, fx, fy, season == 5 ? 3.6 : 2.8, Hex(colours[(variant + i) % 4]));
    }
}

void DrawProp(cairo_t* cr, const Placed& p, int season) {
    const double x = p.x, y = p.y, s = p.scale;
    switch (p.kind) {
        case Prop::kTree:
            // The shadow goes down first so that the trunk stands on top of it.
            Ellipse(cr, x + 6 * s, y, 40 * s, 9 * s);
            SetColour(cr, {0.1, 0.1, 0.05, 0.2});
            cairo_fill(cr);
            Tree(cr, x, y, s);
            break;
        case Prop::kPine: PineTree(cr, x, y, s); break;
        case Prop::kBush:
            Bush(cr, x, y, s, season == 2 ? Hex(0x9AAA48) : season == 5 ? Hex(0x3F9A3A) : Hex(0x6DBE45));
            // Variants 0, 3, 6 and 9 qualify, a third of the bushes. The middle berry sits 22 high
            // and the outer two 14, times the scale.
            if (season == 1 && p.variant % 3 == 0) {  // berries
                for (int i = 0; i < 3; ++i) {
                    Ellipse(cr, x - 8 * s + i * 8 * s, y - (14 + (i % 2) * 8) * s, 2.2 * s, 2.2 * s);
                    FillOutlined(cr, Hex(palette::kRed), Ink(), 0.8);
                }
            }
            break;
        case Prop::kFlowers: FlowerPatch(cr, x, y, p.variant, season); break;
        case Prop::kTuft:
            if (season == 2) DryTuft(cr, x, y, s, Hex(0xB08A3A));
            else GrassTuft(cr, x, y, s);
            break;
        case Prop::kBoulder: {
            const uint32_t stone = season == 2 ? 0xC8A070 : season == 3 ? 0xD08A5A : season == 4 ? 0xA8B4C4 : 0xA8A8A0;
            Boulder(cr, x, y, s, Hex(stone));
            if (season == 4) {  // a cap of snow
                cairo_move_to(cr, x - 16 * s, y - 16 * s);
                cairo_curve_to(cr, x - 10 * s, y - 27 * s, x + 10 * s, y - 28 * s, x + 17 * s, y - 15 * s);
                cairo_curve_to(cr, x + 6 * s, y - 18 * s, x - 6 * s, y - 14 * s, x - 16 * s, y - 16 * s);
                FillShaded(cr, Hex(0xFFFFFF), Hex(0xDDEBF8), y - 28 * s, y - 14 * s, Hex(0x8FA8C4), 1.2);
            }
            break;
        }
        case Prop::kSaguaro: Saguaro(cr, x, y, s); break;
        case Prop::kShrub: DryShrub(cr, x, y, s); break;
        case Prop::kPalm: PalmTree(cr, x, y, s); break;
        case Prop::kFir: SnowyFir(cr, x, y, s); break;
        case Prop::kLeaves: JungleLeaves(cr, x, y, s); break;
        case Prop::kHay: HayBale(cr, x, y, s); break;
        case Prop::kMesa: Mesa(cr, x, y, s); break;
        case Prop::kDrift: Snowdrift(cr, x, y, s); break;
    }
}

struct Cluster {
    Recipe recipe;
    Box area;  // where the ground points are tried
    // Attempts, not pieces: a try that finds its place taken is not repeated.
    int tries;
    bool beforeFrame;  // placed before the edge pieces take their room
};

struct SeasonScatter {
    std::vector<Recipe> scatter;    // over the free ground
    Recipe frame;                   // tall pieces along the left and right edges
    // May not be reached on a crowded layout, as ScatterDecoration limits its attempts.
    int count;                      // how many scattered pieces to aim for
    std::vector<Cluster> clusters;  // pieces that belong to one place, tried first
};

// Each season needs at least one scatter entry and a positive total weight, since
// ScatterDecoration takes the front of the list and draws a number below that total. The default
// serves season 5 and unknown numbers.
SeasonScatter ScatterOf(int season) {
    switch (season) {
        case 1:
            return {{{Prop::kTree, 3, 0.55, 0.8}, {Prop::kBush, 4, 0.8, 1.2}, {Prop::kFlowers, 6, 1, 1},
                     {Prop::kTuft, 5, 1, 1.3}, {Prop::kPine, 1, 0.6, 0.8}, {Prop::kBoulder, 1, 0.5, 0.7}},
                    {Prop::kTree, 1, 0.85, 1.1}, 170, {}};
        case 2:
            return {{{Prop::kTree, 2, 0.5, 0.7}, {Prop::kHay, 2, 0.8, 1.1}, {Prop::kBoulder, 3, 0.6, 1.0},
                     {Prop::kTuft, 7, 1, 1.4}, {Prop::kBush, 2, 0.7, 1.0}},
                    {Prop::kTree, 1, 0.8, 1.0}, 140,
                    // boulders under the cliffs of the tunnels
                    {{{Prop::kBoulder, 1, 0.7, 1.1}, {300, 60, 560, 110}, 40, true}, {{Prop::kBoulder, 1, 0.7, 1.1}, {840, 60, 1030, 150}, 40, true}}};
        case 3:
            return {{{Prop::kSaguaro, 4, 0.8, 1.2}, {Prop::kShrub, 5, 0.8, 1.3}, {Prop::kBoulder, 3, 0.5, 0.9},
                     {Prop::kMesa, 1, 0.6, 0.85}},
                    {Prop::kMesa, 1, 0.9, 1.2}, 110,
                    // palms around the oasis
                    {{{Prop::kPalm, 1, 0.7, 0.95}, {60, 560, 470, 600}, 200, true}}};
        case 4:
            return {{{Prop::kFir, 6, 0.6, 0.9}, {Prop::kDrift, 4, 0.7, 1.1}, {Prop::kBoulder, 1, 0.6, 0.9}},
                    {Prop::kFir, 1, 0.95, 1.2}, 150, {}};
        default:
            return {{{Prop::kPalm, 5, 0.75, 1.05}, {Prop::kLeaves, 6, 0.9, 1.5}, {Prop::kBush, 3, 0.9, 1.3},
                     {Prop::kFlowers, 2, 1, 1}},
                    {Prop::kPalm, 1, 1.0, 1.3}, 220,
                    // the jungle closes in at the edges
                    {{{Prop::kLeaves, 1, 1.3, 1.8}, {-30, 340, 40, 650}, 60, false},
                     {{Prop::kLeaves, 1, 1.3, 1.8}, {985, 60, 1050, 768}, 80, false},
                     {{Prop::kLeaves, 1, 1.2, 1.6}, {460, 735, 1024, 790}, 60, false},
                     {{Prop::kBush, 1, 1.2, 1.6}, {-20, 340, 60, 650}, 40, false}}};
    }
}

// Separates choosing places from drawing. Pieces claim room in the mask in order of importance:
// early clusters, edge frame, late clusters, then the general scatter. Only when all are chosen
// are they sorted and drawn, so the order of claiming does not affect which piece stands in front.
void ScatterDecoration(cairo_t* cr, const FarmLayout& layout, Random& random) {
    Occupancy mask;
    BlockLayout(mask, layout);
    const SeasonScatter plan = ScatterOf(layout.season);
    std::vector<Placed> placed;
    // The whole box must be free, but with `wholeBox` false only the middle 60% of its width and
    // its lower half are blocked afterwards. A bush of scale 1 is tested on 54 x 39 pixels and
    // then blocks about 32 x 20 around its foot. On failure nothing is recorded or blocked.
    auto tryPlace = [&](Prop kind, double x, double y, double s, bool wholeBox) {
        const Box box = Extent(kind, x, y, s);
        if (!mask.Free(box)) return false;
        placed.push_back({kind, x, y, s, random.Int(0, 11)});
        // keep the next pieces apart from this one (small ones may stand in front of its top)
        if (wholeBox) mask.Block(box);
        else mask.Block({box.x1 + box.Width() * 0.2, box.y1 + box.Height() * 0.5, box.x2 - box.Width() * 0.2, box.y2});
        return true;
    };
    if (layout.season == 5) {
        // undergrowth: flat leaves on the ground wherever it is free
        for (int i = 0; i < 900; ++i) {
            // These leaves are drawn at once, so they end up beneath all the placed pieces. They
            // are not blocked in the mask, so they may overlap each other and trees can still
            // stand on them.
            const double x = random.Range(0, kWidth), y = random.Range(60, kHeight), r = random.Range(10, 24);
            const double angle = random.Range(0, 2 * M_PI);
            if (!mask.Free({x - r, y - r, x + r, y + r})) continue;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_move_to(cr, -r, 0);
            cairo_curve_to(cr, -r * 0.4, -r * 0.5, r * 0.4, -r * 0.5, r, 0);
            cairo_curve_to(cr, r * 0.4, r * 0.5, -r * 0.4, r * 0.5, -r, 0);
            // The path keeps its turned shape after the restore, because cairo does not count the
            // path as part of the saved state. Only the rotation and shift are undone before the
            // fill.
            cairo_restore(cr);
            SetColour(cr, random.Int(0, 1) ? Hex(0x2F8A34, 0.6) : Hex(0xA8E070, 0.6));
            cairo_fill(cr);
        }
    }
    // Goes through all clusters but makes tries only for those whose flag matches, so the two
    // calls together handle each cluster once.
    auto placeClusters = [&](bool beforeFrame) {
        for (const Cluster& c : plan.clusters)
            for (int i = 0; c.beforeFrame == beforeFrame && i < c.tries; ++i)
                tryPlace(c.recipe.kind, random.Range(c.area.x1, c.area.x2), random.Range(c.area.y1, c.area.y2),
                         random.Range(c.recipe.minScale, c.recipe.maxScale), false);
    };
    // These clusters belong to a fixed spot, such as the palms at the oasis, and would lose it if
    // the large edge pieces were placed first.
    placeClusters(true);
    // tall pieces frame the scene at the left and right edges
    for (int i = 0; i < 80; ++i) {
        // Tries alternate between the sides, 40 each. The ranges mirror each other and reach 24
        // pixels past the picture, so some pieces are cut by its edge. They block their whole box,
        // which keeps later pieces from crowding them.
        const bool left = i % 2 == 0;
        const double x = left ? random.Range(-24, 18) : random.Range(1006, 1048);
        tryPlace(plan.frame.kind, x, random.Range(100, 760), random.Range(plan.frame.minScale, plan.frame.maxScale), true);
    }
    placeClusters(false);
    int total = 0;
    for (const Recipe& r : plan.scatter) total += r.weight;
    int made = 0;
    // Only successful placements count towards the goal; the limit on attempts ends the loop when
    // little free ground remains.
    for (int attempt = 0; attempt < 12000 && made < plan.count; ++attempt) {
        // Weighted choice: walk the list, subtracting weights until the number falls inside one.
        // Season 1 has weights 3, 4, 6, 5, 1, 1, total 20. A pick of 8 becomes 5, then 1, which is
        // below 6 and selects flowers, chosen 6 times in 20.
        int pick = random.Int(0, total - 1);
        const Recipe* recipe = &plan.scatter.front();
        for (const Recipe& r : plan.scatter) {
            if (pick < r.weight) {
                recipe = &r;
                break;
            }
            pick -= r.weight;
        }
        const double x = random.Range(10, kWidth - 10), y = random.Range(70, kHeight - 4);
        if (tryPlace(recipe->kind, x, y, random.Range(recipe->minScale, recipe->maxScale), false)) ++made;
    }
    // Pieces lower in the picture are nearer and must be painted later. The stable sort keeps
    // pieces of equal y in the order they were placed.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
    for (const Placed& p : placed) DrawProp(cr, p, layout.season);
}

// ---- the ground ---------------------------------------------------------------

bool Calm(double x, double y) {
    // The areas under panels and the helicopter pad, where PaintGround leaves out its fine marks.
    // Only a mark's base point is tested, so a blade may still lean a few pixels across the
    // border.
    return Inside(kTopBar, x, y) || Inside(kSeedPanel, x, y) || Inside(kMoneyPanel, x, y) || Inside(kHelicopterPad, x, y);
}

void PaintGround(cairo_t* cr, int season, const Theme& theme, Random& random) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    FillShaded(cr, Hex(theme.ground), Mix(Hex(theme.ground), Hex(theme.groundDark), 0.35), 0, kHeight, Ink(), 0);
    // large soft patches of lighter and darker ground
    for (int i = 0; i < 70; ++i) {
        const double x = random.Range(-40, kWidth + 40), y = random.Range(-40, kHeight + 40);
        const double r = random.Range(40, 120);
        const bool light = random.Int(0, 1) == 0;
        const Colour c = Hex(light ? theme.groundLight : theme.groundDark);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // Both stops have the same colour and differ only in alpha, so a patch fades into the
        // ground without a dark or light ring.
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        Ellipse(cr, x, y, r, r * 0.7);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // fine marks: blades of grass, sand ripples, wind lines in the snow
    for (int i = 0; i < 520; ++i) {
        // All three numbers are drawn before Calm is asked. A skipped mark thus uses up as many as
        // a painted one, and moving a panel leaves the other marks where they were.
        const double x = random.Range(0, kWidth), y = random.Range(0, kHeight), s = random.Range(0.7, 1.2);
        if (Calm(x, y)) continue;
        if (season == 3 || season == 4) {
            cairo_move_to(cr, x - 12 * s, y);
            cairo_curve_to(cr, x - 4 * s, y - 3 * s, x + 4 * s, y - 3 * s, x + 12 * s, y);
            SetColour(cr, season == 3 ? Hex(0xC9964E, 0.35) : Hex(0x9AB8DA, 0.45));
            cairo_set_line_width(cr, 1.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 2 * s, y - 6 * s);
            cairo_move_to(cr, x + 2, y);
            cairo_line_to(cr, x + 3 * s, y - 7 * s);
            SetColour(cr, Hex(theme.groundDark, 0.55));
            cairo_set_line_width(cr, 1.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    if (season == 3) {  // low dunes with a shaded lee side
        for (int i = 0; i < 9; ++i) {
            const double x = random.Range(0, kWidth), y = random.Range(80, kHeight), w = random.Range(90, 180);
            // Two curves share their end points. The upper one rises to 16.5 pixels above y in the
            // middle and the lower one to 6, which leaves a thin crescent.
            cairo_move_to(cr, x - w, y);
            cairo_curve_to(cr, x - w / 2, y - 22, x + w / 2, y - 22, x + w, y);
            cairo_curve_to(cr, x + w / 2, y - 8, x - w / 2, y - 8, x - w, y);
            SetColour(cr, Hex(0xD9A460, 0.35));
            cairo_fill(cr);
        }
    }
    if (season == 4) {  // blue shadows of snow mounds and frozen puddles
        for (int i = 0; i < 12; ++i) {
            const double x = random.Range(0, kWidth), y = random.Range(80, kHeight), w = random.Range(60, 140);
            Ellipse(cr, x, y, w, w * 0.22);
            SetColour(cr, Hex(0xB8CFEA, 0.35));
            cairo_fill(cr);
        }
    }
}

// Works inwards through three sizes of the same outline: 8 pixels larger for the rim, exact for
// the soil, 2 smaller as the clip for the furrows. The fence comes last, outside the clip, because
// it rises above the bed.
void PaintGarden(cairo_t* cr, const Theme& theme, int season) {
    // a grassy rim, the tilled soil, furrows along the rows
    GardenOutline(cr, 8);
    SetColour(cr, Mix(Hex(theme.soil), Hex(theme.groundDark), 0.6));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill(cr);
    GardenOutline(cr, 0);
    const Spot top = GardenPoint(kGardenU0, kGardenV0), bottom = GardenPoint(kGardenU1, kGardenV1);
    // The first and the opposite corner are the highest and lowest points of the slanted bed, so
    // the shading spans its full height.
    FillShaded(cr, Lighter(Hex(theme.soil), 0.12), Darker(Hex(theme.soil), 0.08), top.y, bottom.y, Ink(), 2.5);
    cairo_save(cr);
    // The clip sits inside the edge line, so the furrows cannot run over it.
    GardenOutline(cr, -2);
    cairo_clip(cr);
    // Five furrows to a row, beginning at v = -0.38. They are drawn 10 pixels too long at both
    // ends and trimmed by the clip, so they follow the slanted sides.
    for (double v = kGardenV0 + 0.12; v < kGardenV1; v += 0.2) {
        const Spot a = GardenPoint(kGardenU0 - 10, v), b = GardenPoint(kGardenU1 + 10, v);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        SetColour(cr, Darker(Hex(theme.soil), 0.3));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, a.x, a.y + 3);
        cairo_line_to(cr, b.x, b.y + 3);
        SetColour(cr, season == 4 ? Hex(0xF4F9FF, 0.85) : Lighter(Hex(theme.soil), 0.25));
        cairo_set_line_width(cr, season == 4 ? 2.5 : 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // a fence along the back of the garden
    const Spot a = GardenPoint(kGardenU0 + 4, kGardenV0 - 0.22), b = GardenPoint(kGardenU1 - 4, kGardenV0 - 0.22);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    // The dark stroke of 7 is kept as a path and covered by a wooden one of 3.5, which leaves an
    // outline of 1.75 on either side.
    for (double rail : {9.0, 20.0}) {
        cairo_move_to(cr, a.x, a.y - rail);
        cairo_line_to(cr, b.x, b.y - rail);
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(palette::kWoodLight));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // The spacing is fitted so that a post stands at both ends: a fence of 400 pixels gives 13
    // gaps of about 30.8. The extra 0.5 keeps rounding errors from dropping the last post. The
    // fence must be at least 15 long, or the count rounds to zero.
    for (double d = 0; d <= length + 0.5; d += length / std::round(length / 30)) {
        const double x = a.x + ux * d, y = a.y + uy * d;
        cairo_move_to(cr, x - 3.5, y + 2);
        cairo_line_to(cr, x - 3.5, y - 24);
        cairo_line_to(cr, x, y - 28);
        cairo_line_to(cr, x + 3.5, y - 24);
        cairo_line_to(cr, x + 3.5, y + 2);
        cairo_close_path(cr);
        FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), y - 28, y, Ink(), 2);
    }
}

// rx and ry are half the width and height. A faint ring 8 pixels wider and 7 higher softens the
// change from bare earth to ground.
void TroddenPatch(cairo_t* cr, double x, double y, double rx, double ry, const Theme& theme) {
    Ellipse(cr, x, y, rx + 8, ry + 7);
    SetColour(cr, Hex(theme.patchEdge, 0.28));
    cairo_fill(cr);
    Ellipse(cr, x, y, rx, ry);
    FillShaded(cr, Lighter(Hex(theme.patchFill), 0.08), Hex(theme.patchFill), y - ry, y + ry, Hex(theme.patchEdge), 2.5);
    Ellipse(cr, x - rx * 0.15, y - ry * 0.2, rx * 0.6, ry * 0.45);
    SetColour(cr, Lighter(Hex(theme.patchFill), 0.3));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
}

// Each layer is stroked along the whole network before the next, at widths 56, 48, 42 and then the
// tracks. This way the fill of one segment hides the edge of another where they meet; finishing
// one segment at a time would leave lines across the junctions. The path is rebuilt each time
// because a stroke clears it.
void PaintRoad(cairo_t* cr, const FarmLayout& layout, const Theme& theme) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Spot end = RoadEnd(layout);
    TroddenPatch(cr, end.x - 6, end.y + 4, 40, 30, theme);  // where the cars turn at the warehouse
    RoadPath(cr, layout);
    SetColour(cr, Hex(theme.roadEdge, 0.35));
    cairo_set_line_width(cr, kRoadWidth + 12);
    cairo_stroke(cr);
    RoadPath(cr, layout);
    SetColour(cr, Hex(theme.roadEdge));
    cairo_set_line_width(cr, kRoadWidth + 4);
    cairo_stroke(cr);
    RoadPath(cr, layout);
    SetColour(cr, Hex(theme.roadFill));
    cairo_set_line_width(cr, kRoadWidth - 2);
    cairo_stroke(cr);
    // wheel tracks
    for (double offset : {-9.0, 9.0}) RoadPath(cr, layout, offset);
    SetColour(cr, Darker(Hex(theme.roadFill), 0.16));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void PaintFootpaths(cairo_t* cr, const FarmLayout& layout, const Theme& theme) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        double width;
        Colour colour;
    } layers[] = {{kPathWidth + 8, Hex(theme.pathEdge, 0.25)},
                  {kPathWidth + 2, Hex(theme.pathEdge)},
                  {kPathWidth - 2, Hex(theme.pathFill)},
                  {kPathWidth * 0.4, Hex(theme.pathWear, 0.7)}};
    // Layered like the road, from the faint outer edge at 28 pixels through 22 and 18 to a worn
    // middle 8 wide, so crossings stay open.
    for (const auto& layer : layers) {
        FootpathPath(cr, layout);
        SetColour(cr, layer.colour);
        cairo_set_line_width(cr, layer.width);
        cairo_stroke(cr);
    }
}

// ---- the tunnels of the second season --------------------------------------------

// A mass of rock with a dark tunnel mouth in it. The mouth is an arch whose
// base (the road) is at (cx, baseY); `facing` 0 looks down, 1 looks right.
void RockWithMouth(cairo_t* cr, const std::vector<Spot>& outline, double cx, double baseY, double halfWidth,
                   double height, int facing, unsigned seed) {
    // Drops any leftover path. The first cairo_line_to then has no current point and acts as a
    // move to the first corner. The outline needs at least one point, as the boulders below pick
    // from it.
    cairo_new_path(cr);
    for (const Spot& p : outline) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    double top = 1e9, bottom = -1e9;
    for (const Spot& p : outline) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    FillShaded(cr, Hex(0xD8B080), Hex(0x9A7048), top, bottom, Ink(), 3);
    // boulders and cracks on the face
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Spot& p : outline) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Its own fixed seed gives the same boulders on each call. That matters because the rocks are
    // painted twice, into the background and into the texture, and both must match.
    Random random(seed);
    for (int i = 0; i < 9; ++i) {
        // Boulders gather around the outline's corners, shifted by up to 20 pixels sideways; the
        // clip cuts off what hangs over the edge.
        const Spot& p = outline[random.Int(0, int(outline.size()) - 1)];
        const double x = p.x + random.Range(-20, 20), y = p.y + random.Range(-10, 24), r = random.Range(10, 20);
        Ellipse(cr, x, y, r, r * 0.75);
        FillShaded(cr, Hex(0xE6C496), Hex(0xA87C52), y - r, y + r, Hex(0x7A5432), 2);
        Ellipse(cr, x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2);
        SetColour(cr, Hex(0xFFFFFF, 0.3));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // the stone ring and the dark opening
    cairo_save(cr);
    // From here the road at the mouth is the origin and up is negative y.
    cairo_translate(cr, cx, baseY);
    // A quarter turn sends the arch's height to the left, so its foot opens to the right. With the
    // foot at x 58 and height 46, the crown lies at x 12.
    if (facing == 1) cairo_rotate(cr, -M_PI / 2);
    // w is half the width and h the full height. For 25 and 48 the sides rise to -23 and a half
    // circle of radius 25 closes the top at -48. h should not be less than w, or the sides would
    // run downwards.
    auto arch = [&](double w, double h) {
        cairo_move_to(cr, -w, 2);
        cairo_line_to(cr, -w, -h + w);
        cairo_arc(cr, 0, -h + w, w, M_PI, 2 * M_PI);
        cairo_line_to(cr, w, 2);
        cairo_close_path(cr);
    };
    // Adding 9 to both values leaves the centre of the half circle where it was, so the ring is
    // evenly thick around the opening.
    arch(halfWidth + 9, height + 9);
    FillShaded(cr, Hex(0xC8B8A0), Hex(0x8E7E6A), -height - 9, 0, Ink(), 3);
    for (int k = 0; k <= 8; ++k) {  // joints between the ring stones
        // Nine joints, 22.5 degrees apart, radiate from that shared centre across the upper half
        // circle.
        const double a = M_PI + k * M_PI / 8, r0 = halfWidth, r1 = halfWidth + 9;
        cairo_move_to(cr, r0 * std::cos(a), -height + halfWidth + r0 * std::sin(a));
        cairo_line_to(cr, r1 * std::cos(a), -height + halfWidth + r1 * std::sin(a));
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Painted over the middle of the filled ring shape, so only its 9 pixel border remains
    // visible.
    arch(halfWidth, height);
    cairo_pattern_t* dark = cairo_pattern_create_linear(0, -height, 0, 0);
    cairo_pattern_add_color_stop_rgb(dark, 0, 0.10, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(dark, 1, 0.24, 0.16, 0.10);
    cairo_set_source(cr, dark);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dark);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The three rock masses in screen places; each stays inside its piece's rectangle.
void PaintTunnelRocks(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const TunnelPiece& piece = kTunnel[i];
        cairo_save(cr);
        // Keeps each rock within the rectangle the texture can hold; anything beyond it would show
        // in the background but not in the game's overlay.
        cairo_rectangle(cr, piece.x, 0, piece.w, piece.h);
        cairo_clip(cr);
        if (i == 0) {
            // the cliff in the top-left corner, the road leaving it to the right
            const double mouthX = 58, mouthY = RoadBandY(mouthX);
            // The outline starts at -10 on the top and left, so its edge line falls outside the
            // picture and the rock seems to continue there.
            RockWithMouth(cr, {{-10, -10}, {70, -10}, {66, 6}, {74, 40}, {78, 64}, {66, 86}, {42, 98}, {12, 102}, {-10, 98}},
                          mouthX, mouthY, 24, 46, 1, 71);
        } else {
            const Spot top = i == 1 ? kBranchWestTop : kBranchEastTop;
            const double fromX = i == 1 ? kBranchWestX : kBranchEastX, fromY = RoadBandY(fromX);
            const double baseY = piece.h - 7;
            // Finds where the branch's centre line crosses the foot of the mouth, so the road
            // enters in its middle. If the west branch began at y 170 with the foot at 70, the
            // fraction would be 100 / 200 and cx = 432 + 44 * 0.5 = 454.
            const double cx = fromX + (top.x - fromX) * (fromY - baseY) / (fromY - top.y);
            const double x1 = piece.x + 4, x2 = piece.x + piece.w - 4, h = piece.h;
            RockWithMouth(cr, {{x1 - 8, -10}, {x2 + 8, -10}, {x2, h * 0.35}, {x2 - 10, h * 0.7}, {x2 - 30, h - 10}, {cx + 40, h - 4},
                               {cx - 40, h - 4}, {x1 + 28, h - 10}, {x1 + 6, h * 0.7}, {x1, h * 0.3}},
                          cx, baseY, 25, std::min(48.0, h - 22), 0, 72 + i);
        }
        cairo_restore(cr);
    }
}

// Paints all three rocks once per piece, shifted so that the wanted one falls on its texture
// rectangle, while the clip removes the others. For piece 1 the shift is (2 - 368, 123), which
// takes screen point (368, 0) to (2, 123). The clip is set before the shift because it is given in
// texture coordinates.
void PaintTunnelTexture(const Output& out) {
    Canvas texture(kTunnelTextureSize, kTunnelTextureSize);
    cairo_t* cr = texture.cr();
    for (const TunnelPiece& piece : kTunnel) {
        cairo_save(cr);
        cairo_rectangle(cr, piece.tx, piece.ty, piece.w, piece.h);
        cairo_clip(cr);
        cairo_translate(cr, piece.tx - piece.x, piece.ty);
        PaintTunnelRocks(cr);
        cairo_restore(cr);
    }
    texture.SavePng(out.Texture("loc2_tunnel"));
}

// ---- one season -------------------------------------------------------------------

void PaintSeason(const Output& out, const FarmLayout& layout) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    const Theme theme = ThemeOf(layout.season);
    // Ground and decoration draw from this one sequence in turn. An extra draw in PaintGround
    // would therefore move every tree as well.
    Random random(100 + layout.season);
    PaintGround(cr, layout.season, theme, random);
    PaintGarden(cr, theme, layout.season);
    // Laid before the road and paths so that those run over it. With its soft ring a patch reaches
    // 83 pixels sideways and 79 down from the lot's centre, within the 86 that BlockLayout
    // reserves.
    for (const Spot& lot : layout.lots) TroddenPatch(cr, lot.x, lot.y + 18, 75, 54, theme);
    const Box& w = layout.warehouse;
    TroddenPatch(cr, (w.x1 + w.x2) / 2, w.y2 - 30, w.Width() / 2 + 10, 44, theme);
    PaintRoad(cr, layout, theme);
    PaintFootpaths(cr, layout, theme);
    // The water has to follow the footpaths to cover them where they cross it, and the bridges
    // have to follow the water to lie on top.
    PaintWater(cr, layout, theme.water);
    PaintBridges(cr, layout, kPathWidth);
    if (layout.season == 4) PaintShoreIce(cr, 404);
    Cottage(cr, layout.home.x - 14, layout.home.y + 12, layout.season);
    // Only the building depends on this flag; its trodden patch and blocked area are there either
    // way.
    if (layout.warehouseInPicture) Storehouse(cr, layout.season, layout.warehouse, layout.delivery);
    ScatterDecoration(cr, layout, random);
    // After the decoration, so the rock hides whatever reaches behind it, and with the same
    // geometry as the texture, so the pieces drawn by the game line up.
    if (layout.season == 2) PaintTunnelRocks(cr);
    canvas.SavePng(out.Texture("bg_season" + std::to_string(layout.season)));
}

}  // namespace

// The folder is given without a trailing slash. The season number alone names a picture, so two
// layouts of one season would write the same file. The tunnel texture depends on no layout and is
// painted once, even when the list is empty.
void PaintSeasonBackgrounds(const Output& out, const std::string& contentFolder) {
    const std::string xml = contentFolder + "/resource/Data/XML/";
    const std::vector<FarmLayout> layouts = ReadFarmLayouts(xml + "Ways.xml", xml + "Levels.xml");
    for (const FarmLayout& layout : layouts) PaintSeason(out, layout);
    PaintTunnelTexture(out);
}

}  // namespace paint
