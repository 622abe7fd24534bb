// button_press.h — a click taken from a button's held state. A tap (a
// touchpad's or a touch screen's press and release, both between two frames)
// is never seen held, so a press of the button among the frame's events
// counts too: the tap acts exactly once. What depends on holding (a drag, a
// slider, the pressed cursor) reads the held state alone.
#pragma once

// The button or key (a virtual-key code) is held, or was pressed this frame.
bool HeldOrPressedThisFrame(int key);
