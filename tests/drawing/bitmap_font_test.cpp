// BitmapFont: the .bmf reader (header rule, page folders, refusals, damaged
// files), measuring, line breaks, alignment and box wrapping.
#include "drawing_fixture.h"

#include "engine/bitmap_font.h"
#include "platform/text.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Builds font files byte by byte, loads them through BitmapFont and checks the widths and glyph
// corners that come out. The fixture starts the engine, writes a standard font and opens it. Tests
// then measure text directly, or draw it in a scene and read the queued quads before the scene
// ends. Others write their own files with a header, pages, refused records or a cut end.
constexpr int kLineHeight = 20;

// A font without pages (glyphs draw untextured): advances a 10, b 10, c 12,
// w 31, n 29, ? 7, space 5, glyph 0 is 'a'. Every glyph is 4 x 8 at offset (1, 2).
BmfBuilder TestFont(int lineHeight = kLineHeight) {
    BmfBuilder b;
    // Line height, no pages, then the glyph count, which must match the Glyph calls below; with a
    // larger count the file would look cut short.
    b.Int(lineHeight).Int(0).Int(7);
    // Must stay the first record, since codes without one are drawn as glyph 0. Source x rises by
    // 4 per glyph, so a texture coordinate tells which glyph was drawn.
    b.Glyph('a', 0, 0, 4, 8, 1, 2, 10);
    b.Glyph('b', 4, 0, 4, 8, 1, 2, 10);
    b.Glyph('w', 8, 0, 4, 8, 1, 2, 31);
    b.Glyph('n', 12, 0, 4, 8, 1, 2, 29);
    b.Glyph('?', 16, 0, 4, 8, 1, 2, 7);
    b.Glyph(' ', 20, 0, 4, 8, 1, 2, 5);
    b.Glyph('c', 24, 0, 4, 8, 1, 2, 12);
    return b;
}

}  // namespace

class FontTest : public DrawingTest {
protected:
    void SetUp() override {
        StartEngine();
        ASSERT_TRUE(TestFont().Save(ProgramFolderPath(L"font_test.bmf")));
        font = std::make_unique<BitmapFont>(L"font_test.bmf");
        ASSERT_EQ(font->GetGlyphCount(), 7);
    }
    void TearDown() override {
        // The font goes first, while the engine is still running; the base TearDown then shuts the
        // engine down.
        font.reset();
        DrawingTest::TearDown();
    }
    // Draws inside a scene and returns the top-left corner of every glyph drawn.
    template <class Draw>
    std::vector<std::pair<float, float>> Drawn(Draw draw) {
        EXPECT_TRUE(engine->Gfx_BeginScene(nullptr));
        draw();
        std::vector<std::pair<float, float>> corners;
        // Read before the scene ends, as the quads come from the engine's open batch. Corners
        // include the glyph offset, so left-aligned text at (0, 0) starts at (1, 2).
        for (const Quad& q : QueuedQuads()) corners.emplace_back(q.v[0].x, q.v[0].y);
        engine->Gfx_EndScene();
        return corners;
    }
    std::unique_ptr<BitmapFont> font;
};

TEST_F(FontTest, TextWidthAndHeightArithmetic) {
    font->tracking = 1;
    font->scale = 2;
    EXPECT_EQ(font->TextWidth(L"ac"), 48);  // (1 + 10 + 1 + 12) * 2
    font->proportion = 1.5f;
    EXPECT_EQ(font->TextWidth(L"ac"), 72);
    font->tracking = 0, font->scale = 1, font->proportion = 1;

    // The lines are 20, 93 and 29 wide: a real newline and the two characters backslash and n both
    // end a line.
    EXPECT_EQ(font->TextWidth(L"ab\nwww\\nn"), 20) << "first line only";
    EXPECT_EQ(font->TextWidth(L"ab\nwww\\nn", true), 93) << "widest line";
    EXPECT_EQ(font->TextWidth(L"ab\r\n\n\\nw", true), 31) << "breaks and carriage returns between lines are skipped";
    EXPECT_EQ(font->TextWidth(nullptr), 0);

    EXPECT_EQ(font->TextHeight(L"a\nb\nc", true), 60);
    EXPECT_EQ(font->TextHeight(L"a\nb\nc"), 20);
    font->spacing = 1.5f, font->scale = 2;
    EXPECT_EQ(font->TextHeight(L"a\nb", true), 120);
    EXPECT_EQ(font->TextHeight(nullptr, true), 0);
}

