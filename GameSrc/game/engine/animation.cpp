// animation.cpp — Animation: grid frames that run along the first row from the
// start position and continue from the left edge of the following rows.
#include "animation.h"

namespace animation_playback {

float SecondsPerFrame(Engine* engine, float fps) {
    if (fps == 0.0f) {
        engine->System_Log(L"FPS=0!!!");
        return 1.0f;
    }
    return 1.0f / fps;
}

int WrapFrame(int n, int first, int count) {
    const int span = count - first;
    if (span <= 0) return first;
    int offset = (n - first) % span;
    if (offset < 0) offset += span;
    return first + offset;
}

}  // namespace animation_playback

Animation::Animation(TexHandle texture, int frames, float fps, float x, float y, float w, float h)
    : Sprite(texture, x, y, w, h), frameCount(frames), originX(x), originY(y) {
    imageWidth = texture ? engine->Texture_GetWidth(texture, true) : 0;
    secondsPerFrame = animation_playback::SecondsPerFrame(engine, fps);
    if (imageWidth == 0) {
        engine->System_Log(L"NULL texture!");
    } else {
        SetFrame(0);
    }
}

void Animation::Play() { animation_playback::Play(*this); }

void Animation::SetMode(int newMode) { animation_playback::SetMode(*this, newMode); }

void Animation::SetSpeed(float fps) { secondsPerFrame = animation_playback::SecondsPerFrame(engine, fps); }

void Animation::Update(float seconds) { animation_playback::Update(*this, seconds); }

void Animation::SetFrame(int n) {
    currentFrame = animation_playback::WrapFrame(n, firstFrame, frameCount);
    float x = originX + width * static_cast<float>(currentFrame);
    float y = originY;
    const int cell = static_cast<int>(RoundHalfEven(width));
    if (x > static_cast<float>(imageWidth) - width && cell > 0 && imageWidth >= cell) {
        // Past the end of the first row: continue on the next rows from the left.
        const int columns = imageWidth / cell;
        const int framesOnFirstRow = static_cast<int>(RoundHalfEven(static_cast<float>(imageWidth) - originX)) / cell;
        const int m = currentFrame - framesOnFirstRow;
        x = width * static_cast<float>(m % columns);
        y = originY + height * static_cast<float>(m / columns + 1);
    }
    SetTextureRect(x, y, width, height, false);
}
