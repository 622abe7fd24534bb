// engine_graphics.cpp — the graphics service: device start and restore,
// scenes, render batching, blend modes, clipping and transforms, textures and
// render targets.
//
// Batching: every 2D primitive is copied into one dynamic vertex buffer that
// stays open for the whole scene. A draw call happens only when the primitive
// type, texture or blend mode changes, the buffer is full, clipping,
// transform or shaders change, or the scene ends. Quads share a static index
// buffer, so each quad costs four vertices.
#include "engine_impl.h"

#include "../platform/matrix_math.h"
#include "../platform/image_codec.h"
#include "../platform/text.h"
#include "../platform/window.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Indexed by format rank. Ranks 1 to 3 are 16-bit formats, 4 and 5 are 32-bit ones, and 0 means no
// known format; GfxStart takes a higher rank as the better mode.
const wchar_t* const FORMAT_NAMES[] = {L"UNKNOWN", L"R5G6B5", L"X1R5G5B5", L"A1R5G5B5", L"X8R8G8B8", L"A8R8G8B8"};

int DepthForRank(int rank) { return rank < FORMAT_X8R8G8B8 ? 16 : 32; }

// Only size, depth buffer and vsync reach the device; the format rank, windowed and swapCopy stay
// behind in PresentParams.
DeviceParams ToDeviceParams(const PresentParams& p) {
    DeviceParams d;
    d.backBufferWidth = p.width;
    d.backBufferHeight = p.height;
    d.depthBuffer = p.depth;
    d.vsync = p.vsync;
    return d;
}

// Each quad takes four vertices and six indices: quad 1 gets 4, 5, 6, 6, 7, 4. The indices hold 16
// bits, so MAX_QUADS_PER_BATCH can be at most 16384, whose last vertex is 65535.
std::vector<uint16_t> QuadIndices() {
    std::vector<uint16_t> indices(QUAD_INDEX_COUNT);
    for (int n = 0; n < MAX_QUADS_PER_BATCH; ++n) {
        uint16_t base = static_cast<uint16_t>(n * 4);
        uint16_t* i = &indices[static_cast<size_t>(n) * 6];
        i[0] = base;
        i[1] = base + 1;
        i[2] = base + 2;
        i[3] = base + 2;
        i[4] = base + 3;
        i[5] = base;
    }
    return indices;
}

}  // namespace

// ---- Start, set-up, restore, release ------------------------------------------------

