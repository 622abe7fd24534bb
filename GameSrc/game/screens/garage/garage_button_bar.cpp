// garage_button_bar.cpp — the garage bar's buttons: where they stand, their
// speeds, plates, icons and captions.
#include "screens/garage/garage_button_bar.h"

namespace {

constexpr float NARROW = 128.0f, WIDE = CButtonBar::WIDE_HIT_WIDTH;
constexpr float NARROW_ICON_OFFSET = -20.0f;  // icon frames are as wide as the wide buttons

// caption key, x, hit width, speed, plate cell, garage icons, frames, icon offset, caption box, scale
constexpr BarButtonLayout GARAGE_BUTTONS[CGarageButtonBar::BUTTONS] = {
    {L"Map", 0, NARROW, 280, 1, 1, NARROW, 28, true, 24, 36, NARROW_ICON_OFFSET, 12, 68, 102, 32, 0.9f},
    {L"Shop", 150, WIDE, 230, 1, 31, WIDE, 28, true, 0, 11, 0, 21, 70, 132, 34, 0.9f},
    {L"Help", 318, WIDE, 180, 1, 61, WIDE, 28, true, 12, 23, 0, 18, 72, 135, 34, 0.9f},
};

}  // namespace

CGarageButtonBar::CGarageButtonBar()
    : CButtonBar(L"garage_buttons_bg_tex", L"garage_buttons_anim_tex", L"gg_buttons_anim_xml", GARAGE_BUTTONS,
                 BUTTONS) {}
