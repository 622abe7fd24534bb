#include "gardener.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "style.h"

using namespace tools;

namespace paint {

namespace {

constexpr int kCellW = 40, kCellH = 56;
constexpr double kFeetY = 49;  // where the gardener stands in the frame
constexpr double kFeetX = 20, kWorkFeetX = 25;  // at work he stands further right, bending left
constexpr int kColumns = 20;

constexpr int kIdleFrames = 101;            // 0..100
constexpr int kIdleLength = 25;             // each idle animation: 25 frames, ends shared
constexpr int kWalkRows = 9, kWalkPerRow = 11;
constexpr int kWaitWalkFrames = kIdleFrames + kWalkRows * kWalkPerRow;  // 200
constexpr int kPutPickFrames = 25;
// Walking directions of the rows, degrees clockwise from up the screen.
constexpr double kRowDirection[kWalkRows] = {0, 45, 90, 135, 180, 22.5, 67.5, 112.5, 157.5};

constexpr double kIdleYaw = -0.45;  // at home: facing the viewer, turned a little toward the beds
constexpr double kWorkYaw = -1.3;   // at a bed: facing left, where the bed lies

// Sizes of the figure, pixels.
constexpr double kHipHeight = 12.5, kTorso = 12, kNeck = 19.5, kHeadRadius = 5.4;
constexpr double kLegLength = 13, kArmLength = 10.5;
constexpr double kGroundTilt = 0.45;  // how flat the ground looks from above
constexpr double kLine = 1.1;

const Colour kShirt = Hex(0xE2533B), kDenim = Hex(0x4A78C0), kDenimDark = Hex(0x355C9A), kSkin = Hex(0xF6C9A0),
             kBoot = Hex(0x7A4A28), kStraw = Hex(0xF2D27A), kHair = Hex(0x9A5A2C);

Colour Ink() { return Hex(palette::kOutline); }

struct Vec {
    double x, y, z;  // x: right, y: toward the viewer, z: up
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// How the figure stands in one frame.
struct Pose {
    double yaw = kIdleYaw;  // 0 faces the viewer, +pi/2 faces right
    double headTurn = 0;    // extra turn of the head
    double lean = 0;        // forward bend of the upper body, radians
    double crouch = 0;      // how far the hips drop
    double bob = 0;         // the whole body up
    // Arms: swing (0 hanging, pi/2 forward, pi straight up), spread sideways and
    // reach (1 straight, less bends the elbow). Index 0 is the figure's left.
    double swing[2] = {0.05, 0.05}, spread[2] = {0.12, 0.12}, reach[2] = {1, 1};
    // Feet in the figure's own frame: (side, forward, lift).
    Vec foot[2] = {{-2.6, 0, 0}, {2.6, 0, 0}};
    double seeds = 0;  // 0..1: seeds falling from the hand
    double crop = 0;   // 0..1: a pulled crop in the hands
};

// The figure's own directions in the world.
struct Frame3 {
    Vec right, forward;
    Vec Local(double side, double ahead, double up) const { return right * side + forward * ahead + Vec{0, 0, up}; }
};

Frame3 Axes(double yaw) {
    return {{-std::cos(yaw), std::sin(yaw), 0}, {std::sin(yaw), std::cos(yaw), 0}};
}

struct Screen {
    double x, y;
};
Screen Project(Vec p) { return {kFeetX + p.x, kFeetY - p.z + p.y * kGroundTilt}; }

// A thick round stroke along points, with an outline.
void Limb(cairo_t* cr, std::initializer_list<Vec> points, double width, Colour colour) {
    bool first = true;
    for (const Vec& p : points) {
        const Screen s = Project(p);
        if (first) cairo_move_to(cr, s.x, s.y);
        else cairo_line_to(cr, s.x, s.y);
        first = false;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, width + 2 * kLine);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, Vec p, double r, Colour colour, bool outline = true) {
    const Screen s = Project(p);
    Ellipse(cr, s.x, s.y, r, r);
    if (outline) FillOutlined(cr, colour, Ink(), kLine);
    else {
        SetColour(cr, colour);
        cairo_fill(cr);
    }
}

// Where a joint bends: between a and b, pushed along `push` so both bones keep `bone`.
Vec Bend(Vec a, Vec b, double bone, Vec push) {
    const Vec mid = (a + b) * 0.5;
    const double half = Length(b - a) / 2;
    const double out = std::sqrt(std::max(0.0, bone * bone - half * half));
    return mid + push * out;
}

void DrawFigure(cairo_t* cr, const Pose& pose) {
    const Frame3 body = Axes(pose.yaw);
    const Frame3 head = Axes(pose.yaw + pose.headTurn);
    const double hipZ = kHipHeight - pose.crouch + pose.bob;
    // bending over, the hips go back to keep the balance
    const Vec hip = Vec{0, 0, hipZ} + body.forward * (-2.5 * pose.lean);
    const Vec up = body.Local(0, std::sin(pose.lean), std::cos(pose.lean));
    const Vec chest = hip + up * kTorso;
    const Vec headCentre = hip + up * kNeck + body.forward * (pose.lean * 1.5);

    // Each part is drawn in order of its distance to the viewer.
    struct Part {
        double depth;
        std::function<void()> draw;
    };
    std::vector<Part> parts;

    for (int side = 0; side < 2; ++side) {
        const double s = side ? 1 : -1;
        const Vec hipJoint = hip + body.Local(s * 2.6, 0, 0);
        const Vec f = pose.foot[side];
        const Vec foot = body.Local(f.x, f.y, f.z);
        const Vec knee = Bend(hipJoint, foot, kLegLength / 2, body.forward);
        parts.push_back({foot.y - 20, [=] {
                             Limb(cr, {hipJoint, knee, foot + Vec{0, 0, 1.2}}, 4.4, kDenim);
                             const Screen a = Project(foot + body.forward * -0.8), b = Project(foot + body.forward * 2.2);
                             cairo_move_to(cr, a.x, a.y);
                             cairo_line_to(cr, b.x, b.y);
                             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                             SetColour(cr, Ink());
                             cairo_set_line_width(cr, 3.4 + 2 * kLine);
                             cairo_stroke_preserve(cr);
                             SetColour(cr, kBoot);
                             cairo_set_line_width(cr, 3.4);
                             cairo_stroke(cr);
                         }});
    }

    // the body: shirt at the shoulders, the overalls below with a bib in front
    parts.push_back({(hip.y + chest.y) / 2, [=] {
                         Limb(cr, {chest - up * 3.5, chest}, 11.5, kShirt);
                         Limb(cr, {hip + up * 1.0, chest - up * 3.8}, 11, kDenim);
                     }});
    const Vec bibTop = chest - up * 2.2 + body.forward * 3.4, bibBottom = chest - up * 6 + body.forward * 3.6;
    parts.push_back({bibTop.y - 0.2, [=] {
                         Limb(cr, {bibBottom, bibTop}, 5, kDenimDark);
                         for (int s = -1; s <= 1; s += 2)  // the straps
                             Limb(cr, {bibTop + body.right * (s * 2.0), chest + body.Local(s * 3.6, 0.8, 0.8)}, 0.6,
                                  kDenimDark);
                         Dot(cr, bibTop + body.right * 1.8, 0.7, kStraw, false);
                         Dot(cr, bibTop + body.right * -1.8, 0.7, kStraw, false);
                     }});

    Vec hands[2];
    for (int side = 0; side < 2; ++side) {
        const double s = side ? 1 : -1;
        const Vec shoulder = chest + body.right * (s * 5.0) - up * 0.6;
        const double a = pose.swing[side], b = pose.spread[side];
        const Vec dir = body.Local(s * std::sin(b), std::sin(a) * std::cos(b), -std::cos(a) * std::cos(b));
        const Vec hand = shoulder + dir * (kArmLength * pose.reach[side]);
        const Vec elbow = Bend(shoulder, hand, kArmLength / 2, body.right * (s * 0.6) + Vec{0, 0, -0.8});
        hands[side] = hand;
        const double depth = (hand.y + elbow.y) / 2 + 0.2;
        parts.push_back({depth, [=] {
                             Limb(cr, {shoulder, elbow, hand}, 3.4, kShirt);
                             Dot(cr, hand, 1.9, kSkin);
                         }});
    }

    // the head sits on the shoulders: never behind the body
    parts.push_back({std::max(headCentre.y, chest.y) + 0.6, [=] {
                         const Screen c = Project(headCentre);
                         Ellipse(cr, c.x, c.y, kHeadRadius, kHeadRadius);
                         FillOutlined(cr, kSkin, Ink(), kLine);
                         // hair shows at the back, the face at the front
                         const Vec back = headCentre + head.forward * -3.4 + Vec{0, 0, -1.0};
                         if (back.y > headCentre.y + 0.5) {
                             const Screen h = Project(back);
                             Ellipse(cr, h.x, h.y, 4.0, 3.4);
                             SetColour(cr, kHair);
                             cairo_fill(cr);
                         }
                         for (int s = -1; s <= 1; s += 2) {
                             const Vec eye = headCentre + head.Local(s * 1.9, 4.6, -1.0);
                             if (eye.y > headCentre.y + 0.6) Dot(cr, eye, 0.75, Ink(), false);
                             const Vec cheek = headCentre + head.Local(s * 3.0, 3.8, -2.4);
                             if (cheek.y > headCentre.y + 0.8) Dot(cr, cheek, 0.9, Hex(0xF08A80, 0.8), false);
                         }
                         const Vec mouth = headCentre + head.Local(0, 5.0, -2.6);
                         if (mouth.y > headCentre.y + 1.0) {
                             const Screen m = Project(mouth);
                             cairo_arc(cr, m.x, m.y - 0.6, 1.2, 0.3, M_PI - 0.3);
                             SetColour(cr, Ink());
                             cairo_set_line_width(cr, 0.7);
                             cairo_stroke(cr);
                         }
                     }});

    // things in the hands: seeds falling, a pulled crop
    if (pose.seeds > 0) {
        const Vec hand = hands[1];
        parts.push_back({hand.y + 1, [=] {
                             for (int k = 0; k < 3; ++k) {
                                 const double fall = std::fmod(pose.seeds + k * 0.33, 1.0);
                                 const Vec seed = hand + Vec{k * 0.8 - 0.8, 0, -1.5 - fall * std::max(0.0, hand.z - 1)};
                                 Dot(cr, seed, 0.9, Hex(palette::kWoodLight), false);
                             }
                         }});
    }
    if (pose.crop > 0) {
        const Vec grip = (hands[0] + hands[1]) * 0.5;
        parts.push_back({grip.y + 1, [=] {
                             const double k = pose.crop;
                             const Screen g = Project(grip);
                             for (int i = -1; i <= 1; ++i) {  // leaves up from the hands
                                 cairo_save(cr);
                                 cairo_translate(cr, g.x, g.y);
                                 cairo_rotate(cr, -M_PI / 2 + i * 0.5);
                                 cairo_move_to(cr, 0, 0);
                                 cairo_curve_to(cr, 3 * k, -2.5 * k, 7 * k, -2 * k, 9 * k, 0);
                                 cairo_curve_to(cr, 7 * k, 2 * k, 3 * k, 2.5 * k, 0, 0);
                                 cairo_restore(cr);
                                 FillOutlined(cr, Hex(i ? palette::kLeaf : palette::kLeafDark), Ink(), 0.9);
                             }
                             // soil-covered roots below the hands
                             Ellipse(cr, g.x, g.y + 2.5 * k, 2.2 * k, 1.8 * k);
                             FillOutlined(cr, Hex(0x8A5A30), Ink(), 0.8);
                             Dot(cr, grip, 1.9, kSkin);
                         }});
    }

    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.depth < b.depth; });
    for (const Part& p : parts) p.draw();

