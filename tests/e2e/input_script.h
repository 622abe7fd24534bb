// input_script.h — the timed input a test game run plays (its --input file):
// frames of the 40 ms virtual clock, points of the 1024 x 768 screen, and the
// lines for pointer moves, clicks, drags and keys.
#pragma once

#include <sstream>
#include <string>

namespace e2e {

constexpr int STEP_MS = 40;  // virtual milliseconds per frame (--virtual-clock=40)

inline int FrameAt(double seconds) { return static_cast<int>(seconds * 1000.0 / STEP_MS); }

struct Point {
    int x, y;
};

class InputScript {
public:
    void Move(int frame, Point p) { Line(frame, "move", p); }
    // button: 1 left, 2 right.
    void Down(int frame, Point p, int button = 1) { Line(frame, button == 1 ? "down 1" : "down 2", p); }
    void Up(int frame, Point p, int button = 1) { Line(frame, button == 1 ? "up 1" : "up 2", p); }
    // The pointer goes there, the button is pressed the next frame and released the one after.
    void Click(int frame, Point p, int button = 1) {
        Move(frame, p);
        Down(frame + 1, p, button);
        Up(frame + 2, p, button);
    }
    // A tap, as a touchpad or a touch screen sends it: the pointer goes there,
    // and two frames later the button is pressed and released between the same two frames.
    void Tap(int frame, Point p) {
        Move(frame, p);
        Down(frame + 2, p);
        Up(frame + 2, p);
    }
    // Presses at from, moves to `to` in a few steps with the button held, releases there.
    void Drag(int frame, Point from, Point to) {
        constexpr int STEPS = 4;
        Move(frame, from);
        Down(frame + 1, from);
        for (int i = 1; i <= STEPS; ++i)
            Move(frame + 1 + i, {from.x + (to.x - from.x) * i / STEPS, from.y + (to.y - from.y) * i / STEPS});
        Up(frame + 2 + STEPS, to);
    }
    // A key (a virtual-key code or a name the input file knows) pressed, released the next frame.
    void Key(int frame, const std::string& key) {
        text << frame << " keydown " << key << "\n" << frame + 1 << " keyup " << key << "\n";
    }
    // A typed character (a letter or digit, or a virtual-key code), with Shift held around it if asked.
    void Type(int frame, const std::string& key, bool shift = false) {
        constexpr int VK_SHIFT = 0x10;
        if (shift) text << frame << " keydown " << VK_SHIFT << "\n";
        text << frame + 1 << " key " << key << "\n";
        if (shift) text << frame + 3 << " keyup " << VK_SHIFT << "\n";
    }
    std::string Text() const { return text.str(); }

private:
    void Line(int frame, const char* what, Point p) { text << frame << ' ' << what << ' ' << p.x << ' ' << p.y << "\n"; }
    std::ostringstream text;
};

}  // namespace e2e
