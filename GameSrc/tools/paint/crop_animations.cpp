/*
 * Draws one sprite sheet per crop, showing the plant growing from seed to ripeness and then
 * swaying in the wind. PaintCropAnimations loops over the seed types and lays out the frames;
 * DrawFrame turns a frame number into either a step of Sprout or a size, ripeness and lean for
 * Plant, which picks the crop's own drawing. Those drawings share Leaf, Stem, Berry and Emblem,
 * have their foot at (0, 0) with y growing downwards, and read the growth stage from Pose. The
 * seed type numbers tie together the name table, the switch in Plant, KindOf and the icons drawn
 * by Emblem, so they must stay in step.
 */
#include "crop_animations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas.h"
#include "crop_icons.h"
#include "style.h"
#include "tool_error.h"

using namespace tools;

namespace paint {

namespace {

// Indexed by seed type minus one, so the order must match the cases in Plant: type 1 is tomato,
// type 17 is flax. If kCropCount grew without a new name here, the last entry would be null and
// could not be made into a std::string.
const char* const kCropNames[kCropCount] = {"tomato", "chilli", "corn",  "grape",   "salad",  "clover",
                                            "wheat",  "tea",    "flowers", "sunflower", "cane", "cacao",
                                            "coffee", "agave",  "firtree", "grass",   "flax"};

// Frames 0-3 are seeds and sprout, 4-8 the growing plant, 9-25 the ripe plant swaying. DrawFrame
// has these limits written into it, so changing the count only stretches or shortens the sway.
constexpr int kFrames = 26;
constexpr int kCellW = 104, kCellH = 90;
// This leaves 71 pixels above the foot and 19 below it. Plants are drawn up to about 66 pixels
// tall to stay under that limit, and the mound needs the room below.
constexpr double kBaseX = 52, kBaseY = 71;  // where the plant stands in its frame
constexpr int kColumns = 13;
// At full lean a point 60 pixels up moves 60 * 0.09 = 5.4 pixels sideways, while the foot stays
// put.
constexpr double kSwayShear = 0.09;  // how far the top leans in the wind, per pixel of height

// Frames 3..9: the plant's size and how ripe it is; frames 0..3 are the seeds and the sprout.
constexpr double kSize[10] = {0, 0, 0, 0, 0.44, 0.52, 0.6, 0.76, 0.9, 1};
// Indexed by frame like kSize, with index 9 serving the later frames too. Ripeness stays 0 until
// the plant has reached 0.6 of its size, so fruit first shows in frame 7. The zeros in front are
// never read, because DrawFrame hands frames 0-3 to Sprout.
constexpr double kRipe[10] = {0, 0, 0, 0, 0, 0, 0, 0.4, 0.75, 1};

Colour Outline() { return Hex(palette::kOutline); }

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// What a plant drawing needs: its ripeness and the outline width in its own units.
struct Pose {
    double ripe;  // 0 young .. 1 ripe: fruits and flowers grow with it
    // DrawFrame sets this to 1.6 / size, so the outline comes out 1.6 pixels wide at each growth
    // stage: at size 0.44 it is about 3.64 units. Drawings multiply it by a factor for finer
    // parts.
    double line;
};

// A pointed leaf from (x, y) along `angle` with a midrib; `width` is relative to its length.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, Colour colour, double line,
          double width = 0.32) {
    // Angle 0 points right and -M_PI / 2 points up. The curves reach only about 0.79 of w on each
    // side, so a leaf of length 20 at the default width has w = 6.4 and is about 10 across.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = length * width;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -w * 1.1, length * 0.75, -w, length, 0);
    cairo_curve_to(cr, length * 0.75, w, length * 0.3, w * 1.1, 0, 0);
    // The path outlives cairo_restore, since cairo does not keep it in the saved state; the fill
    // and outline are then done in the plant's own coordinates.
    cairo_restore(cr);
    FillOutlined(cr, colour, Outline(), line);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, length * 0.12, 0);
    cairo_line_to(cr, length * 0.8, 0);
    cairo_restore(cr);
    SetColour(cr, Darker(colour, 0.25));
    cairo_set_line_width(cr, line * 0.5);
    cairo_stroke(cr);
}

// A stem with a dark outline.
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour, double width, double line,
          double bend = 0) {
    // Both control points coincide, so the middle of the curve moves by three quarters of `bend`:
    // a bend of 4 shifts it 3 units sideways. With bend 0 the stem is straight, which Cane and
    // Flax rely on when they place joints and leaves along it.
    const double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Outline());
    // The wide dark stroke goes first and the path is kept, so the narrower coloured stroke on top
    // leaves a rim of `line` on each side.
    cairo_set_line_width(cr, width + 2 * line);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Berry(cairo_t* cr, double x, double y, double r, Colour colour, double line) {
    // Callers pass a radius multiplied by the fruit growth, which is 0 on a young plant; this
    // drops such berries, so callers need no check of their own.
    if (r <= 0.2) return;
    Ellipse(cr, x, y, r, r * 0.94);
    FillShaded(cr, Lighter(colour, 0.2), Darker(colour, 0.15), y - r, y + r, Outline(), line);
    Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.22);
    SetColour(cr, {1, 1, 1, 0.6});
    cairo_fill(cr);
}

