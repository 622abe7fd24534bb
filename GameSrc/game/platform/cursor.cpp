// cursor.cpp — .cur and .ani readers and SDL colour cursors.
//
// A .cur file is an icon directory (6 bytes, then 16 bytes per entry) whose
// entries point at a PNG or at a device-independent bitmap: a 40-byte header,
// a palette for 1/4/8-bit pictures, the colour rows bottom-up, then a 1-bit
// mask (1 = transparent) bottom-up. An .ani file is a RIFF "ACON" with an
// "anih" header, optional "rate" and "seq " tables and a "LIST" "fram" of
// "icon" chunks, each a whole .cur file. Every offset and size is checked
// against the bytes actually present before it is used.
#include "cursor.h"

#include "clock.h"
#include "files.h"
#include "image_codec.h"
#include "window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Turns cursor files into SDL cursors and plays their animation. LoadCursorFile reads the bytes,
// ParseAnimatedCursor splits them into pictures, an order of steps and step times, and
// ParseCursorFile decodes each picture from PNG or through DecodeDib. SetCursor picks the current
// step from the clock and must be called repeatedly for an animation to move. g_shown remembers
// which cursor is up, so FreeCursor can take it off the display before destroying it.
constexpr size_t ICON_DIR_SIZE = 6;
constexpr size_t ICON_ENTRY_SIZE = 16;
constexpr size_t BITMAP_INFO_MIN = 40;
constexpr size_t ANI_HEADER_MIN = 36;
constexpr uint32_t ANI_FLAG_ICON_FRAMES = 1;
constexpr uint32_t ANI_FLAG_SEQUENCE = 2;
constexpr size_t CURSOR_FILE_MAX_BYTES = 16u << 20;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

bool IsPng(const uint8_t* p, size_t size) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(p, sig, 8) == 0;
}

// Decodes a device-independent bitmap with its mask (the picture of one entry).
bool DecodeDib(const uint8_t* p, size_t size, CursorImage* out) {
    if (size < BITMAP_INFO_MIN) return false;
    const uint32_t headerSize = U32(p);
    if (headerSize < BITMAP_INFO_MIN || headerSize > size) return false;
    const int32_t width = I32(p + 4);
    // The height field counts the colour rows and the mask rows together: a 32x32 picture stores
    // 64.
    const int32_t doubleHeight = I32(p + 8);
    const uint16_t bitCount = U16(p + 14);
    const uint32_t compression = U32(p + 16);
    const uint32_t coloursUsed = U32(p + 32);
    if (width <= 0 || width > CURSOR_MAX_SIDE) return false;
    // Negative heights, which mark top-down bitmaps, are refused; the row loops below assume
    // bottom-up storage.
    if (doubleHeight <= 0 || doubleHeight % 2 != 0 || doubleHeight / 2 > CURSOR_MAX_SIDE) return false;
    const int height = doubleHeight / 2;
    // Uncompressed only (bit fields are accepted for 32-bit pictures in BGRA order).
    if (!(compression == 0 || (compression == 3 && bitCount == 32))) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;

    size_t offset = headerSize;
    // With the 40-byte header the masks follow it; a longer header already contains them, so
    // nothing is added.
    if (compression == 3 && headerSize == BITMAP_INFO_MIN) offset += 12;  // the three masks
    std::vector<uint32_t> palette;
    if (bitCount <= 8) {
        const uint32_t maxColours = 1u << bitCount;
        const uint32_t count = coloursUsed == 0 ? maxColours : std::min(coloursUsed, maxColours);
        // Dividing the bytes left, rather than multiplying the count, keeps this check free of
        // overflow.
        if (offset > size || (size - offset) / 4 < count) return false;
        for (uint32_t i = 0; i < count; ++i) palette.push_back(U32(p + offset + i * 4) & 0xFFFFFF);
        // A short palette is filled up with black, so every index a pixel can hold is valid: 4-bit
        // pixels always find 16 entries even if the file stores 10.
        palette.resize(maxColours, 0);
        offset += static_cast<size_t>(count) * 4;
    }
    // Rows are padded to whole 4-byte units. A 17-pixel row at 24 bits has 408 bits, (408 + 31) /
    // 32 = 13 units, so 52 bytes; its mask row takes 4.
    const size_t colourStride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    const size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
    const size_t colourBytes = colourStride * height;
    if (offset > size || size - offset < colourBytes) return false;
    const uint8_t* colour = p + offset;
    // A missing or short mask is accepted, and the picture is then opaque unless it has its own
    // alpha.
    const bool hasMask = size - offset - colourBytes >= maskStride * height;
    const uint8_t* mask = hasMask ? colour + colourBytes : nullptr;

    out->width = width;
    out->height = height;
    out->argb.assign(static_cast<size_t>(width) * height, 0);
    // Some 32-bit pictures leave every alpha byte at 0. They would be invisible if taken
    // literally, so they fall back to the mask.
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Stored rows run from the bottom up, so output row 0 comes from the last one.
        const uint8_t* row = colour + colourStride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t rgb = 0, alpha = 0xFF;
            switch (bitCount) {
                // The leftmost pixel is the highest bit: x = 3 shifts by 4.
                case 1: rgb = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
                // The even pixel of a pair sits in the high half of the byte.
                case 4: rgb = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
                case 8: rgb = palette[row[x]]; break;
                // Bytes are stored blue, green, red, which gives 0xRRGGBB.
                case 24: rgb = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16); break;
                case 32:
                    rgb = U32(row + x * 4) & 0xFFFFFF;
                    alpha = row[x * 4 + 3];
                    if (alpha) anyAlpha = true;
                    break;
            }
            out->argb[static_cast<size_t>(y) * width + x] = (alpha << 24) | rgb;
        }
    }
    // Pictures without their own alpha take it from the mask.
    if (bitCount != 32 || !anyAlpha) {
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = mask ? mask + maskStride * (height - 1 - y) : nullptr;
            for (int x = 0; x < width; ++x) {
                uint32_t& px = out->argb[static_cast<size_t>(y) * width + x];
                const bool transparent = row && ((row[x / 8] >> (7 - x % 8)) & 1);
                // Transparent pixels lose their colour too, while the others get full alpha.
                px = transparent ? 0 : (px | 0xFF000000u);
            }
        }
    }
    return true;
}

