// mixer_test.cpp — the mixer driven without a device: buffers are pulled
// directly and compared with what the attributes promise.
#include "platform/audio/mixer.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace platform::audio;
using soundtest::Bytes;

namespace {

// Output rate given to the mixer in these tests. No device sets the pace: playback advances only
// when a test renders, so a frame count is also a time (4410 frames are 0.1 s), and positions,
// slides and ends can be checked at exact moments. The last test is the exception, with a second
// thread rendering in a loop.
constexpr int kRate = 44100;
constexpr int16_t kHalfScale = 16384;  // 0.5 as a float

std::vector<float> Pull(Mixer& mixer, int frames) {
    // Output is interleaved stereo, so frame i lies at out[2 * i] (left) and out[2 * i + 1]
    // (right), and the buffer needs two floats per frame. Each call continues where the previous
    // one stopped.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

// A sample whose every value is 0.5, looping.
Handle ConstantSample(Mixer& mixer, int channels = 2, int rate = kRate, uint32_t flags = kFlagLoop) {
    // 1000 frames last only about 23 ms at 44100 Hz, so tests that pull more depend on the loop
    // flag to keep the level at 0.5. The WAV bytes die when this function returns; the handle has
    // to work without them.
    Bytes wav = soundtest::MakeWav16(rate, channels, 1000, [](int, int) { return kHalfScale; });
    return mixer.SampleLoad(wav.data(), wav.size(), 4, flags);
}

// Attributes are set before playback starts, so the first frame already has the wanted level; a
// change made while playing would ramp instead. A missing channel is reported with EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value.
Handle PlayNew(Mixer& mixer, Handle sample, int freq, int volume, int pan) {
    Handle channel = mixer.SampleGetChannel(sample);
    EXPECT_NE(channel, kNoHandle);
    mixer.ChannelSetAttributes(channel, freq, volume, pan);
    mixer.ChannelPlay(channel, true);
    return channel;
}

}  // namespace

TEST(Mixer, DoubleFrequencyPlaysA22050HzSampleFrameForFrameAt44100) {
    Mixer mixer(kRate);
    const int frames = 22050;  // one second at the sample's own rate
    // Neighbouring frames differ by 37 steps, or about 0.0011 as a float, far above the 1e-6
    // tolerance, so a skipped, repeated or interpolated frame shows up. Values stay within -10000
    // to 9999: frame 541 gives 20017 % 20000 - 10000 = -9983.
    auto value = [](int i, int) { return static_cast<int16_t>((i * 37) % 20000 - 10000); };
    Bytes wav = soundtest::MakeWav16(22050, 1, frames, value);
    Handle sample = mixer.SampleLoad(wav.data(), wav.size(), 4, 0);
    ASSERT_NE(sample, kNoHandle);
    // Twice 22050 Hz equals the output rate, so the source advances exactly one frame per output
    // frame and the samples can be compared directly.
    Handle channel = PlayNew(mixer, sample, 2 * 22050, 100, 0);

    int freq = 0;
    mixer.ChannelGetAttributes(channel, &freq, nullptr, nullptr);
    EXPECT_EQ(freq, 44100);
    std::vector<float> out = Pull(mixer, frames + 100);
    // Mismatches are counted and reported once; a check per frame could print thousands of
    // failures for a single shift.
    int mismatches = 0;
    for (int i = 0; i < frames; ++i) {
        float expected = value(i, 0) / 32768.0f;
        if (std::fabs(out[2 * i] - expected) > 1e-6f || std::fabs(out[2 * i + 1] - expected) > 1e-6f) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0) << "every output frame is the next sample frame";
    // Done in half a second of output: the rest is silence and the channel has stopped.
    for (int i = frames; i < frames + 100; ++i) EXPECT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActiveStopped);
}

