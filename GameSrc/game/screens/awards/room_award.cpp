// room_award.cpp — an award's place in the awards room: cover and hint.
#include "screens/awards/room_award.h"

#include "shell/backdrop.h"
#include "shell/widget_hit.h"

CRoomAward::CRoomAward(const RoomAwardPlace& place, std::wstring name, std::wstring description, int points)
    : cover(GameTexture(L"awards_hide_tex"), place.tx, place.ty, place.w, place.h),
      x(place.x),
      y(place.y),
      w(place.w),
      h(place.h),
      hint(std::move(name), std::move(description), points) {
    hint.Place(x, y, w);
}

bool CRoomAward::Contains(float px, float py) const { return InsideInclusive(x, y, x + w, y + h, px, py); }

// The cover timer runs down while the pointer rests on the award and the hint
// shows when it is out; it runs up again afterwards and the hint goes when it
// is full.
bool CRoomAward::Update(float dt, float px, float py) {
    hovered = Contains(px, py);
    if (hovered) {
        coverTimer -= COVER_SPEED * dt;
        if (coverTimer <= 0.0f) {
            coverTimer = 0.0f;
            hint.showing = true;
        }
    } else {
        coverTimer += COVER_SPEED * dt;
        if (coverTimer >= COVER_IDLE) {
            coverTimer = COVER_IDLE;
            hint.showing = false;
        }
    }
    hint.Fade(dt, hovered);
    return hovered;
}

// An earned award shows the room's own picture of it.
void CRoomAward::DrawCover() {
    if (!earned) cover.Render(x, y);
}