// The crop's emblem, as on its seed packet and product icon, grown to `size` pixels.
void Emblem(cairo_t* cr, int type, double x, double y, double size, double angle = 0) {
    // Sizes are usually scaled by fruit growth, so this also skips the emblem on plants that bear
    // nothing yet.
    if (size < 2) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    DrawCropIcon(cr, type, 0, 0, size);
    cairo_restore(cr);
}

// How far the fruit has grown at a ripeness.
double FruitGrowth(const Pose& p) { return Clamp01((p.ripe - 0.2) / 0.8); }

const Colour kLeafGreen = Hex(palette::kLeaf), kLeafDarkGreen = Hex(palette::kLeafDark);

// ---- the plants, base at (0, 0), drawn at full size -------------------------------

void Tomato(cairo_t* cr, const Pose& p) {
    cairo_rectangle(cr, 9, -60, 4, 62);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), -60, 0, Outline(), p.line);
    Stem(cr, 0, 0, 2, -54, kLeafDarkGreen, 3, p.line, -4);
    // Tip x, tip y and the side (-1 left, 1 right). The side picks the direction of the three-leaf
    // fan and tilts it upwards by 0.3 radians.
    const double branches[4][3] = {{-14, -14, -1}, {14, -26, 1}, {-13, -38, -1}, {12, -48, 1}};
    for (const auto& b : branches) {
        Stem(cr, 0.5, b[1] + 6, b[0], b[1], kLeafDarkGreen, 2, p.line);
        for (int k = -1; k <= 1; ++k)
            Leaf(cr, b[0], b[1], 11, (b[2] > 0 ? 0 : M_PI) + k * 0.7 - b[2] * 0.3, k ? kLeafGreen : kLeafDarkGreen,
                 p.line);
    }
    Leaf(cr, 2, -54, 10, -M_PI / 2 - 0.5, kLeafGreen, p.line);
    Leaf(cr, 2, -54, 10, -M_PI / 2 + 0.5, kLeafGreen, p.line);
    // Ripeness 0.4, 0.75 and 1 in frames 7, 8 and 9 gives a growth of 0.25, 0.69 and 1; earlier
    // frames give 0. The other crops that use FruitGrowth follow the same steps.
    const double g = FruitGrowth(p);
    // Colour lags behind size: the fruit is still green at ripeness 0.4, halfway at 0.75 and fully
    // red at 1.
    const Colour fruit = Mix(Hex(0x8CCB4A), Hex(0xE8402F), Clamp01((p.ripe - 0.5) * 2));
    const double fruits[5][2] = {{-10, -20}, {8, -30}, {-6, -42}, {11, -14}, {4, -47}};
    for (const auto& f : fruits) {
        Berry(cr, f[0], f[1], 6.5 * g, fruit, p.line);
        // The little green caps wait until the fruit is big enough to carry them, so they are
        // missing in frame 7, where g is 0.25.
        if (g > 0.3)
            for (int k = 0; k < 4; ++k)
                Leaf(cr, f[0], f[1] - 5.5 * g, 3.5 * g, -M_PI / 2 + (k - 1.5) * 0.9, kLeafDarkGreen, p.line * 0.6);
    }
}

void Chilli(cairo_t* cr, const Pose& p) {
    Stem(cr, 0, 0, 0, -40, kLeafDarkGreen, 3, p.line, 3);
    const double branches[4][2] = {{-15, -18}, {15, -22}, {-12, -34}, {13, -38}};
    for (const auto& b : branches) Stem(cr, 0, b[1] + 8, b[0], b[1], kLeafDarkGreen, 2, p.line);
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + (i - 4) * 0.42;
        Leaf(cr, std::cos(a) * 6, -26 + std::sin(a) * 8, 14, a, i % 2 ? kLeafGreen : kLeafDarkGreen, p.line);
    }
    for (const auto& b : branches) Leaf(cr, b[0], b[1], 9, b[0] > 0 ? -0.3 : M_PI + 0.3, kLeafGreen, p.line);
    const double g = FruitGrowth(p);
    // Position and tilt of each pod. The emblem size runs from 17 * 0.25 = 4.25 in frame 7 to 17
    // when ripe.
    const double pods[5][3] = {{-15, -12, 0.2}, {14, -16, -0.3}, {-5, -20, 0.1}, {8, -30, -0.2}, {-12, -30, 0.3}};
    for (const auto& c : pods) Emblem(cr, 2, c[0], c[1], 17 * g, c[2]);
}