TEST(Mixer, VolumePanAndGlobalVolumeScaleTheOutput) {
    struct Case {
        int volume, pan, globalVolume;
        float left, right;
    };
    // Expected levels are 0.5 * volume / 100 * global / 100, and pan lowers only the side it moves
    // away from, linearly. Pan 50 leaves the right at 0.5 and halves the left to 0.25; volume 50,
    // pan 100 and global 50 give 0.5 * 0.5 * 0.5 = 0.125 on the right and nothing on the left.
    const Case cases[] = {
        {100, 0, 100, 0.5f, 0.5f},     {50, 0, 100, 0.25f, 0.25f},   {0, 0, 100, 0.0f, 0.0f},
        {100, -100, 100, 0.5f, 0.0f},  {100, 100, 100, 0.0f, 0.5f},  {100, 50, 100, 0.25f, 0.5f},
        {100, -50, 100, 0.5f, 0.25f},  {100, 0, 50, 0.25f, 0.25f},   {50, 100, 50, 0.0f, 0.125f},
    };
    for (const Case& c : cases) {
        // A new mixer for each case keeps the global volume and the looping playback of one case
        // out of the next.
        Mixer mixer(kRate);
        mixer.SetGlobalVolume(SoundKind::Sample, c.globalVolume);
        Handle sample = ConstantSample(mixer);
        PlayNew(mixer, sample, kFreqDefault, c.volume, c.pan);
        std::vector<float> out = Pull(mixer, 2000);
        // The stride of 97 checks 21 frames spread over the buffer, on both sides of the loop seam
        // at frame 1000.
        for (int i = 0; i < 2000; i += 97) {
            ASSERT_NEAR(out[2 * i], c.left, 1e-5) << "volume " << c.volume << " pan " << c.pan << " frame " << i;
            ASSERT_NEAR(out[2 * i + 1], c.right, 1e-5) << "volume " << c.volume << " pan " << c.pan << " frame " << i;
        }
    }
}

TEST(Mixer, AMonoSampleFeedsBothSides) {
    Mixer mixer(kRate);
    Handle sample = ConstantSample(mixer, 1);
    PlayNew(mixer, sample, kFreqDefault, 100, 50);
    std::vector<float> out = Pull(mixer, 500);
    // Indices 400 and 401 are the left and right values of frame 200. Pan 50 halves the left,
    // which shows that panning also applies after a mono source is spread to two sides.
    EXPECT_NEAR(out[400], 0.25f, 1e-5);
    EXPECT_NEAR(out[401], 0.5f, 1e-5);
}

TEST(Mixer, UnchangedMarkersLeaveTheOtherAttributes) {
    Mixer mixer(kRate);
    Handle channel = PlayNew(mixer, ConstantSample(mixer), 30000, 40, 20);
    struct Step {
        int freq, volume, pan;
        int wantFreq, wantVolume, wantPan;
    };
    // The steps build on each other: each row expects what the earlier rows left behind, so their
    // order matters. Pan -60 from the second row must survive the next two, and the default
    // frequency in the fourth brings back the sample's own rate in place of 12345.
    const Step steps[] = {
        {kFreqUnchanged, 70, kPanUnchanged, 30000, 70, 20},
        {kFreqUnchanged, kVolumeUnchanged, -60, 30000, 70, -60},
        {12345, kVolumeUnchanged, kPanUnchanged, 12345, 70, -60},
        {kFreqDefault, kVolumeUnchanged, kPanUnchanged, kRate, 70, -60},
        {1, 500, 400, kMinFrequency, 100, 100},  // out of range: clamped
    };
    for (const Step& s : steps) {
        mixer.ChannelSetAttributes(channel, s.freq, s.volume, s.pan);
        int freq = 0, volume = 0, pan = 0;
        ASSERT_TRUE(mixer.ChannelGetAttributes(channel, &freq, &volume, &pan));
        EXPECT_EQ(freq, s.wantFreq);
        EXPECT_EQ(volume, s.wantVolume);
        EXPECT_EQ(pan, s.wantPan);
    }
}

TEST(Mixer, AVolumeChangeRampsWithinOneBlock) {
    Mixer mixer(kRate);
    Handle channel = PlayNew(mixer, ConstantSample(mixer), kFreqDefault, 100, 0);
    // One whole block at full volume comes first, so that the change below falls on a block
    // boundary and the ramp fills exactly the first block of the next pull.
    Pull(mixer, Mixer::kBlockFrames);
    mixer.ChannelSetAttributes(channel, kFreqUnchanged, 0, kPanUnchanged);
    std::vector<float> out = Pull(mixer, 2 * Mixer::kBlockFrames);
    EXPECT_GT(out[0], 0.45f) << "no jump at the change";
    // The last frame of the ramp block must be almost silent, below 2% of the original 0.5. The
    // check after it looks into the following block, where the ramp is over and the output must be
    // exactly zero.
    EXPECT_LT(out[2 * (Mixer::kBlockFrames - 1)], 0.01f);
    EXPECT_EQ(out[2 * (Mixer::kBlockFrames + 10)], 0.0f);
}

