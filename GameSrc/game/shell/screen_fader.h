// screen_fader.h — CScreenFader, the black quad over the whole screen that
// every change of screen fades through: it darkens to full black (where the
// new state takes effect) and brightens again.
#pragma once

#include "engine/engine.h"

class CScreenFader {
public:
    static constexpr float FADE_RATE = 400.0f;  // alpha units per second

    // Created active at full black and brightening: the program opens with a fade from black.
    CScreenFader();
    ~CScreenFader();
    CScreenFader(const CScreenFader&) = delete;
    CScreenFader& operator=(const CScreenFader&) = delete;

    // Spans x 0..1024, or -172..1196 when wide; y 0..768.
    void SetSize(bool wide);
    // Starts a transition: darkening from alpha 0 (direction stays +1 between fades).
    void Restart();
    // Advances by dt seconds while active; true in the update that reaches full black.
    bool Update(float dt);
    void Draw();

    Quad quad;
    bool active = true;
    float alpha = 255.0f;
    int direction = -1;  // +1 darkening, -1 brightening

private:
    void SetColour();
    Engine* engine_;
};
