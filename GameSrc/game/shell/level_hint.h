// level_hint.h — CLevelHint: the hint window of a level. The hint file holds
// numbered lines (blank lines do not count); each level names up to three of
// them in its "Hint" attribute, and the window shows them one under another.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

class CLevelHint {
public:
    static constexpr int MAX_LINES = 60;
    static constexpr int LINE_READ_BYTES = 600;  // at most 599 bytes per read line
    static constexpr size_t LINE_MAX_CHARS = 599;
    static constexpr size_t HINT_IDS_MAX_CHARS = 51;
    static constexpr int SHOWN_IDS = 3;
    static constexpr float WINDOW_X = 330.0f, WINDOW_Y = 25.0f;
    static constexpr float WINDOW_WIDTH = 580.0f, WINDOW_HEIGHT = 194.0f;

    // Reads "resource\Data\XML\Level_hint.txt" from the program folder.
    CLevelHint();
    // Reads the hint lines of a file given as an engine path (for tests).
    explicit CLevelHint(const std::wstring& enginePath);
    CLevelHint(const CLevelHint&) = delete;
    CLevelHint& operator=(const CLevelHint&) = delete;

    // The level's "Hint" attribute: comma-separated 1-based line numbers.
    void SetHintIds(const char* hintText);
    void Draw();

    std::vector<std::wstring> lines;
    int lineCount = 0;
    std::vector<int> ids;
    std::wstring text;

    Sprite leftPiece;
    Sprite centrePiece;
    Sprite rightPiece;

private:
    void ReadLines(const std::wstring& enginePath);
};
