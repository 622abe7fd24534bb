// car_panel.cpp — a car in the warehouse screen and its cargo slots.
#include "level/trade/car_panel.h"

#include <algorithm>
#include <climits>

#include "shell/backdrop.h"
#include "shell/widget_hit.h"

namespace {

// Keeps the cargo of one car in the warehouse screen and draws it. create fixes the panel's place,
// pictures and slot capacity; setCar then prepares it for each opening. accept and unloadOne
// change the slots, and a slot emptied here gets type -1 back, which marks it free for another
// product. update slides the panel in and, once it is in place, refreshes the hover state and the
// cargo value.
constexpr float ICON_FPS = 1.0f;  // the frames are product types, never played

}  // namespace

const wchar_t* const CCarPanel::EMPTY_PICTURES[PANELS] = {L"sklad_car_place1_tex", L"sklad_car_place2_tex",
                                                          L"sklad_car_place3_tex"};
const wchar_t* const CCarPanel::CAR_PICTURES[PANELS][KINDS] = {
    {L"sklad_car_red1_tex", L"sklad_car_green1_tex", L"sklad_car_buggy1_tex", L"sklad_car_snow1_tex",
     L"sklad_car_jeep1_tex"},
    {L"sklad_car_red2_tex", L"sklad_car_green2_tex", L"sklad_car_buggy2_tex", L"sklad_car_snow2_tex",
     L"sklad_car_jeep2_tex"},
    {L"sklad_car_red3_tex", L"sklad_car_green3_tex", L"sklad_car_buggy3_tex", L"sklad_car_snow3_tex",
     L"sklad_car_jeep3_tex"},
};

CCarPanel::CCarPanel()
    : emptyPlace(nullptr, 0.0f, 0.0f, WIDTH, HEIGHT[0]),
      car(nullptr, 0.0f, 0.0f, WIDTH, HEIGHT[0]),
      icon(GameTexture(L"type_tex"), ICON_FRAMES, ICON_FPS, 0.0f, 0.0f, SLOT_SIZE, SLOT_SIZE),
      bar(GameTexture(L"sklad_progress_tex"), 0.0f, 0.0f, BAR_WIDTH, BAR_HEIGHT),
      barBack(GameTexture(L"sklad_progress_bg_tex"), 0.0f, 0.0f, BAR_BACK_WIDTH, BAR_BACK_HEIGHT) {}

void CCarPanel::create(int panelIndex, int carKind, int unitsPerSlot) {
    index = std::clamp(panelIndex, 0, PANELS - 1);
    kind = std::clamp(carKind, 0, KINDS - 1);
    // At least 1, because draw divides by it.
    slotCapacity = std::max(1, unitsPerSlot);
    y = PANEL_Y[index];
    emptyPlace = Sprite(GameTexture(EMPTY_PICTURES[index]), 0.0f, 0.0f, WIDTH, HEIGHT[index]);
    car = Sprite(GameTexture(CAR_PICTURES[index][kind]), 0.0f, 0.0f, WIDTH, HEIGHT[index]);
    setCar(false);
}

void CCarPanel::setCar(bool away) {
    busy = away;
    cargoValue = 0;
    x = START_X;
    empty();
}

void CCarPanel::empty() {
    slots = {};
    cargoValue = 0;
}

int CCarPanel::accept(int j, ProductType type, int n) {
    if (busy || j < 0 || j >= SLOTS || n <= 0) return 0;
    CargoSlot& slot = slots[j];
    if (slot.type != -1 && slot.type != type) return 0;
    // Takes what fits and leaves the rest to the caller: with capacity 5 and 3 units inside, an
    // offer of 4 returns 2.
    const int taken = std::min(slotCapacity - slot.count, n);
    if (taken <= 0) return 0;
    slot.type = type;
    slot.count += taken;
    return taken;
}

bool CCarPanel::unloadOne(int j) {
    if (j < 0 || j >= SLOTS || slots[j].count <= 0) return false;
    CargoSlot& slot = slots[j];
    // Resetting the whole slot frees its type and clears visible too, so the next product's icon
    // stays hidden until that flag is set again.
    if (--slot.count == 0) slot = CargoSlot{};
    return true;
}

int CCarPanel::filledSlots() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [](const CargoSlot& s) { return s.type != -1 && s.count > 0; }));
}

int CCarPanel::computeValue(const CProductCatalog* catalog) const {
    // Summed in 64 bits and then clamped, so large counts and prices can't overflow the int
    // result. Without a catalog the value is 0.
    long long value = 0;
    for (const CargoSlot& slot : slots)
        if (slot.type != -1 && catalog) value += static_cast<long long>(slot.count) * catalog->GetSellPrice(slot.type);
    return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

bool CCarPanel::update(float dt, float px, float py, const CProductCatalog* catalog) {
    // Stopping exactly at TARGET_X is what makes inPlace() true; the 230 pixels at 400 a second
    // take about 0.6 seconds.
    x = std::min(TARGET_X, x + SLIDE_SPEED * dt);
    bool anyHovered = false;
    for (int j = 0; j < SLOTS; ++j) {
        CargoSlot& slot = slots[j];
        // A moving panel or an empty slot is never hovered, and losing the hover restarts the hint
        // time from 0.
        slot.hovered = inPlace() && slot.count > 0 &&
                       InsideStrict(slotX(j), slotY(), slotX(j) + SLOT_SIZE, slotY() + SLOT_SIZE, px, py);
        slot.hintTime = slot.hovered ? slot.hintTime + dt : 0.0f;
        anyHovered = anyHovered || slot.hovered;
    }
    if (inPlace()) cargoValue = computeValue(catalog);
    return anyHovered;
}

void CCarPanel::draw() {
    if (busy) {
        emptyPlace.Render(x, y);
        return;
    }
    car.Render(x, y);
    for (int j = 0; j < SLOTS; ++j) {
        const CargoSlot& slot = slots[j];
        if (!slot.visible || slot.type == -1) continue;
        // The product type is also the frame number in the icon picture.
        icon.SetFrame(slot.type);
        icon.SetColor(0xFFFFFFFF);
        icon.SetBlendMode(BLEND_DEFAULT);
        icon.Render(slotX(j), slotY());
        // Drawing the same icon again with additive blending brightens it. Colour and blend mode
        // are then put back, since one icon object serves all the slots.
        if (slot.hovered) {
            icon.SetColor(HOVER_COLOUR);
            icon.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
            icon.Render(slotX(j), slotY());
            icon.SetBlendMode(BLEND_DEFAULT);
            icon.SetColor(0xFFFFFFFF);
        }
        barBack.Render(slotX(j), slotY());
        // The bar grows up from the slot's bottom: the lower part of its picture.
        const float height = static_cast<float>(slot.count) * BAR_HEIGHT / static_cast<float>(slotCapacity);
        // The hot spot moves with the height, so the bar's foot stays put while its top rises: 5
        // of 10 units give height 23, cut from row 23 of the 46-pixel picture.
        bar.SetTextureRect(0.0f, BAR_HEIGHT - height, BAR_WIDTH, height);
        bar.SetHotSpot(0.0f, height);
        bar.Render(x + BAR_X + SLOT_STEP * static_cast<float>(j), y + BAR_Y + BAR_HEIGHT);
    }
}