bool Engine_Impl::GfxStart() {
    gfx.device = platform::CreateGraphicsDevice();
    if (!gfx.device) {
        PostError(L"Can't create D3D interface");
        return false;
    }

    int desktopRank = platform::DesktopFormatRank();
    if (!desktopRank) {
        PostError(L"Can't determine desktop video mode");
        // A window takes over the desktop format, so it cannot start without one; full screen
        // picks its own format below.
        if (windowed) return false;
    }

    gfx.windowedParams = PresentParams{};
    gfx.windowedParams.width = windowWidth;
    gfx.windowedParams.height = windowHeight;
    gfx.windowedParams.formatRank = desktopRank;
    gfx.windowedParams.windowed = true;
    gfx.windowedParams.swapCopy = true;
    gfx.windowedParams.depth = zBuffer;

    // Full-screen format: the best mode of the window size (16-bit only when asked for).
    int bestRank = 0;
    for (int i = 0, n = platform::DisplayModeCount(); i < n; ++i) {
        int w = 0, h = 0, rank = 0;
        if (!platform::DisplayMode(i, &w, &h, &rank)) continue;
        if (w != windowWidth || h != windowHeight) continue;
        if (screenBpp == 16 && rank > 3) continue;
        if (rank > bestRank) bestRank = rank;
    }
    if (!bestRank) {
        PostError(L"Can't find appropriate full screen video mode");
        // Start goes on after this error. The rank has to be a valid index into FORMAT_NAMES in
        // any case, because the log line below uses it.
        bestRank = FORMAT_X8R8G8B8;
    }
    gfx.fullscreenFormatRank = bestRank;

    gfx.fullscreenParams = PresentParams{};
    gfx.fullscreenParams.width = screenWidth;
    gfx.fullscreenParams.height = screenHeight;
    gfx.fullscreenParams.formatRank = bestRank;
    gfx.fullscreenParams.depth = zBuffer;
    gfx.fullscreenParams.vsync = fpsSetting == ENGINE_FPS_VSYNC;

    gfx.activeParams = windowed ? &gfx.windowedParams : &gfx.fullscreenParams;
    screenBpp = DepthForRank(gfx.activeParams->formatRank);

    if (!gfx.device->Create(hwnd, ToDeviceParams(*gfx.activeParams))) {
        PostError(L"Can't create D3D device");
        delete gfx.device;
        gfx.device = nullptr;
        return false;
    }
    gfx.created = true;
    System_Log(L"D3D Driver: %S", gfx.device->DriverName().c_str());
    System_Log(L"Description: %S", gfx.device->Description().c_str());
    System_Log(L"Version: %d.%d.%d.%d", 0, 0, 0, 0);
    System_Log(L"Mode: %d x %d x %s\n", screenWidth, screenHeight, FORMAT_NAMES[bestRank]);

    gfx.vertexArray = nullptr;
    gfx.textures = nullptr;
    gfx.currentTarget = nullptr;
    // View and projection have to be ready before GfxDeviceSetup, which sends both to the device.
    GfxSetProjection(windowed ? windowWidth : screenWidth, windowed ? windowHeight : screenHeight);
    gfx.view = Matrix4::Identity();
    gfx.pixelShader = gfx.vertexShader = nullptr;
    gfx.effect = nullptr;

    if (!GfxDeviceSetup()) return false;
    gfx.device->Clear(0, zBuffer);
    return true;
}

// Shared by start and restore: creates the buffers and target textures and brings the device
// states in step with the gfx fields. The drawing calls change a state only when it differs from
// those fields, so a mismatch here would leave a wrong state in force.
bool Engine_Impl::GfxDeviceSetup() {
    GraphicsDevice* d = gfx.device;
    d->SetRenderTarget(nullptr);
    // GfxRestore releases the device side of each target but keeps its record. The texture is made
    // again inside the same TextureObject, so handles held by the game stay valid.
    for (TargetRecord* t = gfx.targets; t; t = t->next) d->CreateTexture(t->tex, t->width, t->height, true, t->depth);

    std::vector<uint16_t> indices = QuadIndices();
    if (!d->CreateBuffers(VERTEX_BUFFER_SIZE, indices.data(), QUAD_INDEX_COUNT)) {
        PostError(L"Can't create D3D vertex buffer");
        return false;
    }
    d->SetDepthTest(zBuffer);
    // The blend factors, depth writing and colour operation set here are BLEND_DEFAULT spelled
    // out; GfxApplyBlend later sends only the differences from it.
    d->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
    d->SetDepthWrite(false);
    d->SetColorOp(ColorOp::Modulate);
    d->SetTexture(0, nullptr);
    d->SetLinearFilter(textureFilter);

    gfx.primCount = 0;
    gfx.primType = PRIM_QUADS;
    gfx.blendMode = BLEND_DEFAULT;
    gfx.texture = nullptr;
    d->SetTransform(DeviceTransform::View, gfx.view);
    d->SetTransform(DeviceTransform::Projection, gfx.projection);
    return true;
}

