// The cars: the start order at a level start, a trip on the virtual clock (the
// fare paid on arrival and counted for a money goal, the time away at a speed
// factor, the trip board's dial), the turn's frames and arc, the number of
// cars per upgrade and per document, and our cars document against the
// market road painted in the season pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/engine_impl.h"
#include "level/trade/car_park.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/level_fixture.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/upgrades.h"
#include "engine/xml_text.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

constexpr EffectHandle CAR_GO = 51, CAME_CAR = 52;
constexpr float FRAME = 0.01f;

// A car from (0, 100): 100 to the right in 1 s, a left turn of 80 degrees at
// 100 degrees a second with a radius of 57.3 x 0.5, 50 up its side road in 1 s,
// parked, then 100 on in 1 s. A minute away at speed factor 1.
std::string Car(const std::string& extra = "") {
    return "<car pos_x=\"100\" pos_y=\"100\" angl=\"180\" distance=\"100\" move_time=\"60\" inert=\"1\" r_pov=\"0.5\" "
           "radius=\"1\" speed=\"1\">"
           "<waypoint distance=\"100\" frames=\"24\" first_frame=\"20\" min_grad=\"0\" speed=\"100\" anim_speed=\"8\"/>"
           "<waypoint distance=\"0\" frames=\"20\" first_frame=\"0\" min_grad=\"280\" speed=\"10\" anim_speed=\"8\"/>"
           "<waypoint distance=\"50\" frames=\"28\" first_frame=\"24\" min_grad=\"0\" speed=\"50\" anim_speed=\"8\"/>"
           "<waypoint distance=\"0\" frames=\"30\" first_frame=\"28\" min_grad=\"0\" speed=\"0\" anim_speed=\"3\"/>"
           "<waypoint distance=\"100\" frames=\"28\" first_frame=\"24\" min_grad=\"0\" speed=\"100\" anim_speed=\"8\"/>" +
           extra + "</car>";
}

std::string Source(const std::string& relative) {
    std::ifstream in(std::string(std::getenv("FURROWLY_SOURCE_DIR")) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"cars_test.log"));
        gEngine = screen.engine;
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects = {{"CarGo", CAR_GO}, {"CameCar", CAME_CAR}};
        gSoundBoard = sounds.get();
    }

    void TearDown() override {
        gSoundBoard = nullptr;
        screen.Stop();
        gEngine = nullptr;
    }

    void Read(CCarPark& park, const std::string& cars) {
        tinyxml2::XMLDocument document;
        ParseXmlText(document, cars);
        park.read(&document);
    }

    // Runs the park until the car is parked (at most a minute); false if it never is.
    static bool DriveToParking(CCarPark& park, int k, float* seconds = nullptr) {
        for (float t = 0.0f; t < 60.0f; t += FRAME) {
            park.update(FRAME);
            if (park.car(k)->leg == CCar::PARKED && !park.car(k)->busy) {
                if (seconds) *seconds = t;
                return true;
            }
        }
        return false;
    }

    int Plays(EffectHandle effect) const { return soundEngine.CountPlays(effect); }

    CapturingEngine screen;
    FakeEngine soundEngine;
    std::unique_ptr<SoundBoard> sounds;
};

