#include "worker_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "canvas.h"
#include "style.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ---- the walk sheet ------------------------------------------------------------

constexpr int kCellW = 40, kCellH = 50;
constexpr double kFeetX = 20, kFeetY = 45;  // the hot spot: where the feet touch the ground
constexpr int kWalkRows = 9, kWalkPerRow = 11;
// Walking directions of the rows, degrees clockwise from up the screen.
constexpr double kRowDirection[kWalkRows] = {0, 45, 90, 135, 180, 22.5, 67.5, 112.5, 157.5};

// ---- the hire-worker button (picture coordinates) -------------------------------

constexpr int kButtonW = 145, kButtonH = 155;
constexpr double kPlusX = 915 - 879, kPlusY = 729 - 613;  // where the hover picture is drawn
constexpr int kPlusW = 36, kPlusH = 35;
constexpr double kPriceX = 957 - 879, kPriceY = 741 - 613, kPriceW = 68, kPriceH = 23;
constexpr double kPlusRadius = 14;

// ---- the figure ------------------------------------------------------------------

// Sizes, pixels at scale 1.
constexpr double kHipHeight = 12.5, kTorso = 11.5, kNeck = 19.5, kHeadRadius = 5.4;
constexpr double kLegLength = 13, kArmLength = 10.5;
constexpr double kGroundTilt = 0.45;  // how flat the ground looks from above
constexpr double kLine = 1.1;
constexpr double kStride = 4.6, kFootLift = 2.2, kBob = 0.9, kArmSwing = 0.55, kBoxArmSwing = 0.18;
// The toolbox: length along his walk, width, height, and how far it hangs below the hand.
constexpr double kBoxLength = 7, kBoxWidth = 3, kBoxHeight = 4.2, kBoxHandle = 1.4;
constexpr double kBoxSpread = 0.3;     // the arm holds it out from the leg
constexpr double kBoxArmReach = 0.88;  // and a little bent

const Colour kShirt = Hex(0x3F80D2), kShirtDark = Hex(0x2D5FA6), kTrousers = Hex(0xA8844C),
             kBoot = Hex(0x5A3A22), kSkin = Hex(0xF6C9A0), kHair = Hex(0x8A5530), kCap = Hex(0xF08A24),
             kBox = Hex(0xD8452E);

Colour Ink() { return Hex(palette::kOutline); }

struct Vec {
    double x, y, z;  // x: right, y: toward the viewer, z: up
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// The figure's own directions in the world for a turn `yaw` (0 faces the viewer,
// +pi/2 faces right).
struct Axes {
    Vec right, forward;
    explicit Axes(double yaw) : right{-std::cos(yaw), std::sin(yaw), 0}, forward{std::sin(yaw), std::cos(yaw), 0} {}
    Vec Local(double side, double ahead, double up) const { return right * side + forward * ahead + Vec{0, 0, up}; }
};

struct Point2 {
    double x, y;
};
Point2 Project(Vec p) { return {kFeetX + p.x, kFeetY - p.z + p.y * kGroundTilt}; }

// How the figure stands in one frame.
struct Pose {
    double yaw = 0;
    double headTurn = 0;
    double lean = 0;  // forward bend of the upper body, radians
    double bob = 0;   // the whole body up
    // Feet in the figure's own frame: (side, forward, lift). Index 0 is the figure's left.
    Vec foot[2] = {{-2.5, 0, 0}, {2.5, 0, 0}};
    // The free (left) arm: swing 0 hangs, pi/2 points forward, pi straight up;
    // spread lifts it sideways.
    double swing = 0.05, spread = 0.12;
    double wave = 0;  // 0..1: the free hand waves (the portrait)
    double boxSwing = 0.05;  // the arm with the toolbox swings a little
};

void PathThrough(cairo_t* cr, std::initializer_list<Vec> points) {
    bool first = true;
    for (const Vec& p : points) {
        const Point2 s = Project(p);
        if (first) cairo_move_to(cr, s.x, s.y);
        else cairo_line_to(cr, s.x, s.y);
        first = false;
    }
}

// A thick round stroke along points, outlined.
void Limb(cairo_t* cr, std::initializer_list<Vec> points, double width, Colour colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PathThrough(cr, points);
    SetColour(cr, Ink());
    cairo_set_line_width(cr, width + 2 * kLine);
    cairo_stroke(cr);
    PathThrough(cr, points);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, Vec p, double r, Colour colour, bool outline = true) {
    const Point2 s = Project(p);
    Ellipse(cr, s.x, s.y, r, r);
    if (outline) FillOutlined(cr, colour, Ink(), kLine);
    else {
        SetColour(cr, colour);
        cairo_fill(cr);
    }
}

void Polygon(cairo_t* cr, const std::vector<Vec>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Point2 s = Project(points[i]);
        if (i == 0) cairo_move_to(cr, s.x, s.y);
        else cairo_line_to(cr, s.x, s.y);
    }
    cairo_close_path(cr);
}

