// frame_animation.h — FrameAnimation: a sprite whose frames are trimmed pieces
// of a packed texture, listed with their offsets in a frames document
// (<Frames NumFrames="n"><frame X= Y= TX= TY= Width= Height=/>...</Frames>).
#pragma once

#include <cstdint>

#include "animation.h"
#include "sprite.h"

// One frame: where the trimmed piece sits inside the full frame, where it is
// on the texture, and its size.
struct FrameRecord {
    int32_t x, y;
    int32_t tx, ty;
    int32_t width, height;
};

class FrameAnimation : public Sprite {
public:
    // framesDocument is the XML text (may be null: one frame, no table).
    FrameAnimation(TexHandle texture, const char* framesDocument, float fps);
    ~FrameAnimation() override;
    FrameAnimation(const FrameAnimation&) = delete;
    FrameAnimation& operator=(const FrameAnimation&) = delete;

    void Play();
    void Stop() { playing = false; }
    void Resume() { playing = true; }
    void SetMode(int newMode);
    void SetSpeed(float fps);
    void SetFrame(int n);
    void Update(float seconds);

    // Draw the current frame's piece at its offset inside the full frame
    // (mirrored inside the full frame when flipped).
    void Render(float x, float y);
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
    void RenderExSnapped(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);

    // Uses another animation's frame table (not freed by this animation).
    void ShareFrames(const FrameAnimation& owner);
    void ShareFrames(FrameRecord* table, int count);

    bool IsPlaying() const { return playing; }
    int GetFrame() const { return currentFrame; }
    int GetFrames() const { return frameCount; }
    int GetMode() const { return mode; }
    const FrameRecord* GetFrameRecord(int n) const;

    FrameRecord* frames = nullptr;  // the frame table (owned unless borrowed)
    bool playing = false;
    float secondsPerFrame;
    float timer = -1.0f;
    int32_t mode = ANIM_LOOP;
    int32_t delta = 1;
    int32_t frameCount = 1;
    int32_t firstFrame = 0;
    int32_t currentFrame = 0;
    float fullFrameWidth = 0, fullFrameHeight = 0;  // untrimmed frame size, for flipping
    bool framesBorrowed = false;

private:
    void FreeFrames();
    // Moves the hot spot by the current frame's offset for one draw.
    float OffsetHotX() const;
    float OffsetHotY() const;

    int32_t tableSize_ = 0;  // records in the table (frameCount may be set lower by callers)
};
