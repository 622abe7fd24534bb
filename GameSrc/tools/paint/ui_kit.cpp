/*
 * Supplies the common look of the screens' pictures: lettering, backdrop cutting, round buttons
 * and icons. `RoundButton` paints the face, moves the origin to its centre and calls the icon,
 * which is why icons draw around (0, 0). The line icons only trace a path and leave its colouring
 * to `StrokeIcon`.
 */
#include "ui_kit.h"

using namespace tools;

namespace paint {

Colour Outline() { return Hex(palette::kOutline); }

// The outline grows with the lettering, at 9% of its size: 40 gives 3.6.
TextStyle Title(double size, Colour fill) {
    return {LoadFace(FontFile("rounded-bold")), size, fill, Outline(), size * 0.09};
}

// Cuts a wide backdrop into the main picture and the two side panels. The
// right panel's picture is one texel wider: the game reads it from x = 1.
void CutBackdrop(const Canvas& wide, const Output& out, const std::string& main, const std::string& left,
                 const std::string& right) {
    Canvas mainPicture(kScreenW, kScreenH);
    // The main picture takes columns 172 to 1195 of the 1368. The left panel ends on 172 and the
    // right one, read from its x = 1, starts on 1195, so each join shares one column.
    wide.CopyTo(mainPicture, kPanelW - 1, 0, kScreenW, kScreenH, 0, 0);
    mainPicture.SavePng(out.Texture(main));
    Canvas leftPicture(kPanelW, kScreenH);
    wide.CopyTo(leftPicture, 0, 0, kPanelW, kScreenH, 0, 0);
    leftPicture.SavePng(out.Texture(left));
    Canvas rightPicture(kPanelW + 1, kScreenH);
    wide.CopyTo(rightPicture, kPanelW - 1 + kScreenW - 1 - 1, 0, kPanelW + 1, kScreenH, 0, 0);
    rightPicture.SavePng(out.Texture(right));
}

// A round button face with an icon; `hovered` brightens it and adds a glow.
void RoundButton(cairo_t* cr, double cx, double cy, double r, Colour base, bool hovered,
                 const std::function<void(cairo_t*)>& icon) {
    if (hovered) {
        // The discs reach 3.6, 2.4 and 1.2 past the edge and overlap, so the glow strengthens
        // towards the button.
        for (int i = 3; i >= 1; --i) {
            Ellipse(cr, cx, cy, r + i * 1.2, r + i * 1.2);
            SetColour(cr, Hex(0xFFF3B0, 0.25));
            cairo_fill(cr);
        }
        base = Lighter(base, 0.22);
    }
    Ellipse(cr, cx, cy + 1.5, r, r);
    SetColour(cr, Hex(palette::kOutline, 0.5));
    cairo_fill(cr);
    Ellipse(cr, cx, cy, r - 1, r - 1);
    FillShaded(cr, Lighter(base, 0.25), Darker(base, 0.15), cy - r, cy + r, Outline(), 2.5);
    Ellipse(cr, cx, cy - r * 0.4, r * 0.62, r * 0.34);
    SetColour(cr, {1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Called unchecked: an empty function would throw. The surrounding save and restore also undo
    // the line settings an icon changes.
    icon(cr);
    cairo_restore(cr);
}

void StrokeIcon(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, width + 3);
    // Keeps the path for the white pass, which leaves a dark rim of 1.5 on each side whatever the
    // width.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void CheckIcon(cairo_t* cr, double s) {
    cairo_move_to(cr, -9 * s, 0);
    cairo_line_to(cr, -3 * s, 7 * s);
    cairo_line_to(cr, 10 * s, -8 * s);
    StrokeIcon(cr, 4.5 * s);
}

void CrossIcon(cairo_t* cr, double s) {
    cairo_move_to(cr, -7 * s, -7 * s);
    cairo_line_to(cr, 7 * s, 7 * s);
    // Both arms share one path, so no dark rim cuts across the white where they cross.
    cairo_move_to(cr, 7 * s, -7 * s);
    cairo_line_to(cr, -7 * s, 7 * s);
    StrokeIcon(cr, 4.5 * s);
}

void QuestionIcon(cairo_t* cr, double s) {
    // Being text, the mark carries its own outline, which scales with `s`, unlike the fixed rim of
    // the stroked icons.
    TextStyle mark{LoadFace(FontFile("rounded-bold")), 24 * s, Hex(0xFFFFFF), Outline(), 1.8 * s};
    DrawText(cr, mark, 0, 8.5 * s, "?", Align::kCentre);
}

void MenuIcon(cairo_t* cr, double s) {
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -7 * s, i * 6 * s);
        cairo_line_to(cr, 7 * s, i * 6 * s);
    }
    StrokeIcon(cr, 3 * s);
}

}  // namespace paint
