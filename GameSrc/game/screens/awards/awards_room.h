// awards_room.h — CAwardsRoom: the trophy room reached from the map. The six
// awards (one per season, then one for all seasons) stand on display; those
// the player has not earned yet are covered. Each award tells its name, what
// it is given for and its points in a hint when the pointer rests on it. The
// Map button leads back to the map.
#pragma once

#include <array>
#include <vector>

#include "screens/awards/room_award.h"
#include "screens/awards/room_map_button.h"
#include "shell/backdrop.h"

class CAwardsRoom {
public:
    static constexpr int AWARDS = 6;
    static constexpr int ANSWER_MAP = 1;  // Click(): back to the map

    // The awards in the map's order: seasons 1..5, then all seasons.
    static constexpr std::array<RoomAwardPlace, AWARDS> PLACES = {{
        {413, 72, 174, 178, 202, 196, L"award1_name", L"award1_desc"},
        {590, 83, 165, 194, 202, 1, L"award2_name", L"award2_desc"},
        {284, 299, 72, 185, 1, 200, L"award3_name", L"award3_desc"},
        {637, 299, 76, 189, 378, 180, L"award4_name", L"award4_desc"},
        {243, 97, 141, 178, 368, 1, L"award5_name", L"award5_desc"},
        {395, 289, 200, 198, 1, 1, L"award6_name", L"award6_desc"},
    }};

    // Names and descriptions from the texts; each award's points from the
    // map's award records (the costs document's "A1".."A6").
    CAwardsRoom();
    CAwardsRoom(const CAwardsRoom&) = delete;
    CAwardsRoom& operator=(const CAwardsRoom&) = delete;

    // Every time the room becomes the screen in force: which awards the map
    // says are earned, and the Map button slides in again.
    void Enter();
    // True when the pointer is over an award or the Map button.
    bool Update(float dt, float x, float y);
    // On a left click: ANSWER_MAP on the Map button, else -1.
    int Click();
    void Draw();

    CBackdrop backdrop;
    std::vector<CRoomAward> awards;
    CRoomMapButton mapButton;
};
