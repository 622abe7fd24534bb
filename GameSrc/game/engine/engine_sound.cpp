// engine_sound.cpp — the sound service: sound effects (samples), music
// (tracker modules) and streams, and the control of the channels playing
// them, on our sound layer (platform/audio). When no output device opens the
// service runs silent: effect and stream loads hand out the dummy handle 1.
// While sound is not started every operation does nothing and returns 0,
// -1 for lengths, positions and attributes, false for tests.
#include "engine_impl.h"

#include "../platform/text.h"

#include <cmath>

namespace audio = platform::audio;

namespace {

// The number of playbacks passed for each effect, whether the sample loader or DecodeEffect makes
// it.
constexpr int kEffectMaxPlaybacks = 4;
constexpr uint32_t kEffectFlags = audio::kFlagOverrideByVolume;
constexpr uint32_t kMusicLoadFlags = audio::kMusicRamp | audio::kMusicPrescan | audio::kMusicPositionReset;
constexpr uint32_t kStreamFlags = 0;
constexpr int kCentre = 0;
// A pitch of exactly -1 tells Channel_SlideTo to leave the frequency alone.
constexpr int kUnchangedPitch = -1;
// One day. In milliseconds that is 86,400,000, which fits in the 32-bit slide time with room to
// spare.
constexpr float kMaxSlideSeconds = 24.0f * 3600.0f;

// The gate for nearly every operation here: null while sound is not started, which callers turn
// into their "nothing done" result. In silent mode it still returns a mixer, that of the no-sound
// device.
audio::Mixer* MixerOf(SoundState& sound) { return sound.loaded ? &sound.library->mixer() : nullptr; }

// The bytes of a sound: the caller's block, or the file read by the engine
// (size 0 means `source` is a file name).
struct SoundData {
    // When the caller passed a block this is merely borrowed. A stream goes on reading it, so the
    // caller must keep that block until the stream is freed.
    const void* data = nullptr;
    uint32_t size = 0;
    void* owned = nullptr;  // read by the engine, freed by it
};

// The size decides how the source is read: nonzero means a memory block, zero means a pointer to a
// wide file name. Passing a block with size 0 would therefore have its bytes read as a name. The
// caller must free `owned` when it is set.
bool ReadSoundData(Engine_Impl& engine, const void* source, uint32_t size, SoundData* out) {
    if (!source) return false;
    if (size != 0) {
        *out = {source, size, nullptr};
        return true;
    }
    uint32_t length = 0;
    void* file = engine.Resource_Load(static_cast<const wchar_t*>(source), &length);
    if (!file) return false;
    *out = {file, length, file};
    return true;
}

// pitch x the channel's own rate, truncated, kept inside the layer's range.
int PitchToFrequency(float pitch, int ownRate) {
    // For example, pitch 1.5 on a 22050 Hz sound gives 33075. The product is formed in double and
    // compared with the limits before the cast, since converting an out-of-range value to int is
    // undefined.
    double freq = std::trunc(static_cast<double>(pitch) * ownRate);
    // NaN fails both comparisons below and would reach the cast, so it is caught first and plays
    // at the sound's own rate.
    if (std::isnan(freq)) return ownRate;
    if (freq < audio::kMinFrequency) return audio::kMinFrequency;
    if (freq > audio::kMaxFrequency) return audio::kMaxFrequency;
    return static_cast<int>(freq);
}

// Returns 0 when the channel is unknown. Callers that scale by a pitch must test for that, because
// PitchToFrequency would turn 0 into the lowest allowed frequency.
int OwnRate(audio::Mixer& mixer, audio::Handle channel) {
    audio::ChannelInfo info;
    return mixer.ChannelGetInfo(channel, &info) ? info.freq : 0;
}

// Reads the current flags and changes just the loop bit, so the other flags of the channel
// survive. Clearing matters as much as setting: a channel or music last played in a loop would
// otherwise keep looping.
void SetLoopFlag(audio::Mixer& mixer, audio::Handle channel, bool loop) {
    audio::ChannelInfo info;
    if (!mixer.ChannelGetInfo(channel, &info)) return;
    mixer.ChannelSetFlags(channel, loop ? (info.flags | audio::kFlagLoop) : (info.flags & ~audio::kFlagLoop));
}

// A sample made by decoding the data through a decode-only stream: the way in
// for compressed effects (Ogg Vorbis), which the sample loader does not take.
EffectHandle DecodeEffect(Engine_Impl& engine, audio::Mixer& mixer, const SoundData& sound) {
    audio::Handle decoder = mixer.StreamCreate(sound.data, sound.size, audio::kFlagDecodeOnly);
    if (!decoder) {
        engine.PostError(L"Can't create sound effect");
        return 0;
    }
    audio::ChannelInfo info;
    mixer.ChannelGetInfo(decoder, &info);
    uint64_t length = mixer.ChannelGetLength(decoder);
    // The sample keeps the stream's own channel count and takes exactly the
    // bytes decoded into it.
    void* buffer = mixer.SampleCreate(length, info.freq, info.channels, kEffectMaxPlaybacks,
                                      info.flags | audio::kFlagOverrideByVolume);
    EffectHandle effect = 0;
    if (!buffer) {
        engine.PostError(L"Can't create sound effect: Not enough memory");
    } else {
        // The decoded bytes go straight into the buffer handed out by SampleCreate;
        // SampleCreateDone then turns that buffer into the sample, so it has to come after the
        // data.
        mixer.ChannelGetData(decoder, buffer, static_cast<uint32_t>(length));
        effect = mixer.SampleCreateDone();
        if (!effect) engine.PostError(L"Can't create sound effect");
    }
    // Reached on success and on failure alike. The decoder must be gone before returning, because
    // Effect_Load frees the file data it reads from.
    mixer.StreamFree(decoder);
    return effect;
}

}  // namespace

