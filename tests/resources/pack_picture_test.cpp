// End to end: a picture packed with "zip -P", attached with its password,
// declared in a resource script, drawn headless and checked in a snapshot.
#include "resource_fixture.h"

#include "engine/resource_manager.h"
#include "engine/sprite.h"
#include "platform/image_codec.h"

#include <stb/stb_image_write.h>

#include <memory>

namespace {

// A PNG of one opaque colour (0xRRGGBB).
std::string MakePng(int width, int height, uint32_t rgb) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) {
        // Bytes go out as red, green, blue, alpha; each cast keeps the low 8 bits, so 0x2080C0 >>
        // 8 = 0x2080 pushes 0x80.
        pixels.push_back(static_cast<unsigned char>(rgb >> 16));
        pixels.push_back(static_cast<unsigned char>(rgb >> 8));
        pixels.push_back(static_cast<unsigned char>(rgb));
        pixels.push_back(255);
    }
    std::string png;
    // The writer takes a plain function pointer, so the lambda captures nothing and reaches the
    // string through the context argument.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

}  // namespace

TEST_F(ResourceTest, PictureFromPasswordProtectedPackShowsInSnapshot) {
    constexpr uint32_t CRATE = 0x2080C0;
    // With recording off the fixture selects the OpenGL backend; the recording one draws nothing,
    // so the snapshot would have no crate to check.
    Initiate(false, 64, 64);
    WriteFile("stage/Pics/Crate.PNG", MakePng(16, 16, CRATE));
    // Entries are named relative to stage, giving Pics/Crate.PNG, while the script asks for
    // pics/crate.png. No such path exists from the program folder, so the picture has to come out
    // of the pack.
    MakePack("art.zip", "stage", "Pics", "farm pass");
    ASSERT_TRUE(engine->Resource_AttachPack(Name("art.zip").c_str(), L"farm pass"));

    auto manager = std::make_unique<ResourceManager>();
    const std::string script =
        "Texture crate_tex { filename = pics/crate.png }\n"
        "Sprite crate { texture = crate_tex rect = 0, 0, 16, 16 }\n";
    manager->ParseScriptText(L"art.res", script.data(), script.size());
    Sprite* crate = manager->GetSprite(L"crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(crate->GetTexture(), nullptr) << platform::WideToUtf8(Log());

    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(0xFF000000);
    crate->Render(8, 8);
    engine->Gfx_EndScene();
    const std::wstring shot = engine->Resource_MakePath(Name("shot.bmp").c_str());
    engine->System_Snapshot(shot.c_str());

    uint32_t size = 0;
    void* bytes = engine->Resource_Load(shot.c_str(), &size);
    ASSERT_NE(bytes, nullptr);
    platform::Image image;
    ASSERT_TRUE(platform::DecodeImage(bytes, size, &image));
    engine->Resource_Free(bytes);
    ASSERT_EQ(image.width, 64);
    // The mask drops the alpha byte, so only the colour is compared.
    auto pixel = [&image](int x, int y) { return image.argb[static_cast<size_t>(y) * image.width + x] & 0xFFFFFF; };
    // A 16 by 16 sprite drawn at (8, 8) covers pixels 8 to 23 both ways: (23, 23) is its last
    // pixel and (24, 24) already background.
    EXPECT_EQ(pixel(8, 8), CRATE);
    EXPECT_EQ(pixel(23, 23), CRATE);
    EXPECT_EQ(pixel(24, 24), 0u);
    EXPECT_EQ(pixel(40, 10), 0u);
    // The manager is destroyed here, before TearDown shuts down and releases the engine.
    manager.reset();
}
