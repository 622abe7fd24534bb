// season_decoration.cpp — the tunnel pieces.
#include "season_decoration.h"

#include "backdrop.h"

CSeasonDecoration::CSeasonDecoration()
    : left(GameTexture(L"loc2_tunnel_tex"), 162.0f, 1.0f, 89.0f, 141.0f),
      middle(GameTexture(L"loc2_tunnel_tex"), 2.0f, 123.0f, 158.0f, 77.0f),
      right(GameTexture(L"loc2_tunnel_tex"), 2.0f, 1.0f, 152.0f, 120.0f) {}

void CSeasonDecoration::Draw() {
    left.Render(0.0f, 0.0f);
    middle.Render(368.0f, 0.0f);
    right.Render(873.0f, 0.0f);
}
