// map_level_panel.cpp — the hover sign over a won level's buoy.
#include "screens/map/map_level_panel.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"

namespace {

// Places a sign beside a buoy, plays its unfolding once and adds the texts at the last frame. Show
// stores the level and time, picks the side and restarts the animation; Update advances it, and
// Draw reads the stored values. Hide only clears the visible flag, so a later Show has to rewind
// the animation itself.
const char* FramesDocument() {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"map_hint_anim_xml")) : nullptr;
}

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

CMapLevelPanel::CMapLevelPanel() : animation(GameTexture(L"map_hint_tex"), FramesDocument(), FPS) {
    animation.fullFrameWidth = FRAME_WIDTH;
    animation.fullFrameHeight = FRAME_HEIGHT;
    animation.SetMode(ANIM_FWD | ANIM_NOLOOP);
    if (gResourceManager) {
        titleFont = gResourceManager->GetFont(L"title");
        textFont = gResourceManager->GetFont(L"text");
    }
}

void CMapLevelPanel::Show(float buoyX, float buoyY, int index, float time) {
    level = index;
    seconds = time;
    x = buoyX + OFFSET_X;
    y = buoyY + OFFSET_Y;
    // The test uses the panel's x, not the buoy's: a buoy at 950 puts the panel at 937, which is
    // beyond 924, so it flips and moves to 865. A buoy at 937 lands exactly on 924 and stays
    // unflipped.
    flipped = x > FLIP_FROM_X;
    if (flipped) x -= FLIP_SHIFT;
    animation.SetFlip(flipped, false);
    animation.SetFrame(0);
    animation.Play();
    visible = true;
}

void CMapLevelPanel::Update(float dt) { animation.Update(dt); }

// The animation does not loop, so this holds from the last frame until Show rewinds it.
bool CMapLevelPanel::Unfolded() const { return animation.GetFrame() >= animation.GetFrames() - 1; }

void CMapLevelPanel::Draw() {
    if (!visible) return;
    animation.Render(x, y);
    if (!Unfolded()) return;
    if (titleFont) {
        FontStyle style(titleFont, TEXT_COLOUR, TITLE_SCALE);
        titleFont->PrintBox(x + TEXT_X, y + TITLE_Y, TEXT_WIDTH, TEXT_HEIGHT, TEXT_ALIGN, L"%s %d", Text(L"Level"),
                            level + 1);
    }
    // Fractions are cut off, so 125.7 seconds reads 02:05. Zero, negative and NaN times read
    // 00:00, and the cap keeps the minutes to two digits, at most 99:59.
    if (textFont) {
        // The profile's time is outside input: kept to what the sign can show.
        const int whole = static_cast<int>(seconds > 0.0f ? std::min(seconds, MAX_SHOWN_SECONDS) : 0.0f);
        FontStyle style(textFont, TEXT_COLOUR, TIME_SCALE);
        textFont->PrintBox(x + TEXT_X, y + TIME_Y, TEXT_WIDTH, TEXT_HEIGHT, TEXT_ALIGN, L"%s %.2d:%.2d", Text(L"Time"),
                           whole / 60, whole % 60);
    }
}
