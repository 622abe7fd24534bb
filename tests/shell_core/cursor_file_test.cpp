// Reading .cur and .ani cursor files, and refusing broken ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cursor.h"

namespace {

using Bytes = std::string;

// Low byte first, as cursor files store their numbers; bits above the 16th are dropped.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// The low half goes first, so 0x80FF0000 is stored as 00 00 FF 80.
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A bitmap header for a w x h picture of bitCount bits.
Bytes BitmapHeader(int w, int h, int bitCount, uint32_t colours = 0) {
    Bytes b;
    Put32(b, 40);
    Put32(b, w);
    // The height in a cursor's bitmap header counts the colour rows and the mask rows together, so
    // a picture 2 high is stored as 4.
    Put32(b, h * 2);
    Put16(b, 1);
    Put16(b, bitCount);
    // Compression, image size and the two resolutions, all 0; compression lies at byte 16 of the
    // header, where a test below patches it.
    for (int i = 0; i < 4; ++i) Put32(b, 0);
    Put32(b, colours);
    Put32(b, 0);
    return b;
}

// A cursor file of one picture (image bytes as given) with its hot spot.
Bytes CursorFile(const Bytes& image, int hotX, int hotY, int w = 2, int h = 2) {
    // Six bytes of file header and one directory entry of 16 bytes come before the picture. The
    // fields have fixed places that the patches in RefusesBrokenFiles rely on: picture size at
    // byte 14, picture offset at 18, bitmap header from 22.
    Bytes b;
    Put16(b, 0);
    // Type 2 marks a cursor; in this type the entry's two 16-bit fields hold the hot spot.
    Put16(b, 2);
    Put16(b, 1);
    b.push_back(static_cast<char>(w));
    b.push_back(static_cast<char>(h));
    b.push_back(0);
    b.push_back(0);
    Put16(b, hotX);
    Put16(b, hotY);
    Put32(b, static_cast<uint32_t>(image.size()));
    // 6 + 16: the picture follows the directory directly.
    Put32(b, 22);
    return b + image;
}

// 2 x 2, 32 bits: bottom row first (blue, half-transparent red), then the top
// row (opaque white, fully transparent); an all-zero mask.
Bytes TrueColourCursor() {
    // The picture takes 40 bytes of header, 16 of pixels and 8 of mask, 64 in all, so the whole
    // file has 86 bytes.
    Bytes img = BitmapHeader(2, 2, 32);
    Put32(img, 0xFF0000FF);
    Put32(img, 0x80FF0000);
    Put32(img, 0xFFFFFFFF);
    Put32(img, 0x00000000);
    Put32(img, 0);  // mask rows, 4 bytes each
    Put32(img, 0);
    return CursorFile(img, 1, 0);
}

// The id must have four characters, as exactly four are read. The size field counts the body
// alone: a body of 5 bytes is stored with size 5 but fills 14 bytes, 8 for id and size and 1 for
// the padding that keeps chunks on even offsets.
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b(id, 4);
    Put32(b, static_cast<uint32_t>(body.size()));
    b += body;
    if (body.size() % 2) b.push_back('\0');
    return b;
}

// Nine numbers of 4 bytes make the 36 written first. The frame count is also used as the step
// count. A jiffy is 1/60 second; flag 1 says the frames are whole cursor files, flag 2 that a
// sequence table is present.
Bytes AniHeader(uint32_t frames, uint32_t jiffies, uint32_t flags) {
    Bytes h;
    Put32(h, 36);
    Put32(h, frames);
    Put32(h, frames);
    for (int i = 0; i < 4; ++i) Put32(h, 0);
    Put32(h, jiffies);
    Put32(h, flags);
    return h;
}

// The form type ACON is part of the RIFF body, so the RIFF size covers it as well as the chunks.
Bytes AniFile(const std::vector<Bytes>& chunks) {
    Bytes body = "ACON";
    for (const Bytes& c : chunks) body += c;
    return Chunk("RIFF", body);
}

