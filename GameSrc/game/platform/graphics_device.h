// graphics_device.h — the drawing device behind the engine's graphics service.
// The engine decides what to draw and when to flush; the device only draws.
// Two backends: OpenGL (gl_device.cpp) and a recording device that draws
// nothing and counts draw calls and state changes (recording_device.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlatformWindow;
struct Vertex;

// 4x4 matrix in row-vector convention (v' = v * M), m[row][col].
struct Matrix4 {
    float m[4][4];
    static Matrix4 Identity();
};

// A texture. `pixels` (ARGB rows) is the memory copy the engine fills before
// creating it and reads or writes while it is locked. A device that keeps the
// picture on the graphics side (OpenGL) lets the copy go once it is uploaded
// and reads it back for a lock: a level's pictures would otherwise be held
// twice, some 170 MB.
struct TextureObject {
    int width = 0;              // device size (power of two)
    int height = 0;
    bool renderTarget = false;
    bool hasDepth = false;      // render target with its own depth surface
    std::vector<uint32_t> pixels;
    bool locked = false;
    bool lockReadOnly = false;
    int lockLeft = 0, lockTop = 0, lockWidth = 0, lockHeight = 0;
    std::vector<uint32_t> lockBuffer;  // the locked rectangle, row by row
    uint32_t glTexture = 0;
    uint32_t glFramebuffer = 0;
    uint32_t glDepth = 0;
};

// A GLSL shader: a pixel shader replaces the fragment stage, a vertex shader
// the vertex stage of the device's own program. Sources see the attributes
// inPos, inColor (B, G, R, A bytes), inUv, the matrices uViewProj and
// WorldViewProj, TexTransform, the samplers uTexture (stage 0) and uTexture1
// (stage 1), and write outColor.
struct ShaderObject {
    bool pixel = true;
    std::string source;
    std::string entry;
    uint32_t glShader = 0;
    std::vector<std::pair<std::string, float>> floats;  // uniform values to set
};

enum class BlendFactor { Zero, One, SrcAlpha, InvSrcAlpha, SrcColor };
enum class ColorOp { Modulate, Add, BlendCurrentAlpha };
enum class DeviceTransform { View, Projection };

struct DeviceParams {
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    bool depthBuffer = false;
    bool vsync = false;
};

struct DeviceCounters {
    int drawCalls = 0;
    int primitivesDrawn = 0;
    int textureBinds = 0;
    int blendChanges = 0;
    int colorOpChanges = 0;
    int depthWriteChanges = 0;
    int viewportChanges = 0;
    int transformChanges = 0;
    int renderTargetChanges = 0;
    int clears = 0;
    int presents = 0;
    int vertexBufferLocks = 0;
    int texelExactDraws = 0;  // draws marked texel-exact (taken unfiltered by OpenGL)
};

// The last values handed to the device (what a test or a debugger wants to see).
struct DeviceStateRecord {
    BlendFactor srcBlend = BlendFactor::SrcAlpha;
    BlendFactor dstBlend = BlendFactor::InvSrcAlpha;
    ColorOp colorOp = ColorOp::Modulate;
    bool depthWrite = false;
    TextureObject* texture = nullptr;
    int viewport[4] = {0, 0, 0, 0};
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual bool Create(PlatformWindow* window, const DeviceParams& params) = 0;
    virtual bool Reset(const DeviceParams& params) = 0;
    virtual void Destroy() = 0;
    virtual std::string DriverName() const = 0;
    virtual std::string Description() const = 0;

    // Textures (sizes are rounded up to powers of two by the caller's request).
    virtual bool CreateTexture(TextureObject* tex, int width, int height, bool renderTarget, bool depth) = 0;
    virtual void ReleaseTexture(TextureObject* tex) = 0;
    virtual void UploadTexture(TextureObject* tex) = 0;  // after the pixels changed
    // Makes `pixels` hold the texture's picture (before a lock); a device that
    // keeps the copy all along has nothing to do.
    virtual void FetchPixels(TextureObject*) {}
    // The memory copy is no longer needed (after a lock that only read).
    virtual void DropPixels(TextureObject*) {}

    // The dynamic vertex buffer: 4000 vertices, the index buffer holds quads.
    virtual bool CreateBuffers(int vertexCount, const uint16_t* indices, int indexCount) = 0;
    virtual void ReleaseBuffers() = 0;
    virtual Vertex* LockVertices() = 0;
    virtual void UnlockVertices() = 0;

    // The next draw's quads are unrotated, unflipped, unscaled and lie on whole
    // pixels and texels, so every pixel samples a texel's centre: filtering
    // changes nothing there, and a device may sample them unfiltered (the
    // same picture, and far cheaper on a software rasteriser). Not a state:
    // it holds for one draw.
    virtual void SetTexelExact(bool) {}

    // Drawing from the start of the vertex buffer.
    virtual void DrawIndexedQuads(int quads) = 0;
    virtual void DrawTriangles(int triangles) = 0;
    virtual void DrawLines(int lines) = 0;

    // States (set only when they change).
    virtual void SetBlend(BlendFactor src, BlendFactor dst) = 0;
    virtual void SetDepthWrite(bool on) = 0;
    virtual void SetDepthTest(bool on) = 0;
    virtual void SetColorOp(ColorOp op) = 0;
    virtual void SetTexture(int stage, TextureObject* tex) = 0;
    virtual void SetLinearFilter(bool linear) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void SetTransform(DeviceTransform which, const Matrix4& m) = 0;
    virtual Matrix4 GetTransform(DeviceTransform which) const = 0;
    // Null: the screen back buffer.
    virtual bool SetRenderTarget(TextureObject* target) = 0;

    virtual void Clear(uint32_t argb, bool depth) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void Present() = 0;

    // Custom shaders (null: the device's own stage).
    virtual bool CompileShader(ShaderObject* shader, std::string* log) = 0;
    virtual void ReleaseShader(ShaderObject* shader) = 0;
    virtual void SetShaders(ShaderObject* pixel, ShaderObject* vertex) = 0;

    // The back buffer as ARGB rows, top row first.
    virtual bool ReadBackBuffer(std::vector<uint32_t>* argb, int* width, int* height) = 0;

    const DeviceCounters& Counters() const { return counters_; }
    void ResetCounters() { counters_ = DeviceCounters{}; }
    const DeviceStateRecord& LastState() const { return last_; }

protected:
    DeviceCounters counters_;
    DeviceStateRecord last_;
};

namespace platform {

enum class GraphicsBackend { OpenGL, Recording };

// Chooses the backend for devices made from now on (tests pick Recording).
void SelectGraphicsBackend(GraphicsBackend backend);
GraphicsBackend SelectedGraphicsBackend();
GraphicsDevice* CreateGraphicsDevice();

// Smallest power of two >= n (n >= 1).
int RoundUpPowerOfTwo(int n);

}  // namespace platform
