// name_field.h — CNameField: the name a new player types in the change-player
// dialog, with its blinking caret. Keys come from the frame's input.
#pragma once

#include <string>

class BitmapFont;

class CNameField {
public:
    static constexpr int MAX_TYPED = 8;         // characters a player may type
    static constexpr float CARET_PERIOD = 0.4f; // seconds between caret blinks
    static constexpr float TEXT_SCALE = 0.5f;
    static constexpr float CARET_GAP = 8.0f;    // caret right of the text's end

    // The font "text" from the game's resource manager.
    CNameField();

    void Clear();
    // Shows an existing player's name (which may be longer than a typed one).
    void Set(const std::wstring& name);
    // The caret's blink and the frame's key: Backspace removes the last
    // character; a character the font can draw is appended while fewer than
    // MAX_TYPED are there; other keys do nothing.
    void Update(float dt, int key, int character);
    // Whether a typed character may join the name.
    bool Accepts(int character) const;
    // The text centred on (cx, y), the caret after it while visible.
    void Draw(float cx, float y);
    void SetAlpha(int a) { alpha = a; }

    std::wstring text;
    int count = 0;  // characters in text
    float caretTimer = 0.0f;
    bool caretVisible = true;
    int alpha = 255;
    BitmapFont* font = nullptr;
};
