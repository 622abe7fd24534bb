// mixer_channel.h — one playing voice of the mixer: a source with its
// attributes (frequency, volume, pan), slides of them, a loop flag and an
// activity state. It resamples the source from its current frequency to the
// output rate (linear interpolation) and adds it to the output with volume
// ramps across each block, so attribute changes never click.
#pragma once

#include "channel_source.h"
#include "mixer_types.h"

#include <memory>

namespace platform::audio {

class MusicSource;
class StreamSource;

class MixerChannel {
public:
    // ownRate: the source's own frequency; bytesPerFrame: the size of one
    // frame of its 16-bit form (for byte positions and lengths).
    MixerChannel(Handle handle, SoundKind kind, std::unique_ptr<ChannelSource> source,
                 int ownRate, int sourceChannels, uint32_t flags, int outputRate);

    Handle handle() const { return handle_; }
    SoundKind kind() const { return kind_; }
    ChannelInfo Info() const;
    uint32_t flags() const { return flags_; }
    void SetFlags(uint32_t flags) { flags_ = flags; }
    bool DecodeOnly() const { return (flags_ & kFlagDecodeOnly) != 0; }
    int BytesPerFrame() const { return sourceChannels_ * 2; }
    int OwnRate() const { return ownRate_; }

    // Attributes; the markers of mixer_types.h leave a value as it is.
    void SetAttributes(int freq, int volume, int pan);
    void GetAttributes(int* freq, int* volume, int* pan) const;
    void SlideAttributes(int freq, int volume, int pan, uint32_t ms);
    bool IsSliding() const;
    // Moves the slides on by a number of output frames.
    void AdvanceSlides(int frames);

    ChannelActivity state() const { return state_; }
    void Play(bool restart);
    void Pause();
    void Stop() { state_ = kActiveStopped; }

    uint64_t PositionFrames() const;
    bool SetPositionFrames(uint64_t frame);
    // The source was moved from outside (a module's order/row jump): drop
    // what was read ahead.
    void SourceMoved();
    uint64_t LengthFrames() const { return source_->LengthFrames(); }

    // Adds `frames` output frames of this channel to out (stereo), scaled by
    // the global volume of its kind (0..1). scratch holds 2 * frames floats.
    // The channel stops by itself when its source ends.
    void MixInto(float* out, int frames, float globalVolume, float* scratch);

    ChannelSource& source() { return *source_; }

private:
    // Resamples into out; returns the frames made (fewer only at the end).
    int Resample(float* out, int frames);
    // Brings in source frames for `framesLeft` more output frames; false at the end.
    bool Refill(double step, int framesLeft);
    void ResetResampler();
    void TargetGains(float globalVolume, float* left, float* right) const;

    struct Slide {
        bool active = false;
        float from = 0, to = 0;
        int64_t elapsed = 0, total = 0;  // output frames
    };
    void StartSlide(Slide& slide, float from, float to, int64_t frames);
    static float SlideValue(const Slide& slide);

    static constexpr int kBufferFrames = 512;

    Handle handle_;
    SoundKind kind_;
    std::unique_ptr<ChannelSource> source_;
    int ownRate_;
    int sourceChannels_;
    uint32_t flags_;
    int outputRate_;
    ChannelActivity state_ = kActiveStopped;
    bool ended_ = false;  // stopped by reaching the end of the source

    float freq_;
    float volume_ = 100;
    float pan_ = 0;
    Slide freqSlide_, volumeSlide_, panSlide_;

    // Resampler: source frames buf_[0..bufCount_) and the read position in it.
    float buf_[(kBufferFrames + 1) * 2] = {};
    int bufCount_ = 0;
    double bufPos_ = 0;
    bool endPadded_ = false;  // a silent frame was added after the source's end

    float gainLeft_ = 0, gainRight_ = 0;
    bool gainsPrimed_ = false;  // false: the next block starts at its target gains
};

}  // namespace platform::audio