// ---- Start, stop, volumes ------------------------------------------------------

bool Engine_Impl::SoundStart() {
    // Sound that is switched off or already running counts as success. The function returns true
    // on every path, so a missing device never stops the program from starting.
    if (!useSound || sound.loaded) return true;
    sound.library = std::make_unique<audio::SoundSystem>();
    if (sound.library->Init(audio::SoundSystem::kDefaultDevice, sampleRate)) {
        sound.silent = false;
        System_Log(L"Sound Device: %s", platform::Utf8ToWide(sound.library->DeviceDescription()).c_str());
        System_Log(L"Sample rate: %ld\n", static_cast<long>(sampleRate));
    } else {
        System_Log(L"BASS Init failed, using no sound");
        // The library is initialised again on the no-sound device, so a mixer exists and calls
        // that go through MixerOf still work. Effect and stream loads check `silent` and skip
        // reading their files.
        sound.library->Init(audio::SoundSystem::kNoSoundDevice, sampleRate);
        sound.silent = true;
    }
    sound.loaded = true;
    // SoundApplyVolume does nothing before `loaded` is set, so volumes chosen earlier are handed
    // to the new mixer here.
    SoundApplyVolume(ENGINE_FXVOLUME);
    SoundApplyVolume(ENGINE_MUSVOLUME);
    SoundApplyVolume(ENGINE_STREAMVOLUME);
    return true;
}

void Engine_Impl::SoundStop() {
    if (!sound.loaded) return;
    // Playback stops before the library is freed and destroyed. Clearing `loaded` makes MixerOf
    // return null, so later calls do nothing instead of touching the destroyed library.
    sound.library->mixer().Stop();
    sound.library->Free();
    sound.library.reset();
    sound.loaded = false;
    // Only now that no stream can read them.
    for (SoundStreamRecord& record : sound.streams) Resource_Free(record.data);
    sound.streams.clear();
}

// Passes one of the three stored volumes to the mixer, picked by the state that changed. Other
// states are ignored.
void Engine_Impl::SoundApplyVolume(int state) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return;
    switch (state) {
        case ENGINE_FXVOLUME: mixer->SetGlobalVolume(audio::SoundKind::Sample, fxVolume); break;
        case ENGINE_MUSVOLUME: mixer->SetGlobalVolume(audio::SoundKind::Music, musVolume); break;
        case ENGINE_STREAMVOLUME: mixer->SetGlobalVolume(audio::SoundKind::Stream, streamVolume); break;
        default: break;
    }
}

// True after SoundStart had to fall back to the no-sound device; it does not look at `useSound`.
bool Engine_Impl::System_IsSoundDisabled() { return sound.silent; }

// ---- Effects -------------------------------------------------------------------

