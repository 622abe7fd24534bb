// Drawing helpers: glyphs per second through BitmapFont::RenderText against
// the same quads handed to the batch directly, and one frame's update and
// drawing of 20 particle systems of 500 particles each. The engine runs on the
// recording device, so the figures are the CPU cost of the helpers and the
// batching (no GPU time).
#include "engine/bitmap_font.h"
#include "engine/engine_impl.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/graphics_device.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// One scene draws kLines lines of this many characters; both glyph benchmarks take their work and
// their rates from these two constants, so they stay comparable.
constexpr int kLineChars = 100;
constexpr int kLines = 10;  // one scene: 1000 glyphs
constexpr int kSystems = 20;

// The static initialiser runs once, so the benchmarks share one engine. A failed start is
// remembered as null, so each caller must check the result and skip.
Engine_Impl* EngineForBench() {
    static Engine_Impl* engine = [] {
        // The last argument 0 keeps a video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The device is chosen before System_Initiate starts the engine.
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        auto* e = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
        e->System_SetStateBool(ENGINE_WINDOWED, true);
        e->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
        e->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
        e->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        e->System_SetStateBool(ENGINE_USESOUND, false);
        return e->System_Initiate() ? e : nullptr;
    }();
    return engine;
}

// Appends v as four bytes, lowest first, whatever the host's byte order: 22 becomes 16 00 00 00 in
// hex. The unsigned cast keeps the shifts well defined for negative values.
void PutInt(std::string& bytes, int32_t v) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
}

// A font of the printable ASCII characters in a 16 x 6 grid of 12 x 20 cells.
std::unique_ptr<BitmapFont> MakeFont() {
    std::string bytes;
    PutInt(bytes, 22);
    PutInt(bytes, 0);
    // Must equal the number of records the loop below writes: codes 32 to 126, so 95.
    PutInt(bytes, 95);
    for (int c = 32; c < 127; ++c) {
        const int cell = c - 32;
        // Ten integers per character, starting with its code and the corner of its cell. 'A' is
        // 65, so cell 33, column 1, row 2, corner (12, 40).
        for (int32_t v : {c, (cell % 16) * 12, (cell / 16) * 20, 10, 18, 1, 2, 11, 0, 0}) PutInt(bytes, v);
    }
    Engine* e = engineCreate(ENGINE_VERSION);
    const std::string path = platform::NativePath(e->Resource_MakePath(L"bench_font.bmf"));
    e->Release();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before BitmapFont opens it by name.
    std::ofstream(path, std::ios::binary) << bytes;
    return std::make_unique<BitmapFont>(L"bench_font.bmf");
}

std::wstring SampleLine() {
    std::wstring line;
    // Codes run from 'A' (65) to 'z' (122), all within the range MakeFont writes. As 7 and 58
    // share no factor, 100 steps visit all 58 characters; i = 9 gives 63 % 58 = 5, an 'F'.
    for (int i = 0; i < kLineChars; ++i) line += static_cast<wchar_t>(L'A' + (i * 7) % 58);
    return line;
}

void BM_RenderTextGlyphs(benchmark::State& state) {
    Engine_Impl* engine = EngineForBench();
    if (!engine) return state.SkipWithError("the engine did not start");
    // Font and text are built before the timed loop, so file writing and loading stay out of the
    // figure.
    auto font = MakeFont();
    const std::wstring line = SampleLine();
    for (auto _ : state) {
        engine->Gfx_BeginScene(nullptr);
        for (int i = 0; i < kLines; ++i) font->RenderText(8, 20.0f * i, TEXT_LEFT, line.c_str());
        engine->Gfx_EndScene();
    }
    state.SetItemsProcessed(state.iterations() * kLines * kLineChars);
    state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLines * kLineChars,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderTextGlyphs);

// The peer: the same number of quads, already placed, straight into the batch.
void BM_RawQuadsPeer(benchmark::State& state) {
    Engine_Impl* engine = EngineForBench();
    if (!engine) return state.SkipWithError("the engine did not start");
    Sprite sprite(nullptr, 0, 0, 10, 18);
    std::vector<Quad> quads;
    for (int i = 0; i < kLines * kLineChars; ++i) {
        // Lays the quads out in rows of kLineChars: i = 250 is column 50 of row 2, at x = 558, y =
        // 40.
        sprite.Render(8.0f + 11.0f * (i % kLineChars), 20.0f * (i / kLineChars));
        // Stores a copy, so reusing the one sprite for the next position leaves earlier quads
        // unchanged.
        quads.push_back(sprite.quad);
    }
    for (auto _ : state) {
        engine->Gfx_BeginScene(nullptr);
        for (const Quad& q : quads) engine->Gfx_RenderQuad(&q);
        engine->Gfx_EndScene();
    }
    state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLines * kLineChars,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawQuadsPeer);

struct FullSystems {
    // Declared before systems, so it is destroyed after them; each system is given its address.
    Sprite sprite{nullptr, 0, 0, 8, 8};
    std::vector<std::unique_ptr<ParticleSystem>> systems;

    FullSystems() {
        sprite.SetHotSpot(4, 4);
        // Value-initialised, so fields not set below are zero, among them the red, green and blue
        // of the end colour.
        ParticlePreset p{};
        // The one-second Update below asks for 2000 particles, four times the 500 slots, so the
        // slots run out first.
        p.emission = 2000;
        p.lifetime = -1;
        p.particleLifeMin = 50, p.particleLifeMax = 60;
        // About two pi, a full circle.
        p.spread = 6.28f;
        p.speedMin = 10, p.speedMax = 40;
        p.gravityMin = 5, p.gravityMax = 10;
        p.radialAccelMin = -3, p.radialAccelMax = 3;
        p.tangentialAccelMin = -2, p.tangentialAccelMax = 2;
        p.sizeStart = 1, p.sizeEnd = 0.5f, p.sizeVar = 0.5f;
        p.spinStart = 0, p.spinEnd = 3;
        p.colorStartR = p.colorStartG = p.colorStartB = p.colorStartA = 1;
        p.colorEndA = 0;
        for (int i = 0; i < kSystems; ++i) {
            systems.push_back(std::make_unique<ParticleSystem>(p, &sprite));
            systems.back()->FireAt(50.0f * i, 300);
            systems.back()->Update(1.0f);  // fills all 500 slots
        }
    }
};

void BM_Update20SystemsOf500(benchmark::State& state) {
    if (!EngineForBench()) return state.SkipWithError("the engine did not start");
    FullSystems all;
    int alive = 0;
    // Counted before timing starts, so the counter reports the load at the outset.
    for (auto& ps : all.systems) alive += ps->GetParticlesAlive();
    for (auto _ : state) {
        // A fixed step makes the simulated time depend on iterations alone: 3000 of them cover 50
        // seconds, the shortest particle life, after which emission has to refill slots.
        for (auto& ps : all.systems) ps->Update(1.0f / 60.0f);
    }
    state.counters["particles"] = alive;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Update20SystemsOf500)->Unit(benchmark::kMicrosecond);

// The systems are not updated inside the loop, so each iteration draws the same particles and the
// figure leaves out simulation cost.
void BM_Render20SystemsOf500(benchmark::State& state) {
    Engine_Impl* engine = EngineForBench();
    if (!engine) return state.SkipWithError("the engine did not start");
    FullSystems all;
    for (auto _ : state) {
        engine->Gfx_BeginScene(nullptr);
        for (auto& ps : all.systems) ps->Render();
        engine->Gfx_EndScene();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Render20SystemsOf500)->Unit(benchmark::kMicrosecond);

}  // namespace
