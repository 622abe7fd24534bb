/*
 * Paints the pictures of the map screen and writes the buoy positions out as XML. The layout text
 * is read and checked first, and the one list of buoys it gives drives the scenery, trails and
 * clearings on the islands as well as the XML, so art and data agree. Islands are drawn in screen
 * coordinates and shifted onto their own rectangles in a shared texture. The remaining painters
 * need no layout: they fill their own canvases and save them. Random shapes start from fixed
 * seeds.
 */
#include "map_pictures.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "canvas.h"
#include "random.h"
#include "scenery.h"
#include "style.h"
#include "tool_error.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ReadLayout refuses a layout with any other number of buoys, so this and the text file have to
// change together.
constexpr int kLevels = 50;
// Sizes kIslands and the land colours in PaintIsland. Another season would need a rectangle, a
// colour pair and a scenery case too, since the switch there sends everything above 3 to the
// palms.
constexpr int kSeasons = 5;

// One level's marker on the map, in screen pixels. The level number is not stored: it follows from
// the position in the list.
struct Buoy {
    int season;  // 0..4
    double x, y;
};

// Where each island sits on the texture and on the screen.
struct IslandPlace {
    // The size serves for the screen as well, so an island is moved between texture and screen but
    // never scaled.
    int tx, ty, w, h;  // texture rectangle
    // May be negative: the first island starts 3 pixels above the top of the screen.
    int x, y;          // drawn at
};
// The texture rectangles must not overlap and must fit the 832 x 934 canvas: the fifth ends at x
// 432 + 398 = 830, the third at y 648 + 284 = 932. On the screen the rectangles do overlap, so a
// point there can lie in two of them.
constexpr IslandPlace kIslands[kSeasons] = {{1, 326, 401, 321, 5, -3},
                                            {1, 1, 429, 324, 25, 418},
                                            {1, 648, 393, 284, 290, 205},
                                            {403, 328, 380, 321, 615, 10},
                                            {432, 1, 398, 326, 624, 390}};

// Reads one buoy per line and stops at the first bad one. The code after each Fail counts on it
// not returning; a wrong season would otherwise index past kIslands.
std::vector<Buoy> ReadLayout(const std::string& path) {
    std::istringstream lines(ReadWholeFile(path));
    std::vector<Buoy> buoys;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before comments and empty lines are skipped, so the number in a message matches
        // the line in a text editor.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Buoy b;
        // The season is tested last, once all three fields have been read. A line holding nothing
        // but spaces is not empty, so it ends up here as well. Text after the third field is
        // ignored.
        if (!(fields >> b.season >> b.x >> b.y) || b.season < 1 || b.season > kSeasons)
            Fail("%s, line %d: expected season (1..5) x y", path.c_str(), number);
        b.season -= 1;
        // Seasons may repeat but not go back: 1 1 2 passes, 1 2 1 fails. The list order is the
        // level order, so each island holds an unbroken run of levels.
        if (!buoys.empty() && b.season < buoys.back().season)
            Fail("%s, line %d: levels must be ordered by season", path.c_str(), number);
        const IslandPlace& island = kIslands[b.season];
        // Keeps a 20 pixel margin inside the island's screen rectangle. The first island accepts x
        // from 25 to 386 and y from 17 to 298. This tests the rectangle, not the wobbly shore.
        if (b.x < island.x + 20 || b.x > island.x + island.w - 20 || b.y < island.y + 20 || b.y > island.y + island.h - 20)
            Fail("%s, line %d: buoy (%.0f, %.0f) lies off its island", path.c_str(), number, b.x, b.y);
        buoys.push_back(b);
    }
    if (buoys.size() != kLevels) Fail("%s: %zu buoys, the game has %d levels", path.c_str(), buoys.size(), kLevels);
    return buoys;
}