bool ReadCursorBytes(const std::wstring& enginePath, std::vector<uint8_t>* bytes) {
    // Opened at the end, so tellg gives the file's length before the seek back to the start.
    std::ifstream in(FilePath(NativePath(enginePath)), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff length = in.tellg();
    if (length <= 0 || static_cast<size_t>(length) > CURSOR_FILE_MAX_BYTES) return false;
    bytes->resize(static_cast<size_t>(length));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes->data()), length));
}

}  // namespace

// Decodes only the first picture of the directory, whatever the count says. *out is written on
// success alone, so a failure leaves the caller's image as it was.
bool ParseCursorFile(const uint8_t* data, size_t size, CursorImage* out) {
    if (!data || size < ICON_DIR_SIZE + ICON_ENTRY_SIZE) return false;
    const uint16_t reserved = U16(data), type = U16(data + 2), count = U16(data + 4);
    if (reserved != 0 || (type != 1 && type != 2) || count == 0) return false;
    if ((size - ICON_DIR_SIZE) / ICON_ENTRY_SIZE < count) return false;
    const uint8_t* entry = data + ICON_DIR_SIZE;  // the first picture
    const uint32_t bytes = U32(entry + 8), offset = U32(entry + 12);
    // The offset is tested first, which keeps size - offset from wrapping in the second test.
    if (offset > size || bytes > size - offset || bytes == 0) return false;
    const uint8_t* picture = data + offset;

    CursorImage image;
    if (IsPng(picture, bytes)) {
        Image png;
        if (!DecodeImage(picture, bytes, &png)) return false;
        // DecodeDib applies the same side limit itself; pictures from the PNG decoder need it
        // here.
        if (png.width <= 0 || png.height <= 0 || png.width > CURSOR_MAX_SIDE || png.height > CURSOR_MAX_SIDE)
            return false;
        image.width = png.width;
        image.height = png.height;
        image.argb = std::move(png.argb);
    } else if (!DecodeDib(picture, bytes, &image)) {
        return false;
    }
    if (type == 2) {
        // Only type 2 entries keep a hot spot in these fields. It is held inside the picture: 40
        // in a 32-pixel-wide image becomes 31.
        image.hotX = std::min<int>(U16(entry + 4), image.width - 1);
        image.hotY = std::min<int>(U16(entry + 6), image.height - 1);
    }
    *out = std::move(image);
    return true;
}

