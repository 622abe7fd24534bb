// The main menu, its button strip, the in-game menu and the two button bars:
// hit rules, slides, fades, answers and the state changes they lead to.
#include <gtest/gtest.h>

#include "app/game_loop.h"
#include "app/level_dispatch.h"
#include "app/menu_dispatch.h"
#include "screens/menu_fixture.h"
#include "screens/menus/game_menu.h"
#include "screens/garage/garage_button_bar.h"
#include "screens/menus/main_menu.h"
#include "screens/map/map_button_bar.h"
#include "screens/menus/options_screen.h"
#include "shell/yes_no_dialog.h"

namespace {

using menu_test::CLICK;
using menu_test::MenuFixture;
using menu_test::SELECT;

using MenusTest = MenuFixture;

TEST_F(MenusTest, BarButtonsAreHitInsideTheirBandWideOnesFromOneUnitIn) {
    CMapButtonBar bar;
    bar.Reset();
    bar.Slide(10.0f);  // every button at rest, y 648: the band is y 702 .. 768
    struct Case {
        float x, y;
        int button;
    };
    // The band begins 54 below a button's y and is 66 tall. Several cases sit on an edge or just
    // past it, such as 895 for Shop, 895.9 for nothing and 896 for Play.
    const Case cases[] = {
        {0, 702, CMapButtonBar::MENU},     {128, 768, CMapButtonBar::MENU},  // narrow: both edges in
        {128.5f, 720, -1},                 {0, 701.9f, -1},
        {260, 720, -1},                    {261, 720, CMapButtonBar::GARAGE},  // wide: from x + 1
        {428, 720, CMapButtonBar::GARAGE}, {429, 720, CMapButtonBar::ROOM},
        {896, 740, CMapButtonBar::PLAY},   {895.9f, 740, -1},
        {727, 740, -1},                    {895, 740, CMapButtonBar::SHOP},
        {1000, 768.1f, -1},
    };
    for (const Case& c : cases) {
        // No time passes, so the buttons stay put and only the hover changes. One bar serves the
        // whole table, so a miss after a hit also shows that the old hover is cleared.
        bar.Update(0.0f, c.x, c.y);
        EXPECT_EQ(bar.HoveredButton(), c.button) << c.x << "," << c.y;
    }
}

TEST_F(MenusTest, BarsSlideInAndOutAtEachButtonsSpeed) {
    CMapButtonBar map;
    map.Reset();
    for (const BarButton& b : map.buttons) EXPECT_EQ(b.y, CButtonBar::OFF_Y);
    map.Update(0.5f, -100, -100);
    EXPECT_FLOAT_EQ(map.buttons[CMapButtonBar::MENU].y, 768 - 60);     // 120 per second
    EXPECT_FLOAT_EQ(map.buttons[CMapButtonBar::GARAGE].y, 768 - 100);  // 200 per second
    // Menu needs the full second for its 120 units from 768 to 648. Garage would travel 200 and
    // end at 568, so this step shows that the slide is clamped at rest.
    map.Update(0.5f, -100, -100);
    for (const BarButton& b : map.buttons) EXPECT_FLOAT_EQ(b.y, CButtonBar::REST_Y);  // stopped at rest

    CGarageButtonBar garage;
    garage.Reset();
    // The three speeds are read from the distance covered in 0.4 s: 280 * 0.4 = 112, 230 * 0.4 =
    // 92 and 180 * 0.4 = 72.
    garage.Update(0.4f, -100, -100);
    EXPECT_FLOAT_EQ(garage.buttons[CGarageButtonBar::MAP].y, 768 - 112);   // 280
    EXPECT_FLOAT_EQ(garage.buttons[CGarageButtonBar::SHOP].y, 768 - 92);   // 230
    EXPECT_FLOAT_EQ(garage.buttons[CGarageButtonBar::HELP].y, 768 - 72);   // 180
    garage.SlideOut();
    garage.Update(0.4f, -100, -100);
    // Sliding out starts from the rest height even when the slide in was not finished. Map had
    // only reached 656; from there another 112 units would have put it at 768, not 760.
    EXPECT_FLOAT_EQ(garage.buttons[CGarageButtonBar::MAP].y, 648 + 112);
    garage.Slide(3.0f);  // a shop page opened from the map: out of sight at once
    for (const BarButton& b : garage.buttons) EXPECT_FLOAT_EQ(b.y, CButtonBar::OFF_Y);
}

TEST_F(MenusTest, BarHoverSoundsOnceAndAClickIsTheHoveredButton) {
    CMapButtonBar bar;
    bar.Reset();
    bar.Slide(10.0f);
    EXPECT_EQ(bar.Click(), -1);
    // Update returns whether a button is under the pointer, while the sound belongs to the moment
    // the hover begins.
    EXPECT_TRUE(bar.Update(0.1f, 950, 740));
    EXPECT_TRUE(bar.Update(0.1f, 951, 741));  // staying: no second sound
    EXPECT_EQ(sound.CountPlays(SELECT), 1);
    EXPECT_TRUE(bar.buttons[CMapButtonBar::PLAY].icon->IsPlaying());
    EXPECT_EQ(bar.Click(), CMapButtonBar::PLAY);
    EXPECT_EQ(sound.CountPlays(CLICK), 1);
    bar.Reset();  // entering the map again: nothing hovered, below the screen
    EXPECT_EQ(bar.HoveredButton(), -1);
    // The pointer has not moved, but the reset put the buttons back at 768, so their band starts
    // at 822, below it.
    EXPECT_FALSE(bar.Update(0.0f, 950, 740));
}

TEST_F(MenusTest, MainMenuBrightensFromBlackAndIgnoresHoverUntilPast220) {
    CMainMenu menu;
    menu.FirstEntry();
    EXPECT_EQ(menu.fade, 0.0f);
    // The top byte of the colour is the cover's alpha, which runs against the fade: opaque at 0,
    // clear at 255.
    EXPECT_EQ(menu.coverSprite.GetColor() >> 24, 255u);
    menu.Update(0.5f, 200, 20);  // a long frame (the first after loading) does not count
    EXPECT_EQ(menu.fade, 0.0f);

    // 0.75 s at 280 per second: 210, still no hover over the Play plate.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(menu.Update(0.05f, 200, 20));
    EXPECT_NEAR(menu.fade, 210.0f, 0.01f);
    EXPECT_EQ(menu.buttons.buttons[0].y, CMainMenuButtons::START_Y);  // the strip waits too
    // At 14 per frame the first of these reaches 224, past the hover limit, and the fourth would
    // reach 266 but is held at 255. The strip begins to drop within these frames.
    for (int i = 0; i < 4; ++i) menu.Update(0.05f, 200, 20);
    EXPECT_FLOAT_EQ(menu.fade, 255.0f);
    EXPECT_FALSE(menu.fadingIn);
    EXPECT_EQ(menu.coverSprite.GetColor() >> 24, 0u);
    // The strip drops with growing speed and stays at the top edge.
    float y = menu.buttons.buttons[0].y;
    EXPECT_GT(y, CMainMenuButtons::START_Y);
    // Two seconds are more than the drop needs. The exact comparison below works because the strip
    // is set to its rest height when it gets there.
    for (int i = 0; i < 40; ++i) menu.Update(0.05f, -100, -100);
    EXPECT_EQ(menu.buttons.buttons[0].y, CMainMenuButtons::REST_Y);
}

TEST_F(MenusTest, MainMenuPlatesAreHitFromJustRightOfTheirLeftEdgeDownToTheBadge) {
    CMainMenuButtons strip;
    strip.Slide(10.0f);
    struct Case {
        float x, y;
        int button;
    };
    // A plate leaves out its left edge and includes its right one, so neighbours do not overlap:
    // 344 is still Play and 344.5 is already Options. The lower edge at 65 counts as inside.
    const Case cases[] = {
        {171, 10, -1}, {171.5f, 10, CMainMenuButtons::PLAY}, {344, 10, CMainMenuButtons::PLAY},
        {344.5f, 0, CMainMenuButtons::OPTIONS}, {600, 65, CMainMenuButtons::CHANGE_PLAYER},
        {600, 65.5f, -1}, {853, 30, CMainMenuButtons::EXIT}, {853.5f, 30, -1},
    };
    for (const Case& c : cases) {
        strip.Update(0.0f, c.x, c.y);
        EXPECT_EQ(strip.HoveredButton(), c.button) << c.x << "," << c.y;
    }
}

TEST_F(MenusTest, MainMenuAnswersOpenTheirDialogs) {
    CMainMenu menu;
    menu.FirstEntry();
    // One second at 280 per second completes the fade, so the -1 below comes from the pointer's
    // place and not from hover being held back.
    for (int i = 0; i < 20; ++i) menu.Update(0.05f, -100, -100);
    EXPECT_EQ(menu.Click(), -1);  // nothing under the pointer

    for (int i = 0; i < 20; ++i) menu.Update(0.05f, 420, 20);
    EXPECT_EQ(menu.Click(), CMainMenu::OPTIONS);
    EXPECT_TRUE(menu.optionsOpen);
    EXPECT_EQ(menu.Click(), -1);  // the options screen takes the clicks now
    EXPECT_FALSE(menu.Update(0.05f, 420, 20));

    // Enter also has to drop the remembered hover; otherwise a click before the next Update would
    // open the options again.
    menu.Enter();  // back from the map: both dialogs closed
    EXPECT_FALSE(menu.optionsOpen);
    EXPECT_EQ(menu.Click(), -1) << "the button clicked last time is not hovered any more";
    for (int i = 0; i < 20; ++i) menu.Update(0.05f, 590, 20);
    EXPECT_EQ(menu.Click(), CMainMenu::CHANGE_PLAYER);
    EXPECT_TRUE(menu.changePlayerOpen);
    EXPECT_EQ(menu.changePlayer.playerCount, 1);
}

// The main menu in the frame: Exit asks, Play starts the fade to the map, and
// OK on the options screen closes it.
TEST_F(MenusTest, MainMenuFrameTurnsAnswersIntoStateChanges) {
    CMainMenu menu;
    COptionsScreen options(*profiles);
    CYesNoDialog dialog;
    // RunMainMenu finds these objects through the globals. They are locals of this test, so the
    // pointers are cleared before it ends.
    gMainMenu = &menu;
    gOptionsScreen = &options;
    gYesNoDialog = &dialog;
    menu.FirstEntry();
    mouseX = 760, mouseY = 20;  // the Exit plate
    frameDelta = 0.05f;
    for (int i = 0; i < 25; ++i) RunMainMenu();
    // A click takes a frame with the pointer in place, the press, a frame that acts on it, and
    // NextFrame to finish the input. The same order is used for the later clicks.
    PressLeft();
    RunMainMenu();
    NextFrame();
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.question, L"Leave?");
    // Closed without an answer, so that the question is gone before the next button is tried.
    dialog.Close();

