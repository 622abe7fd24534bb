// Batching, blend modes, clipping, scenes and textures on the recording
// device, and one pixel check through offscreen OpenGL.
#include "engine_fixture.h"

#include <stb/stb_image_write.h>

#include <vector>

namespace {

// A PNG of w x h pixels in memory, every pixel `argb`.
std::vector<unsigned char> MakePng(int w, int h, uint32_t argb) {
    // The cast comes first so that the size is computed in size_t, not int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // PNG wants the bytes as R, G, B, A while argb holds alpha on top: 0x80FF0000 becomes 255,
        // 0, 0, 128.
        rgba[i] = static_cast<unsigned char>(argb >> 16);
        rgba[i + 1] = static_cast<unsigned char>(argb >> 8);
        rgba[i + 2] = static_cast<unsigned char>(argb);
        rgba[i + 3] = static_cast<unsigned char>(argb >> 24);
    }
    std::vector<unsigned char> png;
    // A lambda that captures nothing converts to the plain function pointer stb expects, so the
    // vector travels through the context argument. Appending keeps the result right however many
    // pieces the data arrives in.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(ctx);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// A w x h texture whose texels all differ from their neighbours (so filtering shows).
TexHandle MakeNoiseTexture(Engine* engine, int w, int h) {
    // The texels are written below as one unbroken run, so w must also be the row length of the
    // locked buffer. The caller's 64 x 64 is already a power of two and needs no padding.
    TexHandle tex = engine->Texture_Create(w, h);
    uint32_t* px = engine->Texture_Lock(tex, false, 0, 0, 0, 0);
    uint32_t seed = 7;
    for (int i = 0; i < w * h; ++i) {
        // Unsigned overflow wraps, so the sequence is the same on every run. The upper 24 bits of
        // the seed become the colour and alpha stays 255.
        seed = seed * 1103515245u + 12345u;
        px[i] = 0xFF000000u | (seed >> 8);
    }
    engine->Texture_Unlock(tex);
    return tex;
}

}  // namespace

// Fixture for counting tests on the recording device: each test begins inside an open scene with
// the counters at zero, and has to end that scene itself to flush the last batch.
class BatchTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        auto png = MakePng(8, 8, 0xFFFFFFFF);
        // Both textures come from the same bytes; what the tests need is two different handles,
        // since a change of handle is what splits a batch.
        texA = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);
        texB = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);
        ASSERT_NE(texA, nullptr);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        // Reset last, so that nothing done while loading or opening the scene is counted.
        Device()->ResetCounters();
    }
    // Counts batches that have reached the device; primitives still waiting in the buffer do not
    // show until something flushes them.
    int DrawCalls() { return Device()->Counters().drawCalls; }
    TexHandle texA = nullptr, texB = nullptr;
};

TEST_F(BatchTest, FullBufferSplitsQuadsIntoBatches) {
    // One quad more than a batch holds: the first 1000 go out as one draw and the last one is
    // drawn by Gfx_EndScene, giving 2 draws and 1001 primitives.
    Quad q = MakeQuad(0, 0, 10, 10, texA);
    for (int i = 0; i < 1001; ++i) engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(Device()->Counters().primitivesDrawn, 1001);
}

TEST_F(BatchTest, AlternatingTexturesDrawEveryQuad) {
    Quad a = MakeQuad(0, 0, 10, 10, texA), b = MakeQuad(0, 0, 10, 10, texB);
    // Each quad needs another texture than the one before, so nine flushes happen inside the loop
    // and the tenth comes from Gfx_EndScene.
    for (int i = 0; i < 10; ++i) engine->Gfx_RenderQuad(i % 2 ? &b : &a);
    engine->Gfx_EndScene();
    EXPECT_EQ(DrawCalls(), 10);
}

