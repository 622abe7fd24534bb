// The map's awards and weather: a season won in gold everywhere earns its
// award, new only right after the win; the card opens on entering the map,
// closing it flies the coin, and the award's points (the player's since the
// win) count in within a second; the all-seasons award follows the five. The same
// weather cloud never acts twice in a row.
#include "screens/map_fixture.h"

#include "shell/widget_hit.h"

namespace {

using namespace map_test;

constexpr int SEASON_ONE = 8;  // levels of the first season

std::vector<int> Ranks(int count, int rank) { return std::vector<int>(count, rank); }

class MapAwardsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        MakeMap();
        tinyxml2::XMLElement* awards = NewElement("Awards");
        awards->SetAttribute("A1", 10);
        awards->SetAttribute("A2", 15);
        awards->SetAttribute("A6", 50);
        map->ReadAwards(awards);
    }
};

TEST_F(MapAwardsTest, SeasonAwardNeedsGoldOnEveryLevelOfItsSeason) {
    EXPECT_EQ(map->awards[0].points, 10);
    EXPECT_EQ(map->awards[5].points, 50);
    EXPECT_EQ(map->awards[3].points, 0) << "a missing attribute reads as 0";

    std::vector<int> ranks = Ranks(SEASON_ONE, 1);
    ranks[3] = 0;
    map->ReadProgress(Progress(ranks), true);
    EXPECT_FALSE(map->awards[0].earned) << "one level without gold";

    map->ReadProgress(Progress(Ranks(SEASON_ONE - 1, 1)), true);
    EXPECT_FALSE(map->awards[0].earned) << "the season's last level not won";

    map->ReadProgress(Progress(Ranks(SEASON_ONE, 1)), true);
    EXPECT_TRUE(map->awards[0].earned);
    EXPECT_TRUE(map->awards[0].isNew);
    for (int i = 1; i < CMap::AWARDS; ++i) EXPECT_FALSE(map->awards[i].earned) << "award " << i;

    // Read again (a new player, or the start of the game): earned, but not new.
    map->awards[0] = CMap::Award{false, false, 10};
    map->ReadProgress(Progress(Ranks(SEASON_ONE, 1)), false);
    EXPECT_TRUE(map->awards[0].earned);
    EXPECT_FALSE(map->awards[0].isNew);
}

TEST_F(MapAwardsTest, EnteringTheMapHandsOutNewAwardsOneAfterTheOther) {
    // Gold everywhere, won in one go: all six awards are new.
    map->ReadProgress(Progress(Ranks(CMap::LEVELS, 1)), true);
    for (const CMap::Award& a : map->awards) EXPECT_TRUE(a.isNew);
    EXPECT_EQ(upgrades->Points(), 75) << "paid at the win";
    map->Enter();
    EXPECT_FLOAT_EQ(map->shownPoints, 0.0f) << "shown as the coins land";
    ASSERT_TRUE(map->AwardCardOpen());
    EXPECT_EQ(map->cardAward, 0);
    EXPECT_EQ(map->cardName, L"Spring Cup");
    EXPECT_TRUE(map->awardSprites[0].highlighted);

    // While the card is open the buoys and the bar take no clicks; a click closes the card.
    EXPECT_EQ(ClickBuoy(0), NO_ANSWER);
    EXPECT_FALSE(map->replayDialog.IsOpen());
    EXPECT_FALSE(map->cardShowing);
    EXPECT_TRUE(map->coinFlight.Flying());

    // The coin lands (the path is about 460 points at 1000 per second); the next card opens.
    Run(0.5f);
    EXPECT_EQ(map->cardAward, 1);
    EXPECT_EQ(map->pendingPoints, 10);
    EXPECT_FALSE(map->awards[0].isNew);

    // The ten points count in within one second.
    map->Click();
    Run(0.5f);
    EXPECT_EQ(map->cardAward, 2);
    const float midway = map->shownPoints;
    EXPECT_GT(midway, 0.0f);
    Run(1.1f);
    EXPECT_EQ(map->pendingPoints, 0);
    EXPECT_FLOAT_EQ(map->shownPoints, 25.0f);

    for (int award = 2; award < CMap::AWARDS; ++award) {
        map->Click();
        Run(0.6f);
    }
    EXPECT_FALSE(map->AwardCardOpen());
    Run(1.1f);
    EXPECT_FLOAT_EQ(map->shownPoints, 75.0f);
    EXPECT_EQ(upgrades->Points(), 75) << "nothing paid twice";
    for (const CMap::Award& a : map->awards) EXPECT_FALSE(a.isNew);
}