// Render targets and buffers are released before Reset, and GfxDeviceSetup creates them again. A
// batch in progress is lost, since vertexArray becomes null, and drawing has no effect until the
// next Gfx_BeginScene.
bool Engine_Impl::GfxRestore() {
    if (!gfx.device) return false;
    for (TargetRecord* t = gfx.targets; t; t = t->next) gfx.device->ReleaseTexture(t->tex);
    gfx.device->ReleaseBuffers();
    gfx.vertexArray = nullptr;
    gfx.currentTarget = nullptr;
    if (!gfx.device->Reset(ToDeviceParams(*gfx.activeParams))) return false;
    // Managed textures survive a reset; bring their device copies back.
    for (TextureRecord* r = gfx.textures; r; r = r->next) gfx.device->UploadTexture(r->tex);
    bool ok = GfxDeviceSetup();
    // The game's callback comes last, when buffers, textures and targets exist again, and its
    // result decides whether the restore counts as successful.
    if (ok && gfxRestoreFunc) return gfxRestoreFunc();
    return ok;
}

// Texture_Free and Target_Free unlink the record they are given, which is what ends the two loops.
// Both still call the device, so it is destroyed after them.
void Engine_Impl::GfxRelease() {
    if (!gfx.device) return;
    while (gfx.textures) Texture_Free(gfx.textures->tex);
    while (gfx.targets) Target_Free(gfx.targets);
    gfx.device->ReleaseBuffers();
    gfx.vertexArray = nullptr;
    gfx.device->Destroy();
    delete gfx.device;
    gfx.device = nullptr;
    gfx.created = false;
}

// Maps pixel coordinates with y pointing down: y is negated and lifted by the height, then the
// orthographic matrix covers 0 to width and 0 to height. For height 600, y = 0 lands at 600.5 and
// y = 600 at 0.5. The half pixel matches the Direct3D 9 rule that pixel centres lie on whole
// coordinates.
void Engine_Impl::GfxSetProjection(int width, int height) {
    Matrix4 m = MatrixMultiply(MatrixScaling(1.0f, -1.0f, 1.0f),
                               MatrixTranslation(-0.5f, static_cast<float>(height) + 0.5f, 0.0f));
    gfx.projection = MatrixMultiply(m, MatrixOrthoOffCenterLH(0, static_cast<float>(width), 0,
                                                              static_cast<float>(height), 0.0f, 1.0f));
    if (gfx.device) gfx.device->SetTransform(DeviceTransform::Projection, gfx.projection);
}

// ---- Scenes and batching --------------------------------------------------------------------

bool Engine_Impl::Gfx_BeginScene(TargetHandle target) {
    if (!gfx.device) return false;
    if (gfx.vertexArray) {
        PostError(L"Gfx_BeginScene: Scene is already being rendered");
        return false;
    }
    // With an unchanged target the view and projection, and so a transform set earlier, carry over
    // from the last scene.
    if (target != gfx.currentTarget) {
        if (!gfx.device->SetRenderTarget(target ? target->tex : nullptr)) {
            PostError(L"Gfx_BeginScene: Can't set render target");
            return false;
        }
        gfx.device->SetDepthTest(target ? target->depth : zBuffer);
        if (target) GfxSetProjection(target->width, target->height);
        else GfxSetProjection(windowed ? windowWidth : screenWidth, windowed ? windowHeight : screenHeight);
        gfx.view = Matrix4::Identity();
        gfx.device->SetTransform(DeviceTransform::View, gfx.view);
        gfx.currentTarget = target;
    }
    gfx.device->BeginScene();
    gfx.vertexArray = gfx.device->LockVertices();
    return gfx.vertexArray != nullptr;
}

void Engine_Impl::Gfx_EndScene() {
    if (!gfx.device || !gfx.vertexArray) return;
    gfx.pixelShader = gfx.vertexShader = nullptr;
    gfx.effect = nullptr;
    // The last batch is drawn while its shaders are still set on the device; they are removed only
    // afterwards.
    GfxFlush(true);
    gfx.device->SetShaders(nullptr, nullptr);
    gfx.device->EndScene();
    if (!gfx.currentTarget) gfx.device->Present();
}

