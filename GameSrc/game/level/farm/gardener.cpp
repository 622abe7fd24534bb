// gardener.cpp — the row's gardener: its walk, its jobs and its idling.
#include "level/farm/gardener.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/random.h"

namespace {

// Runs one worker as a state machine: idle, walking to a bed, working there, walking home.
// StartTask sets the state and the walk's target, and Update then moves the figure, picks the
// frame and returns an event on arrival and at the end of a job. Walking home needs no task:
// Update starts it itself and returns to idle on reaching home. All states share the same frame
// range, clock and position, so each change of state has to set them anew.
constexpr float DEGREES_PER_SECTOR = 22.5f;
constexpr float PI = 3.14159265f;

float RandomBetween(float low, float high) {
    // Without an engine the midpoint is used, so an idle pause is then 3.5 s.
    return gEngine ? gEngine->Random_Float(low, high) : (low + high) / 2.0f;
}

std::unique_ptr<FrameAnimation> LoadAnimation(const wchar_t* texture, const wchar_t* frames) {
    const char* document = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(frames)) : nullptr;
    auto animation = std::make_unique<FrameAnimation>(GameTexture(texture), document, 1.0f);
    animation->SetHotSpot(CGardener::HOT_X, CGardener::HOT_Y);
    return animation;
}

void Normalise(float& vx, float& vy) {
    const float length = std::hypot(vx, vy);
    if (length > 0.0f) {
        vx /= length;
        vy /= length;
    }
}

// The animation row of a movement sector (0 up, 8 down, negative on the left).
int WalkRow(int sector) {
    // Even sectors use rows 0 to 4 and odd ones rows 5 to 8: sector 4 gives row 2, sector 3 gives
    // 3 / 2 + 5 = 6. The sign is dropped because the left side is drawn by mirroring the right.
    const int m = std::abs(sector);
    if (m == 0) return 0;
    return m % 2 == 0 ? m / 2 : m / 2 + 5;
}

}  // namespace

CGardener::CGardener()
    : waitWalk(LoadAnimation(L"gardener_wait_walk_tex", L"gardener_wait_walk_xml")),
      putPick(LoadAnimation(L"gardener_put_pick_tex", L"gardener_put_pick_xml")) {}

void CGardener::PlaceAtHome(float hx, float hy) {
    homeX = x = hx;
    homeY = y = hy;
    targetBed = -1;
    StartIdle();
}

void CGardener::StartIdle() {
    state = IDLE;
    onWorkPicture = false;
    mirrored = false;
    firstFrame = lastFrame = frame = 0;
    fps = IDLE_FPS;
    animationTime = 0.0f;
    idlePause = RandomBetween(IDLE_PAUSE_MIN, IDLE_PAUSE_MAX);
}

void CGardener::UpdateIdle(float dt) {
    // A positive pause means standing; once it has run out, the later updates play the chosen
    // animation until a new pause is drawn.
    if (idlePause > 0.0f) {
        idlePause -= dt;
        if (idlePause > 0.0f) return;
        // One of the idle animations; each starts and ends standing.
        const int which = RandomInt(0, IDLE_ANIMATIONS - 1);
        firstFrame = which * IDLE_FRAMES;
        // Here lastFrame is one past the end, unlike in walking and working: which = 2 plays
        // frames 50 to 74 and stops on reaching 75.
        lastFrame = firstFrame + IDLE_FRAMES;
        frame = firstFrame;
        animationTime = 0.0f;
        return;
    }
    animationTime += dt;
    frame = firstFrame + static_cast<int>(animationTime * fps);
    if (frame >= lastFrame) {
        frame = 0;
        firstFrame = lastFrame = 0;
        idlePause = RandomBetween(IDLE_PAUSE_MIN, IDLE_PAUSE_MAX);
    }
}

// Does not check the state itself, so the caller must ask CanTakeTask first; a call in the middle
// of a job would drop that job without its finishing event. A walk home is simply turned round
// from the current position.
void CGardener::StartTask(int bed, bool sow, float tx, float ty) {
    targetBed = bed;
    state = sow ? WALKING_TO_SOW : WALKING_TO_PICK;
    StartWalk(tx, ty);
}

void CGardener::StartWalk(float tx, float ty) {
    startX = x;
    startY = y;
    targetX = tx;
    targetY = ty;
    walkingRight = tx > x;
    homing = false;
    velocityX = velocityY = 0.0f;
    onWorkPicture = false;
    firstFrame = WALK_FIRST_FRAME;
    lastFrame = WALK_FIRST_FRAME + WALK_ROW_FRAMES - 1;
    fps = WALK_FPS;
    animationTime = 0.0f;
    frame = WALK_FIRST_FRAME;
}

