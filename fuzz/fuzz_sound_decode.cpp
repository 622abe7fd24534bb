// fuzz_sound_decode.cpp — the sound layer's decoding entry points on any
// bytes: the WAV sample loader, decoding streams read to their end (as the
// engine does to turn an Ogg Vorbis effect into a sample) and playing streams
// mixed, moved and looped, and tracker modules (first through the check for
// cut-off data, then loaded and played).
#include "platform/audio/mixer.h"
#include "platform/audio/module_check.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace platform::audio;

namespace {
constexpr int kRate = 22050;
constexpr uint64_t kMaxDecodedBytes = 4u << 20;  // keeps each run short
constexpr int kMixFrames = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Mixer mixer(kRate);
    std::vector<float> out(kMixFrames * 2);

    Handle sample = mixer.SampleLoad(data, size, 4, kFlagOverrideByVolume);
    if (sample) {
        Handle channel = mixer.SampleGetChannel(sample);
        mixer.ChannelSetAttributes(channel, 3 * kRate, 80, -30);
        mixer.ChannelPlay(channel, true);
        mixer.Render(out.data(), kMixFrames);
        mixer.SampleFree(sample);
    }

    Handle decoder = mixer.StreamCreate(data, size, kFlagDecodeOnly);
    if (decoder) {
        ChannelInfo info;
        mixer.ChannelGetInfo(decoder, &info);
        uint64_t length = std::min(mixer.ChannelGetLength(decoder), kMaxDecodedBytes);
        void* buffer = mixer.SampleCreate(length, info.freq, info.channels, 4, info.flags);
        if (buffer) {
            mixer.ChannelGetData(decoder, buffer, static_cast<uint32_t>(length));
            Handle decoded = mixer.SampleCreateDone();
            mixer.ChannelPlay(mixer.SampleGetChannel(decoded), true);
            mixer.Render(out.data(), kMixFrames);
        }
        mixer.StreamFree(decoder);
    }

    Handle stream = mixer.StreamCreate(data, size, kFlagLoop);
    if (stream) {
        mixer.ChannelPlay(stream, true);
        mixer.Render(out.data(), kMixFrames);
        mixer.ChannelSetPosition(stream, mixer.ChannelGetLength(stream) / 2);
        mixer.ChannelSlideAttributes(stream, kRate / 2, 50, 100, 50);
        mixer.Render(out.data(), kMixFrames);
        mixer.StreamFree(stream);
    }

    ModuleDataComplete(data, size);
    Handle music = mixer.MusicLoad(data, size, kMusicRamp | kMusicPrescan);
    if (music) {
        mixer.ChannelPlay(music, true);
        mixer.Render(out.data(), kMixFrames);
        mixer.ChannelSetPosition(music, MusicPosition(1, 0));
        mixer.Render(out.data(), kMixFrames);
        mixer.MusicFree(music);
    }
    return 0;
}
