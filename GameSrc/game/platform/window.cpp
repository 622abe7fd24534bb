// window.cpp — the engine window on SDL2: window, message pump, keyboard and
// mouse state, desktop facts.
#include "window.h"

#include "heap_settings.h"
#include "termination_signals.h"
#include "text.h"
#include "window_internal.h"

#include <SDL.h>

#ifndef _WIN32
#include <spawn.h>
#include <sys/sysinfo.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/heap.h>
#endif
#include <sys/utsname.h>
#include <sys/wait.h>

// Handed to posix_spawnp, so that the program started there inherits this process's environment.
extern char** environ;
#endif

#include <cstdio>
#include <cstring>
#include <deque>

namespace platform {

namespace {

// PeekWindowMessage takes from the front. Translated events and PostQuit go to the back, while
// unread messages and the Destroy that follows a Close go to the front.
std::deque<WindowMessage> g_pending;  // messages made from one SDL event, or posted
bool g_videoStarted = false;

// SDL key -> Windows virtual-key code.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan) {
    // SDL's letter keycodes are the lower-case characters, while the virtual-key codes are the
    // upper-case ones.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // The codes are consecutive, so F10 becomes 0x70 + 9 = 0x79, the value Translate tests for.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
    switch (key) {
        // SDL numbers keypad 0 after keypad 9, so it does not fit the range above.
        case SDLK_KP_0: return 0x60;
        case SDLK_BACKSPACE: return 0x08;
        case SDLK_TAB: return 0x09;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
        // The left and right keys share one code here and in the two cases below; KeyHeld
        // therefore asks SDL's modifier state, which covers both sides.
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
        case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
        case SDLK_LALT: case SDLK_RALT: return 0x12;
        case SDLK_PAUSE: return 0x13;
        case SDLK_CAPSLOCK: return 0x14;
        case SDLK_ESCAPE: return 0x1B;
        case SDLK_SPACE: return 0x20;
        case SDLK_PAGEUP: return 0x21;
        case SDLK_PAGEDOWN: return 0x22;
        case SDLK_END: return 0x23;
        case SDLK_HOME: return 0x24;
        case SDLK_LEFT: return 0x25;
        case SDLK_UP: return 0x26;
        case SDLK_RIGHT: return 0x27;
        case SDLK_DOWN: return 0x28;
        case SDLK_INSERT: return 0x2D;
        case SDLK_DELETE: return 0x2E;
        case SDLK_LGUI: return 0x5B;
        case SDLK_RGUI: return 0x5C;
        case SDLK_APPLICATION: return 0x5D;
        case SDLK_KP_MULTIPLY: return 0x6A;
        case SDLK_KP_PLUS: return 0x6B;
        case SDLK_KP_MINUS: return 0x6D;
        case SDLK_KP_PERIOD: return 0x6E;
        case SDLK_KP_DIVIDE: return 0x6F;
        case SDLK_NUMLOCKCLEAR: return 0x90;
        case SDLK_SCROLLLOCK: return 0x91;
        case SDLK_SEMICOLON: return 0xBA;
        case SDLK_EQUALS: return 0xBB;
        case SDLK_COMMA: return 0xBC;
        case SDLK_MINUS: return 0xBD;
        case SDLK_PERIOD: return 0xBE;
        case SDLK_SLASH: return 0xBF;
        case SDLK_BACKQUOTE: return 0xC0;
        case SDLK_LEFTBRACKET: return 0xDB;
        case SDLK_BACKSLASH: return 0xDC;
        case SDLK_RIGHTBRACKET: return 0xDD;
        case SDLK_QUOTE: return 0xDE;
        default: break;
    }
    (void)scan;
    // Zero means no mapping, and Translate drops such a key event.
    return 0;
}

// Serves KeyHeld and covers only some of the keys VirtualKeyFromSdl knows; for the others KeyHeld
// relies on g_keysHeld. Letters and digits are looked up by keycode, so the current keyboard
// layout decides which physical key is meant.
SDL_Scancode ScancodeFromVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return SDL_GetScancodeFromKey(SDLK_a + (vk - 'A'));
    if (vk >= '0' && vk <= '9') return SDL_GetScancodeFromKey(SDLK_0 + (vk - '0'));
    switch (vk) {
        case 0x10: return SDL_SCANCODE_LSHIFT;
        case 0x11: return SDL_SCANCODE_LCTRL;
        case 0x12: return SDL_SCANCODE_LALT;
        case 0x1B: return SDL_SCANCODE_ESCAPE;
        case 0x20: return SDL_SCANCODE_SPACE;
        case 0x0D: return SDL_SCANCODE_RETURN;
        case 0x08: return SDL_SCANCODE_BACKSPACE;
        case 0x09: return SDL_SCANCODE_TAB;
        case 0x25: return SDL_SCANCODE_LEFT;
        case 0x26: return SDL_SCANCODE_UP;
        case 0x27: return SDL_SCANCODE_RIGHT;
        case 0x28: return SDL_SCANCODE_DOWN;
        default: break;
    }
    if (vk >= 0x70 && vk <= 0x7B) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (vk - 0x70));
    return SDL_SCANCODE_UNKNOWN;
}

