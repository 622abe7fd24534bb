// widget_hit.h — the hit rules shared by the widgets and the answer for "no
// answer". Buttons hit strictly inside their box, so two buttons that touch
// never both claim the pointer; text links include their edges.
#pragma once

constexpr int NO_ANSWER = -1;

// x1 < px < x2 and y1 < py < y2.
inline bool InsideStrict(float x1, float y1, float x2, float y2, float px, float py) {
    return x1 < px && px < x2 && y1 < py && py < y2;
}

// px in [x1, x2] and py in [y1, y2].
inline bool InsideInclusive(float x1, float y1, float x2, float y2, float px, float py) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}