void Corn(cairo_t* cr, const Pose& p) {
    const Colour stalk = Hex(0x8FCB4E);
    Stem(cr, 0, 0, 1, -58, stalk, 4.5, p.line);
    // Height on the stalk and angle; the angles alternate between left and right, and the leaves
    // shorten from 28 at the bottom to 16 at the top.
    const double leaves[5][2] = {{-6, -2.5}, {-16, -0.55}, {-26, -2.7}, {-37, -0.4}, {-48, -2.4}};
    for (int i = 0; i < 5; ++i)
        Leaf(cr, 0.5, leaves[i][0], 28 - i * 3.0, leaves[i][1], i % 2 ? kLeafGreen : Hex(0x5FAE3A), p.line, 0.18);
    const double g = FruitGrowth(p);
    // the tassel on top
    if (p.ripe > 0.1)
        for (int k = -2; k <= 2; ++k)
            Stem(cr, 1, -56, 1 + k * 4 * p.ripe, -62 - (2 - std::abs(k)) * 2 * p.ripe, Hex(0xE8C15A), 1.5, p.line * 0.7);
    // The cobs come after the stalk and leaves so that they lie on top of them. The tassel above
    // follows the ripeness directly, while the cobs follow the fruit growth.
    Emblem(cr, 3, 8, -30, 26 * g, 0.35);
    Emblem(cr, 3, -7, -19, 21 * g, -0.45);
}

void Grape(cairo_t* cr, const Pose& p) {
    // a post with a crossbar carrying the vine
    cairo_rectangle(cr, -2, -62, 4, 64);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), -62, 0, Outline(), p.line);
    RoundedRect(cr, -24, -60, 48, 4, 1.5);
    FillOutlined(cr, Hex(palette::kWood), Outline(), p.line);
    const Colour vine = Hex(palette::kWoodDark);
    Stem(cr, 3, 0, 3, -54, vine, 3, p.line, 5);
    Stem(cr, 3, -54, -20, -56, vine, 2, p.line, -2);
    Stem(cr, 3, -54, 21, -55, vine, 2, p.line, 2);
    const double leaves[7][3] = {{-18, -57, 2.2}, {-9, -57, 1.3}, {10, -57, 1.7}, {19, -56, 0.9},
                                 {4, -40, 0.4},   {2, -26, 2.6},  {5, -14, 0.3}};
    for (const auto& l : leaves) {
        // The lobes are three wide leaves from one point, 0.75 radians apart, with the darker
        // middle one painted between the other two.
        for (int k = -1; k <= 1; ++k)  // three lobes
            Leaf(cr, l[0], l[1], 10, l[2] + k * 0.75, k ? kLeafGreen : Hex(0x5FAE3A), p.line, 0.5);
    }
    const double g = FruitGrowth(p);
    const Colour berry = Mix(Hex(0xA8D870), Hex(0x8A4FC8), Clamp01((p.ripe - 0.5) * 2));
    // The top centre of each bunch. Rows of 4, 3, 2 and 1 berries hang below it, each centred by
    // (3 - r) / 2. Spacing and radius both scale with g, so the bunch swells out from this point:
    // the top row is 15.6 wide between its outer centres when ripe.
    const double bunches[2][2] = {{-13, -44}, {14, -42}};
    for (const auto& b : bunches)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4 - r; ++c)
                Berry(cr, b[0] + (c - (3 - r) / 2.0) * 5.2 * g, b[1] + r * 4.6 * g, 3.2 * g, berry, p.line * 0.8);
}

void Salad(cairo_t* cr, const Pose& p) {
    for (int i = 0; i < 6; ++i) {
        // Six leaves fan from straight left, over the top, to straight right.
        const double a = M_PI + i * M_PI / 5;
        Leaf(cr, 0, -6, 22, a, i % 2 ? Hex(0x5FAE3A) : kLeafGreen, p.line, 0.55);
    }
    // The head never shrinks to nothing, unlike fruit: the emblem is 14 units on a young plant and
    // 40 on a ripe one.
    const double g = 0.35 + 0.65 * FruitGrowth(p);
    Emblem(cr, 5, 0, -12 * g, 40 * g);
}