    // Only x changes; y is still 20 from the Exit plate, which is on the same strip.
    mouseX = 420;  // Options, then OK
    RunMainMenu();
    PressLeft();
    RunMainMenu();
    NextFrame();
    ASSERT_TRUE(menu.optionsOpen);
    mouseX = COptionsScreen::PX + 380, mouseY = COptionsScreen::PY + 320;
    // The options screen ignores clicks until it has faded in, so ten frames, half a second, pass
    // before OK is pressed.
    for (int i = 0; i < 10; ++i) RunMainMenu();  // fades in
    PressLeft();
    RunMainMenu();
    NextFrame();
    EXPECT_FALSE(menu.optionsOpen);

    mouseX = 250, mouseY = 20;  // Play
    // Set to a known state first, so that Map below can only come from the Play click.
    pendingState = GameState::MainMenu;
    RunMainMenu();
    PressLeft();
    RunMainMenu();
    NextFrame();
    EXPECT_EQ(pendingState, GameState::Map);

    gMainMenu = nullptr;
    gOptionsScreen = nullptr;
    gYesNoDialog = nullptr;
}

TEST_F(MenusTest, GameMenuButtonsAnswerTheirIndexAndOptionsOpensThePage) {
    CGameMenu menu;
    menu.Open();
    struct Case {
        float x, y;
        int button;
    };
    // The left edges step right going down the menu, 400 for Resume, 402 for Restart and 404 for
    // Exit, and both edges of a button count as inside.
    const Case cases[] = {
        {400, 234.5f, CGameMenu::RESUME}, {620, 288.5f, CGameMenu::RESUME}, {620.5f, 250, -1},
        {402, 298.5f, CGameMenu::RESTART}, {404, 544.5f, CGameMenu::EXIT}, {404, 545, -1},
        {399.5f, 240, -1},
    };
    for (const Case& c : cases) {
        // The first case is clicked after only 0.1 s, so these buttons have to answer before the
        // fade is complete. Seven updates of 40 would make 280, which is held at 255.
        menu.Update(0.1f, c.x, c.y);
        EXPECT_EQ(menu.Click(), c.button) << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(menu.fade, 255.0f);  // 400 per second

    menu.Update(0.1f, 410, 380);
    EXPECT_EQ(menu.Click(), CGameMenu::OPTIONS);
    EXPECT_TRUE(menu.optionsOpen);
    EXPECT_EQ(menu.Click(), -1);
    menu.Update(0.1f, 410, 250);  // no hover test under the page
    // The pointer is now over Resume, yet Options keeps its hover because the page stops the test.
    EXPECT_TRUE(menu.buttons[CGameMenu::OPTIONS].hovered);
}

class GameMenuFrameTest : public MenuFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the options screen needs its profiles.
        MenuFixture::SetUp();
        options = std::make_unique<COptionsScreen>(*profiles);
        gGameMenu = &menu;
        gOptionsScreen = options.get();
        gYesNoDialog = &dialog;
        currentState = GameState::Level;
        pendingState = GameState::Level;
        quitRequested = false;
        frameDelta = 0.05f;
        mouseX = mouseY = -100;
        OpenGameMenu();
        // One second of frames lets the menu finish fading in before a test clicks.
        for (int i = 0; i < 20; ++i) RunGameMenu();
    }
    void TearDown() override {
        gGameMenu = nullptr;
        gOptionsScreen = nullptr;
        gYesNoDialog = nullptr;
        // These globals outlive the test, so they are put back for whichever test runs next.
        currentState = pendingState = GameState::Splash;
        LevelSubState = SubState::Playing;
        worldRunning = true;
        MenuFixture::TearDown();
    }
    void ClickAt(float x, float y) {
        mouseX = x, mouseY = y;
        RunGameMenu();
        PressLeft();
        RunGameMenu();
        NextFrame();
    }
    // The yes/no dialog's buttons.
    float YesX() const { return dialog.x + 330; }
    float NoX() const { return dialog.x + 25; }
    float AnswerY() const { return dialog.y + 175; }

    CGameMenu menu;
    std::unique_ptr<COptionsScreen> options;
    CYesNoDialog dialog;
};

