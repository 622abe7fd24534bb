// sound_system.h — the sound layer as the engine opens it: an output device
// with the mixer behind it, or the silent "no sound" device when no output
// can be opened. The engine talks to the mixer; it never sees SDL.
#pragma once

#include "audio_device.h"
#include "mixer.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::audio {

class SoundSystem {
public:
    static constexpr int kDefaultDevice = -1;
    static constexpr int kNoSoundDevice = 0;

    using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;
    // Replaces the SDL output for every later Init; an empty factory restores
    // SDL. For tests and headless tools; set it before Init, on the same thread.
    static void SetDeviceFactory(DeviceFactory factory);

    SoundSystem() = default;
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // kDefaultDevice opens the output at the rate and starts it; false when
    // it cannot be opened (or the rate is outside 8000-192000 Hz), leaving the
    // system closed. kNoSoundDevice always succeeds and makes the mixer silent.
    bool Init(int device, int sampleRate);
    // Stops the output and frees everything the mixer holds.
    void Free();

    bool IsOpen() const { return mixer_ != nullptr; }
    bool IsSilent() const { return mixer_ && mixer_->IsSilent(); }
    // What plays the sound, as readable narrow text.
    std::string DeviceDescription() const;
    // Valid while open.
    Mixer& mixer() { return *mixer_; }

private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace platform::audio
