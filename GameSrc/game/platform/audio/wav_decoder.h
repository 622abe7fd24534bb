// wav_decoder.h — RIFF WAVE files from memory: integer PCM of 8, 16, 24 or
// 32 bits and 32-bit float, mono or stereo, converted to 16-bit on reading.
#pragma once

#include "pcm_decoder.h"

namespace platform::audio {

class WavDecoder final : public PcmDecoder {
public:
    // Null when the header is damaged, the format is not supported or the
    // data chunk runs past the end of the file.
    static std::unique_ptr<WavDecoder> Open(const uint8_t* data, size_t size);

    int Read(int16_t* out, int frames) override;
    bool Seek(uint64_t frame) override;
    uint64_t Tell() const override { return position_; }

private:
    WavDecoder() = default;

    enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32 };

    const uint8_t* samples_ = nullptr;  // start of the data chunk
    Encoding encoding_ = Encoding::Signed16;
    int bytesPerFrame_ = 0;
    uint64_t position_ = 0;
};

}  // namespace platform::audio
