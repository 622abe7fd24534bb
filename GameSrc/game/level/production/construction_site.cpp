// construction_site.cpp — planks, falling signs, hammer and smoke.
#include "level/production/construction_site.h"

#include <algorithm>
#include <cstdint>

#include "level/level_pictures.h"
#include "shell/backdrop.h"
#include "shell/colour.h"

namespace {

// Moves value toward target by step at most.
float MoveToward(float value, float target, float step) {
    // Stops exactly on the target instead of passing it, and Update relies on that when it
    // compares the offsets with ==. From 3 toward 10 in steps of 4 it gives 7, then 10.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

CConstructionSite::CConstructionSite()
    : back(GameTexture(L"construct_back_tex"), 0.0f, 0.0f, PLANK_WIDTH, PLANK_HEIGHT),
      front(GameTexture(L"construct_front_tex"), 0.0f, 0.0f, PLANK_WIDTH, PLANK_HEIGHT),
      workingSign(GameTexture(L"construct_working_tex"), 0.0f, 0.0f, WORKING_SIGN_WIDTH, WORKING_SIGN_HEIGHT),
      postSign(GameTexture(L"construct_znak_tex"), 0.0f, 0.0f, POST_SIGN_WIDTH, POST_SIGN_HEIGHT) {
    // The planks hang by their left edge, so they stay put while the revealed width grows to the
    // right.
    back.SetHotSpot(0.0f, PLANK_HOT_Y);
    front.SetHotSpot(0.0f, PLANK_HOT_Y);
    // Both signs hang by the middle of their lower edge, so their offsets say where the foot is.
    workingSign.SetHotSpot(WORKING_SIGN_WIDTH / 2, WORKING_SIGN_HEIGHT);
    postSign.SetHotSpot(POST_SIGN_WIDTH / 2, POST_SIGN_HEIGHT);
    smoke = LoadLevelAnimation(L"construct_smoke_tex",
                               {SMOKE_FRAMES, SMOKE_FPS, SMOKE_WIDTH, SMOKE_HEIGHT, SMOKE_WIDTH / 2, SMOKE_HEIGHT / 2});
    hammer = LoadLevelAnimation(L"construct_molot_tex",
                                {HAMMER_FRAMES, HAMMER_FPS, HAMMER_WIDTH, HAMMER_HEIGHT, HAMMER_WIDTH / 2, HAMMER_HEIGHT / 2});
    // Only the smoke plays by itself; the hammer's frame is chosen in AdvanceHammer and set when
    // drawing.
    if (smoke) {
        smoke->SetMode(ANIM_LOOP);
        smoke->Play();
    }
}

void CConstructionSite::Start(float siteX, float siteY) {
    x = siteX;
    y = siteY;
    started = true;
    // Every flag and counter is reset, so the same site can serve the next upgrade.
    firstHalfDone = midpointReported = done = false;
    revealWidth = 0.0f;
    // Drawing adds y again, so the signs begin at the same screen height wherever the site stands.
    postOffset = -y - POST_START;
    plateOffset = -y - PLATE_START;
    // Counts down to 0: the upper half brings the smoke in, the lower half fades everything out.
    progress = 2.0f * FADE_UNITS;
    smokeAlpha = 0.0f;
    fadeAlpha = FULL_ALPHA;
    hammerFrame = 0;
    hammerStep = 1;
    hammerTimer = 0.0f;
}

// Planks and signs must all be at rest before the hammer and the countdown begin, in the following
// call. Midpoint and Done are each returned once per Start.
CConstructionSite::Event CConstructionSite::Update(float dt) {
    if (!Running()) return Event::None;
    if (!firstHalfDone) {
        revealWidth = std::min(revealWidth + REVEAL_RATE * dt, PLANK_WIDTH);
        postOffset = MoveToward(postOffset, POST_REST, POST_SPEED * dt);
        plateOffset = MoveToward(plateOffset, PLATE_REST, PLATE_SPEED * dt);
        firstHalfDone = revealWidth >= PLANK_WIDTH && postOffset == POST_REST && plateOffset == PLATE_REST;
        return Event::None;
    }
    AdvanceHammer(dt);
    if (smoke) smoke->Update(dt);
    progress -= PROGRESS_RATE * dt;
    if (progress > FADE_UNITS) {
        // The smoke is at 0 when the countdown starts, half strength at 1.5 fade units and full at
        // 1.
        smokeAlpha = (2.0f * FADE_UNITS - progress) / FADE_UNITS * FULL_ALPHA;
        return Event::None;
    }
    // Tested before the fade, so even a long frame that passes both marks reports Midpoint first
    // and Done in the next call.
    if (!midpointReported) {
        // The midpoint comes alone in its frame: the level changes before anything fades.
        midpointReported = true;
        smokeAlpha = FULL_ALPHA;
        return Event::Midpoint;
    }
    if (progress > 0.0f) {
        fadeAlpha = smokeAlpha = progress / FADE_UNITS * FULL_ALPHA;
        return Event::None;
    }
    fadeAlpha = smokeAlpha = 0.0f;
    done = true;
    return Event::Done;
}

// The first pass plays every frame once; then the hammer swings back and
// forth over the frames from HAMMER_LOOP_FIRST to the last.
void CConstructionSite::AdvanceHammer(float dt) {
    hammerTimer += dt;
    const float secondsPerFrame = 1.0f / HAMMER_FPS;
    // A loop and not a single step, so a long frame catches up on several hammer frames; the
    // remainder carries over.
    while (hammerTimer >= secondsPerFrame) {
        hammerTimer -= secondsPerFrame;
        // The lower bound is tested only on the way back, which lets the first pass run from frame
        // 0. With 10 frames and a loop start of 4 it would go 0 to 9, back to 4, then up again.
        if (hammerFrame + hammerStep >= HAMMER_FRAMES) hammerStep = -1;
        else if (hammerStep < 0 && hammerFrame + hammerStep < HAMMER_LOOP_FIRST) hammerStep = 1;
        hammerFrame += hammerStep;
    }
}

void CConstructionSite::DrawBack() {
    if (!Running() || !back.GetTexture()) return;
    // Cutting the texture to the revealed width uncovers the planks from left to right.
    back.SetTextureRect(0.0f, 0.0f, revealWidth, PLANK_HEIGHT);
    back.SetColor(WhiteWithAlpha(fadeAlpha));
    back.Render(x - PLANK_LEFT, y);
}

void CConstructionSite::DrawFront() {
    if (!Running()) return;
    if (front.GetTexture()) {
        front.SetTextureRect(0.0f, 0.0f, revealWidth, PLANK_HEIGHT);
        front.SetColor(WhiteWithAlpha(fadeAlpha));
        front.Render(x - PLANK_LEFT, y);
    }
    postSign.SetColor(WhiteWithAlpha(fadeAlpha));
    RenderPicture(&postSign, x + POST_X, y + postOffset);
    workingSign.SetColor(WhiteWithAlpha(fadeAlpha));
    RenderPicture(&workingSign, x + PLATE_X, y + plateOffset);
    if (!firstHalfDone) return;
    if (hammer) {
        hammer->SetFrame(hammerFrame);
        // The weaker of the two wins: the frame's own alpha until the midpoint, then also the
        // common fade.
        hammer->SetColor(WhiteWithAlpha(std::min(HammerAlpha(hammerFrame), fadeAlpha)));
        RenderPicture(hammer.get(), x, y);
    }
    if (smoke) {
        // Has its own alpha, since the smoke thickens while the planks are still at full strength.
        // Drawn last, it covers the hammer and signs.
        smoke->SetColor(WhiteWithAlpha(smokeAlpha));
        RenderPicture(smoke.get(), x, y);
    }
}