void Clover(cairo_t* cr, const Pose& p) {
    auto trefoil = [&](double x, double y, double r, double turn) {
        for (int i = 0; i < 3; ++i) {
            // Three circles 120 degrees apart, the first pointing up before `turn` is added. Their
            // centres lie 0.9 r out, so they overlap in the middle.
            const double a = -M_PI / 2 + turn + i * 2 * M_PI / 3;
            Ellipse(cr, x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9, r, r);
            FillShaded(cr, Hex(0x8AD45A), Hex(0x3F9A35), y - 2 * r, y + r, Outline(), p.line);
        }
        Ellipse(cr, x, y, r * 0.35, r * 0.35);
        SetColour(cr, Hex(0xD9F5B0, 0.8));
        cairo_fill(cr);
    };
    const double g = FruitGrowth(p);
    // blossoms behind the leaves, on taller stems
    const double blossoms[2][2] = {{-9, -34}, {11, -30}};
    for (const auto& b : blossoms) {
        // Without growth there are no blossoms, nor their stems. From g = 0.25 on, the stem stands
        // at 0.7 of its height and rises to the full height as g reaches 1.
        if (g <= 0) break;
        Stem(cr, b[0] * 0.3, 0, b[0], b[1] * (0.6 + 0.4 * g), kLeafDarkGreen, 1.5, p.line * 0.7);
        const double by = b[1] * (0.6 + 0.4 * g);
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * M_PI / 7;
            Ellipse(cr, b[0] + std::cos(a) * 3 * g, by + std::sin(a) * 3 * g - 1, 2.6 * g, 3 * g);
            FillOutlined(cr, Mix(Hex(0xFFE3F0), Hex(0xE888B8), k / 7.0), Outline(), p.line * 0.6);
        }
    }
    const double leaves[6][3] = {{-15, -14, 0.3}, {14, -16, -0.2}, {-4, -24, 0.1}, {6, -10, 0.5}, {-8, -6, -0.4},
                                 {17, -6, 0.2}};
    for (const auto& l : leaves) {
        Stem(cr, l[0] * 0.2, 0, l[0], l[1], kLeafDarkGreen, 1.5, p.line * 0.7);
        trefoil(l[0], l[1], 5.2, l[2]);
    }
}

void Wheat(cairo_t* cr, const Pose& p) {
    const Colour green = Hex(0x9CCB4A), gold = Hex(0xF2C654);
    const Colour stalk = Mix(Hex(0x7CB843), Hex(0xE0B54A), p.ripe);
    const Colour grain = Mix(green, gold, p.ripe);
    Leaf(cr, 0, -2, 26, -2.4, Mix(kLeafGreen, Hex(0xD8B050), p.ripe * 0.7), p.line, 0.15);
    Leaf(cr, 0, -2, 26, -0.75, Mix(kLeafGreen, Hex(0xD8B050), p.ripe * 0.7), p.line, 0.15);
    const double ears = 0.4 + 0.6 * FruitGrowth(p);
    for (int i = -3; i <= 3; ++i) {
        // In C++ i % 2 is -1 for negative odd i, so the two sides differ on purpose of the
        // formula: at i = -1 the top is at -43, at i = 1 at -39, which keeps the sheaf uneven.
        const double tx = i * 5.5, ty = -45 + std::abs(i) * 4 + (i % 2) * 2;
        Stem(cr, i * 1.5, 0, tx, ty, stalk, 2, p.line * 0.7);
        // The angle from the vertical, so that the ear continues the line of its stalk. For i = 3
        // it is atan2(12, 31), about 0.37 radians to the right.
        const double a = std::atan2(tx - i * 1.5, -ty);  // lean of the stalk
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, a);
        for (int k = 0; k < 4; ++k) {
            Leaf(cr, 0, 2 - k * 4.2 * ears, 6 * ears, -M_PI / 2 - 0.55, grain, p.line * 0.6, 0.45);
            Leaf(cr, 0, 2 - k * 4.2 * ears, 6 * ears, -M_PI / 2 + 0.55, grain, p.line * 0.6, 0.45);
        }
        Leaf(cr, 0, 2 - 16 * ears, 6 * ears, -M_PI / 2, grain, p.line * 0.6, 0.45);
        // Seen from frame 8 on. The middle ear's whiskers end at -45 - 21 = -66 when ripe, close
        // to the top of the cell.
        if (p.ripe > 0.5)  // whiskers
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, k * 2, -14 * ears);
                cairo_line_to(cr, k * 4.5, -21 * ears);
                SetColour(cr, Darker(gold, 0.2));
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
        cairo_restore(cr);
    }
}

void Tea(cairo_t* cr, const Pose& p) {
    Stem(cr, -4, 0, -6, -12, Hex(palette::kWoodDark), 3, p.line);
    Stem(cr, 4, 0, 6, -12, Hex(palette::kWoodDark), 3, p.line);
    // a round bush of overlapping leaves, back rows first
    Ellipse(cr, 0, -22, 19, 17);
    FillOutlined(cr, Hex(0x2F7A35), Outline(), p.line);
    for (int row = 0; row < 5; ++row) {
        // The half-width follows a sine, so the rows bulge like a ball: 17 at the top and bottom,
        // 22 in the middle.
        const double y = -40 + row * 7, half = 12 + 10 * std::sin((row + 1) * M_PI / 6);
        const int n = 3 + row % 2;
        for (int i = 0; i < n; ++i) {
            const double x = -half + (i + 0.5) * 2 * half / n;
            // Each leaf points away from (0, -20), near the centre of the bush, so the tips form
            // its rim.
            const double a = std::atan2(y + 20, x);
            Leaf(cr, x * 0.6, y + 4, 14, a, (row + i) % 2 ? Hex(0x4FA844) : Hex(0x3F8A3B), p.line, 0.42);
        }
    }
    // fresh light shoots, two leaves and a bud, once it is ready to pick
    const double g = FruitGrowth(p);
    const double tips[4][2] = {{-14, -38}, {0, -46}, {13, -39}, {-4, -33}};
    for (const auto& t : tips) {
        if (g <= 0) break;
        Leaf(cr, t[0], t[1], 7 * g, -M_PI / 2 - 0.6, Hex(0xA8E870), p.line * 0.7, 0.45);
        Leaf(cr, t[0], t[1], 7 * g, -M_PI / 2 + 0.6, Hex(0xA8E870), p.line * 0.7, 0.45);
        Leaf(cr, t[0], t[1], 6 * g, -M_PI / 2, Hex(0xC8F590), p.line * 0.7, 0.3);
    }
}