TEST_F(MapAwardsTest, CoinFliesFromTheCardToTheCounter) {
    const CCoinFlight& flight = map->coinFlight;
    ASSERT_GT(flight.path.size(), 400u);
    EXPECT_FLOAT_EQ(flight.path.front().x, CCoinFlight::FROM_X);
    EXPECT_FLOAT_EQ(flight.path.front().y, CCoinFlight::FROM_Y);
    EXPECT_FLOAT_EQ(flight.path.back().x, CCoinFlight::TO_X);
    EXPECT_FLOAT_EQ(flight.path.back().y, CCoinFlight::TO_Y);
    // One point per unit of distance: neighbours are about a unit apart.
    for (size_t i = 1; i < flight.path.size(); ++i) {
        const float dx = flight.path[i].x - flight.path[i - 1].x, dy = flight.path[i].y - flight.path[i - 1].y;
        ASSERT_LT(dx * dx + dy * dy, 4.0f) << "point " << i;
    }
    // An arc, not the straight line: its middle stands off the line.
    const auto& mid = flight.path[flight.path.size() / 2];
    EXPECT_GT(mid.x, (CCoinFlight::FROM_X + CCoinFlight::TO_X) / 2 + 50.0f);
}

TEST_F(MapTest, WeatherNeverPicksTheSameCloudTwiceInARow) {
    CMap& m = MakeMap();
    for (auto& shadow : m.cloudShadows.shadows) shadow.vx = 0.0f;  // no other random numbers asked for
    // Picks asked for: 2, then 2 again (refused) and 3, then 3, 3 and 0.
    engine.randomInts = {2, 2, 3, 3, 3, 0};
    std::vector<int> picks;
    for (int event = 0; event < 3; ++event) {
        m.weatherCooldown = 0.01f;
        Run(0.02f);
        picks.push_back(m.weatherPick);
        // Let the cloud finish before the next event.
        while (m.weatherCooldown <= 0.0f) Run(1.0f);
    }
    EXPECT_EQ(picks, (std::vector<int>{2, 3, 0}));
    EXPECT_TRUE(engine.randomInts.empty());
}

TEST_F(MapTest, RainCloudRainsThenShowsARainbow) {
    CRainCloud cloud(CMap::RAIN_PLACES[1], 5);
    EXPECT_TRUE(cloud.Finished());
    cloud.Start(3.0f);
    EXPECT_FALSE(cloud.Finished());
    float t = 0.0f;
    for (; cloud.ActiveDrops() == 0 && t < 5.0f; t += 0.02f) cloud.Update(0.02f);
    // The cloud passes alpha 150 after a second; at 10 drops a second the first whole drop follows.
    EXPECT_NEAR(t, 1.1f, 0.05f);
    for (int i = 0; i < 100; ++i) cloud.Update(0.02f);
    EXPECT_TRUE(cloud.Finished());
    EXPECT_EQ(cloud.rainbowState, CRainCloud::Rainbow::FadingIn);
    for (const CRainCloud::Drop& d : cloud.drops) {
        if (d.speed == 0.0f) continue;  // never fallen
        EXPECT_GE(d.x, 115.0f);
        EXPECT_LE(d.y, 535.0f + 85.0f);
    }
    for (int i = 0; i < 300; ++i) cloud.Update(0.02f);
    EXPECT_EQ(cloud.ActiveDrops(), 0);
    EXPECT_FLOAT_EQ(cloud.cloudAlpha, 0.0f);
    EXPECT_EQ(cloud.rainbowState, CRainCloud::Rainbow::Holding);
}

}  // namespace
