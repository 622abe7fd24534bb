// tutorial_spotlight.cpp — the darkened screen with its round hole.
#include "screens/tutorial/tutorial_spotlight.h"

#include "shell/backdrop.h"
#include "shell/game_globals.h"

namespace {

// Darkens the screen with a scaled disc picture and four bands that fit around the disc's square.
// MoveTo records a target; Update then shrinks the disc to nothing, switches to the new position
// while it has no size, and grows it to the target scale. Reset and Update recompute the bands
// from the position and scale, and Draw renders the stored quads.
void SetBand(Quad& q, float left, float top, float right, float bottom) {
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
    }
}

}  // namespace

CTutorialSpotlight::CTutorialSpotlight() : disc(GameTexture(L"tutorial_fader_tex"), 0.0f, 0.0f, DISC_SIZE, DISC_SIZE) {
    // The hot spot in the middle makes x and y the hole's centre, which is what RebuildBands
    // assumes when it measures half a disc to each side.
    disc.SetHotSpot(DISC_HOT, DISC_HOT);
    disc.SetColor(DISC_COLOUR);
    for (Quad& q : bands) {
        q.tex = 0;
        q.blend = BLEND_DEFAULT;
        for (Vertex& v : q.v) {
            v.col = BAND_COLOUR;
            v.z = BAND_Z;
        }
    }
    Reset(0.0f);
}

void CTutorialSpotlight::Reset(float s) {
    phase = SETTLED;
    scale = targetScale = s;
    // With scale 0 the right band alone runs from -512 to 1054, so the screen is wholly dark, not
    // clear. Only a negative scale stops the drawing.
    x = targetX = OFF_SCREEN;
    y = targetY = OFF_SCREEN;
    RebuildBands();
}

void CTutorialSpotlight::MoveTo(float newX, float newY, float s) {
    targetX = newX;
    targetY = newY;
    targetScale = s;
    if (targetX == x && targetY == y && phase == SETTLED) scale = s;
    else phase = SHRINKING;
    // Reset also overwrites the targets stored above and settles the phase, so no closing movement
    // is played.
    if (s == HIDDEN) Reset(HIDDEN);
}

void CTutorialSpotlight::Update(float dt) {
    if (phase == SETTLED) return;
    const float v = SCALE_SPEED * dt;
    if (phase == SHRINKING) {
        // A hole of scale 1 with dt 0.1 loses 0.22 per update and closes on the fifth. Coming from
        // HIDDEN or 0 the test holds at once, so the hole opens without closing first.
        if (scale - v <= 0.0f) {
            phase = GROWING;
            scale = 0.0f;
            x = targetX;
            y = targetY;
        } else {
            scale -= v;
        }
    } else if (phase == GROWING) {
        if (scale + v >= targetScale) {
            phase = SETTLED;
            scale = targetScale;
        } else {
            scale += v;
        }
    }
    if (scale >= 0.0f) RebuildBands();
}

void CTutorialSpotlight::RebuildBands() {
    // At scale 1 half is 256, so a centre of (400, 300) leaves the square 144 to 656 by 44 to 556
    // to the disc.
    const float half = DISC_SIZE * scale * 0.5f;
    SetBand(bands[LEFT], BAND_LEFT, 0.0f, x - half, SCREEN_HEIGHT);
    SetBand(bands[RIGHT], x + half, 0.0f, BAND_RIGHT, SCREEN_HEIGHT);
    SetBand(bands[TOP], x - half, 0.0f, x + half, y - half);
    SetBand(bands[BOTTOM], x - half, y + half, x + half, SCREEN_HEIGHT);
}

void CTutorialSpotlight::Draw() {
    if (scale < 0.0f || !gEngine) return;
    for (const Quad& q : bands) gEngine->Gfx_RenderQuad(&q);
    disc.RenderEx(x, y, 0.0f, scale, scale);
}
