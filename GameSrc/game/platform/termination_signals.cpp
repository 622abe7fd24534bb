// termination_signals.cpp — a flag set by the signal handler (Windows:
// termination_signals_win32.cpp).
#ifndef _WIN32
#include "termination_signals.h"

#include <SDL.h>

#include <csignal>

namespace platform {

namespace {

const int TERMINATION_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_signal = 0;

// Only async-signal-safe work here: record the first signal; a second one
// restores the default action and raises itself, which ends the process.
void OnTerminationSignal(int signal) {
    if (g_signal == 0) {
        g_signal = signal;
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CatchTerminationSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : TERMINATION_SIGNALS) {
        // A signal the caller chose to ignore (nohup) stays ignored.
        struct sigaction old = {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

int TerminationSignal() { return g_signal; }

}  // namespace platform
#endif  // !_WIN32
