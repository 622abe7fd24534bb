/*
 * Turns the text of a recipe file into FontRecipe values and expands a charset name into the code
 * points to bake. Both functions stop through tools::Fail on input they do not accept.
 */
#include "font_recipe.h"

#include <sstream>

#include "tool_error.h"

namespace fontbake {

std::vector<FontRecipe> ReadFontRecipes(const std::string& path) {
    std::istringstream lines(tools::ReadWholeFile(path));
    std::vector<FontRecipe> recipes;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        FontRecipe r;
        std::string fillTop, fillBottom, outlineColour;
        // Fields are split at white space, so none may contain a space; text after the ninth field
        // is ignored.
        if (!(fields >> r.name >> r.face >> r.pixelSize >> r.outline >> fillTop >> fillBottom >> outlineColour >>
              r.charset >> r.pageSize))
            tools::Fail("%s, line %d: expected name face size outline fillTop fillBottom outlineColour charset "
                        "pageSize", path.c_str(), number);
        // Base 16 takes both FFE49A and 0xFFE49A.
        r.fillTop = std::stoul(fillTop, nullptr, 16);
        r.fillBottom = std::stoul(fillBottom, nullptr, 16);
        r.outlineColour = std::stoul(outlineColour, nullptr, 16);
        if (r.pixelSize < 6 || r.pixelSize > 200 || r.outline < 0 || r.outline > 20 || r.pageSize < 64)
            tools::Fail("%s, line %d: size, outline or page size out of range", path.c_str(), number);
        recipes.push_back(r);
    }
    return recipes;
}

std::vector<uint32_t> Charset(const std::string& name) {
    std::vector<uint32_t> codes = {'?'};
    // '?' is already in front as glyph 0, so the loop skips it to avoid a duplicate.
    for (uint32_t c = 32; c < 127; ++c)
        if (c != '?') codes.push_back(c);
    if (name == "ascii") return codes;
    if (name != "latin") tools::Fail("unknown charset '%s' (ascii or latin)", name.c_str());
    // Latin is the ASCII list plus this range and the punctuation below, so '?' stays first here
    // too.
    for (uint32_t c = 0xA0; c <= 0x17F; ++c) codes.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u})
        codes.push_back(c);
    return codes;
}

}  // namespace fontbake
