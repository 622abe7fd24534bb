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

    // Reads the level's goals, buildings, gardens and warehouse.
    void Compute();
    // The index of the level's building whose recipe makes type, -1 none;
    // its recipe in *recipe.
    static int MakerOf(int type, int* recipe);
};