namespace {

// A quad that maps its texture's texels one to one onto whole pixels, the way
// sprites are drawn unrotated and unscaled: each pixel centre falls on a texel
// centre. Sprites flipped, turned or scaled, and quads off the pixel grid, are not.
bool TexelExact(const Quad& quad) {
    if (!quad.tex) return false;
    const Vertex* v = quad.v;
    const auto w = static_cast<float>(quad.tex->width), h = static_cast<float>(quad.tex->height);
    constexpr float TOLERANCE = 1e-3f;  // of a pixel
    auto same = [](float a, float b) { return std::fabs(a - b) < TOLERANCE; };
    auto whole = [](float a) { return std::fabs(a - std::round(a)) < TOLERANCE; };
    // Edges must be upright in pixels and in the texture, the texel span must equal the pixel
    // span, and the first corner must be on a whole pixel and texel. For 32 pixels showing tx 0.25
    // to 0.375 of a texture 256 wide, 0.125 * 256 = 32 passes; flipped, the texel span is -32 and
    // fails.
    return same(v[0].y, v[1].y) && same(v[2].y, v[3].y) && same(v[0].x, v[3].x) && same(v[1].x, v[2].x) &&
           same(v[0].ty, v[1].ty) && same(v[2].ty, v[3].ty) && same(v[0].tx, v[3].tx) && same(v[1].tx, v[2].tx) &&
           same(v[1].x - v[0].x, (v[1].tx - v[0].tx) * w) && same(v[3].y - v[0].y, (v[3].ty - v[0].ty) * h) &&
           whole(v[0].x) && whole(v[0].y) && whole(v[0].tx * w) && whole(v[0].ty * h);
}

}  // namespace

// Hands the waiting primitives to the device as one draw call and starts an empty batch. Code that
// changes a device state flushes first, because the waiting primitives belong to the old state.
// With endScene the buffer stays closed, and the null vertexArray marks the scene as over.
void Engine_Impl::GfxFlush(bool endScene) {
    if (!gfx.vertexArray) return;
    // The buffer is unlocked for drawing and locked anew for the next batch, so pointers into it
    // from before, such as the one Gfx_StartBatch returned, are stale after a flush.
    gfx.device->UnlockVertices();
    if (gfx.primCount) {
        switch (gfx.primType) {
            case PRIM_QUADS:
                gfx.device->SetTexelExact(gfx.batchTexelExact);
                gfx.device->DrawIndexedQuads(gfx.primCount);
                break;
            case PRIM_TRIPLES: gfx.device->DrawTriangles(gfx.primCount); break;
            case PRIM_LINES: gfx.device->DrawLines(gfx.primCount); break;
            default: break;
        }
    }
    gfx.primCount = 0;
    // An empty batch counts as exact; the first quad that fails the test clears the flag.
    gfx.batchTexelExact = true;
    gfx.vertexArray = endScene ? nullptr : gfx.device->LockVertices();
}

// Works from the bits that changed, so an unchanged state costs no device call. Going from
// BLEND_DEFAULT (2) to 6 changes only bit 4, and just the depth writing is set. Callers flush
// first.
void Engine_Impl::GfxApplyBlend(int mode) {
    int changed = mode ^ gfx.blendMode;
    GraphicsDevice* d = gfx.device;
    if (changed & BLEND_DARKEN) {
        if (mode & BLEND_DARKEN) {
            d->SetBlend(BlendFactor::Zero, BlendFactor::SrcColor);
        } else {
            d->SetBlend(BlendFactor::SrcAlpha, (mode & BLEND_ALPHABLEND) ? BlendFactor::InvSrcAlpha : BlendFactor::One);
        }
    } else if (changed & BLEND_ALPHABLEND) {
        BlendFactor src = (mode & BLEND_DARKEN) ? BlendFactor::Zero : BlendFactor::SrcAlpha;
        d->SetBlend(src, (mode & BLEND_ALPHABLEND) ? BlendFactor::InvSrcAlpha : BlendFactor::One);
    }
    if (changed & BLEND_ZWRITE) d->SetDepthWrite((mode & BLEND_ZWRITE) != 0);
    if (changed & (BLEND_COLORADD | BLEND_DARKEN)) {
        if (mode & BLEND_COLORADD) d->SetColorOp(ColorOp::Add);
        else if (mode & BLEND_DARKEN) d->SetColorOp(ColorOp::BlendCurrentAlpha);
        else d->SetColorOp(ColorOp::Modulate);
    }
    gfx.blendMode = mode;
}

