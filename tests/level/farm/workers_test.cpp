// The workers: walking our first season's roads to a building and home again,
// who takes a job, turning around when re-tasked, the walk rows, the walking
// speed's frame rate, routes that cannot be walked; and the hire-worker
// button: prices, the 20-worker limit, the first level, paying and refusing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/resource_manager.h"
#include "level/cursor_message.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/workers.h"
#include "level/level_fixture.h"
#include "platform/files.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

// One simulated frame. At the base speed of 200 pixels a second a worker covers 2 pixels in it, so
// positions caught by a loop of frames can overshoot a limit by about that much.
constexpr float FRAME = 0.01f;
constexpr int WALK_FRAMES = CWorkers::WALK_ROWS * CWorkers::WALK_ROW_FRAMES;
// The handle stored under "BuyUpgrade" in the sound board, so the fake engine can count how often
// the purchase sound was played.
constexpr EffectHandle BUY_SOUND = 32;

// Points of our first season's roads: home (330, 515) and three dead ends in
// front of lots: 13 at (410, 495), 14 at (590, 495), 15 at (765, 495). The
// road from home runs right along y = 515 past 9 (410), 10 (590), 11 (765).
constexpr int LOT_13 = 13, LOT_14 = 14, LOT_15 = 15;
constexpr int CHAIN_POINT = 1;  // a bend of the road, not a node

// Loads the roads from the content folder found through the environment. A missing variable and a
// file that does not load both give null, which SetUp turns into a failed test.
std::unique_ptr<tinyxml2::XMLDocument> OurWays() {
    const char* source = std::getenv("FURROWLY_SOURCE_DIR");
    if (!source) return nullptr;
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    const std::string path = std::string(source) + "/content/resource/Data/XML/Ways.xml";
    if (document->LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return nullptr;
    return document;
}

// A walk frames document of 9 rows of 11 frames, each 30 x 50 from the frame's corner.
std::string WalkFrames() {
    std::string xml = "<Frames NumFrames=\"" + std::to_string(WALK_FRAMES) + "\">";
    for (int i = 0; i < WALK_FRAMES; ++i)
        xml += "<frame X=\"0\" Y=\"0\" TX=\"" + std::to_string(i) + "\" TY=\"0\" Width=\"30\" Height=\"50\"/>";
    return xml + "</Frames>";
}

// Runs the workers on the real roads with made-up walk pictures. Time is simulated: nothing moves
// until a test calls Update, so results do not depend on the machine's speed.
class WorkersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine comes first because the texture below is made by it. If an assertion here
        // fails, the test body is skipped but TearDown still runs, so TearDown has to cope with a
        // half-built fixture.
        ASSERT_TRUE(screen.Start(L"workers_test.log"));
        gResourceManager = nullptr;
        gEngine = nullptr;
        workers = std::make_unique<CWorkers>();
        workers->waysDocument = OurWays();
        ASSERT_NE(workers->waysDocument, nullptr) << "Ways.xml of the content";
        // The walk pictures as Load finds them once they are made.
        workers->walkTexture = screen.engine->Texture_Create(64, 64);
        const std::string frames = WalkFrames();
        workers->walkFrames = std::make_unique<FrameAnimation>(workers->walkTexture, frames.c_str(), CWorkers::WALK_FPS);
        workers->framesComplete = true;
        // The roads are built from waysDocument, so the document must be in place before this
        // call. The argument is the season counted from zero.
        workers->StartLevel(0);
    }

    void TearDown() override {
        // The workers draw with a texture of this engine, so they go before it stops.
        workers.reset();
        screen.Stop();
    }

    // Reads the slot directly without looking at how many are employed, unlike StateOf, which
    // answers -1 for an unemployed index. A test can therefore look into a slot even after Clear.
    const Worker& W(int i) const { return workers->workers[i]; }

    // Runs frames until the condition holds; the seconds it took (fails after 30 s).
    template <typename Condition>
    float RunUntil(Condition condition) {
        // The condition is tested before the first update, so one that already holds returns 0 and
        // moves nobody. The time is a sum of FRAME steps: 50 updates give about 0.5.
        float t = 0.0f;
        while (!condition()) {
            workers->Update(FRAME);
            t += FRAME;
            if (t > 30.0f) {
                // This failure does not end the test. The break leaves the loop after about 3000
                // updates, and the caller goes on with the state reached so far.
                ADD_FAILURE() << "never happened";
                break;
            }
        }
        return t;
    }

    // A worker sent to produce at a lot, arrived, working and sent home.
    void SendOutAndHome(int worker, int point) {
        // The caller names the worker it expects, but Assign does the choosing, so the named one
        // must be the best candidate at that moment. A failure here leaves this helper, not the
        // calling test.
        ASSERT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, point), worker);
        RunUntil([&] { return workers->StateOf(worker) == CWorkers::ARRIVED_PRODUCE; });
        workers->SetState(worker, CWorkers::PRODUCING);
        // Without a second argument the worker gets the state GOING_HOME. It has only just started
        // back when this returns; the callers run frames until it reaches the place they need.
        workers->SendHome(worker);
    }

    // A walking worker gives one quad and one at home or inside a building gives none, so the
    // number tells how many workers can be seen.
    size_t QuadsDrawn() {
        return screen.Drawn([&] { workers->Draw(); }).size();
    }

    CapturingEngine screen;
    std::unique_ptr<CWorkers> workers;
};