TEST(Mixer, ASlideReachesItsValuesAfterItsTime) {
    Mixer mixer(kRate);
    Handle channel = PlayNew(mixer, ConstantSample(mixer), kFreqDefault, 100, 0);
    // The last argument is in milliseconds: 500 ms are 22050 output frames. All three attributes
    // move at once, each from the value it was started with.
    ASSERT_TRUE(mixer.ChannelSlideAttributes(channel, 2 * kRate, 0, 100, 500));
    EXPECT_TRUE(mixer.ChannelIsSliding(channel));

    Pull(mixer, kRate / 4);  // a quarter second: halfway
    int freq = 0, volume = 0, pan = 0;
    mixer.ChannelGetAttributes(channel, &freq, &volume, &pan);
    EXPECT_TRUE(mixer.ChannelIsSliding(channel));
    // Halfway, volume and pan are both near 50 and the frequency is near 66150, midway between
    // 44100 and 88200. The tolerances keep the test from depending on how finely the slide is
    // stepped.
    EXPECT_NEAR(volume, 50, 2);
    EXPECT_NEAR(pan, 50, 2);
    EXPECT_NEAR(freq, kRate * 3 / 2, kRate / 50);

    // Two quarter seconds make up the full slide time; the extra block gives the slide room to
    // finish if its end falls inside a block. After that the targets must be met exactly, with no
    // tolerance.
    Pull(mixer, kRate / 4 + Mixer::kBlockFrames);
    mixer.ChannelGetAttributes(channel, &freq, &volume, &pan);
    EXPECT_FALSE(mixer.ChannelIsSliding(channel));
    EXPECT_EQ(freq, 2 * kRate);
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(pan, 100);
    std::vector<float> out = Pull(mixer, 100);
    EXPECT_EQ(soundtest::Rms(out.data(), 100, 2), 0.0);
}

TEST(Mixer, ASlideLeavesUnchangedAttributesAlone) {
    Mixer mixer(kRate);
    Handle channel = PlayNew(mixer, ConstantSample(mixer), 30000, 80, -30);
    mixer.ChannelSlideAttributes(channel, kFreqUnchanged, 20, kPanUnchanged, 100);
    // 8820 frames are 200 ms, twice the slide time, so the final values can be compared exactly.
    // The starting frequency and pan are not defaults, so a slide that reset them would be
    // noticed.
    Pull(mixer, kRate / 5);
    int freq = 0, volume = 0, pan = 0;
    mixer.ChannelGetAttributes(channel, &freq, &volume, &pan);
    EXPECT_EQ(freq, 30000);
    EXPECT_EQ(volume, 20);
    EXPECT_EQ(pan, -30);
}

TEST(Mixer, PauseResumeAndStopOfTheWholeOutput) {
    Mixer mixer(kRate);
    Handle channel = PlayNew(mixer, ConstantSample(mixer), kFreqDefault, 100, 0);
    Pull(mixer, 300);
    uint64_t position = mixer.ChannelGetPosition(channel);

    mixer.Pause();
    std::vector<float> paused = Pull(mixer, 300);
    // The 300 stereo frames are passed as 600 values of one channel, which covers both sides.
    EXPECT_EQ(soundtest::Rms(paused.data(), 600, 1), 0.0);
    EXPECT_EQ(mixer.ChannelGetPosition(channel), position) << "frozen while paused";
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActivePlaying) << "the channel itself is not paused";

    mixer.Start();
    // Index 100 is the left value of frame 50. The level is back without another ChannelPlay,
    // because pausing the output left the channel playing.
    EXPECT_NEAR(Pull(mixer, 300)[100], 0.5f, 1e-5);

    // Unlike Pause, Stop ends the playback itself, so starting the output again brings back only
    // silence.
    mixer.Stop();
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActiveStopped);
    mixer.Start();
    EXPECT_EQ(soundtest::Rms(Pull(mixer, 300).data(), 600, 1), 0.0);
}