// The outline of an island: a wobbly ellipse filling most of its rectangle.
void IslandPath(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
    // The same seed gives the same three phases, so two calls with different radii make outlines
    // that nest.
    Random random(seed);
    double phase[3] = {random.Range(0, 6.28), random.Range(0, 6.28), random.Range(0, 6.28)};
    cairo_new_path(cr);
    // 121 points in steps of 3 degrees; the last falls on the first because the waves have whole
    // numbers of periods per turn, 3, 5 and 9. Fractional ones would leave a jump in the shore.
    for (int i = 0; i <= 120; ++i) {
        double a = i * 2 * M_PI / 120;
        // The waves add up to at most 0.125, so the radius stays between 0.875 and 1.125 of the
        // one given. It can pass the given radius, and the clip in PaintIsland cuts what leaves
        // the rectangle.
        double wobble = 1 + 0.06 * std::sin(3 * a + phase[0]) + 0.04 * std::sin(5 * a + phase[1]) +
                        0.025 * std::sin(9 * a + phase[2]);
        double x = cx + rx * wobble * std::cos(a), y = cy + ry * wobble * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A trunk and two arms, standing on (x, y) and growing upward, joined into one silhouette.
void Cactus(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    RoundedRect(cr, x - 4 * s, y - 26 * s, 8 * s, 26 * s, 4 * s);
    RoundedRect(cr, x - 12 * s, y - 18 * s, 6 * s, 12 * s, 3 * s);
    RoundedRect(cr, x + 6 * s, y - 22 * s, 6 * s, 12 * s, 3 * s);
    RoundedRect(cr, x - 12 * s, y - 10 * s, 10 * s, 5 * s, 2.5 * s);
    RoundedRect(cr, x + 2 * s, y - 14 * s, 10 * s, 5 * s, 2.5 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The outline is stroked first and the same path filled on top. The fill hides the inner half
    // of the line and the lines where the parts overlap, leaving one contour. Stroking empties the
    // path, hence the copy, which has to be destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    FillShaded(cr, Hex(0x7CC25A), Hex(0x3F8A3B), y - 26 * s, y, Outline(), 0);
    cairo_path_destroy(path);
}

// The trunk is one curve stroked twice, a wide dark line under a narrower brown one, which leaves
// an edge of 1.25 * s on both sides. The fronds are set where the curve ends.
void Palm(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 2 * s, y - 14 * s, x + 6 * s, y - 26 * s, x + 10 * s, y - 34 * s);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 6 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xB0804A));
    cairo_set_line_width(cr, 3.5 * s);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // Five fronds fan out around straight up, 0.75 radians apart: i = 2 points up, while i = 0
        // and i = 4 lie 1.5 radians to either side, almost level.
        double a = -M_PI / 2 + (i - 2) * 0.75;
        cairo_save(cr);
        cairo_translate(cr, x + 10 * s, y - 34 * s);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6 * s, -5 * s, 16 * s, -4 * s, 20 * s, 3 * s);
        cairo_curve_to(cr, 14 * s, 1 * s, 6 * s, 3 * s, 0, 0);
        // Restoring before the fill is fine because the path is not part of the saved state: its
        // points keep the place they got under the rotation.
        cairo_restore(cr);
        FillOutlined(cr, Hex(0x5DB84A), Outline(), 1.6);
    }
}

// Puts three white caps over a pine, from the lowest up. At s = 0.35 the first peaks 24.5 above
// the foot and reaches 6.5 to each side; higher ones are narrower.
void SnowPine(cairo_t* cr, double x, double y, double s) {
    PineTree(cr, x, y, s);
    for (int i = 0; i < 3; ++i) {
        double top = y - (70 + i * 22) * s, half = (34 - i * 8) * s * 0.55;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, top + (54 - i * 2) * s * 0.45);
        cairo_line_to(cr, x - half, top + (54 - i * 2) * s * 0.45);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_fill(cr);
    }
}

