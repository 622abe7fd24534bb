// The tutorial's lessons: steps shown and completed only by their events,
// reports lost while the bubble fades, the Skip question, the lessons shown
// once per player, the Hint setting and the texts file's groups; and tutorial
// mode taking only the asked click.
#include <gtest/gtest.h>

#include <fstream>

#include "app/tutorial_mode.h"
#include "level/farm/seed_shop.h"
#include "screens/map/map.h"
#include "screens/menu_fixture.h"
#include "screens/tutorial/tutorial.h"
#include "shell/upgrades.h"

namespace {

using menu_test::MenuFixture;

constexpr float FRAME = 0.02f;

// Lesson 1: welcome (1 -> 0), take the seed (0 -> 3), put it back (3 -> 5),
// then a step that waits for an event no step gives (7 -> 0).
// Lesson 2 has one step; lesson 3 one step completed by the warehouse's OK.
const char* DOCUMENT =
    "<Level_0 Text_ID=\"0\"><Item ActToStart=\"50\" ActToComplete=\"0\" Scale=\"-1\"/></Level_0>"
    "<Level_1 Text_ID=\"1\">"
    "<Item ActToStart=\"1\" ActToComplete=\"0\" Scale=\"-1\"/>"
    "<Item ActToStart=\"0\" ActToComplete=\"3\" Circle_X=\"27\" Circle_Y=\"712\" Scale=\"0.3\" Arrow_X=\"45\" Arrow_Y=\"680\" Flip=\"1\"/>"
    "<Item ActToStart=\"3\" ActToComplete=\"5\" Scale=\"0.3\"/>"
    "<Item ActToStart=\"7\" ActToComplete=\"0\" Scale=\"-1\"/>"
    "</Level_1>"
    "<Level_2 Text_ID=\"1\"><Item ActToStart=\"1\" ActToComplete=\"0\" Scale=\"-1\"/></Level_2>"
    "<Level_3 Text_ID=\"2\"><Item ActToStart=\"1\" ActToComplete=\"10\" Circle_X=\"600\" Circle_Y=\"500\" "
    "Arrow_X=\"610\" Arrow_Y=\"480\" Scale=\"0.3\"/></Level_3>";

// Three groups; the carriage returns go, the line feeds stay. The fourth group
// has no blank line after it and is not kept.
const char* TEXTS_FILE =
    "Map\r\n\r\n\r\n"
    "Welcome\r\nTake\nBack\nWait\n\n"
    "Load\n\n"
    "Lost\n";

class TutorialTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        const std::string path = dir + "/Tutorial_text.txt";
        std::ofstream(path, std::ios::binary) << TEXTS_FILE;
        tutorial = std::make_unique<CTutorial>(DOCUMENT, platform::EnginePath(path));
        gTutorial = tutorial.get();
    }
    void TearDown() override {
        gTutorial = nullptr;
        tutorial.reset();
        MenuFixture::TearDown();
    }

    // Frames until the bubble has settled (faded in, or out and on).
    void Settle(float x = -1.0f, float y = -1.0f) {
        for (int i = 0; i < 100 && !tutorial->IsSettled(); ++i) tutorial->Update(FRAME, x, y);
    }
    // The pointer on the Skip link for a frame.
    void HoverSkip() {
        const CTextButton& skip = tutorial->message.skip;
        tutorial->Update(FRAME, skip.x + skip.w / 2, skip.y + skip.h / 2);
    }
    void PointAtYes(bool yes) {
        const CHighlightButton& b = yes ? tutorial->skipDialog.yesButton : tutorial->skipDialog.noButton;
        tutorial->Update(FRAME, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }

    std::unique_ptr<CTutorial> tutorial;
};

TEST_F(TutorialTest, TextsFileKeepsGroupsClosedByABlankLine) {
    ASSERT_EQ(tutorial->TextGroupCount(), 3);
    EXPECT_EQ(tutorial->StepText(0, 0), L"Map\n");
    EXPECT_EQ(tutorial->StepText(1, 0), L"Welcome\n");
    EXPECT_EQ(tutorial->StepText(1, 3), L"Wait\n");
    EXPECT_EQ(tutorial->StepText(2, 0), L"Load\n");
    // Groups and lines that are not there read as no text.
    EXPECT_EQ(tutorial->StepText(3, 0), L"");
    EXPECT_EQ(tutorial->StepText(1, 4), L"");
    EXPECT_EQ(tutorial->StepText(-1, 0), L"");
}

