// screen_fader.cpp — the fade through black between screens.
#include "screen_fader.h"

#include "display_mapping.h"

CScreenFader::CScreenFader() : engine_(engineCreate(ENGINE_VERSION)) {
    quad = Quad{};
    quad.tex = nullptr;
    quad.blend = BLEND_DEFAULT;
    for (Vertex& v : quad.v) v.z = 0.5f;
    SetSize(false);
    SetColour();
}

CScreenFader::~CScreenFader() {
    if (engine_) engine_->Release();
}

void CScreenFader::SetSize(bool wide) {
    const float left = wide ? SIDE_PANEL_LEFT : 0.0f;
    const float right = wide ? SIDE_PANEL_LEFT + WIDE_VIRTUAL_WIDTH : VIRTUAL_WIDTH;
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {0.0f, 0.0f, VIRTUAL_HEIGHT, VIRTUAL_HEIGHT};
    const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = xs[i];
        quad.v[i].y = ys[i];
        quad.v[i].tx = us[i];
        quad.v[i].ty = vs[i];
    }
}

void CScreenFader::Restart() {
    active = true;
    alpha = 0.0f;
}

bool CScreenFader::Update(float dt) {
    if (!active) return false;
    bool fullBlack = false;
    alpha += dt * FADE_RATE * static_cast<float>(direction);
    if (alpha >= 255.0f) {
        alpha = 255.0f;
        direction = -1;
        fullBlack = true;
    } else if (alpha <= 0.0f && direction == -1) {
        alpha = 0.0f;
        direction = +1;
        active = false;
    }
    SetColour();
    return fullBlack;
}

void CScreenFader::Draw() {
    if (active && engine_) engine_->Gfx_RenderQuad(&quad);
}

void CScreenFader::SetColour() {
    float a = alpha < 0.0f ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
    const uint32_t colour = static_cast<uint32_t>(a) << 24;  // black
    for (Vertex& v : quad.v) v.col = colour;
}
