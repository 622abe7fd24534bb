// Fuzzes the frames-document reader of FrameAnimation: any text must give a
// usable animation (missing elements, fewer frames than announced, nonsense
// counts) that plays, flips and draws without touching memory it does not own.
#include "engine/frame_animation.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FrameAnimation anim(nullptr, text.c_str(), 25.0f);
    anim.fullFrameWidth = 100;
    anim.fullFrameHeight = 80;
    for (int n = -2; n < 6; ++n) anim.SetFrame(n);
    anim.SetMode(ANIM_PINGPONG | ANIM_LOOP);
    anim.Play();
    anim.Update(0);
    anim.Update(0.5f);
    anim.SetFlip(true, true);
    anim.Render(10, 10);
    anim.RenderEx(10, 10, 0.5f, 2.0f);
    anim.RenderExSnapped(10, 10, 0, 1.5f);

    FrameAnimation borrower(nullptr, nullptr, 10.0f);
    borrower.ShareFrames(anim);
    borrower.SetFrame(anim.GetFrames() - 1);
    borrower.Render(0, 0);
    return 0;
}
