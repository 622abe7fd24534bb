// image_codec.cpp — images through stb_image / stb_image_write.
#include "image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>

namespace platform {

// Turns encoded image bytes into rows of packed 32-bit ARGB pixels through stb_image, and writes
// such pixels out as a BMP; both directions reorder between stb's R, G, B bytes and the packed
// words, and the writer drops alpha.
bool DecodeImage(const void* data, size_t size, Image* out) {
    if (!data || size == 0 || size > INT_MAX) return false;
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives a fixed step of 4 bytes per pixel, whatever the source image
    // held.
    unsigned char* rgba = stbi_load_from_memory(static_cast<const unsigned char*>(data), static_cast<int>(size),
                                                &w, &h, &channels, 4);
    if (!rgba) return false;
    out->width = w;
    out->height = h;
    out->argb.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out->argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        // Bytes 10 20 30 FF (hex, in R G B A order) become 0xFF102030.
        out->argb[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    stbi_image_free(rgba);
    return true;
}

bool WriteBmp(const std::string& nativePath, const uint32_t* argb, int width, int height) {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        rgb[i * 3 + 0] = static_cast<unsigned char>(argb[i] >> 16);
        rgb[i * 3 + 1] = static_cast<unsigned char>(argb[i] >> 8);
        rgb[i * 3 + 2] = static_cast<unsigned char>(argb[i]);
    }
    return stbi_write_bmp(nativePath.c_str(), width, height, 3, rgb.data()) != 0;
}

}  // namespace platform
