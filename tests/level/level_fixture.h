// level_fixture.h — what the level tests share: a graphics device that keeps
// every quad the engine draws, and a small font written at test time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_impl.h"
#include "platform/graphics_device.h"

namespace level_test {

// One quad as the device drew it.
struct DrawnQuad {
    // Corner 0 is the top left and corner 2 the bottom right. The edges below are read from these
    // two, so they hold for upright quads and not for rotated ones.
    Vertex v[4];
    bool additive;  // drawn with additive blending

    float Left() const { return v[0].x; }
    float Top() const { return v[0].y; }
    float Right() const { return v[2].x; }
    float Bottom() const { return v[2].y; }
    float Width() const { return Right() - Left(); }
    float Height() const { return Bottom() - Top(); }
    // Takes the first corner's colour for the whole quad, which is enough unless the corners
    // differ.
    uint32_t Colour() const { return v[0].col; }
};

// Sits between the engine and its recording device and keeps a copy of every
// quad drawn, which the recording device alone does not keep past its batch.
class CapturingDevice final : public GraphicsDevice {
public:
    // The inner device is borrowed, not owned. It has to live as long as calls are passed on to
    // it.
    explicit CapturingDevice(GraphicsDevice* inner) : inner(inner) {}

    bool Create(PlatformWindow* window, const DeviceParams& params) override { return inner->Create(window, params); }
    bool Reset(const DeviceParams& params) override { return inner->Reset(params); }
    void Destroy() override { inner->Destroy(); }
    std::string DriverName() const override { return inner->DriverName(); }
    std::string Description() const override { return inner->Description(); }
    bool CreateTexture(TextureObject* tex, int width, int height, bool renderTarget, bool depth) override {
        return inner->CreateTexture(tex, width, height, renderTarget, depth);
    }
    void ReleaseTexture(TextureObject* tex) override { inner->ReleaseTexture(tex); }
    void UploadTexture(TextureObject* tex) override { inner->UploadTexture(tex); }
    bool CreateBuffers(int vertexCount, const uint16_t* indices, int indexCount) override {
        return inner->CreateBuffers(vertexCount, indices, indexCount);
    }
    void ReleaseBuffers() override { inner->ReleaseBuffers(); }
    // Remembers where the engine writes its vertices. The pointer is kept past UnlockVertices
    // because the quads are copied when they are drawn.
    Vertex* LockVertices() override { return locked = inner->LockVertices(); }
    void UnlockVertices() override { inner->UnlockVertices(); }
    void DrawIndexedQuads(int quads) override {
        // Quad i takes the vertices from 4 * i on, so quad 2 is 8 to 11. Nothing is copied if no
        // buffer was ever locked.
        for (int i = 0; locked && i < quads; ++i) {
            DrawnQuad q{};
            // A copy is needed because the engine fills the same buffer again for its next batch.
            std::copy(locked + i * 4, locked + i * 4 + 4, q.v);
            q.additive = additive;
            drawn.push_back(q);
        }
        inner->DrawIndexedQuads(quads);
    }
    // Triangles and lines are passed on but not kept, so counts taken from the drawn list are
    // about quads alone.
    void DrawTriangles(int triangles) override { inner->DrawTriangles(triangles); }
    void DrawLines(int lines) override { inner->DrawLines(lines); }
    void SetBlend(BlendFactor src, BlendFactor dst) override {
        // Blending is set apart from drawing, so the mode is remembered here and stamped on the
        // quads that follow until the next change.
        additive = dst == BlendFactor::One;
        inner->SetBlend(src, dst);
    }
    void SetDepthWrite(bool on) override { inner->SetDepthWrite(on); }
    void SetDepthTest(bool on) override { inner->SetDepthTest(on); }
    void SetColorOp(ColorOp op) override { inner->SetColorOp(op); }
    void SetTexture(int stage, TextureObject* tex) override { inner->SetTexture(stage, tex); }
    void SetLinearFilter(bool linear) override { inner->SetLinearFilter(linear); }
    void SetViewport(int x, int y, int width, int height) override { inner->SetViewport(x, y, width, height); }
    void SetTransform(DeviceTransform which, const Matrix4& m) override { inner->SetTransform(which, m); }
    Matrix4 GetTransform(DeviceTransform which) const override { return inner->GetTransform(which); }
    bool SetRenderTarget(TextureObject* target) override { return inner->SetRenderTarget(target); }
    void Clear(uint32_t argb, bool depth) override { inner->Clear(argb, depth); }
    void BeginScene() override { inner->BeginScene(); }
    void EndScene() override { inner->EndScene(); }
    void Present() override { inner->Present(); }
    bool CompileShader(ShaderObject* shader, std::string* log) override { return inner->CompileShader(shader, log); }
    void ReleaseShader(ShaderObject* shader) override { inner->ReleaseShader(shader); }
    void SetShaders(ShaderObject* pixel, ShaderObject* vertex) override { inner->SetShaders(pixel, vertex); }
    bool ReadBackBuffer(std::vector<uint32_t>* argb, int* width, int* height) override {
        return inner->ReadBackBuffer(argb, width, height);
    }

