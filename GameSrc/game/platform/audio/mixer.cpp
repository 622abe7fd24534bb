// mixer.cpp — handle tables, the sound kinds' operations and the block mixer.
#include "mixer.h"

#include "mixer_channel.h"
#include "music_source.h"
#include "sample.h"
#include "sample_source.h"
#include "stream_source.h"
#include "wav_decoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

namespace platform::audio {

namespace {

// The kind of object a handle names, in its top four bits.
constexpr uint32_t kTagSample = 1;
constexpr uint32_t kTagSampleChannel = 2;
constexpr uint32_t kTagStream = 3;
constexpr uint32_t kTagMusic = 4;
constexpr int kTagShift = 28;
// The low 28 bits, 0x0FFFFFFF, are left for the running number below the tag.
constexpr uint32_t kSerialMask = (1u << kTagShift) - 1;

constexpr uint32_t kOrderRowForm = kMusicRowMarker << 16;
constexpr int kMaxVolume = 100;
constexpr double kMaxSecondsFrames = 1e15;  // keeps absurd times inside 64 bits

uint32_t TagOf(Handle handle) { return handle >> kTagShift; }

int KindIndex(SoundKind kind) { return static_cast<int>(kind); }

}  // namespace

// The scratch buffer holds one block of stereo values and is made once here, so RenderBlock can
// hand it to every channel in turn without allocating. Render must therefore never pass on more
// than kBlockFrames frames.
Mixer::Mixer(int outputRate)
    : outputRate_(std::clamp(outputRate, kMinOutputRate, kMaxOutputRate)),
      scratch_(static_cast<size_t>(kBlockFrames) * 2) {}

Mixer::~Mixer() = default;

// Puts the kind tag above a running number, so tag 3 with number 5 gives 0x30000005. The tag lets
// a method check a handle's kind without looking it up.
Handle Mixer::NewHandle(uint32_t kindTag) {
    // Process-wide, so handles stay unique across mixers too.
    static std::atomic<uint32_t> serial{0};
    uint32_t value;
    // After 2^28 - 1 handles the masked number wraps to 0, which is skipped, and numbering goes on
    // from 1.
    do {
        value = (serial.fetch_add(1) + 1) & kSerialMask;
    } while (value == 0);
    return (kindTag << kTagShift) | value;
}

// The caller must already hold mutex_, and the pointer is good only until the channel is detached.
// An unknown or freed handle gives null, which the public methods turn into their own failure
// values.
MixerChannel* Mixer::FindChannel(Handle handle) const {
    auto it = channels_.find(handle);
    return it == channels_.end() ? nullptr : it->second.get();
}

// Moves the channel into the caller's list instead of destroying it here, so that its destructor
// can run after the lock is released. The caller must hold mutex_; an unknown handle changes
// nothing.
void Mixer::DetachChannel(Handle handle, std::vector<std::unique_ptr<MixerChannel>>& out) {
    auto it = channels_.find(handle);
    if (it == channels_.end()) return;
    out.push_back(std::move(it->second));
    channels_.erase(it);
}

// Silence is looked at when sounds are loaded or created, not in RenderBlock, so channels that
// already exist go on playing.
void Mixer::SetSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

bool Mixer::IsSilent() const {
    std::lock_guard lock(mutex_);
    return silent_;
}

// ---- Output ------------------------------------------------------------------

void Mixer::Start() {
    std::lock_guard lock(mutex_);
    paused_ = false;
}

void Mixer::Pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

// Unlike Pause, this also stops every channel. A later Start only lifts the pause, so the channels
// stay stopped until they are played again.
void Mixer::Stop() {
    std::lock_guard lock(mutex_);
    for (auto& entry : channels_) entry.second->Stop();
    paused_ = true;
}

void Mixer::SetGlobalVolume(SoundKind kind, int volume) {
    std::lock_guard lock(mutex_);
    // RenderBlock reads this value for each block, so a change also reaches channels that are
    // already playing.
    globalVolume_[KindIndex(kind)] = std::clamp(volume, 0, kMaxVolume);
}

int Mixer::GetGlobalVolume(SoundKind kind) const {
    std::lock_guard lock(mutex_);
    return globalVolume_[KindIndex(kind)];
}

// Splits the request into blocks and takes the lock anew for each one, so calls from other threads
// can get in between blocks instead of waiting for the whole buffer.
void Mixer::Render(float* out, int frames) {
    while (frames > 0) {
        int n = std::min(frames, kBlockFrames);
        {
            std::lock_guard lock(mutex_);
            RenderBlock(out, n);
        }
        // Two floats per frame: after n frames the output has moved on by 2 * n values.
        out += 2 * n;
        frames -= n;
    }
}

void Mixer::RenderBlock(float* out, int frames) {
    // The silence is written before the pause check, because the device plays whatever is in the
    // buffer, and the channels then add their sound to it.
    std::fill(out, out + 2 * frames, 0.0f);
    if (paused_) return;
    for (auto& entry : channels_) {
        MixerChannel& channel = *entry.second;
        if (channel.DecodeOnly()) continue;
        // Slides advance before the state is checked, so they also run on for channels that are
        // paused or stopped.
        channel.AdvanceSlides(frames);
        if (channel.state() != kActivePlaying) continue;
        float global = globalVolume_[KindIndex(channel.kind())] / static_cast<float>(kMaxVolume);
        channel.MixInto(out, frames, global, scratch_.data());
    }
    // Clamped only after all channels are summed: 0.8 and 0.7 add up to 1.5 and come out as 1.0.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// ---- Samples -----------------------------------------------------------------

Handle Mixer::SampleLoad(const void* data, size_t size, int maxPlaybacks, uint32_t flags) {
    // IsSilent takes and releases the lock by itself. The decoding below then runs unlocked, so a
    // long sample does not hold up Render.
    if (IsSilent()) return kDummyHandle;
    if (maxPlaybacks < 1) return kNoHandle;
    auto decoder = WavDecoder::Open(static_cast<const uint8_t*>(data), size);
    if (!decoder) return kNoHandle;
    // Counts single values, not frames: 44100 stereo frames are 88200 values, or 176400 bytes,
    // which is what the size limit is compared with.
    uint64_t values = decoder->LengthFrames() * static_cast<uint64_t>(decoder->Channels());
    if (values * sizeof(int16_t) > kMaxSampleBytes) return kNoHandle;

    auto sample = std::make_unique<Sample>();
    sample->rate = decoder->Rate();
    sample->channels = decoder->Channels();
    // The flag is dropped because a sample's channels inherit these flags, and ChannelPlay refuses
    // a decode-only channel.
    sample->flags = flags & ~kFlagDecodeOnly;
    sample->maxPlaybacks = maxPlaybacks;
    sample->pcm.resize(static_cast<size_t>(values));
    int frames = static_cast<int>(decoder->LengthFrames());
    // Data that decodes to fewer frames than its stated length is rejected as a whole.
    if (decoder->Read(sample->pcm.data(), frames) != frames) return kNoHandle;

    std::lock_guard lock(mutex_);
    sample->handle = NewHandle(kTagSample);
    Handle handle = sample->handle;
    samples_[handle] = std::move(sample);
    return handle;
}

// First half of a two-step creation: the caller fills the returned memory, then SampleCreateDone
// gives the sample its handle. One sample at a time can be pending; a second call before that
// drops the first, and its memory must no longer be written to.
void* Mixer::SampleCreate(uint64_t bytes, int freq, int channels, int maxPlaybacks, uint32_t flags) {
    if (IsSilent()) return nullptr;
    if (bytes == 0 || bytes > kMaxSampleBytes || channels < 1 || channels > 2 || maxPlaybacks < 1) return nullptr;
    if (freq < kMinFrequency || freq > kMaxFrequency) return nullptr;
    auto sample = std::make_unique<Sample>();
    sample->rate = freq;
    sample->channels = channels;
    sample->flags = flags & ~kFlagDecodeOnly;
    sample->maxPlaybacks = maxPlaybacks;
    try {
        // Rounds an odd byte count up, so 5 bytes get three 16-bit values. The zeros leave silence
        // wherever the caller writes nothing.
        sample->pcm.assign(static_cast<size_t>((bytes + 1) / 2), 0);  // room for every byte asked for
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // A size too small for one whole frame fails, such as 2 bytes for a stereo sample.
    if (sample->Frames() == 0) return nullptr;
    void* memory = sample->pcm.data();
    // Declared before the lock, so a replaced sample is freed only after the mutex is released.
    std::unique_ptr<Sample> replaced;
    std::lock_guard lock(mutex_);
    replaced = std::move(pending_);
    pending_ = std::move(sample);
    return memory;
}

Handle Mixer::SampleCreateDone() {
    std::lock_guard lock(mutex_);
    if (!pending_) return kNoHandle;
    // Cuts off an incomplete last frame: 6 stereo bytes make three values, of which two are kept.
    // SampleCreate has already made sure that at least one frame remains.
    pending_->pcm.resize(static_cast<size_t>(pending_->Frames() * static_cast<uint64_t>(pending_->channels)));
    pending_->handle = NewHandle(kTagSample);
    Handle handle = pending_->handle;
    // The move leaves pending_ empty, so a second call without a new SampleCreate returns
    // kNoHandle.
    samples_[handle] = std::move(pending_);
    return handle;
}

bool Mixer::SampleGetInfo(Handle handle, SampleInfo* info) const {
    std::lock_guard lock(mutex_);
    auto it = samples_.find(handle);
    if (it == samples_.end() || !info) return false;
    const Sample& sample = *it->second;
    info->freq = sample.rate;
    info->channels = sample.channels;
    info->flags = sample.flags;
    // The length is in bytes of 16-bit data, the form samples are held in here, whatever the
    // loaded file used.
    info->length = sample.Frames() * static_cast<uint64_t>(sample.channels) * sizeof(int16_t);
    info->maxPlaybacks = sample.maxPlaybacks;
    return true;
}

// Makes a new channel on each successful call but does not start it; ChannelPlay does that. When
// an old playback gives up its slot, its handle stops working.
Handle Mixer::SampleGetChannel(Handle handle) {
    // Declared before the lock so that the replaced channel is destroyed after the mutex is
    // released.
    std::vector<std::unique_ptr<MixerChannel>> released;
    std::lock_guard lock(mutex_);
    auto it = samples_.find(handle);
    if (it == samples_.end()) return kNoHandle;
    Sample& sample = *it->second;

    // Which playback slot the new channel takes: a stopped one, a free one,
    // or (when allowed) the quietest of the busy ones.
    int slot = -1;
    for (size_t i = 0; i < sample.playbacks.size() && slot < 0; ++i) {
        MixerChannel* channel = FindChannel(sample.playbacks[i]);
        // A slot is free if its channel is gone or stopped. A paused channel still counts as busy.
        if (!channel || channel->state() == kActiveStopped) slot = static_cast<int>(i);
    }
    if (slot < 0 && static_cast<int>(sample.playbacks.size()) < sample.maxPlaybacks) {
        sample.playbacks.push_back(kNoHandle);
        slot = static_cast<int>(sample.playbacks.size()) - 1;
    }
    if (slot < 0 && (sample.flags & kFlagOverrideByVolume)) {
        // Starts one above the highest volume, so a slot is found even when every playback is at
        // 100. The strict comparison keeps the first of equals: volumes 80, 30, 30 choose slot 1.
        int quietest = kMaxVolume + 1;
        for (size_t i = 0; i < sample.playbacks.size(); ++i) {
            int volume = 0;
            // The channel must exist here, because the first loop would have taken any slot whose
            // channel was missing.
            FindChannel(sample.playbacks[i])->GetAttributes(nullptr, &volume, nullptr);
            if (volume < quietest) {
                quietest = volume;
                slot = static_cast<int>(i);
            }
        }
    }
    if (slot < 0) return kNoHandle;

    // A slot that was only just added holds kNoHandle, so for it there is nothing to detach.
    DetachChannel(sample.playbacks[static_cast<size_t>(slot)], released);
    Handle channelHandle = NewHandle(kTagSampleChannel);
    channels_[channelHandle] = std::make_unique<MixerChannel>(
        channelHandle, SoundKind::Sample, std::make_unique<SampleSource>(sample), sample.rate,
        sample.channels, sample.flags, outputRate_);
    sample.playbacks[static_cast<size_t>(slot)] = channelHandle;
    return channelHandle;
}

// Removes the sample and its playbacks from the tables under one lock, so Render never meets a
// channel whose sample has already been taken away.
bool Mixer::SampleFree(Handle handle) {
    std::vector<std::unique_ptr<MixerChannel>> released;
    std::unique_ptr<Sample> sample;
    {
        std::lock_guard lock(mutex_);
        auto it = samples_.find(handle);
        if (it == samples_.end()) return false;
        for (Handle playback : it->second->playbacks) DetachChannel(playback, released);
        sample = std::move(it->second);
        samples_.erase(it);
    }
    return true;  // the channels, then the sample, go here, outside the lock
}

// ---- Modules -----------------------------------------------------------------

Handle Mixer::MusicLoad(const void* data, size_t size, uint32_t flags) {
    if (IsSilent()) return kDummyHandle;
    auto music = MusicSource::Open(data, size, outputRate_, flags);
    if (!music) return kNoHandle;
    std::lock_guard lock(mutex_);
    Handle handle = NewHandle(kTagMusic);
    uint32_t kept = flags & (kMusicRamp | kMusicPrescan | kMusicPositionReset | kFlagLoop);
    channels_[handle] = std::make_unique<MixerChannel>(handle, SoundKind::Music, std::move(music), outputRate_, 2,
                                                       kept, outputRate_);
    return handle;
}

bool Mixer::MusicFree(Handle handle) {
    // Channels of all kinds share one table, so without this check a stream or sample channel
    // could be freed through the music call.
    if (TagOf(handle) != kTagMusic) return false;
    std::vector<std::unique_ptr<MixerChannel>> released;
    std::lock_guard lock(mutex_);
    DetachChannel(handle, released);
    // The list is filled only if the handle was found, so it also serves as the result.
    return !released.empty();
}

int Mixer::MusicGetOrders(Handle handle) const {
    std::lock_guard lock(mutex_);
    // The tag has to match before the cast below, since only a music channel has a MusicSource
    // behind it.
    MixerChannel* channel = TagOf(handle) == kTagMusic ? FindChannel(handle) : nullptr;
    return channel ? static_cast<MusicSource&>(channel->source()).Orders() : -1;
}

uint32_t Mixer::MusicGetOrderPosition(Handle handle) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = TagOf(handle) == kTagMusic ? FindChannel(handle) : nullptr;
    return channel ? static_cast<MusicSource&>(channel->source()).OrderPosition() : kNoOrderPosition;
}

bool Mixer::MusicSetAttribute(Handle handle, int attribute, int value) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = TagOf(handle) == kTagMusic ? FindChannel(handle) : nullptr;
    if (!channel) return false;
    auto& music = static_cast<MusicSource&>(channel->source());
    if (attribute == kMusicAttribAmplify) return music.SetAmplification(value);
    // The instrument range is tested before the channel range, so a number that reaches both bases
    // is taken as an instrument. The rest after subtracting the base is the index.
    if (attribute >= kMusicAttribInstrumentVolume) return music.SetInstrumentVolume(attribute - kMusicAttribInstrumentVolume, value);
    if (attribute >= kMusicAttribChannelVolume) return music.SetChannelVolume(attribute - kMusicAttribChannelVolume, value);
    return false;
}

int Mixer::MusicGetAttribute(Handle handle, int attribute) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = TagOf(handle) == kTagMusic ? FindChannel(handle) : nullptr;
    if (!channel) return -1;
    auto& music = static_cast<MusicSource&>(channel->source());
    if (attribute == kMusicAttribAmplify) return music.Amplification();
    if (attribute >= kMusicAttribInstrumentVolume) return music.InstrumentVolume(attribute - kMusicAttribInstrumentVolume);
    if (attribute >= kMusicAttribChannelVolume) return music.ChannelVolume(attribute - kMusicAttribChannelVolume);
    return -1;
}

