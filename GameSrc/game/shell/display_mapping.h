// display_mapping.h — how the fixed 1024 x 768 virtual screen sits on the
// display: scale, offsets and whether it is fitted to the display height
// (wide layout, with side panels reaching x -172 .. 1196). Computed once at
// start-up; used only in full screen (a window is exactly 1024 x 768).
#pragma once

constexpr float VIRTUAL_WIDTH = 1024.0f;
constexpr float VIRTUAL_HEIGHT = 768.0f;
constexpr float SIDE_PANEL_LEFT = -172.0f;   // left edge of the widened screen
constexpr float WIDE_VIRTUAL_WIDTH = 1368.0f;  // -172 .. 1196

struct DisplayMapping {
    float virtualScale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool wideLayout = true;
};

// The mapping for a display of width x height pixels.
DisplayMapping ComputeDisplayMapping(int width, int height);

extern int desktopWidth, desktopHeight;
extern float virtualScale;
extern float offsetX, offsetY;
extern bool wideLayout;
extern bool fullscreenApplied;  // full screen is in force (the Fullscreen setting)

// Computes the mapping for desktopWidth x desktopHeight into the globals.
void ApplyDisplayMapping();
