// mission_goals.h — CMissionGoals: the goal boxes at the bottom of a level
// (up to four): have an amount of money (type 0) or gather units of a product.
// Each box counts toward its need; a met goal plays "PartOfMission", sparkles,
// hops up and sinks out of sight, and never counts again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

class BitmapFont;
namespace tinyxml2 { class XMLElement; }

// One goal and its box on the screen.
struct GoalBox {
    static constexpr float WIDTH = 103.0f, HEIGHT = 64.0f;

    // The background is the index-th cell of "MissionBg_tex" (two per row).
    explicit GoalBox(int index);

    // Drawn while not met, and while a met box still slides away.
    bool shown() const { return !complete || sliding; }
    // Strictly inside the box.
    bool contains(float px, float py) const;

    int type = 0;  // 0 = money, else a product type
    int need = 0;
    int progress = 0;
    bool complete = false;
    bool sliding = false;
    int slideDirection = 0;  // -1 up, 1 down
    float x = 0.0f, y = 0.0f;
    float hoverTime = 0.0f;
    Sprite background;
    std::unique_ptr<ParticleSystem> particles;  // own copy of "mis_complete_par"
};

class CMissionGoals {
public:
    static constexpr int MAX_GOALS = 4;
    static constexpr int MONEY = 0;  // the goal type of money
    static constexpr float ROW_Y = 706.0f;
    static constexpr float ROW_CENTRE_X = 685.0f;   // x of goal 0 is this minus GOAL_SHIFT per goal
    static constexpr float GOAL_SHIFT = 54.0f;
    static constexpr float GOAL_SPACING = 108.0f;
    static constexpr float SCREEN_BOTTOM = 768.0f;  // a box sinking below this is gone
    static constexpr float HOP_SPEED = 40.0f;       // pixels per second, up
    static constexpr float SINK_SPEED = 100.0f;     // pixels per second, down
    static constexpr float SPARKLE_X = 51.0f, SPARKLE_Y = 50.0f;
    static constexpr float ICON_X = 15.0f, ICON_Y = 13.0f, ICON_SCALE = 0.7f;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr int ICON_FRAMES = 60;
    static constexpr float FIGURE_X = 68.0f, PROGRESS_Y = 13.0f, NEED_Y = 32.0f;
    static constexpr float FIGURE_SCALE = 0.4f;
    static constexpr uint32_t PROGRESS_COLOUR = 0xFF70482A;
    static constexpr uint32_t NEED_COLOUR = 0xFF2F1C0E;
    static constexpr float TOOLTIP_DELAY = 0.75f;
    static constexpr float TOOLTIP_X = 10.0f, TOOLTIP_Y = -30.0f;

    // The pictures, the font "text" and the completion sparkles from the
    // game's resource manager (each box copies the shared particle system).
    CMissionGoals();
    CMissionGoals(const CMissionGoals&) = delete;
    CMissionGoals& operator=(const CMissionGoals&) = delete;

    // No goals.
    void clear();
    // Appends a goal (ignored once four are set) and places the boxes again.
    void addGoal(int type, int need);
    // The goals of a level: its "Need" children ("Type", "Count"), the first four.
    void build(const tinyxml2::XMLElement* levelElement);

    // delta units of type arrived (money: earned, or spent when negative).
    void count(int type, int delta);
    // Every goal met (true at once without goals).
    bool allComplete() const;

    void update(float dt, float px, float py);
    void draw();

    std::array<GoalBox, MAX_GOALS> goals{GoalBox(0), GoalBox(1), GoalBox(2), GoalBox(3)};
    int goalCount = 0;
    Animation icon;
    BitmapFont* font = nullptr;

private:
    void Complete(GoalBox& goal);
};
