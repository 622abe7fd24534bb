// gl_device.cpp — the graphics device on OpenGL 3.3 (core profile) through
// libepoxy. The screen is the window's own back buffer; render targets are
// frame buffers drawn upside down so their first row is the top. Pixel
// centres follow the engine's convention (integer coordinates), so the
// device shifts geometry by half a pixel.
//
// How a batch reaches the GPU (the vertex buffer path), best first:
// - persistent: one buffer mapped once for the device's life (buffer storage,
//   GL 4.4); the engine writes its batch straight into it.
// - map: the same ring, mapped for each batch without waiting for the GPU.
// - copy: the batch is written to memory and uploaded into a fresh buffer at
//   each draw (the plain path every GL 3.3 device has).
// The two ring paths hand out batches one after another through a ring cut
// into regions; leaving a region puts a fence behind its draws, and a region is
// written again only once its fence has passed. FURROWLY_GL_BUFFERS=persistent,
// map or copy forces a path (a path the driver lacks falls back to the next).
//
// In the browser (WebGL2, an OpenGL ES 3.0) the device takes the copy path,
// compiles its shaders in the ES dialect, uploads pictures as RGBA (ES has no
// BGRA upload) and keeps each picture's memory copy, since ES cannot read a
// texture back.
#include "graphics_device.h"
#include "matrix_math.h"

#include "vertex.h"
#ifdef __EMSCRIPTEN__
#include "browser.h"
#endif
#include "window_internal.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Longest wait for the frame before the one just presented (1 s).
constexpr GLuint64 FRAME_WAIT_NS = 1000000000;

// The ring of the two mapped paths: regions of whole batches.
constexpr int RING_REGIONS = 4;
constexpr int BATCHES_PER_REGION = 10;

// uClip is view x projection with the half-pixel shift, the flip for texture
// targets and the depth range folded in (clip space of GL), made once per change.
#ifdef __EMSCRIPTEN__
#define FURROWLY_GLSL_VERSION "#version 300 es\nprecision highp float;\n"
#else
#define FURROWLY_GLSL_VERSION "#version 330 core\n"
#endif
const char* kVertexShader = FURROWLY_GLSL_VERSION R"(
layout(location = 0) in vec3 inPos;
layout(location = 1) in vec4 inColor;   // bytes B, G, R, A
layout(location = 2) in vec2 inUv;
uniform mat4 uClip;                     // row-vector convention, uploaded transposed
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = vec4(inPos, 1.0) * uClip;
    vColor = inColor.zyxw;
    vUv = inUv;
}
)";

enum class BufferPath { Persistent, Map, Copy };

const char* BufferPathName(BufferPath path) {
    switch (path) {
        case BufferPath::Persistent: return "persistent";
        case BufferPath::Map: return "map";
        case BufferPath::Copy: return "copy";
    }
    return "copy";
}

// The best path the driver has, or the one FURROWLY_GL_BUFFERS asks for.
BufferPath ChooseBufferPath() {
#ifdef __EMSCRIPTEN__
    return BufferPath::Copy;  // WebGL2 maps no buffers
#else
    const bool storage = epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage");
    const char* forced = std::getenv("FURROWLY_GL_BUFFERS");
    if (forced && std::strcmp(forced, "copy") == 0) return BufferPath::Copy;
    if (forced && std::strcmp(forced, "map") == 0) return BufferPath::Map;
    return storage ? BufferPath::Persistent : BufferPath::Map;
#endif
}

// The fragment stage is compiled in variants (colour operation, texture or
// not, alpha test or not) so each draw runs the shortest program.
const char* kFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
#if HAS_TEXTURE
    vec4 t = texture(uTexture, vUv);
#else
    vec4 t = vec4(1.0);
#endif
#if COLOR_OP == 1
    vec4 c = vec4(min(t.rgb + vColor.rgb, vec3(1.0)), t.a * vColor.a);
#elif COLOR_OP == 2
    vec4 c = vec4(mix(vColor.rgb, t.rgb, vColor.a), t.a * vColor.a);
#else
    vec4 c = t * vColor;
#endif
#if ALPHA_TEST
    if (c.a * 255.0 < 0.5) discard;     // reference 1, greater-or-equal
