// engine_shaders.cpp — pixel and vertex shaders and effect files, written in
// GLSL. The game itself draws without them; they are here for programs that
// want them. Binding a shader flushes the batch as any state change does.
#include "engine_impl.h"

#include "../platform/text.h"

#include <string>

namespace {

// A limit in bytes of UTF-8, not in characters: names in a wide string are converted first and cut
// afterwards, so a name with non-ASCII letters reaches it sooner.
constexpr size_t MAX_NAME_BYTES = 99;  // constant, parameter and technique names

// Returns the whole file as text through the engine's own loader, so shaders may sit in packs as
// well as on the disk. An empty string stands for both a missing and an empty file, and Compile
// treats the two alike.
std::string LoadText(Engine_Impl* e, const wchar_t* file) {
    uint32_t size = 0;
    void* data = e->Resource_Load(file, &size);
    if (!data) return {};
    // The length is passed explicitly, so the text doesn't depend on a closing zero in the file
    // data. The string holds its own copy, which lets the block be freed at once.
    std::string text(static_cast<const char*>(data), size);
    e->Resource_Free(data);
    return text;
}

// Names are cut the same way when stored and when looked up, so an overlong name still finds its
// own entry. Two names that share their first 99 bytes count as one.
std::string ShortName(const std::string& name) { return name.size() > MAX_NAME_BYTES ? name.substr(0, MAX_NAME_BYTES) : name; }

// Keeps one value per name: a repeated name overwrites the earlier value, a new one is appended.
// Setting "glow" to 0.5 and then to 0.8 leaves a single entry holding 0.8.
void SetFloat(ShaderObject* shader, const wchar_t* name, float value) {
    if (!shader || !name) return;
    std::string key = ShortName(platform::WideToUtf8(name));
    for (auto& [n, v] : shader->floats)
        if (n == key) {
            v = value;
            return;
        }
    shader->floats.emplace_back(key, value);
}

}  // namespace

// Reads and compiles a shader; on failure sets the three errors: the message,
// the file name and the compiler's text (when there is one).
static bool Compile(Engine_Impl* e, const wchar_t* filename, ShaderObject* shader, const wchar_t* message) {
    // A null file name gives an empty source and so takes the same failure path as a file that
    // can't be read.
    shader->source = filename ? LoadText(e, filename) : std::string();
    // This text is reported when the compiler is never reached; CompileShader gets the log to put
    // its own text there.
    std::string log = "empty or missing file";
    if (!shader->source.empty() && e->gfx.device && e->gfx.device->CompileShader(shader, &log)) return true;
    e->PostError(message);
    e->PostError(filename ? filename : L"");
    if (!log.empty()) e->PostError(platform::Utf8ToWide(log).c_str());
    return false;
}

static ShaderHandle CreateShader(Engine_Impl* e, const wchar_t* filename, const std::string& entry, bool pixel) {
    // The kind and the entry name are filled in before Compile, because the device receives
    // nothing but this object. On success the caller owns it and gives it back through
    // Shader_Free.
    auto* shader = new ShaderObject;
    shader->pixel = pixel;
    shader->entry = ShortName(entry);
    if (!Compile(e, filename, shader, L"Can't create shader")) {
        delete shader;
        return nullptr;
    }
    return shader;
}

ShaderHandle Engine_Impl::Shader_CreatePixel(const wchar_t* filename, const char* entry, const char* profile) {
    (void)profile;  // GLSL sources carry their own version line
    return CreateShader(this, filename, entry ? entry : "", true);
}

ShaderHandle Engine_Impl::Shader_CreateVertex(const wchar_t* filename, const wchar_t* entry, const wchar_t* profile) {
    (void)profile;
    return CreateShader(this, filename, entry ? platform::WideToUtf8(entry) : "", false);
}

