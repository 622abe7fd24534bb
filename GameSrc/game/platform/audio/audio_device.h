// audio_device.h — the output seam: a device opens at a rate and, from then
// on, asks for stereo float frames through the pull function, on a thread of
// its own. The mixer fills; the device only moves the buffer.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace platform::audio {

// Fills `frames` interleaved stereo frames.
using PullFunction = std::function<void(float* out, int frames)>;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the default output at the rate; false when there is none.
    virtual bool Open(int sampleRate, PullFunction pull) = 0;
    // Stops pulling; after it returns, the pull function is never called again.
    virtual void Close() = 0;
    // A readable description of the output (driver and device).
    virtual std::string Description() const = 0;
};

// The SDL2 audio output (what SDL_AUDIODRIVER selects).
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

// A device without a thread: nothing is pulled until its owner calls Pull.
// Tests and benchmarks drive the mixer through it, one buffer at a time.
class PullAudioDevice final : public AudioDevice {
public:
    bool Open(int sampleRate, PullFunction pull) override {
        rate_ = sampleRate;
        pull_ = std::move(pull);
        return true;
    }
    void Close() override { pull_ = nullptr; }
    std::string Description() const override { return "pull device"; }

    // Fills out with the next frames (silence when closed).
    void Pull(float* out, int frames) {
        if (pull_) pull_(out, frames);
        else std::fill(out, out + 2 * frames, 0.0f);
    }
    int Rate() const { return rate_; }

private:
    PullFunction pull_;
    int rate_ = 0;
};

}  // namespace platform::audio