#endif
    outColor = c;
}
)";

std::string FragmentVariant(int colorOp, bool texture, bool alphaTest) {
    return FURROWLY_GLSL_VERSION "#define COLOR_OP " + std::to_string(colorOp) + "\n#define HAS_TEXTURE " +
           (texture ? "1" : "0") + "\n#define ALPHA_TEST " + (alphaTest ? "1" : "0") + "\n" + kFragmentShader;
}

const Matrix4 IDENTITY = Matrix4::Identity();

size_t PixelCount(const TextureObject* tex) { return static_cast<size_t>(tex->width) * tex->height; }

GLenum GlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
    }
    return GL_ONE;
}

#ifdef __EMSCRIPTEN__
// Pictures are 0xAARRGGBB words (bytes B, G, R, A); ES takes only R, G, B, A.
std::vector<uint32_t> SwapRedBlue(const uint32_t* argb, size_t count) {
    std::vector<uint32_t> out(argb, argb + count);
    for (uint32_t& p : out) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    return out;
}
#endif

// Uploads a whole picture into the bound texture (create: a new image).
void UploadPicture(bool create, int width, int height, const uint32_t* argb) {
#ifdef __EMSCRIPTEN__
    std::vector<uint32_t> rgba = SwapRedBlue(argb, static_cast<size_t>(width) * height);
    if (create) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
#else
    if (create) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    else glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, argb);
#endif
}

// Reads the bound frame buffer's pixels (bottom row first) as 0xAARRGGBB words.
void ReadFramePixels(int width, int height, uint32_t* argb) {
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
#ifdef __EMSCRIPTEN__
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, argb);
    std::vector<uint32_t> swapped = SwapRedBlue(argb, static_cast<size_t>(width) * height);
    std::copy(swapped.begin(), swapped.end(), argb);
#else
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, argb);
#endif
}

