// random.h — the engine's random numbers for the game's pieces, or the low
// end of the range where no engine runs (tests that build a piece alone).
#pragma once

int RandomInt(int low, int high);
float RandomFloat(float low, float high);