void Flowers(cairo_t* cr, const Pose& p) {
    const double heads[3][2] = {{-13, -34}, {2, -48}, {15, -30}};
    for (const auto& h : heads) {
        Stem(cr, h[0] * 0.2, 0, h[0], h[1], kLeafDarkGreen, 2, p.line * 0.8, h[0] * 0.2);
        Leaf(cr, h[0] * 0.5, h[1] * 0.45, 11, h[0] < 0 ? M_PI + 0.5 : -0.5, kLeafGreen, p.line);
    }
    Leaf(cr, 0, -2, 14, M_PI + 0.3, kLeafGreen, p.line);
    Leaf(cr, 0, -2, 14, -0.3, kLeafGreen, p.line);
    const double g = FruitGrowth(p);
    for (const auto& h : heads) {
        // a green bud that opens into the flower
        Ellipse(cr, h[0], h[1] - 2, 3.5, 4.5);
        FillOutlined(cr, Hex(0x6FB84A), Outline(), p.line * 0.8);
        // The bud stays underneath, and the emblem grows over it from size 6 in frame 7 to 24.
        Emblem(cr, 9, h[0], h[1] + 2.5 * g, 24 * g);
    }
}

void Sunflower(cairo_t* cr, const Pose& p) {
    Stem(cr, 0, 0, 3, -48, Hex(0x6FB040), 4, p.line, -3);
    // Height on the stem, angle and length; note that Leaf takes the length before the angle. The
    // small angles on the right and those just under pi on the left make the leaves droop
    // slightly.
    const double leaves[4][3] = {{-10, 2.8, 19}, {-20, 0.2, 20}, {-30, 2.9, 16}, {-38, 0.1, 14}};
    for (const auto& l : leaves) Leaf(cr, 0, l[0], l[2], l[1], kLeafGreen, p.line, 0.5);
    const double g = FruitGrowth(p);
    Ellipse(cr, 3, -49, 5, 5);
    FillOutlined(cr, Hex(0x5E9E36), Outline(), p.line);
    Emblem(cr, 10, 3, -50, 38 * g, 0.15);
}

void Cane(cairo_t* cr, const Pose& p) {
    const Colour stalk = Mix(Hex(0x9CCB4A), Hex(0xC8D25A), p.ripe);
    // Foot x (multiplied by 0.6 when used), top y and top x. The first cane runs from (-5.4, 0) to
    // (-12, -52). The tallest comes last, so it stands in front.
    const double stalks[3][3] = {{-9, -52, -12}, {10, -48, 13}, {0, -60, 1}};
    for (const auto& s : stalks) {
        Stem(cr, s[0] * 0.6, 0, s[2], s[1], stalk, 5 + p.ripe, p.line);
        // Gives four joints, at 0.18, 0.38, 0.58 and 0.78 of the way up, interpolated between foot
        // and top.
        for (double t = 0.18; t < 0.9; t += 0.2) {  // the joints
            const double x = s[0] * 0.6 + (s[2] - s[0] * 0.6) * t, y = s[1] * t;
            cairo_move_to(cr, x - 3, y);
            cairo_line_to(cr, x + 3, y);
            SetColour(cr, Outline());
            cairo_set_line_width(cr, p.line * 0.8);
            cairo_stroke(cr);
        }
        Leaf(cr, s[2], s[1] + 10, 24, s[2] < 0 ? M_PI + 0.5 : -0.45, kLeafGreen, p.line, 0.14);
        Leaf(cr, s[2], s[1] + 8, 14, s[2] < 0 ? -1.2 : -1.9, Hex(0x5FAE3A), p.line, 0.18);
    }
    Leaf(cr, 0, -30, 24, M_PI + 0.3, Hex(0x5FAE3A), p.line, 0.14);
    Leaf(cr, 1, -38, 24, -0.3, kLeafGreen, p.line, 0.14);
}