TEST_F(TutorialTest, StepsShowAndEndOnlyOnTheirEvents) {
    tutorial->Start(0);
    ASSERT_TRUE(tutorial->active);
    EXPECT_FALSE(tutorial->stepShown);  // prepared, waiting for the level start
    EXPECT_EQ(tutorial->ExpectedAction(), 0);

    tutorial->Report(0);  // not the start event
    EXPECT_FALSE(tutorial->stepShown);
    tutorial->Report(CTutorial::LEVEL_STARTED);
    EXPECT_TRUE(tutorial->stepShown);
    EXPECT_TRUE(tutorial->fadingIn);

    // Reports while the bubble fades in are lost.
    tutorial->Report(0);
    Settle();
    EXPECT_TRUE(tutorial->CurrentStep()->shown);
    EXPECT_EQ(tutorial->stepIndex, 0);

    tutorial->Report(3);  // another step's event
    EXPECT_TRUE(tutorial->IsSettled());
    tutorial->Report(0);
    EXPECT_TRUE(tutorial->fadingOut);
    Settle();
    // The next step starts with the event that ended this one: shown at once.
    EXPECT_EQ(tutorial->stepIndex, 1);
    EXPECT_TRUE(tutorial->stepShown);
    EXPECT_EQ(tutorial->ExpectedAction(), 3);
    EXPECT_TRUE(tutorial->message.flip);
    EXPECT_EQ(tutorial->message.characterX, CTutorialMessage::FLIPPED_CHARACTER_X);
    EXPECT_EQ(tutorial->arrow.x, 45.0f);

    Settle();
    tutorial->Report(3);
    Settle();
    EXPECT_EQ(tutorial->stepIndex, 2);
    Settle();
    tutorial->Report(5);
    Settle();
    // Step 3 starts with an event nobody has given: prepared, not shown, and the
    // game is out of tutorial mode.
    EXPECT_EQ(tutorial->stepIndex, 3);
    EXPECT_FALSE(tutorial->stepShown);
    EXPECT_FALSE(TutorialStepActive());
}

TEST_F(TutorialTest, TheLastStepEndsTheLesson) {
    tutorial->Start(1);
    tutorial->Report(CTutorial::LEVEL_STARTED);
    Settle();
    tutorial->Report(0);
    Settle();
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(tutorial->stepShown);
    EXPECT_EQ(tutorial->ExpectedAction(), -1);
}

TEST_F(TutorialTest, SkipAsksFirstAndNoKeepsTheStep) {
    tutorial->Start(0);
    tutorial->Report(CTutorial::LEVEL_STARTED);
    Settle();

    HoverSkip();
    EXPECT_TRUE(tutorial->message.SkipHovered());
    // An event while Skip is under the pointer does not count.
    tutorial->Report(0);
    EXPECT_TRUE(tutorial->IsSettled());
    tutorial->Click();
    ASSERT_TRUE(tutorial->skipDialog.IsOpen());
    EXPECT_FALSE(tutorial->message.SkipHovered());

    PointAtYes(false);
    tutorial->Click();
    EXPECT_FALSE(tutorial->skipDialog.IsOpen());
    EXPECT_TRUE(tutorial->active);
    EXPECT_EQ(tutorial->stepIndex, 0);
    EXPECT_TRUE(tutorial->stepShown);

    HoverSkip();
    tutorial->Click();
    PointAtYes(true);
    tutorial->Click();
    EXPECT_FALSE(tutorial->active);
    EXPECT_TRUE(tutorial->fadingOut);
    Settle();
    EXPECT_FALSE(tutorial->stepShown);
    // Nothing brings the lesson back in this level.
    tutorial->Report(0);
    EXPECT_FALSE(tutorial->stepShown);
}

TEST_F(TutorialTest, HintSettingOffStartsNoLesson) {
    profiles->hintChecked = false;
    tutorial->Start(0);
    tutorial->Report(CTutorial::LEVEL_STARTED);
    EXPECT_FALSE(tutorial->active);
    EXPECT_FALSE(TutorialStepActive());
}