// Every frame is a complete cursor file in its own icon chunk, and the list's size includes its
// type "fram".
Bytes FrameList(int frames) {
    Bytes list = "fram";
    for (int i = 0; i < frames; ++i) list += Chunk("icon", TrueColourCursor());
    return Chunk("LIST", list);
}

// The body of a rate or seq chunk: plain 32-bit numbers with no count in front, so the chunk's
// size gives the length.
Bytes Table(std::initializer_list<uint32_t> values) {
    Bytes b;
    for (uint32_t v : values) Put32(b, v);
    return b;
}

bool ParsesCursor(const Bytes& b) {
    platform::CursorImage image;
    return platform::ParseCursorFile(reinterpret_cast<const uint8_t*>(b.data()), b.size(), &image);
}
// Without an out pointer the result goes to a local and only the success is kept.
bool ParsesAnimation(const Bytes& b, platform::CursorAnimation* out = nullptr) {
    platform::CursorAnimation anim;
    return platform::ParseAnimatedCursor(reinterpret_cast<const uint8_t*>(b.data()), b.size(), out ? out : &anim);
}

TEST(CursorFile, ReadsA32BitPictureTopRowFirstWithItsHotSpot) {
    Bytes file = TrueColourCursor();
    platform::CursorImage image;
    ASSERT_TRUE(platform::ParseCursorFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.hotX, 1);
    EXPECT_EQ(image.hotY, 0);
    // The file holds the bottom row first, so its last two pixels come first here. Alpha is taken
    // from the pixels themselves, since the mask is all zero.
    const std::vector<uint32_t> expected = {0xFFFFFFFF, 0x00000000, 0xFF0000FF, 0x80FF0000};
    EXPECT_EQ(image.argb, expected);
}

TEST(CursorFile, PalettePicturesTakeTheirTransparencyFromTheMask) {
    // 1 bit, palette black and white; rows bottom-up: "10", "01"; mask: bottom
    // row "00", top row "01" (its right pixel transparent).
    Bytes img = BitmapHeader(2, 2, 1, 2);
    // Two palette entries of 4 bytes; the pixel bits below are indexes into them.
    Put32(img, 0x000000);
    Put32(img, 0xFFFFFF);
    // This is 0x80: the leftmost pixel is the top bit of the row's first byte, and every row is
    // filled up to 4 bytes.
    Put32(img, 0x80000000 >> 24);  // bottom row: first pixel 1
    Put32(img, 0x40);              // top row: second pixel 1
    Put32(img, 0x00);              // mask, bottom row
    Put32(img, 0x40);              // mask, top row: second pixel transparent
    Bytes file = CursorFile(img, 0, 0);
    platform::CursorImage image;
    ASSERT_TRUE(platform::ParseCursorFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &image));
    // The top right pixel is white in the picture, but its mask bit turns it into 0; the others
    // become opaque.
    const std::vector<uint32_t> expected = {0xFF000000, 0x00000000, 0xFFFFFFFF, 0xFF000000};
    EXPECT_EQ(image.argb, expected);
}

