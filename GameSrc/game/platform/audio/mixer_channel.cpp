// mixer_channel.cpp — attributes, slides, resampling and mixing of one voice.
#include "mixer_channel.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
// Volume and pan are kept as floats on their public scales, so a slide can hold values between
// whole numbers; TargetGains divides by these limits to get fractions.
constexpr float kMaxVolume = 100.0f;
constexpr float kMaxPan = 100.0f;
}  // namespace

MixerChannel::MixerChannel(Handle handle, SoundKind kind, std::unique_ptr<ChannelSource> source,
                           int ownRate, int sourceChannels, uint32_t flags, int outputRate)
    : handle_(handle), kind_(kind), source_(std::move(source)), ownRate_(ownRate),
      sourceChannels_(sourceChannels), flags_(flags), outputRate_(outputRate),
      freq_(static_cast<float>(ownRate)) {}

// freq here is the source's own rate; the current, possibly slid frequency comes from
// GetAttributes.
ChannelInfo MixerChannel::Info() const {
    ChannelInfo info;
    info.freq = ownRate_;
    info.channels = sourceChannels_;
    info.flags = flags_;
    info.kind = kind_;
    return info;
}

// The markers are tested before clamping, since -1 would otherwise become 100 Hz or volume 0.
// Setting a value also cancels its running slide, which would overwrite it on the next
// AdvanceSlides.
void MixerChannel::SetAttributes(int freq, int volume, int pan) {
    if (freq != kFreqUnchanged) {
        freq_ = freq == kFreqDefault ? static_cast<float>(ownRate_)
                                     : static_cast<float>(std::clamp(freq, kMinFrequency, kMaxFrequency));
        freqSlide_.active = false;
    }
    if (volume != kVolumeUnchanged) {
        volume_ = std::clamp(static_cast<float>(volume), 0.0f, kMaxVolume);
        volumeSlide_.active = false;
    }
    if (pan != kPanUnchanged) {
        pan_ = std::clamp(static_cast<float>(pan), -kMaxPan, kMaxPan);
        panSlide_.active = false;
    }
}

void MixerChannel::GetAttributes(int* freq, int* volume, int* pan) const {
    if (freq) *freq = static_cast<int>(std::lround(freq_));
    if (volume) *volume = static_cast<int>(std::lround(volume_));
    if (pan) *pan = static_cast<int>(std::lround(pan_));
}

void MixerChannel::StartSlide(Slide& slide, float from, float to, int64_t frames) {
    slide.active = true;
    slide.from = from;
    slide.to = to;
    slide.elapsed = 0;
    slide.total = frames;
}

float MixerChannel::SlideValue(const Slide& slide) {
    // The zero check guards the division below, and returning the target itself avoids rounding
    // error at the end. Halfway values are linear: from 100 to 0 with 11025 of 44100 frames
    // elapsed gives 75.
    if (slide.total <= 0 || slide.elapsed >= slide.total) return slide.to;
    float t = static_cast<float>(slide.elapsed) / static_cast<float>(slide.total);
    return slide.from + (slide.to - slide.from) * t;
}

void MixerChannel::SlideAttributes(int freq, int volume, int pan, uint32_t ms) {
    // Widened to 64 bits before multiplying, so long slides don't overflow. 500 ms at 44100 Hz is
    // 22050 frames; a result of 0 applies the values at once.
    int64_t frames = static_cast<int64_t>(ms) * outputRate_ / 1000;
    if (frames <= 0) {
        SetAttributes(freq, volume, pan);
        return;
    }
    if (freq != kFreqUnchanged) {
        float to = freq == kFreqDefault ? static_cast<float>(ownRate_)
                                        : static_cast<float>(std::clamp(freq, kMinFrequency, kMaxFrequency));
        // Starting from the current value lets a new slide replace a running one without a jump.
        StartSlide(freqSlide_, freq_, to, frames);
    }
    if (volume != kVolumeUnchanged) StartSlide(volumeSlide_, volume_, std::clamp(static_cast<float>(volume), 0.0f, kMaxVolume), frames);
    if (pan != kPanUnchanged) StartSlide(panSlide_, pan_, std::clamp(static_cast<float>(pan), -kMaxPan, kMaxPan), frames);
}

bool MixerChannel::IsSliding() const { return freqSlide_.active || volumeSlide_.active || panSlide_.active; }

// MixInto doesn't call this, so slides progress only as the owner advances them. Both arrays must
// keep the same order, because a slide and its value are paired by index.
void MixerChannel::AdvanceSlides(int frames) {
    Slide* slides[] = {&freqSlide_, &volumeSlide_, &panSlide_};
    float* values[] = {&freq_, &volume_, &pan_};
    for (int i = 0; i < 3; ++i) {
        Slide& slide = *slides[i];
        if (!slide.active) continue;
        slide.elapsed += frames;
        *values[i] = SlideValue(slide);
        if (slide.elapsed >= slide.total) slide.active = false;
    }
}

// Without restart, a paused or explicitly stopped channel goes on from where it was; one that ran
// out of source rewinds first. Unpriming the gains makes the sound begin at its target volume
// instead of ramping from an old one.
void MixerChannel::Play(bool restart) {
    if (restart || ended_) {
        source_->SetPositionFrames(0);
        ResetResampler();
        gainsPrimed_ = false;
    }
    if (state_ == kActiveStopped) gainsPrimed_ = false;
    ended_ = false;
    state_ = kActivePlaying;
}

void MixerChannel::Pause() {
    if (state_ == kActivePlaying) state_ = kActivePaused;
}

void MixerChannel::ResetResampler() {
    bufCount_ = 0;
    bufPos_ = 0;
    endPadded_ = false;
}

