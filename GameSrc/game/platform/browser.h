// browser.h — what the game needs from the page when it runs in a browser
// (emscripten builds only; browser_web.cpp).
#pragma once

namespace platform {

// Gives the browser its turn: after a presented frame the loop waits for the
// next animation frame; between undrawn frames it yields now and then, so the
// page stays responsive while the game runs its own loop.
void GiveTurnToBrowser();
// The device presented a frame since the last turn.
void NoteFramePresented();
// Copies the saved files (profiles, ini) to the browser's storage.
void KeepSavedFiles();

}  // namespace platform
