// frame_packer.h — turns a sheet of equal animation frames into a packed
// texture: every frame is trimmed to its visible pixels, the pieces are packed
// onto one picture, and the frames document records where each piece sits in
// its full frame and on the texture, so document and picture always agree.
#pragma once

#include <string>

namespace framepack {

struct PackJob {
    std::string sheet;    // PNG: frames of cellWidth x cellHeight, row by row
    int cellWidth = 0;
    int cellHeight = 0;
    int count = 0;        // frames to take from the sheet
    std::string texture;  // packed picture to write
    std::string document; // frames document to write
};

// Fails loudly on an inconsistent job (a sheet that is not a grid of the cell
// size, more frames than cells, a piece that cannot fit the largest texture).
void Pack(const PackJob& job);

}  // namespace framepack
