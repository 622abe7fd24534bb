/*
 * Builds the farm's water as one closed outline and uses it to cut, shade and bridge the picture.
 * WaterOutline chooses the shape: a waving bank for season 4, otherwise a ribbon splined through a
 * table of stations. PaintWater and PaintBridges start from an empty path and keep a copy of the
 * outline, because cairo's fill, stroke and clip consume the current path; they free the copy at
 * the end. PaintWater clears pixels, so bridges and shore ice have to be painted after it.
 */
#include "season_water.h"

#include <algorithm>
#include <cmath>

#include "random.h"

using namespace tools;

namespace paint {

namespace {

// One station of a stream: a point the centre line passes through and the full width of the water
// there, half of it to either side.
struct Stream {
    Spot at;
    double width;
};

// The water of each season as a stream of varying width along a centre line
// (its ends go past the screen edges or close in a round pond end).
const std::vector<Stream>& Centreline(int season) {
    static const std::vector<Stream> spring = {
        {{-60, 570}, 46}, {{90, 578}, 50}, {{230, 596}, 48}, {{340, 580}, 44}, {{416, 566}, 40},
        {{500, 590}, 46}, {{580, 630}, 56}, {{670, 604}, 52}, {{760, 622}, 48}, {{840, 606}, 44},
        {{930, 580}, 50}, {{1090, 574}, 54}};
    // The last station is the pond's far end: its width of 62 gives a round cap of radius 31, so
    // the water reaches to about x = 443.
    static const std::vector<Stream> desert = {
        {{-60, 624}, 24}, {{70, 622}, 26}, {{180, 626}, 28}, {{270, 640}, 40}, {{330, 656}, 74},
        {{378, 660}, 88}, {{412, 658}, 62}};
    static const std::vector<Stream> none;
    if (season == 1) return spring;
    if (season == 3) return desert;
    // StreamOutline can't take this empty list, as it reads the last station. A layout with
    // hasRiver set must therefore belong to season 1, 3 or 4.
    return none;
}

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 just bend the curve. At t = 0 the sum
// shrinks to 0.5 * 2 * b, so neighbouring segments meet exactly on their shared station.
Spot CatmullRom(Spot p0, Spot p1, Spot p2, Spot p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

// Adds the ribbon as one loop: down one side, round the end, back along the other side and round
// the start. It needs at least two stations.
void StreamOutline(cairo_t* cr, const std::vector<Stream>& stream) {
    std::vector<Spot> centre;
    std::vector<double> width;
    const int n = static_cast<int>(stream.size());
    for (int i = 0; i + 1 < n; ++i) {
        const Spot p0 = stream[std::max(0, i - 1)].at, p1 = stream[i].at, p2 = stream[i + 1].at,
                   p3 = stream[std::min(n - 1, i + 2)].at;
        // t stops at 11/12 because the next segment begins on the shared station; the very last
        // one is added after the loop. Twelve stations give 11 * 12 + 1 = 133 points.
        for (int k = 0; k < 12; ++k) {
            const double t = k / 12.0;
            centre.push_back(CatmullRom(p0, p1, p2, p3, t));
            // smooth width change between the stations
            const double e = t * t * (3 - 2 * t);
            // Between widths 46 and 50 the halfway sample has e = 0.5 and a width of 48. The
            // easing is flat at both stations, so the banks show no kink there.
            width.push_back(stream[i].width + (stream[i + 1].width - stream[i].width) * e);
        }
    }
    centre.push_back(stream.back().at);
    width.push_back(stream.back().width);
    std::vector<Spot> left, right;
    for (size_t i = 0; i < centre.size(); ++i) {
        const Spot a = centre[i == 0 ? 0 : i - 1], b = centre[std::min(centre.size() - 1, i + 1)];
        // The direction is taken across both neighbours, or one at the ends. The lower limit on
        // len avoids a division by zero when those points coincide.
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
        const double nx = -dy / len, ny = dx / len, h = width[i] / 2;
        // With y growing downwards, "left" is the lower side of a stream running right: at y = 600
        // and width 50, left lies at 625 and right at 575.
        left.push_back({centre[i].x + nx * h, centre[i].y + ny * h});
        right.push_back({centre[i].x - nx * h, centre[i].y - ny * h});
    }
    cairo_new_sub_path(cr);
    for (const Spot& p : left) cairo_line_to(cr, p.x, p.y);
    // a round end: the pond's far shore, or past the screen edge
    const Spot end = centre.back(), before = centre[centre.size() - 2];
    const double angle = std::atan2(end.y - before.y, end.x - before.x);
    // Going from +90 to -90 degrees with falling angles passes through the stream's own direction,
    // so the cap bulges outwards. It starts on the last left point and ends on the last right one.
    cairo_arc_negative(cr, end.x, end.y, width.back() / 2, angle + M_PI / 2, angle - M_PI / 2);
    for (auto p = right.rbegin(); p != right.rend(); ++p) cairo_line_to(cr, p->x, p->y);
    const Spot start = centre.front(), after = centre[1];
    const double back = std::atan2(start.y - after.y, start.x - after.x);
    cairo_arc_negative(cr, start.x, start.y, width.front() / 2, back + M_PI / 2, back - M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

// The two waves add up to at most 14, so the bank stays between 656 and 684.
double IcyBankY(double x) { return 670 + 9 * std::sin(x / 95.0 + 0.6) + 5 * std::sin(x / 37.0); }

// Appends to the current path without clearing it, so callers empty it first. On false the path is
// left as it was.
bool WaterOutline(cairo_t* cr, const FarmLayout& layout) {
    if (!layout.hasRiver) return false;
    if (layout.season == 4) {
        // the icy river fills the bottom edge under a gently waving bank
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -20, 900);
        for (double x = -20; x <= 1044; x += 4)
            cairo_line_to(cr, x, IcyBankY(x));
        cairo_line_to(cr, 1044, 900);
        cairo_close_path(cr);
        return true;
    }
    StreamOutline(cr, Centreline(layout.season));
    return true;
}

void PaintWater(cairo_t* cr, const FarmLayout& layout, const WaterLook& look) {
    cairo_new_path(cr);
    if (!WaterOutline(cr, layout)) return;
    // The copy is in user coordinates, so it has to be appended under the same transformation to
    // land in the same place.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // the bank: a wide soft band, then a firmer one
    cairo_append_path(cr, outline);
    SetColour(cr, Mix(look.bank, {look.bank.r, look.bank.g, look.bank.b, 0}, 0.55));
    // Strokes are centred on the outline, so 15 units lie on land here and 9 in the next pass.
    // Where the hole is cut, the inner halves go with it.
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    cairo_append_path(cr, outline);
    SetColour(cr, look.bank);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    // the hole, only inside the river quad
    const Box& r = layout.river;
    cairo_rectangle(cr, r.x1, r.y1, r.Width(), r.Height());
    cairo_clip(cr);
    cairo_append_path(cr, outline);
    // CLEAR makes the pixels transparent whatever the source colour is. The operator must go back
    // to OVER, or the shade strokes would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // the depth shade: see-through bands along the inside of the edge
    cairo_append_path(cr, outline);
    // This clip narrows the river rectangle to the water itself, so just the inner half of a
    // stroke shows. The halves reach 17, 11 and 6 units inwards and overlap, which makes the shade
    // strongest at the edge.
    cairo_clip(cr);
    for (double width : {34.0, 22.0, 12.0}) {
        cairo_append_path(cr, outline);
        SetColour(cr, look.shade);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // the water's edge: an opaque rim over the anti-aliased border of the hole
    cairo_append_path(cr, outline);
    SetColour(cr, look.rim);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
}

void PaintShoreIce(cairo_t* cr, unsigned seed) {
    Random random(seed);
    for (double x = random.Range(-20, 40); x < 1044; x += random.Range(70, 150)) {
        // The plate's centre sits a little below the bank so that it straddles the edge: with h =
        // 10 and the bank at 670, y is 676 and the plate stays within 664 to 686.
        const double w = random.Range(22, 46), h = random.Range(7, 11), y = IcyBankY(x) + h * 0.6;
        cairo_move_to(cr, x - w, y - h * 0.5);
        cairo_curve_to(cr, x - w * 0.5, y - h * 1.2, x + w * 0.6, y - h * 1.1, x + w, y - h * 0.3);
        cairo_curve_to(cr, x + w * 0.8, y + h * 0.9, x - w * 0.7, y + h, x - w, y - h * 0.5);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xFFFFFF), Hex(0xBFDCF2), y - h, y + h, Hex(0x6F90B8), 2);
        cairo_move_to(cr, x - w * 0.6, y - h * 0.3);
        cairo_line_to(cr, x + w * 0.3, y - h * 0.5);
        SetColour(cr, Hex(0xFFFFFF, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void PaintBridges(cairo_t* cr, const FarmLayout& layout, double pathWidth) {
    cairo_new_path(cr);
    if (!WaterOutline(cr, layout)) return;
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    const Colour ink = Hex(palette::kOutline);
    for (const auto& [a, b] : layout.paths) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Skips paths too short to have a direction, which also keeps the divisions by length
        // valid.
        if (length < 1) continue;
        // the stretch of the path over water
        double first = -1, last = -1;
        cairo_append_path(cr, outline);
        for (double d = 0; d <= length; d += 1) {
            const double t = d / length;
            if (cairo_in_fill(cr, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)) {
                if (first < 0) first = d;
                last = d;
            }
        }
        // cairo_in_fill leaves the path in place, so the outline must be dropped or it would be
        // filled along with the deck.
        cairo_new_path(cr);
        if (first < 0) continue;
        // Rests the deck 16 units on either shore without leaving the path: water from 40 to 60 on
        // a path of 100 gives a bridge from 24 to 76.
        first = std::max(0.0, first - 16);
        last = std::min(length, last + 16);
        const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length, nx = -uy, ny = ux;
        const Spot p{a.x + ux * first, a.y + uy * first}, q{a.x + ux * last, a.y + uy * last};
        const double half = pathWidth / 2 + 5;
        // Adds a strip along the bridge between two sideways offsets from the path's middle line.
        auto quad = [&](double h0, double h1) {
            cairo_move_to(cr, p.x + nx * h0, p.y + ny * h0);
            cairo_line_to(cr, q.x + nx * h0, q.y + ny * h0);
            cairo_line_to(cr, q.x + nx * h1, q.y + ny * h1);
            cairo_line_to(cr, p.x + nx * h1, p.y + ny * h1);
            cairo_close_path(cr);
        };
        // shadow on the water, deck, planks, rails
        cairo_save(cr);
        cairo_translate(cr, 4, 6);
        quad(-half, half);
        SetColour(cr, {0.05, 0.15, 0.25, 0.3});
        cairo_fill(cr);
        cairo_restore(cr);
        quad(-half, half);
        FillOutlined(cr, Hex(palette::kWood), ink, 2.5);
        for (double d = 4; d < last - first - 2; d += 7) {
            const Spot c{p.x + ux * d, p.y + uy * d};
            cairo_move_to(cr, c.x + nx * (half - 2), c.y + ny * (half - 2));
            cairo_line_to(cr, c.x - nx * (half - 2), c.y - ny * (half - 2));
        }
        SetColour(cr, Hex(palette::kWoodDark, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (double side : {-1.0, 1.0}) {
            quad(side * (half - 1), side * (half + 4));
            FillOutlined(cr, Hex(palette::kWoodLight), ink, 2);
            for (double d : {0.0, last - first}) {
                // half + 1.5 is the middle of the rail, which spans half - 1 to half + 4, so the
                // posts sit centred on its ends.
                const Spot c{p.x + ux * d + nx * side * (half + 1.5), p.y + uy * d + ny * side * (half + 1.5)};
                Ellipse(cr, c.x, c.y, 4, 4);
                FillOutlined(cr, Hex(palette::kWoodDark), ink, 2);
            }
        }
    }
    cairo_path_destroy(outline);
}

}  // namespace paint
