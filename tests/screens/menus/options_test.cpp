// The options screen: sliders dragged and heard, Mute at once, the settings
// saved at OK, and the messages when a setting cannot change here.
#include <gtest/gtest.h>

#include "screens/menu_fixture.h"
#include "screens/menus/options_screen.h"

namespace {

using menu_test::MenuFixture;

constexpr float PX = COptionsScreen::PX, PY = COptionsScreen::PY;
constexpr float MUSIC_X = PX + 209, MUSIC_Y = PY + 90 + 10;  // the Music band
constexpr float EFFECT_Y = PY + 143 + 10;
constexpr float MUTE_X = PX + 77, MUTE_Y = PY + 197;
constexpr float FULL_X = PX + 228, FULL_Y = PY + 197;
constexpr float CURSOR_X = PX + 77, CURSOR_Y = PY + 258;
constexpr float HINT_X = PX + 228, HINT_Y = PY + 258;
constexpr float OK_X = PX + 388, OK_Y = PY + 327;
constexpr float AUTHORS_X = PX + 200, AUTHORS_Y = PY + 385;
constexpr float MESSAGE_OK_X = 335 + 329, MESSAGE_OK_Y = 284 + 175;  // the message box's OK

class OptionsTest : public MenuFixture {
protected:
    void Open() {
        options = std::make_unique<COptionsScreen>(*profiles);
        options->leftButtonHeld = [this] { return held; };
        options->soundDisabled = [this] { return silent; };
        options->OpenOptions(0.0f);
        options->UpdateOptions(0.5f, -100, -100);  // faded in
    }
    // A press at (x, y): the hover update, then the click.
    bool ClickAt(float x, float y) {
        options->UpdateOptions(0.016f, x, y);
        return options->ClickOptions();
    }
    // Press on the slider band at x0, move to x1 with the button held, release there.
    void Drag(float y, float x0, float x1) {
        ClickAt(x0, y);
        held = true;
        options->UpdateOptions(0.016f, x0, y);
        options->UpdateOptions(0.016f, x1, y + 200);  // far off the band: the drag goes on
        held = false;
        options->UpdateOptions(0.016f, x1, y + 200);
    }

