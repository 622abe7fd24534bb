// map_buoy.h — CMapBuoy: the buoy of one level on the map. It bobs in place
// (neighbours out of step) and its picture tells the level's state: not won,
// won, won within the golden time, or the next level to play.
#pragma once

#include "engine/animation.h"

class CMapBuoy {
public:
    static constexpr int FRAMES = 32;
    static constexpr float FPS = 12.0f;
    static constexpr float SIZE = 48.0f;
    static constexpr float HOT_SPOT = 24.0f;
    static constexpr int FRAME_STEP = 10;  // first frame = FRAME_STEP x level index
    // The hover box around the buoy's point.
    static constexpr float HOVER_LEFT = 18.0f, HOVER_RIGHT = 18.0f;
    static constexpr float HOVER_TOP = 24.0f, HOVER_BOTTOM = 18.0f;

    // The level's result ("Rang" of its progress record).
    static constexpr int NOT_WON = -1, WON = 0, WON_GOLD = 1;

    // What the buoy shows.
    enum class Look { NotWon, Won, WonGold, Current };

    CMapBuoy(int index, int season, float x, float y);

    // The level's result and best time; the picture follows the result.
    void SetResult(int rang, float time);
    // The picture of the next level to play (the result is kept).
    void MakeCurrent();
    bool Contains(float px, float py) const;
    void Update(float dt) { animation.Update(dt); }
    void Draw() { animation.Render(x, y); }

    Animation animation;
    float x, y;
    int season;
    int index;
    int rang = NOT_WON;
    float time = 0.0f;  // best time of the level, seconds
    bool hovered = false;
    Look look = Look::NotWon;

private:
    void Show(Look newLook);
};
