// input_queue.cpp — gestures as timed input events.
#include "autoplay/input_queue.h"

#include <cmath>

#include "platform/input_injection.h"
#include "shell/display_mapping.h"

namespace {

// Virtual units to the window's client pixels (the inverse of the game's mapping).
int ClientX(float x) { return static_cast<int>(std::lround(x * virtualScale + offsetX)); }
// Rounds to the nearest pixel, not down: at scale 1.5 and offset 10, y = 101 gives 161.5 and lands
// on 162.
int ClientY(float y) { return static_cast<int>(std::lround(y * virtualScale + offsetY)); }

}  // namespace

// Fills three frames, with the pointer in place one frame before the press. The click is counted
// when queued, not when injected.
void CInputQueue::Click(VirtualPoint p, int button) {
    Push(Kind::Move, 0, p);
    Push(Kind::Down, button, p);
    Push(Kind::Up, button, p);
    ++clicks;
}

// Takes n + 3 frames for n points, so three points take six, and counts as one click however many
// it visits.
void CInputQueue::Sweep(const std::vector<VirtualPoint>& points) {
    if (points.empty()) return;
    Push(Kind::Move, 0, points.front());
    Push(Kind::Down, LEFT, points.front());
    for (size_t i = 1; i < points.size(); ++i) Push(Kind::Move, 0, points[i]);
    Push(Kind::Nothing);  // the last point gets a frame of the held button too
    Push(Kind::Up, LEFT, points.back());
    ++clicks;
}

void CInputQueue::Key(int virtualKey) {
    Push(Kind::KeyDown, virtualKey);
    Push(Kind::KeyUp, virtualKey);
}

void CInputQueue::Wait(int frames) {
    for (int i = 0; i < frames; ++i) Push(Kind::Nothing);
}

// Takes one event per call, which is what spreads a gesture over frames; gestures queued together
// play out in order, never overlapping.
void CInputQueue::Pump() {
    if (events.empty()) return;
    const Event e = events.front();
    events.pop_front();
    switch (e.kind) {
        case Kind::Move: platform::InjectMouseMove(ClientX(e.p.x), ClientY(e.p.y)); break;
        case Kind::Down: platform::InjectMouseButton(e.a, true, ClientX(e.p.x), ClientY(e.p.y)); break;
        case Kind::Up: platform::InjectMouseButton(e.a, false, ClientX(e.p.x), ClientY(e.p.y)); break;
        case Kind::KeyDown: platform::InjectKey(e.a, true); break;
        case Kind::KeyUp: platform::InjectKey(e.a, false); break;
        // A wait injects nothing but still uses up its frame.
        case Kind::Nothing: break;
    }
}
