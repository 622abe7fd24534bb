// building_help_list.h — CBuildingHelpList: the scrolling list of the
// garage's help page. Each of the 33 building kinds has a row: its title, its
// three upgrade levels drawn side by side with arrows between them, and its
// recipes as product icons (inputs joined by plus signs, an arrow, the
// output). Kinds of levels the player has not reached yet are grey with a
// lock on each picture. Resting the pointer on an icon shows the product's hint.
#pragma once

#include <array>
#include <memory>

#include "engine/animation.h"
#include "engine/frame_animation.h"
#include "engine/sprite.h"
#include "level/building_catalog.h"

class BitmapFont;

class CBuildingHelpList {
public:
    static constexpr int ENTRIES = 33;
    static constexpr int FIRST_SHEET_ENTRIES = 25;  // the rest are on the second sheet
    static constexpr int PICTURES = 3;               // upgrade levels 1..3
    static constexpr float LIST_X = 90.0f, LIST_Y = 78.0f;
    static constexpr float ROW_HEIGHT = 150.0f;
    static constexpr float VIEW_HEIGHT = 650.0f;
    static constexpr float SCROLL_RANGE = ENTRIES * ROW_HEIGHT - VIEW_HEIGHT;  // 4300
    static constexpr float PICTURES_CENTRE_X = LIST_X + 575.0f;
    static constexpr float ARROW_WIDTH = 28.0f, ARROW_HEIGHT = 24.0f, ARROW_Y = 63.0f;
    static constexpr float LOCK_WIDTH = 72.0f, LOCK_HEIGHT = 89.0f, LOCK_HOT_X = 36.0f, LOCK_Y = 30.0f;
    static constexpr float DIVIDER_WIDTH = 809.0f, DIVIDER_X = 3.0f;
    static constexpr uint32_t LOCKED_COLOUR = 0x96969696;
    static constexpr float TITLE_X = 3.0f, TITLE_Y = 5.0f, TITLE_WIDTH = 350.0f, TITLE_HEIGHT = 40.0f;
    static constexpr int TITLE_ALIGN = 8;
    static constexpr float TEXT_SCALE = 0.5f;
    static constexpr uint32_t TEXT_COLOUR = 0xFF000000;
    // The recipes: icons of 48, plus signs of 15, the arrow, then the output.
    static constexpr int ICON_FRAMES = 60;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr float PLUS_WIDTH = 15.0f, PLUS_HEIGHT = 14.0f, PLUS_Y = 17.0f;
    static constexpr float RECIPE_ARROW_Y = 12.0f, OUTPUT_GAP = 28.0f;
    static constexpr float RECIPE_X = 40.0f, RECIPE_Y = 45.0f, RECIPE_STEP = 50.0f;
    static constexpr float SINGLE_RECIPE_SHIFT = 22.0f;
    static constexpr float TWO_INPUTS_SHIFT = 31.5f, ONE_INPUT_SHIFT = 70.5f;
    static constexpr float HINT_DELAY = 0.5f;  // seconds on an icon before its hint shows
    static constexpr float HINT_X = 40.0f, HINT_Y = -68.0f;

    // The help's rows: a building kind and the level from which it shows unlocked.
    struct HelpEntry {
        int type;
        int level;
    };
    static constexpr std::array<HelpEntry, ENTRIES> HELP_ENTRIES = {{
        {32, 2}, {1, 3},   {2, 5},   {13, 7},  {3, 9},   {5, 9},   {7, 10},  {6, 12},  {10, 12},
        {9, 12}, {11, 12}, {12, 14}, {4, 16},  {8, 17},  {16, 20}, {21, 21}, {19, 22}, {17, 23},
        {29, 25}, {18, 25}, {20, 27}, {15, 29}, {22, 31}, {23, 32}, {24, 33}, {33, 34}, {26, 35},
        {25, 36}, {27, 37}, {30, 43}, {14, 44}, {28, 44}, {31, 45},
    }};

    // How long the pointer has rested on each icon of a recipe.
    struct RecipeHover {
        float output = 0.0f;
        std::array<float, BuildingRecipe::MAX_INPUTS> inputs{};
    };
    struct Entry {
        float rowY = 0.0f;
        std::array<float, PICTURES> pictureX{};
        std::array<float, PICTURES> halfWidth{};
        std::array<float, PICTURES - 1> arrowX{};
        std::array<RecipeHover, BuildingType::MAX_RECIPES> hover{};
    };

    // Titles and recipes from catalog (null: rows without them).
    explicit CBuildingHelpList(const CBuildingCatalog* catalog);

    void Layout();
    // s: 0 shows the first rows, 1 the last.
    void SetScroll(float s);
    void SetAlpha(int alpha);
    void Update(float dt, float x, float y);
    void Draw();

    bool Locked(int entry) const { return wonCount < HELP_ENTRIES[entry].level - 1; }
    bool Visible(int entry) const;
    // The building kind of an entry (null when the catalogue lacks it).
    const BuildingType* Kind(int entry) const;
    // Where a recipe's icons are: its first input at (*x, *y); the output follows.
    void RecipePlace(int entry, int recipe, float* x, float* y) const;
    // The sheet and frame of an entry's picture at level index 0..2.
    FrameAnimation& Sheet(int entry);
    int Frame(int entry, int level) const;

    const CBuildingCatalog* catalog;
    std::array<Entry, ENTRIES> entries{};
    std::unique_ptr<FrameAnimation> sheets[2];
    Sprite lock, arrow, divider, plus, recipeArrow;
    Animation icons;
    BitmapFont* font = nullptr;
    int alpha = 255;
    int wonCount = 0;  // the player's won levels, set by the garage

private:
    // The icons of a recipe in drawing order: the inputs, then the output.
    template <class Visit>
    void ForEachIcon(int entry, int recipe, Visit visit) const;
};