GLuint CompileGlShader(GLenum kind, const char* source, std::string* log = nullptr) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (log) {
            char text[1024] = {};
            glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
            *log = text;
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

class GLDevice final : public GraphicsDevice {
public:
    ~GLDevice() override { Destroy(); }

    bool Create(PlatformWindow* window, const DeviceParams& params) override {
        window_ = window;
        if (!window_ || !window_->sdl) return false;
        context_ = SDL_GL_CreateContext(window_->sdl);
        if (!context_) return false;
        SDL_GL_MakeCurrent(window_->sdl, context_);
        if (!BuildProgram()) return false;
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        // Stage 0 samples through one sampler object, so binding a texture
        // changes no texture parameters.
        glGenSamplers(1, &sampler_);
        glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindSampler(0, sampler_);
        glGenSamplers(1, &exactSampler_);
        glSamplerParameteri(exactSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(exactSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(exactSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(exactSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        exactBound_ = false;
        ApplyFilter();
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthFunc(GL_LEQUAL);
        return Reset(params);
    }

    bool Reset(const DeviceParams& params) override {
        params_ = params;
        SDL_GL_SetSwapInterval(params.vsync ? 1 : 0);
        return CreateScreenBuffer();
    }

    void Destroy() override {
        if (!context_) return;
        ReleaseBuffers();
        for (auto& byOp : variants_)
            for (auto& byTexture : byOp)
                for (GLuint& v : byTexture) {
                    if (v && v != program_) glDeleteProgram(v);
                    v = 0;
                }
        for (const auto& p : programs_) glDeleteProgram(p.program);
        programs_.clear();
        if (program_) glDeleteProgram(program_);
        if (defaultVs_) glDeleteShader(defaultVs_);
        if (defaultFs_) glDeleteShader(defaultFs_);
        defaultVs_ = defaultFs_ = 0;
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (sampler_) glDeleteSamplers(1, &sampler_);
        if (exactSampler_) glDeleteSamplers(1, &exactSampler_);
        sampler_ = exactSampler_ = 0;
        infos_.clear();
        info_ = nullptr;
        if (frameDone_) glDeleteSync(frameDone_);
        frameDone_ = nullptr;
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        program_ = vao_ = 0;
    }

    std::string DriverName() const override {
        const char* v = context_ ? reinterpret_cast<const char*>(glGetString(GL_VENDOR)) : nullptr;
        return v ? v : "OpenGL";
    }
    std::string Description() const override {
        const char* r = context_ ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
        const char* v = context_ ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
        return std::string(r ? r : "unknown renderer") + " (OpenGL " + (v ? v : "?") + ", " +
               BufferPathName(vbo_ ? path_ : ChooseBufferPath()) + " vertex buffer)";
    }

    bool CreateTexture(TextureObject* tex, int width, int height, bool renderTarget, bool depth) override {
        tex->width = width;
        tex->height = height;
        tex->renderTarget = renderTarget;
        tex->hasDepth = depth;
        if (tex->pixels.size() != static_cast<size_t>(width) * height) tex->pixels.assign(static_cast<size_t>(width) * height, 0);
        // Judge only this texture's calls: an error left by an earlier call is not ours.
        while (glGetError() != GL_NO_ERROR) {}
        glGenTextures(1, &tex->glTexture);
        glBindTexture(GL_TEXTURE_2D, tex->glTexture);
        UploadPicture(true, width, height, tex->pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        ApplyTextureFilter();
        boundTexture_ = nullptr;
        DropPixels(tex);
        if (renderTarget) {
            glGenFramebuffers(1, &tex->glFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, tex->glFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->glTexture, 0);
            if (depth) {
                glGenRenderbuffers(1, &tex->glDepth);
                glBindRenderbuffer(GL_RENDERBUFFER, tex->glDepth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, tex->glDepth);
            }
            bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            BindCurrentFramebuffer();
            if (!complete) {
                ReleaseTexture(tex);
                return false;
            }
        }
        if (glGetError() == GL_NO_ERROR) return true;
        ReleaseTexture(tex);  // the caller drops the object: nothing may stay on the driver's side
        return false;
    }

    void ReleaseTexture(TextureObject* tex) override {
        if (!tex || !context_) return;
        if (tex->renderTarget && tex->glTexture) {
            // Keep what was drawn, as a managed copy would.
            ReadTexture(tex);
        }
        if (boundTexture_ == tex) boundTexture_ = nullptr;
        if (texture_ == tex) texture_ = nullptr;  // the object is about to go
        if (currentTarget_ == tex) {
            currentTarget_ = nullptr;
            BindCurrentFramebuffer();
        }
        if (tex->glFramebuffer) glDeleteFramebuffers(1, &tex->glFramebuffer);
        if (tex->glDepth) glDeleteRenderbuffers(1, &tex->glDepth);
        if (tex->glTexture) glDeleteTextures(1, &tex->glTexture);
        tex->glFramebuffer = tex->glDepth = tex->glTexture = 0;
    }

    void UploadTexture(TextureObject* tex) override {
        // Without a memory copy the texture already holds its picture (a reset keeps the context).
        if (!tex->glTexture || tex->pixels.size() != PixelCount(tex)) return;
        glBindTexture(GL_TEXTURE_2D, tex->glTexture);
        UploadPicture(false, tex->width, tex->height, tex->pixels.data());
        boundTexture_ = nullptr;
        DropPixels(tex);
    }

    void FetchPixels(TextureObject* tex) override {
        if (!tex->glTexture || tex->pixels.size() == PixelCount(tex)) return;
        tex->pixels.resize(PixelCount(tex));
        ReadTexture(tex);
    }

    // Render targets keep theirs: a release reads what was drawn into it.
    // ES reads only frame buffers back, so in the browser every picture keeps its copy.
    void DropPixels(TextureObject* tex) override {
#ifndef __EMSCRIPTEN__
        if (!tex->renderTarget) std::vector<uint32_t>().swap(tex->pixels);
#endif
    }

    bool CreateBuffers(int vertexCount, const uint16_t* indices, int indexCount) override {
        if (vertexCount <= 0) return false;
        path_ = ChooseBufferPath();
        batchVertices_ = vertexCount;
        regionVertices_ = vertexCount * BATCHES_PER_REGION;
        cursor_ = 0;
        region_ = 0;
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto ringBytes = static_cast<GLsizeiptr>(sizeof(Vertex)) * regionVertices_ * RING_REGIONS;
#ifndef __EMSCRIPTEN__
        if (path_ == BufferPath::Persistent) {
            const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
            glBufferStorage(GL_ARRAY_BUFFER, ringBytes, nullptr, flags);
            ring_ = static_cast<Vertex*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, ringBytes, flags));
            if (!ring_) {
                // Storage is immutable: start again with a buffer for the next path.
                glDeleteBuffers(1, &vbo_);
                glGenBuffers(1, &vbo_);
                glBindBuffer(GL_ARRAY_BUFFER, vbo_);
                path_ = BufferPath::Map;
            }
        }
#endif
        if (path_ == BufferPath::Map) glBufferData(GL_ARRAY_BUFFER, ringBytes, nullptr, GL_STREAM_DRAW);
        if (path_ == BufferPath::Copy) {
            vertices_.assign(static_cast<size_t>(vertexCount), Vertex{});
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        }
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)), indices, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, col)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, tx)));
        return glGetError() == GL_NO_ERROR;
    }

    void ReleaseBuffers() override {
        if (!context_) return;
        for (GLsync& fence : regionFence_) {
            if (fence) glDeleteSync(fence);
            fence = nullptr;
        }
        if (vbo_) glDeleteBuffers(1, &vbo_);  // also ends a mapping
        if (ibo_) glDeleteBuffers(1, &ibo_);
        vbo_ = ibo_ = 0;
        ring_ = nullptr;
        mapped_ = false;
        batchVertices_ = 0;
        vertices_.clear();
    }

    Vertex* LockVertices() override {
        ++counters_.vertexBufferLocks;
        if (!vbo_) return nullptr;
        if (path_ == BufferPath::Copy) return vertices_.data();
        // A whole batch must fit in the current region; otherwise move on.
        if (cursor_ + batchVertices_ > (region_ + 1) * regionVertices_) {
            GLsync& behind = regionFence_[region_];
            if (behind) glDeleteSync(behind);
            behind = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            region_ = (region_ + 1) % RING_REGIONS;
            cursor_ = region_ * regionVertices_;
            GLsync& ahead = regionFence_[region_];
            if (ahead) {
                // Drawn a lap ago: in practice long done, so this rarely waits.
                while (glClientWaitSync(ahead, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NS) == GL_TIMEOUT_EXPIRED) {}
                glDeleteSync(ahead);
                ahead = nullptr;
            }
        }
        if (path_ == BufferPath::Persistent) return ring_ + cursor_;
#ifdef __EMSCRIPTEN__
        return nullptr;  // the copy path only
#else
        void* p = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(cursor_ * sizeof(Vertex)),
                                   static_cast<GLsizeiptr>(batchVertices_ * sizeof(Vertex)),
                                   GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
        mapped_ = p != nullptr;
        return static_cast<Vertex*>(p);
#endif
    }
    void UnlockVertices() override {
        if (!mapped_) return;
#ifndef __EMSCRIPTEN__
        glUnmapBuffer(GL_ARRAY_BUFFER);
#endif
        mapped_ = false;
    }

    void DrawIndexedQuads(int quads) override { Draw(GL_TRIANGLES, quads * 4, quads * 6, true, quads); }
    void DrawTriangles(int triangles) override { Draw(GL_TRIANGLES, triangles * 3, triangles * 3, false, triangles); }
    void DrawLines(int lines) override { Draw(GL_LINES, lines * 2, lines * 2, false, lines); }

    void SetBlend(BlendFactor src, BlendFactor dst) override {
        ++counters_.blendChanges;
        last_.srcBlend = src;
        last_.dstBlend = dst;
        glBlendFunc(GlFactor(src), GlFactor(dst));
    }
    void SetDepthWrite(bool on) override {
        ++counters_.depthWriteChanges;
        last_.depthWrite = on;
        glDepthMask(on ? GL_TRUE : GL_FALSE);
    }
    void SetDepthTest(bool on) override {
        if (on) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
    }
    void SetColorOp(ColorOp op) override {
        ++counters_.colorOpChanges;
        last_.colorOp = op;
        colorOp_ = op;
    }
    void SetTexture(int stage, TextureObject* tex) override {
        if (stage == 1) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, tex ? tex->glTexture : 0);
            glActiveTexture(GL_TEXTURE0);
            return;
        }
        if (stage != 0) return;
        ++counters_.textureBinds;
        texture_ = tex;
        last_.texture = tex;
    }
    void SetLinearFilter(bool linear) override {
        linear_ = linear;
        ApplyFilter();
    }
    void SetViewport(int x, int y, int width, int height) override {
        ++counters_.viewportChanges;
        ++uniformStamp_;
        last_.viewport[0] = x; last_.viewport[1] = y; last_.viewport[2] = width; last_.viewport[3] = height;
        viewport_[0] = x; viewport_[1] = y; viewport_[2] = width; viewport_[3] = height;
        ApplyViewport();
    }
    void SetTransform(DeviceTransform which, const Matrix4& m) override {
        ++counters_.transformChanges;
        ++uniformStamp_;
        (which == DeviceTransform::View ? view_ : projection_) = m;
        if (which == DeviceTransform::View) viewIdentity_ = std::memcmp(&m, &IDENTITY, sizeof m) == 0;
    }
    void SetTexelExact(bool exact) override { texelExact_ = exact; }
    Matrix4 GetTransform(DeviceTransform which) const override {
        return which == DeviceTransform::View ? view_ : projection_;
    }
    bool SetRenderTarget(TextureObject* target) override {
        ++counters_.renderTargetChanges;
        if (target && !target->glFramebuffer) return false;
        currentTarget_ = target;
        ++uniformStamp_;
        BindCurrentFramebuffer();
        int w = target ? target->width : params_.backBufferWidth;
        int h = target ? target->height : params_.backBufferHeight;
        SetViewport(0, 0, w, h);
        return true;
    }

    void Clear(uint32_t argb, bool depth) override {
        ++counters_.clears;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f,
                     ((argb >> 24) & 255) / 255.0f);
        GLboolean depthMask = GL_TRUE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glDepthMask(GL_TRUE);
