// room_award.h — CRoomAward: one of the six places of the awards room. The
// room's picture shows every award; an award the player has not earned yet
// is hidden under its cover. Resting the pointer on a place (earned or not)
// lets its hint unfold after a moment; leaving it lets the hint fade away.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "screens/awards/award_hint.h"

// Where an award stands in the room and where its cover is on "awards_hide_tex".
struct RoomAwardPlace {
    float x, y, w, h;
    float tx, ty;
    const wchar_t* nameKey;
    const wchar_t* descKey;
};

class CRoomAward {
public:
    static constexpr float COVER_IDLE = 255.0f;   // the cover timer at rest
    static constexpr float COVER_SPEED = 300.0f;  // per second; the hint waits 255 / 300 s

    CRoomAward(const RoomAwardPlace& place, std::wstring name, std::wstring description, int points);

    // Hover and timers for one frame; true while the pointer is on the award.
    bool Update(float dt, float px, float py);
    bool Contains(float px, float py) const;
    void DrawCover();
    void DrawHint() { hint.Draw(); }

    Sprite cover;
    float x, y, w, h;
    bool earned = false;
    float coverTimer = COVER_IDLE;
    bool hovered = false;
    CAwardHint hint;
};