void CGardener::Walk(float dt) {
    const float toX = targetX - x, toY = targetY - y;
    const float distance = std::hypot(toX, toY);
    const float step = SPEED * dt;
    // With dt = 0.03 the step is 6 pixels, so a target 5 pixels away is reached now. Returning
    // here also keeps the divisions by distance below away from zero.
    if (distance <= ARRIVE_DISTANCE || distance <= step) {
        // Also a step that would pass the target lands on it.
        x = targetX;
        y = targetY;
        velocityX = velocityY = 0.0f;
        return;
    }

    const float referenceY = walkingRight ? targetY : startY;
    // A walk first leaves the line of beds downwards. This phase ends after 5 pixels sideways or
    // 15 below the reference height, which is the target's y going right and the start's y going
    // left.
    const bool steppingOut = std::fabs(x - startX) < STEP_OUT_SIDEWAYS && y < referenceY + STEP_OUT_DEPTH;
    // Once set, homing stays on until the next StartWalk, so the figure cannot fall back to the
    // fixed course near its target.
    if (!homing && !steppingOut && std::fabs(toX) < (walkingRight ? HOMING_RIGHT : HOMING_LEFT)) homing = true;

    if (homing) {
        velocityX = (velocityX + toX / distance) * STEER_DAMPING;
        velocityY = (velocityY + toY / distance) * STEER_DAMPING;
    } else if (steppingOut) {
        float sx = walkingRight ? 5.0f : -3.0f, sy = walkingRight ? 15.0f : 20.0f;
        Normalise(sx, sy);
        velocityX = (velocityX + sx) * STEER_DAMPING;
        velocityY = (velocityY + sy) * STEER_DAMPING;
    } else {
        float ax = 20.0f, ay = 4.0f;
        Normalise(ax, ay);
        const float sign = walkingRight ? 1.0f : -1.0f;
        velocityX += sign * ax;
        velocityY += sign * ay;
    }
    // Normalising makes the move exactly SPEED * dt long, whichever branch steered.
    Normalise(velocityX, velocityY);
    x += velocityX * step;
    y += velocityY * step;
    ChooseWalkRow();
}

// The walking frames follow the velocity's direction sector.
void CGardener::ChooseWalkRow() {
    if (velocityX == 0.0f && velocityY == 0.0f) return;
    // The angle is 0 for up, 90 for right and negative for left. Velocity (1, 0) gives 90 / 22.5 =
    // sector 4, row 2, so frames 123 to 133; (-1, 0) gives sector -4 and the same frames mirrored.
    const float degrees = std::atan2(velocityX, -velocityY) * 180.0f / PI;
    const int sector = static_cast<int>(std::lround(degrees / DEGREES_PER_SECTOR));
    mirrored = sector < 0;
    firstFrame = WALK_FIRST_FRAME + WalkRow(sector) * WALK_ROW_FRAMES;
    lastFrame = firstFrame + WALK_ROW_FRAMES - 1;
}

CGardener::Event CGardener::Update(float dt) {
    switch (state) {
    case IDLE:
        UpdateIdle(dt);
        return NOTHING;
    case WALKING_HOME:
    case WALKING_TO_SOW:
    case WALKING_TO_PICK: {
        Walk(dt);
        animationTime += dt;
        frame = firstFrame + static_cast<int>(animationTime * fps) % WALK_ROW_FRAMES;
        // Exact comparison works because Walk assigns the target itself on arrival.
        if (x != targetX || y != targetY) return NOTHING;
        if (state == WALKING_HOME) {
            StartIdle();
            return NOTHING;
        }
        const bool sow = state == WALKING_TO_SOW;
        state = sow ? SOWING : PICKING;
        onWorkPicture = true;
        mirrored = false;
        firstFrame = sow ? SOW_FIRST : PICK_FIRST;
        lastFrame = sow ? SOW_LAST : PICK_LAST;
        fps = WORK_FPS;
        animationTime = 0.0f;
        frame = firstFrame;
        return ARRIVED_AT_BED;
    }
    case SOWING:
    case PICKING: {
        animationTime += dt;
        // A run shows every frame from the first to the last, both included.
        const int span = lastFrame - firstFrame + 1;
        const int runs = state == SOWING ? SOW_RUNS : 1;
        // Sowing lasts 13 * 2 = 26 steps at 24 per second, about 1.08 s; picking is one run of 13,
        // about 0.54 s.
        const int steps = static_cast<int>(animationTime * fps);
        if (steps < span * runs) {
            frame = firstFrame + steps % span;
            return NOTHING;
        }
        // The job is over (states 8 and 9 last no longer than this): home again.
        const bool sow = state == SOWING;
        state = WALKING_HOME;
        // The bed number is lost before the event is returned, so a caller that needs it must read
        // targetBed before calling Update.
        targetBed = -1;
        StartWalk(homeX, homeY);
        return sow ? SOWING_FINISHED : PICKING_FINISHED;
    }
    default:
        return NOTHING;
    }
}

void CGardener::Draw() {
    FrameAnimation& picture = onWorkPicture ? *putPick : *waitWalk;
    // A frame beyond the loaded picture's count leaves the previous frame showing.
    if (frame < picture.GetFrames()) picture.SetFrame(frame);
    picture.SetFlip(mirrored, false);
    picture.Render(x, y);
}
