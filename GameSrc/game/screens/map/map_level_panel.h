// map_level_panel.h — CMapLevelPanel: the little sign that unfolds over the
// hovered buoy of a won level and tells its number and best time. Near the
// right edge it opens to the left.
#pragma once

#include "engine/frame_animation.h"

class BitmapFont;

class CMapLevelPanel {
public:
    static constexpr float FPS = 40.0f;
    static constexpr float FRAME_WIDTH = 100.0f, FRAME_HEIGHT = 75.0f;
    static constexpr float OFFSET_X = -13.0f, OFFSET_Y = -79.0f;  // from the buoy
    static constexpr float FLIP_FROM_X = 924.0f;  // a panel further right opens to the left
    static constexpr float FLIP_SHIFT = 72.0f;
    static constexpr float TEXT_X = 5.0f, TITLE_Y = 6.0f, TIME_Y = 26.0f;
    static constexpr float TEXT_WIDTH = 92.0f, TEXT_HEIGHT = 20.0f;
    static constexpr float TITLE_SCALE = 0.45f, TIME_SCALE = 0.36f;
    static constexpr int TEXT_ALIGN = 10;  // centred, middle
    static constexpr uint32_t TEXT_COLOUR = 0xFF000000;
    static constexpr float MAX_SHOWN_SECONDS = 99.0f * 60.0f + 59.0f;

    CMapLevelPanel();

    // Unfolds over the buoy at (x, y) for level index with its best time.
    void Show(float x, float y, int index, float seconds);
    void Hide() { visible = false; }
    void Update(float dt);
    void Draw();
    // The texts show once the sign has unfolded.
    bool Unfolded() const;

    FrameAnimation animation;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;
    float x = 0.0f, y = 0.0f;
    bool flipped = false;
    bool visible = false;
    int level = 0;  // index
    float seconds = 0.0f;
};
