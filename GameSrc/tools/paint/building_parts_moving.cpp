/*
 * Turns a frame number into a Moment and draws the moving parts of a building from it. MomentOf
 * supplies the clock, and the drawing functions keep no state between calls, so frames can be
 * drawn in any order. The turning parts take a ready angle from their caller, while the animals,
 * flag, smoke and light read the Moment and scale or fade themselves by its energy. Smoke,
 * bubbles, popcorn, flakes and glints get their ages from ForEachRising and place each item by its
 * age and index.
 */
#include "building_parts_moving.h"

#include <algorithm>

#include "building_parts.h"
#include "product_icons.h"
#include "style.h"

using namespace tools;

namespace paint::building {

namespace {

constexpr double kTurn = 2 * M_PI;

// How far past its resting pose the machinery is in the ending frames 26..28,
// in loop frames: it slows, rocks past and settles back; frame 29 is the rest.
constexpr double kSettle[] = {0.8, 1.1, 0.6};
// One more than the table holds, because frame 29 needs no entry. MomentOf divides by it, so three
// entries give shares of a quarter, and a longer table needs as many more frames in kFrames.
constexpr int kEndingFrames = sizeof(kSettle) / sizeof(kSettle[0]) + 1;

// Uses floor rather than truncation, so negative input also lands between 0 and 1: Frac(-0.25) is
// 0.75. The streams use it to turn an index into a scattered but repeatable value.
double Frac(double x) { return x - std::floor(x); }

void Outlined(cairo_t* cr, Colour fill, double line) { FillOutlined(cr, fill, Ink(), line); }

// A four-pointed star.
void Star(cairo_t* cr, double x, double y, double r, Colour colour) {
    // Both control points of each curve coincide, 0.15 r from the centre on each axis, which pulls
    // the sides inwards and leaves four sharp tips. A radius of 0 fills nothing.
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
    cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
    cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
    cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

}  // namespace

// Frame 10 gives spin and flow 0.4 at full energy. Frame 27 has k = 2: spin is 1 + 1.1 / 25 =
// 1.044, flow is 1.08, and energy and finish are both 0.5.
Moment MomentOf(int frame) {
    // the idle look, which is also where a run ends, exactly
    if (frame <= kIdleFrame || frame >= kRunEndFrame) return {0, 0, 0, 0, false};
    const double step = 1.0 / kLoopFrames;
    if (frame <= kLoopFrames) return {frame * step, frame * step, 1, 0, true};
    // Frame 29 has already returned above, so k - 1 stays within the three entries of kSettle.
    const int k = frame - kLoopFrames;  // 1..3
    const double share = static_cast<double>(k) / kEndingFrames;
    return {1 + kSettle[k - 1] * step, 1 + k * step, 1 - share, share, false};
}

// The cloth lies on one side of each arm, between -w and 0, which gives the sails a direction. The
// four arms are alike, so a quarter turn yields the same picture again.
void Sails(cairo_t* cr, double cx, double cy, double r, double angle, uint32_t cloth) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int arm = 0; arm < 4; ++arm) {
        cairo_save(cr);
        cairo_rotate(cr, angle + arm * kTurn / 4);
        const double x0 = r * 0.2, w = r * 0.3;
        cairo_rectangle(cr, x0, -w, r - x0, w);
        Outlined(cr, Hex(cloth), 1.6);
        // With r = 30 the sail starts at 6 and the bars fall at 12, 18 and 24. Stopping short of r
        // - 1 keeps rounding from adding another bar on the outer edge.
        for (double x = x0 + (r - x0) / 4; x < r - 1; x += (r - x0) / 4) {
            cairo_move_to(cr, x, -w);
            cairo_line_to(cr, x, 0);
        }
        cairo_move_to(cr, x0, -w / 2);
        cairo_line_to(cr, r, -w / 2);
        SetColour(cr, Hex(palette::kWoodDark, 0.8));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, -1.8, r + 2, 3.6);  // the stock
        Outlined(cr, Hex(palette::kWoodDark), 1.3);
        cairo_restore(cr);
    }
    Ellipse(cr, 0, 0, r * 0.12 + 2, r * 0.12 + 2);
    Outlined(cr, Hex(palette::kWood), 1.6);
    cairo_restore(cr);
}

