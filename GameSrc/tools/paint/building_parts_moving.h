// building_parts_moving.h — the parts of a building that move while it works
// (sails, wheels, saws, smoke, steam, bubbles, a swinging sign, a flag,
// glowing windows, busy animals) and the time of each frame they are drawn at.
//
// A building picture has 30 frames: frame 0 is the idle look, frames 1..25
// loop while the building works (the game leaves the loop from frame 24
// through frame 25) and frames 26..29 end a run. Every moving part is a
// function of the frame's Moment: at rest (frame 0, and frame 29 where a run
// ends) its energy is 0 and it takes its resting pose, and frame 25 turns the
// machinery back to that pose, so the loop, the ending and the idle look
// follow one another without a jump.
#pragma once

#include <cairo.h>
#include <cmath>
#include <cstdint>

namespace paint::building {

constexpr int kFrames = 30;
constexpr int kIdleFrame = 0;
constexpr int kLoopFrames = 25;  // frames 1..25: one turn of the work loop
constexpr int kRunEndFrame = kFrames - 1;  // where a run ends: the idle look again

struct Moment {
    // Work loops turned: frame f of the loop is at f / 25, so frame 25 meets
    // frame 1 seamlessly. In the ending the machinery slows, rocks a little
    // past its resting pose and settles back on it (a whole loop on).
    double spin;
    // Work loops passed: runs on at full speed through the ending, so rising
    // smoke keeps rising while no new puff starts.
    double flow;
    double energy;  // 1 while working, falling over the ending, 0 at rest
    double finish;  // 0 outside the ending, then 0.25, 0.5, 0.75 in frames 26..28: the "done" flourish
    bool working;   // frames 1..25
};

Moment MomentOf(int frame);

// Calls `each` for every puff, bubble or spark of a stream that starts
// `perLoop` of them per work loop, each living `life` loops (at most one),
// with its age as a share of its life (0..1) and its index. Nothing starts
// outside the work loop.
template <typename Each>
void ForEachRising(const Moment& m, int perLoop, double life, Each each) {
    if (m.energy <= 0) return;
    for (int i = 0; i < perLoop; ++i) {
        double age = m.flow - static_cast<double>(i) / perLoop;
        if (m.working) age -= std::floor(age);  // the loop repeats; in the ending only older ones remain
        if (age >= 0 && age < life) each(age / life, i);
    }
}

// Windmill sails (four arms of lattice and cloth) round a hub.
void Sails(cairo_t* cr, double cx, double cy, double r, double angle, uint32_t cloth);
// A wooden wheel with spokes and paddles (water wheels, treadmills, spinning wheels).
void Wheel(cairo_t* cr, double cx, double cy, double r, double angle, int spokes, uint32_t wood);
// A toothed gear.
void Cog(cairo_t* cr, double cx, double cy, double r, double angle, int teeth, uint32_t metal);
// A round saw blade.
void SawBlade(cairo_t* cr, double cx, double cy, double r, double angle);
// A colourful pinwheel.
void Pinwheel(cairo_t* cr, double cx, double cy, double r, double angle);
// A big spiral lollipop turning on its stick.
void Lollipop(cairo_t* cr, double cx, double cy, double r, double angle);

// Smoke (grey) or steam (white) rising from (x, y) and drifting with the wind.
void Smoke(cairo_t* cr, double x, double y, const Moment& m, double size, bool steam);
// Bubbles rising and popping over a pot or a flask of width w.
void Bubbles(cairo_t* cr, double x, double y, double w, const Moment& m, uint32_t colour);
// Popcorn kernels jumping out of a pot.
void Popping(cairo_t* cr, double x, double y, const Moment& m);
// Sawdust, hay or wool flakes flying off to one side (dir -1 or 1).
void Flakes(cairo_t* cr, double x, double y, double dir, const Moment& m, uint32_t colour);
// Glints round a point while working; a ring of stars at the end of a run.
void Sparkles(cairo_t* cr, double cx, double cy, double r, const Moment& m, bool whileWorking);

// A sign hanging from a bracket at (px, py), swinging by `angle`.
void HangingSign(cairo_t* cr, double px, double py, double size, double angle, int product);
// A flag on a pole top: hangs at rest, waves while the building works.
void Flag(cairo_t* cr, double x, double top, const Moment& m, uint32_t colour);
// The warm light of a fire or lamps in a window (w x h at cx, cy).
void Glow(cairo_t* cr, double cx, double cy, double w, double h, const Moment& m);

// A hammer striking at (x, y) from the right.
void Hammer(cairo_t* cr, double x, double y, const Moment& m);
// Heads of the animals at work, looking out at (x, y).
void CowHead(cairo_t* cr, double x, double y, const Moment& m);
void Hen(cairo_t* cr, double x, double y, const Moment& m, int index);
void Sheep(cairo_t* cr, double x, double y, const Moment& m, int index);

}  // namespace paint::building