TEST_F(WorkersTest, WalksOurRoadToALotAndHomeAgain) {
    workers->AddWorker();
    ASSERT_EQ(workers->Assign(CWorkers::JOB_BUILD, LOT_13), 0);
    EXPECT_EQ(workers->StateOf(0), CWorkers::TO_BUILD);
    EXPECT_EQ(workers->FreeCount(), 0);
    ASSERT_FALSE(W(0).route.empty());
    EXPECT_EQ(W(0).route.front(), 0);
    // Routes hold node indices, not the point numbers of the roads file, so the lot's point has to
    // be translated before comparing. Node 0 is home.
    EXPECT_EQ(W(0).route.back(), workers->graph.NodeOfPoint(LOT_13));
    EXPECT_EQ(QuadsDrawn(), 1u) << "a walking worker is drawn";

    // 80 pixels to the junction and 20 up to the lot at 200 pixels a second;
    // each arc end takes one frame.
    const float out = RunUntil([&] { return workers->StateOf(0) == CWorkers::ARRIVED_BUILD; });
    // 100 pixels at 200 a second take 0.5 seconds. The five frames of tolerance, 0.05 seconds,
    // leave room for the frames spent at the ends of arcs.
    EXPECT_NEAR(out, 0.5f, 5 * FRAME);
    EXPECT_NEAR(W(0).x, 410.0f, 1.0f);
    EXPECT_NEAR(W(0).y, 495.0f, 1.0f);
    EXPECT_FALSE(W(0).walking);
    EXPECT_EQ(QuadsDrawn(), 0u) << "inside the building";

    workers->SetState(0, CWorkers::BUILDING);
    // The worker leaves from the node where it arrived. It counts as free from this call on, not
    // from its arrival at home.
    workers->SendHome(0, CWorkers::GOING_HOME);
    EXPECT_EQ(workers->StateOf(0), CWorkers::GOING_HOME);
    EXPECT_EQ(workers->FreeCount(), 1) << "a worker walking home is free";
    const float back = RunUntil([&] { return workers->StateOf(0) == CWorkers::AT_HOME; });
    EXPECT_NEAR(back, 0.5f, 5 * FRAME);
    EXPECT_NEAR(W(0).x, 330.0f, 1.0f);
    EXPECT_NEAR(W(0).y, 515.0f, 1.0f);
    EXPECT_FALSE(W(0).walking);
    // Standing at node 0 again matters for the next job, because a new route starts from the node
    // the worker is at.
    EXPECT_EQ(W(0).fromNode, 0);
    EXPECT_EQ(QuadsDrawn(), 0u) << "home and idle";
}

