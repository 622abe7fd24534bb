// first_level_points.h — where a player clicks in the first level: the beds
// of the bottom garden row (the one the level opens) and the first seed packet.
#pragma once

#include <cmath>

#include "e2e/input_script.h"
#include "level/farm/gardens.h"
#include "level/farm/seed_shop.h"

namespace e2e {

// The middle of a bed of the bottom garden row.
inline Point BedPoint(int bed) {
    const int row = CGardens::ROWS - 1;
    const double slope = std::sin(CGardens::SLOPE_DEGREES * 3.14159265 / 180.0);
    const double x = CGardens::ROW_X + CGardens::ROW_STEP_X * row + CGardens::BED_STEP * bed;
    const double y = CGardens::ROW_Y + CGardens::ROW_STEP_Y * row + CGardens::BED_STEP * bed * slope;
    return {static_cast<int>(x + 50.0), static_cast<int>(y + 66.0)};
}

// The first seed packet of the seed panel.
inline Point SeedPacket() {
    return {static_cast<int>(CSeedShop::ENTRY_X + (CSeedShop::HOVER_LEFT + CSeedShop::HOVER_RIGHT) / 2),
            static_cast<int>(CSeedShop::ENTRY_Y + (CSeedShop::HOVER_TOP + CSeedShop::HOVER_BOTTOM) / 2)};
}

// The left button held while the pointer sweeps over the row's beds.
inline void SweepBottomRow(InputScript& script, int frame) {
    script.Move(frame, BedPoint(0));
    script.Down(frame + 1, BedPoint(0));
    for (int bed = 1; bed < CGardens::BEDS; ++bed) script.Move(frame + 1 + bed, BedPoint(bed));
    script.Up(frame + 1 + CGardens::BEDS, BedPoint(CGardens::BEDS - 1));
}

}  // namespace e2e