void Cacao(cairo_t* cr, const Pose& p) {
    // This scale is not undone here; the cairo_restore in DrawFrame ends it. It brings the top
    // leaf's tip from -72 to -64.8, and it thins the outlines by the same factor.
    cairo_scale(cr, 0.9, 0.9);  // a small tree: its crown stays inside the frame
    Stem(cr, 0, 0, 1, -44, Hex(0x8E5A30), 6, p.line, 2);
    Stem(cr, 1, -36, -14, -48, Hex(0x8E5A30), 3, p.line);
    Stem(cr, 1, -38, 15, -50, Hex(0x8E5A30), 3, p.line);
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI + i * M_PI / 8;
        // The crown leaves are 23 long at the sides and 17 at the top, which flattens the tree's
        // outline.
        Leaf(cr, 1 + std::cos(a) * 10, -50 + std::sin(a) * 6, 20 + 3 * std::cos(2 * a), a, i % 2 ? Hex(0x3F8A3B) : Hex(0x57A845), p.line,
             0.36);
    }
    Leaf(cr, 0, -56, 16, -M_PI / 2, Hex(0x57A845), p.line, 0.36);
    const double g = FruitGrowth(p);
    Emblem(cr, 12, -7, -24, 20 * g, 0.3);
    Emblem(cr, 12, 8, -30, 20 * g, -0.25);
    Emblem(cr, 12, -4, -12, 16 * g, 0.1);
}

void Coffee(cairo_t* cr, const Pose& p) {
    Stem(cr, 0, 0, 0, -52, Hex(palette::kWoodDark), 3, p.line);
    const double g = FruitGrowth(p);
    // The cherries are green at ripeness 0.4, a little over halfway to red at 0.75 and red at 1.
    const Colour cherry = Mix(Hex(0x7CC242), Hex(0xD8342C), Clamp01((p.ripe - 0.4) / 0.6));
    for (int level = 0; level < 4; ++level) {
        // The tiers narrow upwards: reach 20 at height 14 down to 9.5 at height 47.
        const double y = -14 - level * 11, reach = 20 - level * 3.5;
        for (int side = -1; side <= 1; side += 2) {
            Stem(cr, 0, y + 4, side * reach, y, Hex(palette::kWoodDark), 1.8, p.line * 0.7);
            Leaf(cr, side * reach * 0.55, y + 1, 11, side > 0 ? -0.9 : M_PI + 0.9, Hex(0x2F7A3A), p.line, 0.42);
            Leaf(cr, side * reach, y, 11, side > 0 ? 0.1 : M_PI - 0.1, Hex(0x3F9A45), p.line, 0.42);
            for (int k = 0; k < 3; ++k)
                Berry(cr, side * (reach * 0.35 + k * 2.6), y + 3.5 + (k % 2) * 1.5, 2.6 * g, cherry, p.line * 0.6);
        }
    }
    Leaf(cr, 0, -52, 9, -M_PI / 2, Hex(0x3F9A45), p.line, 0.42);
}

void Agave(cairo_t* cr, const Pose& p) {
    for (int i = 0; i < 6; ++i) {  // outer leaves lying low, behind the rosette
        const double a = M_PI + 0.15 + i * (M_PI - 0.3) / 5;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, 30, 0);
        cairo_line_to(cr, 0, 4);
        cairo_close_path(cr);
        // The rotation is dropped before filling, so the light-to-dark shading runs straight down
        // the plant instead of turning with each leaf.
        cairo_restore(cr);
        FillShaded(cr, Hex(0x7FB8A0), Hex(0x3E7A68), -20, 2, Outline(), p.line);
    }
    Emblem(cr, 14, 0, -18 - 4 * p.ripe, 48 + 8 * p.ripe);
}

void FirTree(cairo_t* cr, const Pose& p) {
    // The tree itself keeps one size here and grows only through the scale in DrawFrame; ripening
    // adds the cones.
    Emblem(cr, 15, 0, -31, 64);
    const double g = FruitGrowth(p);
    const double cones[4][2] = {{-11, -18}, {9, -26}, {-6, -36}, {12, -12}};
    for (const auto& c : cones) {
        if (g <= 0) break;
        Ellipse(cr, c[0], c[1], 2 * g, 3.2 * g);
        FillOutlined(cr, Hex(0xA0622E), Outline(), p.line * 0.6);
    }
}

void Grass(cairo_t* cr, const Pose& p) {
    const double g = FruitGrowth(p);
    for (int i = -2; i <= 2; i += 2) {  // seed heads on taller stalks
        if (g <= 0) break;
        const double tx = i * 7, ty = -34 - 10 * g + std::abs(i) * 2;
        Stem(cr, i, 0, tx, ty, Hex(0x8AB84A), 1.2, p.line * 0.6);
        Ellipse(cr, tx, ty - 4 * g, 2 * g, 5 * g);
        FillOutlined(cr, Hex(0xE2CF8A), Outline(), p.line * 0.6);
    }
    for (int i = -5; i <= 5; ++i) {
        // The sign of i % 2 makes odd blades on the left 4 shorter and those on the right 4
        // taller: 27.5 at i = -1 against 35.5 at i = 1. The blades are painted after the stalks
        // and hide their feet.
        const double h = 34 - std::abs(i) * 2.5 + (i % 2) * 4;
        cairo_move_to(cr, i * 2.6 - 2.2, 1);
        cairo_curve_to(cr, i * 3.0 - 2, -h * 0.4, i * 4.5 - 1, -h * 0.75, i * 6.0, -h);
        cairo_curve_to(cr, i * 4.5 + 1, -h * 0.75, i * 3.0 + 2, -h * 0.4, i * 2.6 + 2.2, 1);
        cairo_close_path(cr);
        FillShaded(cr, Hex(i % 2 ? 0xA8E060 : 0x8ED052), Hex(0x4A9A32), -h, 0, Outline(), p.line * 0.55);
    }
}

