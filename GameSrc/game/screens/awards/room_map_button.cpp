// room_map_button.cpp — the awards room's button back to the map.
#include "screens/awards/room_map_button.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

const char* SignFrames() {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"gg_buttons_anim_xml", 0))
                            : nullptr;
}

}  // namespace

CRoomMapButton::CRoomMapButton()
    : plate(GameTexture(L"garage_buttons_bg_tex"), PLATE_TX, PLATE_TY, PLATE_W, PLATE_H),
      sign(GameTexture(L"garage_buttons_anim_tex"), SignFrames(), FPS) {
    sign.SetMode(ANIM_PINGPONG);
    // Only the Map sign's frames play; a shorter frames document keeps what it has.
    sign.firstFrame = std::clamp(FIRST_FRAME, 0, std::max(sign.frameCount - 1, 0));
    sign.frameCount = std::clamp(LAST_FRAME + 1, sign.firstFrame + 1, std::max(sign.frameCount, 1));
    sign.SetFrame(sign.firstFrame);
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
}

void CRoomMapButton::Reset() {
    sign.Stop();
    sign.SetFrame(sign.firstFrame);
    y = HIDDEN_Y;
    hovered = false;
    slidingIn = true;
}

bool CRoomMapButton::Contains(float px, float py) const {
    return InsideInclusive(x, y + HIT_TOP, x + HIT_W, y + HIT_BOTTOM, px, py);
}

// The slide moves in whole frame steps and may pass its end by less than one.
bool CRoomMapButton::Update(float dt, float px, float py) {
    if (slidingIn) {
        if (y > SHOWN_Y) y -= SLIDE_SPEED * dt;
    } else if (y < HIDDEN_Y) {
        y += SLIDE_SPEED * dt;
    }
    const bool now = Contains(px, py);
    if (now && !hovered) {
        PlayGameEffect("ButtonSelect");
        sign.Play();
    }
    hovered = now;
    // The sign swings out and holds while the pointer stays; then it swings back.
    if (!(hovered && sign.GetFrame() == HOLD_FRAME)) sign.Update(dt);
    return hovered;
}

void CRoomMapButton::Draw() {
    sign.Render(x + SIGN_OFFSET_X, y + SIGN_OFFSET_Y);
    plate.Render(x, y + PLATE_Y);
    if (!font || !gTexts) return;
    FontStyle style(font, CAPTION_COLOUR, CAPTION_SCALE);
    const float savedRotation = font->rotation;
    font->rotation = CAPTION_ROTATION;
    font->PrintBox(CAPTION_X, y + CAPTION_Y, CAPTION_W, CAPTION_H, CAPTION_ALIGN, L"%s", gTexts->GetText(L"Map"));
    font->rotation = savedRotation;
}
