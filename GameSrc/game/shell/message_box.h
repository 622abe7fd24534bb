// message_box.h — CMessageBox: a message with a single OK button, centred on
// the screen. Its owner routes updates and clicks to it while it is open.
#pragma once

#include <string>

#include "shell/highlight_button.h"
#include "sprite.h"

class BitmapFont;

constexpr float MESSAGE_BOX_WIDTH = 354.0f, MESSAGE_BOX_HEIGHT = 200.0f;

class CMessageBox {
public:
    // The picture "yes_tex" and the font "text" from the game's resource manager.
    CMessageBox();

    // Opens with a copy of the message (the OK button keeps its hover state).
    void Show(const wchar_t* message);
    bool Update(float dt, float px, float py);
    // Always 0; a click on OK closes the box.
    int Click();
    void Draw();
    bool IsOpen() const { return open; }

    Sprite picture;
    float x, y;
    CHighlightButton okButton;
    BitmapFont* font = nullptr;
    std::wstring message;
    bool open = false;
};