// ---- Streams -----------------------------------------------------------------

Handle Mixer::StreamCreate(const void* data, size_t size, uint32_t flags) {
    if (IsSilent()) return kDummyHandle;
    auto decoder = OpenPcmDecoder(data, size);
    if (!decoder) return kNoHandle;
    // Rate and channel count are read now, because the decoder is moved into the source two lines
    // further on.
    int rate = decoder->Rate();
    int channels = decoder->Channels();
    auto source = std::make_unique<StreamSource>(std::move(decoder));
    std::lock_guard lock(mutex_);
    Handle handle = NewHandle(kTagStream);
    channels_[handle] = std::make_unique<MixerChannel>(handle, SoundKind::Stream, std::move(source), rate, channels,
                                                       flags & (kFlagLoop | kFlagDecodeOnly), outputRate_);
    return handle;
}

// Must not be called while ChannelGetData is reading the same stream, since that read goes on
// without the lock.
bool Mixer::StreamFree(Handle handle) {
    if (TagOf(handle) != kTagStream) return false;
    std::vector<std::unique_ptr<MixerChannel>> released;
    std::lock_guard lock(mutex_);
    DetachChannel(handle, released);
    return !released.empty();
}

// ---- Channels ----------------------------------------------------------------

bool Mixer::ChannelGetInfo(Handle handle, ChannelInfo* info) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel || !info) return false;
    *info = channel->Info();
    return true;
}