TEST(Mixer, PauseAndResumeOfOneChannelKeepItsPosition) {
    Mixer mixer(kRate);
    // This sample does not loop, so its end can be reached. 300 of its 1000 frames play before the
    // pause, the 300 pulled during it use up nothing, and the later pull of 1000 runs past the
    // remaining 700.
    Handle channel = PlayNew(mixer, ConstantSample(mixer, 2, kRate, 0), kFreqDefault, 100, 0);
    Pull(mixer, 300);
    ASSERT_TRUE(mixer.ChannelPause(channel));
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActivePaused);
    uint64_t position = mixer.ChannelGetPosition(channel);
    Pull(mixer, 300);
    mixer.ChannelPlay(channel, false);
    EXPECT_EQ(mixer.ChannelGetPosition(channel), position);
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActivePlaying);
    // Resuming a playback that ran to its end starts it again.
    Pull(mixer, 1000);
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActiveStopped);
    mixer.ChannelPlay(channel, false);
    EXPECT_NEAR(Pull(mixer, 10)[0], 0.5f, 1e-5);
}

TEST(Mixer, GlobalVolumesAreKeptPerKind) {
    Mixer mixer(kRate);
    Bytes wav = soundtest::MakeWav16(kRate, 2, 1000, [](int, int) { return kHalfScale; });
    Handle stream = mixer.StreamCreate(wav.data(), wav.size(), kFlagLoop);
    ASSERT_NE(stream, kNoHandle);
    mixer.ChannelPlay(stream, true);
    // Silencing the other two kinds must not touch the stream, which stays at 0.5. Its own volume
    // of 20 then gives 0.5 * 0.2 = 0.1, read late in the pull, at frame 500, to leave time for the
    // volume ramp.
    mixer.SetGlobalVolume(SoundKind::Sample, 0);
    mixer.SetGlobalVolume(SoundKind::Music, 0);
    EXPECT_NEAR(Pull(mixer, 300)[200], 0.5f, 1e-5);
    mixer.SetGlobalVolume(SoundKind::Stream, 20);
    EXPECT_EQ(mixer.GetGlobalVolume(SoundKind::Stream), 20);
    EXPECT_NEAR(Pull(mixer, 600)[1000], 0.1f, 1e-5);
}

TEST(Mixer, PlaybackLimitAndOverrideByVolume) {
    Mixer mixer(kRate);
    Bytes wav = soundtest::MakeWav16(kRate, 1, 1000, [](int, int) { return kHalfScale; });
    Handle overriding = mixer.SampleLoad(wav.data(), wav.size(), 4, kFlagLoop | kFlagOverrideByVolume);
    Handle limited = mixer.SampleLoad(wav.data(), wav.size(), 4, kFlagLoop);
    // The first sample's playbacks are still looping when the second one takes its four, so the
    // limit has to count per sample and not for the whole mixer.
    for (Handle sample : {overriding, limited}) {
        const int volumes[] = {80, 20, 60, 90};
        std::vector<Handle> channels;
        for (int v : volumes) channels.push_back(PlayNew(mixer, sample, kFreqDefault, v, 0));
        Handle fifth = mixer.SampleGetChannel(sample);
        if (sample == limited) {
            EXPECT_EQ(fifth, kNoHandle) << "four playbacks at most";
            // A stopped playback makes room.
            mixer.ChannelStop(channels[2]);
            EXPECT_NE(mixer.SampleGetChannel(limited), kNoHandle);
        } else {
            ASSERT_NE(fifth, kNoHandle);
            // The playback at volume 20 is the quietest. Its old handle must stop working once its
            // place is taken; otherwise the former owner could change the new playback.
            EXPECT_FALSE(mixer.ChannelGetAttributes(channels[1], nullptr, nullptr, nullptr))
                << "the quietest playback was taken over";
            for (int i : {0, 2, 3}) EXPECT_EQ(mixer.ChannelIsActive(channels[static_cast<size_t>(i)]), kActivePlaying);
        }
    }
}