void Engine_Impl::Shader_Free(ShaderHandle shader) {
    if (!shader) return;
    if (gfx.pixelShader == shader || gfx.vertexShader == shader) {
        // Quads already batched were meant for the shader being freed, so they are drawn while it
        // is still bound. Then it is unbound, released by the device and deleted, in that order,
        // so that neither the engine state nor the device is left with a dangling pointer.
        GfxFlush(false);
        if (gfx.pixelShader == shader) gfx.pixelShader = nullptr;
        if (gfx.vertexShader == shader) gfx.vertexShader = nullptr;
        if (gfx.device) gfx.device->SetShaders(gfx.pixelShader, gfx.vertexShader);
    }
    if (gfx.device) gfx.device->ReleaseShader(shader);
    delete shader;
}

void Engine_Impl::Gfx_SetPixelShader(ShaderHandle shader) {
    // Setting the shader that is already bound costs no flush. A null handle is a valid argument
    // and unbinds the current shader.
    if (shader == gfx.pixelShader || !gfx.device) return;
    GfxFlush(false);
    gfx.pixelShader = shader;
    gfx.device->SetShaders(gfx.pixelShader, gfx.vertexShader);
}

void Engine_Impl::Gfx_SetPixelShaderTex(ShaderHandle shader, TexHandle tex) {
    if (shader == gfx.pixelShader || !gfx.device) return;
    GfxFlush(false);
    gfx.pixelShader = shader;
    gfx.device->SetTexture(1, tex);
    gfx.device->SetShaders(gfx.pixelShader, gfx.vertexShader);
}

void Engine_Impl::Gfx_SetVertexShader(ShaderHandle shader) {
    if (shader == gfx.vertexShader || !gfx.device) return;
    // The device hands WorldViewProj and TexTransform to the shader at every draw.
    GfxFlush(false);
    gfx.vertexShader = shader;
    gfx.device->SetShaders(gfx.pixelShader, gfx.vertexShader);
}

void Engine_Impl::Shader_SetFloat(ShaderHandle shader, const wchar_t* name, float value) { SetFloat(shader, name, value); }
void Engine_Impl::Shader_SetFloat2(ShaderHandle shader, const wchar_t* name, float value) { Shader_SetFloat(shader, name, value); }

FxHandle Engine_Impl::Fx_Create(const wchar_t* filename) {
    auto* fx = new EffectObject;
    // An effect is compiled as a pixel shader; the vertex stage stays whatever Gfx_SetVertexShader
    // chose.
    fx->shader.pixel = true;
    if (!Compile(this, filename, &fx->shader, L"Can't create effect")) {
        delete fx;
        return nullptr;
    }
    return fx;
}

void Engine_Impl::Fx_SetFloat(FxHandle fx, const wchar_t* name, float value) {
    if (fx) SetFloat(&fx->shader, name, value);
}

void Engine_Impl::Fx_SetTexture(FxHandle fx, const wchar_t* name, TexHandle tex) {
    // An effect has a single texture, so the name is only checked for null and doesn't select a
    // slot.
    if (fx && name) fx->texture = tex;
}

void Engine_Impl::Fx_SetTexture2(FxHandle fx, const wchar_t* name, TexHandle tex) { Fx_SetTexture(fx, name, tex); }

void Engine_Impl::Fx_SetTechnique(FxHandle fx, const wchar_t* name) {
    if (fx && name) fx->technique = ShortName(platform::WideToUtf8(name));
}

void Engine_Impl::Fx_SetCurrent(FxHandle fx) { gfx.effect = fx; }

// One pass: the quad is drawn alone with the effect's shader.
void Engine_Impl::Gfx_RenderQuadFx(FxHandle fx, const Quad* quad) {
    if (!fx || !quad || !gfx.device || !gfx.vertexArray) return;
    // Draws what was batched so far with the shaders it was queued under, before the effect's
    // shader replaces them.
    GfxFlush(false);
    gfx.primCount = 0;
    gfx.device->SetShaders(&fx->shader, gfx.vertexShader);
    if (fx->texture) gfx.device->SetTexture(1, fx->texture);
    Gfx_RenderQuad(quad);
    // The quad is only queued by the call above, so it must be flushed while the effect's shader
    // is bound. The shaders set by the program are put back right after.
    GfxFlush(false);
    gfx.device->SetShaders(gfx.pixelShader, gfx.vertexShader);
}
