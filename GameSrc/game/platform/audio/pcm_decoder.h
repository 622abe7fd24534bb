// pcm_decoder.h — sequential decoding of a sound file held in memory into
// 16-bit interleaved PCM. The caller keeps the memory alive while the decoder
// exists; nothing is decoded ahead, so a stream costs only what it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::audio {

constexpr int kMinFileRate = 1000;
constexpr int kMaxFileRate = 192000;

class PcmDecoder {
public:
    virtual ~PcmDecoder() = default;

    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // Length in frames (a frame holds one value per channel).
    uint64_t LengthFrames() const { return lengthFrames_; }

    // Decodes up to `frames` frames into out (Channels() values per frame).
    // Returns the frames written; 0 at the end or when the data is damaged.
    virtual int Read(int16_t* out, int frames) = 0;
    // Moves to a frame (clamped to the length); false when the data refuses.
    virtual bool Seek(uint64_t frame) = 0;
    // The next frame Read will return.
    virtual uint64_t Tell() const = 0;

protected:
    int rate_ = 0;
    int channels_ = 0;
    uint64_t lengthFrames_ = 0;
};

// Opens WAV (PCM 8/16/24/32 bit or 32-bit float, 1-2 channels) or Ogg Vorbis
// (1-2 channels). Null for anything else, and for damaged or truncated files.
std::unique_ptr<PcmDecoder> OpenPcmDecoder(const void* data, size_t size);

}  // namespace platform::audio
