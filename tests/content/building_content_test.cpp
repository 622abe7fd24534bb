// building_content_test.cpp — the production buildings' content against the
// buildings document: every type's pictures "<n>_tex_1".."<n>_tex_3" are
// declared as a texture and a 30-frame animation on it, their textures hold
// the frames in the grid the animation reads and show a building standing at
// the lot's door, and the type's three work sounds are Ogg files the game's
// decoder opens. The names are made from the document, as the game makes them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <tinyxml2.h>
#include <vector>

#include "content_files.h"
#include "platform/audio/pcm_decoder.h"
#include "platform/image_codec.h"

namespace {

using namespace content;

constexpr int kLevels = 3;
constexpr int kFrames = 30;
constexpr int kFrameSize = 160;
constexpr int kHotSpot = 80;
constexpr int kFps = 24;
constexpr int kIdleFrame = 0, kRunEndFrame = 29;
constexpr int kDoorX = 80;            // the door point is straight below the lot's centre
constexpr int kDoorFrom = 110, kDoorTo = 140;  // where the door stands in the frame
constexpr double kShortestLoop = 2.0, kLongestLoop = 4.0;  // seconds

// The type names of the buildings document, first letter made lower case.
std::vector<std::string> BuildingNames(const fs::path& source) {
    tinyxml2::XMLDocument document;
    const std::string text = ReadFile(source / "content/resource/Data/XML/Buildings.xml");
    document.Parse(text.c_str());
    std::vector<std::string> names;
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string name = e->Value();
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        names.push_back(name);
    }
    return names;
}

uint8_t Alpha(const platform::Image& image, int x, int y) { return image.argb[y * image.width + x] >> 24; }

// Whether two frames of a grid picture are alike pixel for pixel.
bool SameFrames(const platform::Image& image, int a, int b) {
    const int columns = image.width / kFrameSize;
    for (int y = 0; y < kFrameSize; ++y)
        for (int x = 0; x < kFrameSize; ++x) {
            const int ax = a % columns * kFrameSize + x, ay = a / columns * kFrameSize + y;
            const int bx = b % columns * kFrameSize + x, by = b / columns * kFrameSize + y;
            if (image.argb[ay * image.width + ax] != image.argb[by * image.width + bx]) return false;
        }
    return true;
}

class BuildingContent : public ::testing::Test {
protected:
    void SetUp() override {
        dist = DistFolder();
        source = SourceFolder();
        if (!fs::exists(dist / "resource")) {
            const char* built = std::getenv("FURROWLY_CONTENT_BUILT");
            ASSERT_FALSE(built && std::string(built) == "1") << "the build makes content, but " << dist << " has none";
            GTEST_SKIP() << "no built content in " << dist;
        }
        std::set<std::string> seen;
        ReadScript(dist, "resource\\resource.res", script, seen);
        names = BuildingNames(source);
        ASSERT_FALSE(names.empty()) << "no building types in the buildings document";
    }

    fs::path dist, source;
    Script script;
    std::vector<std::string> names;
};

TEST_F(BuildingContent, EveryLevelPictureIsAThirtyFrameAnimationOnItsTexture) {
    const std::vector<std::string> grid = {"0", "0", std::to_string(kFrameSize), std::to_string(kFrameSize)};
    const std::vector<std::string> hotSpot = {std::to_string(kHotSpot), std::to_string(kHotSpot)};
    for (const std::string& n : names)
        for (int level = 1; level <= kLevels; ++level) {
            const std::string name = n + "_tex_" + std::to_string(level);
            const Declaration* texture = script.Find("Texture", name);
            ASSERT_TRUE(texture) << "no texture " << name;
            EXPECT_TRUE(fs::is_regular_file(OnDisk(dist, texture->file))) << name << ": " << texture->file;
            const Declaration* animation = script.Find("Animation", name);
            ASSERT_TRUE(animation) << "no animation " << name;
            EXPECT_EQ(animation->texture, name);
            auto values = [&](const char* key) {
                const auto found = animation->values.find(key);
                return found == animation->values.end() ? std::vector<std::string>{} : found->second;
            };
            EXPECT_EQ(values("frames"), std::vector<std::string>{std::to_string(kFrames)}) << name;
            EXPECT_EQ(values("fps"), std::vector<std::string>{std::to_string(kFps)}) << name;
            EXPECT_EQ(values("rect"), grid) << name;
            EXPECT_EQ(values("hotspot"), hotSpot) << name;
        }
}

// The animation takes its frames along rows as wide as the picture; every
// frame must lie inside it. The idle look comes back when a run ends, the
// work loop moves, and the building stands at the door point.
TEST_F(BuildingContent, EveryPictureHoldsItsFramesAndABuildingAtTheDoor) {
    for (const std::string& n : names)
        for (int level = 1; level <= kLevels; ++level) {
            const std::string name = n + "_tex_" + std::to_string(level);
            const Declaration* texture = script.Find("Texture", name);
            if (!texture) continue;  // reported by the declarations' test
            const std::string bytes = ReadFile(OnDisk(dist, texture->file));
            platform::Image image;
            ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &image)) << texture->file;
            const int columns = image.width / kFrameSize;
            ASSERT_GT(columns, 0) << name;
            const int rows = (kFrames + columns - 1) / columns;
            EXPECT_LE(rows * kFrameSize, image.height) << name << " is too short for " << kFrames << " frames";
            if (rows * kFrameSize > image.height) continue;
            EXPECT_TRUE(SameFrames(image, kIdleFrame, kRunEndFrame)) << name << ": the idle look after a run differs";
            bool moves = false;
            for (int frame = 1; frame < kRunEndFrame && !moves; ++frame) moves = !SameFrames(image, kIdleFrame, frame);
            EXPECT_TRUE(moves) << name << " has no work animation";
            int doorInk = 0;
            for (int y = kDoorFrom; y < kDoorTo; ++y) doorInk += Alpha(image, kDoorX, y) == 0xFF;
            EXPECT_GT(doorInk, (kDoorTo - kDoorFrom) / 2) << name << ": no building at the door";
        }
}

TEST_F(BuildingContent, EveryTypeHasThreeWorkSoundLoops) {
    for (const std::string& n : names)
        for (int level = 1; level <= kLevels; ++level) {
            const std::string file = "resource\\Data\\Sounds\\build\\" + n + "\\" + n + std::to_string(level) + ".ogg";
            const fs::path path = OnDisk(dist, file);
            ASSERT_TRUE(fs::is_regular_file(path)) << file;
            const std::string bytes = ReadFile(path);
            const auto decoder = platform::audio::OpenPcmDecoder(bytes.data(), bytes.size());
            ASSERT_TRUE(decoder) << file << " does not decode";
            EXPECT_EQ(decoder->Channels(), 1) << file;
            const double seconds = static_cast<double>(decoder->LengthFrames()) / decoder->Rate();
            EXPECT_GE(seconds, kShortestLoop) << file;
            EXPECT_LE(seconds, kLongestLoop) << file;
        }
}

}  // namespace
