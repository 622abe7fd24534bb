// The award card on the map: a new award opens it with the award's name and
// points; a click closes it and the coin flies; the points are paid once,
// even when the map is entered again while they are still counting in.
#include "screens/map_fixture.h"

#include "screens/awards/award_card.h"

namespace {

using namespace map_test;

constexpr int SEASON_ONE = 8;
constexpr int SPRING_POINTS = 10;

class AwardCardTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        MakeMap();
        tinyxml2::XMLElement* values = NewElement("Awards");
        values->SetAttribute("A1", SPRING_POINTS);
        values->SetAttribute("A2", 20);
        map->ReadAwards(values);
    }
};

TEST_F(AwardCardTest, NewAwardOpensTheCardWithItsNameAndPoints) {
    map->Enter();
    EXPECT_FALSE(map->awardCard.open) << "nothing new";

    map->ReadProgress(Progress(std::vector<int>(SEASON_ONE, 1)), true);
    map->Enter();
    const CAwardCard& card = map->awardCard;
    ASSERT_TRUE(card.open);
    EXPECT_EQ(card.name, L"Spring Cup");
    EXPECT_EQ(card.points, SPRING_POINTS);
    EXPECT_FALSE(map->Update(0.02f, 512.0f, 422.0f)) << "the card answers no pointer";

    // The points on the ribbon fade in with the award, at twice 255 a second.
    Run(0.25f);
    EXPECT_NEAR(card.alpha, 127.0f, 10.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(card.alpha, 255.0f);

    map->Click();
    EXPECT_FALSE(card.open) << "a click closes the card and the coin flies";
    EXPECT_TRUE(map->coinFlight.Flying());
}

TEST_F(AwardCardTest, SetAlphaDoublesTheFractionWithinBounds) {
    CAwardCard card;
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 127.5f}, {0.5f, 255.0f}, {3.0f, 255.0f}};
    for (const auto& [f, alpha] : cases) {
        card.SetAlpha(f);
        EXPECT_FLOAT_EQ(card.alpha, alpha) << f;
    }
}

TEST_F(AwardCardTest, PointsArePaidOnceAcrossEntries) {
    map->ReadProgress(Progress(std::vector<int>(SEASON_ONE, 1)), true);
    map->Enter();
    map->Click();
    Run(0.5f);  // the coin lands; counting starts
    ASSERT_FALSE(map->AwardCardOpen());
    ASSERT_EQ(map->pendingPoints, SPRING_POINTS);
    Run(0.3f);

    // The player leaves and comes back before the count is done.
    map->Enter();
    EXPECT_FALSE(map->AwardCardOpen()) << "the award was handed out";
    Run(1.1f);
    EXPECT_EQ(upgrades->Points(), SPRING_POINTS);

    // Later entries, and the progress read again after another win, pay nothing more.
    map->ReadProgress(Progress(std::vector<int>(SEASON_ONE + 1, 1)), true);
    map->Enter();
    EXPECT_FALSE(map->AwardCardOpen());
    Run(1.1f);
    EXPECT_EQ(upgrades->Points(), SPRING_POINTS);
}

}  // namespace