TEST(CursorFile, AnimatedCursorFollowsItsSequenceAndRates) {
    platform::CursorAnimation anim;
    // The INFO list has to be passed over, as only a list of type "fram" holds frames. Sequence
    // and rates come before the frames, so their indexes can be checked only when all chunks are
    // read.
    ASSERT_TRUE(ParsesAnimation(AniFile({Chunk("anih", AniHeader(2, 10, 3)), Chunk("LIST", "INFOxx"),
                                         Chunk("rate", Table({6, 12, 3})), Chunk("seq ", Table({1, 0, 1})),
                                         FrameList(2)}),
                                &anim));
    EXPECT_EQ(anim.frames.size(), 2u);
    // Three steps although the header says 2: the sequence table sets the length.
    EXPECT_EQ(anim.sequence, (std::vector<uint32_t>{1, 0, 1}));
    // Jiffies turned into milliseconds, value x 1000 / 60: 6 gives 100, 12 gives 200, 3 gives 50.
    // The header's rate of 10 is not used.
    EXPECT_EQ(anim.stepMs, (std::vector<uint32_t>{100, 200, 50}));

    // Without tables: every frame in order, at the header's rate.
    ASSERT_TRUE(ParsesAnimation(AniFile({Chunk("anih", AniHeader(3, 6, 1)), FrameList(3)}), &anim));
    EXPECT_EQ(anim.sequence, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(anim.stepMs, (std::vector<uint32_t>{100, 100, 100}));

    // A still cursor read as an animation is one frame.
    ASSERT_TRUE(ParsesAnimation(TrueColourCursor(), &anim));
    EXPECT_EQ(anim.frames.size(), 1u);
}

TEST(CursorFile, RefusesBrokenFiles) {
    const Bytes good = TrueColourCursor();
    // Overwrites four bytes, low byte first, in a copy of the good file, so each case differs from
    // a readable file in one place. Offsets of 22 and more lie in the bitmap header.
    auto patched = [&](size_t at, uint32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The size 0xFFFFFFF0 plus the offset 22 would wrap to 6 in 32 bits and seem to fit. The
    // 16-bit case writes planes and bit count together, as they share four bytes.
    const Case cursors[] = {
        {"empty", ""},
        {"truncated directory", good.substr(0, 10)},
        {"picture cut short", good.substr(0, good.size() - 12)},
        {"picture offset past the end", patched(18, 1000)},
        {"picture size past the end", patched(14, 0xFFFFFFF0u)},
        {"width 0", patched(22 + 4, 0)},
        {"width 1000", patched(22 + 4, 1000)},
        {"odd double height", patched(22 + 8, 3)},
        {"negative height", patched(22 + 8, 0xFFFFFFFCu)},
        {"16-bit pixels", patched(22 + 12, (16u << 16) | 1u)},
        {"compressed", patched(22 + 16, 1)},
        {"header size past the picture", patched(22, 4000)},
    };
    for (const Case& c : cursors) EXPECT_FALSE(ParsesCursor(c.bytes)) << c.what;

    // The palette alone would need 256 x 4 = 1024 bytes, but the picture ends after its 40-byte
    // header.
    Bytes palette = BitmapHeader(2, 2, 8, 256);  // 256 colours promised, none present
    EXPECT_FALSE(ParsesCursor(CursorFile(palette, 0, 0))) << "palette past the end";

    const Bytes header = Chunk("anih", AniHeader(2, 10, 3));
    // The cut at 100 bytes falls inside the first frame: 12 bytes of RIFF start, 44 of header
    // chunk, 12 of list start and 8 of icon chunk start leave 24 of its 86 bytes.
    const Case animations[] = {
        {"not ACON", Chunk("RIFF", "WAVE" + header + FrameList(1))},
        {"no header", AniFile({FrameList(2)})},
        {"no frames", AniFile({header})},
        {"raw frames", AniFile({Chunk("anih", AniHeader(1, 10, 0)), FrameList(1)})},
        {"sequence beyond the frames", AniFile({header, Chunk("seq ", Table({0, 5})), FrameList(2)})},
        {"chunk past the end", AniFile({header, FrameList(2)}).substr(0, 100)},
        {"short header", AniFile({Chunk("anih", Table({36, 1})), FrameList(1)})},
        {"broken frame", AniFile({header, Chunk("LIST", "fram" + Chunk("icon", "garbage!"))})},
    };
    for (const Case& c : animations) EXPECT_FALSE(ParsesAnimation(c.bytes)) << c.what;

    Bytes tinyRiff = AniFile({header, FrameList(1)});
    // The length 4 is needed, since a plain string would end at the first zero byte. A size of 1
    // less the 4 bytes of the form type would wrap to a huge unsigned count.
    tinyRiff.replace(4, 4, Bytes("\x01\x00\x00\x00", 4));  // claims 1 byte: less than "ACON"
    EXPECT_FALSE(ParsesAnimation(tinyRiff)) << "RIFF size below its own form type";
}

}  // namespace