// Paints one island with its scenery, trail and clearings into the shared texture. Later layers
// cover earlier ones, so the trail and clearings stay on top of the plants.
void PaintIsland(cairo_t* cr, int season, const std::vector<Buoy>& buoys) {
    const IslandPlace& p = kIslands[season];
    // work in screen coordinates, shifted onto the texture rectangle
    cairo_save(cr);
    // The clip is set before the shift, so it is in texture coordinates and keeps wobble and
    // plants out of the neighbouring islands.
    cairo_rectangle(cr, p.tx, p.ty, p.w, p.h);
    cairo_clip(cr);
    // Moves the screen corner onto the texture corner. For the first island the shift is (1 - 5,
    // 326 + 3) = (-4, 329), so screen (5, -3) lands on (1, 326).
    cairo_translate(cr, p.tx - p.x, p.ty - p.y);
    const double cx = p.x + p.w / 2.0, cy = p.y + p.h / 2.0, rx = p.w / 2.0 - 8, ry = p.h / 2.0 - 8;
    static const uint32_t land[kSeasons][2] = {
        {0x9ED86A, 0x6DB146}, {0xE6CF6E, 0xC9A94A}, {0xF2C77A, 0xD99A52}, {0xF4FAFF, 0xCFE2F0}, {0x8FDB6A, 0x4FA83E}};
    // shallow water ring, beach, land
    IslandPath(cr, cx, cy, rx, ry, 10 + season);
    SetColour(cr, Hex(0x9FE0F2, 0.7));
    cairo_fill(cr);
    // The same seed as the water ring keeps the beach parallel to it. The land below uses another
    // seed and sits 3 pixels higher, so the strip of sand varies in width.
    IslandPath(cr, cx, cy, rx - 8, ry - 8, 10 + season);
    FillShaded(cr, Hex(0xFCE7B0), Hex(0xEBCB85), cy - ry, cy + ry, Outline(), 3);
    IslandPath(cr, cx, cy - 3, rx - 22, ry - 22, 20 + season);
    FillShaded(cr, Hex(land[season][0]), Hex(land[season][1]), cy - ry, cy + ry, Darker(Hex(land[season][1]), 0.3), 2);
    Random random(40 + season);
    // scenery of the season, kept away from the buoys' trail
    auto clear = [&](double x, double y) {
        for (const Buoy& b : buoys)
            if (b.season == season && std::hypot(b.x - x, b.y - y) < 30) return false;
        // Besides 30 pixels from a buoy, the foot must lie in an ellipse 40 smaller than the
        // island's radii, which keeps plants off the shore.
        double nx = (x - cx) / (rx - 40), ny = (y - cy) / (ry - 40);
        return nx * nx + ny * ny < 1;
    };
    // Sixty tries, not sixty plants. A rejected point skips the Int draw below, so moving one buoy
    // can change the scenery that follows it.
    for (int i = 0; i < 60; ++i) {
        double x = random.Range(cx - rx, cx + rx), y = random.Range(cy - ry, cy + ry);
        if (!clear(x, y)) continue;
        switch (season) {
            case 0: random.Int(0, 2) ? Tree(cr, x, y, 0.35) : Flower(cr, x, y, 3, Hex(0xFF8FB1)); break;
            case 1:
                if (random.Int(0, 1)) GrassTuft(cr, x, y, 1.3);
                else Tree(cr, x, y, 0.3);
                break;
            case 2: random.Int(0, 1) ? Cactus(cr, x, y, 0.7) : GrassTuft(cr, x, y, 1.0); break;
            case 3: SnowPine(cr, x, y, 0.35); break;
            default: Palm(cr, x, y, 0.7); break;
        }
    }
    // the trail from buoy to buoy
    cairo_new_path(cr);
    bool first = true;
    // The list is in level order, so this joins the island's levels in turn. The trail ends with
    // the island; no line leads to the next one.
    for (const Buoy& b : buoys) {
        if (b.season != season) continue;
        if (first) cairo_move_to(cr, b.x, b.y + 8);
        else cairo_line_to(cr, b.x, b.y + 8);
        first = false;
    }
    // Round caps add half the line width at both ends, so with width 4 a dash of 7 looks 11 long
    // and the gap shrinks to 3.
    const double dashes[] = {7, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x7A5230, 0.75));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // each buoy stands on a small round clearing
    for (const Buoy& b : buoys) {
        if (b.season != season) continue;
        Ellipse(cr, b.x, b.y + 12, 17, 7);
        SetColour(cr, Hex(0x7A5230, 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Covers a shaded sea with 160 small arched ripples, 16 to 40 pixels wide since w is half the
// width. Those near the border are simply cut by the canvas.
void PaintWater(const Output& out) {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Sky(cr, kScreenW, kScreenH, Hex(0x4FB6E2), Hex(0x3A9ACB));
    Random random(5);
    for (int i = 0; i < 160; ++i) {
        double x = random.Range(0, kScreenW), y = random.Range(0, kScreenH), w = random.Range(8, 20);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 4, x + w / 2, y - 4, x + w, y);
        SetColour(cr, Hex(0xD6F1FF, 0.55));
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    canvas.SavePng(out.Texture("map_bg_water"));
}

// Draws one moment of the buoy, with t running from 0 up to but not including 1. kind indexes
// body, so it must be 0 to 3.
void BuoyFrame(cairo_t* cr, double cx, double cy, double t, int kind) {
    // kind 0 not won (red), 1 won (green), 2 won in golden time (gold), 3 next to play (blue, waving flag)
    static const uint32_t body[4] = {0xE2533B, 0x6CC040, 0xFFC83A, 0x4FA8E8};
    // One full swing per loop, so the picture at t = 1 would equal that at t = 0 and the animation
    // repeats without a jump. The tilt runs 1 radian ahead of the bob.
    const double bob = 2.5 * std::sin(t * 2 * M_PI), tilt = 0.08 * std::sin(t * 2 * M_PI + 1.0);
    // Drawn outside the moved frame, so the shadow stays on the water while the buoy bobs; only
    // its width breathes.
    Ellipse(cr, cx, cy + 15, 15 + 2 * std::sin(t * 2 * M_PI), 4.5);
    SetColour(cr, Hex(0x1E6E9A, 0.35));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + bob);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 0, -22);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // pennant
    const double wave = 2 * std::sin(t * 4 * M_PI);
    cairo_move_to(cr, 0, -22);
    cairo_curve_to(cr, 5, -21 + wave, 9, -19 - wave, 13, -18 + wave * 0.5);
    cairo_line_to(cr, 0, -13);
    cairo_close_path(cr);
    FillOutlined(cr, kind == 2 ? Hex(0xFFFFFF) : Hex(body[kind]), Outline(), 1.4);
    // body: a round float with a band
    Ellipse(cr, 0, 4, 12, 10);
    FillShaded(cr, Lighter(Hex(body[kind]), 0.25), Darker(Hex(body[kind]), 0.15), -6, 14, Outline(), 2);
    cairo_save(cr);
    // One pixel smaller than the float, so the band follows its curve without painting over the
    // outline.
    Ellipse(cr, 0, 4, 11, 9);
    cairo_clip(cr);
    cairo_rectangle(cr, -12, 1, 24, 5);
    SetColour(cr, Hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
    if (kind == 2) {  // a star on the gold buoy
        cairo_new_path(cr);
        for (int i = 0; i <= 10; ++i) {
            // Steps of 36 degrees alternate between radius 5 and 2.2, starting with a tip at the
            // top. Step 10 returns to the first point.
            double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 2.2 : 5;
            if (i == 0) cairo_move_to(cr, r * std::cos(a), 4 + r * std::sin(a));
            else cairo_line_to(cr, r * std::cos(a), 4 + r * std::sin(a));
        }
        FillOutlined(cr, Hex(0xFFF6C0), Outline(), 1);
    }
    if (kind == 1) {  // a tick on the won buoy
        cairo_move_to(cr, -4, 4);
        cairo_line_to(cr, -1, 7);
        cairo_line_to(cr, 5, 0);
        SetColour(cr, Outline());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (kind == 3) {  // a glowing ring marks the next level
        // Comes after the restore, so the ring does not tilt, and bob is added by hand. At its
        // widest it reaches 22 plus half the line, 23.25, just inside the 24 from centre to cell
        // edge.
        Ellipse(cr, cx, cy + 4 + bob, 20 + 2 * std::sin(t * 2 * M_PI), 16);
        SetColour(cr, Hex(0xFFF3A0, 0.8));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// Makes one 384 x 192 texture per kind, with 32 frames in 8 columns and 4 rows. The order of names
// must match the kinds in BuoyFrame.
void PaintBuoys(const Output& out) {
    constexpr int kFrames = 32, kColumns = 8, kCell = 48;
    const char* names[4] = {"map_buoy", "map_buoy_complete", "map_buoy_complete_gold", "map_buoy_current"};
    for (int kind = 0; kind < 4; ++kind) {
        Canvas canvas(kColumns * kCell, (kFrames / kColumns) * kCell);
        for (int f = 0; f < kFrames; ++f) {
            cairo_t* cr = canvas.cr();
            cairo_save(cr);
            cairo_rectangle(cr, (f % kColumns) * kCell, (f / kColumns) * kCell, kCell, kCell);
            cairo_clip(cr);
            // Frame 10 falls in column 2, row 1, so its centre is (2 * 48 + 24, 1 * 48 + 24) =
            // (120, 72) and t is 10 / 32. Dividing by kFrames rather than 31 avoids showing the
            // first pose twice.
            BuoyFrame(cr, (f % kColumns) * kCell + 24, (f / kColumns) * kCell + 24, static_cast<double>(f) / kFrames, kind);
            cairo_restore(cr);
        }
        canvas.SavePng(out.Texture(names[kind]));
    }
}

void PaintHoverPanel(const Output& out) {
    // a paper sign unfolding upward from the buoy: full frames of 100 x 75
    constexpr int kFrames = 8, kW = 100, kH = 75;
    Canvas sheet(kFrames * kW, kH);
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < kFrames; ++f) {
        // Starts above 0 and ends at exactly 1, so the first frame already shows something and the
        // last is fully open.
        const double t = (f + 1.0) / kFrames;
        // Opens fast and then slows down: the first frame has t = 0.125 and is already a third
        // open, 1 - 0.875 cubed = 0.33.
        const double grow = 1 - std::pow(1 - t, 3);
        cairo_save(cr);
        cairo_rectangle(cr, f * kW, 0, kW, kH);
        cairo_clip(cr);
        cairo_translate(cr, f * kW, 0);
        // The lower edge stays at top + 2 + h = 54 whatever h is, so the panel grows upward only.
        // The height goes from about 18.5 in the first frame to 48 in the last.
        const double h = 4 + 44 * grow, top = 52 - h;
        RoundedRect(cr, 2, top + 2, 96, h, 10);
        FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), top, top + h, Outline(), 2.5);
        cairo_move_to(cr, 8, 51);
        cairo_line_to(cr, 13, 71);
        cairo_line_to(cr, 22, 51);
        FillOutlined(cr, Hex(palette::kPaperShade), Outline(), 2.5);
        // Painted over the join, so that panel and pointer look like one sheet of paper.
        cairo_rectangle(cr, 9, 48, 12, 4);
        SetColour(cr, Hex(palette::kPaperShade));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Sheet("map_hint", kW, kH, kFrames));
}

// Rim, face, symbol, then a highlight over all of them. Sizes follow r, but line widths do not, so
// a much smaller coin would look heavier in outline. A symbol other than 0 gives the spanner.
void Coin(cairo_t* cr, double cx, double cy, double r, uint32_t face, uint32_t rim, int symbol) {
    Ellipse(cr, cx, cy, r, r);
    FillShaded(cr, Lighter(Hex(rim), 0.2), Darker(Hex(rim), 0.2), cy - r, cy + r, Outline(), 3);
    Ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    FillShaded(cr, Lighter(Hex(face), 0.3), Hex(face), cy - r, cy + r, Darker(Hex(rim), 0.35), 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (symbol == 0) {  // a star: the score
        cairo_new_path(cr);
        for (int i = 0; i <= 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.22 : r * 0.5;
            if (i == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
            else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
        }
        FillOutlined(cr, Hex(0xFFF6C0), Outline(), 2);
    } else {  // a spanner: the upgrade points
        cairo_rotate(cr, -M_PI / 4);
        RoundedRect(cr, -r * 0.1, -r * 0.25, r * 0.2, r * 0.75, r * 0.08);
        Ellipse(cr, 0, -r * 0.3, r * 0.24, r * 0.24);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillOutlined(cr, Hex(0xF4F8FC), Outline(), 2);
        // The jaw is not cut out but painted in the face colour. It starts just above the head and
        // reaches 0.18 * r down into it.
        cairo_rectangle(cr, -r * 0.07, -r * 0.56, r * 0.14, r * 0.2);
        SetColour(cr, Hex(face));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.12);
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_fill(cr);
}

void PaintPanelsAndCoins(const Output& out) {
    Canvas points(245, 71);
    cairo_t* cr = points.cr();
    // The top edge lies above the canvas, so its outline is cut off and the board seems to hang
    // from the edge. The lower corners end at 52 + 16 = 68, leaving room for the outline within
    // 71.
    cairo_move_to(cr, 2, -4);
    cairo_line_to(cr, 243, -4);
    cairo_line_to(cr, 243, 52);
    cairo_arc(cr, 227, 52, 16, 0, M_PI / 2);
    cairo_arc(cr, 18, 52, 16, M_PI / 2, M_PI);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kWoodLight), Hex(palette::kWood), 0, 70, Outline(), 3);
    for (double y : {8.0, 32.0}) {
        RoundedRect(cr, 14, y, 216, 22, 10);
        FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), y, y + 22, Hex(palette::kWoodDark), 1.5);
    }
    points.SavePng(out.Texture("map_points_bg"));

    Canvas shop(64, 64);
    Coin(shop.cr(), 32, 32, 29, 0x9CCBEB, 0x5C8DB8, 1);
    shop.SavePng(out.Texture("shop_coins"));
    Canvas score(64, 64);
    Coin(score.cr(), 32, 32, 29, 0xFFD447, 0xE0A020, 0);
    score.SavePng(out.Texture("all_rate_coins"));
}