TEST_F(GameMenuFrameTest, DestructiveButtonsAskAndActOnYes) {
    struct Case {
        float y;
        const wchar_t* question;
        GameState pending;
        bool quits;
    };
    // Exit leaves the pending state at Level and raises the quit flag instead, while the other two
    // change the state and leave the flag alone.
    const Case cases[] = {
        {320, L"Restart?", GameState::LevelLoading, false},
        {440, L"To the map?", GameState::Map, false},
        {510, L"Leave level?", GameState::Level, true},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, since a "yes" can close the menu, as Restart does.
        OpenGameMenu();
        ClickAt(500, c.y);
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.question, c.question);
        ClickAt(NoX(), AnswerY());  // no: the dialog closes, the menu stays
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(LevelSubState, SubState::GameMenu);
        EXPECT_EQ(pendingState, GameState::Level);

        // The "no" above must leave the button able to ask again; this second click reopens the
        // same question for the "yes".
        ClickAt(500, c.y);
        ClickAt(YesX(), AnswerY());  // the asking button keeps its hover and reads the answer
        EXPECT_EQ(pendingState, c.pending);
        EXPECT_EQ(quitRequested, c.quits);
        if (c.pending == GameState::LevelLoading) {
            EXPECT_EQ(LevelSubState, SubState::Playing);
        }
        // Cleared so that one case's result cannot satisfy the next one's checks.
        pendingState = GameState::Level;
        quitRequested = false;
    }
}

