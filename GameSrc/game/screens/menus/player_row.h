// player_row.h — CPlayerRow: one of the change-player dialog's five name
// rows; a used row holds a player, an empty one offers a new player.
#pragma once

#include <string>

struct CPlayerRow {
    static constexpr int NAME_CHARS = 64;  // a longer stored name is cut for the row
    static constexpr float W = 170.0f, H = 35.0f;

    // Strictly inside the row's box.
    bool Hits(float px, float py) const { return x < px && px < x + w && y < py && py < y + h; }
    float CentreY() const { return y + h / 2; }

    float x = 0.0f, y = 0.0f, w = W, h = H;
    std::wstring name;
    bool used = false;
    bool selected = false;
    bool hovered = false;
    int alpha = 255;
    int code = 0;
};
