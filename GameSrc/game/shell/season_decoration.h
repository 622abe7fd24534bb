// season_decoration.h — CSeasonDecoration: the tunnel of the second season,
// three pieces drawn over the first pass of the cars so that they disappear
// under it.
#pragma once

#include "engine/sprite.h"

class CSeasonDecoration {
public:
    static constexpr int PIECE_COUNT = 3;

    CSeasonDecoration();
    CSeasonDecoration(const CSeasonDecoration&) = delete;
    CSeasonDecoration& operator=(const CSeasonDecoration&) = delete;

    void Draw();

    Sprite left;
    Sprite middle;
    Sprite right;
};
