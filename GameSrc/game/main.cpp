// main.cpp — the program's entry: a small engine scene until the game shell
// takes over.
#include "engine/engine.h"

#include <cmath>

// Moves one square along an ellipse around the middle of the window, with Frame reporting whether
// Escape is down. Both callbacks reach the engine through this pointer, so main sets it before
// registering them. Settings come before System_Initiate, System_Start runs only if that succeeds,
// and shutdown and release follow either way.
static Engine* g_engine = nullptr;

static bool Frame() { return g_engine->Input_KeyDown(KEY_ESCAPE); }

static bool Render() {
    g_engine->Gfx_BeginScene(nullptr);
    g_engine->Gfx_Clear(0xFF3A7D44);
    float t = g_engine->Timer_GetTime();
    Quad q{};
    // At t = 0 the centre is (712, 384). The swing of 200 across and 150 down keeps the 128-pixel
    // square inside the 1024 by 768 window.
    float x = 512 + std::cos(t) * 200, y = 384 + std::sin(t) * 150;
    const float xs[4] = {x - 64, x + 64, x + 64, x - 64};
    const float ys[4] = {y - 64, y - 64, y + 64, y + 64};
    for (int i = 0; i < 4; ++i) q.v[i] = Vertex{xs[i], ys[i], 0.5f, 0xFFF2C14E, 0, 0};
    q.blend = BLEND_DEFAULT;
    g_engine->Gfx_RenderQuad(&q);
    g_engine->Gfx_EndScene();
    return false;
}

int main() {
    g_engine = engineCreate(ENGINE_VERSION);
    g_engine->System_SetStateFunc(ENGINE_FRAMEFUNC, Frame);
    g_engine->System_SetStateFunc(ENGINE_RENDERFUNC, Render);
    g_engine->System_SetStateBool(ENGINE_WINDOWED, true);
    g_engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
    g_engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
    g_engine->System_SetStateString(ENGINE_TITLE, L"Furrowly");
    g_engine->System_SetStateString(ENGINE_LOGFILE, L"game.log");
    g_engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    if (g_engine->System_Initiate()) g_engine->System_Start();
    g_engine->System_Shutdown();
    g_engine->Release();
    return 0;
}
