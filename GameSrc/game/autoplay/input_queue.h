// input_queue.h — CInputQueue: the autoplayer's hands. It turns gestures in
// virtual units (a click, a held sweep over several points, a key) into
// pointer and key events spread over the coming frames, and puts each into
// the window's event queue in its frame, exactly as scripted input does.
#pragma once

#include <deque>
#include <vector>

struct VirtualPoint {
    float x = 0.0f, y = 0.0f;
};

class CInputQueue {
public:
    static constexpr int LEFT = 1, RIGHT = 2;

    // Pointer to p, then a press and a release of the button.
    void Click(VirtualPoint p, int button = LEFT);
    // The left button held while the pointer visits every point in turn.
    void Sweep(const std::vector<VirtualPoint>& points);
    void Key(int virtualKey);
    // Frames with nothing to do (the game takes its time to react).
    void Wait(int frames);

    // Injects the events of this frame; call once per frame.
    void Pump();
    bool Busy() const { return !events.empty(); }
    int Clicks() const { return clicks; }

private:
    enum class Kind { Move, Down, Up, KeyDown, KeyUp, Nothing };
    struct Event {
        Kind kind;
        int a = 0;
        VirtualPoint p;
    };
    void Push(Kind kind, int a = 0, VirtualPoint p = {}) { events.push_back({kind, a, p}); }

    std::deque<Event> events;  // one per frame, in order
    int clicks = 0;
};