void Engine_Impl::Gfx_Clear(uint32_t color) {
    if (!gfx.device) return;
    bool depth = gfx.currentTarget ? gfx.currentTarget->depth : zBuffer;
    gfx.device->Clear(color, depth);
}

void Engine_Impl::Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float z) {
    if (!gfx.vertexArray) return;
    // Lines carry no texture and use the default blend, so a textured or otherwise blended batch
    // has to end first.
    if (gfx.primType != PRIM_LINES || gfx.primCount >= MAX_LINES_PER_BATCH || gfx.texture ||
        gfx.blendMode != BLEND_DEFAULT) {
        GfxFlush(false);
        gfx.primType = PRIM_LINES;
        if (gfx.blendMode != BLEND_DEFAULT) GfxApplyBlend(BLEND_DEFAULT);
        if (gfx.texture) {
            gfx.device->SetTexture(0, nullptr);
            gfx.texture = nullptr;
        }
    }
    // The enum value serves as vertices per line: the line with index 3 starts at vertex 6.
    Vertex* v = gfx.vertexArray + gfx.primCount * PRIM_LINES;
    v[0] = Vertex{x1, y1, z, color, 0.0f, 0.0f};
    v[1] = Vertex{x2, y2, z, color, 0.0f, 0.0f};
    ++gfx.primCount;
}

void Engine_Impl::Gfx_RenderTriple(const Triple* triple) {
    if (!gfx.vertexArray || !triple) return;
    // A full batch takes this path too, with all states unchanged; then the flush alone makes
    // room.
    if (gfx.primType != PRIM_TRIPLES || gfx.primCount >= MAX_TRIPLES_PER_BATCH || gfx.texture != triple->tex ||
        gfx.blendMode != triple->blend) {
        GfxFlush(false);
        gfx.primType = PRIM_TRIPLES;
        if (gfx.blendMode != triple->blend) GfxApplyBlend(triple->blend);
        if (gfx.texture != triple->tex) {
            gfx.device->SetTexture(0, triple->tex);
            gfx.texture = triple->tex;
        }
    }
    std::memcpy(gfx.vertexArray + gfx.primCount * PRIM_TRIPLES, triple->v, sizeof(Vertex) * PRIM_TRIPLES);
    ++gfx.primCount;
}

void Engine_Impl::Gfx_RenderQuad(const Quad* quad) {
    if (!gfx.vertexArray || !quad) return;
    if (gfx.primType != PRIM_QUADS || gfx.primCount >= MAX_QUADS_PER_BATCH || gfx.texture != quad->tex ||
        gfx.blendMode != quad->blend) {
        GfxFlush(false);
        gfx.primType = PRIM_QUADS;
        if (gfx.blendMode != quad->blend) GfxApplyBlend(quad->blend);
        if (gfx.texture != quad->tex) {
            gfx.device->SetTexture(0, quad->tex);
            gfx.texture = quad->tex;
        }
    }
    std::memcpy(gfx.vertexArray + gfx.primCount * PRIM_QUADS, quad->v, sizeof(Vertex) * PRIM_QUADS);
    ++gfx.primCount;
    // The flag belongs to the whole batch, so one scaled or turned quad switches it off for all
    // quads drawn in the same call.
    if (gfx.batchTexelExact && !TexelExact(*quad)) gfx.batchTexelExact = false;
}

