// building_help_list.cpp — the rows of the buildings help.
#include "screens/help/building_help_list.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/product_hint.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

namespace {

// Lays out and draws one row per help entry: three pictures joined by arrows, a title and recipes
// made of icons. Layout fixes the horizontal places once, and scrolling changes only rowY. Icon
// places are not stored: ForEachIcon works them out for the hover test, the drawing and the hints,
// which keeps the three in agreement. Update gathers hover times per icon, and Draw compares them
// with HINT_DELAY.
constexpr float STILL = 1.0f;  // the icon sheet is cells, never played
// One past the last input index, so it cannot be mistaken for an input.
constexpr int OUTPUT_SLOT = BuildingRecipe::MAX_INPUTS;

const char* Document(const wchar_t* name) {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(name)) : nullptr;
}

// The colour argb with its own alpha scaled by alpha (0..255).
uint32_t FadedBy(uint32_t argb, int alpha) {
    // The colour's own alpha is scaled, not replaced: 0x80 at alpha 128 gives 128 * 128 / 255 =
    // 64. A negative alpha would wrap to a huge unsigned number.
    const uint32_t a = ((argb >> 24) * static_cast<uint32_t>(alpha)) / 255u;
    return (a << 24) | (argb & 0xFFFFFFu);
}

}  // namespace

CBuildingHelpList::CBuildingHelpList(const CBuildingCatalog* catalog_)
    : catalog(catalog_),
      lock(GameTexture(L"help_lock_tex"), 0.0f, 0.0f, LOCK_WIDTH, LOCK_HEIGHT),
      arrow(GameTexture(L"help_arrow_tex"), 0.0f, 0.0f, ARROW_WIDTH, ARROW_HEIGHT),
      divider(GameTexture(L"help_div_tex"), 0.0f, 0.0f, DIVIDER_WIDTH, 1.0f),
      plus(GameTexture(L"hint_plus_tex"), 0.0f, 0.0f, PLUS_WIDTH, PLUS_HEIGHT),
      recipeArrow(GameTexture(L"hint_arrow_tex"), 0.0f, 0.0f, ARROW_WIDTH, ARROW_HEIGHT),
      icons(GameTexture(L"type_tex"), ICON_FRAMES, STILL, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    sheets[0] = std::make_unique<FrameAnimation>(GameTexture(L"help_builds1_tex"), Document(L"help_builds1_xml"), STILL);
    sheets[1] = std::make_unique<FrameAnimation>(GameTexture(L"help_builds2_tex"), Document(L"help_builds2_xml"), STILL);
    // Draw passes a picture's middle as the lock's x, and this spot of the lock lands there.
    lock.SetHotSpot(LOCK_HOT_X, 0.0f);
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
    // Has to come after the sheets are made, because the picture widths are read from their frame
    // records.
    Layout();
}

// Must split the entries at the same place as Frame, which restarts its count for the second
// sheet.
FrameAnimation& CBuildingHelpList::Sheet(int entry) { return *sheets[entry < FIRST_SHEET_ENTRIES ? 0 : 1]; }

int CBuildingHelpList::Frame(int entry, int level) const {
    // Each entry owns three frames in a row: entry 2 on the first sheet has frames 6 to 8, and the
    // first entry of the second sheet starts again at 0.
    return PICTURES * (entry < FIRST_SHEET_ENTRIES ? entry : entry - FIRST_SHEET_ENTRIES) + level;
}

const BuildingType* CBuildingHelpList::Kind(int entry) const {
    // Callers have to check for null. A row without a kind still shows its pictures, but no title,
    // recipes or hints.
    return catalog ? catalog->Find(HELP_ENTRIES[entry].type) : nullptr;
}