// A job at lot 13 (squared distance 6800 from home) while worker 0 walks home
// from lot 15 and worker 1 waits at home.
TEST_F(WorkersTest, AWalkerTakesTheJobOnlyWhenStrictlyNearerThanHome) {
    struct Case {
        float walkerPastX;  // worker 0 has walked home to the left of this x
        int expected;
    };
    // The walker is on the road at y = 515. Just left of x = 560 its squared distance to the lot
    // is near 150² + 20² = 22900, more than 6800, so worker 1 at home goes. Just left of 420 it is
    // near 10² + 20² = 500, so the walker goes.
    for (const Case c : {Case{560.0f, 1}, Case{420.0f, 0}}) {
        // Both calls are needed between cases. StartLevel keeps the employed workers, so without
        // Clear the second case would have four, and Clear drops the roads, which StartLevel
        // builds again.
        workers->Clear();
        workers->StartLevel(0);
        workers->AddWorker();
        workers->AddWorker();
        // Both workers stand at home here, and the tie goes to the lower index, which makes worker
        // 0 the walker.
        SendOutAndHome(0, LOT_15);
        RunUntil([&] { return W(0).x < c.walkerPastX; });
        EXPECT_EQ(workers->Assign(CWorkers::JOB_BUILD, LOT_13), c.expected) << "walker past " << c.walkerPastX;
        EXPECT_EQ(workers->StateOf(c.expected), CWorkers::TO_BUILD);
        // The worker who was passed over carries on as before: worker 1 stays at home, or worker 0
        // keeps walking there.
        EXPECT_EQ(workers->StateOf(1 - c.expected), c.expected == 0 ? CWorkers::AT_HOME : CWorkers::GOING_HOME);
    }
}

// The same job with nobody at home: the walker, though farther from the job
// than home is, is the free worker the count shows and takes the job.
TEST_F(WorkersTest, WithNobodyAtHomeAFartherWalkerStillTakesTheJob) {
    workers->AddWorker();
    SendOutAndHome(0, LOT_15);
    // The same spot at which the walker lost to a worker at home in the test before. Here nobody
    // is at home to compare with.
    RunUntil([&] { return W(0).x < 560.0f; });
    ASSERT_EQ(workers->FreeCount(), 1);
    EXPECT_EQ(workers->Assign(CWorkers::JOB_BUILD, LOT_13), 0);
    EXPECT_EQ(workers->StateOf(0), CWorkers::TO_BUILD);
}

TEST_F(WorkersTest, OfTwoWalkersAtTheSameDistanceTheLowerIndexGetsTheJob) {
    for (int i = 0; i < 3; ++i) workers->AddWorker();
    // Workers 0 and 1 go out and come back side by side; worker 2 stays home.
    ASSERT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_15), 0);
    // Given with no update in between, so both workers start in the same frame and walk the same
    // route in step.
    ASSERT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_15), 1);
    RunUntil([&] { return workers->StateOf(1) == CWorkers::ARRIVED_PRODUCE; });
    ASSERT_EQ(workers->StateOf(0), CWorkers::ARRIVED_PRODUCE);
    // SendHome is called straight from the arrived state; the worker need not have been set to
    // PRODUCING first.
    workers->SendHome(0);
    workers->SendHome(1);
    RunUntil([&] { return W(0).x < 560.0f; });
    // An exact comparison of floats is right here: both workers went through the same additions in
    // the same order. Any difference would break the tie this test is about.
    ASSERT_EQ(W(0).x, W(1).x);

    // Near x = 560 the walkers are about 30² + 20² = 1300 from lot 14 in squared distance, while
    // home is 260² + 20² = 68000 away. Both walkers therefore come before worker 2, who waits at
    // home.
    EXPECT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_14), 0);
    EXPECT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_14), 1) << "the other walker is still nearer than home";
    // With both walkers taken, the choice falls back to the worker at home.
    EXPECT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_14), 2);
    EXPECT_EQ(workers->FreeCount(), 0);
    EXPECT_EQ(workers->Assign(CWorkers::JOB_PRODUCE, LOT_14), -1) << "no one is free";
}

