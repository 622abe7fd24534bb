// button_press.cpp — the held state or the frame's press, from the engine.
#include "shell/button_press.h"

#include "engine/engine.h"
#include "shell/game_globals.h"

bool HeldOrPressedThisFrame(int key) {
    return gEngine && (gEngine->Input_GetKeyState(key) || gEngine->Input_KeyDown(key));
}
