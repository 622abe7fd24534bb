// style.h — the look shared by every picture: one palette, dark outlines,
// rounded shapes and soft vertical shading, plus outlined text from free fonts.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>

namespace tools {

struct Colour {
    double r, g, b, a;
};

// 0xRRGGBB with an alpha of 0..1.
Colour Hex(uint32_t rgb, double alpha = 1.0);
Colour Mix(Colour a, Colour b, double t);
Colour Lighter(Colour c, double amount);
Colour Darker(Colour c, double amount);
void SetColour(cairo_t* cr, Colour c);

// The palette: warm wood and paper, fresh greens, sky and water, fruit colours.
namespace palette {
constexpr uint32_t kOutline = 0x4A2C17;
constexpr uint32_t kWoodLight = 0xE8B86A;
constexpr uint32_t kWood = 0xC98A45;
constexpr uint32_t kWoodDark = 0x8E5528;
constexpr uint32_t kPaper = 0xFFF4D6;
constexpr uint32_t kPaperShade = 0xF1D9A4;
constexpr uint32_t kLeaf = 0x7CC242;
constexpr uint32_t kLeafDark = 0x3F8A2B;
constexpr uint32_t kLeafLight = 0xB8E27A;
constexpr uint32_t kSky = 0x8FD3F5;
constexpr uint32_t kSkyLight = 0xDDF3FF;
constexpr uint32_t kWater = 0x4FB0DE;
constexpr uint32_t kWaterDark = 0x2C7FB8;
constexpr uint32_t kRed = 0xE2533B;
constexpr uint32_t kOrange = 0xF49A2E;
constexpr uint32_t kYellow = 0xFFD447;
constexpr uint32_t kSoil = 0x9A6238;
constexpr uint32_t kSoilDark = 0x6B3F21;
constexpr uint32_t kTextBrown = 0x652405;
constexpr uint32_t kWhite = 0xFFFFFF;
}  // namespace palette

// Paths.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a vertical gradient (top -> bottom) and strokes
// it with the outline colour; the path is consumed.
void FillShaded(cairo_t* cr, Colour top, Colour bottom, double y0, double y1, Colour outline,
                double lineWidth);
// Fills the current path flat and strokes it; the path is consumed.
void FillOutlined(cairo_t* cr, Colour fill, Colour outline, double lineWidth);

// A rounded panel with shading, outline and a thin light rim along its top.
void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour top, Colour bottom,
           double lineWidth = 3.0);
// A soft shadow under a rounded rectangle (several widening layers).
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);
// Wood planks (horizontal) inside a rectangle, clipped to it.
void WoodPlanks(cairo_t* cr, double x, double y, double w, double h, double plankHeight);

// Text. Faces are loaded from font files by FreeType; a missing file fails loudly.
cairo_font_face_t* LoadFace(const std::string& fontFile);

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
    cairo_font_face_t* face;
    double size;
    Colour fill;
    Colour outline;
    double outlineWidth;  // 0: no outline
};

// Draws one line with its baseline at y; returns its width.
double DrawText(cairo_t* cr, const TextStyle& style, double x, double y, const std::string& text,
                Align align);
double TextWidth(cairo_t* cr, const TextStyle& style, const std::string& text);

// The free fonts the content uses (Debian packages fonts-dejavu-core and fonts-comfortaa).
std::string FontFile(const std::string& name);

}  // namespace tools
