// building_info_box.h — CBuildingInfoBox: the box that opens over a building
// the pointer rests on: its title, its level (or that it still has to be
// built) and what it makes, each recipe as its inputs joined by plus signs,
// an arrow and the output. A star marks the recipe of the next run when
// there is a choice.
#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/building_catalog.h"

class BitmapFont;

class CBuildingInfoBox {
public:
    static constexpr float WIDTH = 223.0f;
    static constexpr float EDGE_HEIGHT = 16.0f, MIDDLE_HEIGHT = 8.0f;
    static constexpr float TITLE_HEIGHT = 22.0f, LINE_HEIGHT = 18.0f, ROW_HEIGHT = 30.0f;
    static constexpr float TITLE_SCALE = 0.5f, LINE_SCALE = 0.4f;
    static constexpr uint32_t TEXT_COLOUR = 0x542900;  // the tooltip's brown, alpha added
    static constexpr float ICON_SIZE = 48.0f, ICON_SCALE = 0.5f;
    static constexpr int ICON_FRAMES = 60;
    static constexpr float PLUS_WIDTH = 15.0f, PLUS_HEIGHT = 14.0f;
    static constexpr float ARROW_WIDTH = 28.0f, ARROW_HEIGHT = 24.0f;
    static constexpr float STAR_SIZE = 16.0f, STAR_X = 10.0f;
    static constexpr float GAP = 2.0f;               // around plus signs and the arrow
    static constexpr float ABOVE_ANCHOR = 80.0f;     // the box ends at the top of the picture
    static constexpr float SCREEN_WIDTH = 1024.0f;

    // The pieces "hint_top_tex", "hint_middle_tex", "hint_bottom_tex",
    // "hint_plus_tex", "hint_arrow_tex", "hint_star_tex", the icon sheet
    // "type_tex" and the font "text" from the game's resource manager.
    CBuildingInfoBox();

    // Height of the box for a number of recipes.
    static float Height(int recipeCount);
    // Left and top of the box over a building's anchor, kept on the screen.
    static void Place(float anchorX, float anchorY, int recipeCount, float* left, float* top);
    // Width of one recipe's row of icons and signs.
    static float RowWidth(int inputCount);

    // The box over (anchorX, anchorY) at alpha 0..255; current < 0 marks no recipe.
    void Draw(float anchorX, float anchorY, const BuildingType& kind, const std::wstring& line, int current,
              float alpha);

    Sprite top, middle, bottom;
    Sprite plus, arrow, star;
    Animation icons;
    BitmapFont* font = nullptr;

private:
    void DrawRecipe(const BuildingRecipe& recipe, float centreX, float centreY, uint32_t colour);
    void DrawIcon(int type, float centreX, float centreY, uint32_t colour);
};
