// level_lifecycle.h — the season set-up of a level start and the teardown
// that frees a level's objects when it is left, restarted or the program ends.
#pragma once

// The season's backdrop picture, river, weather and decoration (s 0..4).
void SetupSeason(int season);
// Stops the sounds, frees the level's objects and purges its resource groups.
void TeardownLevel();
