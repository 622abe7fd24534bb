// level_plan.cpp — the level's needs from its goals down to its crops.
#include "autoplay/level_plan.h"

#include <algorithm>

#include "level/production/building.h"
#include "level/production/buildings.h"
#include "level/trade/car.h"
#include "level/trade/car_park.h"
#include "level/farm/gardens.h"
#include "level/panels/mission_goals.h"
#include "level/product_catalog.h"
#include "level/farm/seed_shop.h"
#include "level/trade/warehouse_store.h"
#include "shell/game_globals.h"

namespace {

bool Valid(int type) { return type > 0 && type < LevelPlan::TYPES; }

int Price(int type) { return gProductCatalog ? gProductCatalog->GetSellPrice(type) : 0; }

// Units of a sale kept in reserve for a slow market: a few more than the sum needs.
constexpr int SALE_MARGIN = 2;
// At most this many units are planned for the market at once (the warehouse is small).
constexpr int SALE_BATCH_LIMIT = 24;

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

std::array<int, LevelPlan::TYPES> LevelPlan::UnitCosts() {
    std::array<int, TYPES> cost;
    cost.fill(-1);
    if (gSeedShop)
        for (int i = 0; i < gSeedShop->count; ++i)
            if (Valid(gSeedShop->entries[i].type)) cost[gSeedShop->entries[i].type] = gSeedShop->entries[i].price;
    if (!gBuildings) return cost;
    // A recipe is usable once each of its inputs is; chains are a few steps deep.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < gBuildings->Count(); ++i) {
            const CBuilding* b = gBuildings->At(i);
            if (b->level == 0) continue;
            for (int r = 0; r < b->kind.recipeCount; ++r) {
                const BuildingRecipe& recipe = b->kind.recipes[r];
                if (!Valid(recipe.output) || cost[recipe.output] >= 0) continue;
                int sum = 0;
                for (int k = 0; k < recipe.inputCount && sum >= 0; ++k)
                    sum = Valid(recipe.inputs[k]) && cost[recipe.inputs[k]] >= 0 ? sum + cost[recipe.inputs[k]] : -1;
                if (sum < 0) continue;
                cost[recipe.output] = sum;
                changed = true;
            }
        }
    }
    return cost;
}

std::array<int, LevelPlan::TYPES> LevelPlan::PassDown(const std::array<int, TYPES>& goal) {
    // Outputs before inputs: a product's demand is final once every product
    // made from it has passed its demand down. Recipes form chains a few
    // steps deep, so passing the demand down TYPES times reaches every crop.
    std::array<int, TYPES> downstream{};
    for (int pass = 0; pass < TYPES; ++pass) {
        std::array<int, TYPES> next{};
        for (int type = 1; type < TYPES; ++type) {
            make[type] = std::max(0, goal[type] + std::max(0, downstream[type] - Stock(type)) - pending[type]);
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
    return downstream;
}

void LevelPlan::PlanSales(std::array<int, TYPES>& goal, const std::array<int, TYPES>& downstream) {
    if (gCarPark)
        for (int k = 0; k < gCarPark->count(); ++k)
            if (gCarPark->car(k)->isBusy()) moneyOnTheWay += gCarPark->car(k)->income;
    int stockValue = 0;
    for (int type = 1; type < TYPES; ++type) stockValue += sellable[type] * Price(type);
    // The product that earns most over what its seeds cost.
    const std::array<int, TYPES> cost = UnitCosts();
    int bestGain = 0;
    for (int type = 1; type < TYPES; ++type)
        if (cost[type] >= 0 && Price(type) - cost[type] > bestGain) {
            bestGain = Price(type) - cost[type];
            saleType = type;
        }
    const int shortfall = money - moneyOnTheWay - stockValue;
    if (saleType == 0 || shortfall <= 0) return;
    // Seeds bought for the sale count against the money goal too: plan by the gain.
    const int units = std::min(SALE_BATCH_LIMIT, (shortfall + bestGain - 1) / bestGain + SALE_MARGIN);
    // Units made for a goal are sold all the same: the larger need covers both.
    goal[saleType] = std::max(goal[saleType], units);
}

void LevelPlan::Compute() {
    make.fill(0);
    pending.fill(0);
    sellable.fill(0);
    money = moneyOnTheWay = saleType = 0;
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
    std::array<int, TYPES> downstream = PassDown(goal);
    // Products count toward their goals when they are made, so whatever the
    // warehouse holds beyond the inputs still to be used can go to market.
    for (int type = 1; type < TYPES; ++type)
        sellable[type] = Price(type) > 0 ? std::max(0, Stock(type) - downstream[type]) : 0;
    if (money <= 0) return;
    PlanSales(goal, downstream);
    if (saleType == 0) return;
    downstream = PassDown(goal);
    for (int type = 1; type < TYPES; ++type) sellable[type] = std::min(sellable[type], std::max(0, Stock(type) - downstream[type]));
}

int Stock(int type) { return gWarehouseStore ? gWarehouseStore->countOf(type) : 0; }