// Starts a batch of its own even when type, texture and blend match the current one. primCount
// stays 0 until Gfx_FinishBatch, so a flush in between drops what the caller has written.
Vertex* Engine_Impl::Gfx_StartBatch(int prim_type, TexHandle tex, int blend, int* max_prim) {
    if (!gfx.vertexArray) return nullptr;
    if (prim_type != PRIM_LINES && prim_type != PRIM_TRIPLES && prim_type != PRIM_QUADS) return nullptr;
    GfxFlush(false);
    gfx.primType = prim_type;
    gfx.batchTexelExact = false;  // the caller writes the vertices
    if (gfx.blendMode != blend) GfxApplyBlend(blend);
    if (gfx.texture != tex) {
        gfx.device->SetTexture(0, tex);
        gfx.texture = tex;
    }
    // The buffer size counts vertices, so the room depends on the type: there is space for half as
    // many quads as lines.
    if (max_prim) *max_prim = VERTEX_BUFFER_SIZE / prim_type;
    return gfx.vertexArray;
}

void Engine_Impl::Gfx_FinishBatch(int nprim) {
    if (!gfx.vertexArray) return;
    int limit = VERTEX_BUFFER_SIZE / gfx.primType;
    // The clamp keeps the count within the vertex buffer. Nothing is drawn yet; the batch waits
    // for the next flush like any other.
    gfx.primCount = nprim < 0 ? 0 : (nprim > limit ? limit : nprim);
}

// ---- Clipping and transform ------------------------------------------------------------------

void Engine_Impl::Gfx_SetClipping(int x, int y, int w, int h) {
    if (!gfx.device) return;
    int targetW, targetH;
    if (gfx.currentTarget) {
        targetW = Texture_GetWidth(gfx.currentTarget->tex, false);
        targetH = Texture_GetHeight(gfx.currentTarget->tex, false);
    } else {
        targetW = windowed ? windowWidth : screenWidth;
        targetH = windowed ? windowHeight : screenHeight;
    }
    if (w == 0) {
        x = 0;
        y = 0;
        w = targetW;
        h = targetH;
    } else {
        // Cutting off the part left of or above the target shrinks the size by the same amount: x
        // = -10 with w = 100 becomes x = 0 with w = 90.
        if (x < 0) { w += x; x = 0; }
        if (y < 0) { h += y; y = 0; }
        if (x + w > targetW) w = targetW - x;
        if (y + h > targetH) h = targetH - y;
    }
    GfxFlush(false);
    gfx.device->SetViewport(x, y, w, h);
    // The viewport shrinks to the rectangle, so the projection has to cover the same part, or the
    // whole picture would be squeezed into it. Here y is negated without being lifted, hence the
    // negative bottom and top; for the full target the result equals that of GfxSetProjection.
    Matrix4 m = MatrixMultiply(MatrixScaling(1.0f, -1.0f, 1.0f), MatrixTranslation(-0.5f, 0.5f, 0.0f));
    gfx.projection = MatrixMultiply(m, MatrixOrthoOffCenterLH(static_cast<float>(x), static_cast<float>(x + w),
                                                              -static_cast<float>(y + h), -static_cast<float>(y),
                                                              0.0f, 1.0f));
    gfx.device->SetTransform(DeviceTransform::Projection, gfx.projection);
}

void Engine_Impl::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
    if (vscale == 0.0f) {
        gfx.view = Matrix4::Identity();
    } else {
        // The pivot goes to the origin for scaling and turning and then back, together with the
        // offset. Pivot and offset are rounded down, so a transform that neither scales nor turns
        // moves by whole pixels and keeps sprites on the pixel grid.
        float fx = std::floor(x), fy = std::floor(y);
        Matrix4 m = MatrixMultiply(MatrixTranslation(-fx, -fy, 0.0f), MatrixScaling(hscale, vscale, 1.0f));
        m = MatrixMultiply(m, MatrixRotationZ(-rot));
        gfx.view = MatrixMultiply(m, MatrixTranslation(fx + std::floor(dx), fy + std::floor(dy), 0.0f));
    }
    if (!gfx.device) return;
    GfxFlush(false);
    gfx.device->SetTransform(DeviceTransform::View, gfx.view);
}

