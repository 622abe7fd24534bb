// level_hint.cpp — the level hint window and its text file.
#include "level_hint.h"

#include "backdrop.h"
#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "game_globals.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Loads the hint lines once on construction, picks some of them by number into one cached text,
// and draws that text over a window made of three pictures. SetHintIds must run before Draw for
// any text to appear, and it looks up the lines read by the constructor.
constexpr const wchar_t* HINT_FILE = L"resource\\Data\\XML\\Level_hint.txt";
constexpr uint32_t TEXT_COLOUR = 0xFF000000;
constexpr float TEXT_SCALE = 0.38f;
constexpr int TEXT_ALIGN = 10;  // centred, middle

}  // namespace

CLevelHint::CLevelHint() : CLevelHint(gEngine ? std::wstring(gEngine->Resource_MakePath(HINT_FILE)) : HINT_FILE) {}

CLevelHint::CLevelHint(const std::wstring& enginePath)
    : leftPiece(GameTexture(L"level_hint_left_tex"), 1.0f, 1.0f, 31.0f, 194.0f),
      centrePiece(GameTexture(L"level_hint_center_tex"), 0.0f, 1.0f, 520.0f, 194.0f),
      rightPiece(GameTexture(L"level_hint_right_tex"), 2.0f, 1.0f, 29.0f, 194.0f) {
    ReadLines(enginePath);
}

void CLevelHint::ReadLines(const std::wstring& enginePath) {
    FILE* file = platform::OpenFile(platform::NativePath(enginePath), "rb");
    if (!file) {
        if (gEngine) gEngine->System_Log(L"Font '%s' not found.", enginePath.c_str());
        return;
    }
    char buffer[LINE_READ_BYTES];
    while (lineCount < MAX_LINES && std::fgets(buffer, sizeof buffer, file)) {
        // Only a line that starts with its line break is blank here; one holding just spaces is
        // stored and takes up a number.
        if (buffer[0] == '\n' || buffer[0] == '\r') continue;
        std::wstring line = platform::Utf8ToWide(buffer);
        if (line.size() > LINE_MAX_CHARS) line.resize(LINE_MAX_CHARS);
        // The line feed stays; a carriage return would be drawn as a glyph.
        std::erase(line, L'\r');
        lines.push_back(line);
        ++lineCount;
    }
    std::fclose(file);
}

void CLevelHint::SetHintIds(const char* hintText) {
    ids.clear();
    text.clear();
    std::string list = hintText ? hintText : "";
    if (list.size() > HINT_IDS_MAX_CHARS) list.resize(HINT_IDS_MAX_CHARS);
    size_t start = 0;
    // The <= lets an empty list or a trailing comma yield one last empty piece, which atoi turns
    // into 0 and the range check below drops.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        ids.push_back(std::atoi(list.substr(start, comma - start).c_str()));
        start = comma + 1;
    }
    // Numbers outside the stored lines are authoring errors: they show nothing.
    bool first = true;
    for (int i = 0; i < static_cast<int>(ids.size()) && i < SHOWN_IDS; ++i) {
        if (ids[i] < 1 || ids[i] > lineCount) continue;
        // Stored lines usually still end in their own line feed, so this extra one leaves an empty
        // row between two hints.
        if (!first) text += L'\n';
        text += lines[ids[i] - 1];
        first = false;
    }
}

void CLevelHint::Draw() {
    leftPiece.Render(WINDOW_X, WINDOW_Y);
    centrePiece.Render(WINDOW_X + 31.0f, WINDOW_Y);
    // 551 is the 31 of the left piece plus the 520 of the centre; the 29 of the right piece
    // completes the 580 window width.
    rightPiece.Render(WINDOW_X + 551.0f, WINDOW_Y);
    BitmapFont* font = gResourceManager ? gResourceManager->GetFont(L"text") : nullptr;
    if (!font) return;
    // The font comes from the resource manager rather than this window, so its colour and scale
    // are put back after printing.
    const uint32_t oldColour = font->GetColor();
    const float oldScale = font->scale;
    font->SetColor(TEXT_COLOUR);
    font->scale = TEXT_SCALE;
    // The text goes in as an argument to "%s", so a percent sign in a hint is not read as a
    // format.
    font->PrintBox(WINDOW_X + 7.0f, WINDOW_Y + 20.0f, WINDOW_WIDTH - 14.0f, WINDOW_HEIGHT - 26.0f, TEXT_ALIGN, L"%s",
                   text.c_str());
    font->SetColor(oldColour);
    font->scale = oldScale;
}
