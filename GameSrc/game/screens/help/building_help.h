// building_help.h — CBuildingHelp: the garage's help page. A tall paper
// frame lists every building kind (CBuildingHelpList) with a scroll bar on
// its right edge; bands at the top and bottom of the screen hide the rows
// that scroll out of the frame. A close box at the top right answers 1.
#pragma once

#include "engine/sprite.h"
#include "screens/help/building_help_list.h"
#include "screens/help/scroll_bar.h"

class BitmapFont;

class CBuildingHelp {
public:
    static constexpr float HX = 50.0f, HY = 8.0f;  // the page's origin
    static constexpr float TOP_W = 914.0f, TOP_H = 255.0f;
    static constexpr float MID_W = 888.0f, MID_H = 432.0f, MID_X = 4.0f;
    static constexpr float BOTTOM_TY = 1.0f, BOTTOM_W = 917.0f, BOTTOM_H = 74.0f, BOTTOM_X = -9.0f;
    static constexpr float UP_MASK_W = 1024.0f, UP_MASK_H = 62.0f;
    static constexpr float DOWN_MASK_TY = 1.0f, DOWN_MASK_W = 1024.0f, DOWN_MASK_H = 24.0f, DOWN_MASK_Y = 744.0f;
    static constexpr float CLOSE_TX = 960.0f, CLOSE_TY = 1.0f, CLOSE_SIZE = 50.0f;
    static constexpr float CLOSE_X = 864.0f, CLOSE_Y = 16.0f;  // the highlight, from the origin
    static constexpr float CLOSE_HIT_LEFT = 865.0f, CLOSE_HIT_RIGHT = 914.0f;
    static constexpr float CLOSE_HIT_TOP = 17.0f, CLOSE_HIT_HEIGHT = 49.0f;
    static constexpr float SCROLL_X = 886.0f, SCROLL_TOP = 93.0f, SCROLL_LENGTH = 595.0f;
    static constexpr float TITLE_X = 363.0f, TITLE_Y = 5.0f, TITLE_W = 202.0f, TITLE_H = 40.0f;
    static constexpr int TITLE_ALIGN = 10;
    static constexpr int CLOSE_ANSWER = 1;

    // The rows' titles and recipes come from catalog (null: none).
    explicit CBuildingHelp(const CBuildingCatalog* catalog);

    void Open();
    void Close() { open = false; }
    // Reads the left button and the wheel from the engine.
    bool Update(float dt, float x, float y);
    // The same with the button's state and the wheel notches of this frame given.
    bool Update(float dt, float x, float y, bool buttonHeld, int wheelNotches);
    // CLOSE_ANSWER when the close box was clicked, else -1.
    int Click();
    void Draw();
    // The player's won levels, which unlock rows.
    void SetWonCount(int won) { list.wonCount = won; }

    Sprite top, middle, bottom, upMask, downMask, closeHighlight;
    CBuildingHelpList list;
    CScrollBar scrollBar;
    BitmapFont* font = nullptr;
    float alpha = 0.0f;
    bool open = false;
    bool closeHovered = false;

private:
    void ApplyAlpha();
};
