// map_button_bar.cpp — the map bar's buttons: where they stand, their
// speeds, plates, icons and captions.
#include "screens/map/map_button_bar.h"

namespace {

constexpr float NARROW = 128.0f, WIDE = CButtonBar::WIDE_HIT_WIDTH;
constexpr float NARROW_ICON_OFFSET = -20.0f;  // icon frames are as wide as the wide buttons

// caption key, x, hit width, speed, plate cell, garage icons, frames, icon offset, caption box, scale
constexpr BarButtonLayout MAP_BUTTONS[CMapButtonBar::BUTTONS] = {
    {L"Menu", 0, NARROW, 120, 1, 1, NARROW, 28, false, 0, 11, NARROW_ICON_OFFSET, 12, 68, 102, 32, 0.9f},
    {L"Garage", 260, WIDE, 200, 1, 31, WIDE, 28, false, 12, 23, 0, 18, 72, 135, 34, 0.85f},
    {L"Room", 428, WIDE, 200, 1, 61, WIDE, 28, false, 24, 35, 0, 16, 72, 134, 34, 0.9f},
    {L"Play", 896, NARROW, 120, 1, 91, NARROW, 28, false, 36, 47, NARROW_ICON_OFFSET, 12, 68, 102, 32, 1.0f},
    {L"Shop", 727, WIDE, 120, 1, 121, WIDE, 28, true, 0, 11, 0, 21, 70, 132, 34, 0.9f},
};

}  // namespace

CMapButtonBar::CMapButtonBar()
    : CButtonBar(L"map_buttons_bg_tex", L"map_buttons_anim_tex", L"map_buttons_anim_xml", MAP_BUTTONS, BUTTONS) {}
