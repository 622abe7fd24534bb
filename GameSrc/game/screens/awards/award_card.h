// award_card.h — CAwardCard: the card the map holds up over itself when the
// player has just earned an award: a framed card behind the award (the map
// draws the award itself) and a ribbon under it with the award's points.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite.h"

class BitmapFont;

class CAwardCard {
public:
    static constexpr float X = 512.0f, Y = 422.0f;
    static constexpr float SCALE = 0.7f;  // of the card picture
    // Pieces of "awards_tex".
    static constexpr float CARD_TX = 162.0f, CARD_TY = 1.0f, CARD_W = 192.0f, CARD_H = 160.0f;
    static constexpr float CARD_HOT_X = 96.0f, CARD_HOT_Y = 80.0f;
    static constexpr float RIBBON_TX = 63.0f, RIBBON_TY = 220.0f, RIBBON_W = 97.0f, RIBBON_H = 50.0f;
    static constexpr float RIBBON_HOT_X = 48.0f, RIBBON_HOT_Y = -35.0f;  // the ribbon hangs below the point
    // The points on the ribbon.
    static constexpr float POINTS_X = 495.0f, POINTS_Y = 473.0f, POINTS_SCALE = 0.5f;
    static constexpr uint32_t POINTS_COLOUR = 0x5F3F00;
    static constexpr float MAX_ALPHA = 255.0f;

    CAwardCard();

    // The award's localized name, kept with the card.
    void SetName(const std::wstring& text) { name = text; }
    void Open(int awardPoints);
    void Close() { open = false; }
    // The card answers no pointer: always false.
    bool Hover(float dt, float x, float y);
    // The card layer (behind the award) and the top layer (ribbon and points).
    void Draw();
    void DrawTop();
    // alpha = f x 2 x 255, kept within 0..255, on both pictures.
    void SetAlpha(float f);

    std::wstring name;
    float scale = SCALE;
    float alpha = MAX_ALPHA;
    Sprite card;
    Sprite ribbon;
    bool open = false;
    BitmapFont* font = nullptr;
    int points = 0;
};
