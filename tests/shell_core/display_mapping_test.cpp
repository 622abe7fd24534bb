// The virtual 1024 x 768 screen on displays of several shapes.
#include <gtest/gtest.h>

#include "shell/display_mapping.h"

namespace {

struct MappingCase {
    int width, height;
    float scale, offsetX, offsetY;
    bool wide;
};

TEST(DisplayMapping, FitsTheVirtualScreenOnEveryDisplayShape) {
    const MappingCase cases[] = {
        {1280, 1024, 1.25f, 0.0f, 32.0f, false},    // 5:4: bars above and below
        {1920, 1080, 1.40625f, 240.0f, 0.0f, true}, // 16:9: side margins for the panels
        {1024, 768, 1.0f, 0.0f, 0.0f, true},        // exactly 4:3 counts as wide
        {1600, 1200, 1.5625f, 0.0f, 0.0f, true},
        {1366, 768, 1.0f, 171.0f, 0.0f, true},      // odd margin rounded down
        {800, 600, 0.78125f, 0.0f, 0.0f, true},
        {1024, 1280, 1.0f, 0.0f, 256.0f, false},    // portrait
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        DisplayMapping m = ComputeDisplayMapping(c.width, c.height);
        EXPECT_FLOAT_EQ(m.virtualScale, c.scale);
        EXPECT_FLOAT_EQ(m.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(m.offsetY, c.offsetY);
        EXPECT_EQ(m.wideLayout, c.wide);
    }
}

TEST(DisplayMapping, ApplyWritesTheGlobals) {
    desktopWidth = 1920;
    desktopHeight = 1080;
    ApplyDisplayMapping();
    EXPECT_FLOAT_EQ(virtualScale, 1.40625f);
    EXPECT_FLOAT_EQ(offsetX, 240.0f);
    EXPECT_TRUE(wideLayout);
    // A pointer in the left margin lies left of the virtual screen.
    EXPECT_LT((100.0f - offsetX) / virtualScale, 0.0f);
    desktopWidth = 1024;
    desktopHeight = 768;
    ApplyDisplayMapping();
}

}  // namespace