TEST(Mixer, LoopingPlaysPastTheEndAndWrapsThePosition) {
    Mixer mixer(kRate);
    // Each frame has its own value, so the output tells which source frame was played. Pulling 250
    // frames from 100 makes two full passes plus 50: output frame 130 is source frame 30, and the
    // position ends at frame 50, or byte 100.
    Bytes wav = soundtest::MakeWav16(kRate, 1, 100, [](int i, int) { return static_cast<int16_t>(i * 100); });
    Handle sample = mixer.SampleLoad(wav.data(), wav.size(), 1, kFlagLoop);
    Handle channel = PlayNew(mixer, sample, kFreqDefault, 100, 0);
    std::vector<float> out = Pull(mixer, 250);
    EXPECT_NEAR(out[2 * 130], 30 * 100 / 32768.0f, 1e-6);
    EXPECT_EQ(mixer.ChannelIsActive(channel), kActivePlaying);
    EXPECT_EQ(mixer.ChannelGetPosition(channel), 50u * 2) << "bytes of 16-bit mono";
}

TEST(Mixer, PositionsAndLengthsInBytesAndSeconds) {
    Mixer mixer(kRate);
    Bytes wav = soundtest::MakeWav16(22050, 2, 22050, [](int, int) { return 0; });
    Handle sample = mixer.SampleLoad(wav.data(), wav.size(), 1, 0);
    Handle channel = PlayNew(mixer, sample, kFreqDefault, 100, 0);
    // 16-bit stereo takes 4 bytes per frame, so one second at 22050 Hz is 88200 bytes. Half a
    // second is 44100 bytes, and a negative time becomes position 0.
    EXPECT_EQ(mixer.ChannelGetLength(channel), 22050u * 4);
    EXPECT_DOUBLE_EQ(mixer.ChannelBytes2Seconds(channel, mixer.ChannelGetLength(channel)), 1.0);
    EXPECT_EQ(mixer.ChannelSeconds2Bytes(channel, 0.5), 11025u * 4);
    EXPECT_EQ(mixer.ChannelSeconds2Bytes(channel, -3), 0u);
    ASSERT_TRUE(mixer.ChannelSetPosition(channel, 11025u * 4));
    EXPECT_EQ(mixer.ChannelGetPosition(channel), 11025u * 4);
    Pull(mixer, 4410);  // 0.1 s of output is 2205 frames of the sample
    // Starting at 0.5 s, the 0.1 s of output leads to 0.6 s. The tolerance of 0.001 s is about 22
    // source frames.
    EXPECT_NEAR(mixer.ChannelBytes2Seconds(channel, mixer.ChannelGetPosition(channel)), 0.6, 0.001);
}

TEST(Mixer, FreedAndUnknownHandlesAreIgnored) {
    Mixer mixer(kRate);
    Handle sample = ConstantSample(mixer);
    Handle channel = PlayNew(mixer, sample, kFreqDefault, 100, 0);
    Bytes wav = soundtest::MakeWav16(kRate, 1, 1000, [](int, int) { return kHalfScale; });
    Handle stream = mixer.StreamCreate(wav.data(), wav.size(), 0);
    Bytes mod = soundtest::MakeMod(2);
    Handle music = mixer.MusicLoad(mod.data(), mod.size(), 0);
    ASSERT_NE(music, kNoHandle);
    ASSERT_TRUE(mixer.SampleFree(sample));
    ASSERT_TRUE(mixer.StreamFree(stream));
    ASSERT_TRUE(mixer.MusicFree(music));

    // The list mixes the reserved values, a number that was never handed out and the handles just
    // freed. The channel was not freed by itself: freeing its sample must invalidate it too. Each
    // handle goes through calls of every kind, which must fail with their own error value and not
    // crash.
    for (Handle h : {kNoHandle, kDummyHandle, Handle{0xDEADBEEF}, sample, channel, stream, music}) {
        SCOPED_TRACE(h);
        EXPECT_FALSE(mixer.SampleFree(h));
        EXPECT_FALSE(mixer.StreamFree(h));
        EXPECT_FALSE(mixer.MusicFree(h));
        EXPECT_EQ(mixer.SampleGetChannel(h), kNoHandle);
        SampleInfo sampleInfo;
        EXPECT_FALSE(mixer.SampleGetInfo(h, &sampleInfo));
        ChannelInfo info;
        EXPECT_FALSE(mixer.ChannelGetInfo(h, &info));
        EXPECT_FALSE(mixer.ChannelPlay(h, true));
        EXPECT_FALSE(mixer.ChannelPause(h));
        EXPECT_FALSE(mixer.ChannelStop(h));
        EXPECT_FALSE(mixer.ChannelSetAttributes(h, 1000, 10, 10));
        EXPECT_FALSE(mixer.ChannelSlideAttributes(h, 1000, 10, 10, 10));
        EXPECT_FALSE(mixer.ChannelIsSliding(h));
        EXPECT_FALSE(mixer.ChannelSetFlags(h, kFlagLoop));
        EXPECT_FALSE(mixer.ChannelSetPosition(h, 0));
        EXPECT_EQ(mixer.ChannelIsActive(h), kActiveStopped);
        EXPECT_EQ(mixer.ChannelGetLength(h), kNoPosition);
        EXPECT_EQ(mixer.ChannelGetPosition(h), kNoPosition);
        EXPECT_EQ(mixer.ChannelSeconds2Bytes(h, 1), kNoPosition);
        EXPECT_LT(mixer.ChannelBytes2Seconds(h, 4), 0);
        char buffer[16];
        EXPECT_EQ(mixer.ChannelGetData(h, buffer, sizeof buffer), -1);
        EXPECT_EQ(mixer.MusicGetOrders(h), -1);
        EXPECT_EQ(mixer.MusicGetOrderPosition(h), kNoOrderPosition);
        EXPECT_FALSE(mixer.MusicSetAttribute(h, kMusicAttribAmplify, 10));
        EXPECT_EQ(mixer.MusicGetAttribute(h, kMusicAttribAmplify), -1);
    }
    // The sample was looping when it was freed, so silence here shows that freeing it also ended
    // its playback.
    EXPECT_EQ(soundtest::Rms(Pull(mixer, 500).data(), 1000, 1), 0.0);
}

