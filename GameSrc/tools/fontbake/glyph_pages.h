// glyph_pages.h — rasterises the glyphs of one font with FreeType, packs them
// onto page pictures and writes the text font description (.fnt) next to them.
#pragma once

#include <string>

#include "font_recipe.h"

namespace fontbake {

// Writes <folder>/<name>.fnt and <folder>/<name>_<page>.png.
void BakeFont(const FontRecipe& recipe, const std::string& fontFile, const std::string& folder);

}  // namespace fontbake
