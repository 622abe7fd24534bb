// particles — writes the game's particle presets: 128 bytes each, 32
// little-endian fields, from the named values of content/recipes/particles.txt.
// Usage: particles <recipes file> <output folder>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tool_error.h"

namespace {

constexpr int kFieldCount = 32;

// Maps one recipe key to a run of consecutive words in the preset: `index` is the first word,
// `values` how many numbers must follow the key.
struct Field {
    int index;
    int values;
    bool integer;  // emission is an int32, the relative flag a bool, the rest floats
};

// Recipe key -> first field index and number of values.
const std::map<std::string, Field>& Fields() {
    // The runs cover words 1 to 31 with no gap or overlap, so a preset that gives every key passes
    // the completeness check in main. Word 0 has no key.
    static const std::map<std::string, Field> fields = {
        {"emission", {1, 1, true}},     {"lifetime", {2, 1, false}},       {"life", {3, 2, false}},
        {"direction", {5, 1, false}},   {"spread", {6, 1, false}},          {"relative", {7, 1, true}},
        {"speed", {8, 2, false}},       {"gravity", {10, 2, false}},        {"radial", {12, 2, false}},
        {"tangential", {14, 2, false}}, {"size", {16, 3, false}},           {"spin", {19, 3, false}},
        {"colour_start", {22, 4, false}}, {"colour_end", {26, 4, false}},  {"colour_variation", {30, 1, false}},
        {"alpha_variation", {31, 1, false}},
    };
    return fields;
}

// Shifts the bytes out lowest first, so the file is the same whatever the host's byte order: 1.0f,
// bits 0x3F800000, is written as 00 00 80 3F.
void PutLittleEndian(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Preset {
    std::string name;
    // Raw 32-bit patterns, integers and floats alike, so one loop can write them all.
    uint32_t words[kFieldCount] = {};
    // Tells a word given as 0 from one never given.
    bool set[kFieldCount] = {};
};

}  // namespace

int main(int argc, char** argv) {
    tools::SetToolName("particles");
    if (argc != 3) {
        std::fprintf(stderr, "usage: particles <recipes file> <output folder>\n");
        return 2;
    }
    const std::string path = argv[1];
    std::istringstream lines(tools::ReadWholeFile(path));
    std::vector<Preset> presets;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string key;
        // Skips blank lines and comments; they still count in `number`, so error messages match
        // the recipe file.
        if (!(words >> key) || key[0] == '#') continue;
        if (key.front() == '[') {
            // The key ends at the first space, so a preset name can't contain one.
            if (key.back() != ']') tools::Fail("%s, line %d: preset name must be [name]", path.c_str(), number);
            presets.push_back({key.substr(1, key.size() - 2)});
            continue;
        }
        if (presets.empty()) tools::Fail("%s, line %d: '%s' before any [preset]", path.c_str(), number, key.c_str());
        auto found = Fields().find(key);
        if (found == Fields().end()) tools::Fail("%s, line %d: unknown field '%s'", path.c_str(), number, key.c_str());
        const Field& field = found->second;
        Preset& preset = presets.back();
        // Reads exactly as many numbers as the key needs; anything after them on the line is
        // ignored. A key repeated in a preset overwrites its earlier values.
        for (int i = 0; i < field.values; ++i) {
            double value;
            if (!(words >> value))
                tools::Fail("%s, line %d: '%s' needs %d values", path.c_str(), number, key.c_str(), field.values);
            uint32_t word;
            if (field.integer) {
                // Drops the fraction, so 2.9 becomes 2.
                word = static_cast<uint32_t>(static_cast<int32_t>(value));
            } else {
                float f = static_cast<float>(value);
                // Copies the float's bits unchanged; a cast would convert the number instead,
                // turning 1.0 into 1.
                std::memcpy(&word, &f, sizeof word);
            }
            preset.words[field.index + i] = word;
            preset.set[field.index + i] = true;
        }
    }
    for (const Preset& preset : presets) {
        // Starts at 1 because no key can set word 0.
        for (int i = 1; i < kFieldCount; ++i)
            if (!preset.set[i]) tools::Fail("%s: preset '%s' leaves field %d unset", path.c_str(), preset.name.c_str(), i);
        std::string bytes;
        for (uint32_t word : preset.words) PutLittleEndian(bytes, word);  // field 0, the sprite, stays 0
        tools::WriteWholeFile(std::string(argv[2]) + "/" + preset.name + ".psi", bytes);
    }
    return 0;
}