#ifdef __EMSCRIPTEN__
        glClearDepthf(1.0f);
#else
        glClearDepth(1.0);
#endif
        glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
        glDepthMask(depthMask);
    }
    void BeginScene() override {}
    void EndScene() override {}

    void Present() override {
        ++counters_.presents;
        SDL_GL_SwapWindow(window_->sdl);
#ifdef __EMSCRIPTEN__
        platform::NoteFramePresented();
        return;  // the browser paces the frames; WebGL cannot wait on a fence
#endif
        // Like a device's queue, at most one presented frame is drawn behind
        // the one being built. With nothing pacing the swaps (offscreen, the
        // virtual clock) a software rasteriser would otherwise take frame
        // after frame ahead and keep the memory of every one it queued.
        if (frameDone_) {
            glClientWaitSync(frameDone_, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NS);
            glDeleteSync(frameDone_);
        }
        frameDone_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    bool ReadBackBuffer(std::vector<uint32_t>* argb, int* width, int* height) override {
        if (!context_) return false;
        int w = params_.backBufferWidth, h = params_.backBufferHeight;
        std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
        // Mesa keeps the back buffer's contents across a swap, so the frame
        // just presented can still be read here.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        ReadFramePixels(w, h, rows.data());
        BindCurrentFramebuffer();
        argb->resize(rows.size());
        for (int y = 0; y < h; ++y)
            std::memcpy(argb->data() + static_cast<size_t>(y) * w, rows.data() + static_cast<size_t>(h - 1 - y) * w,
                        static_cast<size_t>(w) * 4);
        *width = w;
        *height = h;
        return true;
    }

private:
    bool BuildProgram() {
        defaultVs_ = CompileGlShader(GL_VERTEX_SHADER, kVertexShader);
        defaultFs_ = CompileGlShader(GL_FRAGMENT_SHADER, FragmentVariant(0, true, false).c_str());
        if (!defaultVs_ || !defaultFs_) return false;
        program_ = Link(defaultVs_, defaultFs_);
        return program_ != 0 && UseProgram(program_);
    }

    GLuint Variant(int colorOp, bool texture, bool alphaTest) {
        GLuint& program = variants_[colorOp][texture ? 1 : 0][alphaTest ? 1 : 0];
        if (!program) {
            GLuint fs = CompileGlShader(GL_FRAGMENT_SHADER, FragmentVariant(colorOp, texture, alphaTest).c_str());
            program = fs ? Link(defaultVs_, fs) : 0;
            if (fs) glDeleteShader(fs);
            if (!program) program = program_;
        }
        return program;
    }

    GLuint Link(GLuint vs, GLuint fs) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "inPos");
        glBindAttribLocation(program, 1, "inColor");
        glBindAttribLocation(program, 2, "inUv");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            glDeleteProgram(program);
            return 0;
        }
        return program;
    }

    // A program's uniform places, looked up once at its first use.
    struct ProgramInfo {
        GLuint program = 0;
        GLint clip = -1, viewProj = -1, worldViewProj = -1, texTransform = -1;
        uint32_t stamp = 0;  // uniformStamp_ of its last upload (0: never)
    };

    bool UseProgram(GLuint program) {
        current_ = program;
        glUseProgram(program);
        for (ProgramInfo& info : infos_)
            if (info.program == program) {
                info_ = &info;
                return true;
            }
        ProgramInfo info;
        info.program = program;
        info.clip = glGetUniformLocation(program, "uClip");
        info.viewProj = glGetUniformLocation(program, "uViewProj");
        info.worldViewProj = glGetUniformLocation(program, "WorldViewProj");
        info.texTransform = glGetUniformLocation(program, "TexTransform");
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
        glUniform1i(glGetUniformLocation(program, "uTexture1"), 1);
        infos_.push_back(info);
        info_ = &infos_.back();
        return true;
    }

    void ForgetProgram(GLuint program) {
        for (auto it = infos_.begin(); it != infos_.end(); ++it)
            if (it->program == program) {
                infos_.erase(it);
                break;
            }
        info_ = nullptr;
        for (ProgramInfo& info : infos_)
            if (info.program == current_) info_ = &info;
    }

    // The matrices of the current program, uploaded only after a change.
    void UploadUniforms() {
        if (!info_ || info_->stamp == uniformStamp_) return;
        info_->stamp = uniformStamp_;
        Matrix4 vp = MatrixMultiply(view_, projection_);
        if (info_->clip >= 0) {
            // Half a pixel in clip units, the flip of texture targets, depth 0..1 -> -1..1.
            float hx = viewport_[2] ? 1.0f / viewport_[2] : 0.0f;
            float hy = viewport_[3] ? -1.0f / viewport_[3] : 0.0f;
            float flip = currentTarget_ ? -1.0f : 1.0f;
            Matrix4 c = vp;
            for (int r = 0; r < 4; ++r) {
                const float* m = vp.m[r];
                c.m[r][0] = m[0] + hx * m[3];
                c.m[r][1] = flip * (m[1] + hy * m[3]);
                c.m[r][2] = m[2] * 2.0f - m[3];
            }
            glUniformMatrix4fv(info_->clip, 1, GL_TRUE, &c.m[0][0]);
        }
        if (info_->viewProj >= 0) glUniformMatrix4fv(info_->viewProj, 1, GL_TRUE, &vp.m[0][0]);
        if (info_->worldViewProj >= 0) glUniformMatrix4fv(info_->worldViewProj, 1, GL_TRUE, &vp.m[0][0]);
        if (info_->texTransform >= 0) {
            // Clip space to texture space.
            Matrix4 t = Matrix4::Identity();
            t.m[0][0] = 0.5f; t.m[1][1] = -0.5f; t.m[2][2] = 0.5f;
            t.m[3][0] = 0.5f; t.m[3][1] = 0.5f; t.m[3][2] = 0.5f;
            Matrix4 tt = MatrixMultiply(vp, t);
            glUniformMatrix4fv(info_->texTransform, 1, GL_TRUE, &tt.m[0][0]);
        }
    }

