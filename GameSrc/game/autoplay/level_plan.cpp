// level_plan.cpp — the level's needs from its goals down to its crops.
#include "autoplay/level_plan.h"

#include <algorithm>

#include "level/building.h"
#include "level/buildings.h"
#include "level/gardens.h"
#include "level/mission_goals.h"
#include "level/warehouse_store.h"
#include "shell/game_globals.h"

namespace {

bool Valid(int type) { return type > 0 && type < LevelPlan::TYPES; }

void CountPending(std::array<int, LevelPlan::TYPES>& pending) {
    if (gBuildings) {
        for (int i = 0; i < gBuildings->Count(); ++i) {
            const CBuilding* b = gBuildings->At(i);
            if (b->level == 0 || b->kind.recipeCount == 0) continue;
            const int out = b->CurrentRecipe().output;
            if (Valid(out) && (b->busy || b->working || b->pileWaiting)) pending[out] += b->outputCount;
        }
    }
    if (gGardens) {
        for (const GardenRow& row : gGardens->rows)
            for (const SeedBed& bed : row.beds) {
                if (bed.pickedType > 0 && Valid(bed.pickedType)) ++pending[bed.pickedType];
                else if (bed.cropType > 0 && Valid(bed.cropType)) ++pending[bed.cropType];
            }
    }
}

}  // namespace

int LevelPlan::MakerOf(int type, int* recipe) {
    if (!gBuildings) return -1;
    for (int i = 0; i < gBuildings->Count(); ++i) {
        const CBuilding* b = gBuildings->At(i);
        for (int r = 0; r < b->kind.recipeCount; ++r)
            if (b->kind.recipes[r].output == type) {
                if (recipe) *recipe = r;
                return i;
            }
    }
    return -1;
}

void LevelPlan::Compute() {
    make.fill(0);
    pending.fill(0);
    money = 0;
    std::array<int, TYPES> goal{};
    if (gMissionGoals) {
        for (int g = 0; g < gMissionGoals->goalCount; ++g) {
            const GoalBox& box = gMissionGoals->goals[g];
            if (box.complete) continue;
            if (box.type == CMissionGoals::MONEY) money += box.need - box.progress;
            else if (Valid(box.type)) goal[box.type] += box.need - box.progress;
        }
    }
    CountPending(pending);

    // Outputs before inputs: a product's demand is final once every product
    // made from it has passed its demand down. Recipes form chains a few
    // steps deep, so passing the demand down TYPES times reaches every crop.
    std::array<int, TYPES> downstream{};
    for (int pass = 0; pass < TYPES; ++pass) {
        std::array<int, TYPES> next{};
        for (int type = 1; type < TYPES; ++type) {
            const int stock = gWarehouseStore ? gWarehouseStore->countOf(type) : 0;
            make[type] = std::max(0, goal[type] + std::max(0, downstream[type] - stock) - pending[type]);
            int recipe = 0;
            const int maker = MakerOf(type, &recipe);
            if (maker < 0 || make[type] == 0) continue;
            const BuildingRecipe& r = gBuildings->At(maker)->kind.recipes[recipe];
            for (int k = 0; k < r.inputCount; ++k)
                if (Valid(r.inputs[k])) next[r.inputs[k]] += make[type];
        }
        if (next == downstream) break;
        downstream = next;
    }
}