void Flax(cairo_t* cr, const Pose& p) {
    const double stems[5][2] = {{-12, -44}, {-5, -54}, {2, -48}, {8, -56}, {14, -42}};
    for (const auto& s : stems) {
        Stem(cr, s[0] * 0.3, 0, s[0], s[1], Hex(0x5FAE3A), 1.6, p.line * 0.45);
        for (int k = 1; k <= 3; ++k) {
            // Leaves sit at about 0.22, 0.44 and 0.67 of the stem, on the straight line from foot
            // to top, and alternate right, left, right.
            const double t = k / 4.5;
            Leaf(cr, s[0] * 0.3 + (s[0] * 0.7) * t, s[1] * t, 8, (k % 2 ? -0.9 : -2.2), kLeafGreen, p.line * 0.5, 0.22);
        }
    }
    const double g = FruitGrowth(p);
    for (const auto& s : stems) {
        Ellipse(cr, s[0], s[1] - 1.5, 2, 3);
        FillOutlined(cr, Hex(0x6FB84A), Outline(), p.line * 0.7);
        for (int i = 0; i < 5 && g > 0; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            Ellipse(cr, s[0] + std::cos(a) * 3.2 * g, s[1] - 2 + std::sin(a) * 3.2 * g, 3 * g, 3 * g);
            // The shading is fixed to the flower's height and not to the single petal, so the
            // upper petals come out lighter than the lower ones.
            FillShaded(cr, Hex(0x9CC4FF), Hex(0x4F7FE0), s[1] - 8, s[1] + 4, Outline(), p.line * 0.6);
        }
        if (g > 0) {
            Ellipse(cr, s[0], s[1] - 2, 1.5 * g, 1.5 * g);
            SetColour(cr, Hex(0xFFF2A0));
            cairo_fill(cr);
        }
    }
}

// A new crop needs a case here and a name in kCropNames. KindOf gives it plain seed leaves unless
// it is listed there.
void Plant(cairo_t* cr, int type, const Pose& p) {
    switch (type) {
        case 1: Tomato(cr, p); break;
        case 2: Chilli(cr, p); break;
        case 3: Corn(cr, p); break;
        case 4: Grape(cr, p); break;
        case 5: Salad(cr, p); break;
        case 6: Clover(cr, p); break;
        case 7: Wheat(cr, p); break;
        case 8: Tea(cr, p); break;
        case 9: Flowers(cr, p); break;
        case 10: Sunflower(cr, p); break;
        case 11: Cane(cr, p); break;
        case 12: Cacao(cr, p); break;
        case 13: Coffee(cr, p); break;
        case 14: Agave(cr, p); break;
        case 15: FirTree(cr, p); break;
        case 16: Grass(cr, p); break;
        case 17: Flax(cr, p); break;
        default: Fail("there is no crop of seed type %d", type);
    }
}

// ---- the bed, the seeds and the sprout ------------------------------------------------

// The small mound of fresh soil the plant stands in.
void Mound(cairo_t* cr) {
    // DrawFrame calls this before any scaling or leaning, so the mound keeps its size and stays
    // still while the plant grows and sways.
    Ellipse(cr, 0, 2, 19, 7);
    FillShaded(cr, Hex(0xA86E42), Hex(0x7A4A28), -5, 9, Outline(), 1.6);
    Ellipse(cr, -3, 0, 11, 3);
    SetColour(cr, Hex(0xC89060, 0.55));
    cairo_fill(cr);
}

// Grass-like crops come up as blades, the rest with two round seed leaves.
enum class SproutKind { kLeaves, kBlades, kSpikes, kNeedles };

SproutKind KindOf(int type) {
    switch (type) {
        case 3: case 7: case 11: case 16: case 17: return SproutKind::kBlades;
        case 14: return SproutKind::kSpikes;
        case 15: return SproutKind::kNeedles;
        default: return SproutKind::kLeaves;
    }
}

