// level_start.h — building a level from its element of the level document,
// one step per frame behind the loading bar (steps 0, 10, ..., 90), in an
// order where every step finds the objects the earlier ones made.
#pragma once

// Performs one step of the level start; any other value does nothing.
void LevelStartStep(int step);

// True when step 0 refused the level (beyond the last level, or an element
// that lacks a value the start reads); the remaining steps then do nothing
// and the loader returns to where the player came from.
bool LevelStartRefused();

// Enters a level as the map does: CurrentLevel, CurrentSeason, then the fade
// into the level loading. level is 0-based.
void EnterLevel(int level);
