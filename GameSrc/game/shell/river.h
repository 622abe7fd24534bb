// river.h — CRiver: a scrolling water texture over a rectangle; the texture
// repeats every 64 units.
#pragma once

#include "engine/engine.h"

class CRiver {
public:
    static constexpr float TILE_SIZE = 64.0f;

    // The rectangle (x, y, w, h) and the scroll speeds in texture units per second.
    CRiver(float x, float y, float w, float h, float du, float dv);
    ~CRiver();
    CRiver(const CRiver&) = delete;
    CRiver& operator=(const CRiver&) = delete;

    void Update(float dt);
    void Draw();

    Quad quad;
    float x, y, w, h;
    float du, dv;
    float u = 0.0f, v = 0.0f;

private:
    void SetTexCoords();
    Engine* engine_;
};
