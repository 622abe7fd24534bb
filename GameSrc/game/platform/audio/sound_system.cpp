// sound_system.cpp — opening and closing the output around the mixer.
#include "sound_system.h"

namespace platform::audio {

namespace {
// A static inside a function is built on first use, so a factory can be set even while other
// globals are still being constructed.
SoundSystem::DeviceFactory& Factory() {
    static SoundSystem::DeviceFactory factory;
    return factory;
}
}  // namespace

void SoundSystem::SetDeviceFactory(DeviceFactory factory) { Factory() = std::move(factory); }

SoundSystem::~SoundSystem() { Free(); }

bool SoundSystem::Init(int device, int sampleRate) {
    Free();
    // The silent device returns before the rate check, so the output limits do not apply to it.
    if (device == kNoSoundDevice) {
        mixer_ = std::make_unique<Mixer>(sampleRate);
        mixer_->SetSilent(true);
        return true;
    }
    if (device != kDefaultDevice || sampleRate < kMinOutputRate || sampleRate > kMaxOutputRate) return false;
    auto mixer = std::make_unique<Mixer>(sampleRate);
    auto output = Factory() ? Factory()() : CreateSdlAudioDevice();
    // The plain pointer stays valid when mixer is moved into mixer_, as only ownership changes. If
    // opening fails, output is destroyed before mixer, being declared later.
    Mixer* target = mixer.get();
    if (!output || !output->Open(sampleRate, [target](float* out, int frames) { target->Render(out, frames); }))
        return false;
    mixer_ = std::move(mixer);
    device_ = std::move(output);
    return true;
}

void SoundSystem::Free() {
    if (device_) {
        device_->Close();  // no pull after this, so the mixer can go
        device_.reset();
    }
    mixer_.reset();
}

std::string SoundSystem::DeviceDescription() const {
    if (device_) return device_->Description();
    return mixer_ ? "No sound" : "";
}

}  // namespace platform::audio