// Each row's three pictures and two arrows stand as one group centred on PICTURES_CENTRE_X.
void CBuildingHelpList::Layout() {
    for (int i = 0; i < ENTRIES; ++i) {
        Entry& e = entries[i];
        // Clears the whole row, hover times included.
        e = Entry{};
        float widths[PICTURES] = {};
        for (int level = 0; level < PICTURES; ++level) {
            const FrameRecord* r = Sheet(i).GetFrameRecord(Frame(i, level));
            // A missing frame record counts as width 0, and the rest of the group is still
            // centred.
            widths[level] = r ? static_cast<float>(r->width) : 0.0f;
            e.halfWidth[level] = widths[level] / 2.0f;
        }
        const float group = widths[0] + ARROW_WIDTH + widths[1] + ARROW_WIDTH + widths[2];
        // Each piece starts where the one before it ends. With pictures 100, 120 and 140 wide and
        // arrows of, say, 30, the group is 420 wide and starts 210 left of the centre.
        e.pictureX[0] = PICTURES_CENTRE_X - group / 2.0f;
        e.arrowX[0] = e.pictureX[0] + widths[0];
        e.pictureX[1] = e.arrowX[0] + ARROW_WIDTH;
        e.arrowX[1] = e.pictureX[1] + widths[1];
        e.pictureX[2] = e.arrowX[1] + ARROW_WIDTH;
    }
    SetScroll(0.0f);
}

void CBuildingHelpList::SetScroll(float s) {
    // s is a fraction of the scroll range: 0 puts the first row at LIST_Y, and 1 lifts the rows by
    // SCROLL_RANGE. It is not clamped here.
    for (int i = 0; i < ENTRIES; ++i) entries[i].rowY = ROW_HEIGHT * i + LIST_Y - s * SCROLL_RANGE;
}

// Only stored; Draw works it into the colours, so there is nothing to refresh here.
void CBuildingHelpList::SetAlpha(int a) { alpha = a; }

bool CBuildingHelpList::Visible(int entry) const {
    const float y = entries[entry].rowY;
    // A row counts as visible as soon as part of it overlaps the view. One that ends exactly at
    // LIST_Y or starts exactly at the view's lower end is left out.
    return y > LIST_Y - ROW_HEIGHT && y < LIST_Y + VIEW_HEIGHT;
}

void CBuildingHelpList::RecipePlace(int entry, int recipe, float* x, float* y) const {
    const BuildingType* kind = Kind(entry);
    const int recipes = kind ? kind->recipeCount : 0;
    // An index past the kind's recipes is treated as having no inputs, so nothing is read beyond
    // the count and no sideways shift applies.
    const int inputs = kind && recipe < recipes ? kind->recipes[recipe].inputCount : 0;
    *y = entries[entry].rowY + RECIPE_Y + (recipes == 1 ? SINGLE_RECIPE_SHIFT : 0.0f) + RECIPE_STEP * recipe;
    *x = LIST_X + RECIPE_X + (inputs == 2 ? TWO_INPUTS_SHIFT : inputs == 1 ? ONE_INPUT_SHIFT : 0.0f);
}

// visit(slot, x, y, type): slots 0..3 are the inputs, OUTPUT_SLOT the output.
template <class Visit>
void CBuildingHelpList::ForEachIcon(int entry, int recipe, Visit visit) const {
    // Needs a non-null kind and a recipe index below its recipeCount. Neither is checked here;
    // Update and Draw make sure of both before calling.
    const BuildingRecipe& r = Kind(entry)->recipes[recipe];
    float x = 0.0f, y = 0.0f;
    RecipePlace(entry, recipe, &x, &y);
    for (int k = 0; k < r.inputCount; ++k) {
        visit(k, x, y, r.inputs[k]);
        x += ICON_SIZE;
        // A plus follows each input but the last. Two inputs stand at x and x + ICON_SIZE +
        // PLUS_WIDTH, and the output's x is then x + 2 * ICON_SIZE + PLUS_WIDTH + OUTPUT_GAP.
        if (k + 1 < r.inputCount) x += PLUS_WIDTH;
    }
    visit(OUTPUT_SLOT, x + OUTPUT_GAP, y, r.output);
}

