// random.cpp — through the engine when there is one.
#include "shell/random.h"

#include "engine/engine.h"
#include "shell/game_globals.h"

int RandomInt(int low, int high) { return gEngine ? gEngine->Random_Int(low, high) : low; }

float RandomFloat(float low, float high) { return gEngine ? gEngine->Random_Float(low, high) : low; }
