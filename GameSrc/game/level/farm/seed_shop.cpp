// seed_shop.cpp — the seed panel.
#include "level/farm/seed_shop.h"

#include <string>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

// Keeps a row of seed packets with at most one selected, and draws them with their prices over a
// plate chosen by their number. Add appends the entries and Finish, called after the last Add,
// picks the plate. Hover then leaves the entry under the pointer in lastHovered, and Click acts on
// that index, so a click is judged by the latest Hover. The selection is the single index
// selected, from which the type, the price and sowing mode are all read.
const wchar_t* const CSeedShop::PACKET_TEXTURES[SEED_TYPES] = {
    L"seed_tomato_tex", L"seed_chilli_tex", L"seed_corn_tex", L"seed_grape_tex", L"seed_salad_tex",
    L"seed_clover_tex", L"seed_wheat_tex", L"seed_tea_tex", L"seed_flowers_tex", L"seed_sunflower_tex",
    L"seed_cane_tex", L"seed_cacao_tex", L"seed_coffee_tex", L"seed_agave_tex", L"seed_firtree_tex",
    L"seed_grass_tex", L"seed_flax_tex",
};

// Same order as PACKET_TEXTURES: both are indexed by type - 1, so a seed type must hold the same
// place in each.
const wchar_t* const CSeedShop::HINT_KEYS[SEED_TYPES] = {
    L"TomatoSeeds", L"ChiliSeeds", L"CornSeeds", L"GrapeSeeds", L"LettuceSeeds", L"CloverSeeds",
    L"WheatSeeds", L"TeaSeeds", L"FlowerSeeds", L"SunflowerSeeds", L"SeedCane", L"CacaoSeeds",
    L"CoffeeSeeds", L"AgaveSeeds", L"FirtreeSeeds", L"GrassSeeds", L"FlaxSeeds",
};

CSeedShop::CSeedShop() {
    if (gResourceManager) font = gResourceManager->GetFont(L"money");
}

// Each missing level of the document turns into a null pointer and leaves the price at 0. Type 3
// is looked up as "Type3".
int CSeedShop::SeedPrice(const tinyxml2::XMLDocument* costs, int type) {
    const tinyxml2::XMLElement* seeds = costs ? costs->FirstChildElement("Seeds") : nullptr;
    const std::string name = "Type" + std::to_string(type);
    const tinyxml2::XMLElement* item = seeds ? seeds->FirstChildElement(name.c_str()) : nullptr;
    int price = 0;
    if (item) QueryIntAttribute(item, "Cost", &price);
    return price;
}

void CSeedShop::Add(int type, const tinyxml2::XMLDocument* costs) {
    if (type < 1 || type > SEED_TYPES || count >= MAX_ENTRIES) return;
    Entry& entry = entries[count];
    entry.type = type;
    entry.price = SeedPrice(costs, type);
    // count is still the index of the new entry here: the third entry (count 2) lands at 50 * 2 -
    // 3 = 97.
    entry.x = ENTRY_STEP * count + ENTRY_X;
    entry.y = ENTRY_Y;
    entry.hovered = false;
    entry.hoverTime = 0.0f;
    entry.packet = std::make_unique<Animation>(GameTexture(PACKET_TEXTURES[type - 1]), PACKET_FRAMES, PACKET_FPS,
                                               0.0f, 0.0f, PACKET_WIDTH, PACKET_HEIGHT);
    entry.packet->SetMode(ANIM_NOLOOP);
    ++count;
}

void CSeedShop::Finish() {
    plate.reset();
    plateNumber = 0;
    if (count < 1 || count > PLATES) return;
    plateNumber = count;
    const std::wstring name = L"polka" + std::to_wstring(count) + L"_tex";
    plate = std::make_unique<Sprite>(GameTexture(name.c_str()), 0.0f, 0.0f, PLATE_WIDTH, PLATE_HEIGHT);
    plate->SetHotSpot(0.0f, PLATE_HEIGHT);  // placed by its bottom-left corner
}

void CSeedShop::Hover(float dt, float mx, float my) {
    lastHovered = -1;
    for (int i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        // The box is 40 wide and entries are 50 apart, so two boxes cannot both contain the
        // pointer.
        const bool inside = mx > entry.x + HOVER_LEFT && mx < entry.x + HOVER_RIGHT && my > entry.y + HOVER_TOP &&
                            my < entry.y + HOVER_BOTTOM;
        if (inside) lastHovered = i;
        // The selected packet is not drawn, so its animation is left alone until the selection
        // moves or is dropped.
        if (i != selected) {
            // Forth to the held frame while hovered, back to the first when left.
            if (inside && !entry.hovered) {
                entry.packet->SetMode(ANIM_FWD | ANIM_NOLOOP);
                entry.packet->Play();
            } else if (!inside && entry.hovered) {
                ReturnPacket(entry);
            }
            entry.packet->Update(dt);
            // A backward play stops one step before its first frame.
            if ((entry.packet->mode & ANIM_REV) && !entry.packet->IsPlaying()) entry.packet->SetFrame(0);
        }
        // Set after the tests above, which compare it with inside to notice the pointer entering
        // or leaving.
        entry.hovered = inside;
        entry.hoverTime = inside ? entry.hoverTime + dt : 0.0f;
        if (entry.hoverTime > HINT_DELAY && gTooltipBox)
            gTooltipBox->Show(entry.x + HOVER_RIGHT, entry.y + HOVER_TOP,
                              gTexts ? gTexts->GetText(HINT_KEYS[entry.type - 1]) : L"");
    }
}

// Sets the animation's fields directly and leaves the frame as it is, so a packet left at frame 6
// runs back from 6. One still at frame 0 is not played at all.
void CSeedShop::ReturnPacket(Entry& entry) {
    entry.packet->mode = ANIM_REV | ANIM_NOLOOP;
    entry.packet->delta = -1;
    entry.packet->timer = -1.0f;
    entry.packet->playing = entry.packet->GetFrame() > 0;
}

bool CSeedShop::Click() {
    if (lastHovered < 0 || lastHovered >= count) return false;
    if (lastHovered == selected) {
        Deselect();
        return true;
    }
    // The old packet is drawn again from now on, so it goes back to its first frame instead of
    // reappearing part-way through its animation.
    if (selected >= 0) {
        entries[selected].packet->SetFrame(0);
        entries[selected].packet->Stop();
    }
    selected = lastHovered;
    return true;
}

int CSeedShop::SelectedType() const { return selected >= 0 ? entries[selected].type : -1; }

int CSeedShop::SelectedPrice() const { return selected >= 0 ? entries[selected].price : 0; }

// hovered is kept, so a packet dropped under the pointer rests at frame 0 until the pointer leaves
// and comes back.
void CSeedShop::Deselect() {
    if (selected < 0) return;
    entries[selected].packet->SetFrame(0);
    entries[selected].packet->Stop();
    selected = -1;
}

void CSeedShop::Draw() {
    if (plate) plate->Render(PLATE_LEFT, PLATE_BOTTOM);
    // Drawn from last to first: packets are 64 wide but 50 apart, so each lies over the edge of
    // the one to its right.
    for (int i = count - 1; i >= 0; --i) {
        Entry& entry = entries[i];
        if (font) {
            FontStyle style(font, PRICE_COLOUR, PRICE_SCALE);
            font->Print(entry.x + PRICE_X, entry.y + PRICE_Y, TEXT_CENTER, L"$%d", entry.price);
        }
        if (i != selected) entry.packet->Render(entry.x, entry.y);
    }
}
