// sample_source.h — one playback of a sample: a read position into its PCM.
#pragma once

#include "channel_source.h"
#include "sample.h"

namespace platform::audio {

class SampleSource final : public ChannelSource {
public:
    explicit SampleSource(const Sample& sample) : sample_(sample) {}

    int Read(float* stereo, int frames, bool loop) override;
    uint64_t LengthFrames() const override { return sample_.Frames(); }
    uint64_t PositionFrames() const override { return position_; }
    bool SetPositionFrames(uint64_t frame) override;

private:
    const Sample& sample_;
    uint64_t position_ = 0;
};

}  // namespace platform::audio