TEST_F(WorkersTest, AReTaskedWalkerTurnsAroundAndFacesItsNewWay) {
    workers->AddWorker();
    SendOutAndHome(0, LOT_15);
    RunUntil([&] { return W(0).x < 560.0f; });  // between 10 and 9, heading left for home
    const bool wasForward = W(0).forward;
    // Taken before the new job, while the arc and segment are those of the walk home. The worker
    // turns in the middle of the segment, so the same sector, read the other way, gives its new
    // row.
    const int segmentSector = workers->graph.SegmentSector(W(0).arc, W(0).segment);
    EXPECT_TRUE(W(0).walk->flipX) << "moving left is the mirrored picture";
    const float x = W(0).x;
    // Mirrored about the hot spot's column: the piece 0..30 lies at -30..0 + 20.
    const auto quads = screen.Drawn([&] { workers->Draw(); });
    ASSERT_EQ(quads.size(), 1u);
    // With x near 559 the mirrored picture reaches from about 549 to 579. The corners keep their
    // left-to-right order when mirrored, so Left is still the smaller x.
    EXPECT_NEAR(quads[0].Left(), x - 10.0f, 1.0f);
    EXPECT_NEAR(quads[0].Right(), x + 20.0f, 1.0f);
    EXPECT_NEAR(quads[0].Top(), W(0).y - CWorkers::HOT_Y, 1.0f);

    // Lot 14 stands behind it, at node 10.
    ASSERT_EQ(workers->Assign(CWorkers::JOB_BUILD, LOT_14), 0);
    EXPECT_NE(W(0).forward, wasForward);
    // The worker stays on its arc and only swaps ends. Its next node is therefore point 10, the
    // junction it has just passed, and the lot follows after that.
    EXPECT_EQ(W(0).toNode, workers->graph.NodeOfPoint(10));
    EXPECT_FALSE(W(0).walk->flipX) << "moving right";
    const int row = CWorkers::WalkRow(CWorkers::MovementSector(segmentSector, W(0).forward));
    // Walking right is sector 4, which is row 2, so the animation starts at frame 2 * 11 = 22.
    EXPECT_EQ(W(0).walk->firstFrame, row * CWorkers::WALK_ROW_FRAMES);

    for (int i = 0; i < 5; ++i) workers->Update(FRAME);
    // Five frames are about 10 pixels. The check shows that the worker goes on from where it
    // turned and moves right, instead of first finishing its way home.
    EXPECT_GT(W(0).x, x) << "walking back the way it came";
    RunUntil([&] { return workers->StateOf(0) == CWorkers::ARRIVED_BUILD; });
    EXPECT_NEAR(W(0).x, 590.0f, 1.0f);
    EXPECT_NEAR(W(0).y, 495.0f, 1.0f);
}

