// decoder_test.cpp — files made by the standard tools play, damaged ones are
// refused: WAV from sox in every layout the game may meet, Ogg Vorbis from oggenc.
#include "platform/audio/mixer.h"
#include "platform/audio/pcm_decoder.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform::audio;
using soundtest::Bytes;

namespace {

// The mixer's output rate. Files at other rates have to be converted to it, which is what the tone
// checks put to the test.
constexpr int kRate = 44100;
constexpr double kTone = 440.0;
// A pitch absent from the test files, measured as the background that the real tone must stand out
// from.
constexpr double kOtherTone = 700.0;

// Plays a channel for `frames` output frames and returns the left side.
std::vector<float> PlayLeft(Mixer& mixer, Handle channel, int frames) {
    mixer.ChannelPlay(channel, true);
    // Render fills interleaved stereo, two values per frame, so frame 3 has its left value at
    // index 6.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = out[2 * static_cast<size_t>(i)];
    return left;
}

// Compares the power at two pitches. A 22050 Hz file played at 44100 Hz without rate conversion
// would sound at 880 Hz and leave too little power at 440 Hz for the first check; the second asks
// for a hundredfold lead over 700 Hz.
void ExpectTone(const std::vector<float>& left) {
    double tone = soundtest::TonePower(left.data(), left.size(), 1, kRate, kTone);
    double other = soundtest::TonePower(left.data(), left.size(), 1, kRate, kOtherTone);
    EXPECT_GT(tone, 0.03) << "the 440 Hz tone is heard at its own pitch";
    EXPECT_LT(other, tone / 100);
}

}  // namespace

