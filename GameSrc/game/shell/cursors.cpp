// cursors.cpp — the game's mouse cursors.
#include "cursors.h"

#include "engine/engine.h"
#include "game_globals.h"
#include "platform/cursor.h"
#include "profiles.h"

#include <string>

namespace {

// Keeps one cursor per slot and shows the one that fits the pointer's state. LoadCursors fills the
// slots from files or from the system, and UpdateCursor only picks among them, so loading has to
// come first.
enum CursorSlot { ARROW, ARROW_PRESSED, HAND, HAND_PRESSED, CURSOR_SLOTS };

// Indexed by CursorSlot, so the order must follow the enum.
const wchar_t* const CURSOR_FILES[CURSOR_SLOTS] = {
    L"resource\\Data\\MouseCursors\\arrow.cur",
    L"resource\\Data\\MouseCursors\\arrow_click.cur",
    L"resource\\Data\\MouseCursors\\hand.ani",
    L"resource\\Data\\MouseCursors\\hand_click.cur",
};

platform::Cursor* g_cursors[CURSOR_SLOTS] = {};
platform::Cursor* g_systemArrow = nullptr;

platform::Cursor* SystemCursorFor(int slot) {
    return platform::CreateSystemCursor(slot == HAND || slot == HAND_PRESSED ? platform::SystemCursor::Hand
                                                                            : platform::SystemCursor::Arrow);
}

}  // namespace

void FreeCursors() {
    // The reference lets the loop null the array entry itself, so a second call or a later load
    // does not free the same cursor twice.
    for (platform::Cursor*& c : g_cursors) {
        platform::FreeCursor(c);
        c = nullptr;
    }
    platform::FreeCursor(g_systemArrow);
    g_systemArrow = nullptr;
}

void SetArrowCursor() {
    // Created on first use and kept apart from the slots, so reloading those leaves it alone.
    if (!g_systemArrow) g_systemArrow = platform::CreateSystemCursor(platform::SystemCursor::Arrow);
    platform::SetCursor(g_systemArrow);
}

void LoadCursors(bool useCursorFiles) {
    for (int slot = 0; slot < CURSOR_SLOTS; ++slot) {
        platform::Cursor* cursor = nullptr;
        if (useCursorFiles && gEngine) {
            const std::wstring path = gEngine->Resource_MakePath(CURSOR_FILES[slot]);
            cursor = platform::LoadCursorFile(path);
            if (!cursor) gEngine->System_Log(L"Can't load cursor: %s", path.c_str());
        }
        // Reached when files are not wanted, when there is no engine to build the path, or when
        // the file failed to load. Each slot falls back by itself, so file and system cursors can
        // be mixed.
        if (!cursor) cursor = SystemCursorFor(slot);
        // Releasing the slot's former cursor before overwriting it lets the function be called
        // again when the setting changes.
        platform::FreeCursor(g_cursors[slot]);
        g_cursors[slot] = cursor;
    }
}

void LoadCursors() { LoadCursors(gProfiles && gProfiles->cursorChecked); }

void UpdateCursor() {
    const bool pressed = gEngine && gEngine->Input_GetKeyState(VK_LBUTTON_CODE);
    int slot;
    if (pressed) slot = hoverFlag == 1 ? HAND_PRESSED : ARROW_PRESSED;
    else slot = hoverFlag == 1 ? HAND : ARROW;
    platform::SetCursor(g_cursors[slot]);
}