TEST_F(CarsTest, CarsStartOneAfterAnotherAndArriveBusyWithoutPay) {
    CCarPark park;
    Read(park, Car() + Car() + Car());
    CMoneyCounter money;
    park.connect(&money);
    park.setUp(0, 3, 1.0f);
    ASSERT_EQ(park.count(), 3);

    std::vector<float> starts(3, -1.0f);
    for (float t = 0.0f; t < 15.0f; t += FRAME) {
        park.update(FRAME);
        for (int k = 0; k < 3; ++k)
            if (starts[k] < 0.0f && park.car(k)->leg != CCar::WAITING) starts[k] = t;
    }
    EXPECT_NEAR(starts[0], 0.0f, 2 * FRAME);
    EXPECT_NEAR(starts[1], 1.7f, 2 * FRAME);
    EXPECT_NEAR(starts[2], 3.4f, 2 * FRAME);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(park.car(k)->leg, CCar::PARKED);
        EXPECT_FALSE(park.car(k)->isBusy());
    }
    EXPECT_EQ(Plays(CAME_CAR), 3) << "every arrival is announced";
    EXPECT_EQ(money.money(), 0) << "cars arriving empty pay nothing";

    // Cars ready at the same moment still leave at least half a second apart.
    CCarPark together;
    Read(together, Car() + Car() + Car());
    together.setUp(0, 3, 1.0f);
    for (int k = 0; k < 3; ++k) together.car(k)->startDelay = 0.0f;
    std::vector<float> leave(3, -1.0f);
    for (float t = 0.0f; t < 3.0f; t += FRAME) {
        together.update(FRAME);
        for (int k = 0; k < 3; ++k)
            if (leave[k] < 0.0f && together.car(k)->leg != CCar::WAITING) leave[k] = t;
    }
    EXPECT_NEAR(leave[1] - leave[0], CCarPark::START_GAP, 2 * FRAME);
    EXPECT_NEAR(leave[2] - leave[1], CCarPark::START_GAP, 2 * FRAME);
}

TEST_F(CarsTest, ALoadedCarPaysOnItsReturnAndTheMoneyGoalCountsIt) {
    CCarPark park;
    Read(park, Car());
    CMissionGoals goals;
    goals.addGoal(CMissionGoals::MONEY, 100);
    CMoneyCounter money(&goals);
    money.earn(70);
    park.connect(&money);
    park.setUp(0, 1, 2.0f);  // a minute away at factor 1: half of it at factor 2
    CCar& car = *park.car(0);
    ASSERT_TRUE(DriveToParking(park, 0));
    const float parkedX = car.x(), parkedY = car.y();

    car.send(2, 37);
    EXPECT_TRUE(car.isBusy());
    EXPECT_EQ(Plays(CAR_GO), 1);
    EXPECT_EQ(car.label.value, 37);
    EXPECT_FLOAT_EQ(car.label.total, 30.0f);
    park.update(FRAME);
    EXPECT_EQ(car.leg, CCar::LEAVING) << "it leaves from where it stands";
    EXPECT_EQ(car.sprite.GetFrame(), CCar::LOADED_FRAME);
    EXPECT_EQ(money.money(), 70) << "nothing is paid on leaving";

    // Off the road after its last leg, it waits the trip time before starting back.
    float t = FRAME, offRoute = -1.0f, backOnRoute = -1.0f, dialOff = -1.0f;
    for (; t < 40.0f && backOnRoute < 0.0f; t += FRAME) {
        park.update(FRAME);
        if (offRoute < 0.0f && car.leg == CCar::WAITING) offRoute = t;
        if (offRoute >= 0.0f && car.leg != CCar::WAITING) backOnRoute = t;
        if (dialOff < 0.0f && !car.label.dialActive) dialOff = t;
        EXPECT_EQ(money.money(), 70);
    }
    ASSERT_GE(backOnRoute, 0.0f);
    EXPECT_NEAR(backOnRoute - offRoute, 30.0f, 2 * FRAME);
    EXPECT_NEAR(dialOff, 30.0f, 2 * FRAME) << "the dial runs the trip time from the sending";

    float arrival = 0.0f;
    ASSERT_TRUE(DriveToParking(park, 0, &arrival));
    EXPECT_EQ(money.money(), 107);
    EXPECT_TRUE(goals.goals[0].complete) << "70 at the start and 37 from the market meet the goal of 100";
    EXPECT_EQ(car.income, 0);
    EXPECT_TRUE(car.label.fadingOut);
    EXPECT_NEAR(car.x(), parkedX, 0.5f);
    EXPECT_NEAR(car.y(), parkedY, 0.5f);

    // A cargo worth nothing does not make the car leave.
    car.send(1, 0);
    park.update(FRAME);
    EXPECT_EQ(car.leg, CCar::PARKED);
    EXPECT_FALSE(car.isBusy());
    EXPECT_EQ(Plays(CAR_GO), 1);
}

