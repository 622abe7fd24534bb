// building_sounds.h — the work sounds of the production buildings: for each
// building type a short seamless loop in the voice of its trade (a creaking
// mill, a saw, a bubbling pot, hammering, churning, animals...), a little
// richer at each upgrade level. The game reads them by path, one folder per
// type: build/<n>/<n>1.ogg .. <n>3.ogg (n: the type's name with its first
// letter made lower case).
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

enum class Trade {
    kMillCreak, kPress, kSaw, kBubbling, kHammering, kChurning, kOven, kSteamWorks,
    kPopping, kShop, kLoom, kRustle, kCows, kHens, kSheep
};

struct BuildingVoice {
    std::string name;  // the type's name with its first letter made lower case
    Trade trade;
};

constexpr int kBuildingLevels = 3;

// Every building type of the game and the trade its work sounds of.
const std::vector<BuildingVoice>& BuildingVoices();

// The work loop of a trade at upgrade level 1..3 (mono, tools::kSampleRate).
tools::Samples WorkSound(Trade trade, int level, uint64_t seed);

// Writes every type's three work sounds under `soundsFolder`.
void WriteBuildingSounds(const std::string& soundsFolder);

}  // namespace sfx
