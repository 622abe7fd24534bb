/*
 * Bakes one font recipe into PNG pages and a .fnt text. Every character is rasterised first, as a
 * fill and, if asked for, a stroked outline. Then the glyphs are packed tallest first, the pages
 * are painted, and the description is written from the same positions. The glyph list keeps
 * charset order throughout, because its first entry must be '?'; packing sorts a separate list of
 * indices.
 */
#include "glyph_pages.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <vector>

#include "tool_error.h"

namespace fontbake {

namespace {

constexpr int kPadding = 4;           // between glyphs, so mipmaps do not bleed
constexpr int kForbiddenLineHeight = 110;  // the .bmf reader takes this value for a header mark

// An 8-bit coverage picture with its rows stored top down and without gaps. left and top place its
// upper left corner relative to the pen, with top counted upwards from the baseline. At returns 0
// outside the picture, so the painter can walk the box around fill and outline and sample both
// without bounds checks.
struct Bitmap {
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> alpha;
    uint8_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= rows) return 0;
        return alpha[y * width + x];
    }
};

struct Glyph {
    uint32_t code;
    Bitmap fill, outline;
    int boxLeft, boxTop, width, height;  // the union of both bitmaps, in pen space (top is up)
    int advance;
    int page = 0, x = 0, y = 0;
};

// Consumes the glyph passed in: the caller must not use or free it afterwards. The pixels are
// copied out, so the result does not depend on FreeType memory.
Bitmap Rasterise(FT_Glyph glyph) {
    Bitmap result;
    // The last argument makes FreeType free the source glyph once it is replaced by the bitmap
    // glyph, which is released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) tools::Fail("FreeType cannot render");
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& b = bitmapGlyph->bitmap;
    result.left = bitmapGlyph->left;
    result.top = bitmapGlyph->top;
    result.width = static_cast<int>(b.width);
    result.rows = static_cast<int>(b.rows);
    result.alpha.resize(static_cast<size_t>(result.width) * result.rows);
    // FreeType rows may be padded, so the source steps by pitch and the copy by width.
    for (int y = 0; y < result.rows; ++y)
        for (int x = 0; x < result.width; ++x) result.alpha[y * result.width + x] = b.buffer[y * b.pitch + x];
    FT_Done_Glyph(glyph);
    return result;
}

double Channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