TEST_F(BatchTest, LineAfterQuadsUnbindsTextureAndNextQuadRebinds) {
    Quad q = MakeQuad(0, 0, 10, 10, texA);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_RenderQuad(&q);
    // Taken after the quads have bound texA, so the difference below covers just two changes: to
    // no texture for the lines and back to texA for the last quad.
    int bindsBefore = Device()->Counters().textureBinds;
    engine->Gfx_RenderLine(0, 0, 5, 5, 0xFFFFFFFF, 0.5f);
    EXPECT_EQ(DrawCalls(), 1) << "the line flushes the quads";
    EXPECT_EQ(Device()->LastState().texture, nullptr);
    engine->Gfx_RenderLine(5, 5, 9, 9, 0xFFFFFFFF, 0.5f);
    // This quad flushes both lines as the second draw and then waits itself; Gfx_EndScene makes it
    // the third.
    engine->Gfx_RenderQuad(&q);
    EXPECT_EQ(DrawCalls(), 2) << "two lines in one batch";
    EXPECT_EQ(Device()->LastState().texture, texA);
    EXPECT_EQ(Device()->Counters().textureBinds, bindsBefore + 2);
    engine->Gfx_EndScene();
    EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(BatchTest, BlendChangesFlushAndDarkeningSwitchesBack) {
    // The blend state is set when a quad is queued, not when it is drawn, so LastState can be
    // checked straight after each call while that quad is still waiting.
    Quad dark = MakeQuad(0, 0, 10, 10, texA, BLEND_DARKEN | BLEND_ALPHABLEND);
    engine->Gfx_RenderQuad(&dark);
    EXPECT_EQ(Device()->LastState().srcBlend, BlendFactor::Zero);
    EXPECT_EQ(Device()->LastState().dstBlend, BlendFactor::SrcColor);
    EXPECT_EQ(Device()->LastState().colorOp, ColorOp::BlendCurrentAlpha);
    // Darkening changes both blend factors, so leaving it must set both again; a source factor
    // left at Zero would make the additive quad vanish.
    Quad additive = MakeQuad(0, 0, 10, 10, texA, BLEND_COLORMUL | BLEND_ALPHAADD);
    engine->Gfx_RenderQuad(&additive);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Device()->LastState().srcBlend, BlendFactor::SrcAlpha);
    EXPECT_EQ(Device()->LastState().dstBlend, BlendFactor::One) << "mode 0 after darkening: destination one";
    EXPECT_EQ(Device()->LastState().colorOp, ColorOp::Modulate);
    // The third mode changes three things at once: the destination factor, the colour operation
    // and depth writing.
    Quad colorAdd = MakeQuad(0, 0, 10, 10, texA, BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
    engine->Gfx_RenderQuad(&colorAdd);
    EXPECT_EQ(Device()->LastState().dstBlend, BlendFactor::InvSrcAlpha);
    EXPECT_EQ(Device()->LastState().colorOp, ColorOp::Add);
    EXPECT_TRUE(Device()->LastState().depthWrite);
    engine->Gfx_EndScene();
}

TEST_F(BatchTest, SecondBeginSceneFailsAndKeepsTheFirst) {
    Quad q = MakeQuad(0, 0, 10, 10, texA);
    engine->Gfx_RenderQuad(&q);
    // The refused call must neither flush nor drop the waiting quad: the quads before and after it
    // still share one draw and the scene is presented once.
    EXPECT_FALSE(engine->Gfx_BeginScene(nullptr));
    EXPECT_STREQ(engine->System_GetErrorMessage(), L"Gfx_BeginScene: Scene is already being rendered");
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Device()->Counters().primitivesDrawn, 2);
    EXPECT_EQ(Device()->Counters().presents, 1);

    // Outside a scene primitives and batches do nothing.
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_RenderLine(0, 0, 1, 1, 0xFFFFFFFF, 0.5f);
    // A value no batch would report, to show that a refused Gfx_StartBatch leaves the output
    // argument alone.
    int max = -1;
    EXPECT_EQ(engine->Gfx_StartBatch(PRIM_QUADS, texA, BLEND_DEFAULT, &max), nullptr);
    EXPECT_EQ(max, -1);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(BatchTest, StartBatchGivesTheLimitAndFinishSetsTheCount) {
    int max = 0;
    Vertex* v = engine->Gfx_StartBatch(PRIM_TRIPLES, texA, BLEND_DEFAULT, &max);
    ASSERT_NE(v, nullptr);
    // The limit counts primitives, not vertices: the room for 1000 quads is 4000 vertices, and
    // 4000 / 3 rounds down to 1333 triples.
    EXPECT_EQ(max, 1333);
    // The count given here decides what is drawn. The vertices can stay unfilled because the
    // recording device draws no pixels.
    engine->Gfx_FinishBatch(7);
    engine->Gfx_EndScene();
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Device()->Counters().primitivesDrawn, 7);
}