    GraphicsDevice* inner;
    Vertex* locked = nullptr;
    bool additive = false;
    std::vector<DrawnQuad> drawn;
};

// Every printable ASCII glyph is 8 x 10 with an advance of 10 and no pages:
// a text is 10 pixels per character at scale 1, drawn untextured.
inline std::string TestFontBytes() {
    // Builds the font file in memory: a head of three numbers, then ten numbers a glyph, all 4
    // bytes long. That makes 12 + 95 * 40 = 3812 bytes.
    std::string bytes;
    auto put = [&bytes](int32_t v) {
        // Writes the low byte first, so 20 becomes 14 00 00 00 in hexadecimal.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
    };
    put(20);  // line height
    put(0);   // pages
    // The glyph count, 95 for the codes 32 to 126. It must match the loop below, or a reader would
    // stop early or run past the end.
    put(127 - 32);
    for (int code = 32; code < 127; ++code)
        for (int32_t v : {code, 0, 0, 8, 10, 0, 0, 10, 0, 0}) put(v);
    return bytes;
}

// An engine on the recording device (a 1024 x 768 window, no splash, no
// sound) whose device keeps every quad drawn.
class CapturingEngine {
public:
    bool Start(const wchar_t* logFile) {
        // Must come before the engine is initiated, so that it starts on the recording device and
        // not on a real graphics one.
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
        engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
        engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        engine->System_SetStateBool(ENGINE_USESOUND, false);
        engine->System_SetStateString(ENGINE_LOGFILE, logFile);
        // The engine stays set after a failure, so Stop can still release it. The capture is null
        // then, which Stop checks.
        if (!engine->System_Initiate()) return false;
        // The engine's own device is read here, after initiation, and wrapped. Drawing then passes
        // through the wrapper.
        capture = std::make_unique<CapturingDevice>(engine->gfx.device);
        engine->gfx.device = capture.get();
        return true;
    }

    void Stop() {
        if (engine) {
            // Puts the engine's own device back, so that the shutdown deals with that one and not
            // with the wrapper, which belongs to this class.
            if (capture) engine->gfx.device = capture->inner;
            engine->System_Shutdown();
            engine->Release();
            // Makes a second Stop, or one without a Start, skip the shutdown.
            engine = nullptr;
        }
        // The choice of backend is shared by the whole program, so it is set back for whatever
        // runs next.
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // The quads of one frame's drawing.
    template <typename Draw>
    std::vector<DrawnQuad> Drawn(Draw draw) {
        // Drops the quads of earlier frames, so the result holds this frame alone.
        capture->drawn.clear();
        // A scene that cannot begin gives an empty list, the same as a frame with nothing drawn. A
        // test that expects no quads cannot tell the two apart.
        if (!engine->Gfx_BeginScene(nullptr)) return {};
        draw();
        // The scene is ended before the list is read, because quads still waiting in an open batch
        // have not reached the device yet.
        engine->Gfx_EndScene();
        return capture->drawn;
    }

    Engine_Impl* engine = nullptr;
    std::unique_ptr<CapturingDevice> capture;
};

}  // namespace level_test
