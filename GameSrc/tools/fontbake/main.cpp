// fontbake — rasterises one of the game's fonts from a free font file into page
// pictures and a text font description (.fnt) for glyphbake.
// Usage: fontbake <recipes file> <font name> <output folder>
#include <cstdio>
#include <string>

#include "font_recipe.h"
#include "glyph_pages.h"
#include "style.h"
#include "tool_error.h"

int main(int argc, char** argv) {
    tools::SetToolName("fontbake");
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontbake <recipes file> <font name> <output folder>\n");
        return 2;
    }
    for (const fontbake::FontRecipe& recipe : fontbake::ReadFontRecipes(argv[1])) {
        if (recipe.name != argv[2]) continue;
        fontbake::BakeFont(recipe, tools::FontFile(recipe.face), argv[3]);
        return 0;
    }
    tools::Fail("no recipe for font '%s' in %s", argv[2], argv[1]);
}