TEST(SoundFiles, WavFromSoxInEveryLayoutLoadsAndPlaysAtItsOwnRate) {
    struct Case {
        const char* options;
        int rate, channels;
    };
    const Case cases[] = {
        {"-b 8 -c 1 -r 11025", 11025, 1},  {"-b 8 -c 2 -r 22050", 22050, 2},  {"-b 16 -c 1 -r 16000", 16000, 1},
        {"-b 16 -c 2 -r 32000", 32000, 2}, {"-b 16 -c 1 -r 44100", 44100, 1}, {"-b 16 -c 2 -r 48000", 48000, 2},
        {"-b 8 -c 2 -r 48000", 48000, 2},  {"-b 16 -c 2 -r 11025", 11025, 2}, {"-b 24 -c 2 -r 44100", 44100, 2},
        {"-e floating-point -b 32 -c 1 -r 22050", 22050, 1},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        std::string path = soundtest::SoxTone("tone" + std::to_string(index++) + ".wav", c.options, kTone, 0.5);
        ASSERT_FALSE(path.empty()) << "sox is installed by scripts/install-deps.sh";
        Bytes file = soundtest::ReadFile(path);
        Mixer mixer(kRate);
        Handle sample = mixer.SampleLoad(file.data(), file.size(), 4, 0);
        ASSERT_NE(sample, kNoHandle);
        SampleInfo info;
        ASSERT_TRUE(mixer.SampleGetInfo(sample, &info));
        EXPECT_EQ(info.freq, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        // The length is in bytes of 16-bit values whatever the file's own width, so 8-bit, 24-bit
        // and floating-point input must already be converted. For half a second at 11025 Hz mono
        // the integer division gives 5512 frames, times 1 channel, times 2 bytes, 11024.
        EXPECT_EQ(info.length, static_cast<uint64_t>(c.rate / 2) * c.channels * 2);
        ExpectTone(PlayLeft(mixer, mixer.SampleGetChannel(sample), kRate / 4));

        // The same file as a stream.
        Handle stream = mixer.StreamCreate(file.data(), file.size(), 0);
        ASSERT_NE(stream, kNoHandle);
        ExpectTone(PlayLeft(mixer, stream, kRate / 4));
    }
}

TEST(SoundFiles, OggVorbisFromOggencStreamsAndDecodes) {
    struct Case {
        int rate, channels;
    };
    for (Case c : {Case{44100, 2}, Case{22050, 1}, Case{48000, 2}}) {
        SCOPED_TRACE(c.rate);
        std::string path = soundtest::OggTone("tone" + std::to_string(c.rate) + ".ogg", c.rate, c.channels, kTone, 1.0);
        ASSERT_FALSE(path.empty()) << "oggenc (vorbis-tools) is installed by scripts/install-deps.sh";
        Bytes file = soundtest::ReadFile(path);
        Mixer mixer(kRate);
        EXPECT_EQ(mixer.SampleLoad(file.data(), file.size(), 4, 0), kNoHandle)
            << "compressed effects come in through a decoding stream";

        Handle stream = mixer.StreamCreate(file.data(), file.size(), 0);
        ASSERT_NE(stream, kNoHandle);
        ChannelInfo info;
        ASSERT_TRUE(mixer.ChannelGetInfo(stream, &info));
        EXPECT_EQ(info.freq, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_NEAR(mixer.ChannelBytes2Seconds(stream, mixer.ChannelGetLength(stream)), 1.0, 0.01);
        // Half a second of output must move the stream on by half a second at each of the three
        // file rates: 22050 output frames use 11025 frames of the 22050 Hz file and 24000 of the
        // 48000 Hz one.
        ExpectTone(PlayLeft(mixer, stream, kRate / 2));
        EXPECT_NEAR(mixer.ChannelBytes2Seconds(stream, mixer.ChannelGetPosition(stream)), 0.5, 0.01)
            << "decoded as it plays";

        Handle decoder = mixer.StreamCreate(file.data(), file.size(), kFlagDecodeOnly);
        ASSERT_NE(decoder, kNoHandle);
        EXPECT_FALSE(mixer.ChannelPlay(decoder, true)) << "a decoding stream is read, not played";
        uint64_t length = mixer.ChannelGetLength(decoder);
        // The 64 spare bytes make the request larger than the stream, so a return value equal to
        // the length shows that a read stops at the end and reports what it delivered.
        std::vector<uint8_t> pcm(static_cast<size_t>(length) + 64);
        EXPECT_EQ(mixer.ChannelGetData(decoder, pcm.data(), static_cast<uint32_t>(pcm.size())),
                  static_cast<int64_t>(length));
        EXPECT_EQ(mixer.ChannelGetData(decoder, pcm.data(), 64), 0) << "nothing after the end";
    }
}

TEST(SoundFiles, DamagedOrTruncatedFilesAreRefused) {
    Bytes wav = soundtest::ReadFile(soundtest::SoxTone("refused.wav", "-b 16 -c 2 -r 22050", kTone, 0.2));
    Bytes ogg = soundtest::ReadFile(soundtest::OggTone("refused.ogg", 22050, 2, kTone, 0.5));
    ASSERT_FALSE(wav.empty());
    ASSERT_FALSE(ogg.empty());
    auto cut = [](const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(std::min(n, b.size()))); };
    // Takes its bytes by value, so the original stays intact for the other cases and calls can be
    // nested.
    auto patched = [](Bytes b, size_t at, uint8_t value) {
        b[at] = value;
        return b;
    };
    Bytes junkAfterOgg = ogg;
    junkAfterOgg.insert(junkAfterOgg.end(), {'j', 'u', 'n', 'k'});
    Bytes noise(4096);
    // A fixed formula rather than a random source, so a failure repeats. The product is shifted
    // before it is narrowed to a byte: i = 1 gives 7919 >> 3 = 989, stored as 221.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 7919 >> 3);
    Bytes riffNoise = noise;
    std::copy_n("RIFF", 4, riffNoise.begin());
    Bytes oggNoise = noise;
    std::copy_n("OggS", 4, oggNoise.begin());

    struct Case {
        const char* what;
        Bytes data;
    };
    // The patches at 20, 22, 24 and 34 hit the format, channel count, rate and bit depth of a
    // plain 44-byte WAV header. The rate is little-endian and 22050 fits in two bytes, so clearing
    // 24 and 25 makes it 0. In the Ogg, the first page takes 58 bytes, 28 of page header and 30 of
    // identification packet, so offset 40 falls inside that packet.
    const Case cases[] = {
        {"empty", {}},
        {"RIFF alone", cut(wav, 4)},
        {"WAV header without data", cut(wav, 44)},
        {"WAV cut inside its data", cut(wav, wav.size() / 2)},
        {"WAV with three channels", patched(wav, 22, 3)},
        {"WAV with 12-bit values", patched(wav, 34, 12)},
        {"WAV in a compressed format", patched(wav, 20, 2)},
        {"WAV at 0 Hz", patched(patched(wav, 24, 0), 25, 0)},
        {"Ogg cut in half", cut(ogg, ogg.size() / 2)},
        {"Ogg cut to its first page", cut(ogg, 58)},
        {"Ogg with junk after its end", junkAfterOgg},
        {"Ogg with a damaged header packet", patched(ogg, 40, 0xFF)},
        {"noise", noise},
        {"noise behind RIFF", riffNoise},
        {"noise behind OggS", oggNoise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer(kRate);
        // All three ways in must refuse, so a bad file is turned away at loading and not later
        // while it plays.
        EXPECT_EQ(mixer.SampleLoad(c.data.data(), c.data.size(), 4, 0), kNoHandle);
        EXPECT_EQ(mixer.StreamCreate(c.data.data(), c.data.size(), 0), kNoHandle);
        EXPECT_EQ(mixer.StreamCreate(c.data.data(), c.data.size(), kFlagDecodeOnly), kNoHandle);
    }
}

TEST(SoundFiles, AStreamDecodesOnlyWhatItPlays) {
    // A long Ogg opens at once and its decoder has read nothing beyond the headers.
    std::string path = soundtest::OggTone("long.ogg", 44100, 2, kTone, 10.0);
    ASSERT_FALSE(path.empty());
    Bytes file = soundtest::ReadFile(path);
    auto decoder = OpenPcmDecoder(file.data(), file.size());
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->Tell(), 0u);
    EXPECT_EQ(decoder->LengthFrames(), 10u * 44100);
    // Read counts frames, not values, so 1024 stereo frames need room for 2048.
    std::vector<int16_t> block(1024 * 2);
    EXPECT_EQ(decoder->Read(block.data(), 1024), 1024);
    EXPECT_EQ(decoder->Tell(), 1024u);
    // Seek takes a frame number too: 8 s is frame 352800, and reading 1024 more must leave Tell at
    // 353824.
    ASSERT_TRUE(decoder->Seek(8u * 44100));
    EXPECT_EQ(decoder->Read(block.data(), 1024), 1024);
    EXPECT_EQ(decoder->Tell(), 8u * 44100 + 1024);
}
