// music_test.cpp — tracker modules through libopenmpt: orders and rows,
// attributes, a real module from a Debian package, damaged data.
#include "platform/audio/mixer.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace platform::audio;
using soundtest::Bytes;

namespace {

// Output rate for the mixers here, and also the rate at which modules are rendered. The tests
// measure song time in frames pulled: a row of the generated modules lasts 0.02 s, or 882 frames,
// which lets them predict the order and row reached after a pull.
constexpr int kRate = 44100;
// A real module, GPL-licensed, read from its package at test time (never copied into the repository).
constexpr const char* kDebianModule = "/usr/share/games/tecnoballz/musics/high-score.mod";

std::vector<float> Pull(Mixer& mixer, int frames) {
    // Two floats per frame, left then right. Rendering moves the song on, so a pull whose result
    // is dropped serves to skip ahead.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

// A position packs the order into the low 16 bits and the row into the bits above: order 2, row 10
// is 0x000A0002.
int OrderOf(uint32_t position) { return static_cast<int>(position & 0xFFFF); }
int RowOf(uint32_t position) { return static_cast<int>(position >> 16); }

}  // namespace

TEST(Music, OrdersRowsAndTheOrderRowPositionForm) {
    Mixer mixer(kRate);
    Bytes mod = soundtest::MakeMod(4);
    Handle music = mixer.MusicLoad(mod.data(), mod.size(), kMusicRamp | kMusicPrescan | kMusicPositionReset);
    ASSERT_NE(music, kNoHandle);
    EXPECT_EQ(mixer.MusicGetOrders(music), 4);
    EXPECT_EQ(mixer.MusicGetOrderPosition(music), 0u);
    ChannelInfo info;
    ASSERT_TRUE(mixer.ChannelGetInfo(music, &info));
    EXPECT_EQ(info.freq, kRate) << "a module renders at the output rate";

    ASSERT_TRUE(mixer.ChannelSetPosition(music, MusicPosition(2, 10)));
    EXPECT_EQ(OrderOf(mixer.MusicGetOrderPosition(music)), 2);
    EXPECT_EQ(RowOf(mixer.MusicGetOrderPosition(music)), 10);

    // Out-of-range orders and rows leave the position alone.
    EXPECT_FALSE(mixer.ChannelSetPosition(music, MusicPosition(4, 0)));
    // Rows run from 0 to 63 and the four orders from 0 to 3, so row 64 and order 4 are each one
    // past the end.
    EXPECT_FALSE(mixer.ChannelSetPosition(music, MusicPosition(1, 64)));
    // The mask drops the top bit before comparing, since the position read back comes without it.
    EXPECT_EQ(mixer.MusicGetOrderPosition(music), MusicPosition(2, 10) & 0x7FFFFFFF);

    // Playing moves through the rows, a row every 0.02 s.
    mixer.ChannelPlay(music, false);
    // Half a second is 25 rows, so playback started at row 10 should be near row 35, still inside
    // order 2. This relies on the play call above not restarting the song.
    Pull(mixer, kRate / 2);
    uint32_t position = mixer.MusicGetOrderPosition(music);
    EXPECT_EQ(OrderOf(position), 2);
    EXPECT_NEAR(RowOf(position), 10 + 25, 2);
    ASSERT_TRUE(mixer.ChannelSetPosition(music, MusicPosition(3, 0)));  // the row with the note
    std::vector<float> out = Pull(mixer, 4096);
    EXPECT_GT(soundtest::Rms(out.data(), 4096, 2), 0.01) << "the square wave sounds";
}

TEST(Music, PlaysToItsEndOnceOrLoops) {
    Mixer mixer(kRate);
    Bytes mod = soundtest::MakeMod(1);  // 64 rows: 1.28 s
    Handle once = mixer.MusicLoad(mod.data(), mod.size(), kMusicPrescan);
    Handle looping = mixer.MusicLoad(mod.data(), mod.size(), kMusicPrescan);
    EXPECT_NEAR(mixer.ChannelBytes2Seconds(once, mixer.ChannelGetLength(once)), 1.28, 0.01);
    mixer.ChannelSetFlags(looping, kFlagLoop);
    mixer.ChannelPlay(once, true);
    mixer.ChannelPlay(looping, true);
    Pull(mixer, kRate * 2);
    EXPECT_EQ(mixer.ChannelIsActive(once), kActiveStopped);
    EXPECT_EQ(mixer.ChannelIsActive(looping), kActivePlaying);
    // After 2 s the looping copy has played 1.28 s once and is 0.72 s into its second pass. The
    // two handles come from the same bytes but keep their own flags and positions.
    EXPECT_NEAR(mixer.ChannelBytes2Seconds(looping, mixer.ChannelGetPosition(looping)), 2.0 - 1.28, 0.05);
}

TEST(Music, AmplificationAndChannelAndInstrumentVolumes) {
    Mixer mixer(kRate);
    Bytes mod = soundtest::MakeMod(2);
    Handle music = mixer.MusicLoad(mod.data(), mod.size(), 0);
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribAmplify), kMusicDefaultAmplify);

    mixer.ChannelSetFlags(music, kFlagLoop);
    mixer.ChannelPlay(music, true);
    // The first 4096 frames are thrown away so that the level is measured once it has settled. The
    // same is done after each later change.
    Pull(mixer, 4096);
    double normal = soundtest::Rms(Pull(mixer, 8192).data(), 8192, 2);
    ASSERT_TRUE(mixer.MusicSetAttribute(music, kMusicAttribAmplify, 100));
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribAmplify), 100);
    Pull(mixer, 4096);
    double doubled = soundtest::Rms(Pull(mixer, 8192).data(), 8192, 2);
    // Comparing two measured levels keeps the check independent of how loud the generated module
    // is.
    EXPECT_NEAR(doubled / normal, 2.0, 0.1) << "amplification 100 is twice the default";

    // Tracker channel 0 plays the notes: at volume 0 the module is silent.
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribChannelVolume + 0), 100);
    ASSERT_TRUE(mixer.MusicSetAttribute(music, kMusicAttribChannelVolume + 0, 0));
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribChannelVolume + 0), 0);
    Pull(mixer, 4096);
    EXPECT_LT(soundtest::Rms(Pull(mixer, 8192).data(), 8192, 2), normal / 100);
    // The channel must be audible again before the instrument is tested, or the silence below
    // would prove nothing.
    mixer.MusicSetAttribute(music, kMusicAttribChannelVolume + 0, 100);

    // The instrument's volume: 0 silences it.
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribInstrumentVolume + 0), 100);
    ASSERT_TRUE(mixer.MusicSetAttribute(music, kMusicAttribInstrumentVolume + 0, 0));
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribInstrumentVolume + 0), 0);
    // Jumping to a row that starts a note makes sure there is something to silence, so the quiet
    // result comes from the instrument volume.
    mixer.ChannelSetPosition(music, MusicPosition(1, 0));  // the next note
    Pull(mixer, 4096);
    EXPECT_LT(soundtest::Rms(Pull(mixer, 8192).data(), 8192, 2), normal / 100);

    // Channels and instruments the module does not have.
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribChannelVolume + 4), -1);
    EXPECT_FALSE(mixer.MusicSetAttribute(music, kMusicAttribChannelVolume + 4, 50));
    EXPECT_EQ(mixer.MusicGetAttribute(music, kMusicAttribInstrumentVolume + 31), -1);
}

