// GLSL shaders and effects through offscreen OpenGL.
#include "engine_fixture.h"

#include "platform/files.h"

#include <fstream>

namespace {

// Loads GLSL text through the engine's pixel shader and effect calls and checks the colours drawn
// offscreen. A test starts a 32 by 32 engine, writes its source under the engine's resource path,
// loads it by the same name, and, if it compiles, draws in a scene and reads pixels back after the
// scene's end. Failed loads are judged by the null handle and the engine's last error message.
void WriteFile(Engine* e, const wchar_t* name, const char* text) {
    std::ofstream(platform::NativePath(e->Resource_MakePath(name))) << text;
}

// Pixels lie row by row, so (24, 8) in a 32 wide buffer is entry 8 * 32 + 24 = 280. The mask
// removes alpha, and only red, green and blue are compared.
uint32_t PixelAt(GraphicsDevice* d, int x, int y) {
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    d->ReadBackBuffer(&argb, &w, &h);
    return argb[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
}

// The output ignores the vertex colour and takes its green level from "amount" alone, so a test
// can tell this stage from the default one.
const char* const kGreen = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform float amount;
out vec4 outColor;
void main() { outColor = vec4(0.0, amount, 0.0, 1.0); }
)";

}  // namespace

TEST_F(EngineTest, PixelShaderReplacesTheFragmentStage) {
    StartEngine(false, 32, 32);
    WriteFile(engine, L"green.frag", kGreen);
    ShaderHandle s = engine->Shader_CreatePixel(L"green.frag", "main", "ps_2_0");
    ASSERT_NE(s, nullptr) << platform::NativePath(engine->System_GetErrorMessage());
    engine->Shader_SetFloat(s, L"amount", 1.0f);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    Quad left = MakeQuad(0, 0, 16, 32);
    engine->Gfx_RenderQuad(&left);
    engine->Gfx_SetPixelShader(s);
    // Red vertices make the two stages easy to tell apart: green with the shader set, red again in
    // the next scene without it.
    Quad right = MakeQuad(16, 0, 32, 32, nullptr, BLEND_DEFAULT, 0xFFFF0000);
    engine->Gfx_RenderQuad(&right);
    engine->Gfx_EndScene();
    EXPECT_EQ(PixelAt(Device(), 8, 8), 0xFFFFFFu) << "drawn before the shader was set";
    EXPECT_EQ(PixelAt(Device(), 24, 8), 0x00FF00u);

    // The scene's end drops the shader.
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_RenderQuad(&right);
    engine->Gfx_EndScene();
    EXPECT_EQ(PixelAt(Device(), 24, 8), 0xFF0000u);
    engine->Shader_Free(s);
}

TEST_F(EngineTest, EffectDrawsOneQuadInItsPass) {
    StartEngine(false, 32, 32);
    WriteFile(engine, L"green.fx", kGreen);
    FxHandle fx = engine->Fx_Create(L"green.fx");
    ASSERT_NE(fx, nullptr);
    engine->Fx_SetFloat(fx, L"amount", 0.5f);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    Quad q = MakeQuad(0, 0, 32, 32);
    engine->Gfx_RenderQuadFx(fx, &q);
    engine->Gfx_EndScene();
    // Shifting by 8 brings green to the low byte. 0.5 * 255 is 127.5, which may be stored as 127
    // or 128, hence the tolerance of 1.
    EXPECT_NEAR(static_cast<int>((PixelAt(Device(), 5, 5) >> 8) & 255), 128, 1);
}

TEST_F(EngineTest, BrokenOrMissingShadersReportThreeErrors) {
    StartEngine(false, 32, 32);
    WriteFile(engine, L"broken.frag", "#version 330 core\nvoid main() { this is not glsl }\n");
    EXPECT_EQ(engine->Shader_CreatePixel(L"broken.frag", "main", "ps_2_0"), nullptr);
    // Copied at once, because the next failing call replaces the engine's last error.
    std::wstring compilerText = engine->System_GetErrorMessage();
    EXPECT_NE(compilerText.find(L"error"), std::wstring::npos) << "the last error is the compiler's text";
    EXPECT_EQ(engine->Fx_Create(L"no_such.fx"), nullptr);
    EXPECT_STREQ(engine->System_GetErrorMessage(), L"empty or missing file");
}
