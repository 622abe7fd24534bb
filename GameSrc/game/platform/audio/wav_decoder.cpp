// wav_decoder.cpp — a strict reader of the RIFF WAVE layout: every size is
// checked against the bytes present before it is used.
#include "wav_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::audio {

namespace {

// Parses a RIFF WAVE block in one pass and converts its samples to 16 bits on demand. Open walks
// the chunks until it reaches the sample data, checks the format fields and stores a pointer into
// the caller's block, which must stay alive as long as the decoder. Read computes its address from
// position_ and the frame size, so Seek only has to change position_.
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFmtBytes = 16;
constexpr size_t kExtensibleFmtBytes = 40;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int16_t FloatTo16(float v) {
    // NaN would pass through clamp unchanged, and lrint has no defined result for it.
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0f, 1.0f);
    // The scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, so -32768 is not produced.
    return static_cast<int16_t>(std::lrint(v * 32767.0f));
}

}  // namespace

std::unique_ptr<WavDecoder> WavDecoder::Open(const uint8_t* data, size_t size) {
    if (!data || size < kRiffHeaderBytes) return nullptr;
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return nullptr;

    const uint8_t* fmt = nullptr;
    size_t fmtSize = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t pos = kRiffHeaderBytes;
    // The subtraction is unsigned and needs pos <= size, which the check at the end of the loop
    // preserves.
    while (size - pos >= kChunkHeaderBytes) {
        const uint8_t* chunk = data + pos;
        uint32_t chunkSize = Le32(chunk + 4);
        size_t bodyStart = pos + kChunkHeaderBytes;
        // Compared with the bytes left instead of adding to the position, so a huge size field
        // cannot wrap.
        if (chunkSize > size - bodyStart) return nullptr;  // truncated chunk
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            fmt = data + bodyStart;
            fmtSize = chunkSize;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = data + bodyStart;
            sampleBytes = chunkSize;
            // Sample data that comes before any format chunk also stops here, and the missing fmt
            // then rejects the file.
            break;  // the format comes first in every file we accept
        }
        // Chunks are padded to an even size; the pad of the last one may be missing.
        pos = bodyStart + chunkSize + (chunkSize & 1);
        if (pos > size) break;
    }
    if (!fmt || !samples || fmtSize < kFmtBytes) return nullptr;

    uint16_t tag = Le16(fmt);
    int channels = Le16(fmt + 2);
    uint32_t rate = Le32(fmt + 4);
    int blockAlign = Le16(fmt + 12);
    int bits = Le16(fmt + 14);
    if (tag == kTagExtensible) {
        if (fmtSize < kExtensibleFmtBytes) return nullptr;
        // From here on an extensible file is treated like a plain one with the same tag.
        tag = Le16(fmt + 24);  // the first two bytes of the sub-format GUID
    }
    if (channels < 1 || channels > 2) return nullptr;
    if (rate < static_cast<uint32_t>(kMinFileRate) || rate > static_cast<uint32_t>(kMaxFileRate)) return nullptr;

    Encoding encoding;
    if (tag == kTagPcm && bits == 8) encoding = Encoding::Unsigned8;
    else if (tag == kTagPcm && bits == 16) encoding = Encoding::Signed16;
    else if (tag == kTagPcm && bits == 24) encoding = Encoding::Signed24;
    else if (tag == kTagPcm && bits == 32) encoding = Encoding::Signed32;
    else if (tag == kTagFloat && bits == 32) encoding = Encoding::Float32;
    else return nullptr;
    // Read steps by this value, so it must match the packed size: 24-bit stereo needs 2 * 24 / 8 =
    // 6. The match also makes it nonzero for the division below.
    if (blockAlign != channels * bits / 8) return nullptr;

    uint64_t frames = sampleBytes / static_cast<size_t>(blockAlign);  // a partial last frame is dropped
    if (frames == 0) return nullptr;

    std::unique_ptr<WavDecoder> decoder(new WavDecoder());
    decoder->rate_ = static_cast<int>(rate);
    decoder->channels_ = channels;
    decoder->lengthFrames_ = frames;
    decoder->samples_ = samples;
    decoder->encoding_ = encoding;
    decoder->bytesPerFrame_ = blockAlign;
    return decoder;
}

// Fills out with interleaved samples, so it needs room for frames * channels_ values. Near the end
// the count is shortened; at the end it is 0.
int WavDecoder::Read(int16_t* out, int frames) {
    if (frames <= 0 || position_ >= lengthFrames_) return 0;
    int count = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(frames), lengthFrames_ - position_));
    const uint8_t* p = samples_ + position_ * static_cast<uint64_t>(bytesPerFrame_);
    int values = count * channels_;
    switch (encoding_) {
        case Encoding::Unsigned8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            for (int i = 0; i < values; ++i) out[i] = static_cast<int16_t>((p[i] - 128) << 8);
            break;
        case Encoding::Signed16:
            for (int i = 0; i < values; ++i) out[i] = static_cast<int16_t>(Le16(p + 2 * i));
            break;
        case Encoding::Signed24:
            // Skips the lowest of the three bytes and keeps the upper 16 bits, without rounding.
            for (int i = 0; i < values; ++i) out[i] = static_cast<int16_t>(Le16(p + 3 * i + 1));
            break;
        case Encoding::Signed32:
            // Likewise keeps the upper two of the four bytes.
            for (int i = 0; i < values; ++i) out[i] = static_cast<int16_t>(Le16(p + 4 * i + 2));
            break;
        case Encoding::Float32:
            for (int i = 0; i < values; ++i) {
                uint32_t bitsValue = Le32(p + 4 * i);
                float v;
                // Copying the bits reinterprets them as a float without breaking the aliasing
                // rules.
                std::memcpy(&v, &bitsValue, sizeof v);
                out[i] = FloatTo16(v);
            }
            break;
    }
    position_ += static_cast<uint64_t>(count);
    return count;
}

bool WavDecoder::Seek(uint64_t frame) {
    // A frame past the end is clamped to the end, where Read returns 0.
    position_ = std::min(frame, lengthFrames_);
    return true;
}

}  // namespace platform::audio