TEST_F(CarsTest, TheTurnRunsItsFramesAndEndsOnTheSideRoad) {
    CCarPark park;
    Read(park, Car());
    park.setUp(0, 1, 1.0f);
    CCar& car = *park.car(0);
    while (car.leg != CCar::TURNING) park.update(FRAME);
    const float startX = car.x(), startY = car.y();
    std::vector<int> frames;
    while (car.leg == CCar::TURNING) {
        park.update(FRAME);
        frames.push_back(car.sprite.GetFrame());
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames.back(), 19);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << "the frames follow the angle from 360 to 280";

    // An arc of radius r_pov x 180 / pi from 11 degrees (0.192 radians) left to 291 degrees.
    const double r = 0.5 * 180.0 / std::numbers::pi, from = 0.192, to = 0.192 - 80.0 * std::numbers::pi / 180.0;
    EXPECT_NEAR(car.x() - startX, r * (std::sin(from) - std::sin(to)), 1.0);
    EXPECT_NEAR(car.y() - startY, r * (std::cos(to) - std::cos(from)), 1.0);
    park.update(FRAME);
    EXPECT_NEAR(std::fmod(car.heading, 2 * std::numbers::pi), from + 280.0 * std::numbers::pi / 180.0, 1e-3);
}

TEST_F(CarsTest, TheCarNumberFollowsTheSeasonsUpgradeAndTheDocument) {
    CCarPark park;
    Read(park, Car() + Car() + Car() + Car());
    EXPECT_EQ(park.routes.size(), 3u) << "a fourth car element is never used";

    struct Case {
        int wanted, cars;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}, Case{7, 3}}) {
        park.setUp(0, c.wanted, 1.0f);
        EXPECT_EQ(park.count(), c.cars) << c.wanted << " wanted";
    }
    // Fewer routes than cars: only the cars that have one.
    CCarPark short_;
    Read(short_, Car() + Car());
    short_.setUp(0, 3, 1.0f);
    EXPECT_EQ(short_.count(), 2);

    // Our shop's car-number list, bought per season: one, two, then three cars.
    CUpgrades upgrades(nullptr, nullptr);
    upgrades.ReadDocumentText(Source("content/resource/Data/XML/Shop.xml").c_str());
    constexpr int SEASON = 2;
    upgrades.carCount[SEASON - 1].level = 0;
    for (int level = 0; level < 3; ++level) {
        upgrades.carCount[SEASON].level = level;
        park.setUp(SEASON, upgrades.CarCount(SEASON), static_cast<float>(upgrades.CarSpeed(SEASON)));
        EXPECT_EQ(park.count(), level + 1);
        EXPECT_EQ(upgrades.CarCount(SEASON - 1), 1) << "another season's cars are bought apart";
    }

    // Waypoints past the seventh are ignored.
    std::string extra;
    for (int i = 0; i < 4; ++i) extra += "<waypoint distance=\"9\" speed=\"9\"/>";
    Read(park, Car(extra));
    ASSERT_EQ(park.routes.size(), 1u);
    EXPECT_EQ(park.routes[0].waypointCount, CarRoute::MAX_WAYPOINTS);
}

TEST_F(CarsTest, TheTripDialEmptiesClockwiseFromTwelve) {
    CTripLabel label;
    label.dialRadius = 16.0f;
    label.start(120, 8.0f);
    Quad quad{};
    for (int k = 0; k < CTripLabel::QUARTERS; ++k) EXPECT_TRUE(label.dialQuarter(k, &quad));

    label.update(3.0f);  // three eighths of the trip gone: the sweep stands at 135 degrees
    EXPECT_NEAR(label.sweep, 0.75f * std::numbers::pi_v<float>, 1e-4f);
    EXPECT_FALSE(label.dialQuarter(0, &quad)) << "the top-right quarter is swept away";
    ASSERT_TRUE(label.dialQuarter(1, &quad));
    const float cx = label.x + CTripLabel::DIAL_X, cy = label.y + CTripLabel::DIAL_Y;
    EXPECT_NEAR(quad.v[1].x, cx + 16.0f * std::sin(label.sweep), 1e-3f) << "its corner moves onto the sweep line";
    EXPECT_NEAR(quad.v[1].y, cy - 16.0f * std::cos(label.sweep), 1e-3f);
    EXPECT_NEAR(label.handX, CTripLabel::HAND_LENGTH * std::sin(label.sweep), 1e-3f) << "the hand points along the sweep";
    EXPECT_TRUE(label.dialQuarter(2, &quad));
    EXPECT_TRUE(label.dialQuarter(3, &quad));

    label.update(5.5f);
    EXPECT_FALSE(label.dialActive);
    EXPECT_EQ(label.remaining, 0.0f);
    EXPECT_EQ(label.alpha, 255.0f);
}