// The segment's sector (0 up, 4 right, ±8 down) and the way it is walked give
// the row and the mirroring.
TEST_F(WorkersTest, WalkRowsFollowTheMovementDirection) {
    struct Case {
        int sector;
        bool forward;
        int row;
        bool mirrored;
    };
    // Walking a segment backward turns its sector by 8, half a circle: 2 becomes -6 and -1 becomes
    // 7. The row depends on the size of the sector alone: even ones use rows 0 to 4, so 6 is row
    // 3, and odd ones use the rows from 5 on, so 7 is row 8.
    const Case cases[] = {
        {0, true, 0, false}, {2, true, 1, false},  {4, true, 2, false},  {8, true, 4, false},
        {1, true, 5, false}, {-3, true, 6, true},  {7, true, 8, false},  {-4, true, 2, true},
        {0, false, 4, false}, {4, false, 2, true}, {-4, false, 2, false}, {2, false, 3, true},
        {8, false, 0, false}, {-1, false, 8, false},
    };
    for (const Case& c : cases) {
        const int movement = CWorkers::MovementSector(c.sector, c.forward);
        EXPECT_EQ(CWorkers::WalkRow(movement), c.row) << c.sector << (c.forward ? " forward" : " backward");
        // A negative movement sector points left and shows the row of its positive twin mirrored,
        // so -4 and 4 share row 2. Straight up and straight down, 0 and 8, are not mirrored.
        EXPECT_EQ(movement < 0, c.mirrored) << c.sector << (c.forward ? " forward" : " backward");
    }
}

TEST_F(WorkersTest, SpeedOf210SwitchesTheWalkTo48FramesASecond) {
    workers->AddWorker();
    struct Case {
        float upgrade;
        float fps;
    };
    // The two middle cases sit on either side of the switch: 1.04 gives a speed of 208 and stays
    // at 30 frames, 1.05 gives 210 and moves to 48.
    for (const Case c : {Case{1.0f, 30.0f}, Case{1.04f, 30.0f}, Case{1.05f, 48.0f}, Case{1.3f, 48.0f}}) {
        workers->SetSpeed(c.upgrade);
        // Factors such as 1.05 have no exact float, so the speed is compared with a small
        // tolerance. The frame rate is one of two fixed values and can be compared exactly.
        EXPECT_FLOAT_EQ(workers->walkingSpeed, 200.0f * c.upgrade);
        EXPECT_EQ(workers->animationRate, c.fps) << c.upgrade;
        // Worker 0 was hired before the speed changed, so SetSpeed has to reach the animations of
        // workers already employed too.
        EXPECT_FLOAT_EQ(W(0).walk->secondsPerFrame, 1.0f / c.fps) << c.upgrade;
    }
    workers->AddWorker();
    EXPECT_FLOAT_EQ(W(1).walk->secondsPerFrame, 1.0f / 48.0f) << "a new worker walks at the level's rate";
}

TEST_F(WorkersTest, RoutesThatCannotBeWalkedLeaveTheWorkerAtHome) {
    workers->AddWorker();
    // Lots are looked up as nodes, so a point that merely bends the road is refused just like the
    // unknown number 999 below. A refusal returns -1 and leaves the worker free.
    EXPECT_EQ(workers->Assign(CWorkers::JOB_BUILD, CHAIN_POINT), -1) << "not a node";
    EXPECT_EQ(workers->Assign(CWorkers::JOB_BUILD, 999), -1);
    EXPECT_EQ(workers->StateOf(0), CWorkers::AT_HOME);
    EXPECT_FALSE(W(0).walking);

    // Sent home from where it already stands: no route, it is simply home.
    workers->SetState(0, CWorkers::BUILDING);
    workers->SendHome(0);
    EXPECT_EQ(workers->StateOf(0), CWorkers::AT_HOME);
    EXPECT_FALSE(W(0).walking);

    // No such season: no roads at all.
    workers->StartLevel(CWorkers::SEASONS);
    EXPECT_TRUE(workers->graph.nodes.empty());
    EXPECT_EQ(workers->Assign(CWorkers::JOB_BUILD, LOT_13), -1);
    EXPECT_EQ(workers->StateOf(0), CWorkers::AT_HOME);

    EXPECT_EQ(workers->StateOf(-1), -1);
    EXPECT_EQ(workers->StateOf(1), -1) << "only employed workers";
    workers->SendHome(5);  // ignored
}