// The results are virtual-key codes and also distinct bits, so Translate and KeyHeld use them
// directly as masks on g_buttonsHeld. Other buttons give 0 and are ignored.
int ButtonKey(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

// Held-button state we track ourselves so scripted (pushed) events count too.
uint32_t g_buttonsHeld = 0;
// Indexed by virtual-key code and written as key events are translated; a new window clears it.
bool g_keysHeld[256] = {};

// Queues at most one message for an event and none for events the engine has no use for, which is
// why PeekWindowMessage calls it in a loop. It also keeps the held-key and held-button state
// current.
void Translate(PlatformWindow* window, const SDL_Event& e) {
    WindowMessage m;
    switch (e.type) {
        // A quit request from SDL becomes Close, not Quit, so it takes the same way as the
        // window's close button.
        case SDL_QUIT:
            m.kind = MessageKind::Close;
            g_pending.push_back(m);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    m.kind = MessageKind::Close;
                    g_pending.push_back(m);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    m.kind = MessageKind::Activate;
                    m.active = true;
                    g_pending.push_back(m);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m.kind = MessageKind::Activate;
                    m.active = false;
                    g_pending.push_back(m);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    m.kind = MessageKind::Activate;
                    m.active = false;
                    m.minimized = true;
                    g_pending.push_back(m);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    m.kind = MessageKind::Size;
                    m.width = e.window.data1;
                    m.height = e.window.data2;
                    g_pending.push_back(m);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    m.kind = MessageKind::Paint;
                    g_pending.push_back(m);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            m.key = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
            // Leaving before the held state is touched keeps slot 0 of g_keysHeld unused.
            if (m.key == 0) break;
            m.scan = e.key.keysym.scancode;
            m.repeat = e.key.repeat != 0;
            bool down = e.type == SDL_KEYDOWN;
            if (m.key < 256) g_keysHeld[m.key] = down;
            // Alt itself and F10 (0x79) count as system keys, as on Windows. Testing the key code
            // matters when Alt is released, since the modifier state may no longer contain it by
            // then.
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0 || m.key == 0x12 || m.key == 0x79;
            if (down) m.kind = alt ? MessageKind::SysKeyDown : MessageKind::KeyDown;
            else m.kind = alt ? MessageKind::SysKeyUp : MessageKind::KeyUp;
            g_pending.push_back(m);
            break;
        }
        case SDL_MOUSEMOTION:
            m.kind = MessageKind::MouseMove;
            m.x = e.motion.x;
            m.y = e.motion.y;
            g_pending.push_back(m);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            m.key = ButtonKey(e.button.button);
            if (m.key == 0) break;
            m.x = e.button.x;
            m.y = e.button.y;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                g_buttonsHeld |= static_cast<uint32_t>(m.key);
                // A double click replaces the second ButtonDown, so the order is down, up, double
                // click, up. A third quick click has a count of 3 and is a plain ButtonDown again.
                m.kind = e.button.clicks == 2 ? MessageKind::DoubleClick : MessageKind::ButtonDown;
            } else {
                g_buttonsHeld &= ~static_cast<uint32_t>(m.key);
                m.kind = MessageKind::ButtonUp;
            }
            g_pending.push_back(m);
            break;
        case SDL_MOUSEWHEEL: {
            m.kind = MessageKind::Wheel;
            int y = e.wheel.y;
            // With flipped scrolling SDL reports the opposite sign; negating it restores the usual
            // direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            // Windows counts 120 for one wheel notch, so two notches down give -240.
            m.wheelDelta = y * 120;
            int cx = 0, cy = 0;
            // Wheel messages carry screen coordinates, while move and button messages carry client
            // ones. With the window at (100, 50) and the cursor at (20, 30) inside it, the message
            // says (120, 80).
            SDL_GetMouseState(&cx, &cy);
            ClientToScreen(window, &cx, &cy);
            m.x = cx;
            m.y = cy;
            g_pending.push_back(m);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// May be called repeatedly: once started it returns at once, and after a failure the flag stays
// false, so the next call tries again. The desktop queries rely on this to work before a window
// exists.
bool VideoStart() {
    if (g_videoStarted) return true;
    KeepFrameMemory();  // before the driver allocates its first frame
    // The click that brings the window to the front also reaches the game as a button event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL may minimize a full-screen window as soon as it loses the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    g_videoStarted = true;
    return true;
}

void VideoStop() {
    if (!g_videoStarted) return;
    // Messages left over must not reach a window created after a later VideoStart.
    g_pending.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_videoStarted = false;
}

PlatformWindow* CreateAppWindow(const WindowDesc& desc) {
    if (!VideoStart()) return nullptr;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
#ifdef __EMSCRIPTEN__
    // A page may enter full screen only on a click: the page's own button does.
    const bool startFullscreen = false;
#else
    const bool startFullscreen = desc.fullscreen;
#endif
    if (startFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
#ifdef __EMSCRIPTEN__
    // WebGL2: OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    // SDL reads the GL attributes when it creates the window and the context, so they are set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    std::string title = WideToUtf8(desc.title);
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(),
                                       startFullscreen ? 0 : desc.x, startFullscreen ? 0 : desc.y,
                                       desc.width, desc.height, flags);
    if (!sdl) return nullptr;
    // The caller owns the result and releases it with DestroyAppWindow.
    auto* window = new PlatformWindow;
    window->sdl = sdl;
    // Releases of keys held before this window existed may never arrive, so nothing counts as held
    // at the start.
    g_buttonsHeld = 0;
    std::memset(g_keysHeld, 0, sizeof g_keysHeld);
    return window;
}

void DestroyAppWindow(PlatformWindow* window) {
    if (!window) return;
    if (window->sdl) SDL_DestroyWindow(window->sdl);
    delete window;
}

void SetWindowTitle(PlatformWindow* window, const std::wstring& title) {
    if (window) SDL_SetWindowTitle(window->sdl, WideToUtf8(title).c_str());
}

void SetWindowIcon(PlatformWindow* window, const uint32_t* argb, int width, int height) {
    if (!window || !argb) return;
    // The surface only borrows the caller's pixels, with rows of width * 4 bytes (128 for a
    // 32-pixel icon). SDL_SetWindowIcon makes its own copy, so the surface can be freed right
    // after and argb need not outlive the call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window->sdl, s);
    SDL_FreeSurface(s);
}

// Without a window manager (a bare X server) a desktop-sized full-screen
// request is not carried out, so the window is first made to cover the
// desktop itself: borderless, at the origin, desktop-sized.
static void CoverDesktop(SDL_Window* sdl) {
    int desktopW = 0, desktopH = 0;
    DesktopSize(&desktopW, &desktopH);
    SDL_SetWindowBordered(sdl, SDL_FALSE);
    SDL_SetWindowPosition(sdl, 0, 0);
    SDL_SetWindowSize(sdl, desktopW, desktopH);
}

// The position and size apply to windowed mode only; full screen takes the desktop's size and
// ignores them.
void SetWindowMode(PlatformWindow* window, bool fullscreen, int x, int y, int width, int height) {
    if (!window) return;
    if (fullscreen) {
        CoverDesktop(window->sdl);
        SDL_SetWindowFullscreen(window->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Full screen is left first, so that the border, size and position below act on an
        // ordinary window.
        SDL_SetWindowFullscreen(window->sdl, 0);
        SDL_SetWindowBordered(window->sdl, SDL_TRUE);
        SDL_SetWindowSize(window->sdl, width, height);
        SDL_SetWindowPosition(window->sdl, x, y);
    }
}

// Reports the size of the GL drawable in pixels, or 0 x 0 for a null window. Either output pointer
// may be null.
void GetClientSize(PlatformWindow* window, int* width, int* height) {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window->sdl, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

// Removes the message it returns; a caller that only wanted to look puts it back with
// UnreadWindowMessage. False means nothing is waiting, and *msg is then left alone.
bool PeekWindowMessage(PlatformWindow* window, WindowMessage* msg) {
    // A termination signal is a forced quit: no close request, no exit question.
    // It stays in force, so every later loop ends at once too.
    if (TerminationSignal() != 0) {
        *msg = WindowMessage{};
        msg->kind = MessageKind::Quit;
        return true;
    }
    // SDL is polled only when the queue is empty, so posted and unread messages come before new
    // input. Polling stops at the first event that yields a message; the rest stay in SDL's own
    // queue.
    if (g_pending.empty()) {
        SDL_Event e;
        while (g_pending.empty() && SDL_PollEvent(&e)) Translate(window, e);
    }
    if (g_pending.empty()) return false;
    *msg = g_pending.front();
    g_pending.pop_front();
    return true;
}

// Placed at the front, so it is the next message read unless a termination signal has arrived.
void UnreadWindowMessage(const WindowMessage& msg) { g_pending.push_front(msg); }

void DefaultWindowHandling(PlatformWindow* window, const WindowMessage& msg) {
    if (msg.kind == MessageKind::Close) {
        // Closing destroys the window: hide it now; the engine frees it at shutdown.
        if (window && window->sdl) SDL_HideWindow(window->sdl);
        // Put at the front so that Destroy follows the Close directly, before anything already
        // queued.
        WindowMessage destroy;
        destroy.kind = MessageKind::Destroy;
        g_pending.push_front(destroy);
    }
}

// Messages already queued are still delivered first. This Quit is read once, unlike the one for a
// termination signal, which PeekWindowMessage repeats on every call.
void PostQuit() {
    WindowMessage quit;
    quit.kind = MessageKind::Quit;
    g_pending.push_back(quit);
}

void DesktopSize(int* width, int* height) {
#ifdef __EMSCRIPTEN__
    // The page scales the game's screen to fit, keeping its shape: the
    // "desktop" is the 1024 x 768 screen itself, whatever the monitor.
    *width = 1024;
    *height = 768;
    return;
#endif
    SDL_DisplayMode mode{};
    // Display 0 stands for the desktop; if SDL cannot report it, the size falls back to 1024 x
    // 768.
    if (VideoStart() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    } else {
        *width = 1024;
        *height = 768;
    }
}

static int FormatRank(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB565: return 1;
        case SDL_PIXELFORMAT_RGB555: return 2;
        case SDL_PIXELFORMAT_ARGB1555: return 3;
        case SDL_PIXELFORMAT_RGB888: return 4;
        case SDL_PIXELFORMAT_ARGB8888: return 5;
        // Another format of 24 bits or more, such as BGR888, ranks with RGB888; anything smaller
        // that is not listed gets 0.
        default: return SDL_BITSPERPIXEL(format) >= 24 ? 4 : 0;
    }
}

int DisplayModeCount() { return VideoStart() ? SDL_GetNumDisplayModes(0) : 0; }

// Does not start the video subsystem itself, so DisplayModeCount has to come first. On failure the
// outputs are not written.
bool DisplayMode(int index, int* width, int* height, int* formatRank) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(0, index, &mode) != 0) return false;
    *width = mode.w;
    *height = mode.h;
    *formatRank = FormatRank(mode.format);
    return true;
}

// A result of 0 can mean either a failed query or a format without a rank.
int DesktopFormatRank() {
    SDL_DisplayMode mode{};
    if (!VideoStart() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return FormatRank(mode.format);
}

// A key counts as held if any source says so: the modifier state, SDL's keyboard state, or
// g_keysHeld, which also knows keys from pushed events. Mouse codes 1, 2 and 4 are answered from
// g_buttonsHeld alone.
bool KeyHeld(int vk) {
    if (vk == 1 || vk == 2 || vk == 4) return (g_buttonsHeld & static_cast<uint32_t>(vk)) != 0;
    // Must precede the g_keysHeld lookup at the end, which has 256 entries.
    if (vk < 0 || vk > 255) return false;
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    SDL_Keymod mod = SDL_GetModState();
    switch (vk) {
        case 0x10: if (mod & KMOD_SHIFT) return true; break;
        case 0x11: if (mod & KMOD_CTRL) return true; break;
        case 0x12: if (mod & KMOD_ALT) return true; break;
        default: break;
    }
    SDL_Scancode sc = ScancodeFromVirtualKey(vk);
    if (sc != SDL_SCANCODE_UNKNOWN && state && state[sc]) return true;
    return g_keysHeld[vk];
}

// Only the three lock keys have a toggle state here; other codes give false.
bool KeyToggled(int vk) {
    SDL_Keymod mod = SDL_GetModState();
    switch (vk) {
        case 0x14: return (mod & KMOD_CAPS) != 0;
        case 0x90: return (mod & KMOD_NUM) != 0;
        case 0x91: return (mod & KMOD_SCROLL) != 0;
        default: return false;
    }
}

// Gives the character a key press types, or 0 if it types none. scan must be an SDL scancode, such
// as the one Translate stores in the message.
int TranslateKey(int vk, int scan) {
    bool shift = KeyHeld(0x10);
    bool caps = KeyToggled(0x14);
    // Shift and Caps Lock cancel each other: with both or neither active, "A" (65) becomes 65 + 32
    // = 97, "a".
    if (vk >= 'A' && vk <= 'Z') return (shift != caps) ? vk : vk + 32;
    if (vk == 0x20 || vk == 0x0D || vk == 0x08 || vk == 0x09 || vk == 0x1B) return vk;
    // Keypad digits do not depend on Num Lock: 0x65 gives "5".
    if (vk >= 0x60 && vk <= 0x69) return '0' + (vk - 0x60);
    SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scan));
    // Arrow keys and similar have keycodes far above 127 in SDL and type no character; non-ASCII
    // letters are left out as well.
    if (key <= 0 || key >= 128) return 0;
    if (!shift) return key;
    // The two strings are parallel and must keep the same order and length. They follow the US
    // layout: ";" is at index 15 in the first and gives ":" from the second.
    static const char kPlain[] = "1234567890-=[]\\;',./`";
    static const char kShift[] = "!@#$%^&*()_+{}|:\"<>?~";
    if (const char* p = std::strchr(kPlain, static_cast<int>(key))) return kShift[p - kPlain];
    return key;
}

