// app_icon.cpp — the desktop icon, one picture per size.
#include "app_icon.h"

#include <string>

#include "canvas.h"
#include "logo.h"

namespace paint {

namespace {

// The icon theme's name of the game: its desktop entry and metainfo id.
const char* const APP_ID = "com.quillmoor.Furrowly";
// Sizes desktops ask for, from menus and panels to the software centre.
constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};
// A pixel of air around the circle so its outline is not cut at the edge.
constexpr double EDGE_MARGIN = 1.0;

}  // namespace

void PaintAppIcons(const Output& out) {
    for (int size : ICON_SIZES) {
        tools::Canvas icon(size, size);
        const double centre = size / 2.0;
        DrawEmblem(icon.cr(), centre, centre, centre - EDGE_MARGIN);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        icon.SavePng(out.File("icons/hicolor/" + folder + "/apps/" + APP_ID + ".png"));
    }
}

}  // namespace paint