// step 0: seeds in the soil; 1: the soil cracks and a shoot peeks out; 2: a bent
// shoot; 3: the sprout with its first leaves.
void Sprout(cairo_t* cr, int type, int step) {
    // Sprout is drawn unscaled, so its sizes and line widths are plain pixels.
    if (step == 0) {
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, -6 + i * 6, -0.5 + (i % 2), 1.8, 1.3);
            SetColour(cr, Hex(0x5A3416));
            cairo_fill(cr);
        }
        return;
    }
    // The crack in the soil stays visible under the shoot in steps 1 to 3.
    cairo_move_to(cr, -5, 0.5);
    cairo_line_to(cr, -1, -0.5);
    cairo_line_to(cr, 3, 0.8);
    SetColour(cr, Hex(0x4A2C17, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const Colour green = Hex(0x7CC242);
    if (step == 1) {
        // With y pointing down, going from pi to 2 * pi passes over the top, so this is an arch
        // with both ends in the soil.
        cairo_arc(cr, 0, -1, 2.2, M_PI, 2 * M_PI);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, green);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        return;
    }
    const double h = step == 2 ? 7 : 11;
    switch (KindOf(type)) {
        case SproutKind::kBlades:
            // The middle blade is the longest: 9 in step 2 and 13 in step 3, with the outer two 3
            // shorter.
            for (int k = -1; k <= 1; ++k) Leaf(cr, k * 1.5, 0, h + 2 - std::abs(k) * 3, -M_PI / 2 + k * 0.45, green, 1.2, 0.2);
            break;
        case SproutKind::kSpikes:
            for (int k = -2; k <= 2; ++k)
                Leaf(cr, 0, 0, h - std::abs(k) * 1.5, -M_PI / 2 + k * 0.5, Hex(0x6FB8A0), 1.2, 0.3);
            break;
        case SproutKind::kNeedles:
            Stem(cr, 0, 0, 0, -h, Hex(palette::kWoodDark), 1.2, 0.8);
            for (int k = -2; k <= 2; ++k)
                Leaf(cr, 0, -h * 0.5, 6 + (2 - std::abs(k)), -M_PI / 2 + k * 0.55, Hex(0x3F9A45), 1.0, 0.25);
            break;
        case SproutKind::kLeaves:
            Stem(cr, 0, 0, 0.5, -h, green, 1.8, 0.8, step == 2 ? 3 : 0);
            if (step == 2) {  // still folded
                Leaf(cr, 0.5, -h, 5, -M_PI / 2 - 0.3, kLeafGreen, 1.1, 0.5);
            } else {
                Leaf(cr, 0.5, -h, 7, M_PI + 0.35, kLeafGreen, 1.1, 0.6);
                Leaf(cr, 0.5, -h, 7, -0.35, kLeafGreen, 1.1, 0.6);
            }
            break;
    }
}

void DrawFrame(cairo_t* cr, int type, int frame) {
    Mound(cr);
    if (frame <= 3) {
        Sprout(cr, type, frame);
        return;
    }
    // From frame 9 on, size and ripeness stay at their last values and only the lean changes.
    const int step = std::min(frame, 9);
    const double size = kSize[step];
    // The grown plant leans over to one side (frames 6..9) and then swings
    // across; the ripe loop is played back and forth, so it sways to and fro.
    double lean = 0;
    // Runs from -1 in frame 9 through 0 in frame 17 to 1 in frame 25, slowing at both ends so that
    // playing it back and forth turns smoothly. Frames 7 and 8 lead into it with -1/3 and -2/3.
    if (frame >= 9)
        lean = -std::cos(M_PI * (frame - 9) / (kFrames - 10));
    else if (frame > 6)
        lean = -(frame - 6) / 3.0;
    cairo_save(cr);
    cairo_matrix_t shear;
    // The third number adds a share of y to x. Since y is negative above the ground, a lean of -1
    // pushes the top to the right and 1 to the left, while the foot at y = 0 does not move.
    cairo_matrix_init(&shear, 1, 0, kSwayShear * lean, 1, 0, 0);
    cairo_transform(cr, &shear);
    cairo_scale(cr, size, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Plant(cr, type, {kRipe[step], 1.6 / size});
    cairo_restore(cr);
}

}  // namespace

void PaintCropAnimations(const Output& out) {
    for (int type = 1; type <= kCropCount; ++type) {
        // Rounds up, so a partly filled last row still gets space: 26 frames in 13 columns make 2
        // rows, a sheet of 1352 x 180.
        const int rows = (kFrames + kColumns - 1) / kColumns;
        Canvas sheet(kColumns * kCellW, rows * kCellH);
        cairo_t* cr = sheet.cr();
        for (int f = 0; f < kFrames; ++f) {
            const int x = (f % kColumns) * kCellW, y = (f / kColumns) * kCellH;
            // A cairo clip can only shrink, so each frame needs its own save and restore; without
            // them the second cell's clip would be empty. The clip also keeps a wide plant from
            // spilling into the neighbouring frame.
            cairo_save(cr);
            cairo_rectangle(cr, x, y, kCellW, kCellH);
            cairo_clip(cr);
            // From here the foot of the plant is the origin: frame 15 is the third cell of the
            // second row, so its foot lies at (208 + 52, 90 + 71).
            cairo_translate(cr, x + kBaseX, y + kBaseY);
            DrawFrame(cr, type, f);
            cairo_restore(cr);
        }
        const std::string name = kCropNames[type - 1];
        sheet.SavePng(out.Sheet(name, kCellW, kCellH, kFrames));
    }
}

}  // namespace paint
