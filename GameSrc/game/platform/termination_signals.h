// termination_signals.h — SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C,
// a closed terminal) end the game as a normal exit does. The handler only
// records the signal; the window's message pump reads it and hands the engine
// the quit message, so the frame loop ends in any state, past the exit
// question the window's close button goes through. A second signal ends the
// process at once.
//
// On Windows the same flag is set by the console's Ctrl+C, Ctrl+Break and
// close (when the game was started from a console) and by the end of the
// session (logoff, shutdown); its value is then SIGINT, SIGBREAK or SIGTERM.
#pragma once

namespace platform {

// Installs the handlers (and keeps SDL from installing its own, which would
// turn the signals into close requests). Call once, early in main.
void CatchTerminationSignals();

// The first termination signal received, 0 while none.
int TerminationSignal();

}  // namespace platform
