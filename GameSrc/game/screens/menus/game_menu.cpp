// game_menu.cpp — the in-game menu's panel and planks.
#include "screens/menus/game_menu.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

// Shows a panel of planks laid out from one table, whose order must match the button constants
// because Click answers with the table index. Update raises one fade shared by panel, highlights
// and captions, and refreshes the hover flags; Click and Draw then read those flags without
// testing the pointer again. Choosing Options sets optionsOpen, which freezes hover and ignores
// clicks until the flag is cleared, as Open does.
struct PlankLayout {
    const wchar_t* captionKey;
    float tx, ty, w, h;  // highlight on "gamemenu_button_tex"
    float x, y;
};
constexpr PlankLayout PLANKS[CGameMenu::COUNT] = {
    {L"Resume", 0, 0, 225, 52, 400, 234.5f},  {L"Restart", 0, 52, 221, 51, 402, 298.5f},
    {L"Options", 0, 103, 218, 51, 403, 362.5f}, {L"Map", 0, 154, 216, 52, 404, 426.5f},
    {L"Exit", 0, 206, 216, 50, 404, 490.5f},
};

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int BOX_ALIGN = TEXT_CENTER | TEXT_MIDDLE;

TexHandle Texture(const wchar_t* name) { return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr; }

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

CGameMenu::CGameMenu() : panel(Texture(L"gamemenu_bg_tex"), 0, 0, PANEL_W, PANEL_H) {
    TexHandle planks = Texture(L"gamemenu_button_tex");
    for (int i = 0; i < COUNT; ++i) {
        const PlankLayout& l = PLANKS[i];
        GameMenuButton& b = buttons[static_cast<size_t>(i)];
        b.highlight = std::make_unique<Sprite>(planks, l.tx, l.ty, l.w, l.h);
        b.x = l.x;
        b.y = l.y;
        b.captionKey = l.captionKey;
    }
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
    // Must follow the loop, since it recolours every highlight through its pointer.
    Reset();
}

void CGameMenu::Open() {
    fade = 0.0f;
    optionsOpen = false;
    ApplyAlpha();
}

void CGameMenu::Close() {
    fade = 0.0f;
    ApplyAlpha();
}

// Open leaves the hover flags as they were, so they are cleared here as well.
void CGameMenu::Reset() {
    Open();
    for (GameMenuButton& b : buttons) b.hovered = false;
}

void CGameMenu::ApplyAlpha() {
    // The fade becomes the top byte: 0.1 s after opening it is 40, giving 0x28FFFFFF.
    const uint32_t colour = (static_cast<uint32_t>(fade) << 24) | WHITE;
    panel.SetColor(colour);
    for (GameMenuButton& b : buttons) b.highlight->SetColor(colour);
}

bool CGameMenu::Hits(int i, float x, float y) const {
    if (i < 0 || i >= COUNT) return false;
    const GameMenuButton& b = buttons[static_cast<size_t>(i)];
    // Planks lie 64 apart and the hit box is 54 high, so 10 units between neighbours hit nothing.
    return InsideInclusive(b.x, b.y, b.x + HIT_W, b.y + HIT_H, x, y);
}

bool CGameMenu::Update(float dt, float x, float y, bool hoverTest) {
    fade = std::min(fade + dt * FADE_RATE, 255.0f);
    ApplyAlpha();
    bool any = false;
    for (int i = 0; i < COUNT; ++i) {
        GameMenuButton& b = buttons[static_cast<size_t>(i)];
        if (hoverTest && !optionsOpen) {
            const bool now = Hits(i, x, y);
            if (now && !b.hovered) PlayGameEffect("ButtonSelect");
            b.hovered = now;
        }
        // Counts a hover kept from an earlier frame too, so the result can be true while testing
        // is off.
        any = any || b.hovered;
    }
    return any;
}

int CGameMenu::Click() {
    if (optionsOpen) return NO_ANSWER;
    int answer = NO_ANSWER;
    for (int i = 0; i < COUNT; ++i) {
        if (!buttons[static_cast<size_t>(i)].hovered) continue;
        PlayGameEffect("ButtonClick");
        answer = i;
    }
    // Set only after the loop, so the click that opens the page is still answered with OPTIONS.
    if (answer == OPTIONS) optionsOpen = true;
    return answer;
}

void CGameMenu::Draw() {
    panel.Render(X, Y);
    for (GameMenuButton& b : buttons)
        if (b.hovered) b.highlight->Render(b.x, b.y);
    if (!font) return;
    font->SetColor((static_cast<uint32_t>(fade) << 24) | WHITE);
    for (const GameMenuButton& b : buttons)
        PrintFitted(*font, X + CAPTION_X, b.y, CAPTION_W, CAPTION_H, BOX_ALIGN, 1.0f, Text(b.captionKey));
    font->SetColor(0xFFFFFFFF);
}