public:
    bool CompileShader(ShaderObject* shader, std::string* log) override {
        shader->glShader = CompileGlShader(shader->pixel ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER, shader->source.c_str(), log);
        if (!shader->glShader) return false;
        // Check that it links with the device's other stage.
        GLuint test = shader->pixel ? Link(defaultVs_, shader->glShader) : Link(shader->glShader, defaultFs_);
        if (!test) {
            *log = "the shader does not link with the device's inputs and outputs";
            glDeleteShader(shader->glShader);
            shader->glShader = 0;
            return false;
        }
        glDeleteProgram(test);
        return true;
    }

    void ReleaseShader(ShaderObject* shader) override {
        if (!shader || !context_) return;
        for (auto it = programs_.begin(); it != programs_.end();) {
            if (it->pixel == shader || it->vertex == shader) {
                if (current_ == it->program) UseProgram(program_);
                ForgetProgram(it->program);
                glDeleteProgram(it->program);
                it = programs_.erase(it);
            } else {
                ++it;
            }
        }
        if (shader->glShader) glDeleteShader(shader->glShader);
        shader->glShader = 0;
        if (pixelShader_ == shader) pixelShader_ = nullptr;
        if (vertexShader_ == shader) vertexShader_ = nullptr;
    }

    void SetShaders(ShaderObject* pixel, ShaderObject* vertex) override {
        pixelShader_ = pixel && pixel->glShader ? pixel : nullptr;
        vertexShader_ = vertex && vertex->glShader ? vertex : nullptr;
    }

