// sample_source.cpp — reads a sample's PCM as stereo floats.
#include "sample_source.h"

#include <algorithm>

namespace platform::audio {

namespace {
// Maps -32768 to exactly -1.0 and 32767 to just under 1.0.
constexpr float kInt16Scale = 1.0f / 32768.0f;
}

int SampleSource::Read(float* stereo, int frames, bool loop) {
    const uint64_t length = sample_.Frames();
    const int16_t* pcm = sample_.pcm.data();
    int done = 0;
    // The length test keeps an empty looping sample from spinning here forever.
    while (done < frames && length > 0) {
        if (position_ >= length) {
            if (!loop) break;
            position_ = 0;
        }
        // Each pass stops at the sample's end. Asking for 5 looped frames at position 8 of 10
        // copies 2, wraps to 0, then copies 3.
        int count = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(frames - done), length - position_));
        float* out = stereo + 2 * done;
        if (sample_.channels == 2) {
            const int16_t* in = pcm + 2 * position_;
            for (int i = 0; i < 2 * count; ++i) out[i] = in[i] * kInt16Scale;
        } else {
            const int16_t* in = pcm + position_;
            // Mono goes to both sides at full level.
            for (int i = 0; i < count; ++i) out[2 * i] = out[2 * i + 1] = in[i] * kInt16Scale;
        }
        position_ += static_cast<uint64_t>(count);
        done += count;
    }
    return done;
}

bool SampleSource::SetPositionFrames(uint64_t frame) {
    position_ = std::min(frame, sample_.Frames());
    return true;
}

}  // namespace platform::audio