// Starts from the global position, so it also works with the cursor outside the window; the result
// can then be negative or exceed the client size.
void CursorClientPos(PlatformWindow* window, int* x, int* y) {
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    *x = gx;
    *y = gy;
    ScreenToClient(window, x, y);
}

void WarpCursor(PlatformWindow* window, int x, int y) {
    // The cursor is moved only while it is over this window, so it is not pulled away from another
    // program.
    if (window && window->sdl && SDL_GetMouseFocus() == window->sdl) SDL_WarpMouseInWindow(window->sdl, x, y);
}

// Changes the coordinates in place by adding the window's position; ScreenToClient is the exact
// inverse. With a null window both leave them as they are.
void ClientToScreen(PlatformWindow* window, int* x, int* y) {
    int wx = 0, wy = 0;
    if (window && window->sdl) SDL_GetWindowPosition(window->sdl, &wx, &wy);
    *x += wx;
    *y += wy;
}

void ScreenToClient(PlatformWindow* window, int* x, int* y) {
    int wx = 0, wy = 0;
    if (window && window->sdl) SDL_GetWindowPosition(window->sdl, &wx, &wy);
    *x -= wx;
    *y -= wy;
}

void CaptureMouse(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
void ShowSystemCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
void FocusWindow(PlatformWindow* window) {
    if (window && window->sdl) SDL_RaiseWindow(window->sdl);
}

// Gives the charge in percent on battery, -1 on external power, and -2 when the state or the
// charge is unknown.
int PowerStatus() {
    int seconds = -1, percent = -1;
    switch (SDL_GetPowerInfo(&seconds, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: return percent >= 0 ? percent : -2;
        case SDL_POWERSTATE_NO_BATTERY:
        case SDL_POWERSTATE_CHARGING:
        case SDL_POWERSTATE_CHARGED: return -1;
        default: return -2;
    }
}

// Windows: system_win32.cpp.
#ifndef _WIN32
bool OpenWithDefaultHandler(const std::wstring& target) {
    std::string arg = WideToUtf8(target);
#ifdef __EMSCRIPTEN__
    // In the browser a link opens in a new tab.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, arg.c_str());
    return true;
#else
    char program[] = "xdg-open";
    // The target is passed as one argument without a shell, so spaces and quotes in it keep no
    // special meaning. The array points into arg, which must live until the spawn.
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Blocks until xdg-open ends, and also collects the child so that it does not remain as a
    // zombie.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

const wchar_t* OsName() { return L"Linux"; }

void OsVersion(long* major, long* minor, long* build) {
    *major = *minor = *build = 0;
    utsname u{};
    // A release such as "5.15.0-91-generic" gives 5, 15 and 0. Parsing stops at the first mismatch
    // and the remaining outputs keep the 0 set above.
    if (uname(&u) == 0) std::sscanf(u.release, "%ld.%ld.%ld", major, minor, build);
}

void MemoryKiB(long* totalKiB, long* freeKiB) {
#ifdef __EMSCRIPTEN__
    // The program's own heap: what it may grow to, and what it has not taken yet.
    const long total = static_cast<long>(emscripten_get_heap_max() / 1024);
    *totalKiB = total;
    *freeKiB = total - static_cast<long>(emscripten_get_heap_size() / 1024);
    return;
#endif
    struct sysinfo info {};
    // The counts are in units of mem_unit bytes: 4194304 units of 4096 bytes are 16777216 KiB.
    // Free memory includes buffers but not the page cache.
    if (sysinfo(&info) == 0) {
        *totalKiB = static_cast<long>(info.totalram * info.mem_unit / 1024);
        *freeKiB = static_cast<long>((info.freeram + info.bufferram) * info.mem_unit / 1024);
    } else {
        *totalKiB = *freeKiB = 0;
    }
}

#endif  // !_WIN32

}  // namespace platform
