// Quads per second through the engine's batching to a presented frame on
// offscreen OpenGL, against SDL's own 2D renderer drawing the same textured
// sprites; and the CPU cost of the frame loop itself.
#include "engine/engine_impl.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768, kSprite = 32;

std::vector<uint32_t> SpritePixels() {
    std::vector<uint32_t> argb(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            int dx = x - 16, dy = y - 16;
            argb[y * kSprite + x] = dx * dx + dy * dy < 225 ? 0xFFE0A040u : 0x00000000u;
        }
    return argb;
}

// Both sides wait for the frame to be finished, so the figures compare
// complete frames (a software rasteriser defers its work otherwise).
void FinishFrame() {
    using FinishFn = void (*)();
    static FinishFn finish = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

struct Position { float x, y; };

std::vector<Position> Positions(int n) {
    std::vector<Position> p(n);
    std::srand(7);
    for (auto& q : p) q = {float(std::rand() % (kWidth - kSprite)), float(std::rand() % (kHeight - kSprite))};
    return p;
}

Engine_Impl* StartEngine() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    auto* e = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
    e->System_SetStateBool(ENGINE_WINDOWED, true);
    e->System_SetStateInt(ENGINE_WINDOWWIDTH, kWidth);
    e->System_SetStateInt(ENGINE_WINDOWHEIGHT, kHeight);
    e->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    e->System_SetStateBool(ENGINE_USESOUND, false);
    if (!e->System_Initiate()) {
        e->Release();
        return nullptr;
    }
    return e;
}

void StopEngine(Engine_Impl* e) {
    e->System_Shutdown();
    e->Release();
}

void BM_EngineQuads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine_Impl* e = StartEngine();
    if (!e) {
        state.SkipWithError("engine did not start");
        return;
    }
    TexHandle tex = e->Texture_Create(kSprite, kSprite);
    uint32_t* px = e->Texture_Lock(tex, false, 0, 0, 0, 0);
    auto pixels = SpritePixels();
    std::copy(pixels.begin(), pixels.end(), px);
    e->Texture_Unlock(tex);
    auto pos = Positions(count);
    for (auto _ : state) {
        e->Gfx_BeginScene(nullptr);
        e->Gfx_Clear(0xFF204020);
        Quad q{};
        q.tex = tex;
        q.blend = BLEND_DEFAULT;
        for (const auto& p : pos) {
            q.v[0] = Vertex{p.x, p.y, 0.5f, 0xFFFFFFFF, 0, 0};
            q.v[1] = Vertex{p.x + kSprite, p.y, 0.5f, 0xFFFFFFFF, 1, 0};
            q.v[2] = Vertex{p.x + kSprite, p.y + kSprite, 0.5f, 0xFFFFFFFF, 1, 1};
            q.v[3] = Vertex{p.x, p.y + kSprite, 0.5f, 0xFFFFFFFF, 0, 1};
            e->Gfx_RenderQuad(&q);
        }
        e->Gfx_EndScene();
        FinishFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    e->Texture_Free(tex);
    StopEngine(e);
}

void BM_SdlRendererQuads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // bilinear sampling, as the engine's default
    SDL_Window* window = SDL_CreateWindow("peer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("SDL renderer did not start");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    auto pixels = SpritePixels();
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSprite, kSprite);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), kSprite * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto pos = Positions(count);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x20, 0x40, 0x20, 0xFF);
        SDL_RenderClear(renderer);
        for (const auto& p : pos) {
            SDL_FRect dst{p.x, p.y, float(kSprite), float(kSprite)};
            SDL_RenderCopyF(renderer, tex, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
        FinishFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int g_loopFrames = 0;
int g_loopTarget = 0;
bool EmptyFrame() { return ++g_loopFrames >= g_loopTarget; }

// CPU time of the frame loop with an empty frame function (virtual clock: no sleeping).
void BM_EmptyFrameLoop(benchmark::State& state) {
    platform::Clock::SetVirtual(true, 1);
    Engine_Impl* e = StartEngine();
    if (!e) {
        state.SkipWithError("engine did not start");
        return;
    }
    e->System_SetStateFunc(ENGINE_FRAMEFUNC, EmptyFrame);
    const int framesPerRun = 1000;
    for (auto _ : state) {
        g_loopFrames = 0;
        g_loopTarget = framesPerRun;
        e->System_Start();
    }
    state.SetItemsProcessed(state.iterations() * framesPerRun);
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations() * framesPerRun), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    StopEngine(e);
    platform::Clock::SetVirtual(false);
}

}  // namespace

BENCHMARK(BM_EngineQuads)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SdlRendererQuads)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrameLoop)->Unit(benchmark::kMillisecond);
