// input_script.h — timed input for scripted runs. One event per line:
//   <frame> move <x> <y>
//   <frame> down|up|dblclick <button 1/2/4> <x> <y>
//   <frame> click <x> <y>            (down now, up one frame later)
//   <frame> wheel <notches>
//   <frame> keydown|keyup|key <virtual-key code or letter>   (key: down and up)
//   <frame> close
//   <frame> snapshot
// Positions are window pixels; "#" starts a comment. The same format is
// written when recording real input.
#pragma once

#include <string>
#include <vector>

struct ScriptedEvent {
    int frame = 0;
    std::string kind;
    int a = 0, b = 0, c = 0;
};

// Parses a script; false with "line N: ..." in error for a bad line.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>* events, std::string* error);
// Injects one event into the window's queue (snapshot events are handled by the caller).
void InjectScriptedEvent(const ScriptedEvent& event);