    // the straw hat, always on top
    const Vec brim = headCentre + Vec{0, 0, 3.6} + head.forward * 0.4;
    const Screen b = Project(brim);
    Ellipse(cr, b.x, b.y, 10, 3.4);
    FillShaded(cr, Lighter(kStraw, 0.15), Darker(kStraw, 0.1), b.y - 3.4, b.y + 3.4, Ink(), kLine);
    RoundedRect(cr, b.x - 4.8, b.y - 6.4, 9.6, 7.0, 3.4);
    FillShaded(cr, Lighter(kStraw, 0.25), kStraw, b.y - 6.4, b.y, Ink(), kLine);
    cairo_rectangle(cr, b.x - 4.3, b.y - 2.4, 8.6, 1.8);
    SetColour(cr, kShirt);
    cairo_fill(cr);
}

double Ease(double t) { return t * t * (3 - 2 * t); }
// 0 at both ends of an animation, 1 in its middle part.
double Envelope(double t, double edge = 0.25) { return Ease(std::clamp(std::min(t, 1 - t) / edge, 0.0, 1.0)); }

Pose IdlePose(int frame) {
    Pose pose;
    const int animation = std::min(frame / kIdleLength, 3);
    const double t = (frame - animation * kIdleLength) / double(kIdleLength);
    const double e = Envelope(t);
    switch (animation) {
        case 0:  // looks around: left, then right
            pose.headTurn = 0.9 * std::sin(2 * M_PI * t) * Envelope(t, 0.15);
            pose.yaw += 0.15 * std::sin(2 * M_PI * t);
            break;
        case 1:  // wipes the brow with the right hand
            pose.swing[1] = 0.05 + 2.45 * e;
            pose.reach[1] = 1 - 0.5 * e;
            pose.spread[1] = 0.12 + 0.3 * e * std::sin(4 * M_PI * t);
            pose.headTurn = -0.2 * e;
            break;
        case 2:  // stretches, up on the toes
            for (int s = 0; s < 2; ++s) {
                pose.swing[s] = 0.05 + 2.9 * e;
                pose.spread[s] = 0.12 + 0.25 * e;
            }
            pose.bob = 1.2 * e;
            pose.foot[0].z = pose.foot[1].z = 0;
            break;
        case 3:  // waves
            pose.swing[1] = 0.05 + 2.4 * e;
            pose.spread[1] = 0.12 + e * (0.5 + 0.35 * std::sin(6 * M_PI * t));
            pose.reach[1] = 1 - 0.15 * e;
            break;
    }
    return pose;
}

Pose WalkPose(int row, int step) {
    Pose pose;
    pose.yaw = M_PI - kRowDirection[row] * M_PI / 180;
    const double phase = 2 * M_PI * step / kWalkPerRow;
    const double swing = std::sin(phase);
    pose.foot[0] = {-2.4, 4.5 * swing, 1.8 * std::max(0.0, std::cos(phase))};
    pose.foot[1] = {2.4, -4.5 * swing, 1.8 * std::max(0.0, -std::cos(phase))};
    pose.swing[0] = -0.45 * swing;
    pose.swing[1] = 0.45 * swing;
    pose.bob = 0.9 * std::abs(std::cos(phase));
    pose.lean = 0.08;
    return pose;
}

Pose WorkPose(int frame) {
    Pose pose;
    pose.yaw = kWorkYaw;
    pose.foot[0] = {-3, -0.5, 0};
    pose.foot[1] = {3, 1, 0};
    if (frame <= 12) {  // sowing: bend, let seeds fall from the hand, stand up
        const double t = frame / 12.0, e = Envelope(t, 0.35);
        pose.lean = 0.75 * e;
        pose.crouch = 3 * e;
        pose.swing[1] = 0.05 + 0.55 * e;
        pose.swing[0] = 0.05 + 0.2 * e;
        pose.reach[0] = 1 - 0.3 * e;
        if (t > 0.3 && t < 0.75) pose.seeds = (t - 0.3) / 0.45;
        return pose;
    }
    // picking: bend with both hands down, grip, pull the crop up and lift it
    const double t = (frame - 12) / 12.0;
    const double down = Ease(std::clamp(t / 0.35, 0.0, 1.0));
    const double up = Ease(std::clamp((t - 0.5) / 0.5, 0.0, 1.0));
    const double bend = down * (1 - up);
    pose.lean = 0.8 * bend;
    pose.crouch = 3.5 * bend;
    for (int s = 0; s < 2; ++s) {
        pose.swing[s] = 0.05 + 0.45 * bend + 1.1 * up;
        pose.spread[s] = 0.12 - 0.3 * down;
        pose.reach[s] = 1 - 0.35 * up;
    }
    if (t >= 0.45) pose.crop = std::min(1.0, 0.55 + (t - 0.45) * 1.5);
    return pose;
}

void PaintSheet(const Output& out, const std::string& name, int count, double feetX,
                const std::function<Pose(int)>& poseOf) {
    const int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellW, rows * kCellH);
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < count; ++f) {
        cairo_save(cr);
        cairo_translate(cr, (f % kColumns) * kCellW, (f / kColumns) * kCellH);
        cairo_rectangle(cr, 0, 0, kCellW, kCellH);
        cairo_clip(cr);
        cairo_translate(cr, feetX - kFeetX, 0);
        DrawFigure(cr, poseOf(f));
        cairo_restore(cr);
    }
    sheet.SavePng(out.Sheet(name, kCellW, kCellH, count));
}

// The multiplier sign: "x2" and "x3" side by side, 32 x 24 each.
void PaintMultiplySign(const Output& out) {
    constexpr int kW = 32, kH = 24, kCounts = 2;
    Canvas sign(kW * kCounts, kH);
    cairo_t* cr = sign.cr();
    const TextStyle style{LoadFace(FontFile("rounded-bold")), 18, Hex(0xFFE066), Ink(), 3};
    for (int i = 0; i < kCounts; ++i) {
        const std::string text = "x" + std::to_string(i + 2);
        DrawText(cr, style, i * kW + kW / 2.0, 18, text, Align::kCentre);
    }
    sign.SavePng(out.Texture("multiply"));
}

}  // namespace

void PaintGardener(const Output& out) {
    PaintSheet(out, "gardener_wait_walk", kWaitWalkFrames, kFeetX, [](int f) {
        if (f < kIdleFrames) return IdlePose(f);
        const int walk = f - kIdleFrames;
        return WalkPose(walk / kWalkPerRow, walk % kWalkPerRow);
    });
    PaintSheet(out, "gardener_put_pick", kPutPickFrames, kWorkFeetX, WorkPose);
    PaintMultiplySign(out);
}

}  // namespace paint
