// The awards room: the map's records decide which awards are uncovered, every
// award's hint waits under the pointer for its cover timer and fades, the
// hint opens to the left near the right edge, and the Map button slides in
// on every entry and answers the leave code.
#include "screens/map_fixture.h"

#include "screens/awards/awards_room.h"
#include "shell/widget_hit.h"

namespace {

using namespace map_test;

constexpr int SEASON_ONE = 8;  // levels of the first season in the fixture's document
constexpr float FRAME = 0.01f;

class AwardsRoomTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        texts = std::make_unique<CTexts>(
            "<Itm Name=\"award1_name\" Text=\"Spring Cup\"/><Itm Name=\"award1_desc\" Text=\"Every spring level\"/>");
        gTexts = texts.get();
        MakeMap();
        tinyxml2::XMLElement* values = NewElement("Awards");
        for (int i = 0; i < CMap::AWARDS; ++i) values->SetAttribute(("A" + std::to_string(i + 1)).c_str(), 10 * (i + 1));
        map->ReadAwards(values);
        gMap = map.get();
    }
    void TearDown() override {
        room.reset();
        gMap = nullptr;
        MapTest::TearDown();
    }

    CAwardsRoom& MakeRoom() {
        room = std::make_unique<CAwardsRoom>();
        return *room;
    }
    // Frames of FRAME seconds with the pointer at (x, y).
    void Stay(float seconds, float x, float y) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) room->Update(FRAME, x, y);
    }
    // The middle of award i.
    static float MidX(int i) { return CAwardsRoom::PLACES[i].x + CAwardsRoom::PLACES[i].w / 2; }
    static float MidY(int i) { return CAwardsRoom::PLACES[i].y + CAwardsRoom::PLACES[i].h / 2; }

    std::unique_ptr<CAwardsRoom> room;
};

TEST_F(AwardsRoomTest, EarnedAwardsFollowTheMapOnEveryEntry) {
    // Season one all in gold, season two with one level only won.
    std::vector<int> ranks(SEASON_ONE + GAME_SEASONS[1], 1);
    ranks.back() = 0;
    map->ReadProgress(Progress(ranks), false);
    CAwardsRoom& r = MakeRoom();
    r.Enter();
    ASSERT_EQ(r.awards.size(), static_cast<size_t>(CAwardsRoom::AWARDS));
    for (int i = 0; i < CAwardsRoom::AWARDS; ++i) {
        EXPECT_EQ(r.awards[i].earned, i == 0) << "award " << i;
        EXPECT_EQ(r.awards[i].hint.points, 10 * (i + 1)) << "the costs document's A" << i + 1;
    }
    EXPECT_EQ(r.awards[0].hint.name, L"Spring Cup");
    EXPECT_EQ(r.awards[0].hint.description, L"Every spring level");

    // Another player without gold: the room covers the award again.
    map->ReadProgress(Progress({1, 0}), false);
    r.Enter();
    for (const CRoomAward& award : r.awards) EXPECT_FALSE(award.earned);
}

