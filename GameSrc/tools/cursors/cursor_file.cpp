/*
 * Encodes 32 x 32 cairo pictures as Windows cursor files in memory. EncodeCur writes a directory,
 * a bitmap header, colour rows and a mask; EncodeAni wraps one such file per frame in RIFF chunks.
 * Sizes and offsets are written ahead of the data they describe, so they must change together with
 * the layout. Bad pictures, hot spots or an empty frame list end the tool.
 */
#include "cursor_file.h"

#include <cstdint>

#include "tool_error.h"

namespace cursors {

namespace {

void PutU16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(std::string& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

constexpr int kBitmapInfoSize = 40;
// A 6-byte file header and one 16-byte entry; the image therefore starts at offset 22.
constexpr int kDirectorySize = 6 + 16;

// A RIFF chunk with its id, size and padding to an even length.
std::string Chunk(const char* id, const std::string& body) {
    std::string out(id, 4);
    // The size leaves out the padding: a 5-byte body records 5 but takes 14 bytes with its header
    // and pad.
    PutU32(out, static_cast<uint32_t>(body.size()));
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

}  // namespace

std::string EncodeCur(const CursorFrame& frame) {
    cairo_surface_t* s = frame.picture;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w != 32 || h != 32) tools::Fail("cursor pictures must be 32 x 32, not %d x %d", w, h);
    if (frame.hotX < 0 || frame.hotY < 0 || frame.hotX >= w || frame.hotY >= h)
        tools::Fail("hot spot (%d, %d) lies outside the cursor picture", frame.hotX, frame.hotY);
    const uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Mask rows hold one bit per pixel, rounded up to 4 bytes; 32 pixels need exactly 4.
    const int maskRowBytes = ((w + 31) / 32) * 4;
    // For 32 x 32 this is 40 + 4096 + 128 = 4264.
    const uint32_t imageBytes = kBitmapInfoSize + w * h * 4 + maskRowBytes * h;

    std::string out;
    PutU16(out, 0);
    PutU16(out, 2);  // cursor
    PutU16(out, 1);
    out.push_back(static_cast<char>(w));
    out.push_back(static_cast<char>(h));
    out.push_back(0);
    out.push_back(0);
    // In a cursor entry these two fields hold the hot spot, where an icon has planes and bit
    // depth.
    PutU16(out, frame.hotX);
    PutU16(out, frame.hotY);
    PutU32(out, imageBytes);
    PutU32(out, kDirectorySize);

    PutU32(out, kBitmapInfoSize);
    PutU32(out, w);
    PutU32(out, h * 2);  // colour picture and mask
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0);
    PutU32(out, w * h * 4 + maskRowBytes * h);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    // colour rows bottom-up, BGRA, straight (not premultiplied) alpha
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            // Cairo stores each pixel as a native 32-bit word with alpha on top, so shifts work in
            // either byte order.
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            uint32_t a = p >> 24;
            // Undoes cairo's premultiplied alpha, rounding to nearest: c = 64 with a = 128 gives
            // 16384 / 128 = 128. Zero alpha gives 0 and avoids a division by zero.
            auto un = [a](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
            out.push_back(static_cast<char>(un(p & 0xFF)));
            out.push_back(static_cast<char>(un((p >> 8) & 0xFF)));
            out.push_back(static_cast<char>(un((p >> 16) & 0xFF)));
            out.push_back(static_cast<char>(a));
        }
    // mask rows bottom-up: 1 where the picture is fully transparent
    for (int y = h - 1; y >= 0; --y) {
        std::string row(maskRowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if ((p >> 24) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

std::string EncodeAni(const std::vector<CursorFrame>& frames, int jiffies) {
    if (frames.empty()) tools::Fail("an animated cursor needs at least one frame");
    std::string header;
    // Nine 4-byte fields, this size included, make 36.
    PutU32(header, 36);
    PutU32(header, static_cast<uint32_t>(frames.size()));  // frames
    // As many steps as frames, so they play in stored order without a sequence chunk.
    PutU32(header, static_cast<uint32_t>(frames.size()));  // steps
    PutU32(header, 0);
    PutU32(header, 0);
    PutU32(header, 0);
    PutU32(header, 0);
    // Display time per frame in sixtieths of a second: 6 shows ten frames a second.
    PutU32(header, static_cast<uint32_t>(jiffies));
    PutU32(header, 1);  // frames are cursor files
    // The list type is part of the chunk's body, so its 4 bytes count in the LIST size; ACON does
    // the same for RIFF.
    std::string list = "fram";
    for (const CursorFrame& frame : frames) list += Chunk("icon", EncodeCur(frame));
    std::string body = "ACON";
    body += Chunk("anih", header);
    body += Chunk("LIST", list);
    return Chunk("RIFF", body);
}

}  // namespace cursors