// Accepts both kinds of file and gives them one shape: pictures, the picture index of each step,
// and the duration of each step. *out is written only when the whole file has been accepted.
bool ParseAnimatedCursor(const uint8_t* data, size_t size, CursorAnimation* out) {
    if (!data) return false;
    CursorAnimation anim;
    if (size >= 4 && std::memcmp(data, "RIFF", 4) != 0) {
        // A still cursor file.
        CursorImage still;
        if (!ParseCursorFile(data, size, &still)) return false;
        anim.frames.push_back(std::move(still));
        anim.sequence.push_back(0);
        // A single step of 0 ms makes the cycle length 0, which SetCursor treats as a still
        // picture.
        anim.stepMs.push_back(0);
        *out = std::move(anim);
        return true;
    }
    if (size < 12 || std::memcmp(data + 8, "ACON", 4) != 0) return false;
    // The RIFF size may claim more than the file holds: only what is there is read.
    const size_t riffEnd = std::min(size, static_cast<size_t>(U32(data + 4)) + 8);
    if (riffEnd < 12) return false;

    bool haveHeader = false;
    uint32_t jiffies = 0, flags = 0;
    std::vector<uint32_t> rates, sequence;
    auto readTable = [&](const uint8_t* p, size_t bytes, std::vector<uint32_t>* table) {
        // Entries beyond the step limit are dropped, as are leftover bytes that do not fill an
        // entry. A repeated table replaces the earlier one.
        const size_t n = std::min(bytes / 4, CURSOR_MAX_STEPS);
        table->clear();
        for (size_t i = 0; i < n; ++i) table->push_back(U32(p + i * 4));
    };

    size_t pos = 12;
    while (pos <= riffEnd && riffEnd - pos >= 8) {
        const uint8_t* chunk = data + pos;
        const uint32_t chunkSize = U32(chunk + 4);
        if (chunkSize > riffEnd - pos - 8) return false;  // runs past the file
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "anih", 4) == 0) {
            // The last field used starts at byte 32 and is 4 bytes long, hence the 36-byte
            // minimum.
            if (chunkSize < ANI_HEADER_MIN) return false;
            jiffies = U32(body + 28);
            flags = U32(body + 32);
            haveHeader = true;
        } else if (std::memcmp(chunk, "rate", 4) == 0) {
            readTable(body, chunkSize, &rates);
        } else if (std::memcmp(chunk, "seq ", 4) == 0) {
            readTable(body, chunkSize, &sequence);
        } else if (std::memcmp(chunk, "LIST", 4) == 0 && chunkSize >= 4 && std::memcmp(body, "fram", 4) == 0) {
            // Starts after the "fram" tag; sub counts from the start of the list's body.
            size_t sub = 4;
            while (sub <= chunkSize && chunkSize - sub >= 8) {
                const uint8_t* item = body + sub;
                const uint32_t itemSize = U32(item + 4);
                // Items are checked against the enclosing list, not just the file, so one cannot
                // reach into the next chunk.
                if (itemSize > chunkSize - sub - 8) return false;
                if (std::memcmp(item, "icon", 4) == 0) {
                    // Too many pictures reject the file, unlike too many table entries, which are
                    // cut off.
                    if (anim.frames.size() >= CURSOR_MAX_FRAMES) return false;
                    CursorImage frame;
                    if (!ParseCursorFile(item + 8, itemSize, &frame)) return false;
                    anim.frames.push_back(std::move(frame));
                }
                sub += 8 + static_cast<size_t>(itemSize) + (itemSize & 1);
                if (sub > chunkSize) break;
            }
        }
        // The pad byte of an odd-sized chunk is skipped. If it would lie past the end, the loop
        // stops and what was read so far is kept.
        pos += 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1);
        if (pos > riffEnd) break;
    }
    // Without the icon flag the frames are raw bitmaps, which are not read here.
    if (!haveHeader || !(flags & ANI_FLAG_ICON_FRAMES) || anim.frames.empty()) return false;

    if ((flags & ANI_FLAG_SEQUENCE) && !sequence.empty()) {
        for (uint32_t index : sequence)
            if (index >= anim.frames.size()) return false;
        anim.sequence = sequence;
    } else {
        for (uint32_t i = 0; i < anim.frames.size(); ++i) anim.sequence.push_back(i);
    }
    for (size_t i = 0; i < anim.sequence.size(); ++i) {
        // The rate table counts only if it has one entry per step. With 3 steps and 2 rates, all
        // three steps use the header's rate.
        uint32_t j = (rates.size() == anim.sequence.size()) ? rates[i] : jiffies;
        // A rate of 0 becomes 1 and a very long one is cut to 60 seconds.
        j = std::clamp<uint32_t>(j, 1, 60 * JIFFIES_PER_SECOND);
        anim.stepMs.push_back(j * JIFFY_MS_NUMERATOR / JIFFIES_PER_SECOND);
    }
    *out = std::move(anim);
    return true;
}