TEST_F(AwardsRoomTest, HintWaitsForTheCoverTimerAndFadesAfterLeaving) {
    CAwardsRoom& r = MakeRoom();
    r.Enter();
    CRoomAward& award = r.awards[2];
    ASSERT_FALSE(award.earned) << "an award not earned still tells about itself";

    EXPECT_TRUE(r.Update(FRAME, MidX(2), MidY(2))) << "an award is something to point at";
    Stay(0.83f, MidX(2), MidY(2));
    EXPECT_FALSE(award.hint.showing) << "255 / 300 s have not passed";
    Stay(0.03f, MidX(2), MidY(2));
    EXPECT_TRUE(award.hint.showing);
    EXPECT_FLOAT_EQ(award.coverTimer, 0.0f);
    Stay(0.33f, MidX(2), MidY(2));
    EXPECT_FLOAT_EQ(award.hint.alpha, 255.0f) << "800 per second";
    for (int i = 0; i < CAwardsRoom::AWARDS; ++i)
        if (i != 2) EXPECT_FALSE(r.awards[i].hint.showing) << "award " << i;

    // Off the award: the hint fades out at 800 per second but is showing until
    // the cover timer has climbed back to 255.
    Stay(0.16f, 10.0f, 10.0f);
    EXPECT_NEAR(award.hint.alpha, 255.0f - 800.0f * 0.16f, 1.0f);
    Stay(0.2f, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(award.hint.alpha, 0.0f);
    EXPECT_TRUE(award.hint.showing);
    Stay(0.5f, 10.0f, 10.0f);
    EXPECT_FALSE(award.hint.showing);
    EXPECT_FLOAT_EQ(award.coverTimer, CRoomAward::COVER_IDLE);
}

TEST_F(AwardsRoomTest, HintOpensToTheLeftNearTheRightEdge) {
    struct Case {
        float x, w;
        float hintX;
    };
    // Centre + 298 beyond 1024: centre - 298; else centre + 50.
    const Case cases[] = {{413, 174, 550}, {637, 76, 725}, {700, 100, 452}, {726, 0, 776}, {727, 0, 429}};
    for (const Case& c : cases) {
        CAwardHint hint(L"", L"", 0);
        hint.Place(c.x, 120.0f, c.w);
        EXPECT_FLOAT_EQ(hint.x, c.hintX) << "award at " << c.x << " wide " << c.w;
        EXPECT_FLOAT_EQ(hint.y, 120.0f);
    }
}

TEST_F(AwardsRoomTest, MapButtonSlidesInOnEveryEntryAndLeads) {
    CAwardsRoom& r = MakeRoom();
    for (int entry = 0; entry < 2; ++entry) {
        r.Enter();
        CRoomMapButton& button = r.mapButton;
        EXPECT_FLOAT_EQ(button.y, CRoomMapButton::HIDDEN_Y) << "entry " << entry;
        // 120 units at 280 per second: in after 0.43 s, passing the end by less than a step.
        Stay(0.42f, 10.0f, 10.0f);
        EXPECT_GT(button.y, CRoomMapButton::SHOWN_Y);
        Stay(0.02f, 10.0f, 10.0f);
        EXPECT_LE(button.y, CRoomMapButton::SHOWN_Y);
        EXPECT_GT(button.y, CRoomMapButton::SHOWN_Y - CRoomMapButton::SLIDE_SPEED * FRAME);
        const float restY = button.y;
        Stay(0.5f, 10.0f, 10.0f);
        EXPECT_FLOAT_EQ(button.y, restY) << "it stays once in";

        EXPECT_EQ(r.Click(), NO_ANSWER) << "pointer away from the button";
        // Hit box x 448..576, y + 54 .. y + 120.
        EXPECT_FALSE(r.Update(FRAME, 447.0f, restY + 60.0f));
        EXPECT_FALSE(r.Update(FRAME, 500.0f, restY + 53.0f));
        EXPECT_TRUE(r.Update(FRAME, 576.0f, restY + 120.0f));
        EXPECT_EQ(r.Click(), CAwardsRoom::ANSWER_MAP);
        r.Update(FRAME, 10.0f, 10.0f);
        EXPECT_EQ(r.Click(), NO_ANSWER);
    }
}

TEST_F(AwardsRoomTest, MapSignSwingsOutHoldsAndSwingsBack) {
    CAwardsRoom& r = MakeRoom();
    // The sign's frames as "gg_buttons_anim_xml" gives them: 37, the Map sign's 24..36.
    std::vector<FrameRecord> frames(CRoomMapButton::LAST_FRAME + 1, FrameRecord{0, 0, 0, 0, 8, 8});
    FrameAnimation& sign = r.mapButton.sign;
    sign.ShareFrames(frames.data(), static_cast<int>(frames.size()));
    sign.firstFrame = CRoomMapButton::FIRST_FRAME;
    sign.frameCount = CRoomMapButton::LAST_FRAME + 1;
    r.Enter();
    EXPECT_EQ(sign.GetFrame(), CRoomMapButton::FIRST_FRAME);
    Stay(1.0f, 10.0f, 10.0f);
    EXPECT_EQ(sign.GetFrame(), CRoomMapButton::FIRST_FRAME) << "still until the pointer comes";

    const float x = CRoomMapButton::X + 60.0f, y = r.mapButton.y + 80.0f;
    Stay(2.0f, x, y);
    EXPECT_EQ(sign.GetFrame(), CRoomMapButton::HOLD_FRAME) << "held while the pointer stays";
    Stay(2.0f, 10.0f, 10.0f);
    // Swung back: the ping-pong stops as it comes home to its first frame.
    EXPECT_LE(sign.GetFrame(), CRoomMapButton::FIRST_FRAME + 1);
    EXPECT_FALSE(sign.IsPlaying());
}

}  // namespace
