// font_recipe.h — one line of content/recipes/fonts.txt: which face, size,
// colours and characters make one of the game's fonts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontbake {

struct FontRecipe {
    std::string name;          // script font name and file stem ("text")
    std::string face;          // a font name known to the tools ("sans-bold")
    int pixelSize = 0;         // em size in pixels
    int outline = 0;           // outline width in pixels, 0 for none
    uint32_t fillTop = 0;      // 0xRRGGBB at the glyph tops
    uint32_t fillBottom = 0;   // and at the baseline
    uint32_t outlineColour = 0;
    std::string charset;       // "ascii" or "latin"
    int pageSize = 0;          // width and height of each page picture
};

// Reads every recipe of the file; fails on a malformed line.
std::vector<FontRecipe> ReadFontRecipes(const std::string& path);

// The characters of a charset, in the order they are written; the first one
// ('?') becomes glyph 0, which the game draws for characters it lacks.
std::vector<uint32_t> Charset(const std::string& name);

}  // namespace fontbake