TEST_F(TutorialTest, LessonThreeRunsOncePerPlayerLessonTwoEveryTime) {
    for (int run = 0; run < 2; ++run) {
        tutorial->Start(1);
        EXPECT_TRUE(tutorial->active) << "lesson 2, run " << run;
    }
    EXPECT_EQ(profiles->tutorialLevel, 0);

    tutorial->Start(2);
    EXPECT_TRUE(tutorial->active);
    EXPECT_EQ(profiles->tutorialLevel, 3);
    tutorial->Start(2);
    EXPECT_FALSE(tutorial->active);
    // A level without a lesson.
    tutorial->Start(5);
    EXPECT_FALSE(tutorial->active);
}

TEST_F(TutorialTest, ProfileMarkOutOfRangeIsBroughtIntoRange) {
    struct Case {
        int mark;
        bool lessonThreeRuns;
    };
    for (const Case& c : {Case{-7, true}, Case{2, true}, Case{3, false}, Case{999, false}}) {
        profiles->SetTutorial(c.mark);
        tutorial->Start(2);
        EXPECT_EQ(tutorial->active, c.lessonThreeRuns) << "mark " << c.mark;
    }
}

TEST_F(TutorialTest, WarehouseOkStepMovesDownWithExtraCars) {
    CUpgrades upgrades(nullptr, nullptr);
    gUpgrades = &upgrades;
    for (int cars : {0, 1, 2}) {
        upgrades.carCount[0].level = cars;
        profiles->SetTutorial(0);
        tutorial->Start(2);
        ASSERT_TRUE(tutorial->active);
        const float shift = cars == 0 ? 0.0f : cars == 1 ? CTutorial::ONE_CAR_SHIFT : CTutorial::TWO_CARS_SHIFT;
        EXPECT_EQ(tutorial->steps[0].circleY, 500.0f + shift);
        EXPECT_EQ(tutorial->steps[0].arrowY, 480.0f + shift);
        EXPECT_EQ(tutorial->steps[0].circleX, 600.0f);
    }
    gUpgrades = nullptr;
}

TEST_F(TutorialTest, StartHidesAStepLeftOnScreen) {
    tutorial->Start(CTutorial::MAP_LESSON);
    tutorial->Report(CTutorial::MAP_LESSON_START);
    ASSERT_TRUE(tutorial->stepShown);
    tutorial->Start(0);
    EXPECT_FALSE(tutorial->stepShown);
    tutorial->Report(CTutorial::LEVEL_STARTED);
    EXPECT_TRUE(tutorial->stepShown);
}

// Tutorial mode with the seed panel: only the asked click goes through.
class TutorialModeTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        costs.Parse("<Seeds><Type1 Cost=\"10\"/><Type6 Cost=\"6\"/></Seeds>");
        seeds = std::make_unique<CSeedShop>();
        seeds->Add(1, &costs);
        seeds->Add(6, &costs);
        gSeedShop = seeds.get();
        currentState = GameState::Level;
        tutorial->Start(0);
        tutorial->Report(CTutorial::LEVEL_STARTED);
        Settle();
        tutorial->Report(0);
        Settle();
        ASSERT_EQ(tutorial->ExpectedAction(), 3);
    }
    void TearDown() override {
        gSeedShop = nullptr;
        TutorialTest::TearDown();
    }
    // The pointer rests on seed packet i for a frame.
    void PointAtSeed(int i) {
        const CSeedShop::Entry& e = seeds->entries[i];
        seeds->Hover(FRAME, e.x + (CSeedShop::HOVER_LEFT + CSeedShop::HOVER_RIGHT) / 2,
                     e.y + (CSeedShop::HOVER_TOP + CSeedShop::HOVER_BOTTOM) / 2);
    }

    tinyxml2::XMLDocument costs;
    std::unique_ptr<CSeedShop> seeds;
};

TEST_F(TutorialModeTest, OnlyTheFirstSeedIsTaken) {
    PointAtSeed(1);
    TutorialClick(true, false);
    EXPECT_EQ(seeds->selected, -1);
    EXPECT_TRUE(tutorial->IsSettled());

    // A right click or no click at all does nothing for this step.
    PointAtSeed(0);
    TutorialClick(false, true);
    TutorialClick(false, false);
    EXPECT_EQ(seeds->selected, -1);

    TutorialClick(true, false);
    EXPECT_EQ(seeds->selected, 0);
    EXPECT_TRUE(tutorial->fadingOut);
}

