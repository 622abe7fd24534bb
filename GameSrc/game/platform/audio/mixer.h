// mixer.h — the portable heart of the sound layer. It owns samples, streams
// and modules and the channels that play them, and fills a buffer with their
// mix on request; an output device (or a test) only moves that buffer.
//
// Threads: the owner calls the operations from one thread; the device calls
// Render from its own. One lock guards the state. Render takes it once per
// block of kBlockFrames frames (a fraction of a millisecond of work), and the
// operations take it only around quick table changes: decoding, module
// loading and freeing happen outside it, so neither side waits long.
#pragma once

#include "mixer_types.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform::audio {

class MixerChannel;
struct Sample;

constexpr int kMinOutputRate = 8000;
constexpr int kMaxOutputRate = 192000;
// Largest sample the layer accepts (bytes of 16-bit PCM, about 12 minutes
// of 44.1 kHz stereo); a corrupt length never turns into a huge allocation.
constexpr uint64_t kMaxSampleBytes = 128ull << 20;

class Mixer {
public:
    explicit Mixer(int outputRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int OutputRate() const { return outputRate_; }

    // Silent mode (the "no sound" device): loads return kDummyHandle without
    // looking at their data; nothing else accepts that handle.
    void SetSilent(bool silent);
    bool IsSilent() const;

    // ---- Output as a whole ----
    void Start();  // resumes after Pause or Stop
    void Pause();  // freezes every channel where it is
    void Stop();   // stops every channel and pauses the output
    void SetGlobalVolume(SoundKind kind, int volume);  // 0-100
    int GetGlobalVolume(SoundKind kind) const;
    // Fills `frames` interleaved stereo frames (-1..1). Called by the device.
    void Render(float* out, int frames);

    // ---- Samples ----
    // Loads an uncompressed WAV from memory. maxPlaybacks: channels that may
    // play it at once; kFlagOverrideByVolume lets a new playback take the
    // quietest one when all are busy. 0 when the data is not a usable WAV.
    Handle SampleLoad(const void* data, size_t size, int maxPlaybacks, uint32_t flags);
    // Makes an empty sample of `bytes` bytes of 16-bit PCM and returns the
    // memory to fill; SampleCreateDone then turns it into a sample. Null when
    // the parameters are invalid or the memory cannot be had.
    void* SampleCreate(uint64_t bytes, int freq, int channels, int maxPlaybacks, uint32_t flags);
    Handle SampleCreateDone();
    bool SampleGetInfo(Handle sample, SampleInfo* info) const;
    // A channel for a new playback of the sample (not started). A stopped
    // playback of the sample is replaced first; 0 when all are busy and the
    // sample may not override.
    Handle SampleGetChannel(Handle sample);
    bool SampleFree(Handle sample);  // also frees its channels

    // ---- Modules ----
    Handle MusicLoad(const void* data, size_t size, uint32_t flags);
    bool MusicFree(Handle music);
    int MusicGetOrders(Handle music) const;                 // -1 when unknown
    uint32_t MusicGetOrderPosition(Handle music) const;     // order | (row << 16), kNoOrderPosition
    bool MusicSetAttribute(Handle music, int attribute, int value);
    int MusicGetAttribute(Handle music, int attribute) const;  // -1 when unknown

    // ---- Streams ----
    // A stream on the caller's memory (WAV or Ogg Vorbis), which must stay
    // valid until the stream is freed. With kFlagDecodeOnly the caller reads
    // it with ChannelGetData instead of playing it.
    Handle StreamCreate(const void* data, size_t size, uint32_t flags);
    bool StreamFree(Handle stream);

    // ---- Channels (sample channels, streams and modules) ----
    bool ChannelGetInfo(Handle channel, ChannelInfo* info) const;
    bool ChannelSetAttributes(Handle channel, int freq, int volume, int pan);
    bool ChannelGetAttributes(Handle channel, int* freq, int* volume, int* pan) const;
    bool ChannelSlideAttributes(Handle channel, int freq, int volume, int pan, uint32_t ms);
    bool ChannelIsSliding(Handle channel) const;
    bool ChannelSetFlags(Handle channel, uint32_t flags);
    // Decode-only streams: reads up to `bytes` bytes of 16-bit PCM; -1 on error.
    int64_t ChannelGetData(Handle channel, void* buffer, uint32_t bytes);
    bool ChannelPlay(Handle channel, bool restart);
    bool ChannelPause(Handle channel);
    bool ChannelStop(Handle channel);
    int ChannelIsActive(Handle channel) const;  // ChannelActivity; stopped for unknown handles
    uint64_t ChannelGetLength(Handle channel) const;
    uint64_t ChannelGetPosition(Handle channel) const;
    // Bytes; on a module also the order/row form of MusicPosition.
    bool ChannelSetPosition(Handle channel, uint64_t position);
    uint64_t ChannelSeconds2Bytes(Handle channel, double seconds) const;
    double ChannelBytes2Seconds(Handle channel, uint64_t bytes) const;  // -1 on error

    static constexpr int kBlockFrames = 256;

private:
    Handle NewHandle(uint32_t kindTag);
    MixerChannel* FindChannel(Handle handle) const;
    void RenderBlock(float* out, int frames);
    // Takes the channels out of the tables (lock held); the caller destroys them after unlocking.
    void DetachChannel(Handle handle, std::vector<std::unique_ptr<MixerChannel>>& out);

    const int outputRate_;
    mutable std::mutex mutex_;
    bool silent_ = false;
    bool paused_ = false;
    int globalVolume_[3] = {100, 100, 100};

    std::unordered_map<Handle, std::unique_ptr<Sample>> samples_;
    std::unordered_map<Handle, std::unique_ptr<MixerChannel>> channels_;
    std::unique_ptr<Sample> pending_;  // between SampleCreate and SampleCreateDone

    std::vector<float> scratch_;  // one block of one channel
};

}  // namespace platform::audio