TEST_F(FontTest, ReaderTakesTheHeaderOnlyWhenTheFirstBytesRead110) {
    BmfBuilder withHeader;
    // The header is 18 bytes and begins with 110 as a little-endian 16-bit number. The length is
    // passed because the literal holds a zero byte.
    withHeader.bytes = std::string("\x6E\x00", 2) + std::string(16, '\x7F');
    withHeader.bytes += TestFont(110).bytes;
    ASSERT_TRUE(withHeader.Save(ProgramFolderPath(L"font_header.bmf")));
    BitmapFont headed(L"font_header.bmf");
    EXPECT_EQ(headed.GetLineHeight(), 110);
    EXPECT_EQ(headed.GetGlyphCount(), 7);

    // Line height 110 without the header: its first bytes are taken for one.
    ASSERT_TRUE(TestFont(110).Save(ProgramFolderPath(L"font_110.bmf")));
    // Line height 110 is stored as 6E 00 00 00, which starts like a header. Skipping 18 bytes
    // lands two bytes into the x of the first glyph record, so the fields read from there are out
    // of step.
    BitmapFont misread(L"font_110.bmf");
    EXPECT_NE(misread.GetLineHeight(), 110);

    ASSERT_TRUE(TestFont(366).Save(ProgramFolderPath(L"font_366.bmf")));  // 366 = 0x16E: low byte 110 only
    BitmapFont plain(L"font_366.bmf");
    EXPECT_EQ(plain.GetLineHeight(), 366);
}

// Two widths are needed to pin the rule: rounding halves up would turn 14.5 into 15, and cutting
// them off would turn 15.5 into 15.
TEST_F(FontTest, CentreAlignmentRoundsHalvesToEven) {
    struct Case {
        const wchar_t* text;
        int align;
        float left;
    } cases[] = {
        {L"w", TEXT_CENTER, 100 - 16 + 1},  // 31 wide: 15.5 rounds to 16; glyph x offset 1
        {L"n", TEXT_CENTER, 100 - 14 + 1},  // 29 wide: 14.5 rounds to 14
        {L"w", TEXT_RIGHT, 100 - 31 + 1},
        {L"w", TEXT_LEFT, 100 + 1},
        {L"w", TEXT_CENTER | TEXT_MIDDLE, 100 - 16 + 1},  // vertical bits do not count here
    };
    for (const Case& c : cases) {
        const auto corners = Drawn([&] { font->RenderText(100, 50, c.align, c.text); });
        ASSERT_EQ(corners.size(), 1u);
        EXPECT_EQ(corners[0].first, c.left) << "align " << c.align;
        EXPECT_EQ(corners[0].second, 52) << "y offset 2";
    }
}

TEST_F(FontTest, BothLineBreakFormsStartANewLine) {
    for (const wchar_t* text : {L"ab\nab", L"ab\\nab"}) {
        const auto corners = Drawn([&] { font->RenderText(0, 0, TEXT_LEFT, text); });
        ASSERT_EQ(corners.size(), 4u) << "the break itself draws nothing";
        // The pen stands at 10 after the first glyph, plus offset 1. The next line is 20 lower, so
        // its y is 20 + 2 = 22.
        EXPECT_EQ(corners[1], std::make_pair(11.0f, 2.0f));
        EXPECT_EQ(corners[2], std::make_pair(1.0f, 22.0f));
        EXPECT_EQ(corners[3], std::make_pair(11.0f, 22.0f));
    }
    // Each line is aligned on its own.
    const auto centred = Drawn([&] { font->RenderText(100, 0, TEXT_CENTER, L"ab\\nw"); });
    ASSERT_EQ(centred.size(), 3u);
    EXPECT_EQ(centred[0].first, 100 - 10 + 1);
    EXPECT_EQ(centred[2].first, 100 - 16 + 1);
}

