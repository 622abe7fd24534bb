// Whose the award points are: a season's award is paid into the winner's
// "Points" in the frame of the win, so closing the game before the map hands
// it out loses nothing and reading the same progress again pays nothing more;
// a change of player drops the card, the coin and the count of the player
// before, and the new player's points stay as they were.
#include "screens/map_fixture.h"

namespace {

using namespace map_test;

constexpr int SEASON_ONE = 8;  // levels of the first season
constexpr int SPRING_POINTS = 10;
constexpr int SECOND_POINTS = 3;  // the second player's own points

std::vector<int> GoldSeasonOne() { return std::vector<int>(SEASON_ONE, 1); }

int PointsIn(const tinyxml2::XMLElement* upgrade) {
    int points = -1;
    QueryIntAttribute(upgrade, "Points", &points);
    return points;
}

class MapAwardPointsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        first = NewElement("Upgrade");
        second = NewElement("Upgrade");
        first->SetAttribute("Points", 0);
        second->SetAttribute("Points", SECOND_POINTS);
        StartGame();
    }

    // A map as built at the start of the game, the first player current.
    void StartGame() {
        MakeMap();
        tinyxml2::XMLElement* awards = NewElement("Awards");
        awards->SetAttribute("A1", SPRING_POINTS);
        map->ReadAwards(awards);
        upgrades->ApplyProfile(first);
    }

    // The first player's win completes the first season in gold.
    void WinSeasonOne() { map->ReadProgress(Progress(GoldSeasonOne()), true); }

    // The second player becomes current, as after the change-player dialog.
    void ChangePlayer() {
        upgrades->ApplyProfile(second);
        map->ReadProgress(Progress({0, 1}), false);
    }

    tinyxml2::XMLElement* first = nullptr;
    tinyxml2::XMLElement* second = nullptr;
};

TEST_F(MapAwardPointsTest, AwardIsPaidAtTheWinAndOnlyOnce) {
    WinSeasonOne();
    EXPECT_EQ(PointsIn(first), SPRING_POINTS) << "in the profile before the map is reached";
    EXPECT_TRUE(map->awards[0].isNew);

    // The game is closed here and started again: the progress is read afresh.
    StartGame();
    map->ReadProgress(Progress(GoldSeasonOne()), false);
    map->Enter();
    EXPECT_FALSE(map->AwardCardOpen());
    EXPECT_FLOAT_EQ(map->shownPoints, static_cast<float>(SPRING_POINTS));

    // Another win of a later level reads the progress again: the award is not new.
    std::vector<int> more = GoldSeasonOne();
    more.push_back(1);
    map->ReadProgress(Progress(more), true);
    EXPECT_FALSE(map->awards[0].isNew);
    Run(2.0f);
    EXPECT_EQ(PointsIn(first), SPRING_POINTS);
}

TEST_F(MapAwardPointsTest, ChangingPlayerMidwayPaysTheNewPlayerNothing) {
    // The first player leaves the map with the card still up, or while the
    // landed coin is being counted in; then another player is chosen.
    struct Case {
        const char* when;
        float runBeforeLeaving;  // after the card was closed; < 0: card not closed
    };
    const Case cases[] = {{"card open", -1.0f}, {"coin in flight", 0.1f}, {"counting", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        first->SetAttribute("Points", 0);
        StartGame();
        WinSeasonOne();
        map->Enter();
        ASSERT_TRUE(map->AwardCardOpen());
        if (c.runBeforeLeaving >= 0.0f) {
            map->Click();
            Run(c.runBeforeLeaving);
        }

        ChangePlayer();
        map->Enter();
        EXPECT_FALSE(map->AwardCardOpen()) << "the card was the first player's";
        EXPECT_FALSE(map->coinFlight.Flying());
        EXPECT_EQ(map->pendingPoints, 0);
        Run(2.0f);
        EXPECT_EQ(upgrades->Points(), SECOND_POINTS);
        EXPECT_EQ(PointsIn(second), SECOND_POINTS);
        EXPECT_FLOAT_EQ(map->shownPoints, static_cast<float>(SECOND_POINTS));
        EXPECT_EQ(PointsIn(first), SPRING_POINTS) << "the first player keeps the award";
    }
}

}  // namespace