TEST_F(WorkersTest, WithoutItsPicturesAWorkerStillWalksButIsNotDrawn) {
    CWorkers bare;
    // SetUp left the global resource manager null, so Load finds nothing. The roads are then
    // supplied by hand, because walking needs them and drawing needs the pictures.
    bare.Load();  // no resource manager: no document, no texture, no frames
    EXPECT_FALSE(bare.framesComplete);
    bare.waysDocument = OurWays();
    bare.StartLevel(0);
    bare.AddWorker();
    ASSERT_EQ(bare.Assign(CWorkers::JOB_BUILD, LOT_13), 0);
    // Ten frames are about 20 of the 100 pixels to the lot, so the worker is surely on the road
    // when the drawing is checked.
    for (int i = 0; i < 10; ++i) bare.Update(FRAME);
    EXPECT_TRUE(bare.workers[0].walking);
    EXPECT_TRUE(screen.Drawn([&] { bare.Draw(); }).empty());
    // Together with the first ten this makes 0.7 seconds, more than the half second the way takes.
    for (int i = 0; i < 60; ++i) bare.Update(FRAME);
    EXPECT_EQ(bare.StateOf(0), CWorkers::ARRIVED_BUILD);
}

TEST_F(WorkersTest, ClearEndsTheLevelsWorkersAndRoads) {
    // Five more than the limit of 20. The surplus calls are ignored, not reported.
    for (int i = 0; i < 25; ++i) workers->AddWorker();
    EXPECT_EQ(workers->Count(), CWorkers::MAX_WORKERS);
    workers->Clear();
    EXPECT_EQ(workers->Count(), 0);
    EXPECT_EQ(workers->FreeCount(), 0);
    EXPECT_TRUE(workers->graph.nodes.empty());
    // The slot outlives the worker, but its walk animation is gone, so code reading slots past
    // Count must expect null here.
    EXPECT_EQ(W(0).walk, nullptr);
}

// ---- the hire-worker button ------------------------------------------------------

class HireWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"hire_worker_test.log"));
        // The button's sounds go through the fake engine and its pictures through the capturing
        // one, so no test here relies on the global engine.
        gEngine = nullptr;
        // The stream is a temporary that closes at the end of this statement, so the font file is
        // complete on disk before the script below names it.
        std::ofstream(platform::NativePath(screen.engine->Resource_MakePath(L"hire_font.bmf")), std::ios::binary)
            << TestFontBytes();
        const char* script = "Font money { filename = hire_font.bmf }\n";
        resources = std::make_unique<ResourceManager>();
        resources->ParseScriptText(L"hire_test.res", script, std::strlen(script));
        gResourceManager = resources.get();
        sounds = std::make_unique<SoundBoard>(&soundEngine, nullptr);
        sounds->effects["BuyUpgrade"] = BUY_SOUND;
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>("<Itm Name=\"HireWorker\" Text=\"Hire\"/>");
        gTexts = texts.get();
        tooltip = std::make_unique<CTooltipBox>();
        gTooltipBox = tooltip.get();

        std::string prices = "<Workers>";
        for (int n = 1; n <= CWorkers::MAX_WORKERS; ++n)
            prices += "<W" + std::to_string(n) + " Cost=\"" + std::to_string(100 + n) + "\"/>";
        prices += "</Workers>";
        tinyxml2::XMLDocument document;
        document.Parse(prices.c_str());
        workers = std::make_unique<CWorkers>();
        // The costs run from 101 for W1 to 120 for W20, so a price also tells which entry it came
        // from. They are read now because the document ends with SetUp.
        workers->ReadPrices(document.RootElement());
        money = std::make_unique<CMoneyCounter>(&goals);
        message = std::make_unique<CCursorMessage>();
        button = std::make_unique<CHireWorkerButton>();
        // The callback stands in for dropping the selected seed and only counts its calls. It
        // captures the fixture, so the button must not outlive it.
        button->Connect(workers.get(), money.get(), message.get(), [this] { ++seedCancels; });
    }

    void TearDown() override {
        // The button goes first because it was connected to the other three. Below, the global
        // tooltip pointer is cleared before its object is destroyed, so it never points at a dead
        // one.
        button.reset();
        message.reset();
        money.reset();
        workers.reset();
        gTooltipBox = nullptr;
        tooltip.reset();
        gTexts = nullptr;
        gSoundBoard = nullptr;
        gResourceManager = nullptr;
        resources.reset();
        screen.Stop();
    }

    void Employ(int count, bool firstLevel = false) {
        // Clear makes the count absolute rather than added to the workers already there. Money is
        // not touched and carries over within a test.
        workers->Clear();
        for (int i = 0; i < count; ++i) workers->AddWorker();
        // Comes after the hiring because the button works out its price and whether it is enabled
        // from the number employed at this moment.
        button->StartLevel(firstLevel);
    }

    // The point lies inside the hover spot, which spans 915 to 951 across and 729 to 764 down.
    // Update also tells the button where the pointer is, and the refusal message appears there.
    void PointAtSpot(float dt = FRAME) { button->Update(dt, 930.0f, 745.0f); }

    CapturingEngine screen;
    // Declared before the sound board that uses it, so it is destroyed after it.
    FakeEngine soundEngine;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CTooltipBox> tooltip;
    CMissionGoals goals;
    std::unique_ptr<CWorkers> workers;
    std::unique_ptr<CMoneyCounter> money;
    std::unique_ptr<CCursorMessage> message;
    std::unique_ptr<CHireWorkerButton> button;
    int seedCancels = 0;
};

