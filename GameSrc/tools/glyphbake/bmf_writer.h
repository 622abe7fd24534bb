// bmf_writer.h — writes the binary .bmf font file: little-endian int32 values
// and raw bytes, in the order the converter meets them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace glyphbake {

class BmfWriter {
public:
    explicit BmfWriter(std::ostream& out) : out_(out) {}

    // Writes one signed 32-bit little-endian value. A file whose first two
    // bytes read 110 is taken by the reader to start with an 18-byte header,
    // so when the very first value would begin that way the header is written
    // in front of it (110, then four zero int32).
    void WriteInt(int32_t value);
    void WriteBytes(const std::string& bytes);

    bool Failed() const { return out_.fail(); }

private:
    void WriteRawInt(int32_t value);

    std::ostream& out_;
    bool wroteAnything_ = false;
};

// The first 16-bit value of a .bmf that marks the optional header.
inline constexpr uint16_t kBmfHeaderMark = 110;
inline constexpr int kBmfHeaderReservedInts = 4;

}  // namespace glyphbake
