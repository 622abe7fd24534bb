// font_baker.h — makes a real font fixture at test time, the way a user
// would: FreeType rasterises a TrueType font into a page picture and writes a
// text font description (.fnt) in the common text format.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct BakedGlyph {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
};

struct BakedFont {
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0, pageHeight = 0;
    std::vector<uint8_t> coverage;  // the page's alpha, row by row
    std::map<int, BakedGlyph> glyphs;
};

// Rasterises the characters 32..126 of `ttfPath` at `pixelSize` pixels into
// `folder`: the page picture `pageFile` (white, alpha = coverage) and the
// description `fntFile`, which names the page as `pageNameInFnt` and uses CRLF
// line ends, runs of spaces and a kerning section. Returns "" or an error.
std::string BakeFont(const std::string& ttfPath, int pixelSize, const std::string& folder, const std::string& fntFile,
                     const std::string& pageFile, const std::string& pageNameInFnt, BakedFont* out);
