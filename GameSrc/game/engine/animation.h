// animation.h — Animation: a sprite whose frames lie in a grid on its texture,
// along the first row from the start position and on from the left edge of
// the following rows. Also the playback rules it shares with FrameAnimation.
#pragma once

#include <cstdint>

#include "sprite.h"

// Playback mode bits.
enum AnimationMode {
    ANIM_FWD = 0,
    ANIM_REV = 1,
    ANIM_PINGPONG = 2,
    ANIM_NOPINGPONG = 0,
    ANIM_LOOP = 4,
    ANIM_NOLOOP = 0,
};

class Animation : public Sprite {
public:
    Animation(TexHandle texture, int frames, float fps, float x, float y, float w, float h);

    // Starts playing from the current frame.
    void Play();
    void Stop() { playing = false; }
    void Resume() { playing = true; }
    void SetMode(int newMode);
    void SetSpeed(float fps);
    void SetFrame(int n);
    // Advances by whole frames at the fps rate; stops in the non-looping modes.
    void Update(float seconds);

    bool IsPlaying() const { return playing; }
    int GetFrame() const { return currentFrame; }
    int GetFrames() const { return frameCount; }
    int GetMode() const { return mode; }

    int32_t imageWidth;      // the texture's image width (frame source)
    bool playing = false;
    float secondsPerFrame;
    float timer = -1.0f;     // -1: the next Update starts the timer at 0
    int32_t mode = ANIM_LOOP;
    int32_t delta = 1;       // step to the next frame, +1 or -1
    int32_t frameCount;
    int32_t firstFrame = 0;  // frames first .. count - 1 play
    int32_t currentFrame = 0;

private:
    float originX, originY;  // the construction rectangle's position: frame 0
};

// The playback rules shared by Animation and FrameAnimation; each class passes
// itself and uses its own SetFrame.
namespace animation_playback {

// Seconds per frame for fps (logs "FPS=0!!!" and plays one frame a second for 0).
float SecondsPerFrame(Engine* engine, float fps);

template <class Anim>
void Play(Anim& a) {
    a.timer = -1.0f;
    a.playing = true;
    a.delta = (a.mode & ANIM_REV) ? -1 : 1;
}

template <class Anim>
void SetMode(Anim& a, int mode) {
    if (mode == a.mode) return;
    a.mode = mode;
    if (mode & ANIM_REV) {
        a.delta = -1;
        a.SetFrame(a.frameCount - 1);
    } else {
        a.delta = 1;
    }
}

template <class Anim>
void Update(Anim& a, float seconds) {
    if (!a.playing) return;
    a.timer = (a.timer == -1.0f) ? 0.0f : a.timer + seconds;
    while (a.timer >= a.secondsPerFrame) {
        if (a.currentFrame < a.firstFrame) a.currentFrame = a.firstFrame;
        a.timer -= a.secondsPerFrame;
        if (a.playing) a.SetFrame(a.currentFrame + a.delta);
        const int next = a.currentFrame + a.delta;
        if (next == a.frameCount) {
            switch (a.mode) {
            case 0: case 3: a.playing = false; break;
            case 2: case 6: case 7: a.delta = -a.delta; break;
            default: break;  // 1, 4, 5: the loop wraps through SetFrame
            }
        } else if (next == a.firstFrame) {
            switch (a.mode) {
            case 1: case 2: a.playing = false; break;
            case 3: case 6: case 7: a.delta = -a.delta; break;
            default: break;  // 0, 4, 5
            }
        }
    }
}

// Frame n wrapped into the playing range first .. count - 1.
int WrapFrame(int n, int first, int count);

}  // namespace animation_playback