private:
    struct LinkedProgram {
        ShaderObject* pixel;
        ShaderObject* vertex;
        GLuint program;
    };

    // The program for the current shaders, linked once per pair.
    void SelectProgram(int colorOp, bool texture, bool alphaTest) {
        if (!pixelShader_ && !vertexShader_) {
            GLuint program = Variant(colorOp, texture, alphaTest);
            if (current_ != program) UseProgram(program);
            return;
        }
        GLuint program = 0;
        for (const auto& p : programs_)
            if (p.pixel == pixelShader_ && p.vertex == vertexShader_) program = p.program;
        if (!program) {
            program = Link(vertexShader_ ? vertexShader_->glShader : defaultVs_,
                           pixelShader_ ? pixelShader_->glShader : defaultFs_);
            if (!program) program = program_;
            else programs_.push_back({pixelShader_, vertexShader_, program});
        }
        if (current_ != program) UseProgram(program);
        for (ShaderObject* sh : {pixelShader_, vertexShader_})
            if (sh)
                for (const auto& [name, value] : sh->floats) glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    }

    bool CreateScreenBuffer() {
        currentTarget_ = nullptr;
        BindCurrentFramebuffer();
        SetViewport(0, 0, params_.backBufferWidth, params_.backBufferHeight);
        return true;
    }

    void BindCurrentFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, currentTarget_ ? currentTarget_->glFramebuffer : 0);
        ApplyViewport();
    }

    // Reads a texture's picture into its memory copy (already sized).
    void ReadTexture(TextureObject* tex) {
#ifdef __EMSCRIPTEN__
        // ES reads frame buffers only; other pictures keep their copy (DropPixels).
        if (!tex->glFramebuffer) return;
        glBindFramebuffer(GL_FRAMEBUFFER, tex->glFramebuffer);
        ReadFramePixels(tex->width, tex->height, tex->pixels.data());
        BindCurrentFramebuffer();
#else
        glBindTexture(GL_TEXTURE_2D, tex->glTexture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, tex->pixels.data());
        boundTexture_ = nullptr;  // stage 0 no longer holds the texture the next draw expects
#endif
    }

    void ApplyViewport() {
        // The engine counts rows from the top; GL from the bottom. Textures are
        // drawn upside down (flipped in the vertex shader) so their row 0 is the top.
        int targetHeight = currentTarget_ ? currentTarget_->height : params_.backBufferHeight;
        int y = currentTarget_ ? viewport_[1] : targetHeight - viewport_[1] - viewport_[3];
        glViewport(viewport_[0], y, viewport_[2], viewport_[3]);
    }

    // Stage 0's filter lives in its sampler object.
    void ApplyFilter() {
        GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, f);
    }

    // The texture's own filter, what stage 1 samples with.
    void ApplyTextureFilter() {
        GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    }

    void Draw(GLenum mode, int vertexCount, int elementCount, bool indexed, int primitives) {
        if (vertexCount <= 0 || vertexCount > batchVertices_ || !vbo_) return;
        ++counters_.drawCalls;
        counters_.primitivesDrawn += primitives;
        bool hasTexture = texture_ && texture_->glTexture;
        int colorOp = colorOp_ == ColorOp::Add ? 1 : colorOp_ == ColorOp::BlendCurrentAlpha ? 2 : 0;
        // With source-alpha blending a fully transparent pixel changes nothing, so the
        // test (a discard, which slows software rasterisers) is only needed for
        // darkening and depth writes.
        bool alphaTest = last_.dstBlend == BlendFactor::SrcColor || last_.depthWrite;
        SelectProgram(colorOp, hasTexture, alphaTest);
        UploadUniforms();
        if (hasTexture && boundTexture_ != texture_) {
            glBindTexture(GL_TEXTURE_2D, texture_->glTexture);
            boundTexture_ = texture_;
        }
        // Bilinear filtering is most of a software rasteriser's cost per pixel;
        // where every pixel samples a texel centre, nearest gives the same picture.
        const bool exact = texelExact_ && linear_ && hasTexture && viewIdentity_ && !pixelShader_;
        texelExact_ = false;
        if (exact) ++counters_.texelExactDraws;
        if (exact != exactBound_) {
            glBindSampler(0, exact ? exactSampler_ : sampler_);
            exactBound_ = exact;
        }
        int first = 0;
        if (path_ == BufferPath::Copy) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices_.data(),
                         GL_STREAM_DRAW);
        } else {
            first = cursor_;
            cursor_ += vertexCount;  // the next batch follows this one
        }
