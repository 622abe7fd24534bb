// bmf_writer.cpp — little-endian output of the .bmf file.
#include "bmf_writer.h"

namespace glyphbake {

// Shifts on the unsigned bits give the same byte order on any machine: 300 becomes 2C 01 00 00.
void BmfWriter::WriteRawInt(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    const char bytes[4] = {
        static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
        static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    out_.write(bytes, sizeof bytes);
}

void BmfWriter::WriteInt(int32_t value) {
    // Compares the low 16 bits, so 65646 triggers the header as well as 110.
    if (!wroteAnything_ && (static_cast<uint32_t>(value) & 0xFFFF) == kBmfHeaderMark) {
        const char mark[2] = {static_cast<char>(kBmfHeaderMark), 0};
        out_.write(mark, sizeof mark);
        // Uses WriteRawInt because WriteInt would test for the mark again.
        for (int i = 0; i < kBmfHeaderReservedInts; ++i) WriteRawInt(0);
    }
    wroteAnything_ = true;
    WriteRawInt(value);
}

void BmfWriter::WriteBytes(const std::string& bytes) {
    // Empty bytes leave the file at its start, so the header check stays armed.
    wroteAnything_ = wroteAnything_ || !bytes.empty();
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace glyphbake