TEST_F(FontTest, UnknownCharactersDrawGlyphZeroAndColourApplies) {
    font->SetColor(0x80112233);
    font->SetZ(0.25f);
    font->SetBlendMode(BLEND_ALPHAADD);
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // The first character lies inside the code table but has no record, the second lies past its
    // end; they fall back to different glyphs.
    font->RenderText(0, 0, TEXT_LEFT, L"z\U0001F600");
    const std::vector<Quad> quads = QueuedQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[2].tx, 4) << "code without a record: glyph 0 ('a')";
    EXPECT_EQ(quads[1].v[0].tx, 16) << "code beyond the table: '?'";
    EXPECT_EQ(quads[1].v[0].x, 10 + 1) << "pen after glyph 0, plus the x offset";
    EXPECT_EQ(quads[0].v[0].col, 0x80112233u);
    EXPECT_EQ(quads[0].v[3].z, 0.25f);
    EXPECT_EQ(quads[0].blend, BLEND_ALPHAADD);
    engine->Gfx_EndScene();
}

TEST_F(FontTest, BoxWrapsWordsAndPutsALongWordAloneOnItsLine) {
    struct Case {
        const wchar_t* text;
        float width;
        std::vector<float> lineOfGlyph;  // y of each drawn glyph, in lines
    } cases[] = {
        {L"aa bbbbbbbb aa", 50, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},  // the spaces became breaks
        {L"bbbbbbbb aa", 50, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {L"aa aa aa", 55, {0, 0, 0, 0, 0, 1, 1}},
        {L"aa\\naa aa", 100, {0, 0, 1, 1, 1, 1, 1}},
    };
    // Take the width 55: "aa aa" needs 20 + 5 + 20 = 45 and fits, a third word would make it 70
    // and moves down. A space kept inside a line is drawn as a glyph, one turned into a break is
    // not, which gives 5 + 2 = 7 quads.
    for (const Case& c : cases) {
        const auto corners = Drawn([&] { font->PrintBox(0, 0, c.width, 200, TEXT_LEFT, L"%s", c.text); });
        ASSERT_EQ(corners.size(), c.lineOfGlyph.size()) << platform::WideToUtf8(c.text);
        for (size_t i = 0; i < corners.size(); ++i)
            EXPECT_EQ(corners[i].second, 2 + kLineHeight * c.lineOfGlyph[i]) << platform::WideToUtf8(c.text) << " glyph " << i;
    }
}

TEST_F(FontTest, BoxAlignmentPlacesTheLines) {
    struct Case {
        int align;
        float firstX, firstY;
    } cases[] = {
        {TEXT_LEFT | TEXT_TOP, 10 + 1, 20 + 2},
        {TEXT_RIGHT | TEXT_TOP, 10 + 51 - 20 + 1, 20 + 2},
        {TEXT_CENTER | TEXT_MIDDLE, 10 + 26 - 10 + 1, 20 + 30 + 2},  // 25.5 rounds to 26; (100 - 40) / 2
        {TEXT_LEFT | TEXT_BOTTOM, 10 + 1, 20 + 60 + 2},
    };
    for (const Case& c : cases) {
        // Two lines of 20 in a box 100 high leave 60 free: top puts none of it above the text,
        // middle half, bottom the whole.
        const auto corners = Drawn([&] { font->PrintBox(10, 20, 51, 100, c.align, L"aa\\n%s", L"bb"); });
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_EQ(corners[0].first, c.firstX) << "align " << c.align;
        EXPECT_EQ(corners[0].second, c.firstY) << "align " << c.align;
        EXPECT_EQ(corners[2].second, c.firstY + kLineHeight) << "align " << c.align;
    }
}

TEST_F(FontTest, PrintFormatsAndCutsAt1023Characters) {
    const auto corners = Drawn([&] { font->Print(0, 0, TEXT_LEFT, L"%s%d", L"ab", 7); });
    EXPECT_EQ(corners.size(), 3u) << "'7' has no record and draws glyph 0";
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // Reset inside the scene and read after it ends, so the count covers this one Print, including
    // batches already sent to the device, which QueuedQuads would not see.
    engine->Gfx_GetDevice()->ResetCounters();
    font->Print(0, 0, TEXT_LEFT, L"%s", std::wstring(2000, L'a').c_str());
    engine->Gfx_EndScene();
    EXPECT_EQ(engine->Gfx_GetDevice()->Counters().primitivesDrawn, 1023);
}

TEST_F(FontTest, PagesAreLoadedFromTheFontsFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(ProgramFolderPath(L"Data")) / "Fonts";
    fs::create_directories(folder);
    ASSERT_TRUE(WritePng((folder / "a.png").string(), 16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFF)));
    ASSERT_TRUE(WritePng((folder / "b.png").string(), 40, 8, std::vector<uint32_t>(40 * 8, 0xFFFFFFFF)));
    BmfBuilder b;
    b.Int(kLineHeight).Int(2).Text("a.png").Text("b.png").Int(2);
    b.Glyph('a', 0, 0, 8, 8, 0, 0, 8, 0);
    b.Glyph('b', 8, 0, 8, 8, 0, 0, 8, 1);
    ASSERT_TRUE(b.Save((folder / "two.bmf").string()));

    BitmapFont two(L"Data\\Fonts\\two.bmf");
    ASSERT_EQ(two.GetPageCount(), 2);
    ASSERT_NE(two.GetPage(0), nullptr);
    ASSERT_NE(two.GetPage(1), nullptr);
    EXPECT_EQ(engine->Texture_GetWidth(two.GetPage(0), true), 16);
    EXPECT_EQ(engine->Texture_GetWidth(two.GetPage(1), true), 40);
    EXPECT_EQ(two.GetGlyph(L'b')->GetTexture(), two.GetPage(1));
    // The right edge is 8 + 8 = 16. Divided by the width of page 0 it would give 1, so this also
    // shows that the glyph uses its own page.
    EXPECT_EQ(two.GetGlyph(L'b')->quad.v[1].tx, 16.0f / 64.0f) << "device width of b.png is 64";
}