TEST_F(BatchTest, ClippingViewports) {
    // The requested rectangle, then the viewport expected after cutting it to the 800 x 600
    // screen. From x -10 with width 100, 90 remain; from 750, 50 remain; from y 550, 50 remain. A
    // zero size selects the whole screen.
    struct Case { int x, y, w, h; int vx, vy, vw, vh; };
    const Case cases[] = {
        {-10, -10, 100, 100, 0, 0, 90, 90},
        {750, 0, 100, 100, 750, 0, 50, 100},
        {10, 550, 30, 100, 10, 550, 30, 50},
        {0, 0, 0, 0, 0, 0, 800, 600},
    };
    for (const Case& c : cases) {
        engine->Gfx_SetClipping(c.x, c.y, c.w, c.h);
        // Fetched again for each case, after the clipping call whose result it should show.
        const int* vp = Device()->LastState().viewport;
        EXPECT_EQ(vp[0], c.vx) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(vp[1], c.vy);
        EXPECT_EQ(vp[2], c.vw);
        EXPECT_EQ(vp[3], c.vh);
    }
    engine->Gfx_EndScene();
}

TEST_F(BatchTest, TransformFlushesAndZeroScaleRestoresIdentity) {
    Quad q = MakeQuad(0, 0, 10, 10, texA);
    engine->Gfx_RenderQuad(&q);
    // The waiting quad was queued under the old view, so it has to be drawn before the matrix
    // changes; otherwise it would move with the new transform.
    engine->Gfx_SetTransform(100, 50, 3, 4, 0.5f, 2, 2);
    EXPECT_EQ(DrawCalls(), 1);
    Matrix4 view = Device()->GetTransform(DeviceTransform::View);
    EXPECT_NE(view.m[0][0], 1.0f);
    // Only the last argument differs from the call above. A zero there resets the view to
    // identity, whatever the position, rotation and other scale say.
    engine->Gfx_SetTransform(100, 50, 3, 4, 0.5f, 2, 0);
    view = Device()->GetTransform(DeviceTransform::View);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(view.m[i][j], i == j ? 1.0f : 0.0f);
    engine->Gfx_EndScene();
}

TEST_F(EngineTest, TextureSizesAndFailures) {
    StartEngine();
    // Neither side is a power of two, so the two sizes differ: the flag true asks for the
    // picture's own 100 x 30, false for the device texture rounded up to 128 x 32.
    auto png = MakePng(100, 30, 0xFF102030);
    TexHandle tex = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(engine->Texture_GetWidth(tex, true), 100);
    EXPECT_EQ(engine->Texture_GetHeight(tex, true), 30);
    EXPECT_EQ(engine->Texture_GetWidth(tex, false), 128);
    EXPECT_EQ(engine->Texture_GetHeight(tex, false), 32);

    // Rows of the locked buffer are 128 texels long, the device width. Index 99 is therefore the
    // last picture texel of the first row and index 100 the first texel of padding.
    uint32_t* pixels = engine->Texture_Lock(tex, true, 0, 0, 0, 0);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 0xFF102030u);
    EXPECT_EQ(pixels[99], 0xFF102030u);
    EXPECT_EQ(pixels[100], 0u) << "the padding of the device size stays empty";
    engine->Texture_Unlock(tex);

    // The picture's own size is looked up in a list that loaded textures enter, so a created one
    // reports 0 there while its device size is known.
    TexHandle created = engine->Texture_Create(64, 64);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(engine->Texture_GetWidth(created, true), 0) << "Texture_Create is not in the texture list";
    EXPECT_EQ(engine->Texture_GetWidth(created, false), 64);
    engine->Texture_Free(created);

    // Bytes that do not decode and a file that does not exist end alike: a null handle and the
    // same error message.
    const char garbage[] = "not a picture at all";
    EXPECT_EQ(engine->Texture_Load(garbage, sizeof garbage, false), nullptr);
    EXPECT_STREQ(engine->System_GetErrorMessage(), L"Can't create texture");
    EXPECT_EQ(engine->Texture_Load(L"no_such_picture.png", 0, false), nullptr);
    EXPECT_STREQ(engine->System_GetErrorMessage(), L"Can't create texture");
    engine->Texture_Free(tex);
}