EffectHandle Engine_Impl::Effect_Load(const void* source, uint32_t size) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    // Returned before anything is read, so in silent mode even a missing file yields the dummy
    // handle and posts no error.
    if (sound.silent) return audio::kDummyHandle;
    SoundData data;
    if (!ReadSoundData(*this, source, size, &data)) return 0;
    // The sample loader is tried first and DecodeEffect is the fallback, so a compressed effect
    // passes through both. Only the fallback posts an error, which keeps the first refusal quiet.
    EffectHandle effect = mixer->SampleLoad(data.data, data.size, kEffectMaxPlaybacks, kEffectFlags);
    if (!effect) effect = DecodeEffect(*this, *mixer, data);
    // An effect doesn't need its file data after loading, unlike a stream, so the block is freed
    // whether or not a sample was made. A block passed by the caller is left alone.
    if (data.owned) Resource_Free(data.owned);
    return effect;
}

void Engine_Impl::Effect_Free(EffectHandle eff) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->SampleFree(eff);
}

// Each play asks the sample for a channel, and the handle returned is that channel, not the
// effect. It is 0 when none can be had.
ChannelHandle Engine_Impl::Effect_Play(EffectHandle eff) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    ChannelHandle channel = mixer->SampleGetChannel(eff);
    if (channel) mixer->ChannelPlay(channel, true);
    return channel;
}

ChannelHandle Engine_Impl::Effect_PlayEx(EffectHandle eff, int volume, int pan, float pitch, bool loop) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    // The pitch is scaled from the sample's own rate. A bad effect handle fails here, before a
    // channel is taken.
    audio::SampleInfo info;
    if (!mixer->SampleGetInfo(eff, &info)) return 0;
    ChannelHandle channel = mixer->SampleGetChannel(eff);
    if (!channel) return 0;
    // Attributes and the loop flag are set before playing, so the sound doesn't start with the
    // settings of an earlier playback.
    mixer->ChannelSetAttributes(channel, PitchToFrequency(pitch, info.freq), volume, pan);
    SetLoopFlag(*mixer, channel, loop);
    mixer->ChannelPlay(channel, true);
    return channel;
}

// ---- Music ---------------------------------------------------------------------

MusicHandle Engine_Impl::Music_Load(const void* source, uint32_t size) {
    // There is no silent shortcut here: music is loaded on the no-sound device too, so its length,
    // position and attributes can still be asked for.
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    SoundData data;
    if (!ReadSoundData(*this, source, size, &data)) return 0;
    MusicHandle music = mixer->MusicLoad(data.data, data.size, kMusicLoadFlags);
    if (!music) PostError(L"Can't load music");
    if (data.owned) Resource_Free(data.owned);
    return music;
}

void Engine_Impl::Music_Free(MusicHandle mus) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->MusicFree(mus);
}

// The music handle also serves as its channel, so the value returned is the one passed in. An
// order or row of -1 keeps that part of the current position.
ChannelHandle Engine_Impl::Music_Play(MusicHandle mus, bool loop, int volume, int order, int row) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    uint32_t position = mixer->MusicGetOrderPosition(mus);
    // The position packs the order in the low 16 bits and the row in the high 16. For example,
    // 0x00100003 is order 3, row 16.
    if (order == -1) order = static_cast<int>(position & 0xFFFF);
    if (row == -1) row = static_cast<int>(position >> 16);
    mixer->ChannelSetPosition(mus, audio::MusicPosition(order, row));
    // Setting the module's own rate undoes a pitch left by Channel_SetPitch or a slide; the
    // panning returns to the centre.
    mixer->ChannelSetAttributes(mus, OwnRate(*mixer, mus), volume, kCentre);
    SetLoopFlag(*mixer, mus, loop);
    // Played without a restart, since restarting would throw away the position set above.
    mixer->ChannelPlay(mus, false);
    return mus;
}

void Engine_Impl::Music_SetAmplification(MusicHandle music, int ampl) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->MusicSetAttribute(music, audio::kMusicAttribAmplify, ampl);
}

int Engine_Impl::Music_GetAmplification(MusicHandle music) {
    audio::Mixer* mixer = MixerOf(sound);
    return mixer ? mixer->MusicGetAttribute(music, audio::kMusicAttribAmplify) : -1;
}

int Engine_Impl::Music_GetLength(MusicHandle music) {
    audio::Mixer* mixer = MixerOf(sound);
    return mixer ? mixer->MusicGetOrders(music) : -1;
}

