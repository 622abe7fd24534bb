// product_hint.h — CProductHint: the little window shown while the pointer
// rests on a product: its name, what it sells for and its price level.
#pragma once

#include <cstdint>

#include "engine/sprite.h"
#include "level/product_catalog.h"

class BitmapFont;

class CProductHint {
public:
    static constexpr float HEIGHT = 77.0f;
    static constexpr float LEFT_WIDTH = 13.0f;
    static constexpr float RIGHT_WIDTH = 12.0f;
    static constexpr float MIDDLE_WIDTH = 130.0f;
    // A name wider than this widens the middle piece to the name plus NAME_MARGIN.
    static constexpr float WIDE_NAME = 140.0f;
    static constexpr float NAME_MARGIN = 4.0f;
    static constexpr float NAME_SCALE = 0.6f;
    static constexpr float LABEL_SCALE = 0.4f;
    static constexpr float VALUE_SCALE = 0.57f;
    static constexpr float VALUE_GAP = 10.0f;  // between the wider label and the values
    static constexpr uint32_t TEXT_COLOUR = 0xFF000000;
    static constexpr uint32_t LOW_COLOUR = 0xFFFF0000;
    static constexpr uint32_t MIDDLE_COLOUR = 0xFFE19F00;
    static constexpr uint32_t HIGH_COLOUR = 0xFF0AAE02;

    // Names and prices come from the catalogue (null: nothing to show); the
    // label words are looked up in gTexts when drawing.
    explicit CProductHint(const CProductCatalog* catalog);

    // Sizes the middle piece for the name of type.
    void Fit(ProductType type);
    // Draws the hint of type with its top-left corner at (x, y).
    void Draw(ProductType type, float x, float y);

    // The whole width after Fit: both edges and the middle piece.
    float Width() const { return LEFT_WIDTH + middleWidth + RIGHT_WIDTH; }
    // The language key and colour of a price level (null key: no word shown).
    static const wchar_t* LevelKey(int level);
    static uint32_t LevelColour(int level);

    const CProductCatalog* catalog;
    float middleWidth = MIDDLE_WIDTH;

    Sprite leftPiece;
    Sprite middlePiece;  // drawn stretched to middleWidth
    Sprite rightPiece;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;

private:
    void DrawTexts(ProductType type, float x, float y);
};