TEST_F(EngineTest, RenderTargetsKeepTheirSizeAndList) {
    StartEngine();
    // Targets are rounded up like loaded pictures, 100 x 60 to 128 x 64.
    TargetHandle t = engine->Target_Create(100, 60, true);
    ASSERT_NE(t, nullptr);
    TexHandle tex = engine->Target_GetTexture(t);
    EXPECT_EQ(engine->Texture_GetWidth(tex, false), 128);
    EXPECT_EQ(engine->Texture_GetHeight(tex, false), 64);
    ASSERT_TRUE(engine->Gfx_BeginScene(t));
    // A zero size means the whole surface being drawn to; here that must be the target's 128 and
    // not the screen's 800.
    engine->Gfx_SetClipping(0, 0, 0, 0);
    EXPECT_EQ(Device()->LastState().viewport[2], 128) << "clipping inside a target uses the target's size";
    engine->Gfx_EndScene();
    EXPECT_EQ(Device()->Counters().presents, 0) << "a target scene is not presented";
    engine->Target_Free(t);
    // Asking for the texture of a null target is allowed and gives null.
    EXPECT_EQ(engine->Target_GetTexture(nullptr), nullptr);
}

// One textured, alpha-blended quad through OpenGL lands on exactly its pixels.
TEST_F(EngineTest, TexturedQuadCoversExactlyItsPixels) {
    // Real pixels are needed here, so this runs on OpenGL instead of the recording device.
    StartEngine(false, 64, 48);
    auto png = MakePng(16, 16, 0x80FF0000);  // half-transparent red
    TexHandle tex = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF0000FF);  // blue
    // 16 x 16 pixels for a 16 x 16 picture. The left and top edges belong to the quad, the right
    // and bottom do not: columns 10 to 25 and rows 5 to 20.
    Quad q = MakeQuad(10, 5, 26, 21, tex);
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();

    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    ASSERT_TRUE(Device()->ReadBackBuffer(&argb, &w, &h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    // Alpha is masked off, so that the comparisons look at colour alone.
    auto at = [&](int x, int y) { return argb[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool inside = x >= 10 && x < 26 && y >= 5 && y < 21;
            uint32_t c = at(x, y);
            if (inside) {
                // 50% red over blue.
                ASSERT_NEAR(static_cast<int>((c >> 16) & 255), 128, 2) << x << "," << y;
                // Alpha 0x80 is 128 / 255, about 0.502, so red comes to 128 and the blue that
                // shows through to 127. The tolerance of 2 leaves room for rounding in the driver;
                // pixels outside must match exactly.
                ASSERT_NEAR(static_cast<int>(c & 255), 127, 2) << x << "," << y;
            } else {
                ASSERT_EQ(c, 0x0000FFu) << "pixel outside the quad changed at " << x << "," << y;
            }
        }
    }
    engine->Texture_Free(tex);
}

// OpenGL keeps a loaded picture only on the graphics side: a lock reads it
// back whole, a lock that writes reaches the screen, and neither leaves a copy.
TEST_F(EngineTest, OpenGLTexturesKeepNoMemoryCopyYetLockAsBefore) {
    StartEngine(false, 32, 32);
    // 10 x 6 pixels sit in a 16 x 8 device texture, so locked rows are 16 long: the last picture
    // pixel is at 5 * 16 + 9 = 89 and padding follows at 90.
    auto png = MakePng(10, 6, 0xFF20C040);
    TexHandle tex = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->pixels.empty()) << "the memory copy outlived the upload";

    uint32_t* px = engine->Texture_Lock(tex, true, 0, 0, 0, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 0xFF20C040u);
    EXPECT_EQ(px[5 * 16 + 9], 0xFF20C040u) << "last pixel of the picture";
    EXPECT_EQ(px[5 * 16 + 10], 0u) << "the padding of the device size stays empty";
    engine->Texture_Unlock(tex);
    EXPECT_TRUE(tex->pixels.empty());

    // The flag false makes this a writing lock, whose pixels are uploaded again on unlock. Only
    // one is changed here, so the others must have been read back first or the upload would lose
    // the picture.
    px = engine->Texture_Lock(tex, false, 0, 0, 0, 0);
    ASSERT_NE(px, nullptr);
    px[0] = 0xFFFF0000;  // the top-left pixel turns red
    engine->Texture_Unlock(tex);
    EXPECT_TRUE(tex->pixels.empty());

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    Quad q = MakeQuad(0, 0, 16, 8, tex);  // the whole 16 x 8 device texture, one screen pixel per texel
    engine->Gfx_RenderQuad(&q);
    engine->Gfx_EndScene();
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    ASSERT_TRUE(Device()->ReadBackBuffer(&argb, &w, &h));
    EXPECT_EQ(argb[0] & 0xFFFFFF, 0xFF0000u) << "the written pixel";
    // Proves that the rest of the picture survived the writing lock.
    EXPECT_EQ(argb[1] & 0xFFFFFF, 0x20C040u) << "the loaded picture beside it";
    // The screen is 32 wide, so the picture's last pixel is found at 5 * 32 + 9 here, not at the
    // texture's index 89.
    EXPECT_EQ(argb[static_cast<size_t>(5) * w + 9] & 0xFFFFFF, 0x20C040u);
    engine->Texture_Free(tex);
}