bool Mixer::ChannelSetAttributes(Handle handle, int freq, int volume, int pan) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    channel->SetAttributes(freq, volume, pan);
    return true;
}

bool Mixer::ChannelGetAttributes(Handle handle, int* freq, int* volume, int* pan) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    channel->GetAttributes(freq, volume, pan);
    return true;
}

bool Mixer::ChannelSlideAttributes(Handle handle, int freq, int volume, int pan, uint32_t ms) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    channel->SlideAttributes(freq, volume, pan, ms);
    return true;
}

bool Mixer::ChannelIsSliding(Handle handle) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    return channel && channel->IsSliding();
}

// Replaces the whole flag set, apart from the decode-only bit, so flags the caller leaves out are
// cleared. ChannelGetData depends on that bit staying fixed, as it keeps Render away from the
// stream.
bool Mixer::ChannelSetFlags(Handle handle, uint32_t flags) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    // Whether a stream is decode-only is fixed when it is made.
    channel->SetFlags((flags & ~kFlagDecodeOnly) | (channel->flags() & kFlagDecodeOnly));
    return true;
}

// Returns the bytes written, 0 once the stream has no more data, and -1 for a null buffer or a
// handle that is not a decode-only stream.
int64_t Mixer::ChannelGetData(Handle handle, void* buffer, uint32_t bytes) {
    StreamSource* stream = nullptr;
    {
        std::lock_guard lock(mutex_);
        MixerChannel* channel = TagOf(handle) == kTagStream ? FindChannel(handle) : nullptr;
        if (!channel || !channel->DecodeOnly() || !buffer) return -1;
        stream = &static_cast<StreamSource&>(channel->source());
    }
    // Decoded outside the lock: the device thread never touches a decode-only
    // stream, and only the owner's thread (this one) can free it.
    const int channels = stream->Channels();
    const uint32_t frameBytes = static_cast<uint32_t>(channels) * sizeof(int16_t);
    // Only whole frames are delivered: 10 bytes asked of a stereo stream, at 4 bytes a frame, give
    // 2 frames or 8 bytes.
    uint32_t frames = bytes / frameBytes;
    auto* out = static_cast<uint8_t*>(buffer);
    int16_t chunk[1024];
    // The chunk holds 512 stereo or 1024 mono frames, so longer requests take several rounds.
    const int chunkFrames = static_cast<int>(std::size(chunk)) / channels;
    uint32_t done = 0;
    while (done < frames) {
        int want = static_cast<int>(std::min<uint32_t>(frames - done, static_cast<uint32_t>(chunkFrames)));
        int got = stream->ReadPcm(chunk, want);
        if (got <= 0) break;
        // Copied as bytes through the aligned chunk, so the caller's buffer need not be aligned
        // for 16-bit values.
        std::memcpy(out + static_cast<size_t>(done) * frameBytes, chunk, static_cast<size_t>(got) * frameBytes);
        done += static_cast<uint32_t>(got);
    }
    return static_cast<int64_t>(done) * frameBytes;
}

