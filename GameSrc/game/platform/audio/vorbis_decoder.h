// vorbis_decoder.h — Ogg Vorbis files from memory through libvorbisfile
// (the reference decoder, continuously fuzzed upstream), 1-2 channels.
#pragma once

#include "pcm_decoder.h"

#include <vorbis/vorbisfile.h>

namespace platform::audio {

// What libvorbisfile reads through: the caller's memory.
struct OggMemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

class VorbisDecoder final : public PcmDecoder {
public:
    // Null when the pages are not a complete Ogg file (truncated, junk after
    // the end), the headers are not Vorbis or the channel count is not 1-2.
    static std::unique_ptr<VorbisDecoder> Open(const uint8_t* data, size_t size);
    ~VorbisDecoder() override;

    int Read(int16_t* out, int frames) override;
    bool Seek(uint64_t frame) override;
    uint64_t Tell() const override { return position_; }

    // True when the bytes are a run of whole Ogg pages ending with the
    // end-of-stream page: a cheap test that the file is not cut short.
    static bool PagesComplete(const uint8_t* data, size_t size);

private:
    VorbisDecoder() = default;

    OggMemoryReader reader_;
    OggVorbis_File file_{};
    bool fileOpen_ = false;
    bool failed_ = false;  // the data went bad while decoding: reads return 0
    bool atEnd_ = false;   // moved to the end: reads return 0
    uint64_t position_ = 0;
};

}  // namespace platform::audio