// A straight band of `width` screen pixels between two points, its corners
// rounded by `radius`, outlined: the trunk of the figure.
void Band(cairo_t* cr, Vec from, Vec to, double width, double radius, Colour colour) {
    const Point2 a = Project(from), b = Project(to);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, std::atan2(b.y - a.y, b.x - a.x));
    RoundedRect(cr, 0, -width / 2, std::hypot(b.x - a.x, b.y - a.y), width, radius);
    cairo_restore(cr);
    FillOutlined(cr, colour, Ink(), kLine);
}

// Where a joint bends: between a and b, pushed along `push` so both bones keep `bone`.
Vec Bend(Vec a, Vec b, double bone, Vec push) {
    const Vec mid = (a + b) * 0.5;
    const double half = Length(b - a) / 2;
    return mid + push * std::sqrt(std::max(0.0, bone * bone - half * half));
}

// The parts of a figure are drawn in order of their distance to the viewer.
struct Part {
    double depth;
    std::function<void()> draw;
};

// The red toolbox hanging from the hand by its handle: the faces of a box
// that turn toward the viewer, drawn back to front.
void Toolbox(cairo_t* cr, Vec hand, const Axes& body) {
    const Vec top = hand + Vec{0, 0, -kBoxHandle};
    const Vec half[3] = {body.forward * (kBoxLength / 2), body.right * (kBoxWidth / 2), Vec{0, 0, kBoxHeight / 2}};
    const Vec centre = top - half[2];
    const Vec toViewer{0, 1, kGroundTilt};
    struct Face {
        Vec normal;
        Colour colour;
    };
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            const Vec n = half[axis] * sign;
            if (n.x * toViewer.x + n.y * toViewer.y + n.z * toViewer.z <= 1e-6) continue;
            const Colour colour = axis == 2 ? Lighter(kBox, 0.2) : axis == 0 ? kBox : Darker(kBox, 0.15);
            faces.push_back({n, colour});
        }
    }
    for (const Face& face : faces) {
        // the two other half-axes span the face
        Vec u{}, v{};
        int k = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec h = half[axis];
            if (std::abs(h.x * face.normal.x + h.y * face.normal.y + h.z * face.normal.z) > 1e-9) continue;
            (k++ == 0 ? u : v) = h;
        }
        const Vec c = centre + face.normal;
        Polygon(cr, {c - u - v, c + u - v, c + u + v, c - u + v});
        FillOutlined(cr, face.colour, Ink(), kLine * 0.9);
    }
    // the handle: a grey bar on two posts up to the hand
    Limb(cr, {top + half[0] * 0.45, hand, top - half[0] * 0.45}, 0.8, Hex(0x9AA4AA));
}

