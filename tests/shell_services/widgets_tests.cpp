// Widgets: hit edges, the select and click sounds, the dialogs' answers.
#include <gtest/gtest.h>

#include "fake_engine.h"
#include "shell/game_globals.h"
#include "shell/highlight_button.h"
#include "shell/image_button.h"
#include "shell/message_box.h"
#include "shell/sound_board.h"
#include "shell/text_button.h"
#include "shell/yes_no_dialog.h"

namespace {

constexpr EffectHandle SELECT = 1, CLICK = 2;

// Widgets play through gSoundBoard: a board on the fake engine counts the sounds.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound.soundsEndAtOnce = true;  // the ten-slot pool never fills
        board.effects["ButtonSelect"] = SELECT;
        board.effects["ButtonClick"] = CLICK;
        gSoundBoard = &board;
    }
    void TearDown() override { gSoundBoard = nullptr; }

    FakeEngine sound;
    SoundBoard board{&sound, nullptr};
};

TEST_F(WidgetsTest, ButtonsHitStrictlyInsideTextButtonsIncludeTheirEdges) {
    CImageButton image(nullptr, 100, 200, 0, 0, 40, 0, 40, 39, 5);
    CHighlightButton highlight(nullptr, 100, 200, 0, 0, 40, 39, 6);
    CTextButton text(100, 200, 40, 39);

    struct Case {
        float x, y;
        bool button, link;
    };
    const Case cases[] = {
        {120, 220, true, true},       // inside
        {100, 220, false, true},      // left edge
        {140, 220, false, true},      // right edge
        {120, 200, false, true},      // top edge
        {120, 239, false, true},      // bottom edge
        {100, 200, false, true},      // corner
        {100.01f, 200.01f, true, true},
        {99.99f, 220, false, false},  // just outside
        {120, 239.01f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.Update(0.1f, c.x, c.y), c.button) << c.x << "," << c.y;
        EXPECT_EQ(highlight.Update(0.1f, c.x, c.y), c.button) << c.x << "," << c.y;
        EXPECT_EQ(text.Update(0.1f, c.x, c.y), c.link) << c.x << "," << c.y;
    }
    EXPECT_EQ(sound.CountPlays(SELECT), 2 * 2);  // each button entered twice; links are silent
}

TEST_F(WidgetsTest, ButtonSelectPlaysOnceEachTimeThePointerEnters) {
    CImageButton left(nullptr, 0, 0, 0, 0, 0, 0, 40, 40, 0);
    CImageButton right(nullptr, 40, 0, 0, 0, 0, 0, 40, 40, 1);
    auto move = [&](float x) {
        left.Update(0.25f, x, 20);
        right.Update(0.25f, x, 20);
    };

    move(20);
    move(21);  // staying: nothing more
    EXPECT_EQ(sound.CountPlays(SELECT), 1);
    EXPECT_FLOAT_EQ(left.hoverTime, 0.5f);
    move(60);  // straight onto the neighbour
    EXPECT_EQ(sound.CountPlays(SELECT), 2);
    EXPECT_FLOAT_EQ(left.hoverTime, 0.0f);
    move(20);  // back: hover time starts again
    EXPECT_EQ(sound.CountPlays(SELECT), 3);
    EXPECT_FLOAT_EQ(left.hoverTime, 0.25f);
}

TEST_F(WidgetsTest, ClickAnswersTheCodeOnlyWhileHovered) {
    CImageButton image(nullptr, 0, 0, 0, 0, 0, 0, 40, 40, 7);
    CHighlightButton highlight(nullptr, 100, 0, 0, 0, 40, 40, 8);

    image.Update(0.1f, 200, 200);
    highlight.Update(0.1f, 200, 200);
    EXPECT_EQ(image.Click(), -1);
    EXPECT_EQ(highlight.Click(), -1);
    EXPECT_EQ(sound.CountPlays(CLICK), 0);

    image.Update(0.1f, 20, 20);
    highlight.Update(0.1f, 120, 20);
    EXPECT_EQ(image.Click(), 7);
    EXPECT_EQ(highlight.Click(), 8);
    EXPECT_EQ(sound.CountPlays(CLICK), 2);
}

TEST_F(WidgetsTest, YesNoDialogAnswers) {
    CYesNoDialog dialog;
    const float yesX = dialog.x + 305 + 25, noX = dialog.x + 25, buttonsY = dialog.y + 175;

    dialog.Show(L"Quit?");
    dialog.Update(0.1f, 512, 384);  // over the question, not a button
    EXPECT_EQ(dialog.Click(), -1);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(sound.CountPlays(CLICK), 0);

    EXPECT_TRUE(dialog.Update(0.1f, yesX, buttonsY));
    EXPECT_EQ(dialog.Click(), 1);
    EXPECT_FALSE(dialog.IsOpen());

    // Opened again with the pointer still over Yes: no highlight until the next update.
    dialog.Show(L"Restart?");
    EXPECT_FALSE(dialog.yesButton.hovered);
    EXPECT_EQ(dialog.Click(), -1);
    dialog.Update(0.1f, noX, buttonsY);
    EXPECT_EQ(dialog.Click(), 0);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(sound.CountPlays(CLICK), 2);
    EXPECT_EQ(dialog.question, L"Restart?");
}

TEST_F(WidgetsTest, MessageBoxClosesOnlyOnOk) {
    CMessageBox box;
    box.Show(L"No_windowed_mode");
    box.Update(0.1f, 10, 10);
    EXPECT_EQ(box.Click(), 0);
    EXPECT_TRUE(box.IsOpen());

    box.Update(0.1f, box.x + 304 + 25, box.y + 175);
    EXPECT_EQ(box.Click(), 0);
    EXPECT_FALSE(box.IsOpen());
}

}  // namespace
