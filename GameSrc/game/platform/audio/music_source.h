// music_source.h — a tracker module (MOD, S3M, XM, IT and the other formats
// libopenmpt reads) rendered at the mixer's rate, with order/row positions,
// amplification and per-channel and per-instrument volumes.
#pragma once

#include "channel_source.h"

#include <memory>
#include <ostream>
#include <streambuf>
#include <vector>

namespace openmpt {
class module_ext;
namespace ext { class interactive; }
}  // namespace openmpt

namespace platform::audio {

class MusicSource final : public ChannelSource {
public:
    // Null when libopenmpt cannot read the data. The data is copied.
    static std::unique_ptr<MusicSource> Open(const void* data, size_t size, int rate, uint32_t flags);
    ~MusicSource() override;

    int Read(float* stereo, int frames, bool loop) override;
    uint64_t LengthFrames() const override { return lengthFrames_; }
    uint64_t PositionFrames() const override;
    bool SetPositionFrames(uint64_t frame) override;

    int Orders() const;
    // order | (row << 16).
    uint32_t OrderPosition() const;
    bool SetOrderRow(int order, int row);

    bool SetAmplification(int value);
    int Amplification() const { return amplification_; }
    bool SetChannelVolume(int channel, int volume);
    int ChannelVolume(int channel) const;
    bool SetInstrumentVolume(int instrument, int volume);
    int InstrumentVolume(int instrument) const;

private:
    MusicSource() = default;

    // libopenmpt keeps the log stream it is given; ours drops everything.
    struct NullBuffer : std::streambuf {
        int overflow(int c) override { return c; }
    };
    NullBuffer nullBuffer_;
    std::ostream log_{&nullBuffer_};

    std::unique_ptr<openmpt::module_ext> module_;
    openmpt::ext::interactive* interactive_ = nullptr;
    int rate_ = 0;
    uint64_t lengthFrames_ = 0;
    int amplification_ = 0;
    bool looping_ = false;
    std::vector<int> instrumentVolumes_;
    std::vector<int> channelVolumes_;  // as last set, -1 for never
};

}  // namespace platform::audio