void DrawFigure(cairo_t* cr, const Pose& pose) {
    const Axes body(pose.yaw), head(pose.yaw + pose.headTurn);
    const Vec hip = Vec{0, 0, kHipHeight + pose.bob} + body.forward * (-1.5 * pose.lean);
    const Vec up = body.Local(0, std::sin(pose.lean), std::cos(pose.lean));
    const Vec chest = hip + up * kTorso;
    const Vec headCentre = hip + up * kNeck;
    std::vector<Part> parts;

    // a soft shadow on the ground, under everything
    parts.push_back({-1000, [=] {
                         const Point2 s = Project({0, 0, 0});
                         Ellipse(cr, s.x, s.y + 0.5, 7.5, 2.6);
                         SetColour(cr, Hex(0x000000, 0.22));
                         cairo_fill(cr);
                     }});

    for (int side = 0; side < 2; ++side) {
        const double s = side ? 1 : -1;
        const Vec hipJoint = hip + body.Local(s * 2.5, 0, 0);
        const Vec f = pose.foot[side];
        const Vec foot = body.Local(f.x, f.y, f.z);
        const Vec knee = Bend(hipJoint, foot, kLegLength / 2, body.forward);
        parts.push_back({foot.y - 20, [=] {
                             Limb(cr, {hipJoint, knee, foot + Vec{0, 0, 1.3}}, 4.6, kTrousers);
                             // the boot: a short stroke along the walking direction
                             const Vec heel = foot + body.forward * -0.9, toe = foot + body.forward * 2.4;
                             Limb(cr, {heel + Vec{0, 0, 0.6}, toe + Vec{0, 0, 0.6}}, 3.4, kBoot);
                         }});
    }

    // the body: the shirt tucked into the trousers, a belt between; narrower
    // seen from the side
    const double shirtWidth = 8.4 + 2.6 * std::abs(std::cos(pose.yaw));
    parts.push_back({(hip.y + chest.y) / 2, [=] {
                         Band(cr, hip - up * 1.2, hip + up * 4.6, shirtWidth - 1, 2.5, kTrousers);
                         Band(cr, hip + up * 4.4, chest + up * 1.2, shirtWidth, 3.5, kShirt);
                         Band(cr, hip + up * 3.9, hip + up * 4.9, shirtWidth - 0.6, 0.4, Hex(0x6B4424));
                     }});
    // buttons down the front, seen when he faces the viewer
    const Vec front = chest - up * 2.0 + body.forward * 2.0;
    if (body.forward.y > 0.5)
        parts.push_back({front.y, [=] {
                             for (int i = 0; i < 2; ++i) Dot(cr, front - up * (i * 3.0), 0.6, kShirtDark, false);
                         }});

    // arms: rolled-up sleeves, bare forearms; the right hand carries the toolbox
    for (int side = 0; side < 2; ++side) {
        const double s = side ? 1 : -1;
        const Vec shoulder = chest + body.right * (s * 5.0) - up * 0.8;
        const double a = side ? pose.boxSwing : pose.swing;
        const double b = side ? kBoxSpread : pose.spread + pose.wave * 0.35 * std::sin(pose.wave * 6 * M_PI);
        const Vec dir = body.Local(s * std::sin(b), std::sin(a) * std::cos(b), -std::cos(a) * std::cos(b));
        const Vec hand = shoulder + dir * kArmLength * (side ? kBoxArmReach : 1 - 0.15 * pose.wave);
        const Vec elbow = Bend(shoulder, hand, kArmLength / 2, body.right * (s * 0.6) + Vec{0, 0, -0.8});
        parts.push_back({(hand.y + elbow.y) / 2 + 0.2, [=] {
                             const Vec sleeve = shoulder + (elbow - shoulder) * 0.75;
                             Limb(cr, {elbow, hand}, 2.8, kSkin);
                             Limb(cr, {shoulder, sleeve}, 3.8, kShirt);
                             Dot(cr, hand, 1.9, kSkin);
                         }});
        if (side == 1) parts.push_back({(hand.y + elbow.y) / 2 + 0.1, [=] { Toolbox(cr, hand, body); }});
    }

    // the head sits on the shoulders: never behind the body
    const double headDepth = std::max(headCentre.y, chest.y) + 0.6;
    const Vec brim = headCentre + Vec{0, 0, 2.0};
    auto visor = [=] {
        std::vector<Vec> points;
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = M_PI * i / kSteps;
            points.push_back(brim + head.forward * (kHeadRadius * 0.55 + 2.8 * std::sin(t)) +
                             head.right * (kHeadRadius * 0.95 * std::cos(t)));
        }
        Polygon(cr, points);
        FillOutlined(cr, Darker(kCap, 0.12), Ink(), kLine);
    };
    const bool visorBehind = head.forward.y < -0.3;
    if (visorBehind) parts.push_back({headDepth - 0.1, visor});
    parts.push_back({headDepth, [=] {
                         const Point2 c = Project(headCentre);
                         Ellipse(cr, c.x, c.y, kHeadRadius, kHeadRadius);
                         FillOutlined(cr, kSkin, Ink(), kLine);
                         // short hair at the back, under the cap
                         const Vec back = headCentre + head.forward * -3.0 + Vec{0, 0, -1.2};
                         if (back.y > headCentre.y + 0.5) {
                             const Point2 h = Project(back);
                             Ellipse(cr, h.x, h.y, 3.8, 3.0);
                             SetColour(cr, kHair);
                             cairo_fill(cr);
                         }
                         // an ear on the side that shows
                         for (int s = -1; s <= 1; s += 2) {
                             const Vec ear = headCentre + head.Local(s * 5.0, -0.3, -0.6);
                             if (std::abs(head.right.y) > 0.25 && ear.y > headCentre.y) Dot(cr, ear, 1.2, kSkin);
                         }
                         for (int s = -1; s <= 1; s += 2) {
                             const Vec eye = headCentre + head.Local(s * 2.2, 4.6, -1.4);
                             if (eye.y > headCentre.y + 0.6) Dot(cr, eye, 0.75, Ink(), false);
                             const Vec cheek = headCentre + head.Local(s * 3.1, 3.8, -2.3);
                             if (cheek.y > headCentre.y + 0.8) Dot(cr, cheek, 0.9, Hex(0xF08A80, 0.8), false);
                         }
                         const Vec mouth = headCentre + head.Local(0, 5.0, -3.0);
                         if (mouth.y > headCentre.y + 1.0) {
                             const Point2 m = Project(mouth);
                             cairo_arc(cr, m.x, m.y - 0.6, 1.2, 0.3, M_PI - 0.3);
                             SetColour(cr, Ink());
                             cairo_set_line_width(cr, 0.7);
                             cairo_stroke(cr);
                         }
                         // the cap's crown over the top of the head
                         const Point2 b = Project(brim);
                         cairo_new_path(cr);
                         cairo_arc(cr, c.x, c.y - 0.4, kHeadRadius + 0.5, M_PI + 0.05, 2 * M_PI - 0.05);
                         cairo_curve_to(cr, c.x + kHeadRadius, b.y + 1.2, c.x - kHeadRadius, b.y + 1.2,
                                        c.x - kHeadRadius - 0.5, c.y - 0.4);
                         FillShaded(cr, Lighter(kCap, 0.2), kCap, c.y - kHeadRadius, b.y, Ink(), kLine);
                         Ellipse(cr, c.x, c.y - kHeadRadius - 0.3, 1.1, 0.7);
                         FillOutlined(cr, Darker(kCap, 0.15), Ink(), 0.6);
                     }});
    if (!visorBehind) parts.push_back({headDepth + 0.1, visor});

    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.depth < b.depth; });
    for (const Part& p : parts) p.draw();
}

