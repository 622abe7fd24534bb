// engine_input.cpp — keys, mouse and the event queue. Window messages add
// events; everything is cleared after each frame, so the key bits describe
// the messages processed since the previous frame.
#include "engine_impl.h"

#include "../platform/window.h"

#include <algorithm>
#include <cmath>

namespace {

// Tries the four contiguous code ranges first, then the single codes. The strings are literals, so
// the returned pointer stays valid for the whole run and must not be freed.
const wchar_t* KeyNameTable(int key) {
    static const wchar_t* const kDigits[] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"};
    static const wchar_t* const kLetters[] = {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I",
                                              L"J", L"K", L"L", L"M", L"N", L"O", L"P", L"Q", L"R",
                                              L"S", L"T", L"U", L"V", L"W", L"X", L"Y", L"Z"};
    static const wchar_t* const kNumPad[] = {L"NumPad 0", L"NumPad 1", L"NumPad 2", L"NumPad 3", L"NumPad 4",
                                             L"NumPad 5", L"NumPad 6", L"NumPad 7", L"NumPad 8", L"NumPad 9"};
    static const wchar_t* const kFunction[] = {L"F1", L"F2", L"F3", L"F4", L"F5", L"F6",
                                               L"F7", L"F8", L"F9", L"F10", L"F11", L"F12"};
    // Each range is exactly as long as its table, so the offset cannot leave it: code 67 gives
    // kLetters[2], "C", and 123 gives kFunction[11], "F12".
    if (key >= 48 && key <= 57) return kDigits[key - 48];
    if (key >= 65 && key <= 90) return kLetters[key - 65];
    if (key >= 96 && key <= 105) return kNumPad[key - 96];
    if (key >= 112 && key <= 123) return kFunction[key - 112];
    switch (key) {
        case 1: return L"Left Mouse Button";
        case 2: return L"Right Mouse Button";
        case 4: return L"Middle Mouse Button";
        case 8: return L"Backspace";
        case 9: return L"Tab";
        case 13: return L"Enter";
        case 16: return L"Shift";
        case 17: return L"Ctrl";
        case 18: return L"Alt";
        case 19: return L"Pause";
        case 20: return L"Caps Lock";
        case 27: return L"Escape";
        case 32: return L"Space";
        case 33: return L"Page Up";
        case 34: return L"Page Down";
        case 35: return L"End";
        case 36: return L"Home";
        case 37: return L"Left Arrow";
        case 38: return L"Up Arrow";
        case 39: return L"Right Arrow";
        case 40: return L"Down Arrow";
        case 45: return L"Insert";
        case 46: return L"Delete";
        case 91: return L"Left Win";
        case 92: return L"Right Win";
        case 93: return L"Application";
        case 106: return L"Multiply";
        case 107: return L"Add";
        case 109: return L"Subtract";
        case 110: return L"Decimal";
        case 111: return L"Divide";
        case 144: return L"Num Lock";
        case 145: return L"Scroll Lock";
        case 186: return L"Semicolon";
        case 187: return L"Equals";
        case 188: return L"Comma";
        case 189: return L"Minus";
        case 190: return L"Period";
        case 191: return L"Slash";
        case 192: return L"Grave";
        case 219: return L"Left bracket";
        case 220: return L"Backslash";
        case 221: return L"Right bracket";
        case 222: return L"Apostrophe";
        // An unknown code still yields a string, so callers need no null check.
        default: return L"?";
    }
}

// Guards each index into input.keys; without it a negative or too large code would touch memory
// outside the table.
bool ValidKey(int key) { return key >= 0 && key < KEY_TABLE_SIZE; }

}  // namespace

void Engine_Impl::InputStart() {
    int x = 0, y = 0;
    platform::CursorClientPos(hwnd, &x, &y);
    input.mouseX = static_cast<float>(x);
    input.mouseY = static_cast<float>(y);
    std::fill(std::begin(input.keys), std::end(input.keys), 0);
}

