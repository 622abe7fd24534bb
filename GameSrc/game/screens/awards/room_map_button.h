// room_map_button.h — CRoomMapButton: the awards room's single sign button
// back to the map. It slides up from the bottom edge on every entry to the
// room, and its sign swings while the pointer is on it.
#pragma once

#include "engine/frame_animation.h"
#include "engine/sprite.h"

class BitmapFont;

class CRoomMapButton {
public:
    static constexpr float X = 448.0f;
    static constexpr float HIDDEN_Y = 768.0f;
    static constexpr float BAR_HEIGHT = 26.0f;
    static constexpr float SHOWN_Y = HIDDEN_Y - BAR_HEIGHT - 94.0f;  // 648
    static constexpr float SLIDE_SPEED = 280.0f;  // units per second

    // Hit box: x .. x + 128, y + 54 .. y + 120.
    static constexpr float HIT_W = 128.0f, HIT_TOP = 54.0f, HIT_BOTTOM = 120.0f;

    // The plate on "garage_buttons_bg_tex", under the sign.
    static constexpr float PLATE_TX = 1.0f, PLATE_TY = 1.0f, PLATE_W = 128.0f, PLATE_H = 28.0f;
    static constexpr float PLATE_Y = 92.0f;

    // The sign: frames 24..36 of "garage_buttons_anim_tex" ("gg_buttons_anim_xml"),
    // played forward and back; held on HOLD_FRAME while the pointer stays.
    static constexpr float FPS = 25.0f;
    static constexpr int FIRST_FRAME = 24, LAST_FRAME = 36;
    static constexpr int HOLD_FRAME = FIRST_FRAME + 11;
    static constexpr float SIGN_OFFSET_X = -20.0f, SIGN_OFFSET_Y = -3.0f;

    // The caption "Map" on the sign.
    static constexpr float CAPTION_X = 462.0f, CAPTION_Y = 70.0f, CAPTION_W = 100.0f, CAPTION_H = 30.0f;
    static constexpr float CAPTION_SCALE = 0.9f, CAPTION_ROTATION = 0.1f;
    static constexpr int CAPTION_ALIGN = 10;  // centred, middle
    static constexpr uint32_t CAPTION_COLOUR = 0xFFFFFFFF;

    CRoomMapButton();

    // Below the screen, sliding in, the sign at rest on its first frame.
    void Reset();
    // Slide, hover and sign; true while the pointer is on the button.
    bool Update(float dt, float px, float py);
    bool Contains(float px, float py) const;
    void Draw();

    Sprite plate;
    FrameAnimation sign;
    BitmapFont* font = nullptr;
    float x = X;
    float y = HIDDEN_Y;
    bool slidingIn = true;
    bool hovered = false;
};
