// tutorial_message.h — CTutorialMessage: the tutor standing at the left (or,
// mirrored, the right) edge of the screen with a speech bubble of three
// pieces, the step's text in it, "Click to continue" under it when any click
// goes on, and the Skip link at the tutor's feet.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "screens/tutorial/tutorial_text_panel.h"
#include "shell/text_button.h"

class BitmapFont;

class CTutorialMessage {
public:
    static constexpr float CHARACTER_WIDTH = 136.0f, CHARACTER_HEIGHT = 210.0f;
    static constexpr float CHARACTER_X = 0.0f, FLIPPED_CHARACTER_X = 888.0f, CHARACTER_Y = 340.0f;
    static constexpr float BUBBLE_HEIGHT = 145.0f;
    static constexpr float BUBBLE_OFFSET_X = 136.0f, BUBBLE_OFFSET_Y = 40.0f;
    static constexpr float BUBBLE_Y = CHARACTER_Y + BUBBLE_OFFSET_Y;
    static constexpr float LEFT_WIDTH = 63.0f, RIGHT_WIDTH = 29.0f;
    static constexpr float LEFT_X = BUBBLE_OFFSET_X;                  // 136
    static constexpr float PANEL_X = LEFT_X + LEFT_WIDTH;             // 199
    static constexpr float FLIPPED_PANEL_RIGHT = 825.0f;              // the flipped bubble's text ends here
    static constexpr float FLIPPED_RIGHT_PIECE_X = FLIPPED_PANEL_RIGHT - RIGHT_WIDTH;  // 796 - w
    static constexpr float PANEL_Y = 385.0f;
    static constexpr float SKIP_WIDTH = 110.0f, SKIP_HEIGHT = 35.0f;
    static constexpr float SKIP_OFFSET_X = 15.0f, SKIP_Y = 514.0f;
    static constexpr uint32_t SKIP_COLOUR = 0xFFC42405, SKIP_HOVER_COLOUR = 0x99FF0000;
    static constexpr float SKIP_SCALE = 0.5f;
    static constexpr float TEXT_SCALE = 0.4f;
    static constexpr int TEXT_ALIGN = 10;  // centred both ways
    static constexpr uint32_t CONTINUE_RGB = 0xDD1D00;
    static constexpr float CONTINUE_Y = 498.0f, CONTINUE_HEIGHT = 20.0f;
    static constexpr float TEXT_MARGIN = 10.0f;  // the text may reach this far into the end pieces

    // The pictures "tutorial_master_tex", "tutorial_message_left_tex",
    // "tutorial_message_right_tex", "tutorial_message_mid_tex", the font "text"
    // and the texts "Skip" and "Click_to_continue".
    CTutorialMessage();
    CTutorialMessage(const CTutorialMessage&) = delete;
    CTutorialMessage& operator=(const CTutorialMessage&) = delete;

    // The next step's text (not copied), the side the tutor stands on, and the
    // action that completes the step (some are a click anywhere).
    void SetText(const std::wstring* text, bool flipped, int actToComplete);
    void Show() { panel.FadeIn(); }
    void Hide() { panel.FadeOut(); }
    // The fade and the Skip link's hover; true while Skip is under the pointer.
    bool Update(float dt, float x, float y);
    bool SkipHovered() const { return skip.hovered; }
    float Alpha() const { return panel.alpha; }
    void Draw();

    // The steps completed by a click anywhere.
    static bool IsClickToContinue(int action);

    Sprite character;
    Sprite leftPiece, rightPiece, middlePiece;
    CTutorialTextPanel panel;
    CTextButton skip;
    BitmapFont* font = nullptr;
    std::wstring continueText;
    bool flip = false;
    float characterX = CHARACTER_X;
    bool clickToContinue = false;
};