#ifdef __EMSCRIPTEN__
        if (indexed) glDrawElements(mode, elementCount, GL_UNSIGNED_SHORT, nullptr);  // copy path: first is 0
#else
        if (indexed) glDrawElementsBaseVertex(mode, elementCount, GL_UNSIGNED_SHORT, nullptr, first);
#endif
        else glDrawArrays(mode, first, vertexCount);
    }

    PlatformWindow* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    DeviceParams params_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, sampler_ = 0;
    GLuint exactSampler_ = 0;   // nearest, for texel-exact draws
    bool exactBound_ = false;   // stage 0 samples through it now
    bool texelExact_ = false;   // the next draw is texel-exact
    bool viewIdentity_ = true;
    BufferPath path_ = BufferPath::Copy;
    int batchVertices_ = 0;   // one batch: the engine's whole vertex buffer
    int regionVertices_ = 0;  // the ring paths: batches per region
    int cursor_ = 0;          // the ring paths: first vertex of the open batch
    int region_ = 0;          // the ring paths: the region it lies in
    Vertex* ring_ = nullptr;  // the persistent mapping
    bool mapped_ = false;     // the map path: a batch is mapped now
    GLsync regionFence_[RING_REGIONS] = {};
    GLsync frameDone_ = nullptr;  // the last presented frame's fence
    GLuint variants_[3][2][2] = {};
    std::vector<ProgramInfo> infos_;
    ProgramInfo* info_ = nullptr;  // the current program's
    uint32_t uniformStamp_ = 1;    // moves on at every change of matrices, viewport or target
    GLuint defaultVs_ = 0, defaultFs_ = 0, current_ = 0;
    std::vector<LinkedProgram> programs_;
    ShaderObject* pixelShader_ = nullptr;
    ShaderObject* vertexShader_ = nullptr;
    std::vector<Vertex> vertices_;
    Matrix4 view_ = Matrix4::Identity();
    Matrix4 projection_ = Matrix4::Identity();
    ColorOp colorOp_ = ColorOp::Modulate;
    TextureObject* texture_ = nullptr;
    TextureObject* boundTexture_ = nullptr;
    TextureObject* currentTarget_ = nullptr;
    bool linear_ = true;
    int viewport_[4] = {0, 0, 0, 0};
};

}  // namespace

GraphicsDevice* MakeGLDevice() { return new GLDevice; }
