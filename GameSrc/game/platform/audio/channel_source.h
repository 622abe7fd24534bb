// channel_source.h — what a mixer channel plays: frames at the source's own
// rate, as stereo floats, read in order. Samples, streams and modules each
// implement it; the channel resamples and mixes whatever comes out.
#pragma once

#include <cstdint>

namespace platform::audio {

class ChannelSource {
public:
    virtual ~ChannelSource() = default;

    // Reads up to `frames` stereo frames (interleaved, -1..1). With `loop`
    // the source starts again at its beginning when it reaches its end.
    // Returns the frames written; fewer than asked only at the end.
    virtual int Read(float* stereo, int frames, bool loop) = 0;
    // Length and position in frames of the source's own rate.
    virtual uint64_t LengthFrames() const = 0;
    virtual uint64_t PositionFrames() const = 0;
    virtual bool SetPositionFrames(uint64_t frame) = 0;
};

}  // namespace platform::audio
