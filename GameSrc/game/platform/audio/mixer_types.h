// mixer_types.h — the values the sound layer's callers pass and get back:
// handles, flags, attribute markers, activity states and info records.
// Volumes are 0-100, pans -100 (left) .. 100 (right), frequencies in Hz;
// positions and lengths are bytes of the channel's 16-bit PCM form.
#pragma once

#include <cstdint>

namespace platform::audio {

// 0 means none; 1 is the dummy every load returns while the layer is silent.
// Real handles carry their kind in the top four bits and are never reused
// within the process, so a stale handle can never reach another object.
using Handle = uint32_t;
constexpr Handle kNoHandle = 0;
constexpr Handle kDummyHandle = 1;

// Flags of samples and channels.
constexpr uint32_t kFlagLoop = 4;                    // play again from the start at the end
constexpr uint32_t kFlagOverrideByVolume = 0x10000;  // a full sample takes over its quietest channel
constexpr uint32_t kFlagDecodeOnly = 0x200000;       // a stream read by the caller, never mixed
// Module flags. libopenmpt always scans a module's length when loading it and
// always stops the playing notes on an order/row jump, so the last two are
// accepted for what they ask and cost nothing extra.
constexpr uint32_t kMusicRamp = 0x200;               // volume ramping (no clicks on note changes)
constexpr uint32_t kMusicPrescan = 0x20000;          // know the length in advance
constexpr uint32_t kMusicPositionReset = 0x400000;   // a position change stops the playing notes

// "Leave as it is" markers for attribute changes and slides.
constexpr int kFreqUnchanged = -1;
constexpr int kFreqDefault = 0;  // the channel's own rate
constexpr int kVolumeUnchanged = -1;
constexpr int kPanUnchanged = -101;

constexpr int kMinFrequency = 100;
constexpr int kMaxFrequency = 200000;

// Module attributes: amplification 0-100 (default 50), and per tracker
// channel and per instrument volumes 0-100 (default 100).
constexpr int kMusicAttribAmplify = 0;
constexpr int kMusicAttribChannelVolume = 0x100;     // + channel index
constexpr int kMusicAttribInstrumentVolume = 0x200;  // + instrument index
constexpr int kMusicDefaultAmplify = 50;

// A module position in order/row form: order | ((row | kMusicRowMarker) << 16).
// The marker tells it from a byte position.
constexpr uint32_t kMusicRowMarker = 0x8000;
constexpr uint32_t MusicPosition(int order, int row) {
    return (static_cast<uint32_t>(order) & 0xFFFF) |
           (((static_cast<uint32_t>(row) & 0x7FFF) | kMusicRowMarker) << 16);
}
constexpr uint32_t kNoOrderPosition = 0xFFFFFFFF;

// Byte lengths and positions; kNoPosition when unavailable.
constexpr uint64_t kNoPosition = ~0ull;

enum ChannelActivity {
    kActiveStopped = 0,
    kActivePlaying = 1,
    kActivePaused = 3,
};

// The three kinds of sound, each with its own global volume.
enum class SoundKind { Sample, Music, Stream };

struct SampleInfo {
    int freq = 0;          // own rate
    int channels = 0;      // 1 or 2
    uint32_t flags = 0;
    uint64_t length = 0;   // bytes
    int maxPlaybacks = 0;
};

struct ChannelInfo {
    int freq = 0;          // own rate
    int channels = 0;      // channels of the source (a module mixes to 2)
    uint32_t flags = 0;
    SoundKind kind = SoundKind::Sample;
};

}  // namespace platform::audio
