// font_baker.cpp — FreeType rasterising and shelf packing of one glyph page.
#include "font_baker.h"

#include "drawing_fixture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>

namespace {

// Turns the printable ASCII characters of a TrueType font into one page of glyphs and writes that
// page twice: into the caller's BakedFont and onto disk as a picture with its text description.
// BakeFont loads each character with FreeType, copies its coverage to the next free place on the
// current shelf and records its metrics. The files are written only after all the characters have
// fitted, from the same data the caller receives, so a test can compare what a reader of the files
// draws with the values in memory.
constexpr int kPageSize = 256;
constexpr int kPadding = 1;
constexpr int kFirstChar = 32, kLastChar = 126;

// Left-aligns a value in a column, as font tools line up their pairs.
std::string Pair(const char* key, int value, int width) {
    std::string text = std::string(key) + "=" + std::to_string(value);
    // Text as long as the column gets no space after it, so each width passed in must exceed its
    // longest pair: "width=255" has 9 characters and its column 10.
    if (static_cast<int>(text.size()) < width) text.append(static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string BakeFont(const std::string& ttfPath, int pixelSize, const std::string& folder, const std::string& fntFile,
                     const std::string& pageFile, const std::string& pageNameInFnt, BakedFont* out) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return "FreeType does not start";
    FT_Face face = nullptr;
    if (FT_New_Face(library, ttfPath.c_str(), 0, &face)) {
        // From here on each way out must release the library, and the face too once it is open.
        FT_Done_FreeType(library);
        return "cannot open " + ttfPath;
    }
    // A width of 0 tells FreeType to use the height for both directions.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType metrics count in 1/64 pixel, so the shift by 6 gives whole pixels: 1792 becomes 28.
    out->lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    out->base = static_cast<int>(face->size->metrics.ascender >> 6);
    out->pageWidth = out->pageHeight = kPageSize;
    out->coverage.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);

    std::string error;
    int penX = kPadding, penY = kPadding, shelfHeight = 0;
    for (int c = kFirstChar; c <= kLastChar && error.empty(); ++c) {
        // Each load overwrites the face's single glyph slot, so the bitmap and metrics are copied
        // out before the next turn.
        if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER)) {
            error = "cannot render character " + std::to_string(c);
            break;
        }
        const FT_GlyphSlot slot = face->glyph;
        const int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
        // A glyph 16 wide at penX 240 would need 257 columns and starts a new shelf; one 15 wide
        // needs exactly 256 and stays.
        if (penX + w + kPadding > kPageSize) {
            penX = kPadding;
            penY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        // Tested after the shelf change, because only then is penY the row where the glyph will
        // really lie.
        if (penY + h + kPadding > kPageSize) {
            error = "the page is full";
            break;
        }
        // Source rows are pitch bytes apart, which may be more than the width. A space has no
        // bitmap and copies nothing, yet still gets a record for its advance.
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                out->coverage[static_cast<size_t>(penY + row) * kPageSize + penX + col] =
                    slot->bitmap.buffer[row * slot->bitmap.pitch + col];
        // bitmap_top counts upwards from the baseline, yoffset downwards from the top of the line:
        // with base 22 and a top of 18 the glyph starts 4 rows down.
        out->glyphs[c] = BakedGlyph{c, penX, penY, w, h, slot->bitmap_left, out->base - slot->bitmap_top,
                                    static_cast<int>(slot->advance.x >> 6)};
        penX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!error.empty()) return error;

    std::vector<uint32_t> argb(out->coverage.size());
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = (static_cast<uint32_t>(out->coverage[i]) << 24) | 0xFFFFFF;
    if (!WritePng(folder + "/" + pageFile, kPageSize, kPageSize, argb)) return "cannot write the page picture";

    std::ofstream fnt(folder + "/" + fntFile, std::ios::binary | std::ios::trunc);
    fnt << "info face=\"DejaVu Sans\" size=" << pixelSize
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline=0\r\n";
    fnt << "common lineHeight=" << out->lineHeight << " base=" << out->base << " scaleW=" << kPageSize
        << " scaleH=" << kPageSize << " pages=1 packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\r\n";
    fnt << "page id=0 file=\"" << pageNameInFnt << "\"\r\n";
    fnt << "chars count=" << out->glyphs.size() << "\r\n";
    for (const auto& [id, g] : out->glyphs) {
        fnt << "char " << Pair("id", g.id, 8) << Pair("x", g.x, 8) << Pair("y", g.y, 8) << Pair("width", g.width, 10)
            << Pair("height", g.height, 10) << Pair("xoffset", g.xoffset, 12) << Pair("yoffset", g.yoffset, 12)
            << Pair("xadvance", g.xadvance, 13) << Pair("page", 0, 7) << "chnl=15\r\n";
    }
    fnt << "kernings count=2\r\n";
    // The pairs are A-V and T-o, with fixed amounts not taken from the font; text containing them
    // may be placed differently from the plain sum of advances.
    fnt << "kerning first=65  second=86  amount=-1\r\n";
    fnt << "kerning first=84  second=111 amount=-2\r\n";
    return fnt ? "" : "cannot write the description";
}
