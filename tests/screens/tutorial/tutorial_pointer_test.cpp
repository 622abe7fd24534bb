// The tutorial's spotlight and arrow: the hole closes where it is, jumps and
// opens at its new place with the bands around it; the same place only
// changes its size; -1 hides it. The arrow's picture sits by its direction.
#include <gtest/gtest.h>

#include "screens/tutorial/tutorial_arrow.h"
#include "screens/tutorial/tutorial_spotlight.h"

namespace {

TEST(TutorialSpotlight, ClosesJumpsAndOpensAtTheNewPlace) {
    CTutorialSpotlight spot;
    spot.Reset(0.0f);
    spot.MoveTo(300.0f, 200.0f, 0.5f);
    EXPECT_EQ(spot.phase, CTutorialSpotlight::SHRINKING);
    spot.Update(0.01f);
    EXPECT_EQ(spot.phase, CTutorialSpotlight::GROWING);
    EXPECT_EQ(spot.x, 300.0f);
    EXPECT_EQ(spot.y, 200.0f);
    for (int i = 0; i < 100 && spot.phase != CTutorialSpotlight::SETTLED; ++i) spot.Update(0.02f);
    EXPECT_EQ(spot.scale, 0.5f);

    // Bands around a hole of 512 x 0.5 units.
    const auto& b = spot.bands;
    EXPECT_EQ(b[CTutorialSpotlight::LEFT].v[0].x, CTutorialSpotlight::BAND_LEFT);
    EXPECT_EQ(b[CTutorialSpotlight::LEFT].v[1].x, 172.0f);
    EXPECT_EQ(b[CTutorialSpotlight::RIGHT].v[0].x, 428.0f);
    EXPECT_EQ(b[CTutorialSpotlight::RIGHT].v[1].x, CTutorialSpotlight::BAND_RIGHT);
    EXPECT_EQ(b[CTutorialSpotlight::TOP].v[2].y, 72.0f);
    EXPECT_EQ(b[CTutorialSpotlight::BOTTOM].v[0].y, 328.0f);
    EXPECT_EQ(b[CTutorialSpotlight::BOTTOM].v[2].y, CTutorialSpotlight::SCREEN_HEIGHT);

    // The same place: only the size changes, at once.
    spot.MoveTo(300.0f, 200.0f, 0.8f);
    EXPECT_EQ(spot.phase, CTutorialSpotlight::SETTLED);
    EXPECT_EQ(spot.scale, 0.8f);

    spot.MoveTo(500.0f, 500.0f, CTutorialSpotlight::HIDDEN);
    EXPECT_EQ(spot.phase, CTutorialSpotlight::SETTLED);
    EXPECT_LT(spot.scale, 0.0f);
    spot.Update(1.0f);
    EXPECT_LT(spot.scale, 0.0f);
}

TEST(TutorialArrow, SitsByItsDirection) {
    struct Case {
        int align;
        float dx, dy;
    };
    CTutorialArrow arrow;
    for (const Case& c : {Case{0, -8.0f, -57.0f}, Case{1, -56.0f, -57.0f}, Case{2, -8.0f, -7.0f}, Case{3, -56.0f, -7.0f}}) {
        arrow.Place(100.0f, 50.0f, c.align);
        EXPECT_EQ(arrow.dx, c.dx) << c.align;
        EXPECT_EQ(arrow.dy, c.dy) << c.align;
    }
    // Another direction moves the point and keeps the last offsets.
    arrow.Place(10.0f, 20.0f, 7);
    EXPECT_EQ(arrow.x, 10.0f);
    EXPECT_EQ(arrow.dx, -56.0f);
    EXPECT_EQ(arrow.dy, -7.0f);
}

}  // namespace