TEST_F(TutorialModeTest, RightClickPutsTheSeedBack) {
    PointAtSeed(0);
    TutorialClick(true, false);
    Settle();
    ASSERT_EQ(tutorial->ExpectedAction(), 5);
    // A click beside the packet does not put it back.
    seeds->Hover(FRAME, 500.0f, 300.0f);
    TutorialClick(true, false);
    EXPECT_EQ(seeds->selected, 0);
    TutorialClick(false, true);
    EXPECT_EQ(seeds->selected, -1);
    EXPECT_TRUE(tutorial->fadingOut);
}

TEST_F(TutorialModeTest, NothingIsTakenWhileTheBubbleFades) {
    PointAtSeed(0);
    tutorial->fadingIn = true;
    TutorialClick(true, false);
    EXPECT_EQ(seeds->selected, -1);
}

}  // namespace

namespace {

// The map lesson's step that asks for the Shop button (51), over a map of
// three levels.
class TutorialOnTheMapTest : public MenuFixture {
protected:
    static constexpr int MAP_SHOP = 51;

    void SetUp() override {
        MenuFixture::SetUp();
        const std::string path = dir + "/Tutorial_text.txt";
        std::ofstream(path, std::ios::binary) << "Map\n\n";
        tutorial = std::make_unique<CTutorial>(
            "<Level_0 Text_ID=\"0\"><Item ActToStart=\"50\" ActToComplete=\"51\" Scale=\"0.3\" "
            "Circle_X=\"700\" Circle_Y=\"700\" Arrow_X=\"700\" Arrow_Y=\"640\"/></Level_0>",
            platform::EnginePath(path));
        gTutorial = tutorial.get();
        levels.Parse("<Level Season=\"1\"/><Level Season=\"1\"/><Level Season=\"1\"/>");
        map = std::make_unique<CMap>(&levels, "<Level X=\"100\" Y=\"100\"/><Level X=\"200\" Y=\"100\"/>"
                                              "<Level X=\"300\" Y=\"100\"/>");
        gMap = map.get();
        map->Enter();
        currentState = GameState::Map;
        frameDelta = FRAME;
        tutorial->Start(CTutorial::MAP_LESSON);
        tutorial->Report(CTutorial::MAP_LESSON_START);
        Settle();
        ASSERT_EQ(tutorial->ExpectedAction(), MAP_SHOP);
    }
    void TearDown() override {
        gMap = nullptr;
        gTutorial = nullptr;
        map.reset();
        tutorial.reset();
        MenuFixture::TearDown();
    }
    void Settle() {
        for (int i = 0; i < 100 && !tutorial->IsSettled(); ++i) tutorial->Update(FRAME, -1.0f, -1.0f);
    }
    // Frames of tutorial mode with the pointer at (x, y).
    void RunTutorialMode(float seconds, float x, float y) {
        mouseX = x;
        mouseY = y;
        for (float t = 0.0f; t < seconds; t += FRAME) TutorialWorldUpdate();
    }

    tinyxml2::XMLDocument levels;
    std::unique_ptr<CTutorial> tutorial;
    std::unique_ptr<CMap> map;
};

TEST_F(TutorialOnTheMapTest, ThePointerRestingOnShopSelectsItOnceAndItsIconPlays) {
    RunTutorialMode(2.0f, -1.0f, -1.0f);  // the bar slides in
    const BarButton& shop = map->buttonBar.buttons[CMapButtonBar::SHOP];
    const float x = shop.x + shop.layout->hitWidth / 2;
    const float y = CButtonBar::BAR_RISE + shop.y + CButtonBar::BAR_HEIGHT / 2;
    ASSERT_TRUE(map->buttonBar.Hits(CMapButtonBar::SHOP, x, y));
    const int selectsBefore = sound.CountPlays(menu_test::SELECT);

    RunTutorialMode(1.0f, x, y);
    EXPECT_EQ(sound.CountPlays(menu_test::SELECT) - selectsBefore, 1);
    EXPECT_EQ(map->buttonBar.HoveredButton(), CMapButtonBar::SHOP);
    if (shop.icon && shop.icon->GetFrames() > 1) EXPECT_NE(shop.icon->GetFrame(), shop.icon->firstFrame);

    // The click on it completes the step.
    TutorialClick(true, false);
    Settle();
    EXPECT_EQ(tutorial->ExpectedAction(), -1);
}

}  // namespace