// Our cars document drives every car along the market road painted through
// the trip boards, turns it onto a side road and parks it there, and takes it
// up and out of sight when it leaves.
TEST_F(CarsTest, OurCarsFollowTheMarketRoadAndItsSideRoads) {
    CCarPark park;
    Read(park, Source("content/resource/Data/XML/Cars.xml"));
    ASSERT_EQ(park.routes.size(), 3u);
    park.setUp(0, 3, 1.0f);

    // The road's centre line runs through the centres of the trip boards (128 x 49).
    auto boardCentre = [](int k) {
        return std::pair<double, double>(CTripLabel::PLACES[k][0] + CTripLabel::WIDTH / 2,
                                         CTripLabel::PLACES[k][1] + 25.0);
    };
    const auto [ax, ay] = boardCentre(2);
    const auto [bx, by] = boardCentre(0);
    auto roadY = [&](double x) { return ay + (x - ax) * (by - ay) / (bx - ax); };
    // The side roads climb from the road at x 900 and x 432 to the top edge.
    struct SideRoad {
        double footX, topX, topY;
    };
    const SideRoad east{900, 978, -30}, west{432, 476, -30};
    auto offSideRoad = [&](const SideRoad& road, double x, double y) {
        const double fy = roadY(road.footX), dx = road.topX - road.footX, dy = road.topY - fy;
        return std::fabs((x - road.footX) * dy - (y - fy) * dx) / std::hypot(dx, dy);
    };
    const SideRoad* roads[3] = {&east, &west, &east};

    // Every frame on the screen: a car coming in keeps its wheels on the road (44
    // wide, the car 34), a car leaving keeps them on its side road.
    constexpr double ON_ROAD = (44.0 - 34.0) / 2.0;
    auto step = [&] {
        park.update(FRAME);
        for (int k = 0; k < 3; ++k) {
            const CCar& car = *park.car(k);
            if (car.leg == CCar::ARRIVING && car.x() > 0.0f) {
                EXPECT_NEAR(car.y(), roadY(car.x()), ON_ROAD) << "car " << k << " coming in at x " << car.x();
            }
            if (car.leg == CCar::LEAVING && car.y() > 0.0f) {
                EXPECT_LT(offSideRoad(*roads[k], car.x(), car.y()), ON_ROAD) << "car " << k << " leaving";
            }
        }
    };
    for (float t = 0.0f; t < 15.0f; t += FRAME) step();
    for (int k = 0; k < 3; ++k) {
        const CCar& car = *park.car(k);
        ASSERT_EQ(car.leg, CCar::PARKED) << "car " << k << " is parked 15 s after the start";
        EXPECT_LT(offSideRoad(*roads[k], car.x(), car.y()), ON_ROAD) << "car " << k << " parks on its side road";
        EXPECT_GT(car.y(), 60.0) << "car " << k << " stays clear of the tunnels' rock of the second season";
        park.car(k)->send(1, 10);
    }
    // Leaving, each drives up and out of sight before it is taken off the road.
    float lastY[3] = {};
    bool gone[3] = {};
    for (float t = 0.0f; t < 5.0f; t += FRAME) {
        for (int k = 0; k < 3; ++k)
            if (!gone[k]) lastY[k] = park.car(k)->y();
        step();
        for (int k = 0; k < 3; ++k) gone[k] = gone[k] || park.car(k)->leg == CCar::WAITING;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(gone[k]) << "car " << k;
        EXPECT_LT(lastY[k], -CCar::HOT_SPOT) << "car " << k;
    }
}

}  // namespace
