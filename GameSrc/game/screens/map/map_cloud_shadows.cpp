// map_cloud_shadows.cpp — drifting cloud shadows over the map.
#include "screens/map/map_cloud_shadows.h"

#include "engine/engine.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/random.h"

// Scatters a fixed set of shadows over the map once, then moves each at its own speed in Update
// and draws it from the shared list of pieces in Draw. A shadow holds an index into that list, so
// pieces and PIECE_RECTS must stay in the same order.
CMapCloudShadows::CMapCloudShadows() {
    const TexHandle texture = GameTexture(L"map_clouds_tex");
    pieces.reserve(PIECES);
    for (const PieceRect& r : PIECE_RECTS) pieces.emplace_back(texture, r.tx, r.ty, r.w, r.h);
    for (int i = 0; i < SHADOWS; ++i) {
        Shadow& s = shadows[i];
        s.piece = i;
        s.x = static_cast<float>(RandomInt(0, MAX_X));
        s.y = static_cast<float>(RandomInt(0, MAX_Y));
        s.vx = static_cast<float>(RandomInt(SPEED_MIN, SPEED_MAX));
        s.vy = 0.0f;
        s.scale = RandomFloat(SCALE_MIN, SCALE_MAX);
    }
}

void CMapCloudShadows::Update(float dt) {
    for (Shadow& s : shadows) {
        s.x += s.vx * dt;
        s.y += s.vy * dt;
        if (s.x > MAX_X) {
            s.piece = RandomInt(0, PIECES - 1);
            // Starts one unscaled width left of the edge, for example at -286 for piece 0. Scales
            // stay at or below 1, so the drawn width fits in that gap. Speed and scale carry over
            // from the last crossing.
            s.x = -PIECE_RECTS[s.piece].w;
            s.y = static_cast<float>(RandomInt(0, MAX_Y));
        }
    }
}

void CMapCloudShadows::Draw() {
    for (const Shadow& s : shadows) pieces[s.piece].RenderEx(s.x, s.y, 0.0f, s.scale);
}
