// season_layout.h — where things stand on a farm level in each season: the
// footpaths and building lots read from the authored level documents, and the
// fixed places of the garden, the warehouse, the market road, the water and
// the interface panels that the level pictures must leave room for.
#pragma once

#include <string>
#include <vector>

namespace paint {

constexpr int kFarmSeasons = 5;

struct Spot {
    double x, y;
};

struct Box {
    double x1, y1, x2, y2;
    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }
};

struct FarmLayout {
    int season = 0;                            // 1..5
    std::vector<std::pair<Spot, Spot>> paths;  // the footpaths, one segment per arc
    Spot home{};                               // point 0: where the workers live
    std::vector<Spot> lots;                    // centres of the 160 x 160 building pictures
    Box warehouse{};                           // the warehouse's place (its click rectangle)
    Spot delivery{};                           // where products fly into the warehouse
    bool warehouseInPicture = false;           // false: the game draws its own warehouse there
    bool hasRiver = false;
    Box river{};                               // the animated water quad under the picture
};

// Reads the season roads (Ways.xml) and the levels (Levels.xml); fails loudly
// when a document is missing, unreadable or does not describe five seasons.
std::vector<FarmLayout> ReadFarmLayouts(const std::string& waysFile, const std::string& levelsFile);

// The garden: four sloping rows of five seed beds.
constexpr int kGardenRows = 4;
constexpr double kGardenRowLength = 210;
constexpr double kGardenSlopeDegrees = 12;
Spot GardenRowOrigin(int row);

// The interface keeps these places: calm ground only, no decoration.
constexpr Box kTopBar{0, 0, 1024, 60};
constexpr Box kSeedPanel{0, 647, 306, 768};
constexpr Box kMoneyPanel{306, 707, 457, 768};
constexpr Box kHelicopterPad{560, 80, 680, 170};

// The cars' labels along the market road (top-left corners of 128 x 49 panels).
constexpr Spot kCarLabels[3] = {{836, 167}, {583, 116}, {322, 65}};

}  // namespace paint
