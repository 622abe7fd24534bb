// tutorial_arrow.cpp — the pointing arrow.
#include "screens/tutorial/tutorial_arrow.h"

#include "shell/backdrop.h"

// Plays a single looping animation and mirrors it to serve four directions. Place stores the
// target point and picks the matching flip and offset, Update advances the frames, and Draw adds
// the offset to the point.
CTutorialArrow::CTutorialArrow()
    : animation(GameTexture(L"tutorial_arrow_tex"), FRAMES, FPS, 0.0f, 0.0f, FRAME_SIZE, FRAME_SIZE) {
    animation.SetMode(ANIM_PINGPONG | ANIM_LOOP);
    animation.Play();
}

void CTutorialArrow::Place(float px, float py, int newAlign) {
    x = px;
    y = py;
    align = newAlign;
    // Mirroring moves the tip to the other side of the 64-unit frame, so the offset has to change
    // with the flip. With x 100, case 0 draws from 92 and case 1 from 44.
    switch (newAlign) {
        case 0:
            dx = NEAR_OFFSET, dy = TOP_OFFSET;
            animation.SetFlip(false, false);
            break;
        case 1:
            dx = FAR_OFFSET, dy = TOP_OFFSET;
            animation.SetFlip(true, false);
            break;
        case 2:
            dx = NEAR_OFFSET, dy = BOTTOM_OFFSET;
            animation.SetFlip(false, true);
            break;
        case 3:
            dx = FAR_OFFSET, dy = BOTTOM_OFFSET;
            animation.SetFlip(true, true);
            break;
        default:
            break;
    }
}

void CTutorialArrow::Update(float dt) { animation.Update(dt); }

void CTutorialArrow::Draw() { animation.Render(x + dx, y + dy); }
