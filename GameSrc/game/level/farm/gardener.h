// gardener.h — CGardener: the worker of one seed-bed row. It waits at the
// row's right end playing idle animations, walks to a bed to sow or to pick,
// does the job there and walks home again. The row (CGardens) hands it the
// tasks and reacts to what Update reports.
#pragma once

#include <memory>

#include "engine/frame_animation.h"

class CGardener {
public:
    enum State {
        IDLE = 0,
        WALKING_HOME = 1,
        WALKING_TO_SOW = 2,
        WALKING_TO_PICK = 3,
        SOWING = 4,
        PICKING = 5,
        SOWING_DONE = 8,
        PICKING_DONE = 9,
    };
    // What happened during one Update.
    enum Event { NOTHING, ARRIVED_AT_BED, SOWING_FINISHED, PICKING_FINISHED };

    static constexpr float FRAME_WIDTH = 40.0f, FRAME_HEIGHT = 56.0f;
    static constexpr float HOT_X = -38.0f, HOT_Y = -38.0f;
    static constexpr float SPEED = 200.0f;          // pixels per second
    static constexpr float ARRIVE_DISTANCE = 4.0f;
    static constexpr float STEER_DAMPING = 0.7f;
    static constexpr float STEP_OUT_SIDEWAYS = 5.0f;  // pixels sideways before the step-out ends
    static constexpr float STEP_OUT_DEPTH = 15.0f;    // pixels below the reference y
    static constexpr float HOMING_RIGHT = 12.0f;      // x distance that starts homing, walking right
    static constexpr float HOMING_LEFT = 5.0f;        // ... walking left
    static constexpr int WALK_FIRST_FRAME = 101;
    static constexpr int WALK_ROW_FRAMES = 11;
    static constexpr float WALK_FPS = 30.0f;
    static constexpr int SOW_FIRST = 0, SOW_LAST = 12;
    static constexpr int PICK_FIRST = 12, PICK_LAST = 24;
    static constexpr float WORK_FPS = 24.0f;
    static constexpr int SOW_RUNS = 2;                // the sowing animation runs twice
    // Idle: four animations of 25 frames from frame 0, after a pause.
    static constexpr int IDLE_ANIMATIONS = 4;
    static constexpr int IDLE_FRAMES = 25;
    static constexpr float IDLE_FPS = 12.0f;
    static constexpr float IDLE_PAUSE_MIN = 2.0f, IDLE_PAUSE_MAX = 5.0f;

    // The pictures "gardener_wait_walk_tex" and "gardener_put_pick_tex" with
    // their frame documents from the game's resource manager.
    CGardener();

    // Stands at home, idle.
    void PlaceAtHome(float x, float y);
    // Takes a task: walks to (tx, ty) to sow (or to pick) bed.
    void StartTask(int bed, bool sow, float tx, float ty);
    // Takes a task or walking home only when idle or already walking home.
    bool CanTakeTask() const { return state == IDLE || state == WALKING_HOME; }
    Event Update(float dt);
    void Draw();

    float x = 0.0f, y = 0.0f;
    float homeX = 0.0f, homeY = 0.0f;
    int targetBed = -1;
    int state = IDLE;
    float velocityX = 0.0f, velocityY = 0.0f;

    // The walk under way.
    float startX = 0.0f, startY = 0.0f;
    float targetX = 0.0f, targetY = 0.0f;
    bool walkingRight = false;
    bool homing = false;

    // The animation shown: frames first..last of one picture, its own clock.
    bool onWorkPicture = false;
    int firstFrame = 0, lastFrame = 0;
    float fps = 1.0f;
    float animationTime = 0.0f;
    int frame = 0;
    bool mirrored = false;
    float idlePause = 0.0f;  // seconds of standing before the next idle animation

    std::unique_ptr<FrameAnimation> waitWalk;
    std::unique_ptr<FrameAnimation> putPick;

private:
    void StartWalk(float tx, float ty);
    void Walk(float dt);
    void ChooseWalkRow();
    void StartIdle();
    void UpdateIdle(float dt);
};
