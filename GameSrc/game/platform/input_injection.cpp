// input_injection.cpp — scripted input as SDL events, and recording real input.
#include "input_injection.h"

#include <SDL.h>

namespace platform {

namespace {

// Builds SDL events from engine-style button numbers and virtual-key codes and pushes them into
// SDL's queue, and turns events back into text lines for a recorder. The two directions use
// matching button and key tables, so recorded codes can be injected again. Injected events are
// addressed to the window with keyboard focus, else the one under the mouse, else window ID 1.
// Recording hangs on one shared callback, which RecordInput installs together with the SDL event
// watch.
Uint32 FocusWindowId() {
    SDL_Window* w = SDL_GetKeyboardFocus();
    if (!w) w = SDL_GetMouseFocus();
    return w ? SDL_GetWindowID(w) : 1;
}

Uint8 SdlButton(int button) {
    switch (button) {
        case 2: return SDL_BUTTON_RIGHT;
        case 4: return SDL_BUTTON_MIDDLE;
        default: return SDL_BUTTON_LEFT;
    }
}

int EngineButton(Uint8 sdl) {
    switch (sdl) {
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 1;
    }
}

// Letters map to SDL's lower-case keycodes: 67 ('C') gives SDLK_a + 2, which is SDLK_c. A code
// outside the table gives SDLK_UNKNOWN, which InjectKey drops.
SDL_Keycode KeycodeFromVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return SDLK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return SDLK_0 + (vk - '0');
    if (vk >= 0x70 && vk <= 0x7B) return SDLK_F1 + (vk - 0x70);
    switch (vk) {
        case 0x08: return SDLK_BACKSPACE;
        case 0x09: return SDLK_TAB;
        case 0x0D: return SDLK_RETURN;
        case 0x10: return SDLK_LSHIFT;
        case 0x11: return SDLK_LCTRL;
        case 0x12: return SDLK_LALT;
        case 0x1B: return SDLK_ESCAPE;
        case 0x20: return SDLK_SPACE;
        case 0x25: return SDLK_LEFT;
        case 0x26: return SDLK_UP;
        case 0x27: return SDLK_RIGHT;
        case 0x28: return SDLK_DOWN;
        case 0x2E: return SDLK_DELETE;
        default: return SDLK_UNKNOWN;
    }
}

std::function<void(const std::string&)> g_recorder;

// SDL calls a watch as an event is added to the queue, so injected events are recorded too. SDL
// ignores the return value of a watch; returning 0 early just means that no line is written.
int RecordWatch(void*, SDL_Event* e) {
    if (!g_recorder) return 0;
    char line[96];
    switch (e->type) {
        case SDL_MOUSEMOTION:
            std::snprintf(line, sizeof line, "move %d %d", e->motion.x, e->motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A click count of exactly 2 is a double click; a third quick click is recorded as a
            // plain "down".
            std::snprintf(line, sizeof line, "%s %d %d %d", e->button.clicks == 2 ? "dblclick" : "down",
                          EngineButton(e->button.button), e->button.x, e->button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            std::snprintf(line, sizeof line, "up %d %d %d", EngineButton(e->button.button), e->button.x, e->button.y);
            break;
        case SDL_MOUSEWHEEL:
            std::snprintf(line, sizeof line, "wheel %d", e->wheel.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode k = e->key.keysym.sym;
            int vk = 0;
            // Searches the forward table for the code that yields this keycode, so there is no
            // second table to keep in step. SDLK_c is found at v = 67.
            for (int v = 1; v < 256 && !vk; ++v)
                if (KeycodeFromVirtualKey(v) == k) vk = v;
            // Keys outside the table and auto-repeats are left out, so holding a key gives one
            // "keydown" line.
            if (!vk || e->key.repeat) return 0;
            std::snprintf(line, sizeof line, "%s %d", e->type == SDL_KEYDOWN ? "keydown" : "keyup", vk);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e->window.event != SDL_WINDOWEVENT_CLOSE) return 0;
            std::snprintf(line, sizeof line, "close");
            break;
        default:
            return 0;
    }
    g_recorder(line);
    return 0;
}

}  // namespace

void InjectMouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = FocusWindowId();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void InjectMouseButton(int button, bool down, int x, int y, bool doubleClick) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = FocusWindowId();
    e.button.button = SdlButton(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The count of 2 is what RecordWatch reads back as "dblclick".
    e.button.clicks = doubleClick ? 2 : 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void InjectWheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = FocusWindowId();
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void InjectKey(int vk, bool down) {
    SDL_Keycode key = KeycodeFromVirtualKey(vk);
    if (key == SDLK_UNKNOWN) return;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = FocusWindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

void InjectClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = FocusWindowId();
    SDL_PushEvent(&e);
}

void RecordInput(std::function<void(const std::string&)> onEvent) {
    // Both tests compare the old callback with the new one, so they must come before the
    // assignment. Swapping one callback for another passes neither, and the watch stays registered
    // once.
    if (!g_recorder && onEvent) SDL_AddEventWatch(RecordWatch, nullptr);
    if (g_recorder && !onEvent) SDL_DelEventWatch(RecordWatch, nullptr);
    g_recorder = std::move(onEvent);
}

}  // namespace platform
