// gl_device.cpp — the graphics device on OpenGL 3.3 (core profile) through
// libepoxy. The screen is drawn into an off-screen frame buffer that Present
// copies to the window, so the last frame can always be read back for a
// snapshot. Pixel centres follow the engine's convention (integer
// coordinates), so the device shifts geometry by half a pixel.
#include "graphics_device.h"

#include "../engine/engine.h"
#include "window_internal.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstring>

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 inPos;
layout(location = 1) in vec4 inColor;   // bytes B, G, R, A
layout(location = 2) in vec2 inUv;
uniform mat4 uViewProj;                 // row-vector convention, uploaded transposed
uniform vec2 uHalfPixel;                // half a pixel in clip units
uniform float uFlipY;                   // -1 when drawing into a texture
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 p = vec4(inPos, 1.0) * uViewProj;
    p.xy += uHalfPixel * p.w;
    p.y *= uFlipY;
    p.z = p.z * 2.0 - p.w;              // depth 0..1 -> -1..1
    gl_Position = p;
    vColor = inColor.zyxw;
    vUv = inUv;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uColorOp;                   // 0 modulate, 1 add, 2 blend by current alpha
uniform int uAlphaTest;                 // only where a transparent pixel would still change something
out vec4 outColor;
void main() {
    // Sample outside any branch: software rasterisers take a slow path for
    // texture reads inside conditional code.
    vec4 t = texture(uTexture, vUv);
    if (uHasTexture == 0) t = vec4(1.0);
    vec4 c;
    if (uColorOp == 1) c = vec4(min(t.rgb + vColor.rgb, vec3(1.0)), t.a * vColor.a);
    else if (uColorOp == 2) c = vec4(mix(vColor.rgb, t.rgb, vColor.a), t.a * vColor.a);
    else c = t * vColor;
    if (uAlphaTest != 0 && c.a * 255.0 < 0.5) discard;  // alpha test: reference 1, greater-or-equal
    outColor = c;
}
)";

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

Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

