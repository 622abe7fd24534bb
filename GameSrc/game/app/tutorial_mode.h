// tutorial_mode.h — the game while a tutorial step is on screen: the map, the
// garage and the level take only the action the step asks for, and only the
// objects that action needs move on.
#pragma once

// True when the tutorial runs a step on screen (the frame's tutorial mode).
bool TutorialStepActive();
// A click in tutorial mode, with the frame's button presses.
void TutorialStepHandler();
// The same with the presses given (left and right button went down).
void TutorialClick(bool leftDown, bool rightDown);
// Every frame in tutorial mode: the tutorial, the objects of the asked action,
// and what keeps running in the screen in force.
void TutorialWorldUpdate();
