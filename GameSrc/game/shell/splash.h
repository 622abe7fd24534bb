// splash.h — CSplash: the two opening pictures. Picture 0 is held, fades out,
// picture 1 fades in and is held; then the splash reports that it is done.
#pragma once

#include "engine/sprite.h"

class CSplash {
public:
    static constexpr int PICTURE_COUNT = 2;
    static constexpr int RESOURCE_GROUP = 9;
    static constexpr float FADE_IN_RATE = 250.0f;   // alpha units per second
    static constexpr float FADE_OUT_RATE = 350.0f;

    explicit CSplash(float holdSeconds);
    // Frees the splash pictures (their resource group).
    ~CSplash();
    CSplash(const CSplash&) = delete;
    CSplash& operator=(const CSplash&) = delete;

    // Advances by d seconds; true once the second picture has been held.
    bool Update(float d);
    // Clears the screen to black and draws the picture.
    void Draw();

    Sprite sprite;
    int direction = -1;
    float alpha = 255.0f;
    int index = 0;
    bool done = false;
    bool holding = true;
    float holdTime;
    float holdElapsed = 0.0f;

private:
    Engine* engine_;
};
