// buffer_path_test.cpp — every way the OpenGL device can take a batch to the
// GPU (FURROWLY_GL_BUFFERS) puts the same pixels on the screen: frames of many
// small sprites in full and short batches, with texture, blend and primitive
// changes, long enough to go round the device's vertex ring more than once.
#include "engine_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 128, kHeight = 96;
constexpr int kFrames = 6;
constexpr int kFullBatchSprites = 6000;  // six full batches of one texture
constexpr int kMixedSprites = 2000;      // then changes every few sprites
constexpr uint32_t kClear = 0xFF102030;

class BufferPathTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        unsetenv("FURROWLY_GL_BUFFERS");
    }

    TexHandle MakeTexture(uint32_t rgb) {
        TexHandle tex = engine->Texture_Create(4, 4);
        uint32_t* px = engine->Texture_Lock(tex, false, 0, 0, 0, 0);
        for (int i = 0; i < 16; ++i) px[i] = (static_cast<uint32_t>(i * 16 + 15) << 24) | rgb;  // alpha ramp
        engine->Texture_Unlock(tex);
        return tex;
    }

    // The frames drawn through the given path, read back after each one.
    std::vector<std::vector<uint32_t>> DrawFrames(const char* path, std::string* description) {
        setenv("FURROWLY_GL_BUFFERS", path, 1);
        StartEngine(false, kWidth, kHeight);
        *description = Device()->Description();
        TexHandle tex[2] = {MakeTexture(0xE0A040), MakeTexture(0x40A0E0)};
        std::vector<std::vector<uint32_t>> frames;
        for (int frame = 0; frame < kFrames; ++frame) {
            EXPECT_TRUE(engine->Gfx_BeginScene(nullptr)) << path << " frame " << frame;
            engine->Gfx_Clear(kClear);
            uint32_t seed = 12345u + static_cast<uint32_t>(frame);
            auto next = [&seed](int range) {
                seed = seed * 1103515245u + 12345u;
                return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
            };
            for (int i = 0; i < kFullBatchSprites + kMixedSprites; ++i) {
                const bool mixed = i >= kFullBatchSprites;
                const float x = static_cast<float>(next(kWidth - 3)), y = static_cast<float>(next(kHeight - 3));
                const float size = static_cast<float>(2 + next(2));
                int blend = BLEND_DEFAULT;
                if (mixed && i % 50 == 0) blend = BLEND_ALPHAADD;
                if (mixed && i % 70 == 0) blend = BLEND_COLORADD | BLEND_ALPHABLEND;
                Quad q = MakeQuad(x, y, x + size, y + size, tex[mixed ? (i / 7) % 2 : 0], blend,
                                  0xFF000000u | static_cast<uint32_t>(next(0xFFFFFF)));
                engine->Gfx_RenderQuad(&q);
                if (mixed && i % 13 == 0) engine->Gfx_RenderLine(x, y, x + 6, y + 3, 0xFFFFFFFF, 0.5f);
            }
            engine->Gfx_EndScene();
            std::vector<uint32_t> argb;
            int w = 0, h = 0;
            EXPECT_TRUE(Device()->ReadBackBuffer(&argb, &w, &h));
            frames.push_back(std::move(argb));
        }
        engine->Texture_Free(tex[0]);
        engine->Texture_Free(tex[1]);
        EngineTest::TearDown();
        return frames;
    }
};

TEST_F(BufferPathTest, EveryPathDrawsTheSamePixels) {
    std::string plainDescription;
    const auto plain = DrawFrames("copy", &plainDescription);
    ASSERT_EQ(plain.size(), static_cast<size_t>(kFrames));
    EXPECT_NE(plainDescription.find("copy vertex buffer"), std::string::npos) << plainDescription;
    size_t drawn = 0;
    for (uint32_t c : plain.back()) drawn += c != kClear;
    ASSERT_GT(drawn, plain.back().size() / 2) << "the sprites cover most of the frame";

    for (const char* path : {"map", "persistent"}) {
        std::string description;
        const auto frames = DrawFrames(path, &description);
        // A driver without persistent mapping falls back to the map path.
        const bool taken = description.find(std::string(path) + " vertex buffer") != std::string::npos ||
                           description.find("map vertex buffer") != std::string::npos;
        EXPECT_TRUE(taken) << path << ": " << description;
        ASSERT_EQ(frames.size(), plain.size()) << path;
        for (int f = 0; f < kFrames; ++f) {
            size_t differing = 0;
            for (size_t i = 0; i < plain[f].size() && i < frames[f].size(); ++i) differing += plain[f][i] != frames[f][i];
            EXPECT_EQ(frames[f].size(), plain[f].size()) << path << " frame " << f;
            EXPECT_EQ(differing, 0u) << path << " frame " << f << " differs from the copy path";
        }
    }
}

}  // namespace