void CBuildingHelpList::Update(float dt, float px, float py) {
    for (int i = 0; i < ENTRIES; ++i) {
        const BuildingType* kind = Kind(i);
        if (!kind || !Visible(i)) continue;
        for (int recipe = 0; recipe < kind->recipeCount; ++recipe) {
            RecipeHover& hover = entries[i].hover[recipe];
            ForEachIcon(i, recipe, [&](int slot, float x, float y, int) {
                // A reference, so the assignment below changes the stored time. The output is told
                // apart first, as its slot number is no index into inputs.
                float& time = slot == OUTPUT_SLOT ? hover.output : hover.inputs[slot];
                const bool over = x < px && px < x + ICON_SIZE && y < py && py < y + ICON_SIZE;
                // Leaving the icon sets its time back to 0, so only an unbroken stay adds up:
                // three updates of 0.1 inside give 0.3.
                time = over ? time + dt : 0.0f;
            });
        }
    }
}

void CBuildingHelpList::Draw() {
    const uint32_t white = FadedBy(0xFFFFFFFF, alpha);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    for (Sprite* s : {&lock, &arrow, &divider, &plus, &recipeArrow, static_cast<Sprite*>(&icons)}) s->SetColor(white);
    for (int i = 0; i < ENTRIES; ++i) {
        if (!Visible(i)) continue;
        const Entry& e = entries[i];
        const bool locked = Locked(i);
        FrameAnimation& sheet = Sheet(i);
        // Rows share the two sheets, so the colour is set again for each; otherwise a locked row's
        // tint would carry over to the next.
        sheet.SetColor(locked ? FadedBy(LOCKED_COLOUR, alpha) : white);
        for (int level = 0; level < PICTURES; ++level) {
            sheet.SetFrame(Frame(i, level));
            sheet.Render(e.pictureX[level], e.rowY);
        }
        // The locks get their own pass after the three pictures, so no picture of the row can
        // cover one.
        if (locked)
            for (int level = 0; level < PICTURES; ++level) lock.Render(e.pictureX[level] + e.halfWidth[level], e.rowY + LOCK_Y);
        for (float x : e.arrowX) arrow.Render(x, e.rowY + ARROW_Y);
        if (i + 1 < ENTRIES) divider.Render(LIST_X + DIVIDER_X, e.rowY + ROW_HEIGHT);
        const BuildingType* kind = Kind(i);
        if (!kind) continue;
        if (font) {
            FontStyle style(font, FadedBy(TEXT_COLOUR, alpha), TEXT_SCALE);
            font->PrintBox(LIST_X + TITLE_X, e.rowY + TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TITLE_ALIGN, L"%s",
                           kind->title.c_str());
        }
        for (int recipe = 0; recipe < kind->recipeCount; ++recipe) {
            ForEachIcon(i, recipe, [&](int slot, float x, float y, int type) {
                // The product type is used directly as the frame number, so the icon sheet has to
                // follow the order of the types.
                icons.SetFrame(type);
                icons.Render(x, y);
                if (slot == OUTPUT_SLOT) {
                    // x already includes OUTPUT_GAP; taking it off again puts the arrow where the
                    // last input ends.
                    recipeArrow.Render(x - OUTPUT_GAP, y + RECIPE_ARROW_Y);
                } else if (slot + 1 < kind->recipes[recipe].inputCount) {
                    // Fills the gap ForEachIcon left after this input: three inputs get a plus
                    // after slots 0 and 1.
                    plus.Render(x + ICON_SIZE, y + PLUS_Y);
                }
            });
        }
    }
    // The hints last, over every row.
    if (!gProductHint) return;
    for (int i = 0; i < ENTRIES; ++i) {
        const BuildingType* kind = Kind(i);
        if (!kind || !Visible(i)) continue;
        for (int recipe = 0; recipe < kind->recipeCount; ++recipe) {
            const RecipeHover& hover = entries[i].hover[recipe];
            ForEachIcon(i, recipe, [&](int slot, float x, float y, int type) {
                const float time = slot == OUTPUT_SLOT ? hover.output : hover.inputs[slot];
                // The pointer must have stayed on this icon for longer than the delay; moving to a
                // neighbouring icon starts a new count.
                if (time > HINT_DELAY) gProductHint->Draw(type, x + HINT_X, y + HINT_Y);
            });
        }
    }
}