// Decode-only streams are refused, because RenderBlock passes over them and they would never be
// heard.
bool Mixer::ChannelPlay(Handle handle, bool restart) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel || channel->DecodeOnly()) return false;
    channel->Play(restart);
    return true;
}

// Fails unless the channel is playing, whereas ChannelStop accepts any existing channel.
bool Mixer::ChannelPause(Handle handle) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel || channel->state() != kActivePlaying) return false;
    channel->Pause();
    return true;
}

bool Mixer::ChannelStop(Handle handle) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    channel->Stop();
    return true;
}

int Mixer::ChannelIsActive(Handle handle) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    // A freed or unknown handle reads as stopped, so callers can poll a channel without knowing
    // whether it still exists.
    return channel ? channel->state() : kActiveStopped;
}

uint64_t Mixer::ChannelGetLength(Handle handle) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return kNoPosition;
    // Sources count in frames and callers in bytes of the channel's own format, so lengths and
    // positions are converted on the way in and out.
    return channel->LengthFrames() * static_cast<uint64_t>(channel->BytesPerFrame());
}

uint64_t Mixer::ChannelGetPosition(Handle handle) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return kNoPosition;
    return channel->PositionFrames() * static_cast<uint64_t>(channel->BytesPerFrame());
}

bool Mixer::ChannelSetPosition(Handle handle, uint64_t position) {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return false;
    // For music, a position that fits in 32 bits and carries the row mark is an order and a row,
    // not a byte offset. The order sits in the low 16 bits and the row in the 15 above: 2 there
    // and 3 here mean order 2, row 3.
    if (channel->kind() == SoundKind::Music && position <= 0xFFFFFFFFull && (position & kOrderRowForm)) {
        int order = static_cast<int>(position & 0xFFFF);
        int row = static_cast<int>((position >> 16) & 0x7FFF);
        if (!static_cast<MusicSource&>(channel->source()).SetOrderRow(order, row)) return false;
        // The source was moved directly, past the channel, so the channel has to be told; the byte
        // path below goes through the channel itself.
        channel->SourceMoved();
        return true;
    }
    // The division rounds down, so an offset inside a frame seeks to the start of that frame.
    return channel->SetPositionFrames(position / static_cast<uint64_t>(channel->BytesPerFrame()));
}

uint64_t Mixer::ChannelSeconds2Bytes(Handle handle, double seconds) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel) return kNoPosition;
    // Written as a negated test so that NaN gives 0 as well, along with zero and negative times.
    if (!(seconds > 0)) return 0;
    // Rounds down to a whole frame before converting to bytes: 1.5 seconds at 44100 with 4 bytes a
    // frame is 66150 frames, or 264600 bytes. The cap comes before the cast, which is undefined
    // for a double too large for the integer.
    double frames = std::min(std::floor(seconds * channel->OwnRate()), kMaxSecondsFrames);
    return static_cast<uint64_t>(frames) * static_cast<uint64_t>(channel->BytesPerFrame());
}

double Mixer::ChannelBytes2Seconds(Handle handle, uint64_t bytes) const {
    std::lock_guard lock(mutex_);
    MixerChannel* channel = FindChannel(handle);
    if (!channel || bytes == kNoPosition) return -1.0;
    // The whole-number division drops a partial frame first, so with the same format 264602 bytes
    // also give 1.5 seconds.
    return static_cast<double>(bytes / static_cast<uint64_t>(channel->BytesPerFrame())) / channel->OwnRate();
}

}  // namespace platform::audio
