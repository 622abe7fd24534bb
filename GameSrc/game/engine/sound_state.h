// sound_state.h — the sound service's members of Engine_Impl.
#pragma once

#include "../platform/audio/sound_system.h"

#include <cstdint>
#include <memory>
#include <vector>

// A stream whose file the engine read: the data lives as long as the stream.
struct SoundStreamRecord {
    uint32_t stream = 0;
    void* data = nullptr;
};

struct SoundState {
    bool loaded = false;   // the sound layer is started
    bool silent = false;   // opened on the "no sound" device
    std::unique_ptr<platform::audio::SoundSystem> library;
    std::vector<SoundStreamRecord> streams;
};
