// stream_source.h — a stream: a file in the caller's memory decoded while it
// plays, a block at a time.
#pragma once

#include "channel_source.h"
#include "pcm_decoder.h"

#include <memory>

namespace platform::audio {

class StreamSource final : public ChannelSource {
public:
    explicit StreamSource(std::unique_ptr<PcmDecoder> decoder) : decoder_(std::move(decoder)) {}

    int Read(float* stereo, int frames, bool loop) override;
    uint64_t LengthFrames() const override { return decoder_->LengthFrames(); }
    uint64_t PositionFrames() const override { return decoder_->Tell(); }
    bool SetPositionFrames(uint64_t frame) override { return decoder_->Seek(frame); }

    // The decoder's own 16-bit frames, for streams the caller reads itself.
    int ReadPcm(int16_t* out, int frames) { return decoder_->Read(out, frames); }
    int Rate() const { return decoder_->Rate(); }
    int Channels() const { return decoder_->Channels(); }

private:
    static constexpr int kChunkFrames = 512;

    std::unique_ptr<PcmDecoder> decoder_;
    int16_t chunk_[kChunkFrames * 2] = {};
};

}  // namespace platform::audio
