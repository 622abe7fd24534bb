// Sprite: whole-pixel placement, rotation and scale, flips, texture changes.
#include "drawing_fixture.h"

#include "engine/sprite.h"

#include <cmath>
#include <numbers>

namespace {

// Checks the quad a Sprite builds: where its corners land on the screen and which texture pixels
// they show. Most tests call a render or flip method and read the sprite's quad directly, so they
// need neither a scene nor a real texture; only the first also draws and reads back pixels.
// Corners run clockwise from the top left of the unrotated sprite, and the two helpers compare all
// four in that order.
struct Corner {
    float x, y;
};

void ExpectCorners(const Quad& q, Corner c0, Corner c1, Corner c2, Corner c3) {
    const Corner want[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.v[i].x, want[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(q.v[i].y, want[i].y, 1e-4) << "corner " << i;
    }
}

// Texture coordinates in texture pixels, corner by corner.
void ExpectTexPixels(const Sprite& s, Corner c0, Corner c1, Corner c2, Corner c3) {
    const Corner want[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) {
        // The quad holds fractions of the texture size. Multiplying by that size gives pixels that
        // can be compared across textures of different sizes.
        EXPECT_FLOAT_EQ(s.quad.v[i].tx * s.texWidth, want[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(s.quad.v[i].ty * s.texHeight, want[i].y) << "corner " << i;
    }
}

}  // namespace

TEST_F(DrawingTest, RenderAtFractionalPositionCoversWholePixels) {
    StartEngine(true, 160, 100);
    TexHandle tex = MakeTexture(32, 32, 0xFFFFFFFF);
    ASSERT_NE(tex, nullptr);
    Sprite sprite(tex, 0, 0, 32, 32);
    sprite.SetHotSpot(16, 16);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    // The position rounds to 100 and 51 before the hot spot of 16 is taken off, so the left top
    // corner is 84, 35.
    sprite.Render(100.4f, 50.6f);
    ExpectCorners(sprite.quad, {84, 35}, {116, 35}, {116, 67}, {84, 67});

    int w = 0, h = 0;
    const std::vector<uint32_t> argb = EndSceneAndRead(&w, &h);
    ASSERT_EQ(w, 160);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Right and bottom edges are exclusive: columns 84 to 115 make exactly 32, with no
            // blended border.
            const bool inside = x >= 84 && x < 116 && y >= 35 && y < 67;
            ASSERT_EQ(argb[static_cast<size_t>(y) * w + x] & 0xFFFFFF, inside ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    }
    engine->Texture_Free(tex);
}

TEST_F(DrawingTest, RenderRoundsHalvesToEven) {
    StartEngine();
    Sprite sprite(nullptr, 0, 0, 10, 10);
    struct Case {
        float x, left;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {3.49f, 3}};
    for (const Case& c : cases) {
        sprite.Render(c.x, 0);
        EXPECT_EQ(sprite.quad.v[0].x, c.left) << "x " << c.x;
        EXPECT_EQ(sprite.quad.v[1].x, c.left + 10) << "x " << c.x;
    }
}

TEST_F(DrawingTest, RenderExRotatesAndScalesAroundTheHotSpot) {
    StartEngine();
    Sprite sprite(nullptr, 0, 0, 20, 10);
    sprite.SetHotSpot(10, 5);
    // The hot spot is scaled too: 100 - 10 * 2 is 80 and 50 - 5 * 2 is 40.
    sprite.RenderEx(100, 50, 0, 2);  // vscale 0: same as hscale
    ExpectCorners(sprite.quad, {80, 40}, {120, 40}, {120, 60}, {80, 60});

    // A quarter turn takes the top left offset (-10, -5) to (5, -10), so that corner lands at 105,
    // 40.
    sprite.RenderEx(100, 50, std::numbers::pi_v<float> / 2, 1, 1);
    ExpectCorners(sprite.quad, {105, 40}, {105, 60}, {95, 60}, {95, 40});

    // Turning by 0.009 would shift corners by over 0.1 pixel, far more than the tolerance, so this
    // shows the angle is dropped.
    sprite.RenderEx(100, 50, 0.009f, 1, 3);  // below 0.01 radian: no rotation
    ExpectCorners(sprite.quad, {90, 35}, {110, 35}, {110, 65}, {90, 65});
}

TEST_F(DrawingTest, RenderExSnappedRoundsOffsetsAndPosition) {
    StartEngine();
    Sprite sprite(nullptr, 0, 0, 10, 10);
    sprite.SetHotSpot(5, 5);
    // Offsets -7.5 and 7.5 round to -8 and 8; the position 10.5 to 10, 20.5 to 20.
    sprite.RenderExSnapped(10.5f, 20.5f, 0, 1.5f);
    ExpectCorners(sprite.quad, {2, 12}, {18, 12}, {18, 28}, {2, 28});
    // The plain version rounds nothing: 10.5 - 7.5 is 3 and 10.5 + 7.5 is 18. The quad is 15 wide,
    // where the snapped one is 16.
    sprite.RenderEx(10.5f, 20.5f, 0, 1.5f);
    ExpectCorners(sprite.quad, {3, 13}, {18, 13}, {18, 28}, {3, 28});
}

TEST_F(DrawingTest, FlipsExchangeTextureCornersAndDoubleFlipRestores) {
    StartEngine();
    TexHandle tex = MakeTexture(64, 64);
    Sprite sprite(tex, 8, 16, 20, 10);
    ExpectTexPixels(sprite, {8, 16}, {28, 16}, {28, 26}, {8, 26});

    // A horizontal flip exchanges the left and right texture coordinates; the corners on the
    // screen keep their places.
    sprite.SetFlip(true, false);
    ExpectTexPixels(sprite, {28, 16}, {8, 16}, {8, 26}, {28, 26});
    // The arguments state the wanted flip, they do not toggle it.
    sprite.SetFlip(true, false);  // the same flip again changes nothing
    ExpectTexPixels(sprite, {28, 16}, {8, 16}, {8, 26}, {28, 26});
    sprite.SetFlip(false, false);
    ExpectTexPixels(sprite, {8, 16}, {28, 16}, {28, 26}, {8, 26});

    sprite.SetFlip(true, true);
    ExpectTexPixels(sprite, {28, 26}, {8, 26}, {8, 16}, {28, 16});
    // A new rectangle keeps the flips.
    sprite.SetTextureRect(0, 0, 4, 2);
    ExpectTexPixels(sprite, {4, 2}, {0, 2}, {0, 0}, {4, 0});
    EXPECT_EQ(sprite.width, 4);
    sprite.SetFlip(false, false);
    ExpectTexPixels(sprite, {0, 0}, {4, 0}, {4, 2}, {0, 2});
    engine->Texture_Free(tex);
}

TEST_F(DrawingTest, HotSpotFollowsTheFlipOnlyWhenAsked) {
    StartEngine();
    Sprite sprite(nullptr, 0, 0, 40, 20);
    sprite.SetHotSpot(10, 5);
    sprite.SetFlip(true, false, false);
    EXPECT_EQ(sprite.hotX, 10);

    // The sprite is already flipped sideways but its hot spot is not, so the mirroring must be
    // tracked apart from the flip: 40 - 10 gives 30 and 20 - 5 gives 15.
    sprite.SetFlip(true, true, true);
    EXPECT_EQ(sprite.hotX, 30);
    EXPECT_EQ(sprite.hotY, 15);
    sprite.SetFlip(true, true, true);  // repeating keeps it mirrored once
    EXPECT_EQ(sprite.hotX, 30);
    // Each axis is mirrored on its own: x returns to 10 while y stays at 15.
    sprite.SetFlip(false, true, true);
    EXPECT_EQ(sprite.hotX, 10);
    EXPECT_EQ(sprite.hotY, 15);
    // Not asking for the hot spot to follow also undoes the mirroring left from before.
    sprite.SetFlip(false, false, false);
    EXPECT_EQ(sprite.hotX, 10);
    EXPECT_EQ(sprite.hotY, 5);
}

TEST_F(DrawingTest, NewTextureKeepsTheRectanglesPixels) {
    StartEngine();
    TexHandle small = MakeTexture(64, 32);
    TexHandle large = MakeTexture(100, 128);  // device size 128 x 128
    Sprite sprite(small, 16, 8, 8, 4);
    sprite.SetFlip(true, false);
    sprite.SetTexture(large);
    EXPECT_EQ(sprite.texWidth, 128);
    EXPECT_EQ(sprite.texHeight, 128);
    // The rectangle stays at pixels 16 to 24 on the larger texture, still flipped. Keeping the old
    // fractions would have doubled the x values.
    ExpectTexPixels(sprite, {24, 8}, {16, 8}, {16, 12}, {24, 12});
    sprite.SetTexture(nullptr);  // untextured: size 1 x 1
    EXPECT_EQ(sprite.texWidth, 1);
    // With a size of 1 the stored coordinates are the pixel numbers themselves, so a later texture
    // can recover the rectangle.
    ExpectTexPixels(sprite, {24, 8}, {16, 8}, {16, 12}, {24, 12});
    // By now the sprite holds no texture, so neither handle is still in use.
    engine->Texture_Free(small);
    engine->Texture_Free(large);
}
