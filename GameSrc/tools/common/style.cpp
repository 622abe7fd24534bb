/*
 * Draws the shared shapes, shading and text on a cairo context that the caller owns. Path helpers
 * only add outlines to the current path; the fill helpers then paint and consume it, and Panel,
 * SoftShadow and WoodPlanks combine the two. Text goes from a font name through FontFile to a
 * path, through LoadFace to a cached face, and in a TextStyle to TextWidth or DrawText. Those two
 * share one font setup, so measured and drawn widths agree under the same transform.
 */
#include "style.h"

#include <cairo-ft.h>
#include <cmath>
#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <map>

#include "tool_error.h"

namespace tools {

// Splits the bytes into 0..1 channels: 0xC98A45 gives about 0.79, 0.54 and 0.27.
Colour Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Alpha is blended too. t is not clamped: 0 gives a, 1 gives b, and values outside go beyond them.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white carries the colour's own alpha, so only the brightness changes; Darker does the same
// with black.
Colour Lighter(Colour c, double amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Colour Darker(Colour c, double amount) { return Mix(c, {0, 0, 0, c.a}, amount); }

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners may take at most half the shorter side, or the arcs would overlap: a 100 x 20 box
    // asked for radius 30 gets 10.
    r = std::min(r, std::min(w, h) / 2);
    // Starts afresh, otherwise cairo would join the previous point to the first arc. The straight
    // sides come from cairo_arc linking each arc to the last.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Scales a unit circle, so both radii must be nonzero; cairo puts the context into an error state
// on a zero scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore while the scale does not, so a later stroke keeps an even
    // width.
    cairo_restore(cr);
}

void FillShaded(cairo_t* cr, Colour top, Colour bottom, double y0, double y1, Colour outline,
                double lineWidth) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    if (lineWidth > 0) {
        // Keeps the path for the stroke, which is centred on the edge and so covers half the line
        // width on each side.
        cairo_fill_preserve(cr);
        SetColour(cr, outline);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    // Drops only this function's reference; the context keeps its own while the gradient is its
    // source.
    cairo_pattern_destroy(gradient);
}

void FillOutlined(cairo_t* cr, Colour fill, Colour outline, double lineWidth) {
    SetColour(cr, fill);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        SetColour(cr, outline);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour top, Colour bottom,
           double lineWidth) {
    RoundedRect(cr, x, y, w, h, r);
    FillShaded(cr, top, bottom, y, y + h, Hex(palette::kOutline), lineWidth);
    // a light rim just inside the top edge gives the soft, rounded feel
    cairo_save(cr);
    // Clips to the area inside the outline, so the highlight cannot tint it. With h = 60 and
    // lineWidth 3 the highlight then runs from y + 4.5 to y + 34.5.
    RoundedRect(cr, x + lineWidth, y + lineWidth, w - 2 * lineWidth, h - 2 * lineWidth,
                std::max(0.0, r - lineWidth));
    cairo_clip(cr);
    RoundedRect(cr, x + lineWidth * 1.5, y + lineWidth * 1.5, w - 3 * lineWidth, h * 0.5, r);
    SetColour(cr, {1, 1, 1, 0.18});
    cairo_fill(cr);
    cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
    // Layers overlap, so the shadow is darkest in the middle and fades outwards. With alpha 0.6
    // each adds 0.1, reaching 1 - 0.9^6, about 0.47. The shift of 4 makes the widest layer reach 2
    // above the box and 10 below.
    for (int i = 6; i >= 1; --i) {
        RoundedRect(cr, x - i, y - i + 4, w + 2 * i, h + 2 * i, r + i);
        SetColour(cr, {0.16, 0.09, 0.03, alpha / 6});
        cairo_fill(cr);
    }
}

void WoodPlanks(cairo_t* cr, double x, double y, double w, double h, double plankHeight) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    int index = 0;
    // plankHeight must be above zero or the loop never ends. A last plank that sticks out is cut
    // by the clip.
    for (double py = y; py < y + h; py += plankHeight, ++index) {
        Colour top = index % 2 ? Hex(palette::kWoodLight) : Lighter(Hex(palette::kWood), 0.25);
        Colour bottom = index % 2 ? Hex(palette::kWood) : Hex(palette::kWood);
        cairo_rectangle(cr, x, py, w, plankHeight);
        // Width 0 means no stroke, so the outline colour has no effect here.
        FillShaded(cr, top, bottom, py, py + plankHeight, Hex(palette::kOutline), 0);
        cairo_move_to(cr, x, py + 0.5);
        cairo_line_to(cr, x + w, py + 0.5);
        SetColour(cr, Hex(palette::kWoodDark, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // grain strokes, placed by the plank index so the picture never changes
        for (int k = 0; k < 3; ++k) {
            // The max keeps the divisor positive for narrow areas. With w = 200, plank 1 and k = 2
            // give 399 mod 160 = 79; a stroke passing the right edge is clipped.
            double gx = x + std::fmod(index * 97.0 + k * 151.0, std::max(1.0, w - 40));
            double gy = py + plankHeight * (0.3 + 0.2 * k);
            cairo_move_to(cr, gx, gy);
            cairo_curve_to(cr, gx + 15, gy - 2, gx + 30, gy + 2, gx + 45, gy);
            SetColour(cr, Hex(palette::kWoodDark, 0.35));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

namespace {

// One library serves the whole run and is never released, because the cached faces depend on it.
FT_Library FreeType() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) Fail("FreeType cannot start");
    return library;
}

}  // namespace

cairo_font_face_t* LoadFace(const std::string& fontFile) {
    // Faces are shared between callers, who must not destroy the cache's reference. The FreeType
    // face stays open as well, since the cairo face goes on using it.
    static std::map<std::string, cairo_font_face_t*> faces;
    auto found = faces.find(fontFile);
    if (found != faces.end()) return found->second;
    FT_Face face;
    if (FT_New_Face(FreeType(), fontFile.c_str(), 0, &face) != 0)
        Fail("cannot load font '%s' (is its Debian package installed?)", fontFile.c_str());
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces[fontFile] = cairoFace;
    return cairoFace;
}

static void SelectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, style.face);
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances are not snapped to whole pixels, so text keeps
    // its proportions at any size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const TextStyle& style, const std::string& text) {
    cairo_save(cr);
    SelectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    // The advance, unlike the inked width, counts leading and trailing spaces.
    return extents.x_advance;
}

double DrawText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                Align align) {
    cairo_save(cr);
    SelectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    double left = x;
    // Text 80 wide, centred on x = 200, starts at 160.
    if (align == Align::kCentre) left = x - extents.x_advance / 2;
    if (align == Align::kRight) left = x - extents.x_advance;
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        SetColour(cr, style.outline);
        // The stroke straddles the glyph edge and the later fill covers its inner half, so a
        // doubled width leaves outlineWidth showing outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
    return extents.x_advance;
}

std::string FontFile(const std::string& name) {
    static const std::map<std::string, std::string> files = {
        {"sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"sans-bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"sans-condensed-bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
        {"rounded", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
        {"rounded-bold", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    };
    auto found = files.find(name);
    if (found == files.end()) Fail("unknown font name '%s'", name.c_str());
    // Checked here so that the message can name the packages to install.
    if (!std::filesystem::exists(found->second))
        Fail("font file '%s' is missing (install the fonts-dejavu-core and fonts-comfortaa packages)",
             found->second.c_str());
    return found->second;
}

}  // namespace tools