// A render target freed while a batch that samples it waits: the batch is
// drawn first, with the target's picture, and the device goes on cleanly.
TEST_F(EngineTest, FreeingATargetDrawsTheBatchThatUsesItFirst) {
    StartEngine(false, 32, 32);
    TargetHandle target = engine->Target_Create(16, 16, false);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    // Clearing is enough to give the target a picture: solid red, told apart from the green
    // texture and the black screen.
    engine->Gfx_Clear(0xFFFF0000);
    engine->Gfx_EndScene();
    auto png = MakePng(8, 8, 0xFF00FF00);
    TexHandle green = engine->Texture_Load(png.data(), static_cast<uint32_t>(png.size()), false);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    Quad fromTarget = MakeQuad(0, 0, 16, 16, engine->Target_GetTexture(target));
    engine->Gfx_RenderQuad(&fromTarget);
    // The quad above is still in the buffer and refers to the target's texture, so freeing must
    // flush it before the texture goes.
    engine->Target_Free(target);
    // Uses another texture right after the free, to show that the device no longer holds on to the
    // freed one.
    Quad beside = MakeQuad(16, 0, 24, 8, green);
    engine->Gfx_RenderQuad(&beside);
    engine->Gfx_EndScene();
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    ASSERT_TRUE(Device()->ReadBackBuffer(&argb, &w, &h));
    EXPECT_EQ(argb[static_cast<size_t>(4) * w + 4] & 0xFFFFFF, 0xFF0000u) << "the target's picture";
    EXPECT_EQ(argb[static_cast<size_t>(4) * w + 20] & 0xFFFFFF, 0x00FF00u) << "the next batch's picture";
    // Creating a texture afterwards would fail if the free had left an error pending in the
    // device.
    TexHandle later = engine->Texture_Create(4, 4);
    EXPECT_NE(later, nullptr) << "no error left behind for the next texture";
    engine->Texture_Free(later);
    engine->Texture_Free(green);
}

namespace {

// A sprite's quad: w x h pixels at (x, y), its texels from (tx, ty) on a 64 x 64 texture.
Quad SpriteQuad(TexHandle tex, float x, float y, float w, float h, float tx = 0, float ty = 0) {
    // The texture coordinates from MakeQuad are replaced below. Dividing by 64 ties this helper to
    // 64 x 64 textures: tx 4 and w 16 give 4 / 64 = 0.0625 to 20 / 64 = 0.3125, one texel per
    // pixel.
    Quad q = MakeQuad(x, y, x + w, y + h, tex);
    const float u0 = tx / 64, v0 = ty / 64, u1 = (tx + w) / 64, v1 = (ty + h) / 64;
    q.v[0].tx = u0, q.v[0].ty = v0;
    q.v[1].tx = u1, q.v[1].ty = v0;
    q.v[2].tx = u1, q.v[2].ty = v1;
    q.v[3].tx = u0, q.v[3].ty = v1;
    return q;
}

}  // namespace

