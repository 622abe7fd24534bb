// author_figure.cpp — a floating figure of the authors screen.
#include "screens/help/author_figure.h"

#include <cmath>

#include "engine/engine.h"
#include "shell/game_globals.h"
#include "shell/random.h"

// Assembles a figure from a body, animated parts and a name plate, and floats them together. The
// constructor puts the hot spots of body and parts on the body's middle, so Draw can render them
// at one point with one rotation and scale. It also draws the random amplitudes, speed, direction
// and phase, which Update turns into an offset along an ellipse. Update restarts the triggered
// parts after random pauses.
CAuthorFigure::CAuthorFigure(const Placement& placement, TexHandle texture, FrameRecord* frames, int count,
                             TexHandle plateTexture)
    : place(placement),
      body(texture, 0.0f, 0.0f, 1.0f, 1.0f),
      plate(plateTexture, placement.plateTx, placement.plateTy, placement.plateW, placement.plateH) {
    // The body is frame 0's cell, turned about its middle.
    if (count > 0 && frames) {
        const FrameRecord& r = frames[0];
        body.SetTextureRect(static_cast<float>(r.tx), static_cast<float>(r.ty), static_cast<float>(r.width),
                            static_cast<float>(r.height));
    }
    const float halfW = body.GetWidth() / 2.0f, halfH = body.GetHeight() / 2.0f;
    body.SetHotSpot(halfW, halfH);
    body.SetFlip(place.mirrored, false);
    plate.SetHotSpot(place.plateW / 2.0f, place.plateH / 2.0f);

    for (int i = 0; i < PARTS; ++i) {
        const PartLayout& l = PART_LAYOUTS[i];
        auto part = std::make_unique<FrameAnimation>(texture, nullptr, LOOP_FPS);
        part->ShareFrames(frames, count);
        // Only the part's own frames play; a table too short for them leaves the part still.
        if (l.lastFrame < count) {
            // frameCount is set to one past the last frame, not to the number of frames played:
            // the first part, with frames 1 and 2, gets firstFrame 1 and frameCount 3.
            part->firstFrame = l.firstFrame;
            part->frameCount = l.lastFrame + 1;
            part->SetFrame(l.firstFrame);
        }
        part->fullFrameWidth = l.frameSize;
        part->fullFrameHeight = l.frameSize;
        // The body's middle in the part's own coordinates: with a body 200 wide, a part at bodyX
        // 27 gets 100 - 27 = 73. A mirrored part 100 wide uses 100 - 73 = 27 instead.
        const float hotX = halfW - l.bodyX, hotY = halfH - l.bodyY;
        part->SetHotSpot(place.mirrored ? l.frameSize - hotX : hotX, hotY);
        part->SetFlip(place.mirrored, false);
        part->SetMode(l.looping ? ANIM_FWD | ANIM_LOOP : ANIM_FWD | ANIM_NOLOOP);
        if (l.looping) part->Play();
        parts[i] = std::move(part);
    }

    for (float& t : timers) t = RandomFloat(TRIGGER_MIN, TRIGGER_MAX);
    amplitudeX = RandomFloat(AMPLITUDE_X_MIN, AMPLITUDE_X_MAX);
    amplitudeY = RandomFloat(AMPLITUDE_Y_MIN, AMPLITUDE_Y_MAX);
    angularSpeed = RandomFloat(SPEED_MIN, SPEED_MAX);
    // A negative speed runs the phase below zero, which is why Update compares its absolute value
    // with a full turn.
    if (RandomInt(0, 1) == 0) angularSpeed = -angularSpeed;
    phase = RandomFloat(PHASE_MIN, PHASE_MAX);
}

void CAuthorFigure::Update(float dt) {
    for (auto& part : parts) part->Update(dt);
    phase += dt * angularSpeed;
    // Back to the start after a full turn, whichever way the figure turns.
    if (std::fabs(phase) >= FULL_TURN) phase = 0.0f;
    offsetX = std::sin(phase) * amplitudeX;
    offsetY = std::cos(phase) * amplitudeY;
    for (int k = 0; k < TRIGGERED_PARTS; ++k) {
        // The triggered parts must stand last in PART_LAYOUTS: timers 0 and 1 belong to parts 2
        // and 3.
        FrameAnimation& part = *parts[PARTS - TRIGGERED_PARTS + k];
        // The timer rests while its part plays, so the pause counts from the end of a play.
        if (part.IsPlaying()) continue;
        timers[k] -= dt;
        if (timers[k] > 0.0f) continue;
        timers[k] = RandomFloat(TRIGGER_MIN, TRIGGER_MAX);
        part.SetSpeed(RandomFloat(TRIGGER_FPS_MIN, TRIGGER_FPS_MAX));
        // Rewinds to firstFrame and not to 0, since frame 0 of the shared table is the body.
        part.SetFrame(part.firstFrame);
        part.Play();
    }
}

void CAuthorFigure::Draw() {
    const float x = place.x + offsetX, y = place.y + offsetY;
    body.RenderEx(x, y, place.rotation, place.scale);
    for (auto& part : parts) part->RenderEx(x, y, place.rotation, place.scale);
    const float tilt = place.rotation + (place.mirrored ? MIRRORED_PLATE_TILT : 0.0f);
    // The plate's offset is added as it is, neither turned nor scaled with the figure.
    plate.RenderEx(x + place.plateX, y + place.plateY, tilt, place.scale);
}