// The paddles come first so that the rim covers their inner ends, and the hub comes last to hide
// where the spokes meet. Paddles and spokes share the same angles, so a turn by one gap (an eighth
// of a turn for 8 spokes) repeats the picture.
void Wheel(cairo_t* cr, double cx, double cy, double r, double angle, int spokes, uint32_t wood) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    for (int i = 0; i < spokes; ++i) {  // paddles outside the rim
        const double a = i * kTurn / spokes;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, r - 3, -2.5, 7, 5);
        Outlined(cr, Darker(Hex(wood), 0.15), 1.3);
        cairo_restore(cr);
    }
    Ellipse(cr, 0, 0, r, r);
    // The rim is stroked 6 wide in ink and then 3.4 wide in wood, which leaves 1.3 of ink on both
    // edges. cairo_stroke clears the path, so the ellipse has to be laid again in between.
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Ellipse(cr, 0, 0, r, r);
    SetColour(cr, Hex(wood));
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    for (int i = 0; i < spokes; ++i) {
        const double a = i * kTurn / spokes;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 3.4);
    // Preserving the path lets the same spokes be stroked again, narrower, in the wood colour.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(wood));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Ellipse(cr, 0, 0, 3.5, 3.5);
    Outlined(cr, Hex(palette::kWoodDark), 1.4);
    cairo_restore(cr);
}

void Cog(cairo_t* cr, double cx, double cy, double r, double angle, int teeth, uint32_t metal) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double inner = r * 0.78, step = kTurn / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        // Positions within a tooth are shares of its step: it climbs to r by 0.15, stays there
        // until 0.45 and is down again at 0.6. With 8 teeth of 45 degrees these are 6.75, 20.25
        // and 27 degrees. The line to the next tooth's first point bridges the gap.
        auto at = [&](double radius, double t) {
            const double b = a + t * step;
            return std::pair{radius * std::cos(b), radius * std::sin(b)};
        };
        const auto p0 = at(inner, 0), p1 = at(r, 0.15), p2 = at(r, 0.45), p3 = at(inner, 0.6);
        if (i == 0) cairo_move_to(cr, p0.first, p0.second);
        cairo_line_to(cr, p0.first, p0.second);
        cairo_line_to(cr, p1.first, p1.second);
        cairo_line_to(cr, p2.first, p2.second);
        cairo_line_to(cr, p3.first, p3.second);
    }
    cairo_close_path(cr);
    Outlined(cr, Hex(metal), 1.8);
    for (int i = 0; i < 4; ++i) {  // holes between the arms
        const double a = i * kTurn / 4 + kTurn / 8;
        Ellipse(cr, inner * 0.55 * std::cos(a), inner * 0.55 * std::sin(a), inner * 0.18, inner * 0.18);
        Outlined(cr, Darker(Hex(metal), 0.45), 1.2);
    }
    Ellipse(cr, 0, 0, inner * 0.22, inner * 0.22);
    Outlined(cr, Lighter(Hex(metal), 0.3), 1.4);
    cairo_restore(cr);
}

// The inner save and restore confine the rotation to the blade and its radial mark; the shine and
// the hub keep only the translation. Because of the mark, nothing less than a full turn repeats
// the picture.
void SawBlade(cairo_t* cr, double cx, double cy, double r, double angle) {
    constexpr int kTeeth = 18;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_save(cr);
    cairo_rotate(cr, angle);
    for (int i = 0; i < kTeeth; ++i) {
        const double a = i * kTurn / kTeeth, b = a + kTurn / kTeeth;
        if (i == 0) cairo_move_to(cr, r * 0.86 * std::cos(a), r * 0.86 * std::sin(a));
        // The tip sits 0.05 radians after the valley of a tooth about 0.35 radians wide, so one
        // flank is steep and the other long.
        cairo_line_to(cr, r * std::cos(a + 0.05), r * std::sin(a + 0.05));
        cairo_line_to(cr, r * 0.86 * std::cos(b), r * 0.86 * std::sin(b));
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xD8E0E8), Ink(), 1.6);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.6, 0);
    SetColour(cr, Hex(0x8A96A4, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, r * 0.6, -2.4, -1.4);  // the shine stays where the light is
    SetColour(cr, Hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, 0, 0, r * 0.2, r * 0.2);
    Outlined(cr, Hex(0x5A5A66), 1.4);
    cairo_restore(cr);
}