void Engine_Impl::Music_SetPos(MusicHandle music, int order, int row) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->ChannelSetPosition(music, audio::MusicPosition(order, row));
}

// Splits the packed position as Music_Play does. Either pointer may be null when that part isn't
// wanted, and both targets stay untouched when false is returned.
bool Engine_Impl::Music_GetPos(MusicHandle music, int* order, int* row) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return false;
    uint32_t position = mixer->MusicGetOrderPosition(music);
    if (position == audio::kNoOrderPosition) return false;
    if (order) *order = static_cast<int>(position & 0xFFFF);
    if (row) *row = static_cast<int>(position >> 16);
    return true;
}

void Engine_Impl::Music_SetInstrVolume(MusicHandle music, int instr, int volume) {
    audio::Mixer* mixer = MixerOf(sound);
    // The instrument number is added to the base of the attribute range, so a negative one would
    // land on an attribute of another kind.
    if (mixer && instr >= 0) mixer->MusicSetAttribute(music, audio::kMusicAttribInstrumentVolume + instr, volume);
}

int Engine_Impl::Music_GetInstrVolume(MusicHandle music, int instr) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer || instr < 0) return -1;
    return mixer->MusicGetAttribute(music, audio::kMusicAttribInstrumentVolume + instr);
}

void Engine_Impl::Music_SetChannelVolume(MusicHandle music, int channel, int volume) {
    audio::Mixer* mixer = MixerOf(sound);
    // Channel attributes lie below the instrument ones, so the gap between the two bases is the
    // number of valid channels. A larger index would change the volume of an instrument instead.
    if (mixer && channel >= 0 && channel < audio::kMusicAttribInstrumentVolume - audio::kMusicAttribChannelVolume)
        mixer->MusicSetAttribute(music, audio::kMusicAttribChannelVolume + channel, volume);
}

int Engine_Impl::Music_GetChannelVolume(MusicHandle music, int channel) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer || channel < 0 || channel >= audio::kMusicAttribInstrumentVolume - audio::kMusicAttribChannelVolume)
        return -1;
    return mixer->MusicGetAttribute(music, audio::kMusicAttribChannelVolume + channel);
}

// ---- Streams -------------------------------------------------------------------

StreamHandle Engine_Impl::Stream_Load(const void* source, uint32_t size) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    if (sound.silent) return audio::kDummyHandle;
    SoundData data;
    if (!ReadSoundData(*this, source, size, &data)) return 0;
    StreamHandle stream = mixer->StreamCreate(data.data, data.size, kStreamFlags);
    if (!stream) {
        PostError(L"Can't load stream");
        if (data.owned) Resource_Free(data.owned);
        return 0;
    }
    // The stream keeps reading the file data while it plays, so the block is remembered and freed
    // later by Stream_Free or SoundStop. Data passed in by the caller gets no record and stays the
    // caller's.
    if (data.owned) sound.streams.push_back({stream, data.owned});
    return stream;
}

void Engine_Impl::Stream_Free(StreamHandle stream) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return;
    // The stream goes first: until then the output may still be reading its data.
    mixer->StreamFree(stream);
    // A stream made from the caller's own block has no record, so the loop ends without freeing
    // anything. The loop stops after the erase because the iterator is no longer valid.
    for (auto it = sound.streams.begin(); it != sound.streams.end(); ++it) {
        if (it->stream != stream) continue;
        Resource_Free(it->data);
        sound.streams.erase(it);
        break;
    }
}

ChannelHandle Engine_Impl::Stream_Play(StreamHandle stream, bool loop, int volume) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return 0;
    mixer->ChannelSetAttributes(stream, OwnRate(*mixer, stream), volume, kCentre);
    SetLoopFlag(*mixer, stream, loop);
    // Restarts from the beginning on each call; Channel_Resume is the way to continue a paused
    // stream.
    mixer->ChannelPlay(stream, true);
    return stream;
}

// ---- Channels ------------------------------------------------------------------

void Engine_Impl::Channel_SetPanning(ChannelHandle chn, int pan) {
    // The "unchanged" values leave the other attributes as they are, so panning, volume and pitch
    // can be set independently.
    if (audio::Mixer* mixer = MixerOf(sound))
        mixer->ChannelSetAttributes(chn, audio::kFreqUnchanged, audio::kVolumeUnchanged, pan);
}

