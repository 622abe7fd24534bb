// ui_kit.h — pieces shared by the screens' pictures: screen sizes, backdrop
// cutting, title lettering, round buttons and their icons.
#pragma once

#include <cairo.h>
#include <functional>
#include <string>

#include "canvas.h"
#include "output.h"
#include "style.h"

namespace paint {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kPanelW = 173;  // side panels of the wide layout
// Backdrops are drawn once over the widened screen and cut into the main
// picture and its two side panels, so the three always join.
constexpr int kWideW = kScreenW + 2 * (kPanelW - 1);

tools::Colour Outline();
tools::TextStyle Title(double size, tools::Colour fill = tools::Hex(tools::palette::kPaper));

// Cuts a wide backdrop (kWideW x kScreenH) into the main picture and the two
// side panels. The right panel's picture is one texel wider: the game reads it from x = 1.
void CutBackdrop(const tools::Canvas& wide, const Output& out, const std::string& main, const std::string& left,
                 const std::string& right);

// A round button face with an icon; `hovered` brightens it and adds a glow.
void RoundButton(cairo_t* cr, double cx, double cy, double r, tools::Colour base, bool hovered,
                 const std::function<void(cairo_t*)>& icon);

// White icons with a dark outline, centred on the origin.
void StrokeIcon(cairo_t* cr, double width);
void CheckIcon(cairo_t* cr, double s);
void CrossIcon(cairo_t* cr, double s);
void QuestionIcon(cairo_t* cr, double s);
void MenuIcon(cairo_t* cr, double s);

}  // namespace paint