TEST(Mixer, SilentModeReturnsTheDummyWithoutReading) {
    Mixer mixer(kRate);
    mixer.SetSilent(true);
    const char garbage[] = "not a sound at all";
    EXPECT_EQ(mixer.SampleLoad(garbage, sizeof garbage, 4, 0), kDummyHandle);
    EXPECT_EQ(mixer.StreamCreate(garbage, sizeof garbage, 0), kDummyHandle);
    EXPECT_EQ(mixer.MusicLoad(garbage, sizeof garbage, 0), kDummyHandle);
    EXPECT_EQ(mixer.SampleLoad(nullptr, 0, 4, 0), kDummyHandle) << "the data is never looked at";
    // The dummy counts as a successful load to the caller, but it has no channel and cannot be
    // played.
    EXPECT_EQ(mixer.SampleGetChannel(kDummyHandle), kNoHandle);
    EXPECT_FALSE(mixer.ChannelPlay(kDummyHandle, true));
}

// Operations on the owner's thread while a device thread mixes: nothing may
// crash or be read after it is freed (the sanitizer build checks the latter).
TEST(Mixer, OperationsWhileTheDeviceThreadMixes) {
    Mixer mixer(kRate);
    // Both threads use this flag, so it must be atomic for the render loop to see the change made
    // below.
    std::atomic<bool> running{true};
    std::thread device([&] {
        std::vector<float> buffer(1024 * 2);
        while (running) mixer.Render(buffer.data(), 1024);
    });
    Bytes wav = soundtest::MakeWav16(22050, 2, 2000, [](int i, int c) { return static_cast<int16_t>(i * (c + 1)); });
    for (int round = 0; round < 200; ++round) {
        Handle sample = mixer.SampleLoad(wav.data(), wav.size(), 4, kFlagOverrideByVolume);
        Handle stream = mixer.StreamCreate(wav.data(), wav.size(), kFlagLoop);
        // Six playbacks compete for four places, so the last two take over channels that may be in
        // the middle of mixing.
        for (int i = 0; i < 6; ++i) PlayNew(mixer, sample, 10000 + 3000 * i, 50, i * 10 - 30);
        mixer.ChannelPlay(stream, true);
        mixer.ChannelSlideAttributes(stream, 30000, 10, 50, 5);
        // The stream is freed while it plays and slides, and the sample while its channels play;
        // these frees are the moments most likely to collide with the render thread.
        mixer.StreamFree(stream);
        mixer.SampleFree(sample);
    }
    // The flag has to be cleared before the join, or the join would wait forever. The thread uses
    // the mixer and the flag by reference, so it must end before they go out of scope. An early
    // return from an ASSERT above would destroy a running std::thread and terminate the program.
    running = false;
    device.join();
}