TEST_F(HireWorkerTest, PriceIsTheCostOfWnWhileNAreEmployed) {
    struct Case {
        int employed;
        int price;
        bool enabled;
    };
    // With nobody employed there is no W0 entry and the price is 0. At 20 the cost of W20 is still
    // found, but the button is off because no further worker fits.
    for (const Case c : {Case{0, 0, true}, Case{3, 103, true}, Case{19, 119, true}, Case{20, 120, false}}) {
        Employ(c.employed);
        EXPECT_EQ(workers->HirePrice(), c.price) << c.employed;
        EXPECT_EQ(button->price, c.price) << c.employed;
        EXPECT_EQ(button->enabled, c.enabled) << c.employed;
    }
    workers->AddWorker();
    EXPECT_EQ(workers->Count(), CWorkers::MAX_WORKERS) << "no 21st worker";
}

TEST_F(HireWorkerTest, WithoutMoneyNoMoneyShowsAndNothingChanges) {
    Employ(3);
    // One short of the price of 103, the nearest amount that must still be refused.
    money->earn(102);
    PointAtSpot();
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(button->Hire());
    EXPECT_EQ(message->kind, CCursorMessage::NO_MONEY);
    EXPECT_EQ(message->x, 930.0f + CCursorMessage::SHIFT_X) << "at the pointer";
    // The click alone hires nobody and takes no money; Hire is the step that does both, and here
    // it refuses.
    EXPECT_EQ(workers->Count(), 3);
    EXPECT_EQ(money->money(), 102);
    EXPECT_EQ(button->price, 103);
    EXPECT_EQ(soundEngine.CountPlays(BUY_SOUND), 0);
    EXPECT_EQ(seedCancels, 1) << "the seed selection is dropped all the same";
}

