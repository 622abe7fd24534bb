// main_menu_buttons.cpp — the main menu's four hanging buttons.
#include "screens/menus/main_menu_buttons.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

// Drops four plates from above the screen, plays a badge animation on the one the pointer enters,
// and prints captions that move with the plates. The table supplies each button's place and its
// share of a plate picture and an animation common to all four. RestartSlide sets the drop going,
// Slide advances it, and Update tests hover against the positions Slide has reached, so it belongs
// after Slide in a frame. HoveredButton only reports the flags of the last Update.
struct ButtonLayout {
    float textureX, width;
    float x;
    float iconOffset;
    // Both ends are inclusive and index the frames of the common animation.
    int firstFrame, lastFrame;
};
// Each plate starts where the previous one ends.
constexpr ButtonLayout LAYOUT[CMainMenuButtons::COUNT] = {
    {1, 173, 171, 8, 0, 11},
    {174, 167, 344, -3, 12, 23},
    {340, 168, 511, -9, 24, 47},
    {509, 174, 679, -1, 48, 59},
};

constexpr uint32_t CAPTION_COLOUR = 0xFFFFFFFF;
constexpr int CAPTION_ALIGN = TEXT_CENTER | TEXT_MIDDLE;
constexpr float NAME_SCALE = 0.46f, CHANGE_PLAYER_SCALE = 0.6f;
// The caption and the player's name share the plate.
constexpr float CHANGE_PLAYER_TOP = 2.0f, CHANGE_PLAYER_H = 20.0f;
constexpr float NAME_TOP = 19.0f, NAME_H = 14.0f;

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

CMainMenuButtons::CMainMenuButtons() {
    TexHandle plates = gResourceManager ? gResourceManager->GetTexture(L"mm_buttons_bg_tex", 0) : nullptr;
    TexHandle badges = gResourceManager ? gResourceManager->GetTexture(L"mm_buttons_anim_tex", 0) : nullptr;
    const char* frames =
        gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"mm_buttons_anim_xml", 0)) : nullptr;
    for (int i = 0; i < COUNT; ++i) {
        const ButtonLayout& l = LAYOUT[i];
        MainMenuButton& b = buttons[static_cast<size_t>(i)];
        b.plate = std::make_unique<Sprite>(plates, l.textureX, PLATE_Y, l.width, PLATE_HEIGHT);
        b.icon = std::make_unique<FrameAnimation>(badges, frames, ICON_FPS);
        b.icon->SetMode(ANIM_PINGPONG);
        // Only this button's frames play; a short frames document keeps what it has.
        const int total = std::max(b.icon->frameCount, 1);
        // With 10 frames loaded, a range of 12 to 23 starts at 9, the last one there is.
        b.icon->firstFrame = std::clamp(l.firstFrame, 0, total - 1);
        // Used as the end of the range, one past the last frame, not as its length: frames 12 to
        // 23 give 24. The lower bound keeps at least one frame, and cannot exceed total because
        // firstFrame is at most total - 1.
        b.icon->frameCount = std::clamp(l.lastFrame + 1, b.icon->firstFrame + 1, total);
        b.icon->SetFrame(b.icon->firstFrame);
        b.x = l.x;
        b.width = l.width;
        b.iconOffset = l.iconOffset;
    }
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
    // Gives the plates their starting height and speed, which the loop above leaves at zero.
    RestartSlide();
}

void CMainMenuButtons::RestartSlide() {
    for (MainMenuButton& b : buttons) {
        b.y = START_Y;
        b.speed = START_SPEED;
        b.hovered = false;  // a click before the next hover test hits nothing
    }
}

void CMainMenuButtons::Slide(float dt) {
    for (MainMenuButton& b : buttons) {
        // A plate at rest is skipped, so its speed stops growing until the next restart.
        if (b.y >= REST_Y) continue;
        // The speed grows before the move: a first step of 0.1 s raises it from 100 to 130 and
        // takes the plate from -65 to -52.
        b.speed += ACCELERATION * dt;
        // Capped so that a long frame cannot carry the plate below its resting place.
        b.y = std::min(b.y + b.speed * dt, REST_Y);
    }
}

bool CMainMenuButtons::Hits(int i, float x, float y) const {
    if (i < 0 || i >= COUNT) return false;
    const MainMenuButton& b = buttons[static_cast<size_t>(i)];
    // The left edge is excluded and the right included because the plates touch: the first covers
    // 171 to 344 and the second begins at 344, so x = 344 hits only the first. No point can hover
    // two buttons.
    return b.x < x && x <= b.x + b.width && b.y <= y && y <= b.y + HIT_HEIGHT;
}

bool CMainMenuButtons::Update(float dt, float x, float y) {
    bool any = false;
    for (int i = 0; i < COUNT; ++i) {
        MainMenuButton& b = buttons[static_cast<size_t>(i)];
        const bool now = Hits(i, x, y);
        if (now && !b.hovered) {
            PlayGameEffect("ButtonSelect");
            // Rewinds to this button's own first frame, so entering again during a swing starts it
            // over.
            b.icon->SetFrame(b.icon->firstFrame);
            b.icon->Play();
        }
        b.hovered = now;
        any = any || now;
        b.icon->Update(dt);  // a started swing runs through its range once
    }
    return any;
}

// The first flag found is the only one, since the plates' hit areas never overlap.
int CMainMenuButtons::HoveredButton() const {
    for (int i = 0; i < COUNT; ++i)
        if (buttons[static_cast<size_t>(i)].hovered) return i;
    return NO_ANSWER;
}

void CMainMenuButtons::Draw(const wchar_t* playerName) {
    for (MainMenuButton& b : buttons) {
        b.plate->Render(b.x, b.y);
        b.icon->Render(b.x + b.iconOffset, b.y + ICON_Y);
    }
    if (!font) return;
    font->SetColor(CAPTION_COLOUR);
    const MainMenuButton& play = buttons[PLAY];
    const MainMenuButton& options = buttons[OPTIONS];
    const MainMenuButton& change = buttons[CHANGE_PLAYER];
    const MainMenuButton& exit = buttons[EXIT];
    PrintFitted(*font, play.x + 20, play.y + 10, 141, 30, CAPTION_ALIGN, 1.0f, Text(L"Play"));
    PrintFitted(*font, options.x + 15, options.y + 10, 138, 30, CAPTION_ALIGN, 1.0f, Text(L"Options"));
    PrintFitted(*font, exit.x + 15, exit.y + 10, 138, 30, CAPTION_ALIGN, 1.0f, Text(L"Exit"));
    // Two lines on one plate: the caption, and the current player's name below it.
    PrintFitted(*font, change.x + 8, change.y + CHANGE_PLAYER_TOP, 152, CHANGE_PLAYER_H, CAPTION_ALIGN,
                CHANGE_PLAYER_SCALE, Text(L"Change_player"));
    // This line spans 19 to 33 on the plate and the caption's box 2 to 22, so the boxes overlap by
    // 3 units.
    PrintFitted(*font, change.x + 8, change.y + NAME_TOP, 152, NAME_H, CAPTION_ALIGN, NAME_SCALE,
                playerName ? playerName : L"");
    // Leaves the font at full size for whoever prints with it next.
    font->scale = 1.0f;
}
