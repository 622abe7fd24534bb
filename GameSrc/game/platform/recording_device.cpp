// recording_device.cpp — a graphics device that draws nothing. It keeps
// textures and vertices in memory and counts draw calls and state changes,
// so tests can check batching without pixels.
#include "graphics_device.h"

#include "vertex.h"

namespace {

// Stands in for a real graphics device by storing state and counting calls instead of drawing.
// Textures, vertices and the back buffer are plain memory, and drawing never touches the buffer,
// so it reads back as zeros. Setters record the latest value in last_ and raise a counter in
// counters_; both are shared with the base class. The three draw calls meet in Count, which adds
// to the totals. Reset must run, directly or through Create, before the back buffer has a size.
class RecordingDevice final : public GraphicsDevice {
public:
    bool Create(PlatformWindow*, const DeviceParams& params) override { return Reset(params); }
    bool Reset(const DeviceParams& params) override {
        params_ = params;
        // Sizes the buffer anew and zeroes it; the counters and the recorded state carry on across
        // a reset.
        screen_.assign(static_cast<size_t>(params.backBufferWidth) * params.backBufferHeight, 0);
        return true;
    }
    void Destroy() override {}
    std::string DriverName() const override { return "recording"; }
    std::string Description() const override { return "Recording device (draws nothing)"; }

    bool CreateTexture(TextureObject* tex, int width, int height, bool renderTarget, bool depth) override {
        tex->width = width;
        tex->height = height;
        tex->renderTarget = renderTarget;
        tex->hasDepth = depth;
        // Existing pixels survive when their number already fits, so content loaded beforehand is
        // kept. The test looks at the count alone: going from 64x32 to 32x64 keeps the old values
        // too.
        if (tex->pixels.size() != static_cast<size_t>(width) * height) tex->pixels.assign(static_cast<size_t>(width) * height, 0);
        return true;
    }
    void ReleaseTexture(TextureObject*) override {}
    void UploadTexture(TextureObject*) override {}

    bool CreateBuffers(int vertexCount, const uint16_t*, int) override {
        vertices_.assign(static_cast<size_t>(vertexCount), Vertex{});
        return true;
    }
    void ReleaseBuffers() override { vertices_.clear(); }
    Vertex* LockVertices() override {
        // The lock is counted even when there are no buffers and the caller gets null.
        ++counters_.vertexBufferLocks;
        return vertices_.empty() ? nullptr : vertices_.data();
    }
    void UnlockVertices() override {}

    void SetTexelExact(bool exact) override { texelExact_ = exact; }
    void DrawIndexedQuads(int quads) override {
        // The texel-exact request holds for one indexed draw. It is cleared even when quads is 0,
        // whereas triangle and line draws leave it pending.
        if (texelExact_ && quads > 0) ++counters_.texelExactDraws;
        texelExact_ = false;
        Count(quads);
    }
    void DrawTriangles(int triangles) override { Count(triangles); }
    void DrawLines(int lines) override { Count(lines); }

    void SetBlend(BlendFactor src, BlendFactor dst) override {
        // Setters do not compare with the previous value, so setting the same blend twice counts
        // as two changes. This lets a test see redundant calls.
        ++counters_.blendChanges;
        last_.srcBlend = src;
        last_.dstBlend = dst;
    }
    void SetDepthWrite(bool on) override {
        ++counters_.depthWriteChanges;
        last_.depthWrite = on;
    }
    void SetDepthTest(bool) override {}
    void SetColorOp(ColorOp op) override {
        ++counters_.colorOpChanges;
        last_.colorOp = op;
    }
    void SetTexture(int stage, TextureObject* tex) override {
        // Other stages are neither counted nor remembered.
        if (stage != 0) return;
        ++counters_.textureBinds;
        last_.texture = tex;
    }
    void SetLinearFilter(bool) override {}
    void SetViewport(int x, int y, int width, int height) override {
        ++counters_.viewportChanges;
        last_.viewport[0] = x;
        last_.viewport[1] = y;
        last_.viewport[2] = width;
        last_.viewport[3] = height;
    }
    void SetTransform(DeviceTransform which, const Matrix4& m) override {
        ++counters_.transformChanges;
        (which == DeviceTransform::View ? view_ : projection_) = m;
    }
    Matrix4 GetTransform(DeviceTransform which) const override {
        return which == DeviceTransform::View ? view_ : projection_;
    }
    bool SetRenderTarget(TextureObject* target) override {
        ++counters_.renderTargetChanges;
        // A new target resets the viewport to its full size, with null meaning the back buffer.
        // Going through SetViewport means that one target change also adds one viewport change to
        // the counters.
        SetViewport(0, 0, target ? target->width : params_.backBufferWidth,
                    target ? target->height : params_.backBufferHeight);
        return true;
    }
    void Clear(uint32_t, bool) override { ++counters_.clears; }
    void BeginScene() override {}
    void EndScene() override {}
    void Present() override { ++counters_.presents; }
    bool CompileShader(ShaderObject* shader, std::string* log) override {
        // No compiler here: accept any source that has a main function.
        if (shader->source.find("main") != std::string::npos) return true;
        *log = "no main function";
        return false;
    }
    void ReleaseShader(ShaderObject*) override {}
    void SetShaders(ShaderObject*, ShaderObject*) override {}
    bool ReadBackBuffer(std::vector<uint32_t>* argb, int* width, int* height) override {
        *argb = screen_;
        *width = params_.backBufferWidth;
        *height = params_.backBufferHeight;
        return true;
    }

private:
    void Count(int primitives) {
        // Empty draws do not count as draw calls. Primitives are added in the caller's own unit: 3
        // quads add 3, not 6 triangles.
        if (primitives <= 0) return;
        ++counters_.drawCalls;
        counters_.primitivesDrawn += primitives;
    }

    DeviceParams params_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> screen_;
    Matrix4 view_ = Matrix4::Identity();
    Matrix4 projection_ = Matrix4::Identity();
    bool texelExact_ = false;
};

}  // namespace

// Each call allocates a new device that is not tracked or deleted here.
GraphicsDevice* MakeRecordingDevice() { return new RecordingDevice; }
