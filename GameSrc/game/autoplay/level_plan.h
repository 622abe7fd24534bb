// level_plan.h — what the level still needs to be made, worked out the way a
// player reasons about it: every unmet goal asks for units of its product;
// a product a building makes asks, per unit, for the inputs of its recipe;
// what already waits in the warehouse, runs in a building or grows in a bed
// is counted against that. The plan is read from the level as it stands.
#pragma once

#include <array>

struct LevelPlan {
    static constexpr int TYPES = 60;  // product types 0..59 (0: money)

    // Units still to be made of each product (crops: beds to sow).
    std::array<int, TYPES> make{};
    // Units of each product on the way: in a building's run or pile, or
    // growing, ripe or picked in a bed.
    std::array<int, TYPES> pending{};
    // Money the goals still ask for.
    int money = 0;
    // While money is asked for: what the cars that are away will pay on
    // return, the units of each product the warehouse can sell without
    // starving a goal, and the product made for the market (0: none).
    int moneyOnTheWay = 0;
    std::array<int, TYPES> sellable{};
    int saleType = 0;

    // Reads the level's goals, buildings, gardens and warehouse.
    void Compute();
    // The index of the level's building whose recipe makes type, -1 none;
    // its recipe in *recipe.
    static int MakerOf(int type, int* recipe);
    // What one unit of type costs to make from seeds with what the level has
    // built and sells; -1 when the level cannot make it now.
    static std::array<int, TYPES> UnitCosts();

private:
    // Passes the demand of goal down the recipes into make; returns what the
    // products made ask of their inputs.
    std::array<int, TYPES> PassDown(const std::array<int, TYPES>& goal);
    void PlanSales(std::array<int, TYPES>& goal, const std::array<int, TYPES>& downstream);
};

// Units of a product type in the warehouse now (0 before the level has one).
int Stock(int type);
