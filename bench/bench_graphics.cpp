// Quads per second through the engine's batching to a presented and finished
// frame on offscreen OpenGL, against SDL's own 2D renderer drawing the same
// textured, alpha-blended sprites in the same run; and the CPU cost of the
// frame loop itself.
//
// The sprite cases run in pairs, engine then SDL, so both sides see the same
// machine. 32 x 32 sprites are bound by the software rasteriser; 2 x 2 sprites
// leave the submission path (vertices written, batches uploaded, draw calls
// issued) as the cost. At the end the program prints the engine / SDL ratio of
// quads per second for every case.
//
// Compare under the same heap settings on both sides, for example
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=67108864
//
// `bench_graphics --plain-frames=N [--plain-sprites=N] [--plain-size=N] [--plain-sdl]`
// draws N frames outside Google Benchmark (as the game does) and prints quads
// per second and page faults per frame.
#include "engine/engine_impl.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kTextures = 2;  // the texture-change case alternates between two
constexpr uint32_t kClearColour = 0xFF204020;
constexpr uint32_t kLineColour = 0xFFF0F0F0;

// One frame's drawing: `count` sprites of `size` pixels; every `textureEvery`
// sprites the texture changes, every `lineEvery` sprites a line is drawn.
struct SpriteCase {
    int count = 0;
    int size = 0;
    int textureEvery = 0;
    int lineEvery = 0;
};

SpriteCase CaseOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            static_cast<int>(state.range(3))};
}

// A round sprite with soft-edged transparency, 32 x 32 (sampled at any size).
constexpr int kImage = 32;
std::vector<uint32_t> SpritePixels(uint32_t rgb) {
    std::vector<uint32_t> argb(kImage * kImage);
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x) {
            int dx = x - 16, dy = y - 16;
            argb[y * kImage + x] = dx * dx + dy * dy < 225 ? (0xFF000000u | rgb) : 0x00000000u;
        }
    return argb;
}
const uint32_t kSpriteRgb[kTextures] = {0xE0A040, 0x40A0E0};