// ---- Textures ------------------------------------------------------------------------------------

TexHandle Engine_Impl::Texture_Create(int width, int height) {
    if (!gfx.device || width <= 0 || height <= 0) {
        PostError(L"Can't create texture");
        return nullptr;
    }
    auto* tex = new TextureObject;
    if (!gfx.device->CreateTexture(tex, platform::RoundUpPowerOfTwo(width), platform::RoundUpPowerOfTwo(height),
                                   false, false)) {
        delete tex;
        PostError(L"Can't create texture");
        return nullptr;
    }
    return tex;
}

TexHandle Engine_Impl::Texture_Load(const void* source, uint32_t size, bool mipmap) {
    (void)mipmap;  // one level: the 2D game draws at 1:1
    const void* data = source;
    void* owned = nullptr;
    uint32_t length = size;
    // Size 0 marks source as a file name. The block loaded for it is freed here, while a block
    // passed in stays with the caller.
    if (size == 0) {
        if (!source) return nullptr;
        owned = Resource_Load(static_cast<const wchar_t*>(source), &length);
        data = owned;
    }
    platform::Image image;
    bool decoded = data && platform::DecodeImage(data, length, &image);
    if (owned) Resource_Free(owned);

    TextureObject* tex = nullptr;
    if (decoded && gfx.device) {
        tex = new TextureObject;
        int w = platform::RoundUpPowerOfTwo(image.width), h = platform::RoundUpPowerOfTwo(image.height);
        // A 100 x 60 picture goes into the top-left corner of a 128 x 64 texture, and the padding
        // is transparent black. Rows are copied one by one because the two widths can differ.
        tex->pixels.assign(static_cast<size_t>(w) * h, 0);
        for (int row = 0; row < image.height; ++row)
            std::memcpy(&tex->pixels[static_cast<size_t>(row) * w], &image.argb[static_cast<size_t>(row) * image.width],
                        static_cast<size_t>(image.width) * 4);
        if (!gfx.device->CreateTexture(tex, w, h, false, false)) {
            delete tex;
            tex = nullptr;
        }
    }
    if (!tex) {
        PostError(L"Can't create texture");
        return nullptr;
    }
    // The record keeps the picture's own size for image_size queries and puts the texture on the
    // list that GfxRestore uploads and GfxRelease frees.
    auto* record = new TextureRecord{tex, image.width, image.height, gfx.textures};
    gfx.textures = record;
    return tex;
}

void Engine_Impl::Texture_Free(TexHandle tex) {
    if (!tex) return;
    // The link points at whatever holds the record's address, so the head of the list and an inner
    // record are removed the same way.
    for (TextureRecord** link = &gfx.textures; *link; link = &(*link)->next) {
        if ((*link)->tex == tex) {
            TextureRecord* dead = *link;
            *link = dead->next;
            delete dead;
            break;
        }
    }
    GfxStopUsingTexture(tex);
    if (gfx.device) gfx.device->ReleaseTexture(tex);
    delete tex;
}

// Clearing gfx.texture matters beyond the unbinding: a new texture at the freed address would
// otherwise compare equal to it and not be bound.
void Engine_Impl::GfxStopUsingTexture(TexHandle tex) {
    if (gfx.texture != tex) return;
    GfxFlush(false);
    if (gfx.device) gfx.device->SetTexture(0, nullptr);
    gfx.texture = nullptr;
}