void Engine_Impl::Channel_SetVolume(ChannelHandle chn, int volume) {
    if (audio::Mixer* mixer = MixerOf(sound))
        mixer->ChannelSetAttributes(chn, audio::kFreqUnchanged, volume, audio::kPanUnchanged);
}

void Engine_Impl::Channel_SetPitch(ChannelHandle chn, float pitch) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return;
    // The pitch is relative to the channel's own rate, not to the current one, so repeated calls
    // don't add up: 2.0 set twice on a 22050 Hz sound gives 44100 both times.
    int ownRate = OwnRate(*mixer, chn);
    if (ownRate == 0) return;
    mixer->ChannelSetAttributes(chn, PitchToFrequency(pitch, ownRate), audio::kVolumeUnchanged, audio::kPanUnchanged);
}

void Engine_Impl::Channel_Pause(ChannelHandle chn) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->ChannelPause(chn);
}

void Engine_Impl::Channel_Resume(ChannelHandle chn) {
    // No restart, so the channel goes on from where it was paused.
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->ChannelPlay(chn, false);
}

void Engine_Impl::Channel_Stop(ChannelHandle chn) {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->ChannelStop(chn);
}

void Engine_Impl::Channel_PauseAll() {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->Pause();
}

void Engine_Impl::Channel_ResumeAll() {
    if (audio::Mixer* mixer = MixerOf(sound)) mixer->Start();
}

void Engine_Impl::Channel_StopAll() {
    if (audio::Mixer* mixer = MixerOf(sound)) {
        // Stopping halts the whole mixer, so it is started again at once to let sounds played
        // afterwards be heard.
        mixer->Stop();
        mixer->Start();
    }
}

bool Engine_Impl::Channel_IsPlaying(ChannelHandle chn) {
    audio::Mixer* mixer = MixerOf(sound);
    return mixer && mixer->ChannelIsActive(chn) == audio::kActivePlaying;
}

float Engine_Impl::Channel_GetLength(ChannelHandle chn) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return -1.0f;
    // The mixer measures in bytes. How many make a second depends on the format, so the conversion
    // is given the same channel.
    return static_cast<float>(mixer->ChannelBytes2Seconds(chn, mixer->ChannelGetLength(chn)));
}

float Engine_Impl::Channel_GetPos(ChannelHandle chn) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return -1.0f;
    return static_cast<float>(mixer->ChannelBytes2Seconds(chn, mixer->ChannelGetPosition(chn)));
}

void Engine_Impl::Channel_SetPos(ChannelHandle chn, float seconds) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return;
    uint64_t bytes = mixer->ChannelSeconds2Bytes(chn, seconds);
    uint64_t length = mixer->ChannelGetLength(chn);
    // Either value can be the "no position" mark, which must not be mistaken for a huge byte count
    // in the comparison below.
    if (bytes == audio::kNoPosition || length == audio::kNoPosition) return;
    // Past the end means the end (and a byte position never reaches the
    // range a module reads as order/row).
    mixer->ChannelSetPosition(chn, bytes < length ? bytes : length);
}

// Moves frequency, volume and panning together over the given time in seconds. An unknown channel
// is noticed here only when a pitch is given, as only then is its rate needed.
void Engine_Impl::Channel_SlideTo(ChannelHandle channel, float time, int volume, int pan, float pitch) {
    audio::Mixer* mixer = MixerOf(sound);
    if (!mixer) return;
    int freq = audio::kFreqUnchanged;
    if (pitch != kUnchangedPitch) {
        int ownRate = OwnRate(*mixer, channel);
        if (ownRate == 0) return;
        freq = PitchToFrequency(pitch, ownRate);
    }
    // Negative times and NaN fail the first test and become 0, and long ones are held to a day, so
    // the cast to milliseconds can't overflow. A time of 2.5 gives 2500.
    float seconds = time > 0 ? (time < kMaxSlideSeconds ? time : kMaxSlideSeconds) : 0.0f;
    mixer->ChannelSlideAttributes(channel, freq, volume, pan, static_cast<uint32_t>(seconds * 1000.0f));
}

bool Engine_Impl::Channel_IsSliding(ChannelHandle channel) {
    audio::Mixer* mixer = MixerOf(sound);
    return mixer && mixer->ChannelIsSliding(channel);
}