// Both sides wait for the frame to be finished, so the figures compare
// complete frames (a software rasteriser defers its work otherwise).
void FinishFrame() {
    using FinishFn = void (*)();
    static FinishFn finish = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

struct Position { float x, y; };

std::vector<Position> Positions(int n, int size) {
    std::vector<Position> p(n);
    std::srand(7);
    for (auto& q : p) q = {float(std::rand() % (kWidth - size)), float(std::rand() % (kHeight - size))};
    return p;
}

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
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

// The engine side of a sprite case, one frame per Frame() call.
class EngineSprites {
public:
    explicit EngineSprites(const SpriteCase& c) : case_(c), pos_(Positions(c.count, c.size)) {
        engine_ = StartEngine();
        if (!engine_) return;
        for (int i = 0; i < kTextures; ++i) {
            tex_[i] = engine_->Texture_Create(kImage, kImage);
            uint32_t* px = engine_->Texture_Lock(tex_[i], false, 0, 0, 0, 0);
            auto pixels = SpritePixels(kSpriteRgb[i]);
            std::memcpy(px, pixels.data(), pixels.size() * 4);
            engine_->Texture_Unlock(tex_[i]);
        }
    }
    ~EngineSprites() {
        if (!engine_) return;
        for (TexHandle t : tex_) engine_->Texture_Free(t);
        StopEngine(engine_);
    }
    bool Started() const { return engine_ != nullptr; }

    void Frame() {
        Engine_Impl* e = engine_;
        e->Gfx_BeginScene(nullptr);
        e->Gfx_Clear(kClearColour);
        Quad q{};
        q.blend = BLEND_DEFAULT;
        const float s = static_cast<float>(case_.size);
        for (int i = 0; i < case_.count; ++i) {
            const Position& p = pos_[i];
            q.tex = tex_[case_.textureEvery ? (i / case_.textureEvery) % kTextures : 0];
            q.v[0] = Vertex{p.x, p.y, 0.5f, 0xFFFFFFFF, 0, 0};
            q.v[1] = Vertex{p.x + s, p.y, 0.5f, 0xFFFFFFFF, 1, 0};
            q.v[2] = Vertex{p.x + s, p.y + s, 0.5f, 0xFFFFFFFF, 1, 1};
            q.v[3] = Vertex{p.x, p.y + s, 0.5f, 0xFFFFFFFF, 0, 1};
            e->Gfx_RenderQuad(&q);
            if (case_.lineEvery && i % case_.lineEvery == case_.lineEvery - 1)
                e->Gfx_RenderLine(p.x, p.y, p.x + s, p.y + s, kLineColour, 0.5f);
        }
        e->Gfx_EndScene();
        FinishFrame();
    }

private:
    SpriteCase case_;
    std::vector<Position> pos_;
    Engine_Impl* engine_ = nullptr;
    TexHandle tex_[kTextures] = {};
};

// The same frame through SDL's 2D renderer.
class SdlSprites {
public:
    explicit SdlSprites(const SpriteCase& c) : case_(c), pos_(Positions(c.count, c.size)) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // bilinear sampling, as the engine's default
        window_ = SDL_CreateWindow("peer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_) return;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        name_ = info.name;
        for (int i = 0; i < kTextures; ++i) {
            auto pixels = SpritePixels(kSpriteRgb[i]);
            tex_[i] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kImage, kImage);
            SDL_UpdateTexture(tex_[i], nullptr, pixels.data(), kImage * 4);
            SDL_SetTextureBlendMode(tex_[i], SDL_BLENDMODE_BLEND);
        }
    }
    ~SdlSprites() {
        for (SDL_Texture* t : tex_)
            if (t) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool Started() const { return renderer_ != nullptr; }
    const std::string& Name() const { return name_; }

    void Frame() {
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x40, 0x20, 0xFF);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, 0xF0, 0xF0, 0xF0, 0xFF);
        const float s = static_cast<float>(case_.size);
        for (int i = 0; i < case_.count; ++i) {
            const Position& p = pos_[i];
            SDL_FRect dst{p.x, p.y, s, s};
            SDL_RenderCopyF(renderer_, tex_[case_.textureEvery ? (i / case_.textureEvery) % kTextures : 0], nullptr, &dst);
            if (case_.lineEvery && i % case_.lineEvery == case_.lineEvery - 1)
                SDL_RenderDrawLineF(renderer_, p.x, p.y, p.x + s, p.y + s);
        }
        SDL_RenderPresent(renderer_);
        FinishFrame();
    }

private:
    SpriteCase case_;
    std::vector<Position> pos_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* tex_[kTextures] = {};
    std::string name_;
};

// Runs the frames of one side; counters: quads per second (items), the main
// thread's CPU per frame (the submission side) beside the process's CPU per
// frame (the CPU column: every thread, the rasteriser's included).
template <typename Side>
void RunSprites(benchmark::State& state, Side& side, int count) {
    side.Frame();  // first frame: shaders compiled, buffers made
    double cpu0 = ThreadCpuSeconds();
    for (auto _ : state) side.Frame();
    double mainCpu = ThreadCpuSeconds() - cpu0;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["main_ms_frame"] = state.iterations() ? 1000.0 * mainCpu / state.iterations() : 0.0;
}

void BM_EngineQuads(benchmark::State& state) {
    SpriteCase c = CaseOf(state);
    EngineSprites side(c);
    if (!side.Started()) {
        state.SkipWithError("engine did not start");
        return;
    }
    RunSprites(state, side, c.count);
}

