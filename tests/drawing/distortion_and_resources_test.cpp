// DistortionMesh grids, and the drawing objects the resource manager creates
// from a script.
#include "drawing_fixture.h"

#include "engine/animation.h"
#include "engine/bitmap_font.h"
#include "engine/distortion_mesh.h"
#include "engine/particle_system.h"
#include "engine/resource_manager.h"
#include "engine/sprite.h"

#include <cstring>
#include <fstream>

// Checks the vertex grid of a distortion mesh, then the objects that a resource script creates.
// The first test follows a mesh from its texture rectangle through displacement and clearing to
// the quads it queues. The second writes the font, preset and texture files that the script names,
// parses the script and asks the manager for the objects by name.
TEST_F(DrawingTest, DistortionMeshLaysItsGridOverTheTextureRectangle) {
    StartEngine();
    DistortionMesh mesh(3, 2);
    EXPECT_EQ(mesh.quad.blend, BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
    EXPECT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.vertices[5].z, 0.5f);

    TexHandle tex = MakeTexture(100, 50);  // device size 128 x 64
    mesh.SetTexture(tex);
    // Three columns have two gaps, 64 / 2 = 32 wide; two rows have one, 32 high. Positions start
    // at 0, while texture coordinates include the rectangle's origin: (16 + 64) / 128, over the
    // device width and not 100.
    mesh.SetTextureRect(16, 8, 64, 32);
    EXPECT_EQ(mesh.cellWidth, 32);
    EXPECT_EQ(mesh.cellHeight, 32);
    const Vertex& last = mesh.vertices[5];  // column 2, row 1
    EXPECT_EQ(last.x, 64);
    EXPECT_EQ(last.y, 32);
    EXPECT_FLOAT_EQ(last.tx, 80.0f / 128);
    EXPECT_FLOAT_EQ(last.ty, 40.0f / 64);

    // The displacement is added to the grid position: 32 + 3 = 35.
    mesh.SetDisplacement(1, 0, 3, -2);
    EXPECT_EQ(mesh.vertices[1].x, 35);
    mesh.Clear(0x80FFFFFF, 0.25f);
    EXPECT_EQ(mesh.vertices[1].x, 32) << "Clear puts the vertices back on the grid";
    EXPECT_EQ(mesh.vertices[4].col, 0x80FFFFFFu);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    mesh.Render(10, 20);
    const std::vector<Quad> quads = QueuedQuads();
    ASSERT_EQ(quads.size(), 2u) << "two cells";
    EXPECT_EQ(quads[1].v[2].x, 10 + 64);
    EXPECT_EQ(quads[1].v[2].y, 20 + 32);
    engine->Gfx_EndScene();

    DistortionMesh untextured(2, 2);
    untextured.SetTextureRect(0, 0, 10, 20);
    EXPECT_EQ(untextured.vertices[3].tx, 1.0f) << "without a texture the rectangle is the divisor";
    engine->Texture_Free(tex);
}

TEST_F(DrawingTest, ResourceManagerCreatesTheDrawingObjects) {
    StartEngine();
    // Line height 20, no pages, one glyph 'a' with advance 10. Lengths are given because the
    // literals contain zero bytes, which would end a plain C string.
    std::ofstream(ProgramFolderPath(L"res_font.bmf"), std::ios::binary)
        << std::string("\x14\0\0\0\0\0\0\0\x01\0\0\0", 12)
        << std::string("\x61\0\0\0\0\0\0\0\0\0\0\0\x04\0\0\0\x08\0\0\0\0\0\0\0\0\0\0\0\x0A\0\0\0\0\0\0\0\0\0\0\0", 40);
    // The preset file is the raw struct, so writer and reader must agree on its layout; fields not
    // set here are zero.
    ParticlePreset preset{};
    preset.emission = 7;
    std::ofstream(ProgramFolderPath(L"res_preset.psi"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&preset), sizeof preset);
    MakeTexture(64, 64);  // drawing_texture.png

    const char* script =
        "Texture tex { filename = drawing_texture.png }\n"
        "Sprite spr { texture = tex rect = 0, 0, 16, 16 hotspot = 8, 8 }\n"
        "Animation anim { texture = tex rect = 0, 0, 16, 16 frames = 4 fps = 8 mode = REVERSE, NOLOOP }\n"
        "Font fnt { filename = res_font.bmf scale = 2 tracking = 1 color = FFFF0000 }\n"
        "Particle fx { filename = res_preset.psi sprite = spr }\n"
        "Distortion mesh { texture = tex rect = 0, 0, 32, 32 mesh = 4, 3 }\n";
    ResourceManager manager;
    manager.ParseScriptText(L"drawing.res", script, std::strlen(script));

    Sprite* sprite = manager.GetSprite(L"spr");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->hotX, 8);
    Animation* anim = manager.GetAnimation(L"anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetMode(), ANIM_REV);
    // Reverse playback starts at the last of the 4 frames.
    EXPECT_EQ(anim->GetFrame(), 3);
    BitmapFont* font = manager.GetFont(L"fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetGlyphCount(), 1);
    EXPECT_EQ(font->TextWidth(L"a"), 22);  // (10 + 1) * 2
    EXPECT_EQ(font->GetColor(), 0xFFFF0000u);
    ParticleSystem* fx = manager.GetParticles(L"fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->preset.emission, 7);
    // The same object that GetSprite returned, not a copy.
    EXPECT_EQ(fx->sprite, sprite);
    DistortionMesh* mesh = manager.GetDistortion(L"mesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetColumns(), 4);
    // Pointers fetched above may no longer be valid after this, so the font is asked for by name
    // again.
    manager.PurgeGroup(0);
    EXPECT_NE(manager.GetFont(L"fnt"), nullptr) << "created again after a purge";
}
