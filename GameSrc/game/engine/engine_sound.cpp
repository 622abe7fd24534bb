// engine_sound.cpp — the sound service. Until the mixer is wired in, the
// service behaves as "not started": every operation does nothing and returns
// 0, -1 for lengths, positions and attributes, false for tests.
#include "engine_impl.h"

bool Engine_Impl::SoundStart() { return true; }
void Engine_Impl::SoundStop() {}
void Engine_Impl::SoundApplyVolume(int) {}

EffectHandle Engine_Impl::Effect_Load(const void*, uint32_t) { return 0; }
void Engine_Impl::Effect_Free(EffectHandle) {}
ChannelHandle Engine_Impl::Effect_Play(EffectHandle) { return 0; }
ChannelHandle Engine_Impl::Effect_PlayEx(EffectHandle, int, int, float, bool) { return 0; }

MusicHandle Engine_Impl::Music_Load(const void*, uint32_t) { return 0; }
void Engine_Impl::Music_Free(MusicHandle) {}
ChannelHandle Engine_Impl::Music_Play(MusicHandle, bool, int, int, int) { return 0; }
void Engine_Impl::Music_SetAmplification(MusicHandle, int) {}
int Engine_Impl::Music_GetAmplification(MusicHandle) { return -1; }
int Engine_Impl::Music_GetLength(MusicHandle) { return -1; }
void Engine_Impl::Music_SetPos(MusicHandle, int, int) {}
bool Engine_Impl::Music_GetPos(MusicHandle, int*, int*) { return false; }
void Engine_Impl::Music_SetInstrVolume(MusicHandle, int, int) {}
int Engine_Impl::Music_GetInstrVolume(MusicHandle, int) { return -1; }
void Engine_Impl::Music_SetChannelVolume(MusicHandle, int, int) {}
int Engine_Impl::Music_GetChannelVolume(MusicHandle, int) { return -1; }

StreamHandle Engine_Impl::Stream_Load(const void*, uint32_t) { return 0; }
void Engine_Impl::Stream_Free(StreamHandle) {}
ChannelHandle Engine_Impl::Stream_Play(StreamHandle, bool, int) { return 0; }

void Engine_Impl::Channel_SetPanning(ChannelHandle, int) {}
void Engine_Impl::Channel_SetVolume(ChannelHandle, int) {}
void Engine_Impl::Channel_SetPitch(ChannelHandle, float) {}
void Engine_Impl::Channel_Pause(ChannelHandle) {}
void Engine_Impl::Channel_Resume(ChannelHandle) {}
void Engine_Impl::Channel_Stop(ChannelHandle) {}
void Engine_Impl::Channel_PauseAll() {}
void Engine_Impl::Channel_ResumeAll() {}
void Engine_Impl::Channel_StopAll() {}
bool Engine_Impl::Channel_IsPlaying(ChannelHandle) { return false; }
float Engine_Impl::Channel_GetLength(ChannelHandle) { return -1.0f; }
float Engine_Impl::Channel_GetPos(ChannelHandle) { return -1.0f; }
void Engine_Impl::Channel_SetPos(ChannelHandle, float) {}
void Engine_Impl::Channel_SlideTo(ChannelHandle, float, int, int, float) {}
bool Engine_Impl::Channel_IsSliding(ChannelHandle) { return false; }

bool Engine_Impl::System_IsSoundDisabled() { return sound.silent; }
