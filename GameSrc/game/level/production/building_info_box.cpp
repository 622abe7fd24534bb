// building_info_box.cpp — laying out and drawing a building's info box.
#include "level/production/building_info_box.h"

#include <algorithm>
#include <cmath>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/level_pictures.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/colour.h"

namespace {
// Sizes the box from its recipe count, then draws it from the top down. Draw asks Place for the
// corner and Height for the size, lays the background pieces and the two text lines, and passes
// each recipe to DrawRecipe, which walks from left to right through DrawIcon. RowWidth and
// DrawRecipe add up the same widths, so a change to one needs the same change in the other or the
// rows go off centre.
constexpr float STILL = 1.0f;  // the icon sheet is cells, never played

}  // namespace

CBuildingInfoBox::CBuildingInfoBox()
    : top(GameTexture(L"hint_top_tex"), 1.0f, 1.0f, WIDTH, EDGE_HEIGHT),
      middle(GameTexture(L"hint_middle_tex"), 1.0f, 0.0f, WIDTH, MIDDLE_HEIGHT),
      bottom(GameTexture(L"hint_bottom_tex"), 1.0f, 2.0f, WIDTH, EDGE_HEIGHT),
      plus(GameTexture(L"hint_plus_tex"), 0.0f, 0.0f, PLUS_WIDTH, PLUS_HEIGHT),
      arrow(GameTexture(L"hint_arrow_tex"), 0.0f, 0.0f, ARROW_WIDTH, ARROW_HEIGHT),
      star(GameTexture(L"hint_star_tex"), 0.0f, 0.0f, STAR_SIZE, STAR_SIZE),
      icons(GameTexture(L"type_tex"), ICON_FRAMES, STILL, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    // Signs, star and icons turn about their middle, because the rows place them by centre point
    // and not by corner.
    plus.SetHotSpot(PLUS_WIDTH / 2, PLUS_HEIGHT / 2);
    arrow.SetHotSpot(ARROW_WIDTH / 2, ARROW_HEIGHT / 2);
    star.SetHotSpot(STAR_SIZE / 2, STAR_SIZE / 2);
    icons.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
    // Without a resource manager the font stays null, and Draw then leaves out the text but still
    // draws the rest.
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

float CBuildingInfoBox::Height(int recipeCount) {
    // The middle piece repeats in whole slices under the text and the rows.
    const float content = TITLE_HEIGHT + LINE_HEIGHT + ROW_HEIGHT * std::max(recipeCount, 0);
    // Rounded up to whole slices: two recipes give 22 + 18 + 60 = 100 of content, so 13 slices of
    // 8 make 104, and the two edges bring the box to 136.
    return 2.0f * EDGE_HEIGHT + std::ceil(content / MIDDLE_HEIGHT) * MIDDLE_HEIGHT;
}

// The sides are held between 0 and 801, the top only at 0. With two recipes, anchor (100, 300)
// gives left -11.5, held at 0, and top 300 - 80 - 136 = 84.
void CBuildingInfoBox::Place(float anchorX, float anchorY, int recipeCount, float* left, float* top) {
    // On whole pixels, so that the pieces keep their width when drawn.
    *left = std::floor(std::clamp(anchorX - WIDTH / 2, 0.0f, SCREEN_WIDTH - WIDTH));
    *top = std::floor(std::max(anchorY - ABOVE_ANCHOR - Height(recipeCount), 0.0f));
}

// Two inputs take three icons of 24, one plus sign of 15 + 4 and the arrow of 28 + 4: 123 in all.
float CBuildingInfoBox::RowWidth(int inputCount) {
    const float icon = ICON_SIZE * ICON_SCALE;
    const int inputs = std::max(inputCount, 0);
    const float plusSigns = std::max(inputs - 1, 0) * (PLUS_WIDTH + 2.0f * GAP);
    return (inputs + 1) * icon + plusSigns + ARROW_WIDTH + 2.0f * GAP;
}

void CBuildingInfoBox::Draw(float anchorX, float anchorY, const BuildingType& kind, const std::wstring& line,
                            int current, float alpha) {
    if (alpha <= 0.0f) return;
    float x = 0.0f, y = 0.0f;
    Place(anchorX, anchorY, kind.recipeCount, &x, &y);
    const float height = Height(kind.recipeCount);
    const uint32_t white = RgbWithAlpha(0xFFFFFF, alpha);
    for (Sprite* piece : {&top, &middle, &bottom}) piece->SetColor(white);
    RenderPicture(&top, x, y);
    // Height keeps this span a multiple of the slice, so the last slice ends exactly where the
    // bottom edge begins.
    for (float slice = y + EDGE_HEIGHT; slice < y + height - EDGE_HEIGHT; slice += MIDDLE_HEIGHT)
        RenderPicture(&middle, x, slice);
    RenderPicture(&bottom, x, y + height - EDGE_HEIGHT);

    float rowY = y + EDGE_HEIGHT;
    if (font) {
        {
            FontStyle style(font, RgbWithAlpha(TEXT_COLOUR, alpha), TITLE_SCALE);
            // The title goes in as an argument, so a percent sign in it is not read as a format.
            font->PrintBoxSmooth(x, rowY, WIDTH, TITLE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%s", kind.title.c_str());
        }
        FontStyle style(font, RgbWithAlpha(TEXT_COLOUR, alpha), LINE_SCALE);
        font->PrintBoxSmooth(x, rowY + TITLE_HEIGHT, WIDTH, LINE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%s", line.c_str());
    }
    // Moved on even without a font, so the rows keep their place.
    rowY += TITLE_HEIGHT + LINE_HEIGHT;
    for (int i = 0; i < kind.recipeCount; ++i, rowY += ROW_HEIGHT) {
        const float centreY = rowY + ROW_HEIGHT / 2;
        if (kind.recipeCount > 1 && i == current) {
            star.SetColor(white);
            RenderPicture(&star, x + STAR_X, centreY);
        }
        DrawRecipe(kind.recipes[i], x + WIDTH / 2, centreY, white);
    }
}

void CBuildingInfoBox::DrawRecipe(const BuildingRecipe& recipe, float centreX, float centreY, uint32_t colour) {
    const float icon = ICON_SIZE * ICON_SCALE;
    float x = centreX - RowWidth(recipe.inputCount) / 2;
    for (int k = 0; k < recipe.inputCount; ++k) {
        if (k > 0) {
            plus.SetColor(colour);
            RenderPicture(&plus, x + GAP + PLUS_WIDTH / 2, centreY);
            x += PLUS_WIDTH + 2.0f * GAP;
        }
        DrawIcon(recipe.inputs[k], x + icon / 2, centreY, colour);
        x += icon;
    }
    arrow.SetColor(colour);
    RenderPicture(&arrow, x + GAP + ARROW_WIDTH / 2, centreY);
    x += ARROW_WIDTH + 2.0f * GAP;
    DrawIcon(recipe.output, x + icon / 2, centreY, colour);
}

void CBuildingInfoBox::DrawIcon(int type, float centreX, float centreY, uint32_t colour) {
    // A type outside the sheet draws nothing, yet DrawRecipe still steps past it, so its place in
    // the row stays empty.
    if (!icons.GetTexture() || type < 0 || type >= ICON_FRAMES) return;
    icons.SetFrame(type);
    icons.SetColor(colour);
    icons.RenderEx(centreX, centreY, 0.0f, ICON_SCALE);
}