uint64_t MixerChannel::PositionFrames() const {
    // The source has read ahead by the frames still waiting in the buffer.
    uint64_t position = source_->PositionFrames();
    // The padding frame never came from the source, so it isn't counted. With the source at 130,
    // 130 frames buffered and bufPos_ at 100, 30 are pending and the heard position is 100.
    int pending = bufCount_ - static_cast<int>(bufPos_) - (endPadded_ ? 1 : 0);
    if (pending <= 0) return position;
    if (static_cast<uint64_t>(pending) <= position) return position - static_cast<uint64_t>(pending);
    uint64_t length = source_->LengthFrames();  // read ahead across a loop's start
    // Example: in a loop of 1000 frames with the source at 10 and 30 pending, the heard position
    // is 980.
    return length + position >= static_cast<uint64_t>(pending) ? length + position - static_cast<uint64_t>(pending) : 0;
}

bool MixerChannel::SetPositionFrames(uint64_t frame) {
    if (!source_->SetPositionFrames(frame)) return false;
    ResetResampler();
    // Clearing this keeps a later Play(false) from rewinding and losing the new position.
    ended_ = false;
    return true;
}

void MixerChannel::SourceMoved() {
    ResetResampler();
    ended_ = false;
}

// Resample calls this when no pair of neighbouring frames is left to interpolate, so at most one
// buffered frame is carried over.
bool MixerChannel::Refill(double step, int framesLeft) {
    const bool loop = (flags_ & kFlagLoop) != 0;
    int first = static_cast<int>(bufPos_);  // the first frame still needed
    if (first >= bufCount_) {
        // A step above 1 may jump past the buffer: drop the frames jumped over.
        int skip = first - bufCount_;
        while (skip > 0) {
            int n = source_->Read(buf_, std::min(skip, kBufferFrames), loop);
            if (n == 0) return false;
            skip -= n;
        }
        bufCount_ = 0;
    } else if (first > 0) {
        std::copy(buf_ + 2 * first, buf_ + 2 * bufCount_, buf_);
        bufCount_ -= first;
    }
    // Only the whole part is removed; the fraction stays, so the interpolation phase continues
    // across refills.
    bufPos_ -= first;

    if (endPadded_) return false;
    // Read only what the rest of this block needs, so the source's position
    // stays close to what has been heard.
    double needed = std::ceil(bufPos_ + framesLeft * step) + 2;
    // At step 0.5 with 256 frames left and bufPos_ at 0, this asks for 130 frames. The buffer has
    // one frame more than kBufferFrames, which leaves room for the silent padding.
    int want = static_cast<int>(std::min<double>(kBufferFrames, std::max(needed, 2.0)));
    int got = want > bufCount_ ? source_->Read(buf_ + 2 * bufCount_, want - bufCount_, loop) : 0;
    if (got == 0) {
        // End of the source: one silent frame lets the last real one play out.
        buf_[2 * bufCount_] = buf_[2 * bufCount_ + 1] = 0.0f;
        ++bufCount_;
        endPadded_ = true;
        return bufPos_ + 1.0 < bufCount_;
    }
    bufCount_ += got;
    return true;
}

int MixerChannel::Resample(float* out, int frames) {
    // Source frames per output frame: 22050 Hz into 44100 Hz gives 0.5. It stays fixed for the
    // whole call, so a frequency slide takes effect between calls.
    const double step = freq_ / outputRate_;
    int done = 0;
    while (done < frames) {
        if (bufPos_ + 1.0 >= bufCount_) {
            if (!Refill(step, frames - done)) break;
            continue;
        }
        // Make as many frames as this buffer allows.
        while (done < frames && bufPos_ + 1.0 < bufCount_) {
            // At bufPos_ 2.25 the output is three quarters of frame 2 and one quarter of frame 3,
            // which is why the loop needs the frame after i to be present.
            int i = static_cast<int>(bufPos_);
            float f = static_cast<float>(bufPos_ - i);
            const float* a = buf_ + 2 * i;
            out[2 * done] = a[0] + (a[2] - a[0]) * f;
            out[2 * done + 1] = a[1] + (a[3] - a[1]) * f;
            bufPos_ += step;
            ++done;
        }
    }
    return done;
}

void MixerChannel::TargetGains(float globalVolume, float* left, float* right) const {
    // Balance pan: the far side fades out, the near side stays at full volume.
    float volume = volume_ / kMaxVolume * globalVolume;
    // Volume 80 with pan 50 and global volume 1 gives left 0.4 and right 0.8.
    float pan = pan_ / kMaxPan;
    *left = volume * std::min(1.0f, 1.0f - pan);
    *right = volume * std::min(1.0f, 1.0f + pan);
}

void MixerChannel::MixInto(float* out, int frames, float globalVolume, float* scratch) {
    int made = Resample(scratch, frames);
    float left, right;
    TargetGains(globalVolume, &left, &right);
    if (!gainsPrimed_) {
        gainLeft_ = left;
        gainRight_ = right;
        gainsPrimed_ = true;
    }
    // Ramp from the gains of the last block to this block's.
    const float stepLeft = (left - gainLeft_) / frames;
    const float stepRight = (right - gainRight_) / frames;
    float gl = gainLeft_, gr = gainRight_;
    for (int i = 0; i < made; ++i) {
        gl += stepLeft;
        gr += stepRight;
        out[2 * i] += scratch[2 * i] * gl;
        out[2 * i + 1] += scratch[2 * i + 1] * gr;
    }
    gainLeft_ = left;
    gainRight_ = right;
    // A source that ends exactly on a block boundary stops in the next block, with made at 0.
    // ended_ tells Play to rewind.
    if (made < frames) {
        state_ = kActiveStopped;
        ended_ = true;
    }
}

}  // namespace platform::audio
