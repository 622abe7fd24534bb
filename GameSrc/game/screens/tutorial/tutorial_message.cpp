// tutorial_message.cpp — the tutor and the speech bubble.
#include "screens/tutorial/tutorial_message.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/colour.h"

namespace {

// Lays out and draws a tutor with a speech bubble that can stand at either side of the screen.
// SetText does the layout for a step: it has the text panel choose a width, then positions the
// pieces and the link around it. Update advances the fade and tests the link, and Draw takes the
// panel's alpha as the opacity of both pictures and text.
constexpr int CLICK_ANYWHERE_ACTIONS[] = {0, 6, 13, 15, 19, 80};

// Falls back to the key itself when there is no text table. The constructor stores the results, so
// gTexts must exist before the message is built for the translated words to appear.
const wchar_t* Localized(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : key; }

}  // namespace

CTutorialMessage::CTutorialMessage()
    : character(GameTexture(L"tutorial_master_tex"), 0.0f, 0.0f, CHARACTER_WIDTH, CHARACTER_HEIGHT),
      leftPiece(GameTexture(L"tutorial_message_left_tex"), 1.0f, 2.0f, LEFT_WIDTH, BUBBLE_HEIGHT),
      rightPiece(GameTexture(L"tutorial_message_right_tex"), 2.0f, 2.0f, RIGHT_WIDTH, BUBBLE_HEIGHT),
      middlePiece(GameTexture(L"tutorial_message_mid_tex"), 0.0f, 2.0f, 2.0f, BUBBLE_HEIGHT),
      skip(0.0f, SKIP_Y, SKIP_WIDTH, SKIP_HEIGHT) {
    // Without a resource manager the font stays null; Draw then stops after the pictures and the
    // link.
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
    skip.SetColours(SKIP_COLOUR, SKIP_HOVER_COLOUR);
    skip.SetScale(SKIP_SCALE);
    skip.SetText(Localized(L"Skip"));
    continueText = Localized(L"Click_to_continue");
}

bool CTutorialMessage::IsClickToContinue(int action) {
    for (int a : CLICK_ANYWHERE_ACTIONS)
        if (a == action) return true;
    return false;
}

void CTutorialMessage::SetText(const std::wstring* text, bool flipped, int actToComplete) {
    flip = flipped;
    // The link may move to the other side of the screen, so a hover found at its old place is
    // dropped until Update tests again.
    skip.hovered = false;
    panel.SetText(text);
    float w;
    {
        // The width must be measured at the same TEXT_SCALE that Draw prints with, or the bubble
        // would not match its text. The block ends the style's life right after the measuring.
        FontStyle style(font, font ? font->GetColor() : 0, TEXT_SCALE);
        w = panel.ChooseWidth(font);
    }
    middlePiece.SetTextureRect(0.0f, 2.0f, w, BUBBLE_HEIGHT);
    characterX = flip ? FLIPPED_CHARACTER_X : CHARACTER_X;
    character.SetFlip(flip, false);
    leftPiece.SetFlip(flip, false);
    rightPiece.SetFlip(flip, false);
    // The flipped bubble has its right end fixed at 825 and grows to the left: a width of 200 puts
    // the text at 625. Unflipped, it starts at 199 and grows to the right.
    panel.x = flip ? FLIPPED_PANEL_RIGHT - w : PANEL_X;
    panel.y = PANEL_Y;
    skip.SetPosition(SKIP_OFFSET_X + characterX, SKIP_Y);
    clickToContinue = IsClickToContinue(actToComplete);
}

bool CTutorialMessage::Update(float dt, float x, float y) {
    panel.Update(dt);
    return skip.Update(dt, x, y);
}

void CTutorialMessage::Draw() {
    // The tutor and the bubble fade with the text.
    const uint32_t tint = WhiteWithAlpha(panel.alpha);
    for (Sprite* s : {&character, &leftPiece, &rightPiece, &middlePiece}) s->SetColor(tint);
    character.Render(characterX, CHARACTER_Y);
    skip.Draw();
    const float w = panel.width;
    if (flip) {
        // With a width of 200 the pieces meet exactly: right piece 596 to 625, middle 625 to 825,
        // left piece 825 to 888, where the flipped tutor begins.
        rightPiece.Render(FLIPPED_RIGHT_PIECE_X - w, BUBBLE_Y);
        middlePiece.Render(FLIPPED_PANEL_RIGHT - w, BUBBLE_Y);
        leftPiece.Render(FLIPPED_PANEL_RIGHT, BUBBLE_Y);
    } else {
        leftPiece.Render(LEFT_X, BUBBLE_Y);
        middlePiece.Render(PANEL_X, BUBBLE_Y);
        rightPiece.Render(PANEL_X + w, BUBBLE_Y);
    }
    if (!font) return;
    // The shift relies on the panel keeping its alpha within 0..255; a larger value would lose its
    // high bits.
    const uint32_t alphaBits = static_cast<uint32_t>(panel.alpha) << 24;
    if (clickToContinue) {
        FontStyle style(font, alphaBits | CONTINUE_RGB, TEXT_SCALE);
        // The text is passed as an argument of "%s", so a percent sign in a translation is not
        // read as a format.
        font->PrintBox(panel.x, CONTINUE_Y, w, CONTINUE_HEIGHT, TEXT_ALIGN, L"%s", continueText.c_str());
    }
    // Only the alpha bits are set, which leaves the colour black.
    FontStyle style(font, alphaBits, TEXT_SCALE);
    font->PrintBox(panel.x - TEXT_MARGIN, panel.y, w + 2 * TEXT_MARGIN, CTutorialTextPanel::HEIGHT, TEXT_ALIGN, L"%s",
                   panel.Text());
}
