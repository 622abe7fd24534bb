// input_injection.h — puts input events into the window's event queue, so
// scripted input travels the same path as a real mouse and keyboard.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Positions are client pixels; button is 1 left, 2 right, 4 middle; key is a virtual-key code.
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down, int x, int y, bool doubleClick = false);
void InjectWheel(int notches);
void InjectKey(int vk, bool down);
void InjectClose();

// Recording real input: the callback gets one line per event ("move 10 20",
// "down 1 10 20", "up 1 10 20", "dblclick 1 10 20", "wheel -1", "keydown 65",
// "keyup 65", "close"); an empty callback stops recording.
void RecordInput(std::function<void(const std::string&)> onEvent);

}  // namespace platform
