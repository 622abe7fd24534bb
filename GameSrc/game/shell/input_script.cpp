// input_script.cpp — parsing and injecting timed input.
#include "input_script.h"

#include "../platform/input_injection.h"

#include <algorithm>
#include <sstream>

namespace {

// Turns script text into a list of events ordered by frame and feeds single events to the platform
// layer as mouse, wheel, key or close input. The parser works line by line, resolves key words to
// codes and splits the combined kinds "click" and "key" into a press and a release. The injector
// therefore handles only the simple kinds, and its caller decides when an event's frame has come.
bool ParseKey(const std::string& word, int* vk) {
    // A single digit means the character's key, not a code: "8" gives 0x38. To name code 8 by
    // number, write "08", which falls through to the numeric read below.
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        *vk = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    static const std::pair<const char*, int> kNames[] = {
        {"escape", 0x1B}, {"enter", 0x0D}, {"space", 0x20}, {"backspace", 0x08}, {"tab", 0x09},
        {"left", 0x25},   {"up", 0x26},    {"right", 0x27}, {"down", 0x28},      {"delete", 0x2E}};
    for (const auto& [name, code] : kNames)
        if (word == name) {
            *vk = code;
            return true;
        }
    std::istringstream in(word);
    return static_cast<bool>(in >> *vk) && *vk > 0 && *vk < 256;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>* events, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        ScriptedEvent e;
        if (!(in >> e.frame)) {
            // Blank and comment-only lines are skipped but still counted, so error messages match
            // the line numbers of the script.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            *error = "line " + std::to_string(number) + ": expected a frame number";
            return false;
        }
        bool ok = static_cast<bool>(in >> e.kind);
        if (ok) {
            if (e.kind == "move") ok = static_cast<bool>(in >> e.a >> e.b);
            else if (e.kind == "down" || e.kind == "up" || e.kind == "dblclick") ok = static_cast<bool>(in >> e.a >> e.b >> e.c);
            else if (e.kind == "click") ok = static_cast<bool>(in >> e.b >> e.c), e.a = 1;
            else if (e.kind == "wheel") ok = static_cast<bool>(in >> e.a);
            else if (e.kind == "keydown" || e.kind == "keyup" || e.kind == "key") {
                std::string key;
                ok = static_cast<bool>(in >> key) && ParseKey(key, &e.a);
            } else ok = e.kind == "close" || e.kind == "snapshot";
        }
        if (!ok || e.frame < 0) {
            *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        if (e.kind == "click") {
            ScriptedEvent down = e, up = e;
            down.kind = "down";
            up.kind = "up";
            // The release waits one frame, so the press and the release are never due in the same
            // frame.
            up.frame = e.frame + 1;
            events->push_back(down);
            events->push_back(up);
        } else if (e.kind == "key") {
            ScriptedEvent down = e, up = e;
            down.kind = "keydown";
            up.kind = "keyup";
            up.frame = e.frame + 1;
            events->push_back(down);
            events->push_back(up);
        } else {
            events->push_back(e);
        }
    }
    // Needed because a split release is stored ahead of later lines: "10 click 5 5" then "10 move
    // 7 7" is stored as 10, 11, 10. The sort must be stable so that events of one frame keep their
    // script order, here down, move, up.
    std::stable_sort(events->begin(), events->end(),
                     [](const ScriptedEvent& x, const ScriptedEvent& y) { return x.frame < y.frame; });
    return true;
}

// A kind without a branch does nothing, which is how "snapshot" passes through. "click" and "key"
// have no branch either, so a hand-built event must use the down and up kinds.
void InjectScriptedEvent(const ScriptedEvent& e) {
    if (e.kind == "move") platform::InjectMouseMove(e.a, e.b);
    else if (e.kind == "down") platform::InjectMouseButton(e.a, true, e.b, e.c);
    else if (e.kind == "up") platform::InjectMouseButton(e.a, false, e.b, e.c);
    else if (e.kind == "dblclick") platform::InjectMouseButton(e.a, true, e.b, e.c, true);
    else if (e.kind == "wheel") platform::InjectWheel(e.a);
    else if (e.kind == "keydown") platform::InjectKey(e.a, true);
    else if (e.kind == "keyup") platform::InjectKey(e.a, false);
    else if (e.kind == "close") platform::InjectClose();
}
