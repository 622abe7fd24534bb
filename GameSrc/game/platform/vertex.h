// vertex.h — the vertex the engine fills and the graphics devices draw: the
// one type both sides share, so the platform layer needs nothing of the engine.
#pragma once

#include <cstdint>

// 24 bytes: also the layout of the device vertex buffer.
struct Vertex {
    float x, y;     // screen pixels
    float z;        // depth 0..1
    uint32_t col;   // ARGB
    float tx, ty;   // texture coordinates
};
static_assert(sizeof(Vertex) == 24, "Vertex must stay 24 bytes");
