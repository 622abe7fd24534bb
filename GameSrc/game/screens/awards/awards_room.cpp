// awards_room.cpp — the trophy room: covers, hints and the way back.
#include "screens/awards/awards_room.h"

#include "screens/map/map.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

// The constructor and Enter() index the map's awards with this room's counter, so both counts have
// to be equal.
static_assert(CAwardsRoom::AWARDS == CMap::AWARDS, "the room shows the map's awards");

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

// Points and texts are fixed here, once; without gMap the points are 0. PLACES[i] is paired with
// the map's award i, so reordering either list gives awards the wrong points.
CAwardsRoom::CAwardsRoom() : backdrop(L"room_bg_tex", L"bg_left_tex", L"bg_right_tex") {
    awards.reserve(AWARDS);
    for (int i = 0; i < AWARDS; ++i) {
        const int points = gMap ? gMap->awards[i].points : 0;
        awards.emplace_back(PLACES[i], Text(PLACES[i].nameKey), Text(PLACES[i].descKey), points);
    }
}

void CAwardsRoom::Enter() {
    for (int i = 0; i < AWARDS; ++i) awards[i].earned = gMap && gMap->awards[i].earned;
    mapButton.Reset();
}

bool CAwardsRoom::Update(float dt, float x, float y) {
    bool hover = false;
    // Update() stands left of || so that every award's timers still run after one has reported a
    // hover.
    for (CRoomAward& award : awards) hover = award.Update(dt, x, y) || hover;
    hover = mapButton.Update(dt, x, y) || hover;
    return hover;
}

int CAwardsRoom::Click() {
    if (!mapButton.hovered) return NO_ANSWER;
    PlayGameEffect("ButtonClick");
    return ANSWER_MAP;
}

void CAwardsRoom::Draw() {
    backdrop.Draw();
    for (CRoomAward& award : awards) award.DrawCover();
    // Hints get a second pass so that no later award's cover is painted over an open note.
    for (CRoomAward& award : awards) award.DrawHint();
    mapButton.Draw();
}
