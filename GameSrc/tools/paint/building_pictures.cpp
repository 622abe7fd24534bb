/*
 * Reads the building types from the XML document and writes one PNG sheet of animation frames for
 * each type and level. A type's name selects its design, which fills a BuildingSketch once; the
 * sketch then draws the single frames. PaintBuildingPictures checks that all types have designs
 * before it starts threads, which take types from a shared counter. DrawBuildingFrame uses the
 * same sketches to draw one frame on a context of the caller's.
 */
#include "building_pictures.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <thread>
#include <tinyxml2.h>

#include "building_parts.h"
#include "building_pictures_designs.h"
#include "canvas.h"
#include "product_icons.h"
#include "tool_error.h"

using namespace tools;

namespace paint {

namespace {

using building::kFrameSize;
using building::kFrames;

constexpr size_t kMaxNameLength = 57;  // the game makes "<name>_title" keys of at most 63 characters
constexpr int kMaxRecipes = 3;
constexpr int kLevels = 3;
// The frames run along rows of six in a 1024 x 1024 texture (6 x 160 = 960).
constexpr int kSheetSize = 1024;
// Integer division drops the 64 units left over on the right. The 30 frames then need five rows.
constexpr int kColumns = kSheetSize / kFrameSize;
constexpr unsigned kMostThreads = 4;

building::Design DesignOf(const BuildingType& type) {
    const building::Design design = building::FindDesign(type.name);
    if (!design) Fail("building type '%s' has no picture design", type.name.c_str());
    return design;
}

std::unique_ptr<building::BuildingSketch> Sketch(const BuildingType& type, int level) {
    // The design has to run before the first DrawFrame, since it adds everything there is to draw.
    // The caller owns the sketch and can draw many frames from it.
    auto sketch = std::make_unique<building::BuildingSketch>(level, type.products);
    DesignOf(type)(*sketch);
    return sketch;
}

void PaintType(const Output& out, const BuildingType& type) {
    for (int level = 1; level <= kLevels; ++level) {
        const auto sketch = Sketch(type, level);
        Canvas sheet(kSheetSize, kSheetSize);
        // A run ends on the idle look: the same pixels, not a second drawing
        // (cairo may round a part drawn elsewhere on the sheet differently).
        Canvas idle(kFrameSize, kFrameSize);
        sketch->DrawFrame(idle.cr(), 0, 0, building::kIdleFrame);
        for (int frame = 0; frame < kFrames; ++frame) {
            // Frame 8, for example, goes to column 2 of row 1, at x = 320 and y = 160.
            const int x = frame % kColumns * kFrameSize, y = frame / kColumns * kFrameSize;
            if (frame == building::kIdleFrame || frame == building::kRunEndFrame)
                idle.CopyTo(sheet, 0, 0, kFrameSize, kFrameSize, x, y);
            else
                sketch->DrawFrame(sheet.cr(), x, y, frame);
        }
        sheet.SavePng(out.Texture("Buildings/" + type.lowerName + "_" + std::to_string(level)));
    }
}

}  // namespace

std::vector<BuildingType> ReadBuildingTypes(const std::string& contentFolder) {
    const std::string path = contentFolder + "/resource/Data/XML/Buildings.xml";
    const std::string text = ReadWholeFile(path);
    tinyxml2::XMLDocument document;
    document.Parse(text.c_str());
    if (document.Error()) Fail("%s, line %d: %s", path.c_str(), document.ErrorLineNum(), document.ErrorStr());
    std::vector<BuildingType> types;
    // The building elements stand side by side at the top level of the document, with no common
    // root around them.
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        BuildingType type;
        type.name = e->Value();
        if (type.name.empty() || type.name.size() > kMaxNameLength)
            Fail("%s, line %d: a building name of 1..%zu characters is needed", path.c_str(), e->GetLineNum(), kMaxNameLength);
        type.lowerName = type.name;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        type.lowerName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(type.lowerName[0])));
        for (const tinyxml2::XMLElement* io = e->FirstChildElement("Types_IO"); io; io = io->NextSiblingElement("Types_IO")) {
            int product = 0;
            if (io->QueryIntAttribute("Type_out", &product) != tinyxml2::XML_SUCCESS || product < 1 ||
                product >= kProductTypeCount)
                Fail("%s, line %d: Type_out must be a product type 1..%d", path.c_str(), io->GetLineNum(), kProductTypeCount - 1);
            // Checked before the push, so a fourth recipe fails and three are accepted.
            if (static_cast<int>(type.products.size()) == kMaxRecipes)
                Fail("%s, line %d: %s has more than %d recipes", path.c_str(), io->GetLineNum(), type.name.c_str(), kMaxRecipes);
            type.products.push_back(product);
        }
        if (type.products.empty()) Fail("%s, line %d: %s has no recipe", path.c_str(), e->GetLineNum(), type.name.c_str());
        types.push_back(type);
    }
    if (types.empty()) Fail("%s: no building types", path.c_str());
    return types;
}

void DrawBuildingFrame(cairo_t* cr, const BuildingType& type, int level, int frame, double x, double y) {
    // Out-of-range input is clamped: level 0 draws level 1 and frame 40 draws frame 29. Each call
    // builds a new sketch, which is costly for drawing many frames.
    Sketch(type, std::clamp(level, 1, kLevels))->DrawFrame(cr, x, y, std::clamp(frame, 0, kFrames - 1));
}

// The types are painted in parallel: each picture is a few dozen cairo
// compositions and one PNG encoding, independent of all others.
void PaintBuildingPictures(const Output& out, const std::string& contentFolder) {
    const std::vector<BuildingType> types = ReadBuildingTypes(contentFolder);
    for (const BuildingType& type : types) DesignOf(type);  // every type is drawable before any work starts
    // Taking the front element relies on ReadBuildingTypes failing on an empty list.
    PrepareOutput(out.Texture("Buildings/" + types.front().lowerName + "_1"));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, and a thread stops at its
        // first index past the end.
        for (size_t i = next++; i < types.size(); i = next++) PaintType(out, types[i]);
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1. The
    // calling thread works too, so 4 threads mean 3 helpers.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // The helpers use types, next and out by reference, so they must finish before this function
    // returns.
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace paint
