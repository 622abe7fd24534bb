// engine_shaders.cpp — pixel and vertex shaders and effect files (GLSL source
// files). The game itself draws without them; they are kept for programs
// that want them. Sources are checked when created; binding one flushes
// the batch as any state change does.
#include "engine_impl.h"

#include "../platform/text.h"

#include <string>

namespace {

std::string LoadText(Engine_Impl* e, const wchar_t* file) {
    uint32_t size = 0;
    void* data = e->Resource_Load(file, &size);
    if (!data) return {};
    std::string text(static_cast<const char*>(data), size);
    e->Resource_Free(data);
    return text;
}

// Cuts a UTF-8 name to the engine's 99-byte limit.
std::string ShortName(const std::string& name) { return name.size() > 99 ? name.substr(0, 99) : name; }

}  // namespace

static ShaderHandle CreateShader(Engine_Impl* e, const wchar_t* filename, const std::string& entry, bool pixel) {
    std::string source = filename ? LoadText(e, filename) : std::string();
    if (source.empty()) {
        e->PostError(L"Can't create shader");
        e->PostError(filename ? filename : L"");
        return nullptr;
    }
    auto* shader = new ShaderObject;
    shader->pixel = pixel;
    shader->source = source;
    shader->entry = ShortName(entry);
    return shader;
}

ShaderHandle Engine_Impl::Shader_CreatePixel(const wchar_t* filename, const char* entry, const char* profile) {
    (void)profile;
    return CreateShader(this, filename, entry ? entry : "", true);
}

ShaderHandle Engine_Impl::Shader_CreateVertex(const wchar_t* filename, const wchar_t* entry, const wchar_t* profile) {
    (void)profile;
    return CreateShader(this, filename, entry ? platform::WideToUtf8(entry) : "", false);
}

void Engine_Impl::Shader_Free(ShaderHandle shader) {
    if (gfx.pixelShader == shader) gfx.pixelShader = nullptr;
    if (gfx.vertexShader == shader) gfx.vertexShader = nullptr;
    delete shader;
}

void Engine_Impl::Gfx_SetPixelShader(ShaderHandle shader) {
    if (shader == gfx.pixelShader) return;
    GfxFlush(false);
    gfx.pixelShader = shader;
}

void Engine_Impl::Gfx_SetPixelShaderTex(ShaderHandle shader, TexHandle tex) {
    if (shader == gfx.pixelShader) return;
    GfxFlush(false);
    gfx.pixelShader = shader;
    if (gfx.device) gfx.device->SetTexture(1, tex);
}

void Engine_Impl::Gfx_SetVertexShader(ShaderHandle shader) {
    if (shader == gfx.vertexShader) return;
    GfxFlush(false);
    gfx.vertexShader = shader;
}

void Engine_Impl::Shader_SetFloat(ShaderHandle shader, const wchar_t* name, float value) {
    (void)shader, (void)name, (void)value;
}

void Engine_Impl::Shader_SetFloat2(ShaderHandle shader, const wchar_t* name, float value) {
    Shader_SetFloat(shader, name, value);
}

FxHandle Engine_Impl::Fx_Create(const wchar_t* filename) {
    std::string source = filename ? LoadText(this, filename) : std::string();
    if (source.empty()) {
        PostError(L"Can't create effect");
        PostError(filename ? filename : L"");
        return nullptr;
    }
    auto* fx = new EffectObject;
    fx->source = source;
    return fx;
}

void Engine_Impl::Fx_SetFloat(FxHandle fx, const wchar_t* name, float value) { (void)fx, (void)name, (void)value; }
void Engine_Impl::Fx_SetTexture(FxHandle fx, const wchar_t* name, TexHandle tex) { (void)fx, (void)name, (void)tex; }
void Engine_Impl::Fx_SetTexture2(FxHandle fx, const wchar_t* name, TexHandle tex) { Fx_SetTexture(fx, name, tex); }

void Engine_Impl::Fx_SetTechnique(FxHandle fx, const wchar_t* name) {
    if (fx && name) fx->technique = ShortName(platform::WideToUtf8(name));
}

void Engine_Impl::Fx_SetCurrent(FxHandle fx) { gfx.effect = fx; }

void Engine_Impl::Gfx_RenderQuadFx(FxHandle fx, const Quad* quad) {
    if (!fx || !quad) return;
    GfxFlush(false);
    gfx.primCount = 0;
    Gfx_RenderQuad(quad);  // one pass
    GfxFlush(false);
}