void BM_SdlRendererQuads(benchmark::State& state) {
    SpriteCase c = CaseOf(state);
    SdlSprites side(c);
    if (!side.Started()) {
        state.SkipWithError("SDL renderer did not start");
        return;
    }
    state.SetLabel(side.Name());
    RunSprites(state, side, c.count);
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

// The cases: rasteriser-bound 32 x 32 sprites, then the submission-bound 2 x 2
// ones, with a texture change or a line every 100 sprites; last, sprites of
// size 0: the same vertices and draw calls with nothing to rasterise, which
// shows what the rasteriser's share of the 2 x 2 frames is (engine only: SDL's
// renderer skips empty rectangles before drawing anything).
const SpriteCase kCases[] = {
    {2000, 32, 0, 0}, {10000, 32, 0, 0}, {2000, 2, 0, 0},  {10000, 2, 0, 0},
    {10000, 2, 100, 0}, {10000, 2, 0, 100}, {10000, 0, 0, 0},
};

// The console report plus, at the end, engine / SDL for each case.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the median stands for the case.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            auto it = run.counters.find("items_per_second");
            if (it == run.counters.end()) continue;
            std::string name = run.run_name.function_name;
            std::string args = run.run_name.args;
            rates_[args][name] = it->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        for (const auto& [args, byName] : rates_) {
            auto engine = byName.find("BM_EngineQuads");
            auto sdl = byName.find("BM_SdlRendererQuads");
            if (engine == byName.end() || sdl == byName.end() || sdl->second <= 0) continue;
            std::fprintf(out, "ratio engine/SDL quads/s  sprites/size/textureEvery/lineEvery %-16s %.2f  (%.0fk vs %.0fk)\n",
                         args.c_str(), engine->second / sdl->second, engine->second / 1000, sdl->second / 1000);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> rates_;
};

// A plain process drawing, as the game does: quads per second and page faults per frame.
int RunPlain(int frames, const SpriteCase& c, bool sdl) {
    auto run = [&](auto& side) {
        if (!side.Started()) {
            std::fprintf(stderr, "the drawing side did not start\n");
            return 1;
        }
        constexpr int kWarmUp = 5;
        for (int i = 0; i < kWarmUp; ++i) side.Frame();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) side.Frame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        getrusage(RUSAGE_SELF, &after);
        double faults = static_cast<double>(after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt);
        std::printf("%s: %d frames of %d sprites of %d px: %.0fk quads/s, %.1f ms per frame, %.1f page faults per frame\n",
                    sdl ? "SDL renderer" : "engine", frames, c.count, c.size, frames * c.count / seconds / 1000,
                    1000 * seconds / frames, faults / frames);
        return 0;
    };
    if (sdl) {
        SdlSprites side(c);
        return run(side);
    }
    EngineSprites side(c);
    return run(side);
}

bool TakeInt(const char* arg, const char* prefix, int* value) {
    size_t n = std::strlen(prefix);
    if (std::strncmp(arg, prefix, n) != 0) return false;
    *value = std::atoi(arg + n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int plainFrames = 0;
    SpriteCase plain{10000, 2, 0, 0};
    bool plainSdl = false;
    for (int i = 1; i < argc; ++i) {
        TakeInt(argv[i], "--plain-frames=", &plainFrames);
        TakeInt(argv[i], "--plain-sprites=", &plain.count);
        TakeInt(argv[i], "--plain-size=", &plain.size);
        TakeInt(argv[i], "--plain-texture-every=", &plain.textureEvery);
        if (std::strcmp(argv[i], "--plain-sdl") == 0) plainSdl = true;
    }
    if (plainFrames > 0 && plain.count > 0 && plain.size >= 0 && plain.size < kHeight)
        return RunPlain(plainFrames, plain, plainSdl);

    for (const SpriteCase& c : kCases) {
        std::vector<int64_t> args = {c.count, c.size, c.textureEvery, c.lineEvery};
        benchmark::RegisterBenchmark("BM_EngineQuads", BM_EngineQuads)
            ->Args(args)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
        if (c.size == 0) continue;
        benchmark::RegisterBenchmark("BM_SdlRendererQuads", BM_SdlRendererQuads)
            ->Args(args)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    }
    benchmark::RegisterBenchmark("BM_EmptyFrameLoop", BM_EmptyFrameLoop)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