// Sets the key bits first, then fills in key or wheel, modifiers and position, queues the event,
// and last updates the values the Input_ getters return.
void Engine_Impl::InputAddEvent(int type, int key, int scan, int flags, int x, int y) {
    InputEvent ev{};
    ev.type = type;
    ev.chr = 0;

    if (type == INPUT_KEYDOWN) {
        // Auto-repeat of a held key sets no down bit, so Input_KeyDown reports one press. The
        // repeat is still queued and still becomes the last key.
        if (!(flags & INPUT_REPEAT) && ValidKey(key)) input.keys[key] |= KEY_BIT_DOWN;
        ev.chr = platform::TranslateKey(key, scan);
    } else if (type == INPUT_KEYUP) {
        if (ValidKey(key)) input.keys[key] |= KEY_BIT_UP;
        ev.chr = platform::TranslateKey(key, scan);
    }

    if (type == INPUT_MOUSEWHEEL) {
        // For the wheel, the key parameter carries the amount turned, so it moves to ev.wheel and
        // no key is reported.
        ev.key = 0;
        ev.wheel = key;
        // Wheel positions come in screen coordinates, while the other events use the window's own.
        platform::ScreenToClient(hwnd, &x, &y);
    } else {
        ev.key = key;
        ev.wheel = 0;
        if (type == INPUT_MBUTTONDOWN) {
            if (ValidKey(key)) input.keys[key] |= KEY_BIT_DOWN;
            // With the mouse captured, the release reaches this window even if the cursor has left
            // it by then.
            platform::CaptureMouse(true);
            input.captured = true;
        } else if (type == INPUT_MBUTTONUP) {
            if (ValidKey(key)) input.keys[key] |= KEY_BIT_UP;
            platform::CaptureMouse(false);
            // Puts the cursor back at the last recorded position and gives the event that same
            // position. After a drag to x 900 in an 800 wide screen, both end at 799.
            Input_SetMousePos(input.mouseX, input.mouseY);
            x = static_cast<int>(input.mouseX);
            y = static_cast<int>(input.mouseY);
            input.captured = false;
        }
    }

    // Read while the event is being added and merged into the caller's flags, so bits such as
    // INPUT_REPEAT survive.
    if (platform::KeyHeld(KEY_SHIFT)) flags |= INPUT_SHIFT;
    if (platform::KeyHeld(KEY_CTRL)) flags |= INPUT_CTRL;
    if (platform::KeyHeld(KEY_ALT)) flags |= INPUT_ALT;
    if (platform::KeyToggled(KEY_CAPSLOCK)) flags |= INPUT_CAPSLOCK;
    if (platform::KeyToggled(KEY_SCROLLLOCK)) flags |= INPUT_SCROLLLOCK;
    if (platform::KeyToggled(KEY_NUMLOCK)) flags |= INPUT_NUMLOCK;
    ev.flags = flags;

    // Only x is tested; y is ignored when x is -1.
    if (x == -1) {
        ev.x = input.mouseX;
        ev.y = input.mouseY;
    } else {
        // The inner max keeps the upper bound from dropping below 0, which std::clamp does not
        // allow: a width of 0 would otherwise give -1.
        x = std::clamp(x, 0, std::max(0, screenWidth - 1));
        y = std::clamp(y, 0, std::max(0, screenHeight - 1));
        ev.x = static_cast<float>(x);
        ev.y = static_cast<float>(y);
    }

    input.queue.push_back(ev);

    if (type == INPUT_KEYDOWN || type == INPUT_MBUTTONDOWN) {
        input.lastKey = ev.key;
        // A mouse button has no character, so pressing one sets this back to 0.
        input.lastChar = ev.chr;
    } else if (type == INPUT_MOUSEMOVE) {
        // Only move events change the stored position; a button event's own coordinates stay in
        // the event.
        input.mouseX = ev.x;
        input.mouseY = ev.y;
    } else if (type == INPUT_MOUSEWHEEL) {
        input.wheel += ev.wheel;
    }
}

// Keeps the mouse position, because the cursor stays where it is between frames.
void Engine_Impl::InputClearFrame() {
    std::fill(std::begin(input.keys), std::end(input.keys), 0);
    input.queue.clear();
    input.lastKey = 0;
    input.lastChar = 0;
    input.wheel = 0;
}

void Engine_Impl::Input_GetMousePos(float* x, float* y) {
    if (x) *x = input.mouseX;
    if (y) *y = input.mouseY;
}

void Engine_Impl::Input_SetMousePos(float x, float y) {
    // The casts drop the fraction, so 12.7 becomes 12.
    platform::WarpCursor(hwnd, static_cast<int>(x), static_cast<int>(y));
}

int Engine_Impl::Input_GetMouseWheel() { return input.wheel; }
bool Engine_Impl::Input_IsMouseOver() { return input.mouseOver; }
// The range test comes first, so the table is not read for a bad code.
bool Engine_Impl::Input_KeyDown(int key) { return ValidKey(key) && (input.keys[key] & KEY_BIT_DOWN); }
bool Engine_Impl::Input_KeyUp(int key) { return ValidKey(key) && (input.keys[key] & KEY_BIT_UP); }
bool Engine_Impl::Input_GetKeyState(int key) { return platform::KeyHeld(key); }
const wchar_t* Engine_Impl::Input_GetKeyName(int key) { return KeyNameTable(key); }
int Engine_Impl::Input_GetKey() { return input.lastKey; }
int Engine_Impl::Input_GetChar() { return input.lastChar; }

bool Engine_Impl::Input_GetEvent(InputEvent* event) {
    // front() on an empty queue is undefined, hence the test first. A null pointer returns before
    // the pop, so no event is lost.
    if (input.queue.empty() || !event) return false;
    *event = input.queue.front();
    input.queue.pop_front();
    return true;
}
