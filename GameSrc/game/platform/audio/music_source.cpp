// music_source.cpp — libopenmpt behind the channel source interface.
//
// How the module controls map onto libopenmpt:
// - amplification 0-100 (50 = unity) sets the master gain, 20·log10(a/50) dB;
// - a tracker channel's volume 0-100 sets libopenmpt's channel volume, which
//   the module's own channel-volume commands (IT Mxx/Nxy) may change later;
// - libopenmpt has no per-instrument gain: an instrument volume of 0 mutes
//   the instrument (or sample, for formats without instruments), any other
//   value plays it at its own level; the value set is what the getter returns.
#include "music_source.h"

#include "mixer_types.h"
#include "module_check.h"

#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
constexpr int kSilentGainMillibel = -10000;  // -100 dB stands for amplification 0
constexpr int kMaxVolume = 100;
constexpr int kRampDefault = -1;  // libopenmpt's own ramping
constexpr int kRampOff = 0;
constexpr double kChannelVolumeStep = 1.0 / 64;
}  // namespace

std::unique_ptr<MusicSource> MusicSource::Open(const void* data, size_t size, int rate, uint32_t flags) {
    if (!data || size == 0 || rate <= 0) return nullptr;
    // libopenmpt would play a cut-off module's missing part as silence.
    if (!ModuleDataComplete(data, size)) return nullptr;
    std::unique_ptr<MusicSource> music(new MusicSource());
    try {
        music->module_ = std::make_unique<openmpt::module_ext>(data, size, music->log_);
        music->interactive_ = static_cast<openmpt::ext::interactive*>(
            music->module_->get_interface(openmpt::ext::interactive_id));
        music->module_->set_render_param(openmpt::module::RENDER_VOLUMERAMPING_STRENGTH,
                                         (flags & kMusicRamp) ? kRampDefault : kRampOff);
        music->module_->set_repeat_count(0);
        double seconds = music->module_->get_duration_seconds();
        music->lengthFrames_ = seconds > 0 ? static_cast<uint64_t>(seconds * rate) : 0;
        int instruments = music->module_->get_num_instruments();
        if (instruments == 0) instruments = music->module_->get_num_samples();
        music->instrumentVolumes_.assign(static_cast<size_t>(std::max(instruments, 0)), kMaxVolume);
    } catch (...) {
        return nullptr;
    }
    music->rate_ = rate;
    if (!music->SetAmplification(kMusicDefaultAmplify)) return nullptr;
    return music;
}

MusicSource::~MusicSource() = default;

int MusicSource::Read(float* stereo, int frames, bool loop) {
    try {
        if (loop != looping_) {
            module_->set_repeat_count(loop ? -1 : 0);
            looping_ = loop;
        }
        return static_cast<int>(module_->read_interleaved_stereo(rate_, static_cast<size_t>(frames), stereo));
    } catch (...) {
        return 0;
    }
}

uint64_t MusicSource::PositionFrames() const {
    double seconds = module_->get_position_seconds();
    uint64_t frames = seconds > 0 ? static_cast<uint64_t>(seconds * rate_ + 0.5) : 0;
    // libopenmpt counts on through repeats; a looping module reports its place in the song.
    if (lengthFrames_ > 0 && frames > lengthFrames_) frames %= lengthFrames_;
    return frames;
}

bool MusicSource::SetPositionFrames(uint64_t frame) {
    try {
        module_->set_position_seconds(static_cast<double>(frame) / rate_);
        return true;
    } catch (...) {
        return false;
    }
}

int MusicSource::Orders() const { return module_->get_num_orders(); }

uint32_t MusicSource::OrderPosition() const {
    int order = module_->get_current_order();
    int row = module_->get_current_row();
    if (order < 0 || row < 0) return kNoOrderPosition;
    return (static_cast<uint32_t>(order) & 0xFFFF) | (static_cast<uint32_t>(row) << 16);
}

bool MusicSource::SetOrderRow(int order, int row) {
    if (order < 0 || order >= module_->get_num_orders()) return false;
    int pattern = module_->get_order_pattern(order);
    if (row < 0 || row >= module_->get_pattern_num_rows(pattern)) return false;
    try {
        module_->set_position_order_row(order, row);
        return true;
    } catch (...) {
        return false;
    }
}

bool MusicSource::SetAmplification(int value) {
    value = std::clamp(value, 0, kMaxVolume);
    int millibel = value == 0 ? kSilentGainMillibel
                              : static_cast<int>(std::lround(2000.0 * std::log10(value / double(kMusicDefaultAmplify))));
    try {
        module_->set_render_param(openmpt::module::RENDER_MASTERGAIN_MILLIBEL, millibel);
    } catch (...) {
        return false;
    }
    amplification_ = value;
    return true;
}

bool MusicSource::SetChannelVolume(int channel, int volume) {
    if (!interactive_ || channel < 0 || channel >= module_->get_num_channels()) return false;
    volume = std::clamp(volume, 0, kMaxVolume);
    try {
        interactive_->set_channel_volume(channel, volume / double(kMaxVolume));
    } catch (...) {
        return false;
    }
    if (channelVolumes_.size() <= static_cast<size_t>(channel)) channelVolumes_.resize(static_cast<size_t>(channel) + 1, -1);
    channelVolumes_[static_cast<size_t>(channel)] = volume;
    return true;
}

int MusicSource::ChannelVolume(int channel) const {
    if (!interactive_ || channel < 0 || channel >= module_->get_num_channels()) return -1;
    double current;
    try {
        current = interactive_->get_channel_volume(channel);
    } catch (...) {
        return -1;
    }
    // libopenmpt keeps 1/64 steps: while the module has not changed it, the
    // value set is the answer; otherwise the module's own.
    int set = static_cast<size_t>(channel) < channelVolumes_.size() ? channelVolumes_[static_cast<size_t>(channel)] : -1;
    if (set >= 0 && std::fabs(current - set / double(kMaxVolume)) <= kChannelVolumeStep) return set;
    return static_cast<int>(std::lround(current * kMaxVolume));
}

bool MusicSource::SetInstrumentVolume(int instrument, int volume) {
    if (!interactive_ || instrument < 0 || instrument >= static_cast<int>(instrumentVolumes_.size())) return false;
    volume = std::clamp(volume, 0, kMaxVolume);
    try {
        interactive_->set_instrument_mute_status(instrument, volume == 0);
    } catch (...) {
        return false;
    }
    instrumentVolumes_[static_cast<size_t>(instrument)] = volume;
    return true;
}

int MusicSource::InstrumentVolume(int instrument) const {
    if (instrument < 0 || instrument >= static_cast<int>(instrumentVolumes_.size())) return -1;
    return instrumentVolumes_[static_cast<size_t>(instrument)];
}

}  // namespace platform::audio