TEST_F(HireWorkerTest, WithMoneyItPaysAddsAWorkerAndShowsTheNextPrice) {
    Employ(3);
    money->earn(500);
    PointAtSpot();
    ASSERT_TRUE(button->Hire());
    // 500 less the 103 of W3. The price shown afterwards is that of W4, since four are now
    // employed.
    EXPECT_EQ(money->money(), 397);
    EXPECT_EQ(workers->Count(), 4);
    EXPECT_EQ(workers->StateOf(3), CWorkers::AT_HOME);
    EXPECT_EQ(button->price, 104);
    EXPECT_TRUE(button->enabled);
    EXPECT_EQ(soundEngine.CountPlays(BUY_SOUND), 1);
    EXPECT_EQ(seedCancels, 1);
    EXPECT_FALSE(message->isShowing());

    // The twentieth worker turns the button off; an off button hires no one.
    Employ(19);
    // Added to the 397 left over, so 1397 is at hand. The twentieth worker costs 119, and the 1278
    // that remain would cover another 120: the refusal below comes from the button being off, not
    // from a lack of money.
    money->earn(1000);
    ASSERT_TRUE(button->Hire());
    EXPECT_EQ(workers->Count(), 20);
    EXPECT_FALSE(button->enabled);
    const int left = money->money();
    EXPECT_FALSE(button->Hire());
    EXPECT_EQ(money->money(), left);
    EXPECT_EQ(workers->Count(), 20);
}

TEST_F(HireWorkerTest, OnTheFirstLevelTheButtonIsOffWhateverTheWorkers) {
    Employ(3, true);
    // More than the price of 103, and three workers are well under the limit, so the first level
    // is the sole reason for the refusals below.
    money->earn(1000);
    EXPECT_FALSE(button->enabled);
    PointAtSpot();
    EXPECT_FALSE(button->hovered);
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(button->Hire());
    EXPECT_EQ(workers->Count(), 3);
    // An off button on this level draws neither its picture nor a price.
    EXPECT_TRUE(screen.Drawn([&] { button->Draw(); }).empty());
}

TEST_F(HireWorkerTest, HoverShowsTheSpotThePriceAndLaterTheHint) {
    Employ(3);
    button->Update(FRAME, 915.0f, 745.0f);
    EXPECT_FALSE(button->hovered) << "the spot's edge is outside";
    auto quads = screen.Drawn([&] { button->Draw(); });
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].Left(), 879.0f);
    EXPECT_EQ(quads[0].Top(), 613.0f);
    EXPECT_EQ(quads[0].Width(), 145.0f);
    EXPECT_EQ(quads[0].Height(), 155.0f);
    // "$103" at 0.75: four 7.5-pixel glyphs centred in the price box.
    EXPECT_EQ(quads.size(), 1u + 4u);
    // The text is 4 * 10 * 0.75 = 30 pixels wide in a box of 68 that starts at 957, which leaves
    // 19 on either side and puts the first glyph at 976.
    EXPECT_NEAR(quads[1].Left(), 957.0f + (68.0f - 30.0f) / 2.0f, 1.0f);

    // 75 frames of 0.01 add up to 0.75 seconds without a hint; the next frame asks for it.
    // Hovering itself starts at once.
    for (int frame = 0; frame < 75; ++frame) {
        PointAtSpot();
        EXPECT_FALSE(tooltip->requested) << frame;
    }
    EXPECT_TRUE(button->hovered);
    PointAtSpot();
    ASSERT_TRUE(tooltip->requested);
    // The hint has its own place on the screen and does not follow the pointer at 930, 745.
    EXPECT_EQ(tooltip->x, 696.0f);
    EXPECT_EQ(tooltip->y, 691.0f);
    EXPECT_EQ(tooltip->text, L"Hire");

    quads = screen.Drawn([&] { button->Draw(); });
    // The picture, then the lit spot, then the four glyphs. The spot is drawn between them, so the
    // price is no longer at index 1.
    ASSERT_EQ(quads.size(), 1u + 1u + 4u);
    EXPECT_EQ(quads[1].Left(), 915.0f);
    EXPECT_EQ(quads[1].Top(), 729.0f);
    EXPECT_EQ(quads[1].Width(), 36.0f);
    EXPECT_EQ(quads[1].Height(), 35.0f);
}

}  // namespace
