// Timing of the screen fader, the dimmer and the splash with a fixed frame time.
#include "shell_fixture.h"

#include "shell/dimmer.h"
#include "shell/screen_fader.h"
#include "shell/splash.h"

namespace {

constexpr float DT = 1.0f / 16.0f;  // exact in binary, so the counts below are exact

using FaderTest = ShellTest;

TEST_F(FaderTest, OpensWithAFadeFromBlackThatClearsInAboutSixTenthsOfASecond) {
    CScreenFader fader;
    EXPECT_TRUE(fader.active);
    EXPECT_EQ(fader.quad.v[0].col, 0xFF000000u);
    // 255 / (400 x 1/16) = 10.2: the 11th update clears it.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(fader.Update(DT));
        EXPECT_TRUE(fader.active) << "update " << i;
    }
    EXPECT_FALSE(fader.Update(DT));
    EXPECT_FALSE(fader.active);
    EXPECT_EQ(fader.direction, +1);
    EXPECT_EQ(fader.quad.v[2].col >> 24, 0u);
}

TEST_F(FaderTest, ATransitionReportsFullBlackOnceThenBrightens) {
    CScreenFader fader;
    while (fader.active) fader.Update(DT);
    fader.Restart();
    int blackAt = 0, clearedAt = 0;
    for (int i = 1; i <= 40 && !clearedAt; ++i) {
        if (fader.Update(DT)) {
            EXPECT_EQ(blackAt, 0) << "full black reported twice";
            blackAt = i;
            EXPECT_EQ(fader.quad.v[0].col, 0xFF000000u);
        }
        if (!fader.active) clearedAt = i;
    }
    EXPECT_EQ(blackAt, 11);    // 0.64 s to black
    EXPECT_EQ(clearedAt, 22);  // and as long back
    // Half way in, the alpha is the whole part of the fade value on all corners.
    fader.Restart();
    fader.Update(0.3f);
    for (const Vertex& v : fader.quad.v) EXPECT_EQ(v.col, 120u << 24);
}

TEST_F(FaderTest, CoversTheSidePanelsOnlyInTheWideLayout) {
    CScreenFader fader;
    fader.SetSize(false);
    EXPECT_EQ(fader.quad.v[0].x, 0.0f);
    EXPECT_EQ(fader.quad.v[1].x, 1024.0f);
    fader.SetSize(true);
    EXPECT_EQ(fader.quad.v[0].x, -172.0f);
    EXPECT_EQ(fader.quad.v[1].x, 1196.0f);
    EXPECT_EQ(fader.quad.v[2].y, 768.0f);
}

TEST_F(FaderTest, DimmerFadesAndShowsTheFullDimAgainAfterFadingOut) {
    CDimmer dimmer;
    EXPECT_EQ(dimmer.sprite.GetColor() >> 24, 150u);
    dimmer.StartFadeIn();
    dimmer.Update(0.25f);  // +75
    EXPECT_EQ(dimmer.alpha, 75);
    EXPECT_EQ(dimmer.sprite.GetColor() >> 24, 75u);
    dimmer.Update(1.0f);
    EXPECT_EQ(dimmer.alpha, 150);
    EXPECT_FALSE(dimmer.fadingIn);
    dimmer.StartFadeOut();
    dimmer.Update(0.25f);
    EXPECT_EQ(dimmer.sprite.GetColor() >> 24, 75u);
    dimmer.Update(1.0f);
    EXPECT_EQ(dimmer.alpha, 0);
    EXPECT_FALSE(dimmer.fadingOut);
    EXPECT_EQ(dimmer.sprite.GetColor() >> 24, 150u);
    dimmer.SetSize(true);
    EXPECT_EQ(dimmer.sprite.GetWidth(), 1368.0f);
}

using SplashTest = ShellTest;

TEST_F(SplashTest, HoldsFadesSwapsAndHoldsAgainBeforeItIsDone) {
    CSplash splash(2.0f);
    // Updates: 1-32 hold picture 0 for 2 s, 33 ends the hold; 34-45 fade out
    // (350/s); 45 swaps to picture 1; 46-62 fade in (250/s); 63-94 hold it;
    // 95 reports done.
    struct Step {
        int update;
        int index;
        bool holding;
        bool done;
    };
    const Step checks[] = {
        {1, 0, true, false},   {32, 0, true, false},  {33, 0, false, false}, {44, 0, false, false},
        {45, 1, false, false}, {61, 1, false, false}, {62, 1, true, false},  {94, 1, true, false},
        {95, 1, false, true},
    };
    int update = 0;
    for (const Step& s : checks) {
        bool done = false;
        while (update < s.update) {
            done = splash.Update(DT);
            ++update;
        }
        SCOPED_TRACE(testing::Message() << "update " << update);
        EXPECT_EQ(splash.index, s.index);
        EXPECT_EQ(splash.holding, s.holding);
        EXPECT_EQ(done, s.done);
    }
}

TEST_F(SplashTest, ColourFollowsTheFadeClampedToTheByte) {
    CSplash splash(0.0f);
    splash.Update(DT);  // hold over
    EXPECT_EQ(splash.sprite.GetColor(), 0xFFFFFFFFu);
    splash.Update(0.5f);  // 255 - 175
    EXPECT_EQ(splash.sprite.GetColor(), (80u << 24) | 0xFFFFFFu);
    splash.Update(0.5f);  // below 0: the next picture, colour clamped to 0
    EXPECT_EQ(splash.index, 1);
    EXPECT_EQ(splash.sprite.GetColor(), 0x00FFFFFFu);
}

}  // namespace
