// sound_state.h — the sound service's members of Engine_Impl.
#pragma once

struct SoundState {
    bool loaded = false;   // the sound layer is started
    bool silent = false;   // opened on the "no sound" device
};
