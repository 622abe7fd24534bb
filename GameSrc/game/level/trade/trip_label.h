// trip_label.h — CTripLabel: the little board beside the market road that
// shows, while a car is away, what its cargo will fetch and how much of the
// trip is left: a dial that empties clockwise from twelve o'clock with a hand
// on its edge. It fades in when the car leaves and out when it is back.
#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/sprite.h"

class BitmapFont;

class CTripLabel {
public:
    static constexpr int CAR_PLACES = 3;
    // Top-left corner of the board of car 0, 1, 2 (on the market road).
    static constexpr float PLACES[CAR_PLACES][2] = {{836.0f, 167.0f}, {583.0f, 116.0f}, {322.0f, 65.0f}};
    static constexpr float WIDTH = 128.0f, HEIGHT = 49.0f;
    static constexpr float FADE_RATE = 300.0f;  // alpha per second
    static constexpr float OPAQUE = 255.0f;
    static constexpr float DIAL_X = 20.5f, DIAL_Y = 28.0f;  // the dial's centre on the board
    static constexpr float HAND_X = 21.0f, HAND_Y = 28.0f, HAND_LENGTH = 13.0f;
    static constexpr uint32_t HAND_RGB = 0x0A0A0A;
    static constexpr float HAND_Z = 0.5f;
    static constexpr float VALUE_X = 83.0f, VALUE_Y = 15.0f, VALUE_SCALE = 0.8f;
    static constexpr int QUARTERS = 4;

    // The pictures "car_cost_tex", "car_cost_timer_tex" and the font "money"
    // from the game's resource manager.
    CTripLabel();

    // Puts the board at the place of car index (0..2; others take place 0).
    void place(int carIndex);
    // The car leaves: the board shows value and counts seconds down, fading in.
    void start(int value, float seconds);
    // The car is back: the board fades away.
    void fadeOut();
    void update(float dt);
    void draw();

    // The dial's quarter k (0 top-right, 1 bottom-right, 2 bottom-left, 3
    // top-left) as drawn now; false when the sweep has passed it.
    bool dialQuarter(int k, Quad* quad) const;

    float x = 0.0f, y = 0.0f;
    float alpha = 0.0f;
    bool fadingIn = false, fadingOut = false;
    int value = 0;
    float remaining = 0.0f, total = 0.0f;
    bool dialActive = false;
    float sweep = 0.0f;                // radians from twelve o'clock, clockwise
    float handX = 0.0f, handY = 0.0f;  // the hand's end, from its start

    Sprite panel;
    TexHandle dialTexture = 0;
    float dialRadius = 0.0f;  // half the dial texture's height
    uint32_t colour = 0x00FFFFFF;
    BitmapFont* font = nullptr;

private:
    void Recolour();
};