TEST_F(GameMenuFrameTest, ResumeAndEscapeClose_EscapeOnTheOptionsPageClosesOnlyThePage) {
    ClickAt(500, 250);  // Resume
    EXPECT_EQ(LevelSubState, SubState::Playing);
    EXPECT_TRUE(worldRunning);

    ReleaseKey(KEY_ESCAPE);
    // One handler serves the three Escapes in this test and acts on the innermost thing open: the
    // options page, then the menu, and with neither open it brings up the menu.
    HandleLevelEscape();  // Escape opens the menu
    NextFrame();
    EXPECT_EQ(LevelSubState, SubState::GameMenu);
    EXPECT_FALSE(worldRunning);

    for (int i = 0; i < 20; ++i) RunGameMenu();
    ClickAt(500, 380);  // Options
    ASSERT_TRUE(menu.optionsOpen);
    ReleaseKey(KEY_ESCAPE);
    HandleLevelEscape();
    NextFrame();
    EXPECT_FALSE(menu.optionsOpen);
    // One Escape closes one layer, so the menu must survive the press that closed its page.
    EXPECT_EQ(LevelSubState, SubState::GameMenu);

    ReleaseKey(KEY_ESCAPE);
    HandleLevelEscape();
    NextFrame();
    EXPECT_EQ(LevelSubState, SubState::Playing);
}

}  // namespace
