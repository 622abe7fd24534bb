// garage_button_bar.h — CGarageButtonBar: the garage's three buttons at the
// bottom edge: Map, Shop and Help. It slides out while a garage page is open.
#pragma once

#include "screens/button_bar.h"

class CGarageButtonBar : public CButtonBar {
public:
    // Button indices (HoveredButton's answers).
    static constexpr int MAP = 0;
    static constexpr int SHOP = 1;
    static constexpr int HELP = 2;
    static constexpr int BUTTONS = 3;

    CGarageButtonBar();
};