int Engine_Impl::Texture_GetWidth(TexHandle tex, bool image_size) {
    if (!tex) return 0;
    // The picture size is known only from the records of Texture_Load; a texture without a record
    // gives 0.
    if (image_size) {
        for (TextureRecord* r = gfx.textures; r; r = r->next)
            if (r->tex == tex) return r->width;
        return 0;
    }
    return tex->width;
}

int Engine_Impl::Texture_GetHeight(TexHandle tex, bool image_size) {
    if (!tex) return 0;
    if (image_size) {
        for (TextureRecord* r = gfx.textures; r; r = r->next)
            if (r->tex == tex) return r->height;
        return 0;
    }
    return tex->height;
}

uint32_t* Engine_Impl::Texture_Lock(TexHandle tex, bool read_only, int left, int top, int width, int height) {
    if (!tex) return nullptr;
    if (tex->renderTarget || tex->locked) {
        PostError(L"Can't lock texture");
        return nullptr;
    }
    if (width && height) {
        if (left < 0 || top < 0 || width < 0 || height < 0 || left + width > tex->width || top + height > tex->height) {
            PostError(L"Can't lock texture");
            return nullptr;
        }
    } else {
        left = top = 0;
    }
    if (gfx.device) gfx.device->FetchPixels(tex);
    // The returned pointer indexes into tex->pixels, so the lock fails unless a full picture is
    // there after the fetch.
    if (tex->pixels.size() != static_cast<size_t>(tex->width) * tex->height) {
        PostError(L"Can't lock texture");
        return nullptr;
    }
    tex->locked = true;
    tex->lockReadOnly = read_only;
    // Rows keep the texture's pitch: the rectangle starts inside the full picture.
    return &tex->pixels[static_cast<size_t>(top) * tex->width + left];
}

void Engine_Impl::Texture_Unlock(TexHandle tex) {
    if (!tex || !tex->locked) return;
    tex->locked = false;
    if (!gfx.device) return;
    // A read-only lock ends without an upload, so changes made through the pointer do not reach
    // the device.
    if (tex->lockReadOnly) {
        gfx.device->DropPixels(tex);
    } else {
        // Primitives still waiting were drawn by the game with the old picture, so they go out
        // before the upload.
        if (gfx.texture == tex) GfxFlush(false);
        gfx.device->UploadTexture(tex);
    }
}

// ---- Render targets ------------------------------------------------------------------------------

TargetHandle Engine_Impl::Target_Create(int width, int height, bool zbuffer) {
    if (!gfx.device || width <= 0 || height <= 0) {
        PostError(L"Can't create render target texture");
        return nullptr;
    }
    auto* tex = new TextureObject;
    int w = platform::RoundUpPowerOfTwo(width), h = platform::RoundUpPowerOfTwo(height);
    if (!gfx.device->CreateTexture(tex, w, h, true, zbuffer)) {
        delete tex;
        PostError(zbuffer ? L"Can't create render target depth buffer" : L"Can't create render target texture");
        return nullptr;
    }
    auto* target = new TargetRecord{tex->width, tex->height, tex, zbuffer, gfx.targets};
    gfx.targets = target;
    return target;
}

void Engine_Impl::Target_Free(TargetHandle target) {
    if (!target) return;
    for (TargetRecord** link = &gfx.targets; *link; link = &(*link)->next) {
        if (*link == target) {
            *link = target->next;
            break;
        }
    }
    if (gfx.currentTarget == target) {
        GfxFlush(false);  // a batch still waiting draws into it
        gfx.currentTarget = nullptr;
    }
    GfxStopUsingTexture(target->tex);
    if (gfx.device) gfx.device->ReleaseTexture(target->tex);
    // Target textures are not on the gfx.textures list, so the target itself has to delete its
    // texture.
    delete target->tex;
    delete target;
}

TexHandle Engine_Impl::Target_GetTexture(TargetHandle target) { return target ? target->tex : nullptr; }

GraphicsDevice* Engine_Impl::Gfx_GetDevice() { return gfx.device; }