    std::unique_ptr<COptionsScreen> options;
    bool held = false;
    bool silent = false;
};

TEST_F(OptionsTest, SlidersFollowTheDragOffTheBandAndStopAtTheirEnds) {
    Open();
    struct Case {
        float releaseX, value;
    };
    const Case cases[] = {{MUSIC_X + 2000, 100}, {MUSIC_X - 2000, 0}, {MUSIC_X + 49, 25}, {MUSIC_X + 196, 100}};
    for (const Case& c : cases) {
        const float knob = MUSIC_X + profiles->musicValue * 196 / 100;
        Drag(MUSIC_Y, knob, c.releaseX);
        EXPECT_FLOAT_EQ(profiles->musicValue, c.value) << c.releaseX;
        EXPECT_EQ(music->baseVolume, static_cast<int>(c.value));  // heard while dragged
    }
    options->UpdateOptions(0.016f, MUSIC_X + 150, MUSIC_Y);  // released: moving no longer drags
    EXPECT_FLOAT_EQ(profiles->musicValue, 100);

    Drag(EFFECT_Y, MUSIC_X + 137, MUSIC_X + 98);
    EXPECT_FLOAT_EQ(profiles->effectValue, 50);
    EXPECT_EQ(board->effectVolume, 50);
}

TEST_F(OptionsTest, MuteSilencesAtOnceFreezesTheSlidersAndUncheckingRestoresTheirVolumes) {
    Open();
    ClickAt(MUTE_X, MUTE_Y);
    EXPECT_TRUE(profiles->muteChecked);
    EXPECT_EQ(music->baseVolume, 0);
    EXPECT_EQ(board->effectVolume, 0);

    Drag(MUSIC_Y, MUSIC_X + 98, MUSIC_X + 196);  // nothing moves while muted
    EXPECT_FLOAT_EQ(profiles->musicValue, 50);

    ClickAt(MUTE_X, MUTE_Y);
    EXPECT_FALSE(profiles->muteChecked);
    EXPECT_EQ(music->baseVolume, 50);
    EXPECT_EQ(board->effectVolume, 70);
    EXPECT_EQ(SavedSetting("Mute"), "0");  // nothing saved before OK
}

TEST_F(OptionsTest, OkSavesEverySettingAsWholeNumbers) {
    Open();
    Drag(MUSIC_Y, MUSIC_X + 98, MUSIC_X + 33.3f);  // 16.99...
    ClickAt(CURSOR_X, CURSOR_Y);
    ClickAt(HINT_X, HINT_Y);
    ClickAt(FULL_X, FULL_Y);  // a window fits this desktop: the box toggles
    EXPECT_FALSE(profiles->fullscreenChecked);
    EXPECT_EQ(SavedSetting("Cursor"), "1");  // toggled in the controls only

    EXPECT_TRUE(ClickAt(OK_X, OK_Y));
    EXPECT_EQ(SavedSetting("Music"), "16");
    EXPECT_EQ(SavedSetting("Effect"), "70");
    EXPECT_EQ(SavedSetting("Cursor"), "0");
    EXPECT_EQ(SavedSetting("Hint"), "0");
    EXPECT_EQ(SavedSetting("Fullscreen"), "0");
    EXPECT_EQ(SavedSetting("Mute"), "0");
    EXPECT_TRUE(engine->System_GetStateBool(ENGINE_WINDOWED));  // the mode changed at OK
}

TEST_F(OptionsTest, NoHoverAndNoClicksWhileFadingIn) {
    options = std::make_unique<COptionsScreen>(*profiles);
    options->OpenOptions(0.0f);
    EXPECT_FALSE(options->UpdateOptions(0.2f, CURSOR_X, CURSOR_Y));  // 120 of 255
    EXPECT_FALSE(options->ClickOptions());
    EXPECT_TRUE(profiles->cursorChecked);
    EXPECT_FALSE(options->UpdateOptions(0.25f, CURSOR_X, CURSOR_Y));  // reaches 255
    EXPECT_TRUE(options->UpdateOptions(0.016f, CURSOR_X, CURSOR_Y));
}

TEST_F(OptionsTest, AnyClickClosesTheAuthorsScreen) {
    Open();
    int started = 0, drawn = 0;
    options->authors.start = [&] { ++started; };
    options->authors.draw = [&] { ++drawn; };
    EXPECT_FALSE(ClickAt(AUTHORS_X, AUTHORS_Y));
    EXPECT_TRUE(options->authorsOpen);
    EXPECT_EQ(started, 1);
    options->DrawOptions();
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(ClickAt(OK_X, OK_Y));  // over OK, but the authors screen is up
    EXPECT_FALSE(options->authorsOpen);
}

class SmallDesktopOptionsTest : public OptionsTest {
protected:
    void SetUp() override { Start(1024, 768); }
};

TEST_F(SmallDesktopOptionsTest, SettingsThatCannotChangeExplainWhy) {
    silent = true;
    Open();
    EXPECT_FALSE(profiles->windowedAllowed);
    ClickAt(FULL_X, FULL_Y);
    EXPECT_TRUE(profiles->fullscreenChecked);
    ASSERT_TRUE(options->messageBox.IsOpen());
    EXPECT_EQ(options->messageBox.message, L"No window");
    ClickAt(MESSAGE_OK_X, MESSAGE_OK_Y);
    EXPECT_FALSE(options->messageBox.IsOpen());

    const bool muted = profiles->muteChecked;
    ClickAt(MUTE_X, MUTE_Y);
    EXPECT_EQ(profiles->muteChecked, muted);
    ASSERT_TRUE(options->messageBox.IsOpen());
    EXPECT_EQ(options->messageBox.message, L"No sound");
}

}  // namespace