GLuint CompileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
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
        ReleaseScreenBuffer();
        if (program_) glDeleteProgram(program_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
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
        return std::string(r ? r : "unknown renderer") + " (OpenGL " + (v ? v : "?") + ")";
    }

    bool CreateTexture(TextureObject* tex, int width, int height, bool renderTarget, bool depth) override {
        tex->width = width;
        tex->height = height;
        tex->renderTarget = renderTarget;
        tex->hasDepth = depth;
        if (tex->pixels.size() != static_cast<size_t>(width) * height) tex->pixels.assign(static_cast<size_t>(width) * height, 0);
        glGenTextures(1, &tex->glTexture);
        glBindTexture(GL_TEXTURE_2D, tex->glTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, tex->pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        ApplyFilter();
        boundTexture_ = nullptr;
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
        return glGetError() == GL_NO_ERROR;
    }

    void ReleaseTexture(TextureObject* tex) override {
        if (!tex || !context_) return;
        if (tex->renderTarget && tex->glTexture) {
            // Keep what was drawn, as a managed copy would.
            glBindTexture(GL_TEXTURE_2D, tex->glTexture);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, tex->pixels.data());
        }
        if (boundTexture_ == tex) boundTexture_ = nullptr;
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
        if (!tex->glTexture) return;
        glBindTexture(GL_TEXTURE_2D, tex->glTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex->width, tex->height, GL_BGRA, GL_UNSIGNED_BYTE, tex->pixels.data());
        boundTexture_ = nullptr;
    }

    bool CreateBuffers(int vertexCount, const uint16_t* indices, int indexCount) override {
        vertices_.assign(static_cast<size_t>(vertexCount), Vertex{});
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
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
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        vbo_ = ibo_ = 0;
        vertices_.clear();
    }

    Vertex* LockVertices() override {
        ++counters_.vertexBufferLocks;
        return vertices_.empty() ? nullptr : vertices_.data();
    }
    void UnlockVertices() override {}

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
        if (stage != 0) return;
        ++counters_.textureBinds;
        texture_ = tex;
        last_.texture = tex;
    }
    void SetLinearFilter(bool linear) override {
        linear_ = linear;
        if (texture_ && texture_->glTexture) {
            glBindTexture(GL_TEXTURE_2D, texture_->glTexture);
            ApplyFilter();
        }
        boundTexture_ = nullptr;
    }
    void SetViewport(int x, int y, int width, int height) override {
        ++counters_.viewportChanges;
        last_.viewport[0] = x; last_.viewport[1] = y; last_.viewport[2] = width; last_.viewport[3] = height;
        viewport_[0] = x; viewport_[1] = y; viewport_[2] = width; viewport_[3] = height;
        ApplyViewport();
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
        if (target && !target->glFramebuffer) return false;
        currentTarget_ = target;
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
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
        glDepthMask(depthMask);
    }
    void BeginScene() override {}
    void EndScene() override { glFlush(); }

    void Present() override {
        ++counters_.presents;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_->sdl, &w, &h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (w != params_.backBufferWidth || h != params_.backBufferHeight) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBlitFramebuffer(0, 0, params_.backBufferWidth, params_.backBufferHeight, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                          (w == params_.backBufferWidth && h == params_.backBufferHeight) ? GL_NEAREST : GL_LINEAR);
        SDL_GL_SwapWindow(window_->sdl);
        BindCurrentFramebuffer();
    }

    bool ReadBackBuffer(std::vector<uint32_t>* argb, int* width, int* height) override {
        if (!screenFbo_) return false;
        int w = params_.backBufferWidth, h = params_.backBufferHeight;
        std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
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
        GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
        GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
        if (!vs || !fs) return false;
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) return false;
        glUseProgram(program_);
        uViewProj_ = glGetUniformLocation(program_, "uViewProj");
        uHalfPixel_ = glGetUniformLocation(program_, "uHalfPixel");
        uFlipY_ = glGetUniformLocation(program_, "uFlipY");
        uHasTexture_ = glGetUniformLocation(program_, "uHasTexture");
        uColorOp_ = glGetUniformLocation(program_, "uColorOp");
        uAlphaTest_ = glGetUniformLocation(program_, "uAlphaTest");
        glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
        return true;
    }

    bool CreateScreenBuffer() {
        ReleaseScreenBuffer();
        glGenFramebuffers(1, &screenFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
        glGenRenderbuffers(1, &screenColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, screenColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, params_.backBufferWidth, params_.backBufferHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screenColor_);
        glGenRenderbuffers(1, &screenDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, params_.backBufferWidth, params_.backBufferHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
        bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        currentTarget_ = nullptr;
        SetViewport(0, 0, params_.backBufferWidth, params_.backBufferHeight);
        return ok;
    }

    void ReleaseScreenBuffer() {
        if (screenFbo_) glDeleteFramebuffers(1, &screenFbo_);
        if (screenColor_) glDeleteRenderbuffers(1, &screenColor_);
        if (screenDepth_) glDeleteRenderbuffers(1, &screenDepth_);
        screenFbo_ = screenColor_ = screenDepth_ = 0;
    }

    void BindCurrentFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, currentTarget_ ? currentTarget_->glFramebuffer : screenFbo_);
        ApplyViewport();
    }

    void ApplyViewport() {
        // The engine counts rows from the top; GL from the bottom. Textures are
        // drawn upside down (flipped in the vertex shader) so their row 0 is the top.
        int targetHeight = currentTarget_ ? currentTarget_->height : params_.backBufferHeight;
        int y = currentTarget_ ? viewport_[1] : targetHeight - viewport_[1] - viewport_[3];
        glViewport(viewport_[0], y, viewport_[2], viewport_[3]);
    }

    void ApplyFilter() {
        GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    }

    void Draw(GLenum mode, int vertexCount, int elementCount, bool indexed, int primitives) {
        if (vertexCount <= 0 || vertices_.empty()) return;
        ++counters_.drawCalls;
        counters_.primitivesDrawn += primitives;
        glUseProgram(program_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
        Matrix4 vp = Multiply(view_, projection_);
        glUniformMatrix4fv(uViewProj_, 1, GL_TRUE, &vp.m[0][0]);
        glUniform2f(uHalfPixel_, viewport_[2] ? 1.0f / viewport_[2] : 0.0f, viewport_[3] ? -1.0f / viewport_[3] : 0.0f);
        glUniform1f(uFlipY_, currentTarget_ ? -1.0f : 1.0f);
        glUniform1i(uColorOp_, colorOp_ == ColorOp::Add ? 1 : colorOp_ == ColorOp::BlendCurrentAlpha ? 2 : 0);
        // With source-alpha blending a fully transparent pixel changes nothing, so the
        // test (a discard, which slows software rasterisers) is only needed for
        // darkening and depth writes.
        glUniform1i(uAlphaTest_, (last_.dstBlend == BlendFactor::SrcColor || last_.depthWrite) ? 1 : 0);
        bool hasTexture = texture_ && texture_->glTexture;
        glUniform1i(uHasTexture_, hasTexture ? 1 : 0);
        if (hasTexture && boundTexture_ != texture_) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture_->glTexture);
            ApplyFilter();
            boundTexture_ = texture_;
        }
        if (indexed) glDrawElements(mode, elementCount, GL_UNSIGNED_SHORT, nullptr);
        else glDrawArrays(mode, 0, vertexCount);
    }

    PlatformWindow* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    DeviceParams params_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint screenFbo_ = 0, screenColor_ = 0, screenDepth_ = 0;
    GLint uViewProj_ = -1, uHalfPixel_ = -1, uFlipY_ = -1, uHasTexture_ = -1, uColorOp_ = -1, uAlphaTest_ = -1;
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
