// map_cloud_shadows.h — CMapCloudShadows: six soft cloud shadows drifting
// from left to right over the map; one that leaves on the right comes back
// from the left as another piece at another height.
#pragma once

#include <array>
#include <vector>

#include "engine/sprite.h"

class CMapCloudShadows {
public:
    static constexpr int SHADOWS = 6;
    static constexpr int PIECES = 6;
    static constexpr int MAX_X = 1024;   // a shadow beyond this starts again
    static constexpr int MAX_Y = 668;
    static constexpr int SPEED_MIN = 15, SPEED_MAX = 35;  // units per second
    static constexpr float SCALE_MIN = 0.85f, SCALE_MAX = 1.0f;

    struct PieceRect {
        float tx, ty, w, h;
    };
    // The pieces cut from "map_clouds_tex", in piece order.
    static constexpr std::array<PieceRect, PIECES> PIECE_RECTS = {{{700, 0, 286, 236},
                                                                  {392, 0, 308, 258},
                                                                  {700, 236, 158, 270},
                                                                  {858, 236, 151, 223},
                                                                  {392, 258, 132, 224},
                                                                  {0, 0, 392, 273}}};

    struct Shadow {
        float x, y;
        float vx, vy;
        int piece;
        float scale;
    };

    CMapCloudShadows();
    void Update(float dt);
    void Draw();

    std::vector<Sprite> pieces;
    std::array<Shadow, SHADOWS> shadows{};
};
