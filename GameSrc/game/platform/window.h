// window.h — the engine window and its message pump on SDL2. SDL events are
// turned into the window messages the engine's window procedure handles, so
// real input, scripted input (pushed as SDL events) and tests share one path.
#pragma once

#include <cstdint>
#include <string>

struct PlatformWindow;

namespace platform {

enum class MessageKind {
    Destroy,          // the window is gone: post the quit message
    Size,             // client size changed (width, height, restored)
    Activate,         // active / inactive (active, minimized)
    Paint,            // the window needs repainting
    KeyDown,          // key, scan, repeat
    KeyUp,
    SysKeyDown,       // key pressed while Alt is held (not handled by the engine)
    SysKeyUp,         // key released while Alt is held
    Close,            // the user asks to close the window
    MouseMove,        // x, y (client)
    ButtonDown,       // key 1/2/4, x, y
    ButtonUp,
    DoubleClick,
    Wheel,            // wheelDelta (120 per notch), x, y (screen)
    Quit,             // the quit message: leave the loop
};

struct WindowMessage {
    MessageKind kind = MessageKind::Paint;
    int key = 0;
    int scan = 0;
    bool repeat = false;
    int x = 0;
    int y = 0;
    int wheelDelta = 0;
    bool active = false;
    bool minimized = false;
    int width = 0;
    int height = 0;
};

struct WindowDesc {
    std::wstring title;
    int x = 0, y = 0, width = 0, height = 0;  // client rectangle
    bool fullscreen = false;
    bool child = false;
};

// Starts the video subsystem; false when no display can be used.
bool VideoStart();
void VideoStop();

PlatformWindow* CreateAppWindow(const WindowDesc& desc);
void DestroyAppWindow(PlatformWindow* window);
void SetWindowTitle(PlatformWindow* window, const std::wstring& title);
// Sets the window icon from ARGB pixels (row by row).
void SetWindowIcon(PlatformWindow* window, const uint32_t* argb, int width, int height);
// Switches between a captioned window of the given client rectangle and full screen.
void SetWindowMode(PlatformWindow* window, bool fullscreen, int x, int y, int width, int height);
void GetClientSize(PlatformWindow* window, int* width, int* height);

// Takes one message without waiting; false when none is pending.
bool PeekWindowMessage(PlatformWindow* window, WindowMessage* msg);
// Puts a message taken back at the front of the queue: the next take returns it.
void UnreadWindowMessage(const WindowMessage& msg);
// Default handling of a message the engine passes on (a close destroys the window).
void DefaultWindowHandling(PlatformWindow* window, const WindowMessage& msg);
// Puts the quit message at the end of the queue.
void PostQuit();

void DesktopSize(int* width, int* height);
// Display modes of the primary display: width, height and a format rank
// (1 R5G6B5, 2 X1R5G5B5, 3 A1R5G5B5, 4 X8R8G8B8, 5 A8R8G8B8, 0 other).
int DisplayModeCount();
bool DisplayMode(int index, int* width, int* height, int* formatRank);
int DesktopFormatRank();

// Keyboard state by virtual-key code.
bool KeyHeld(int vk);
bool KeyToggled(int vk);  // Caps, Num and Scroll Lock
// The character the layout gives for a key (0 when none).
int TranslateKey(int vk, int scan);

// Mouse.
void CursorClientPos(PlatformWindow* window, int* x, int* y);
void WarpCursor(PlatformWindow* window, int x, int y);
void ClientToScreen(PlatformWindow* window, int* x, int* y);
void ScreenToClient(PlatformWindow* window, int* x, int* y);
void CaptureMouse(bool on);
void ShowSystemCursor(bool show);
void FocusWindow(PlatformWindow* window);

// Power: -1 on mains power, 0..100 battery percent, -2 unknown.
int PowerStatus();
// Opens a URL or file with the desktop's default handler (no shell involved).
bool OpenWithDefaultHandler(const std::wstring& target);

// System facts for the start-up log.
void OsVersion(long* major, long* minor, long* build);
// The system's name for the log: "Linux" or "Windows".
const wchar_t* OsName();
void MemoryKiB(long* totalKiB, long* freeKiB);

}  // namespace platform