// The blades differ in colour, so only a whole turn brings the picture back to where it began.
void Pinwheel(cairo_t* cr, double cx, double cy, double r, double angle) {
    static const uint32_t kColours[4] = {palette::kRed, palette::kYellow, 0x4FA0E0, palette::kLeaf};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kTurn / 4);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r, 0);
        cairo_curve_to(cr, r, -r * 0.6, r * 0.4, -r * 0.8, 0, -r * 0.25);
        cairo_close_path(cr);
        Outlined(cr, Hex(kColours[i]), 1.4);
        cairo_restore(cr);
    }
    Ellipse(cr, 0, 0, 2.2, 2.2);
    Outlined(cr, Hex(palette::kWhite), 1.2);
    cairo_restore(cr);
}

// The stick starts 2 inside the disc and is painted first, so the disc hides its end. Only the
// spiral is rotated, since the disc looks the same at every angle.
void Lollipop(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_rectangle(cr, cx - 1.8, cy + r - 2, 3.6, r * 1.3);
    Outlined(cr, Hex(palette::kWhite), 1.3);
    Ellipse(cr, cx, cy, r, r);
    Outlined(cr, Hex(0xFF8AC0), 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    for (double t = 0; t < 3 * kTurn; t += 0.15) {  // one spiral stripe
        // The radius grows evenly to 0.92 r over three turns, about 0.31 r per turn against a
        // stripe 0.16 r wide, so pink and white come out about equal. Half the stripe's width
        // takes its outer edge to r, which is why the outline is stroked once more at the end.
        const double rr = r * 0.92 * t / (3 * kTurn);
        if (t == 0)
            cairo_move_to(cr, 0, 0);
        else
            cairo_line_to(cr, rr * std::cos(t), rr * std::sin(t));
    }
    SetColour(cr, Hex(palette::kWhite));
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    Ellipse(cr, cx, cy, r, r);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// At size 1 and halfway through its life (a = 0.5) a puff has risen 17, drifted 4 plus a small
// wobble and grown to a radius of 6.5; at full energy its alpha is 0.75.
void Smoke(cairo_t* cr, double x, double y, const Moment& m, double size, bool steam) {
    const Colour puff = steam ? Hex(0xFFFFFF) : Hex(0xB8B2AC);
    const Colour edge = steam ? Hex(0xA8C0D4) : Hex(0x7A746E);
    ForEachRising(m, 4, 0.95, [&](double a, int i) {
        const double px = x + size * (a * a * 16 + 2.5 * std::sin(a * 7 + i * 1.3));
        const double py = y - size * a * 34;
        const double r = size * (3 + 7 * a);
        // The opacity climbs over the first sixth of the life and falls to 0 at its end, so a puff
        // neither appears nor vanishes abruptly. The energy factor thins the puffs still rising in
        // the ending.
        const double alpha = std::min(1.0, a * 6) * (1 - a * a) * m.energy;
        Ellipse(cr, px, py, r, r * 0.85);
        SetColour(cr, {puff.r, puff.g, puff.b, alpha * 0.9});
        cairo_fill_preserve(cr);
        SetColour(cr, {edge.r, edge.g, edge.b, alpha * 0.7});
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    });
}

void Bubbles(cairo_t* cr, double x, double y, double w, const Moment& m, uint32_t colour) {
    ForEachRising(m, 7, 0.6, [&](double a, int i) {
        // Steps of 0.618 scatter successive bubbles over the width: indexes 0, 1 and 2 land at
        // -0.2 w, 0.418 w and 0.036 w from the centre.
        const double bx = x + (Frac(i * 0.618 + 0.3) - 0.5) * w;
        const double by = y - a * 12;
        const double r = 1.5 + 2.5 * a;
        // The factor 1.5 keeps bubbles opaque while energy is above two thirds, so alpha is 1,
        // 0.75 and 0.375 in frames 26..28.
        const double alpha = std::min(1.0, m.energy * 1.5);
        if (a < 0.85) {
            Ellipse(cr, bx, by, r, r);
            FillOutlined(cr, Lighter(Hex(colour, alpha), 0.35), {Ink().r, Ink().g, Ink().b, alpha}, 1.1);
        } else {  // the pop
            // The four rays start at the radius the bubble would have now, so they seem to burst
            // from its edge.
            for (int k = 0; k < 4; ++k) {
                const double d = k * kTurn / 4 + 0.4;
                cairo_move_to(cr, bx + r * std::cos(d), by + r * std::sin(d));
                cairo_line_to(cr, bx + (r + 3) * std::cos(d), by + (r + 3) * std::sin(d));
            }
            SetColour(cr, Hex(colour, alpha));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    });
}

void Popping(cairo_t* cr, double x, double y, const Moment& m) {
    ForEachRising(m, 6, 0.55, [&](double a, int i) {
        const double dir = (i % 2 ? 1 : -1) * (0.6 + Frac(i * 0.37));
        // Half a sine makes the arc, and a * 6 lets the kernel land 6 below its start. Index 0 is
        // 15 above its start at a = 0.5 and ends 9.6 to the left.
        const double px = x + dir * a * 16, py = y - std::sin(M_PI * a) * (18 + 6 * Frac(i * 0.71)) + a * 6;
        const double alpha = std::min(1.0, m.energy * 1.5);
        for (int k = 0; k < 3; ++k) {
            Ellipse(cr, px + 2 * std::cos(k * 2.1 + i), py + 2 * std::sin(k * 2.1 + i), 2.4, 2.4);
            FillOutlined(cr, Hex(0xFFFBEA, alpha), Hex(palette::kOutline, alpha), 1);
        }
        Ellipse(cr, px, py, 1.2, 1.2);
        SetColour(cr, Hex(palette::kYellow, alpha));
        cairo_fill(cr);
    });
}

void Flakes(cairo_t* cr, double x, double y, double dir, const Moment& m, uint32_t colour) {
    ForEachRising(m, 9, 0.45, [&](double a, int i) {
        const double speed = 18 + 10 * Frac(i * 0.53);
        // The linear term lifts a flake and the squared one pulls it down. Index 0 has a rise
        // factor of 0.4, so it peaks at an eighth of its life and ends 12 below its start.
        const double px = x + dir * a * speed, py = y - a * 10 * Frac(i * 0.29 + 0.4) + a * a * 16;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a * 6 + i);
        cairo_rectangle(cr, -1.8, -1, 3.6, 2);
        SetColour(cr, Hex(colour, m.energy * (1 - a * 0.5)));
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

// The switch governs the glints alone; the closing ring of stars is drawn either way.
void Sparkles(cairo_t* cr, double cx, double cy, double r, const Moment& m, bool whileWorking) {
    if (whileWorking)
        ForEachRising(m, 5, 0.5, [&](double a, int i) {
            const double d = Frac(i * 0.382) * kTurn;
            // The size follows half a sine, so a glint swells from nothing and shrinks back to
            // nothing.
            Star(cr, cx + r * 0.8 * std::cos(d), cy + r * 0.8 * std::sin(d) - a * 6, 4 * std::sin(M_PI * a),
                 Hex(0xFFF6C0, m.energy));
        });
    if (m.finish > 0 && m.finish < 1) {
        // Finish values 0.25, 0.5 and 0.75 put the ring at 0.675 r, 0.85 r and 1.025 r, with the
        // stars largest and brightest at the middle one.
        const double spread = r * (0.5 + 0.7 * m.finish), alpha = std::sin(M_PI * m.finish);
        for (int i = 0; i < 8; ++i) {
            const double d = i * kTurn / 8 + m.finish;
            Star(cr, cx + spread * std::cos(d), cy + spread * std::sin(d), 3 + 3 * alpha, Hex(0xFFE45A, alpha));
        }
    }
}

// Moving the origin to the bracket before rotating makes the cords and the board swing about it as
// one piece.
void HangingSign(cairo_t* cr, double px, double py, double size, double angle, int product) {
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size * 0.35, 6);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, size * 0.35, 6);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    Sign(cr, 0, 6 + size / 2, size, product);
    cairo_restore(cr);
}

void Flag(cairo_t* cr, double x, double top, const Moment& m, uint32_t colour) {
    constexpr int kPoints = 7;
    constexpr double kLength = 17, kHeight = 10;
    auto edge = [&](double t, double y0) {
        // The factor t pins the cloth to the pole and lets the wave grow towards the free end. Two
        // whole waves pass per loop, so the phase at frame 25 leads on to frame 1. Flow is used
        // because spin would rock the wave back in the ending.
        const double wave = m.energy * 2.2 * std::sin(kTurn * (m.flow * 2 - t * 0.9)) * t;
        // At energy 0 this is all that shapes the flag: its tip hangs 5 lower and reaches about 15
        // out instead of 17.
        const double droop = (1 - m.energy) * t * t * 5;
        return std::pair{x + t * kLength * (1 - 0.12 * (1 - m.energy)), top + y0 + wave + droop};
    };
    for (int i = 0; i <= kPoints; ++i) {
        const auto p = edge(static_cast<double>(i) / kPoints, 0);
        i == 0 ? cairo_move_to(cr, p.first, p.second) : cairo_line_to(cr, p.first, p.second);
    }
    // Walking the lower edge backwards joins both edges into one closed outline. The height
    // shrinks from 10 at the pole to 7.5 at the tip.
    for (int i = kPoints; i >= 0; --i) {
        const auto p = edge(static_cast<double>(i) / kPoints, kHeight * (1 - 0.25 * i / kPoints));
        cairo_line_to(cr, p.first, p.second);
    }
    cairo_close_path(cr);
    FillOutlined(cr, Hex(colour), Ink(), 1.4);
}

void Glow(cairo_t* cr, double cx, double cy, double w, double h, const Moment& m) {
    if (m.energy <= 0) return;
    // The sines add at most 0.3 either way, so flicker stays within 0.4..1. They run 3 and 7 whole
    // times per loop, so the light has no jump where the loop joins.
    const double flicker = 0.7 + 0.18 * std::sin(kTurn * m.flow * 3) + 0.12 * std::sin(kTurn * m.flow * 7 + 1);
    const double alpha = m.energy * flicker;
    Ellipse(cr, cx, cy, w * 0.9, h * 0.9);
    SetColour(cr, Hex(0xFFC040, alpha * 0.22));
    cairo_fill(cr);
    RoundedRect(cr, cx - w / 2 + 1, cy - h / 2 + 1, w - 2, h - 2, 2);
    SetColour(cr, Hex(0xFFB030, alpha * 0.85));
    cairo_fill(cr);
}

void Hammer(cairo_t* cr, double x, double y, const Moment& m) {
    const double p = Frac(m.spin * 3);  // three strokes per loop: a slow lift, a quick fall; every stroke
    // has a frame within an eighth of a stroke after it lands (frames are 0.12 strokes apart)
    const double lift = p < 0.7 ? p / 0.7 : 1 - (p - 0.7) / 0.3;
    cairo_save(cr);
    cairo_translate(cr, x + 16, y + 2);
    cairo_rotate(cr, -lift * 0.9 * m.energy);
    cairo_rectangle(cr, -16, -1.6, 18, 3.2);
    FillOutlined(cr, Hex(palette::kWood), Ink(), 1.2);
    RoundedRect(cr, -19, -5, 6, 10, 1.5);
    FillOutlined(cr, Hex(0x6A6A78), Ink(), 1.3);
    cairo_restore(cr);
    // The energy test matters at rest, where spin 0 gives p = 0 and the star would otherwise be
    // drawn.
    if (m.energy > 0 && p < 0.125) Star(cr, x - 3, y + 4, 5, Hex(0xFFE45A, m.energy));
}

void CowHead(cairo_t* cr, double x, double y, const Moment& m) {
    // Four chews fit into a loop. At energy 0 both the shift and the tilt vanish, whatever the
    // spin is.
    const double chew = m.energy * std::sin(kTurn * m.spin * 4);
    cairo_save(cr);
    cairo_translate(cr, x, y + chew * 1.2);
    cairo_rotate(cr, chew * 0.06);
    for (int side = -1; side <= 1; side += 2) {
        // Horns and ears come before the head so that its outline covers their roots.
        cairo_move_to(cr, side * 6, -9);
        cairo_curve_to(cr, side * 9, -14, side * 12, -13, side * 12, -17);  // horns
        SetColour(cr, Ink());
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xF4E8C8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        Ellipse(cr, side * 12, -6, 5, 2.6);  // ears
        Outlined(cr, Hex(0xF2F2F2), 1.3);
    }
    RoundedRect(cr, -9, -12, 18, 20, 7);
    Outlined(cr, Hex(0xFAFAFA), 1.8);
    Ellipse(cr, -4, -7, 4, 3.5);  // a black patch
    SetColour(cr, Hex(0x2A2A2A));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, side * 4, -3, 1.4, 1.6);
        SetColour(cr, Hex(0x2A2A2A));
        cairo_fill(cr);
    }
    RoundedRect(cr, -8, 1, 16, 9, 4.5);
    Outlined(cr, Hex(0xF4A8B0), 1.6);
    cairo_restore(cr);
}

void Hen(cairo_t* cr, double x, double y, const Moment& m, int index) {
    // Cutting off the negative half of the sine keeps the head up for half of each cycle. Hen 0 is
    // deepest in its peck at spin 0.125, and the index shifts the others in time.
    const double peck = m.energy * std::max(0.0, std::sin(kTurn * (m.spin * 2 + index * 0.37)));
    const double dir = index % 2 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Mirroring has to follow the translation, so that the hen flips about its own x and not about
    // the picture's left edge.
    cairo_scale(cr, dir, 1);
    Ellipse(cr, 0, -7, 7, 6);  // body
    Outlined(cr, Hex(0xFAF4E8), 1.5);
    cairo_move_to(cr, -6, -9);  // tail
    cairo_line_to(cr, -10, -14);
    cairo_line_to(cr, -8, -7);
    Outlined(cr, Hex(0xFAF4E8), 1.3);
    cairo_save(cr);
    cairo_translate(cr, 4, -11);
    cairo_rotate(cr, peck * 1.1);
    Ellipse(cr, 3, -2, 3.5, 3.5);  // head
    Outlined(cr, Hex(0xFAF4E8), 1.3);
    cairo_move_to(cr, 6, -2.5);
    cairo_line_to(cr, 9, -1.5);
    cairo_line_to(cr, 6, -0.5);
    Outlined(cr, Hex(palette::kOrange), 1);
    Ellipse(cr, 2.5, -6, 1.8, 1.5);  // comb
    Outlined(cr, Hex(palette::kRed), 1);
    cairo_restore(cr);
    cairo_move_to(cr, -1, -1.5);
    cairo_line_to(cr, -1, 0.5);
    cairo_move_to(cr, 2, -1.5);
    cairo_line_to(cr, 2, 0.5);
    SetColour(cr, Hex(palette::kOrange));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Sheep(cairo_t* cr, double x, double y, const Moment& m, int index) {
    // The absolute value turns two sine waves per loop into four hops, each up to 2.5 high.
    const double hop = m.energy * std::fabs(std::sin(kTurn * (m.spin * 2 + index * 0.5))) * 2.5;
    const double dir = index % 2 ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, x, y - hop);
    cairo_scale(cr, dir, 1);
    for (double lx : {-4.0, 4.0}) {
        // The legs grow by the height of the hop, which keeps the feet on y while the body rises.
        cairo_rectangle(cr, lx - 1.2, -4, 2.4, 4 + hop);
        SetColour(cr, Hex(0x2A2A2A));
        cairo_fill(cr);
    }
    for (int k = 0; k < 6; ++k) {  // the fleece
        // Integer division and remainder lay the tufts in two rows of three, at x -6, -1 and 4.
        Ellipse(cr, -6 + (k % 3) * 5, -7 - (k / 3) * 4, 4.2, 4.2);
        Outlined(cr, Hex(0xFAFAF4), 1.2);
    }
    Ellipse(cr, 8, -9, 3, 3.8);
    Outlined(cr, Hex(0x3A3A3A), 1.2);
    cairo_restore(cr);
}

}  // namespace paint::building
