// drawing_fixture.cpp — the headless engine and fixture writers.
#include "drawing_fixture.h"

#include "platform/text.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>

// Sets up the engine for a test, reads back what it queued, drew or logged, and writes the images
// and fonts that tests load. StartEngine comes first: MakeTexture and the scene helpers use the
// engine it leaves in the fixture, and TearDown shuts it down. The options are set before the
// engine is initiated, and the log name must match the one LogText opens.
void DrawingTest::StartEngine(bool pixels, int width, int height) {
    platform::SelectGraphicsBackend(pixels ? platform::GraphicsBackend::OpenGL : platform::GraphicsBackend::Recording);
    engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
    ASSERT_NE(engine, nullptr);
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    engine->System_SetStateInt(ENGINE_WINDOWWIDTH, width);
    engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, height);
    engine->System_SetStateInt(ENGINE_SCREENWIDTH, width);
    engine->System_SetStateInt(ENGINE_SCREENHEIGHT, height);
    engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    engine->System_SetStateBool(ENGINE_USESOUND, false);
    engine->System_SetStateString(ENGINE_LOGFILE, L"drawing_test.log");
    ASSERT_TRUE(engine->System_Initiate());
}

void DrawingTest::TearDown() {
    // A test that did not start the engine, or failed to create it, has nothing to shut down.
    if (engine) {
        engine->System_Shutdown();
        engine->Release();
        engine = nullptr;
    }
    platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
}

TexHandle DrawingTest::MakeTexture(int w, int h, uint32_t argb) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, argb);
    // The same file is overwritten on each call, so a test that needs two images on disk must
    // write them itself.
    const std::string path = ProgramFolderPath(L"drawing_texture.png");
    if (!WritePng(path, w, h, pixels)) return nullptr;
    return engine->Texture_Load(L"drawing_texture.png", 0, false);
}

std::vector<Quad> DrawingTest::QueuedQuads() const {
    std::vector<Quad> quads;
    // With no open vertex array, or a batch of another primitive type, there is nothing to report.
    // Quads already sent to the device are not in the result.
    if (!engine->gfx.vertexArray || engine->gfx.primType != PRIM_QUADS) return quads;
    for (int i = 0; i < engine->gfx.primCount; ++i) {
        Quad q{};
        for (int k = 0; k < 4; ++k) q.v[k] = engine->gfx.vertexArray[i * 4 + k];
        q.tex = engine->gfx.texture;
        q.blend = engine->gfx.blendMode;
        quads.push_back(q);
    }
    return quads;
}

std::vector<uint32_t> DrawingTest::EndSceneAndRead(int* width, int* height) {
    // Ends the scene first, so that queued quads are drawn before the pixels are read.
    engine->Gfx_EndScene();
    std::vector<uint32_t> argb;
    engine->Gfx_GetDevice()->ReadBackBuffer(&argb, width, height);
    return argb;
}

std::string DrawingTest::LogText() const {
    std::ifstream in(ProgramFolderPath(L"drawing_test.log"), std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string utf16(raw.size() / 2, u'\0');
    // Low byte first. The casts keep a byte such as 0xE9 from being sign-extended into the upper
    // half. An odd last byte is dropped.
    for (size_t i = 0; i < utf16.size(); ++i)
        utf16[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                         (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
    return platform::WideToUtf8(platform::Utf16ToWide(utf16));
}

std::string DrawingTest::ProgramFolderPath(const std::wstring& name) const {
    // Takes and releases its own reference, leaving the test's engine running; the path is copied
    // before the release.
    Engine* e = engineCreate(ENGINE_VERSION);
    const std::string path = platform::NativePath(e->Resource_MakePath(name.c_str()));
    e->Release();
    return path;
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    // 0x80112233 becomes 11 22 33 80. argb must not hold more than w * h values, or the writes run
    // past the buffer.
    for (size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = static_cast<unsigned char>(argb[i] >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(argb[i] >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(argb[i]);
        rgba[i * 4 + 3] = static_cast<unsigned char>(argb[i] >> 24);
    }
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

BmfBuilder& BmfBuilder::Int(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Low byte first: 20 gives 14 00 00 00, and -1 gives four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((u >> shift) & 0xFF);
    return *this;
}

BmfBuilder& BmfBuilder::Text(const std::string& s) {
    Int(static_cast<int32_t>(s.size()));
    bytes += s;
    return *this;
}

BmfBuilder& BmfBuilder::Glyph(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t xoff, int32_t yoff,
                              int32_t advance, int32_t page) {
    // Ten numbers, so a record takes 40 bytes.
    return Int(id).Int(x).Int(y).Int(w).Int(h).Int(xoff).Int(yoff).Int(advance).Int(page).Int(0);
}

bool BmfBuilder::Save(const std::string& path) const {
    // Binary mode keeps a byte 0A, such as an advance of 10, from growing to two bytes on Windows.
    // Truncation lets a shorter file replace a longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
