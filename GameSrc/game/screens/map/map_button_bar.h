// map_button_bar.h — CMapButtonBar: the map's five buttons at the bottom
// edge: Menu, Garage, Room, Play and Shop. The map resets it on every entry
// and turns the hovered button at a click into its answer.
#pragma once

#include "screens/button_bar.h"

class CMapButtonBar : public CButtonBar {
public:
    // Button indices (HoveredButton's answers).
    static constexpr int MENU = 0;
    static constexpr int GARAGE = 1;
    static constexpr int ROOM = 2;
    static constexpr int PLAY = 3;
    static constexpr int SHOP = 4;
    static constexpr int BUTTONS = 5;

    CMapButtonBar();
};