// Joins five puffs into one cloud, stroked first and then filled over as in Cactus.
void RainCloud(cairo_t* cr, double x, double y, double w, double h, bool snowy) {
    // a heavy cloud filling (x, y, w, h), darker underneath
    const double puffs[][3] = {{0.2, 0.55, 0.2}, {0.42, 0.38, 0.26}, {0.66, 0.45, 0.22}, {0.82, 0.6, 0.16}, {0.5, 0.62, 0.26}};
    cairo_new_path(cr);
    // Both radii come from w, and only the centres use h. A box much flatter than the present
    // ones, such as 310 x 230, would let the puffs stick out at top and bottom.
    for (auto& p : puffs) Ellipse(cr, x + p[0] * w, y + p[1] * h, p[2] * w, p[2] * w * 0.85);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, Hex(snowy ? 0x8FA8C0 : 0x5A6A7A, 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    FillShaded(cr, snowy ? Hex(0xFFFFFF) : Hex(0xE2E8EE), snowy ? Hex(0xC8D8E8) : Hex(0x8C9AA8), y + 0.1 * h, y + 0.9 * h,
               Outline(), 0);
    cairo_path_destroy(path);
}

void PaintSky(const Output& out) {
    Canvas another(330, 284);
    RainCloud(another.cr(), 10, 10, 310, 230, false);
    another.SavePng(out.Texture("cloud_another"));
    Canvas mountain(362, 275);
    RainCloud(mountain.cr(), 10, 10, 342, 220, false);
    mountain.SavePng(out.Texture("cloud_mountain"));
    Canvas snow(330, 284);
    RainCloud(snow.cr(), 10, 10, 310, 230, true);
    snow.SavePng(out.Texture("cloud_sneg"));

    // six soft cloud shadows in the pieces the map cuts
    Canvas shadows(1010, 507);
    // Each row is x, y, width and height within the 1010 x 507 texture.
    const int pieces[6][4] = {{700, 0, 286, 236}, {392, 0, 308, 258}, {700, 236, 158, 270},
                              {858, 236, 151, 223}, {392, 258, 132, 224}, {0, 0, 392, 273}};
    for (int i = 0; i < 6; ++i) {
        cairo_t* cr = shadows.cr();
        const double x = pieces[i][0], y = pieces[i][1], w = pieces[i][2], h = pieces[i][3];
        cairo_save(cr);
        // A blob centre can lie at 0.7 of the width with a radius of 0.32, so it may pass the edge
        // slightly; the clip keeps it out of the next piece.
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        Random random(60 + i);
        for (int k = 0; k < 6; ++k) {
            double px = x + w * random.Range(0.3, 0.7), py = y + h * random.Range(0.35, 0.65);
            double r = std::min(w, h) * random.Range(0.22, 0.32);
            cairo_pattern_t* g = cairo_pattern_create_radial(px, py, 0, px, py, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.2, 0.3, 0.22);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.2, 0.3, 0);
            cairo_set_source(cr, g);
            // Painting fills the whole clip, but past the radius the gradient keeps its last stop,
            // which is fully transparent. Overlapping blobs darken each other: two centres of 0.22
            // give about 0.39.
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
    }
    shadows.SavePng(out.Texture("map_clouds"));

    Canvas rainbow(152, 142);
    static const uint32_t bands[] = {0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A, 0x74C0FC, 0xB197FC};
    for (int i = 0; i < 6; ++i) {
        // With y pointing down, the arc from M_PI to 2 * M_PI is the upper half. Radii fall by 7
        // from 70 to 35, equal to the line width, so the bands touch without overlapping.
        cairo_arc(rainbow.cr(), 76, 138, 70 - i * 7, M_PI, 2 * M_PI);
        SetColour(rainbow.cr(), Hex(bands[i], 0.8));
        cairo_set_line_width(rainbow.cr(), 7);
        cairo_stroke(rainbow.cr());
    }
    rainbow.SavePng(out.Texture("map_rainbow"));

    Canvas drop(92, 8);
    // The streak fades in from clear at the left to nearly opaque at the right, so its bright head
    // is on the right.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 92, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.88, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.95, 1, 0.9);
    RoundedRect(drop.cr(), 0, 2.5, 92, 3, 1.5);
    cairo_set_source(drop.cr(), g);
    cairo_fill(drop.cr());
    cairo_pattern_destroy(g);
    drop.SavePng(out.Texture("weather_rain"));

    Canvas flakes(128, 32);
    for (int i = 0; i < 4; ++i) {
        cairo_t* cr = flakes.cr();
        // Four flakes in cells of 32, with arms of 6, 7.5, 9 and 10.5. The largest with its line
        // reaches 12.25 from the centre, less than the 16 to the cell edge, so no clip is needed.
        const double cx = i * 32 + 16, cy = 16, r = 6 + i * 1.5;
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3 + i * 0.3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, Hex(0x6A8AA8, 0.6));
        cairo_set_line_width(cr, 3.5);
        // The arms are kept for a second, thinner white stroke, which leaves a bluish edge that
        // shows the flake on a light ground.
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    flakes.SavePng(out.Texture("weather_snow"));
}

// Writes one Level element per buoy. Neither level number nor season is written, so the order of
// the elements carries the level.
void WriteMapDocument(const Output& out, const std::vector<Buoy>& buoys) {
    std::string xml = "<!-- Buoy of each level on the map, in level order (written by the painter from content/layouts/map.txt) -->\n";
    for (const Buoy& b : buoys)
        xml += "<Level X=\"" + std::to_string(static_cast<int>(b.x)) + "\" Y=\"" + std::to_string(static_cast<int>(b.y)) + "\"/>\n";
    WriteWholeFile(out.File("resource/Data/XML/map_info.xml"), xml);
}

}  // namespace

// Reads the layout before painting, so a bad one stops the run before any map picture is saved.
void PaintMapPictures(const Output& out, const std::string& layoutFile) {
    const std::vector<Buoy> buoys = ReadLayout(layoutFile);
    PaintWater(out);
    Canvas islands(832, 934);
    // All islands go onto one canvas, which works because PaintIsland restores the clip and shift
    // it sets.
    for (int season = 0; season < kSeasons; ++season) PaintIsland(islands.cr(), season, buoys);
    islands.SavePng(out.Texture("map_bg_islands"));
    PaintBuoys(out);
    PaintHoverPanel(out);
    PaintPanelsAndCoins(out);
    PaintSky(out);
    WriteMapDocument(out, buoys);
}

}  // namespace paint
