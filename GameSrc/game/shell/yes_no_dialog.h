// yes_no_dialog.h — CYesNoDialog: a question with a Yes and a No button,
// centred on the screen. Its owner routes updates and clicks to it while it is
// open and draws it (usually over the dimmer).
#pragma once

#include <string>

#include "shell/highlight_button.h"
#include "sprite.h"

class BitmapFont;

constexpr float YES_NO_WIDTH = 355.0f, YES_NO_HEIGHT = 200.0f;
constexpr uint32_t DIALOG_TEXT_COLOUR = 0xFF652405;
constexpr float DIALOG_TEXT_SCALE = 0.5f;
constexpr int DIALOG_TEXT_ALIGN = 2;  // centred, top

class CYesNoDialog {
public:
    // The picture "yes_no_tex" and the font "text" from the game's resource manager.
    CYesNoDialog();

    // Opens with a copy of the question; hovers left from an earlier opening are cleared.
    void Show(const wchar_t* question);
    bool Update(float dt, float px, float py);
    // 1 yes, 0 no (the dialog closes), -1 elsewhere (it stays open).
    int Click();
    void Draw();
    bool IsOpen() const { return open; }
    // Closes without an answer (Escape).
    void Close() { open = false; }

    Sprite picture;
    float x, y;
    CHighlightButton yesButton, noButton;
    BitmapFont* font = nullptr;
    std::wstring question;
    bool open = false;
};
