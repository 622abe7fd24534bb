// A real font end to end: DejaVu Sans rasterised with FreeType into a text
// font description, converted by glyphbake, loaded by BitmapFont and drawn.
#include "drawing_fixture.h"
#include "font_baker.h"

#include "engine/bitmap_font.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks the whole way from a TrueType font to pixels on the screen. BakeFont writes the
// description and page, the converter runs as a separate process and must leave a .bmf beside
// them, and BitmapFont draws a word from it. The expected picture is computed from the baked
// coverage and metrics alone, without the engine, and compared with the back buffer pixel by
// pixel.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Without the environment variable the path is relative, so the test then depends on the folder it
// is started from.
std::string GlyphbakePath() {
    const char* dist = std::getenv("FURROWLY_DIST");
    return (fs::path(dist ? dist : "../dist") / "glyphbake").string();
}

}  // namespace

TEST_F(DrawingTest, RealFontConvertedByGlyphbakeDrawsTheRightGlyphs) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "the DejaVu fonts are part of the test set-up";
    const fs::path folder = fs::path(ProgramFolderPath(L"real_font"));
    fs::create_directories(folder);
    BakedFont baked;
    // The description names the page in another letter case than the file on disk, so the
    // converter has to find it regardless of case.
    ASSERT_EQ(BakeFont(kDejaVu, 24, folder.string(), "DejaVu24.fnt", "dejavu24_0.png", "DejaVu24_0.PNG", &baked), "");

    // The quotes keep paths with spaces whole, and the empty input stops the tool from waiting for
    // a key.
    const std::string command = "'" + GlyphbakePath() + "' '" + (folder / "DejaVu24.fnt").string() + "' > '" +
                                (folder / "glyphbake.txt").string() + "' 2>&1 </dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    StartEngine(true, 320, 64);
    BitmapFont font(L"real_font\\DejaVu24.bmf");
    // Characters 32 to 126, both ends included.
    ASSERT_EQ(font.GetGlyphCount(), 95);
    ASSERT_NE(font.GetPage(0), nullptr) << "the page named in upper case was written in lower case and found";
    EXPECT_EQ(font.GetLineHeight(), baked.lineHeight);

    // The word contains neither kerning pair of the description, so the pen below may simply add
    // up advances.
    const std::wstring word = L"Farm Ogive";
    const float x0 = 10, y0 = 12;
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    engine->Gfx_Clear(0xFF000000);
    font.RenderText(x0, y0, TEXT_LEFT, word.c_str());
    int w = 0, h = 0;
    const std::vector<uint32_t> drawn = EndSceneAndRead(&w, &h);
    // Kept for a person to look at; the comparison uses only the pixels already read.
    engine->System_Snapshot(L"real_font\\snapshot.bmp");

    // The expected picture: each glyph's page pixels blended white over black
    // at its pen position, as the .fnt metrics place them.
    std::vector<float> expected(static_cast<size_t>(w) * h, 0.0f);
    float pen = x0;
    float inked = 0;
    for (wchar_t c : word) {
        const BakedGlyph& g = baked.glyphs.at(static_cast<int>(c));
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                const int px = static_cast<int>(pen) + g.xoffset + col, py = static_cast<int>(y0) + g.yoffset + row;
                ASSERT_TRUE(px >= 0 && px < w && py >= 0 && py < h);
                const float a = baked.coverage[static_cast<size_t>(g.y + row) * baked.pageWidth + g.x + col] / 255.0f;
                float& dst = expected[static_cast<size_t>(py) * w + px];
                // Blending over the present value keeps glyphs that overlap correct: half coverage
                // gives 127.5 on black and 191.25 on top of that.
                dst = 255.0f * a + dst * (1.0f - a);
                inked += a;
            }
        }
        pen += static_cast<float>(g.xadvance);
    }
    // Without ink an empty expectation would match an empty screen and the test would prove
    // nothing.
    ASSERT_GT(inked, 100.0f) << "the word has ink";
    int mismatches = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // White text on black has equal channels, so red stands for all three.
            const int red = static_cast<int>((drawn[static_cast<size_t>(y) * w + x] >> 16) & 0xFF);
            const float want = expected[static_cast<size_t>(y) * w + x];
            // A difference of up to 3 levels passes as rounding. Each larger one is counted, but
            // only the first ten are printed.
            if (std::abs(red - want) > 3.0f && ++mismatches <= 10)
                ADD_FAILURE() << "pixel " << x << "," << y << ": drawn " << red << ", expected " << want;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
