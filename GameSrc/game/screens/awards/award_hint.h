// award_hint.h — CAwardHint: the paper note that unfolds beside an award in
// the awards room with the award's name, what it is given for, and the
// upgrade points it brought (or will bring). It opens to the right of the
// award, or to the left when it would not fit on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite.h"

class BitmapFont;

class CAwardHint {
public:
    // The note on "award_hint_tex", hot spot at the middle of its left edge.
    static constexpr float BOX_TX = 1.0f, BOX_TY = 1.0f, BOX_W = 224.0f, BOX_H = 114.0f;
    static constexpr float BOX_HOT_X = 0.0f, BOX_HOT_Y = 57.0f;
    static constexpr float COIN_SIZE = 64.0f;  // "shop_coins_tex"
    static constexpr float FADE_SPEED = 800.0f;  // alpha per second
    static constexpr float MAX_ALPHA = 255.0f;

    // Placement: to the right of the award's centre, or to the left when the
    // note would pass the right edge.
    static constexpr float SCREEN_W = 1024.0f;
    static constexpr float LEFT_REACH = 298.0f;
    static constexpr float RIGHT_GAP = 50.0f;

    // Texts inside the note, relative to (x, y).
    static constexpr float TEXT_X = 11.0f, TEXT_W = 200.0f;
    static constexpr float NAME_Y = -53.0f, NAME_H = 30.0f, NAME_SCALE = 0.45f;
    static constexpr uint32_t NAME_COLOUR = 0x966E5A;
    static constexpr float DESC_Y = -43.0f, DESC_H = 90.0f, DESC_SCALE = 0.37f;
    static constexpr uint32_t DESC_COLOUR = 0x5F3F00;
    static constexpr int TEXT_ALIGN = 10;  // centred, middle
    static constexpr float REWARD_X = 52.0f, REWARD_Y = 26.0f, REWARD_W = 100.0f, REWARD_H = 32.0f;
    static constexpr float REWARD_SCALE = 0.4f;
    static constexpr uint32_t REWARD_COLOUR = 0x000000;
    static constexpr int LABEL_ALIGN = 8;   // left, middle
    static constexpr int POINTS_ALIGN = 9;  // right, middle
    static constexpr float LABEL_GAP = 4.0f;  // between the label and the number
    static constexpr float COIN_X = 154.0f, COIN_Y = 31.0f, COIN_SCALE = 0.33f;

    CAwardHint(std::wstring name, std::wstring description, int points);

    // Beside the award whose rectangle starts at (awardX, awardY) and is awardW wide.
    void Place(float awardX, float awardY, float awardW);
    // One frame of fading while showing: in while the award is hovered, else out.
    void Fade(float dt, bool hovered);
    void Draw();

    std::wstring name;
    std::wstring description;
    Sprite box;
    Sprite coin;
    BitmapFont* font = nullptr;
    float x = 0.0f, y = 0.0f;
    int points = 0;
    float alpha = 0.0f;
    bool showing = false;
};
