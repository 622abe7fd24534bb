// river.cpp — scrolling water.
#include "river.h"

#include "backdrop.h"

namespace {

// Keeps a scroll offset within -1..1 (passing out resets it to 0).
float WrapOffset(float value) { return (value > 1.0f || value < -1.0f) ? 0.0f : value; }
// A negative offset is used as value + 1.
float UsedOffset(float value) { return value < 0.0f ? value + 1.0f : value; }

}  // namespace

CRiver::CRiver(float x_, float y_, float w_, float h_, float du_, float dv_)
    : x(x_), y(y_), w(w_), h(h_), du(du_), dv(dv_), engine_(engineCreate(ENGINE_VERSION)) {
    quad = Quad{};
    quad.tex = GameTexture(L"river_tex");
    quad.blend = BLEND_DEFAULT;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = xs[i];
        quad.v[i].y = ys[i];
        quad.v[i].z = 0.5f;
        quad.v[i].col = 0xFFFFFFFF;
    }
    SetTexCoords();
}

CRiver::~CRiver() {
    if (engine_) engine_->Release();
}

void CRiver::Update(float dt) {
    u = WrapOffset(u + du * dt);
    v = WrapOffset(v + dv * dt);
    SetTexCoords();
}

void CRiver::Draw() {
    if (engine_) engine_->Gfx_RenderQuad(&quad);
}

void CRiver::SetTexCoords() {
    const float u0 = UsedOffset(u), v0 = UsedOffset(v);
    const float u1 = u0 + w / TILE_SIZE, v1 = v0 + h / TILE_SIZE;
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].tx = us[i];
        quad.v[i].ty = vs[i];
    }
}