TEST_F(FontTest, MissingFilesAndOutOfRangeRecordsAreRefused) {
    BitmapFont missing(L"no_such_font.bmf");
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(missing.TextWidth(L"ab"), 0);
    EXPECT_EQ(missing.TextHeight(L"ab", true), 0);
    EXPECT_NE(LogText().find("Font 'no_such_font.bmf' not found."), std::string::npos) << LogText();
    EXPECT_EQ(Drawn([&] { missing.RenderText(0, 0, TEXT_LEFT, L"ab"); }).size(), 0u);

    BmfBuilder b;
    // The long name still has to be stepped over by its stored length, or the second name and the
    // glyph records would be read from the wrong place.
    b.Int(kLineHeight).Int(2).Text(std::string(300, 'x')).Text("ok.png").Int(4);
    b.Glyph('a', 0, 0, 4, 8, 0, 0, 10, 0);
    // The first code past the table. It has its own advance, 11, so that the width of "ab" checked
    // below is 10 + 13 = 23.
    b.Glyph(FONT_MAX_GLYPH_CODES, 0, 0, 4, 8, 0, 0, 11, 0);
    b.Glyph(-1, 0, 0, 4, 8, 0, 0, 12, 7);  // no page 7 either
    b.Glyph('b', 0, 0, 4, 8, 0, 0, 13, 1);
    ASSERT_TRUE(b.Save(ProgramFolderPath(L"font_refused.bmf")));
    BitmapFont refused(L"font_refused.bmf");
    ASSERT_EQ(refused.GetGlyphCount(), 4);
    EXPECT_EQ(refused.GetPageCount(), 2);
    EXPECT_EQ(refused.GetPage(0), nullptr) << "a page name of 300 bytes is refused";
    EXPECT_EQ(refused.TextWidth(L"ab"), 23) << "the records after the refused ones still count";
}

TEST_F(FontTest, TruncatedFilesNeverLoadHalfAFont) {
    const std::string whole = TestFont().bytes;
    // Cuts at each length from 0 to one byte short of 12 + 7 * 40 = 292. A font that lacks just
    // its last byte must come out empty, not with six usable glyphs.
    for (size_t size = 0; size < whole.size(); ++size) {
        BmfBuilder cut;
        cut.bytes = whole.substr(0, size);
        ASSERT_TRUE(cut.Save(ProgramFolderPath(L"font_cut.bmf")));
        BitmapFont font(L"font_cut.bmf");
        EXPECT_TRUE(font.IsEmpty()) << size << " bytes";
        EXPECT_EQ(font.TextWidth(L"ab"), 0);
    }
    BmfBuilder huge;
    // Claims about two billion pages in a file of 8 bytes; the font must come out empty although
    // the count itself reads well.
    huge.Int(kLineHeight).Int(0x7FFFFFFF);
    ASSERT_TRUE(huge.Save(ProgramFolderPath(L"font_cut.bmf")));
    EXPECT_TRUE(BitmapFont(L"font_cut.bmf").IsEmpty());
}
