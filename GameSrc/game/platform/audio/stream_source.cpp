// stream_source.cpp — decodes in chunks and widens them to stereo floats.
#include "stream_source.h"

#include <algorithm>

namespace platform::audio {

namespace {
constexpr float kInt16Scale = 1.0f / 32768.0f;
}

int StreamSource::Read(float* stereo, int frames, bool loop) {
    const int channels = decoder_->Channels();
    int done = 0;
    bool rewound = false;  // a loop that yields nothing after rewinding ends the stream
    while (done < frames) {
        int got = decoder_->Read(chunk_, std::min(frames - done, kChunkFrames));
        if (got == 0) {
            if (!loop || rewound || !decoder_->Seek(0)) break;
            rewound = true;
            continue;
        }
        rewound = false;
        float* out = stereo + 2 * done;
        if (channels == 2) {
            for (int i = 0; i < 2 * got; ++i) out[i] = chunk_[i] * kInt16Scale;
        } else {
            for (int i = 0; i < got; ++i) out[2 * i] = out[2 * i + 1] = chunk_[i] * kInt16Scale;
        }
        done += got;
    }
    return done;
}

}  // namespace platform::audio