// One frame of the walk: each row is a whole stride of both legs, so it loops.
Pose WalkPose(int row, int step) {
    Pose pose;
    pose.yaw = M_PI - kRowDirection[row] * M_PI / 180;
    const double phase = 2 * M_PI * step / kWalkPerRow;
    const double swing = std::sin(phase);
    // the foot that moves forward is lifted, the other pushes back on the ground
    pose.foot[0] = {-2.4, kStride * swing, kFootLift * std::max(0.0, std::cos(phase))};
    pose.foot[1] = {2.4, -kStride * swing, kFootLift * std::max(0.0, -std::cos(phase))};
    pose.swing = -kArmSwing * swing;  // the free arm swings against its leg
    pose.boxSwing = kBoxArmSwing * swing;
    pose.bob = kBob * std::abs(std::cos(phase));
    pose.lean = 0.1;
    return pose;
}

void PaintWalkSheet(const Output& out) {
    Canvas sheet(kWalkPerRow * kCellW, kWalkRows * kCellH);
    cairo_t* cr = sheet.cr();
    for (int row = 0; row < kWalkRows; ++row) {
        for (int step = 0; step < kWalkPerRow; ++step) {
            cairo_save(cr);
            cairo_translate(cr, step * kCellW, row * kCellH);
            cairo_rectangle(cr, 0, 0, kCellW, kCellH);
            cairo_clip(cr);
            DrawFigure(cr, WalkPose(row, step));
            cairo_restore(cr);
        }
    }
    sheet.SavePng(out.Sheet("worker_walk", kCellW, kCellH, kWalkRows * kWalkPerRow));
}

