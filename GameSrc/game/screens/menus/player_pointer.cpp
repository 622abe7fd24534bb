// player_pointer.cpp — the change-player dialog's arrow, choose and delete buttons.
#include "screens/menus/player_pointer.h"

#include <cmath>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"

namespace {

// Moves an arrow vertically to a target row, bending its path sideways, and keeps the choose
// button level with it. MoveTo sets the target and direction, Update glides there over the
// following frames, and PlaceAt jumps without a glide. Click answers from the hover state that
// Update left in the two buttons.
TexHandle Texture(const wchar_t* name) { return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr; }

constexpr float ARROW_X = 249.0f, CHOOSE_X = 505.0f;  // relative to bx
// The box matches the picture: drawn at 505 with hot spot (-10, 26) it starts at 515, reaches 26
// up and 53 - 26 = 27 down.
constexpr float CHOOSE_HIT_LEFT = 515.0f, CHOOSE_HIT_RIGHT = 606.0f;
constexpr float CHOOSE_HIT_ABOVE = 26.0f, CHOOSE_HIT_BELOW = 27.0f;
constexpr float DELETE_X = 300.0f, DELETE_Y = 457.0f;
constexpr float DELETE_W = 190.0f, DELETE_H = 52.0f;
constexpr float CAPTION_X = 323.0f, CAPTION_Y = 465.0f, CAPTION_W = 155.0f, CAPTION_H = 35.0f;
constexpr int CAPTION_ALIGN = TEXT_CENTER | TEXT_MIDDLE;

}  // namespace

CPlayerPointer::CPlayerPointer(float bx, float by)
    : bx(bx),
      by(by),
      arrow(Texture(L"cp_arrow_tex"), 0, 0, 54, 46),
      choosePicture(Texture(L"cp_buttons_tex"), 1, 1, 55, 53),
      chooseButton(choosePicture.GetTexture(), bx + CHOOSE_HIT_LEFT, START_Y - CHOOSE_HIT_ABOVE, 1, 55, 55, 53, 4),
      deleteButton(Texture(L"cp_delete_tex"), bx + DELETE_X, by + DELETE_Y, 0, 0, 0, DELETE_H, DELETE_W, DELETE_H, 0) {
    arrow.SetHotSpot(0, 23);
    choosePicture.SetHotSpot(-10, 26);
    // Same hot spot as the picture, because Draw renders both at one point.
    chooseButton.highlight.SetHotSpot(-10, 26);
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
    FollowArrow();
}

// The choose button's hit box rides with the arrow and its bulge.
void CPlayerPointer::FollowArrow() {
    // Only the left edge follows the bulge: at wobble 7 the box runs from bx + 508 to bx + 606.
    chooseButton.SetRect(bx + CHOOSE_HIT_LEFT - wobble, arrowY - CHOOSE_HIT_ABOVE, bx + CHOOSE_HIT_RIGHT,
                         arrowY + CHOOSE_HIT_BELOW);
}

void CPlayerPointer::PlaceAt(float y) {
    arrowY = targetY = y;
    wobble = 0.0f;
    FollowArrow();
}

void CPlayerPointer::MoveTo(float y) {
    targetY = y;
    // Update relies on this direction: with movingUp wrongly true, max(100 - step, 200) would jump
    // from 100 straight to 200. The limit of 2 lies below REST_DISTANCE, so a distance that starts
    // a glide also sets the direction.
    if (std::fabs(arrowY - targetY) > 2.0f) movingUp = arrowY > targetY;
}

bool CPlayerPointer::Moving() const { return std::fabs(arrowY - targetY) > REST_DISTANCE; }

bool CPlayerPointer::Update(float dt, float x, float y) {
    const float d = std::fabs(arrowY - targetY);
    if (d > REST_DISTANCE) {
        // A distance of 200 gives 600 units per second, 100 gives 400 and 50 gives 300, so the
        // arrow slows as it nears the row.
        const float speed = d < NEAR ? SLOW_SPEED : (d > FAR ? FAST_SPEED : SPEED);
        const float step = speed * dt;
        // The clamp to targetY keeps a long frame from overshooting.
        if (movingUp) arrowY = std::max(arrowY - step, targetY);
        else arrowY = std::min(arrowY + step, targetY);
        const float l = arrowY - (by + WOBBLE_TOP);
        // A triangle over 360 units: l = 90 gives 3.5, 180 gives the full 7, 270 gives 3.5 again.
        wobble = (l < WOBBLE_SPAN ? l : 2 * WOBBLE_SPAN - l) * WOBBLE_MAX / WOBBLE_SPAN;
        FollowArrow();
    }
    // Both buttons are updated before the results are joined, so neither hover test is skipped.
    const bool overDelete = deleteButton.Update(dt, x, y);
    const bool overChoose = chooseButton.Update(dt, x, y);
    return overDelete || overChoose;
}

int CPlayerPointer::Click() {
    if (deleteButton.Click() != NO_ANSWER) return DELETE;
    if (chooseButton.Click() != NO_ANSWER) return CHOOSE;
    return NO_ANSWER;
}

void CPlayerPointer::SetAlpha(int alpha) {
    // Alpha goes in the top byte, so it must be 0..255: 128 gives 0x80FFFFFF.
    const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFF;
    arrow.SetColor(colour);
    choosePicture.SetColor(colour);
    chooseButton.SetAlpha(alpha);
    deleteButton.SetAlpha(alpha);
}

void CPlayerPointer::Draw(const wchar_t* deleteCaption) {
    // The picture shifts left and the arrow right, so both lean in toward the row between them.
    choosePicture.Render(bx + CHOOSE_X - wobble, arrowY);
    arrow.Render(bx + ARROW_X + wobble, arrowY);
    if (chooseButton.hovered) chooseButton.highlight.Render(bx + CHOOSE_X - wobble, arrowY);
    deleteButton.Draw();
    if (font) {
        // The caption takes the button picture's colour and so fades with it.
        font->SetColor(deleteButton.normalPicture.GetColor());
        PrintFitted(*font, bx + CAPTION_X, by + CAPTION_Y, CAPTION_W, CAPTION_H, CAPTION_ALIGN, 1.0f,
                    deleteCaption ? deleteCaption : L"");
    }
}
