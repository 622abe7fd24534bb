// browser_web.cpp — the game's turns in the browser's event loop and its saved
// files in the browser's storage. The engine keeps its own frame loop; with
// Asyncify each pass of the message pump suspends the program until the
// browser has drawn the frame (or, between undrawn frames, run its own tasks).
#ifdef __EMSCRIPTEN__
#include "browser.h"

#include <emscripten.h>

namespace {

// Longest run of undrawn frames before the browser gets a turn (ms).
constexpr double UNDRAWN_RUN_MS = 12.0;

bool g_presented = false;
double g_turnEnded = 0.0;

}  // namespace

EM_ASYNC_JS(void, furrowly_wait_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(() => resolve()));
});

namespace platform {

void GiveTurnToBrowser() {
    const double now = emscripten_get_now();
    if (g_presented) furrowly_wait_animation_frame();
    else if (now - g_turnEnded >= UNDRAWN_RUN_MS) emscripten_sleep(0);
    else return;
    g_presented = false;
    g_turnEnded = emscripten_get_now();
}

void NoteFramePresented() {
    g_presented = true;
    // The page's tests count frames, not seconds: the browser may draw slowly.
    EM_ASM({ Module.furrowlyFrames = (Module.furrowlyFrames || 0) + 1; });
}

void KeepSavedFiles() {
    // The page's script owns the storage (pre.js): it writes the folder back
    // to IndexedDB and reports a failure.
    EM_ASM({ if (Module.furrowlyKeepSavedFiles) Module.furrowlyKeepSavedFiles(); });
}

}  // namespace platform
#endif