// ---- the hire-worker button -------------------------------------------------------

void PlusIcon(cairo_t* cr, double s) {
    cairo_move_to(cr, -7 * s, 0);
    cairo_line_to(cr, 7 * s, 0);
    cairo_move_to(cr, 0, -7 * s);
    cairo_line_to(cr, 0, 7 * s);
    StrokeIcon(cr, 4.5 * s);
}

void PlusButton(cairo_t* cr, double cx, double cy, bool hovered) {
    RoundButton(cr, cx, cy, kPlusRadius, Hex(0x5DB83A), hovered, [](cairo_t* c) { PlusIcon(c, 0.95); });
}

// A board of planks with the worker waving from a round frame, the "+"
// button and the plate the game prints the price on.
void PaintHireButton(const Output& out) {
    Canvas picture(kButtonW, kButtonH);
    cairo_t* cr = picture.cr();
    constexpr double kBoardX = 6, kBoardY = 10, kBoardR = 16;
    // the board runs off the screen's right and bottom edges
    RoundedRect(cr, kBoardX, kBoardY, kButtonW + 20, kButtonH + 20, kBoardR);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, Hex(palette::kWood));
    cairo_fill(cr);
    WoodPlanks(cr, kBoardX, kBoardY, kButtonW, kButtonH, 22);
    cairo_restore(cr);
    RoundedRect(cr, kBoardX, kBoardY, kButtonW + 20, kButtonH + 20, kBoardR);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // two nails at the top
    for (double x : {kBoardX + 14, kButtonW - 12.0}) {
        Ellipse(cr, x, kBoardY + 11, 2.6, 2.6);
        FillOutlined(cr, Hex(0xC8CED2), Outline(), 1.2);
    }

    // the portrait: the worker waving, in a round sky-blue frame
    constexpr double kFrameX = 77, kFrameY = 62, kFrameR = 46, kScale = 1.9;
    Ellipse(cr, kFrameX, kFrameY + 2, kFrameR + 2, kFrameR + 2);
    SetColour(cr, Hex(palette::kOutline, 0.35));
    cairo_fill(cr);
    Ellipse(cr, kFrameX, kFrameY, kFrameR, kFrameR);
    FillShaded(cr, Hex(palette::kSkyLight), Hex(palette::kSky), kFrameY - kFrameR, kFrameY + kFrameR, Outline(), 3);
    cairo_save(cr);
    Ellipse(cr, kFrameX, kFrameY, kFrameR - 1.5, kFrameR - 1.5);
    cairo_clip(cr);
    Ellipse(cr, kFrameX, kFrameY + kFrameR * 0.95, kFrameR * 1.2, kFrameR * 0.5);  // a green hill behind him
    FillShaded(cr, Hex(palette::kLeafLight), Hex(palette::kLeaf), kFrameY + kFrameR * 0.45, kFrameY + kFrameR, Outline(),
               2);
    cairo_translate(cr, kFrameX + 2, kFrameY + 36);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, -kFeetX, -kFeetY);
    Pose portrait;
    portrait.yaw = -0.35;
    portrait.headTurn = 0.15;
    portrait.swing = 0.25;  // the free arm raised to the side, waving
    portrait.spread = 2.3;
    portrait.wave = 0.5;
    DrawFigure(cr, portrait);
    cairo_restore(cr);
    Ellipse(cr, kFrameX, kFrameY, kFrameR, kFrameR);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // the price plate: the game prints "$<price>" inside it
    RoundedRect(cr, kPriceX - 2, kPriceY - 2, kPriceW + 20, kPriceH + 4, 8);
    FillShaded(cr, Hex(0x7A4A24), Hex(0x5A3418), kPriceY - 2, kPriceY + kPriceH + 2, Outline(), 2.5);
    PlusButton(cr, kPlusX + kPlusW / 2.0, kPlusY + kPlusH / 2.0, false);
    picture.SavePng(out.Texture("add_worker"));

    Canvas hover(kPlusW, kPlusH);
    PlusButton(hover.cr(), kPlusW / 2.0, kPlusH / 2.0, true);
    hover.SavePng(out.Texture("add_worker_button"));
}

}  // namespace

void PaintWorkerPictures(const Output& out) {
    PaintWalkSheet(out);
    PaintHireButton(out);
}

}  // namespace paint
