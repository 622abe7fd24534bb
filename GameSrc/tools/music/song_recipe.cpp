/*
 * Turns the text of a recipe file into a list of checked SongRecipe values, one for each line that
 * is neither empty nor a '#' comment. ReadSongRecipes splits a line into fields and hands the key
 * and the two progressions to small parsers, which take the file name and line number along so
 * that a message can point at the faulty line. Every refusal goes through tools::Fail, and the
 * lines after it count on that call not returning.
 */
#include "song_recipe.h"

#include <map>
#include <sstream>

#include "tool_error.h"

namespace music {

namespace {

// For example, "1-4-5" becomes {1, 4, 5}; "10" or the empty part in "1--5" is refused, since a
// part must be a single digit.
std::vector<int> ParseProgression(const std::string& text, const std::string& where) {
    std::vector<int> degrees;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '-')) {
        if (part.size() != 1 || part[0] < '1' || part[0] > '7')
            tools::Fail("%s: chord '%s' is not a scale degree 1..7", where.c_str(), part.c_str());
        degrees.push_back(part[0] - '0');
    }
    if (degrees.empty()) tools::Fail("%s: empty progression", where.c_str());
    return degrees;
}

// The roots lie between 54 and 65, so every key stays within six semitones of middle C: Gb to B
// are taken from the octave below. Only flat spellings are known.
int KeyRoot(const std::string& name, const std::string& where) {
    static const std::map<std::string, int> roots = {{"C", 60}, {"Db", 61}, {"D", 62}, {"Eb", 63}, {"E", 64},
                                                     {"F", 65}, {"Gb", 54}, {"G", 55}, {"Ab", 56}, {"A", 57},
                                                     {"Bb", 58}, {"B", 59}};
    auto found = roots.find(name);
    if (found == roots.end()) tools::Fail("%s: unknown key '%s'", where.c_str(), name.c_str());
    return found->second;
}

}  // namespace

std::vector<int> ModeSteps(const std::string& mode) {
    static const std::map<std::string, std::vector<int>> modes = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},        {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},       {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}},     {"phrygian-dominant", {0, 1, 4, 5, 7, 8, 10}},
    };
    auto found = modes.find(mode);
    if (found == modes.end()) tools::Fail("unknown mode '%s'", mode.c_str());
    return found->second;
}

std::vector<SongRecipe> ReadSongRecipes(const std::string& path) {
    std::istringstream lines(tools::ReadWholeFile(path));
    std::vector<SongRecipe> recipes;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before the skip, so messages give the true line in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ", line " + std::to_string(number);
        std::istringstream fields(line);
        SongRecipe r;
        std::string kind, key, progA, progB;
        if (!(fields >> r.name >> kind >> key >> r.mode >> r.bpm >> r.bars >> progA >> progB >> r.lead >> r.feel >>
              r.seed))
            tools::Fail("%s: expected name kind key mode bpm bars progressionA progressionB lead feel seed",
                        where.c_str());
        if (kind == "loop") r.kind = Kind::kLoop;
        else if (kind == "intro") r.kind = Kind::kIntro;
        else if (kind == "jingle") r.kind = Kind::kJingle;
        else tools::Fail("%s: kind '%s' is not loop, intro or jingle", where.c_str(), kind.c_str());
        r.keyRoot = KeyRoot(key, where);
        // Called only for its check: an unknown mode stops here, and the steps are thrown away.
        ModeSteps(r.mode);
        if (r.bpm < 40 || r.bpm > 200) tools::Fail("%s: tempo %.0f out of 40..200", where.c_str(), r.bpm);
        if (r.bars < 2 || r.bars > 64 || r.bars % 2) tools::Fail("%s: bars must be even, 2..64", where.c_str());
        r.progressionA = ParseProgression(progA, where);
        r.progressionB = ParseProgression(progB, where);
        recipes.push_back(r);
    }
    return recipes;
}

}  // namespace music
