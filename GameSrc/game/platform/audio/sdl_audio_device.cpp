// sdl_audio_device.cpp — the SDL2 audio output: a float stereo device at the
// asked rate (SDL converts when the hardware differs), whose callback pulls
// from the mixer.
#include "audio_device.h"

#include <SDL.h>

#include <algorithm>

namespace platform::audio {

namespace {

// Frames per device buffer: about 23 ms at 44.1 kHz.
constexpr Uint16 kDeviceBufferFrames = 1024;

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override { Close(); }

    bool Open(int sampleRate, PullFunction pull) override {
        // Opening again replaces the earlier device, so two never run together.
        Close();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemStarted_ = true;
        // Stored before the device exists, so the callback finds it from its first run.
        pull_ = std::move(pull);
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = kDeviceBufferFrames;
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // A null name asks for the default output. The final 0 forbids any change to the format,
        // so the callback gets exactly what want describes and have needs no look.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            // Undoes the subsystem start and drops the pull function.
            Close();
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        description_ = driver ? driver : "unknown driver";
        if (SDL_GetNumAudioDevices(0) > 0) {
            if (const char* name = SDL_GetAudioDeviceName(0, 0)) description_ += std::string(": ") + name;
        }
        // SDL opens devices paused, so pulling begins here, once everything else is set up.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    // The device goes first because its callback uses pull_ on another thread; clearing pull_
    // earlier would race with it. The flag pairs each successful subsystem start with one quit, so
    // repeated calls do nothing more.
    void Close() override {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);  // waits for a running callback
            device_ = 0;
        }
        pull_ = nullptr;
        if (subsystemStarted_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystemStarted_ = false;
        }
    }

    std::string Description() const override { return description_; }

private:
    static void SDLCALL Callback(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioDevice*>(userdata);
        auto* out = reinterpret_cast<float*>(stream);
        // The length is in bytes, 8 per stereo frame: 8192 bytes are 1024 frames.
        int frames = len / static_cast<int>(2 * sizeof(float));
        if (self->pull_) self->pull_(out, frames);
        else std::fill(out, out + 2 * frames, 0.0f);
    }

    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    PullFunction pull_;
    std::string description_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace platform::audio