void BakeFont(const FontRecipe& recipe, const std::string& fontFile, const std::string& folder) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) tools::Fail("FreeType cannot start");
    FT_Face face;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        tools::Fail("cannot load font '%s' for '%s'", fontFile.c_str(), recipe.name.c_str());
    FT_Set_Pixel_Sizes(face, 0, recipe.pixelSize);
    FT_Stroker stroker = nullptr;
    if (recipe.outline > 0) {
        FT_Stroker_New(library, &stroker);
        // The stroker radius is in 1/64 pixel: an outline of 2 becomes 128 and reaches 2 pixels
        // beyond the shape.
        FT_Stroker_Set(stroker, recipe.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }

    const int ascender = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    // Face metrics are in 1/64 pixel and are rounded up: a height of 1500 gives 23.4, so 24, and
    // an outline of 2 makes it 26.
    int lineHeight = static_cast<int>(std::ceil(face->size->metrics.height / 64.0)) + recipe.outline;
    if (lineHeight == kForbiddenLineHeight) ++lineHeight;
    // Distance from the top of the line down to the baseline, with room for the outline above the
    // ascender.
    const int base = ascender + recipe.outline;

    std::vector<Glyph> glyphs;
    for (uint32_t code : Charset(recipe.charset)) {
        FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) continue;  // the face lacks it; the game falls back to glyph 0
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            tools::Fail("cannot load glyph U+%04X of '%s'", code, fontFile.c_str());
        Glyph g;
        g.code = code;
        g.advance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0)) + recipe.outline;
        FT_Glyph shape;
        FT_Get_Glyph(face->glyph, &shape);
        FT_Glyph copy;
        // Rasterise consumes its argument, so the fill uses a copy and the original shape is left
        // for the stroker.
        FT_Glyph_Copy(shape, &copy);
        g.fill = Rasterise(copy);
        if (stroker) {
            // Replaces shape with its stroked form and frees the old one; Rasterise then frees the
            // new one.
            FT_Glyph_Stroke(&shape, stroker, 1);
            g.outline = Rasterise(shape);
        } else {
            FT_Done_Glyph(shape);
            // With equal bitmaps the box below is simply that of the fill; the painter ignores
            // this outline when there is no stroker.
            g.outline = g.fill;
        }
        int right = std::max(g.fill.left + g.fill.width, g.outline.left + g.outline.width);
        // Heights grow upwards here, so the lower edge is top minus rows and the lowest is the
        // minimum. A fill with top 10 and 12 rows ends at -2, an outline with top 12 and 16 rows
        // at -4; the box is then 12 - (-4) = 16 high.
        int bottom = std::min(g.fill.top - g.fill.rows, g.outline.top - g.outline.rows);
        g.boxLeft = std::min(g.fill.left, g.outline.left);
        g.boxTop = std::max(g.fill.top, g.outline.top);
        g.width = right - g.boxLeft;
        g.height = g.boxTop - bottom;
        glyphs.push_back(std::move(g));
    }
    // A face without '?' would have been skipped over above, leaving another character as the
    // fallback glyph 0.
    if (glyphs.empty() || glyphs[0].code != '?') tools::Fail("font '%s' has no '?' glyph", fontFile.c_str());

    // Shelf packing, tallest first, over as many pages as needed.
    std::vector<size_t> order(glyphs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Tall glyphs first keeps the shelves evenly filled; the stable sort keeps charset order among
    // equal heights, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return glyphs[a].height > glyphs[b].height; });
    int page = 0, x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order) {
        Glyph& g = glyphs[i];
        // Checked before placing: a glyph that passes is sure to fit on a fresh page, so one page
        // step below is enough.
        if (g.width + 2 * kPadding > recipe.pageSize || g.height + 2 * kPadding > recipe.pageSize)
            tools::Fail("glyph U+%04X of '%s' (%dx%d) does not fit a %d page", g.code, recipe.name.c_str(), g.width,
                        g.height, recipe.pageSize);
        // Starts a new shelf when the glyph and its right padding overrun the page: at x 240 with
        // width 14 on a 256 page, 240 + 14 + 4 = 258.
        if (x + g.width + kPadding > recipe.pageSize) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        // This must follow the shelf step, which may have moved y past the last row that fits.
        if (y + g.height + kPadding > recipe.pageSize) {
            ++page;
            x = kPadding;
            y = kPadding;
            shelf = 0;
        }
        g.page = page;
        g.x = x;
        g.y = y;
        x += g.width + kPadding;
        shelf = std::max(shelf, g.height);
    }
    const int pageCount = page + 1;
    // A font that fits one page gets a page only as tall as it needs (a power of two).
    int pageHeight = recipe.pageSize;
    if (pageCount == 1) {
        int used = 0;
        // The lowest glyph edge plus padding; 150 used rows take the height from 64 through 128 to
        // 256. The width stays pageSize.
        for (const Glyph& g : glyphs) used = std::max(used, g.y + g.height + kPadding);
        pageHeight = 64;
        while (pageHeight < used) pageHeight *= 2;
    }

    // Paint the pages: fill over outline, the fill shaded from top to baseline.
    for (int p = 0; p < pageCount; ++p) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.pageSize, pageHeight);
        // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards, or
        // it may work from stale contents.
        cairo_surface_flush(surface);
        uint8_t* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (const Glyph& g : glyphs) {
            if (g.page != p) continue;
            for (int row = 0; row < g.height; ++row) {
                const int penY = g.boxTop - row;  // height above the baseline
                // The shade depends on height above the baseline, not on the glyph's own box, so
                // neighbouring letters match. With ascender 20, a row at 5 gives t = 0.75; rows
                // below the baseline are clamped to the bottom colour.
                double t = std::clamp(1.0 - static_cast<double>(penY) / ascender, 0.0, 1.0);
                double fr = Channel(recipe.fillTop, 16) + (Channel(recipe.fillBottom, 16) - Channel(recipe.fillTop, 16)) * t;
                double fg = Channel(recipe.fillTop, 8) + (Channel(recipe.fillBottom, 8) - Channel(recipe.fillTop, 8)) * t;
                double fb = Channel(recipe.fillTop, 0) + (Channel(recipe.fillBottom, 0) - Channel(recipe.fillTop, 0)) * t;
                for (int col = 0; col < g.width; ++col) {
                    const int penX = g.boxLeft + col;
                    // Turns the shared pen position into this bitmap's own column and row; the
                    // outline has a different origin.
                    double af = g.fill.At(penX - g.fill.left, g.fill.top - penY) / 255.0;
                    double ao = stroker ? g.outline.At(penX - g.outline.left, g.outline.top - penY) / 255.0 : 0.0;
                    // Fill over outline, with the colours already multiplied by alpha as ARGB32
                    // requires. With af 0.5 and ao 1, alpha is 1 and the colour is half fill, half
                    // outline.
                    double a = af + ao * (1 - af);
                    double r = fr * af + Channel(recipe.outlineColour, 16) * ao * (1 - af);
                    double gg = fg * af + Channel(recipe.outlineColour, 8) * ao * (1 - af);
                    double b = fb * af + Channel(recipe.outlineColour, 0) * ao * (1 - af);
                    uint32_t pixel = (static_cast<uint32_t>(std::lround(a * 255)) << 24) |
                                     (static_cast<uint32_t>(std::lround(r * 255)) << 16) |
                                     (static_cast<uint32_t>(std::lround(gg * 255)) << 8) |
                                     static_cast<uint32_t>(std::lround(b * 255));
                    *reinterpret_cast<uint32_t*>(data + (g.y + row) * stride + (g.x + col) * 4) = pixel;
                }
            }
        }
        cairo_surface_mark_dirty(surface);
        std::string path = folder + "/" + recipe.name + "_" + std::to_string(p) + ".png";
        tools::PrepareOutput(path);
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
            tools::Fail("cannot write font page '%s'", path.c_str());
        cairo_surface_destroy(surface);
    }

    // The description, in the order the converter reads it: common, pages, chars.
    std::string fnt;
    char line[512];
    std::snprintf(line, sizeof line, "info face=\"%s\" size=%d bold=0 italic=0 unicode=1 outline=%d\n",
                  face->family_name, recipe.pixelSize, recipe.outline);
    fnt += line;
    // The converter takes these pairs by position, not by key, so their order must stay.
    std::snprintf(line, sizeof line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=%d packed=0\n",
                  lineHeight, base, recipe.pageSize, pageHeight, pageCount);
    fnt += line;
    for (int p = 0; p < pageCount; ++p) {
        std::snprintf(line, sizeof line, "page id=%d file=\"%s_%d.png\"\n", p, recipe.name.c_str(), p);
        fnt += line;
    }
    // Counts the glyphs the face really had, which can be fewer than the charset lists.
    std::snprintf(line, sizeof line, "chars count=%zu\n", glyphs.size());
    fnt += line;
    for (const Glyph& g : glyphs) {
        // yoffset runs down from the top of the line: with base 22 and a box top of 16 it is 6.
        // The converter reads these fields by position as well.
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=%d chnl=15\n",
                      g.code, g.x, g.y, g.width, g.height, g.boxLeft, base - g.boxTop, g.advance, g.page);
        fnt += line;
    }
    tools::WriteWholeFile(folder + "/" + recipe.name + ".fnt", fnt);

    // The stroker and face belong to the library, so they go first.
    if (stroker) FT_Stroker_Done(stroker);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace fontbake
