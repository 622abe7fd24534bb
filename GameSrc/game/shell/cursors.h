// cursors.h — the four mouse cursors of the game (arrow, arrow pressed, hand,
// hand pressed) and the choice among them at the end of every frame.
#pragma once

// Loads the four cursors: the game's cursor files when useCursorFiles is set
// (the player's Cursor setting), else the system's arrow and hand. A file that
// cannot be read falls back to the system cursor (and is logged).
void LoadCursors(bool useCursorFiles);
// The same with the current player's Cursor setting (system cursors without a profile).
void LoadCursors();
// The hand when the pointer is over something clickable (hoverFlag), pressed
// while the left button is held.
void UpdateCursor();
// Sets the system's arrow (before the cursors are loaded).
void SetArrowCursor();
void FreeCursors();
