// mission_goals.cpp — the level's goal boxes: counting, completion, the hop
// and sink of a met goal, and drawing.
#include "level/panels/mission_goals.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

namespace {

constexpr float ICON_FPS = 1.0f;  // the frames are product types, never played
constexpr int BACKGROUND_COLUMNS = 2;

}  // namespace

GoalBox::GoalBox(int index)
    : background(GameTexture(L"MissionBg_tex"), static_cast<float>(index % BACKGROUND_COLUMNS) * WIDTH,
                 static_cast<float>(index / BACKGROUND_COLUMNS) * HEIGHT, WIDTH, HEIGHT) {}

bool GoalBox::contains(float px, float py) const { return x < px && px < x + WIDTH && y < py && py < y + HEIGHT; }

CMissionGoals::CMissionGoals()
    : icon(GameTexture(L"type_tex"), ICON_FRAMES, ICON_FPS, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    if (!gResourceManager) return;
    font = gResourceManager->GetFont(L"text");
    // The manager hands out one system per name; every box sparkles on its own.
    if (const ParticleSystem* shared = gResourceManager->GetParticles(L"mis_complete_par"))
        for (GoalBox& goal : goals) goal.particles = std::make_unique<ParticleSystem>(shared->preset, shared->sprite);
}

void CMissionGoals::clear() {
    goalCount = 0;
    for (GoalBox& goal : goals) {
        goal.type = goal.need = goal.progress = 0;
        goal.complete = goal.sliding = false;
        goal.slideDirection = 0;
        goal.hoverTime = 0.0f;
        if (goal.particles) goal.particles->Stop(true);
    }
}

void CMissionGoals::addGoal(int type, int need) {
    if (goalCount >= MAX_GOALS) return;
    GoalBox& goal = goals[goalCount++];
    goal.type = type;
    goal.need = need;
    // The row stays centred on the screen's right half for any number of goals.
    for (int i = 0; i < goalCount; ++i) {
        goals[i].x = ROW_CENTRE_X - static_cast<float>(goalCount) * GOAL_SHIFT + GOAL_SPACING * static_cast<float>(i);
        goals[i].y = ROW_Y;
    }
}

void CMissionGoals::build(const tinyxml2::XMLElement* levelElement) {
    clear();
    if (!levelElement) return;
    for (const tinyxml2::XMLElement* need = levelElement->FirstChildElement("Need"); need && goalCount < MAX_GOALS;
         need = need->NextSiblingElement("Need"))
        addGoal(ReadIntAttribute(need, "Type"), ReadIntAttribute(need, "Count"));
}

void CMissionGoals::count(int type, int delta) {
    for (int i = 0; i < goalCount; ++i) {
        GoalBox& goal = goals[i];
        if (goal.type != type || goal.complete) continue;
        // In 64 bits: an authored need or a sum of deliveries may be near the int limits.
        const long long progress = std::max(0LL, static_cast<long long>(goal.progress) + delta);
        if (progress >= goal.need) {
            goal.progress = goal.need;
            Complete(goal);
        } else {
            goal.progress = static_cast<int>(progress);
        }
    }
}

void CMissionGoals::Complete(GoalBox& goal) {
    PlayGameEffect("PartOfMission");
    goal.complete = true;
    if (goal.particles) goal.particles->FireAt(goal.x + SPARKLE_X, goal.y + SPARKLE_Y);
    goal.slideDirection = -1;
    goal.sliding = true;
}

bool CMissionGoals::allComplete() const {
    for (int i = 0; i < goalCount; ++i)
        if (!goals[i].complete) return false;
    return true;
}

void CMissionGoals::update(float dt, float px, float py) {
    const GoalBox* hovered = nullptr;
    for (int i = 0; i < goalCount; ++i) {
        GoalBox& goal = goals[i];
        goal.hoverTime = goal.shown() && goal.contains(px, py) ? goal.hoverTime + dt : 0.0f;
        if (goal.hoverTime > TOOLTIP_DELAY) hovered = &goal;

        if (goal.sliding) {
            const float speed = goal.slideDirection == -1 ? HOP_SPEED : SINK_SPEED;
            goal.y += dt * speed * static_cast<float>(goal.slideDirection);
            // A one-frame hop above the row, then down and out of sight.
            if (goal.slideDirection == -1 && goal.y < ROW_Y)
                goal.slideDirection = 1;
            else if (goal.y > SCREEN_BOTTOM)
                goal.sliding = false;
        }
        if (goal.complete && goal.particles) goal.particles->Update(dt);
    }
    // The tooltip box shows what is requested in this frame only.
    if (hovered && gTooltipBox)
        gTooltipBox->Show(hovered->x + TOOLTIP_X, hovered->y + TOOLTIP_Y, gTexts ? gTexts->GetText(L"GoalMission") : L"");
}

void CMissionGoals::draw() {
    for (int i = 0; i < goalCount; ++i) {
        GoalBox& goal = goals[i];
        if (!goal.shown()) continue;
        goal.background.Render(goal.x, goal.y);
        // Frame 0 of the sheet is the money picture.
        if (goal.type >= 0 && goal.type < ICON_FRAMES) {
            icon.SetFrame(goal.type);
            icon.RenderEx(goal.x + ICON_X, goal.y + ICON_Y, 0.0f, ICON_SCALE);
        }
        if (!font) continue;
        {
            FontStyle style(font, PROGRESS_COLOUR, FIGURE_SCALE);
            font->Print(goal.x + FIGURE_X, goal.y + PROGRESS_Y, TEXT_LEFT, L"%d", goal.progress);
        }
        FontStyle style(font, NEED_COLOUR, FIGURE_SCALE);
        font->Print(goal.x + FIGURE_X, goal.y + NEED_Y, TEXT_LEFT, L"%d", goal.need);
    }
    for (int i = 0; i < goalCount; ++i)
        if (goals[i].particles) goals[i].particles->Render();
}
