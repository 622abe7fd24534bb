// image_codec.h — decoding PNG, JPEG, BMP and TGA from memory, writing BMP.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // row by row, top row first
};

bool DecodeImage(const void* data, size_t size, Image* out);
// Writes 24-bit BMP; false on failure.
bool WriteBmp(const std::string& nativePath, const uint32_t* argb, int width, int height);

}  // namespace platform