TEST(Music, ARealModuleFromADebianPackagePlays) {
    ASSERT_TRUE(std::filesystem::exists(kDebianModule)) << "scripts/install-deps.sh installs tecnoballz-data";
    Bytes mod = soundtest::ReadFile(kDebianModule);
    Mixer mixer(kRate);
    Handle music = mixer.MusicLoad(mod.data(), mod.size(), kMusicRamp | kMusicPrescan | kMusicPositionReset);
    ASSERT_NE(music, kNoHandle);
    // The limits for this module are loose on purpose: they show that it was parsed and sounds,
    // without depending on its exact contents.
    EXPECT_GT(mixer.MusicGetOrders(music), 1);
    EXPECT_GT(mixer.ChannelBytes2Seconds(music, mixer.ChannelGetLength(music)), 10.0);
    mixer.ChannelPlay(music, true);
    std::vector<float> out = Pull(mixer, kRate * 2);
    EXPECT_GT(soundtest::Rms(out.data(), out.size(), 1), 0.01);
    ASSERT_TRUE(mixer.ChannelSetPosition(music, MusicPosition(1, 0)));
    EXPECT_EQ(OrderOf(mixer.MusicGetOrderPosition(music)), 1);
}

TEST(Music, DamagedModulesAreRefused) {
    Bytes mod = soundtest::MakeMod(2);
    Bytes noise(2048);
    // The noise comes from a fixed formula, so each run tests the same bytes and a failure can be
    // repeated.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    Bytes cutHeader(mod.begin(), mod.begin() + 300);
    Bytes badTag = mod;
    std::copy_n("XXXX", 4, badTag.begin() + 1080);
    std::copy_n("\x01\x02", 2, badTag.begin() + 20);  // and no longer a plausible old-style module
    // The empty vector's data pointer may be null, so the first input also covers loading nothing
    // at all.
    for (const Bytes& data : {Bytes{}, cutHeader, noise}) {
        Mixer mixer(kRate);
        EXPECT_EQ(mixer.MusicLoad(data.data(), data.size(), 0), kNoHandle);
    }
}

TEST(Music, AnOrderJumpStopsThePlayingNotes) {
    Mixer mixer(kRate);
    Bytes mod = soundtest::MakeMod(2);
    Handle music = mixer.MusicLoad(mod.data(), mod.size(), kMusicPositionReset);
    mixer.ChannelPlay(music, true);
    Pull(mixer, 4096);
    ASSERT_GT(soundtest::Rms(Pull(mixer, 4096).data(), 4096, 2), 0.01) << "the note of row 0 sounds";
    // The two pulls so far cover about 0.19 s, with the first note still sounding. The target row
    // starts no note of its own, so any sound left after the jump would be the old note carried
    // over.
    ASSERT_TRUE(mixer.ChannelSetPosition(music, MusicPosition(1, 10)));  // a row without a note
    // These frames are skipped to give the stopped note a moment to fade before the level is
    // measured.
    Pull(mixer, 1024);
    EXPECT_LT(soundtest::Rms(Pull(mixer, 4096).data(), 4096, 2), 0.001);
}
