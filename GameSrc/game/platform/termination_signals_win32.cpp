// termination_signals_win32.cpp — the end of the session, the console's close
// and Ctrl+C set the same flag that SIGTERM and SIGINT set on Linux; the
// window's message pump reads it and the game leaves through its exit path,
// which saves.
//
// A GUI program has no console; started from one, it attaches to it here, so
// --help and --version print there and the console's close ends the game.
#ifdef _WIN32
#include "termination_signals.h"

#include <SDL.h>
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

volatile LONG g_signal = 0;
HANDLE g_exited = nullptr;  // set once the process has run its exit path
// Windows ends a process about five seconds after a console close, logoff or
// shutdown event reaches it; the exit path takes well under that.
constexpr DWORD END_WAIT_MS = 4500;
const wchar_t* const SESSION_WINDOW_CLASS = L"FurrowlySession";

bool Record(int signal) { return InterlockedCompareExchange(&g_signal, signal, 0) == 0; }

void OnExit() {
    if (g_exited) SetEvent(g_exited);
}

// Runs on a thread of its own. Returning from a close, logoff or shutdown
// event ends the process, so the handler waits for the exit path first.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        // A second one goes to the default handler, which ends the process at once.
        return Record(event == CTRL_C_EVENT ? SIGINT : SIGBREAK) ? TRUE : FALSE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        Record(SIGTERM);
        if (g_exited) WaitForSingleObject(g_exited, END_WAIT_MS);
        return TRUE;
    default:
        return FALSE;
    }
}

// A GUI program hears of a logoff or shutdown through its top-level windows.
// Windows sends the ending session's second message (WM_ENDSESSION) only when
// the program next reads its messages, which the exit path does not do, so
// the saves are done by then; the reason tells the player why it waits.
LRESULT CALLBACK SessionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) {
        Record(SIGTERM);
        ShutdownBlockReasonCreate(window, L"Furrowly is saving the players' progress.");
        return TRUE;
    }
    if (message == WM_ENDSESSION) {
        if (wParam) Record(SIGTERM);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CreateSessionWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = SessionWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = SESSION_WINDOW_CLASS;
    if (!RegisterClassW(&windowClass)) return;
    // Hidden and top-level: message-only windows hear no session messages.
    CreateWindowExW(WS_EX_TOOLWINDOW, SESSION_WINDOW_CLASS, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                    windowClass.hInstance, nullptr);
}

bool HasHandle(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// Before main: output that is not redirected goes to the console the game
// was started from, if any.
struct ParentConsole {
    ParentConsole() {
        const bool out = HasHandle(STD_OUTPUT_HANDLE), err = HasHandle(STD_ERROR_HANDLE);
        if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
} g_parentConsole;

}  // namespace

void CatchTerminationSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_exited = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atexit(OnExit);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    CreateSessionWindow();
}

int TerminationSignal() { return static_cast<int>(g_signal); }

}  // namespace platform
#endif  // _WIN32