// ---- cursors on the display -------------------------------------------------

struct Cursor {
    // Owned by this struct and released in FreeCursor. An empty list is a valid cursor that
    // SetCursor ignores.
    std::vector<SDL_Cursor*> frames;  // one per picture
    std::vector<uint32_t> sequence;
    std::vector<uint32_t> stepMs;
    uint32_t cycleMs = 0;
};

namespace {

// Does not own the cursor; FreeCursor resets it, so it never points at one that has been deleted.
Cursor* g_shown = nullptr;
uint32_t g_shownSince = 0;

SDL_Cursor* MakeColourCursor(const CursorImage& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    image.argb.data() + static_cast<size_t>(y) * image.width, image.width * 4);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

// Returns null only if the file cannot be read or parsed. A display that cannot make the cursor
// yields an empty one, so callers can tell a bad file from missing support. The result is released
// with FreeCursor.
Cursor* LoadCursorFile(const std::wstring& enginePath) {
    std::vector<uint8_t> bytes;
    CursorAnimation anim;
    if (!ReadCursorBytes(enginePath, &bytes) || !ParseAnimatedCursor(bytes.data(), bytes.size(), &anim)) return nullptr;
    Cursor* cursor = new Cursor;
    // A display without cursor support (offscreen) gets a cursor that shows nothing.
    if (!VideoStart()) return cursor;
    for (const CursorImage& image : anim.frames) {
        SDL_Cursor* c = MakeColourCursor(image);
        if (!c) {
            // One failed picture drops them all, so the sequence never refers to a partly filled
            // list.
            for (SDL_Cursor* made : cursor->frames) SDL_FreeCursor(made);
            cursor->frames.clear();
            return cursor;
        }
        cursor->frames.push_back(c);
    }
    cursor->sequence = std::move(anim.sequence);
    cursor->stepMs = std::move(anim.stepMs);
    for (uint32_t ms : cursor->stepMs) cursor->cycleMs += ms;
    return cursor;
}

Cursor* CreateSystemCursor(SystemCursor kind) {
    // Unlike LoadCursorFile, this gives null when there is no video.
    if (!VideoStart()) return nullptr;
    SDL_Cursor* c = SDL_CreateSystemCursor(kind == SystemCursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (!c) return nullptr;
    Cursor* cursor = new Cursor;
    cursor->frames.push_back(c);
    cursor->sequence.push_back(0);
    cursor->stepMs.push_back(0);
    return cursor;
}

void FreeCursor(Cursor* cursor) {
    if (!cursor) return;
    if (g_shown == cursor) {
        // SDL must stop using the frame before it is freed below.
        SDL_SetCursor(SDL_GetDefaultCursor());
        g_shown = nullptr;
    }
    for (SDL_Cursor* c : cursor->frames) SDL_FreeCursor(c);
    delete cursor;
}

void SetCursor(Cursor* cursor) {
    if (!cursor || cursor->frames.empty()) return;
    const uint32_t now = Clock::NowMs();
    // The animation restarts only when a different cursor is set; repeated calls with the same one
    // let it run on.
    if (g_shown != cursor) {
        g_shown = cursor;
        g_shownSince = now;
    }
    size_t step = 0;
    if (cursor->cycleMs > 0 && cursor->sequence.size() > 1) {
        // Unsigned subtraction stays right when the clock wraps. With steps of 100, 50 and 100 ms
        // the cycle is 250; 380 ms after the start t is 130, the loop takes off 100 and stops at
        // step 1 with 30 left.
        uint32_t t = (now - g_shownSince) % cursor->cycleMs;
        while (step + 1 < cursor->stepMs.size() && t >= cursor->stepMs[step]) t -= cursor->stepMs[step++];
    }
    SDL_Cursor* frame = cursor->frames[cursor->sequence[step]];
    // Calls can come many times within one step, so SDL is told only when the picture changes.
    if (SDL_GetCursor() != frame) SDL_SetCursor(frame);
}

}  // namespace platform
