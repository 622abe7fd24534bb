// sample.h — a sound held whole in memory as 16-bit PCM, and the handles of
// the channels currently playing it (at most maxPlaybacks).
#pragma once

#include "mixer_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

struct Sample {
    Handle handle = kNoHandle;
    int rate = 0;
    int channels = 0;  // 1 or 2
    uint32_t flags = 0;
    int maxPlaybacks = 1;
    std::vector<int16_t> pcm;          // interleaved frames
    std::vector<Handle> playbacks;     // its channels, oldest first

    uint64_t Frames() const { return channels > 0 ? pcm.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace platform::audio