// Only quads that put each texel on one whole pixel are marked texel-exact,
// the rest of the batch with them.
TEST_F(EngineTest, BatchesOfWholePixelUnscaledSpritesAreTexelExact) {
    StartEngine();
    TexHandle tex = engine->Texture_Create(64, 64);
    Quad flipped = SpriteQuad(tex, 10, 10, 16, 16);
    // Swapping the horizontal coordinate along the top and the bottom edge mirrors the picture
    // while the corners stay on whole pixels.
    std::swap(flipped.v[0].tx, flipped.v[1].tx);
    std::swap(flipped.v[3].tx, flipped.v[2].tx);
    Quad turned = SpriteQuad(tex, 10, 10, 16, 16);
    // Lowering one corner by a whole 3 pixels keeps integer positions, so the quad must be refused
    // for its shape and not for a fraction.
    turned.v[1].y += 3;
    struct Case {
        const char* what;
        Quad quad;
        bool exact;
    };
    // Each false case breaks one condition. The scaled quad, for example, spreads 0.25 * 64 = 16
    // texels over 32 pixels across, though it is 1:1 downwards.
    const Case cases[] = {
        {"whole pixels, texels 1:1", SpriteQuad(tex, 10, 20, 16, 8, 4, 12), true},
        {"half a pixel off", SpriteQuad(tex, 10.5f, 20, 16, 8), false},
        {"half a texel off", SpriteQuad(tex, 10, 20, 16, 8, 0.5f, 0), false},
        {"scaled", MakeQuad(10, 20, 42, 36, tex, BLEND_DEFAULT, 0xFFFFFFFF, 0.25f, 0.25f), false},
        {"flipped", flipped, false},
        {"turned", turned, false},
        {"no texture", MakeQuad(10, 20, 26, 28), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
        Device()->ResetCounters();
        engine->Gfx_RenderQuad(&c.quad);
        // Joins the batch of the quad under test when that one has a texture. After the untextured
        // quad it would open a second batch, which is exact by itself and would raise the expected
        // 0 to 1.
        Quad exact = SpriteQuad(tex, 0, 0, 8, 8);
        // In the same batch: a batch is as exact as its least exact quad.
        if (c.quad.tex) engine->Gfx_RenderQuad(&exact);
        engine->Gfx_EndScene();
        EXPECT_EQ(Device()->Counters().texelExactDraws, c.exact ? 1 : 0);
    }
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    Device()->ResetCounters();
    int room = 0;
    Vertex* v = engine->Gfx_StartBatch(PRIM_QUADS, tex, BLEND_DEFAULT, &room);
    ASSERT_NE(v, nullptr);
    Quad exact = SpriteQuad(tex, 0, 0, 8, 8);
    // These vertices would pass as exact if queued with Gfx_RenderQuad, so the zero below comes
    // from the way they were submitted. Gfx_FinishBatch takes 1 primitive for the four vertices.
    std::copy(exact.v, exact.v + 4, v);
    engine->Gfx_FinishBatch(1);
    engine->Gfx_EndScene();
    EXPECT_EQ(Device()->Counters().texelExactDraws, 0) << "vertices written by the caller are not checked";
    engine->Texture_Free(tex);
}

// On OpenGL a texel-exact batch, sampled unfiltered, lands on the same pixels
// as the same sprite drawn filtered (in a batch that a turned quad makes inexact).
TEST_F(EngineTest, TexelExactSpritesLookTheSameUnfiltered) {
    StartEngine(false, 64, 48);
    // Without filtering switched on, both frames would be sampled the same way and the comparison
    // would prove nothing.
    engine->System_SetStateBool(ENGINE_TEXTUREFILTER, true);
    // Neighbouring texels differ, so even a slight blend between them would change a pixel.
    TexHandle tex = MakeNoiseTexture(engine, 64, 64);
    // Draws the same sprite with or without a turned companion and returns the top left 28 x 24
    // pixels, which hold the sprite at x 3..22, y 5..18 and a border around it.
    auto frame = [&](bool withTurnedQuad) {
        EXPECT_TRUE(engine->Gfx_BeginScene(nullptr));
        engine->Gfx_Clear(0xFF000000);
        Device()->ResetCounters();
        Quad sprite = SpriteQuad(tex, 3, 5, 20, 14, 9, 17);
        sprite.blend = BLEND_DEFAULT;
        engine->Gfx_RenderQuad(&sprite);
        if (withTurnedQuad) {
            Quad turned = SpriteQuad(tex, 40, 30, 10, 10);
            turned.v[1].y += 4;  // lies right of the compared rectangle
            engine->Gfx_RenderQuad(&turned);
        }
        engine->Gfx_EndScene();
        // Confirms that the two frames really took different paths before their pixels are
        // compared.
        EXPECT_EQ(Device()->Counters().texelExactDraws, withTurnedQuad ? 0 : 1);
        std::vector<uint32_t> argb;
        int w = 0, h = 0;
        EXPECT_TRUE(Device()->ReadBackBuffer(&argb, &w, &h));
        std::vector<uint32_t> region;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 28; ++x) region.push_back(argb[static_cast<size_t>(y) * w + x]);
        return region;
    };
    const std::vector<uint32_t> unfiltered = frame(false), filtered = frame(true);
    ASSERT_EQ(unfiltered.size(), filtered.size());
    int differing = 0;
    for (size_t i = 0; i < unfiltered.size(); ++i) differing += unfiltered[i] != filtered[i];
    EXPECT_EQ(differing, 0);
    // The region's rows are 28 long, so this is the sprite's top left pixel at (3, 5). Two frames
    // that were both left black would otherwise match as well.
    EXPECT_NE(unfiltered[5 * 28 + 3], 0xFF000000u) << "the sprite was drawn";
    engine->Texture_Free(tex);
}
