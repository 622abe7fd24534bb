// comics_sequence_test.cpp — a comics sequence as the player sees it: the
// pages of each kind, frames and captions fading in on their clock, clicks
// that wait for the frame, and Skip.
#include "screens/comics_fixture.h"

using namespace comics_test;

namespace {

// Clicks through a started sequence, returning the pages it showed in order.
std::vector<int> PagesShown(CComics& comics) {
    std::vector<int> pages;
    for (int clicks = 0; !comics.IsDone() && clicks < 100; ++clicks) {
        for (int i = 0; i < 3; ++i) comics.Update(0.2f, 0.0f, 0.0f);
        if (pages.empty() || pages.back() != comics.page) pages.push_back(comics.page);
        comics.Click();
    }
    return pages;
}

}  // namespace

TEST_F(ComicsTest, EachKindShowsItsPagesAndEnds) {
    const struct {
        int kind;
        std::vector<int> pages;
    } cases[] = {
        {0, {0, 1, 2, 3}}, {4, {4, 5}}, {6, {6, 7, 8}}, {9, {9, 10, 11}}, {12, {12, 13, 14}}, {15, {15}}, {16, {16}},
    };
    CComics& comics = Make(SeventeenPages());
    for (const auto& c : cases) {
        comics.Start(c.kind);
        EXPECT_EQ(comics.Kind(), c.kind);
        EXPECT_EQ(comics.pageCount, static_cast<int>(c.pages.size())) << "kind " << c.kind;
        EXPECT_EQ(PagesShown(comics), c.pages) << "kind " << c.kind;
        EXPECT_TRUE(comics.IsDone()) << "kind " << c.kind;
        comics.Close();
        EXPECT_EQ(comics.Kind(), CComics::NONE);
        EXPECT_EQ(comics.page, CComics::NONE);
    }
}

TEST_F(ComicsTest, SeasonComicsComeBeforeEachSeasonsFirstLevel) {
    const struct {
        int level, kind;
    } cases[] = {{0, 4}, {8, 6}, {19, 9}, {30, 12}, {39, 15}, {1, CComics::NONE}, {49, CComics::NONE},
                 {-1, CComics::NONE}};
    for (const auto& c : cases) EXPECT_EQ(CComics::SeasonKindBefore(c.level), c.kind) << "level " << c.level;
}

TEST_F(ComicsTest, FrameFadesInThenItsCaptionsComeOneAtATime) {
    CComics& comics = Make({{2, 1}, {1}});
    comics.Start(0);

    // 1500 per second: 150 after a tenth; a click meanwhile does nothing.
    comics.Update(0.1f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(comics.pages[0].frames[0].alpha, 150.0f);
    EXPECT_EQ(comics.caption.text, nullptr);
    comics.Click();
    EXPECT_EQ(comics.captionIndex, 0);
    EXPECT_EQ(comics.frame, 0);
    EXPECT_FALSE(comics.IsDone());

    // Opaque: the first caption starts fading in at 1700 per second in the same step.
    comics.Update(0.07f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(comics.pages[0].frames[0].alpha, 255.0f);
    EXPECT_EQ(Shown(), L"0.0.0");
    EXPECT_NEAR(comics.caption.alpha, 119.0f, 0.01f);
    EXPECT_TRUE(comics.caption.fadingIn);
    comics.Update(0.1f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(comics.caption.alpha, 255.0f);
    EXPECT_FALSE(comics.caption.fadingIn);

    // A click drops the caption out in one frame; the next one then fades in.
    comics.Click();
    EXPECT_EQ(comics.captionIndex, 1);
    EXPECT_TRUE(comics.caption.fadingOut);
    comics.Update(0.01f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(comics.caption.alpha, 0.0f);
    EXPECT_EQ(Shown(), L"0.0.0");
    comics.Update(0.01f, 0.0f, 0.0f);
    EXPECT_EQ(Shown(), L"0.0.1");

    // After the frame's last caption the next frame fades in; the first stays opaque.
    Settle();
    comics.Click();
    EXPECT_EQ(comics.frame, 1);
    EXPECT_EQ(comics.captionIndex, 0);
    EXPECT_FLOAT_EQ(comics.pages[0].frames[1].alpha, 0.0f);
    Settle();
    EXPECT_FLOAT_EQ(comics.pages[0].frames[0].alpha, 255.0f);
    EXPECT_EQ(Shown(), L"0.1.0");

    // Then the next page from its first frame, and after its last caption the end.
    comics.Click();
    EXPECT_EQ(comics.page, 1);
    EXPECT_EQ(comics.frame, 0);
    Settle();
    EXPECT_EQ(Shown(), L"1.0.0");
    comics.Click();
    EXPECT_TRUE(comics.IsDone());
}

TEST_F(ComicsTest, SkipEndsTheSequenceAtOnceFromAnyPage) {
    CComics& comics = Make(SeventeenPages());
    for (int pagesBefore = 0; pagesBefore < 4; ++pagesBefore) {
        comics.Start(0);
        for (int i = 0; i < pagesBefore; ++i) {
            Settle();
            comics.Click();
        }
        ASSERT_EQ(comics.page, pagesBefore);
        // Even while the frame is still fading in.
        EXPECT_TRUE(comics.Update(0.01f, 900.0f, 730.0f));
        comics.Click();
        EXPECT_TRUE(comics.IsDone()) << "on page " << pagesBefore;
    }
}

TEST_F(ComicsTest, SkipIsHoveredOnlyInsideItsBox) {
    const struct {
        float x, y;
        bool hovered;
    } cases[] = {{821.0f, 710.0f, true},  {973.9f, 755.9f, true}, {820.9f, 730.0f, false},
                 {974.0f, 730.0f, false}, {900.0f, 709.9f, false}, {900.0f, 756.0f, false}};
    CComics& comics = Make(SeventeenPages());
    comics.Start(16);
    for (const auto& c : cases) {
        EXPECT_EQ(comics.Update(0.0f, c.x, c.y), c.hovered) << c.x << ", " << c.y;
        EXPECT_EQ(comics.skipHovered, c.hovered);
    }
    // Away from Skip a click only moves the story on.
    comics.Update(0.0f, 100.0f, 100.0f);
    comics.Click();
    EXPECT_FALSE(comics.IsDone());
}

TEST_F(ComicsTest, StartingAgainBeginsAfresh) {
    CComics& comics = Make({{1, 1}, {1}});
    comics.Start(0);
    Settle();
    comics.Click();
    Settle();
    comics.Start(0);
    EXPECT_EQ(comics.frame, 0);
    EXPECT_EQ(comics.captionIndex, 0);
    EXPECT_FALSE(comics.IsDone());
    EXPECT_EQ(comics.caption.text, nullptr);
    EXPECT_FLOAT_EQ(comics.caption.alpha, 0.0f);
    for (const ComicsFrame& f : comics.pages[0].frames) EXPECT_FLOAT_EQ(f.alpha, 0.0f);
}
