// engine_sound_test.cpp — the engine's sound service over the sound layer:
// start-up and the silent device, effects, music, streams, channel control,
// volume states and errors. The output is a pull device, so each test
// decides exactly how much audio is mixed.
#include "engine/engine_impl.h"
#include "platform/audio/sound_system.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "platform/text.h"
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform::audio;
using soundtest::Bytes;

namespace {

// Refuses to open, like a machine without sound output; StartEngine(false) hands it to the engine
// to bring on the silent mode.
class FailingDevice final : public AudioDevice {
public:
    bool Open(int, PullFunction) override { return false; }
    void Close() override {}
    std::string Description() const override { return "broken"; }
};

// Runs the real engine with its output replaced by a device that gives audio only when Pull asks
// for it. A test first calls StartEngine, then loads and plays, and moves sound time on through
// Pull; what happened is read from the pulled values, the mixer's attributes, the log and the
// error text.
class EngineSoundTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, because the test chooses whether the output
    // opens and that has to be settled before System_Initiate.
    void StartEngine(bool outputOpens = true) {
        SoundSystem::SetDeviceFactory([this, outputOpens]() -> std::unique_ptr<AudioDevice> {
            if (!outputOpens) return std::make_unique<FailingDevice>();
            auto device = std::make_unique<PullAudioDevice>();
            // Ownership goes to whoever called the factory; output is only a view of the device,
            // valid as long as that owner keeps it, and each further call moves it to the newest
            // device.
            output = device.get();
            return device;
        });
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
        ASSERT_NE(engine, nullptr);
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 64);
        engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 64);
        engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        // One log per test: ctest runs the tests side by side.
        logName = platform::Utf8ToWide(std::string("sound_") +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
        engine->System_SetStateString(ENGINE_LOGFILE, logName.c_str());
        ASSERT_TRUE(engine->System_Initiate());
    }

    void TearDown() override {
        if (engine) {
            engine->System_Shutdown();
            engine->Release();
        }
        // The factory is kept statically and its lambda holds this fixture's address, so it is
        // removed once the engine is down and before the fixture goes away.
        SoundSystem::SetDeviceFactory(nullptr);
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // The tests' clock: at 44100 Hz a pull of 4410 frames advances the sound by 0.1 s. The result
    // is interleaved stereo with the left values at even indices.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        output->Pull(out.data(), frames);
        return out;
    }

    // Asks the library on each call, so a test that switches sound off and on reads the mixer in
    // use now and not through a reference from before.
    Mixer& TheMixer() { return engine->sound.library->mixer(); }

    std::wstring Log() {
        Bytes bytes = soundtest::ReadFile(platform::NativePath(engine->Resource_MakePath(logName.c_str())));
        std::u16string text(bytes.size() / 2, u'\0');
        // The log holds 16-bit units, low byte first, so the bytes 53 00 become 0x0053, the letter
        // S. The units are then widened one by one, which is enough for the substring searches
        // made on the result.
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        std::wstring wide;
        for (char16_t c : text) wide += static_cast<wchar_t>(c);
        return wide;
    }

    std::wstring Error() { return engine->System_GetErrorMessage(); }

    Engine_Impl* engine = nullptr;
    PullAudioDevice* output = nullptr;
    std::wstring logName;
};

Bytes RampWav22050(int frames) {
    // Values climb by 37 per frame from -10000 and wrap before 10000: frame 540 holds 9980 and
    // frame 541 holds -9983. Neighbours differ, so a skipped, repeated or blended frame shows up
    // in a comparison.
    return soundtest::MakeWav16(22050, 1, frames, [](int i, int) { return static_cast<int16_t>((i * 37) % 20000 - 10000); });
}

// A file name relative to the program folder, as the engine takes it.
std::wstring EngineName(const std::string& path) {
    return platform::EnginePath(std::filesystem::relative(path, std::filesystem::current_path()).string());
}

}  // namespace

TEST_F(EngineSoundTest, StartsWithTheEngineAndLogsTheDevice) {
    StartEngine();
    EXPECT_TRUE(engine->sound.loaded);
    EXPECT_FALSE(engine->System_IsSoundDisabled());
    std::wstring log = Log();
    EXPECT_NE(log.find(L"Sound Device: pull device\n"), std::wstring::npos) << platform::WideToUtf8(log);
    EXPECT_NE(log.find(L"Sample rate: 44100\n\n"), std::wstring::npos);
    EXPECT_EQ(log.find(L"BASS Init failed"), std::wstring::npos);
}

TEST_F(EngineSoundTest, WithoutAnOutputTheEngineRunsSilentAndLoadsGiveTheDummy) {
    StartEngine(false);
    EXPECT_TRUE(engine->System_IsSoundDisabled());
    std::wstring log = Log();
    EXPECT_NE(log.find(L"BASS Init failed, using no sound\n"), std::wstring::npos);
    EXPECT_EQ(log.find(L"Sound Device:"), std::wstring::npos);
    EXPECT_EQ(Error().find(L"BASS"), std::wstring::npos) << "running silent is not an error";
    // Emptied here so that the check after the loads sees only what they write.
    engine->errorText[0] = 0;

    // No file is read: a missing one gives the dummy, not a load error.
    EXPECT_EQ(engine->Effect_Load(L"no_such_effect.wav", 0), kDummyHandle);
    EXPECT_EQ(engine->Stream_Load(L"no_such_stream.ogg", 0), kDummyHandle);
    EXPECT_EQ(Error(), L"");
    // Data in memory gets the same answer: bytes that are no sound at all give the dummy too,
    // where an engine with a working output answers 0 and sets an error.
    const char garbage[] = "garbage";
    EXPECT_EQ(engine->Effect_Load(garbage, sizeof garbage), kDummyHandle);
    EXPECT_EQ(engine->Stream_Load(garbage, sizeof garbage), kDummyHandle);

    // Playing the dummy does nothing.
    EXPECT_EQ(engine->Effect_PlayEx(kDummyHandle, 100, 0, 1, false), 0u);
    EXPECT_EQ(engine->Stream_Play(kDummyHandle, true, 100), kDummyHandle);
    EXPECT_FALSE(engine->Channel_IsPlaying(kDummyHandle));
}

TEST_F(EngineSoundTest, PlayExWithPitchTwoPlaysA22050HzEffectAt44100) {
    StartEngine();
    Bytes wav = RampWav22050(2000);
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    ASSERT_NE(effect, 0u);
    // Pitch 2 on a 22050 Hz effect gives the output's own 44100 Hz. One source frame then makes
    // one output frame with nothing to interpolate, so the values can be compared directly below.
    ChannelHandle channel = engine->Effect_PlayEx(effect, 100, 0, 2.0f, false);
    ASSERT_NE(channel, 0u);
    int freq = 0;
    TheMixer().ChannelGetAttributes(channel, &freq, nullptr, nullptr);
    EXPECT_EQ(freq, 44100);
    EXPECT_TRUE(engine->Channel_IsPlaying(channel));
    // Length is counted at the effect's own rate, about 0.0907 s, and the doubled pitch does not
    // halve it.
    EXPECT_NEAR(engine->Channel_GetLength(channel), 2000.0f / 22050, 1e-6);

    std::vector<float> out = Pull(2100);
    for (int i = 0; i < 2000; i += 7) ASSERT_FLOAT_EQ(out[2 * i], ((i * 37) % 20000 - 10000) / 32768.0f) << i;
    EXPECT_FALSE(engine->Channel_IsPlaying(channel)) << "2000 frames at twice the rate end in 2000 output frames";
}

TEST_F(EngineSoundTest, EachChannelControlChangesOnlyItsOwnAttribute) {
    StartEngine();
    Bytes wav = RampWav22050(2000);
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    ChannelHandle channel = engine->Effect_PlayEx(effect, 80, -40, 1.5f, true);
    struct Step {
        const char* what;
        std::function<void()> change;
        int freq, volume, pan;
    };
    // The rows act on one channel in turn, so each expects the changes of those before it. Pitch
    // is taken from the effect's own rate and not from the current one: after 1.5 (33075 Hz), a
    // pitch of 0.5 gives 11025 and not 16537.
    const Step steps[] = {
        {"start", [] {}, 33075, 80, -40},
        {"volume", [&] { engine->Channel_SetVolume(channel, 30); }, 33075, 30, -40},
        {"panning", [&] { engine->Channel_SetPanning(channel, 70); }, 33075, 30, 70},
        {"pitch relative to the own rate", [&] { engine->Channel_SetPitch(channel, 0.5f); }, 11025, 30, 70},
        {"pitch again", [&] { engine->Channel_SetPitch(channel, 1.0f); }, 22050, 30, 70},
    };
    for (const Step& s : steps) {
        s.change();
        int freq = 0, volume = 0, pan = 0;
        TheMixer().ChannelGetAttributes(channel, &freq, &volume, &pan);
        EXPECT_EQ(freq, s.freq) << s.what;
        EXPECT_EQ(volume, s.volume) << s.what;
        EXPECT_EQ(pan, s.pan) << s.what;
    }
    ChannelInfo info;
    TheMixer().ChannelGetInfo(channel, &info);
    EXPECT_TRUE(info.flags & kFlagLoop);
    EXPECT_TRUE(info.flags & kFlagOverrideByVolume);
}

TEST_F(EngineSoundTest, SlideToMovesOnlyTheGivenValuesOverItsTime) {
    StartEngine();
    Bytes wav = RampWav22050(2000);
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    ChannelHandle channel = engine->Effect_PlayEx(effect, 100, 20, 1.0f, true);
    // Default arguments come from the static type, so the call goes through Engine to use the
    // defaults it declares for pan and pitch.
    static_cast<Engine*>(engine)->Channel_SlideTo(channel, 0.2f, 10);  // pan and pitch left as they are
    EXPECT_TRUE(engine->Channel_IsSliding(channel));
    // Half of the 0.2 s slide. The second pull adds the other half and 256 frames more, so the end
    // of the slide is passed and not merely reached.
    Pull(44100 / 10);
    EXPECT_TRUE(engine->Channel_IsSliding(channel));
    Pull(44100 / 10 + 256);
    EXPECT_FALSE(engine->Channel_IsSliding(channel));
    int freq = 0, volume = 0, pan = 0;
    TheMixer().ChannelGetAttributes(channel, &freq, &volume, &pan);
    EXPECT_EQ(freq, 22050);
    EXPECT_EQ(volume, 10);
    EXPECT_EQ(pan, 20);

    engine->Channel_SlideTo(channel, 0.1f, 50, -100, 2.0f);
    Pull(44100 / 10 + 256);
    TheMixer().ChannelGetAttributes(channel, &freq, &volume, &pan);
    EXPECT_EQ(freq, 44100);
    EXPECT_EQ(volume, 50);
    EXPECT_EQ(pan, -100);
}

TEST_F(EngineSoundTest, MusicPlayWithOrderOrRowMinusOneKeepsTheCurrentOne) {
    StartEngine();
    Bytes mod = soundtest::MakeMod(4);
    MusicHandle music = engine->Music_Load(mod.data(), static_cast<uint32_t>(mod.size()));
    ASSERT_NE(music, 0u);
    EXPECT_EQ(engine->Music_GetLength(music), 4);
    EXPECT_EQ(engine->Music_GetAmplification(music), 50);

    EXPECT_EQ(engine->Music_Play(music, true, 100, 2, 5), music);
    int order = -1, row = -1;
    ASSERT_TRUE(engine->Music_GetPos(music, &order, &row));
    EXPECT_EQ(order, 2);
    EXPECT_EQ(row, 5);
    Pull(44100 / 5);  // ten rows
    ASSERT_TRUE(engine->Music_GetPos(music, &order, &row));
    // 8820 frames at 882 per row is ten rows, from 5 to about 15. The row actually reached is
    // kept, as nothing is pulled afterwards and the steps below expect exactly that row.
    const int playedRow = row;
    EXPECT_NEAR(playedRow, 15, 1);

    struct Step {
        int order, row;
        int wantOrder, wantRow;
    };
    // Each step starts from where the last one left off. From order 2, {3, -1} changes the order
    // and keeps the row, then {-1, 7} keeps order 3 and changes the row; {0, 0} shows that 0 is a
    // real position and does not mean keep.
    const Step steps[] = {{-1, -1, 2, playedRow}, {3, -1, 3, playedRow}, {-1, 7, 3, 7}, {0, 0, 0, 0}};
    for (const Step& s : steps) {
        engine->Music_Play(music, true, 80, s.order, s.row);
        ASSERT_TRUE(engine->Music_GetPos(music, &order, &row));
        EXPECT_EQ(order, s.wantOrder) << s.order << "," << s.row;
        EXPECT_EQ(row, s.wantRow) << s.order << "," << s.row;
    }
    EXPECT_TRUE(engine->Channel_IsPlaying(music));
    engine->Music_SetPos(music, 1, 3);
    ASSERT_TRUE(engine->Music_GetPos(music, &order, &row));
    // Packs both numbers into one comparison: order 1 and row 3 give 103. Rows stay below 100, so
    // two different positions cannot give the same number.
    EXPECT_EQ(order * 100 + row, 103);

    engine->Music_SetAmplification(music, 70);
    EXPECT_EQ(engine->Music_GetAmplification(music), 70);
    engine->Music_SetChannelVolume(music, 1, 40);
    EXPECT_EQ(engine->Music_GetChannelVolume(music, 1), 40);
    engine->Music_SetInstrVolume(music, 0, 0);
    EXPECT_EQ(engine->Music_GetInstrVolume(music, 0), 0);
    EXPECT_EQ(engine->Music_GetInstrVolume(music, -1), -1);

    engine->Music_Free(music);
    EXPECT_FALSE(engine->Music_GetPos(music, &order, &row));
    EXPECT_EQ(engine->Music_GetLength(music), -1);
}

TEST_F(EngineSoundTest, AFreedStreamLeavesTheCallersMemoryUntouched) {
    StartEngine();
    Bytes ogg = soundtest::ReadFile(soundtest::OggTone("engine_stream.ogg", 44100, 2, 440, 0.5));
    ASSERT_FALSE(ogg.empty());
    const Bytes copy = ogg;
    StreamHandle stream = engine->Stream_Load(ogg.data(), static_cast<uint32_t>(ogg.size()));
    ASSERT_NE(stream, 0u);
    // sound.streams records file data that the engine itself read, so a stream opened over the
    // caller's memory adds no entry.
    EXPECT_TRUE(engine->sound.streams.empty()) << "the caller's block is the caller's";
    EXPECT_EQ(engine->Stream_Play(stream, false, 100), stream);
    EXPECT_GT(soundtest::Rms(Pull(4096).data(), 8192, 1), 0.05);
    engine->Stream_Free(stream);
    EXPECT_EQ(ogg, copy);
    EXPECT_FALSE(engine->Channel_IsPlaying(stream));
    EXPECT_EQ(soundtest::Rms(Pull(4096).data(), 8192, 1), 0.0);
}

TEST_F(EngineSoundTest, AStreamReadFromAFileKeepsItsDataUntilFreed) {
    StartEngine();
    std::string path = soundtest::OggTone("engine_file_stream.ogg", 22050, 1, 440, 0.5);
    ASSERT_FALSE(path.empty());
    // A size of 0 makes the first argument a file name; with a size, the same call takes it as
    // data.
    StreamHandle stream = engine->Stream_Load(EngineName(path).c_str(), 0);
    ASSERT_NE(stream, 0u) << platform::WideToUtf8(Error());
    // The engine holds the bytes it read for as long as the stream exists, tied to it by the
    // handle; Stream_Free drops the entry.
    ASSERT_EQ(engine->sound.streams.size(), 1u);
    EXPECT_EQ(engine->sound.streams[0].stream, stream);
    engine->Stream_Play(stream, true, 100);
    EXPECT_GT(soundtest::Rms(Pull(4096).data(), 8192, 1), 0.05);
    EXPECT_NEAR(engine->Channel_GetLength(stream), 0.5f, 0.01f);
    engine->Channel_SetPos(stream, 0.25f);
    // 0.25 s is 5512.5 frames at 22050 Hz, so a position on a whole frame is slightly off; 0.001 s
    // allows about 22 frames.
    EXPECT_NEAR(engine->Channel_GetPos(stream), 0.25f, 0.001f);
    engine->Stream_Free(stream);
    EXPECT_TRUE(engine->sound.streams.empty());
}

TEST_F(EngineSoundTest, EffectsFromWavAndOggFilesAndTheirErrors) {
    StartEngine();
    std::string wav = soundtest::SoxTone("engine_effect.wav", "-b 8 -c 1 -r 11025", 440, 0.3);
    std::string ogg = soundtest::OggTone("engine_effect.ogg", 22050, 1, 440, 0.3);
    ASSERT_FALSE(wav.empty());
    ASSERT_FALSE(ogg.empty());

    EffectHandle fromWav = engine->Effect_Load(EngineName(wav).c_str(), 0);
    EffectHandle fromOgg = engine->Effect_Load(EngineName(ogg).c_str(), 0);
    ASSERT_NE(fromWav, 0u);
    ASSERT_NE(fromOgg, 0u) << platform::WideToUtf8(Error());
    SampleInfo info;
    ASSERT_TRUE(TheMixer().SampleGetInfo(fromOgg, &info));
    EXPECT_EQ(info.freq, 22050) << "decoded whole, at its own rate";
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.maxPlaybacks, 4);
    // Bytes of 16-bit mono: 0.3 s is 6615 frames, so 13230. The multiplication by 3 comes first,
    // so the division by 10 is exact.
    EXPECT_EQ(info.length, 22050u * 3 / 10 * 2);
    ChannelHandle channel = engine->Effect_Play(fromOgg);
    EXPECT_TRUE(engine->Channel_IsPlaying(channel));
    EXPECT_GT(soundtest::Rms(Pull(4096).data(), 8192, 1), 0.05);

    Bytes oggBytes = soundtest::ReadFile(ogg);
    Bytes cutOgg(oggBytes.begin(), oggBytes.begin() + static_cast<long>(oggBytes.size() / 2));
    const char garbage[] = "this is no sound file at all";
    struct Case {
        const char* what;
        std::function<uint32_t()> load;
        const wchar_t* error;
    };
    // The last case is a valid file of the wrong kind: the same Ogg that loaded as an effect above
    // is refused as music.
    const Case cases[] = {
        {"effect from garbage", [&] { return engine->Effect_Load(garbage, sizeof garbage); }, L"Can't create sound effect"},
        {"effect from a cut Ogg", [&] { return engine->Effect_Load(cutOgg.data(), static_cast<uint32_t>(cutOgg.size())); },
         L"Can't create sound effect"},
        {"stream from garbage", [&] { return engine->Stream_Load(garbage, sizeof garbage); }, L"Can't load stream"},
        {"stream from a cut Ogg", [&] { return engine->Stream_Load(cutOgg.data(), static_cast<uint32_t>(cutOgg.size())); },
         L"Can't load stream"},
        {"music from garbage", [&] { return engine->Music_Load(garbage, sizeof garbage); }, L"Can't load music"},
        {"music from an Ogg", [&] { return engine->Music_Load(oggBytes.data(), static_cast<uint32_t>(oggBytes.size())); },
         L"Can't load music"},
    };
    for (const Case& c : cases) {
        // Emptied before each load, so a message from the previous case, often the same text,
        // cannot pass for this one's.
        engine->errorText[0] = 0;
        EXPECT_EQ(c.load(), 0u) << c.what;
        EXPECT_EQ(Error(), c.error) << c.what;
    }
    std::wstring log = Log();
    EXPECT_NE(log.find(L"Can't create sound effect\n"), std::wstring::npos);
    EXPECT_NE(log.find(L"Can't load music\n"), std::wstring::npos);
}

TEST_F(EngineSoundTest, VolumeStatesApplyAtOnce) {
    StartEngine();
    engine->System_SetStateInt(ENGINE_FXVOLUME, 30);
    engine->System_SetStateInt(ENGINE_MUSVOLUME, 40);
    engine->System_SetStateInt(ENGINE_STREAMVOLUME, 50);
    EXPECT_EQ(TheMixer().GetGlobalVolume(SoundKind::Sample), 30);
    EXPECT_EQ(TheMixer().GetGlobalVolume(SoundKind::Music), 40);
    EXPECT_EQ(TheMixer().GetGlobalVolume(SoundKind::Stream), 50);

    // A constant half level: 16384 / 32768 is 0.5, so the position checked in the output does not
    // matter and a volume of 30 gives 0.15.
    Bytes wav = soundtest::MakeWav16(44100, 2, 1000, [](int, int) { return int16_t{16384}; });
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    engine->Effect_PlayEx(effect, 100, 0, 1.0f, true);
    EXPECT_NEAR(Pull(512)[100], 0.5f * 0.3f, 1e-5);

    // Kept while sound is off and applied when it starts again.
    engine->System_SetStateBool(ENGINE_USESOUND, false);
    engine->System_SetStateInt(ENGINE_FXVOLUME, 70);
    engine->System_SetStateBool(ENGINE_USESOUND, true);
    EXPECT_EQ(TheMixer().GetGlobalVolume(SoundKind::Sample), 70);
}

TEST_F(EngineSoundTest, SwitchingSoundOffAndOnAtRunTime) {
    StartEngine();
    Bytes wav = RampWav22050(2000);
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    std::string path = soundtest::OggTone("engine_toggle.ogg", 22050, 1, 440, 0.2);
    StreamHandle stream = engine->Stream_Load(EngineName(path).c_str(), 0);
    ASSERT_NE(stream, 0u);

    engine->System_SetStateBool(ENGINE_USESOUND, false);
    EXPECT_FALSE(engine->sound.loaded);
    EXPECT_TRUE(engine->sound.streams.empty()) << "stopping frees the streams' file data";
    // Not started: nothing happens and the getters say so.
    EXPECT_EQ(engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
    EXPECT_EQ(engine->Effect_Play(effect), 0u);
    // The getters answer -1 and not 0, which keeps "no sound" apart from a real length or position
    // of 0.
    EXPECT_EQ(engine->Music_GetLength(1), -1);
    EXPECT_EQ(engine->Music_GetAmplification(1), -1);
    EXPECT_FLOAT_EQ(engine->Channel_GetLength(stream), -1.0f);
    EXPECT_FLOAT_EQ(engine->Channel_GetPos(stream), -1.0f);
    EXPECT_FALSE(engine->Channel_IsSliding(stream));
    int order = 0, row = 0;
    EXPECT_FALSE(engine->Music_GetPos(1, &order, &row));
    engine->Channel_StopAll();

    engine->System_SetStateBool(ENGINE_USESOUND, true);
    EXPECT_TRUE(engine->sound.loaded);
    EXPECT_EQ(engine->Effect_Play(effect), 0u) << "handles of the last start are gone";
    // The data is loaded again because effects do not survive the switch; the caller has to reload
    // them and replace its handles.
    EffectHandle again = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, effect) << "handles are never reused";
}

TEST_F(EngineSoundTest, PauseResumeAndStopAll) {
    StartEngine();
    Bytes wav = soundtest::MakeWav16(44100, 2, 1000, [](int, int) { return int16_t{16384}; });
    EffectHandle effect = engine->Effect_Load(wav.data(), static_cast<uint32_t>(wav.size()));
    ChannelHandle channel = engine->Effect_PlayEx(effect, 100, 0, 1.0f, true);
    engine->Channel_PauseAll();
    // Index 10 is the left value of frame 5. The effect is constant and loops, so it has no quiet
    // spot or end that could be mistaken for the pause.
    EXPECT_EQ(Pull(256)[10], 0.0f);
    engine->Channel_ResumeAll();
    EXPECT_NEAR(Pull(256)[10], 0.5f, 1e-5);
    engine->Channel_Pause(channel);
    EXPECT_FALSE(engine->Channel_IsPlaying(channel));
    engine->Channel_Resume(channel);
    EXPECT_TRUE(engine->Channel_IsPlaying(channel));
    engine->Channel_StopAll();
    EXPECT_FALSE(engine->Channel_IsPlaying(channel));
    // StopAll ends channels but not the effect, so the loaded handle plays again without a reload.
    ChannelHandle next = engine->Effect_Play(effect);
    EXPECT_TRUE(engine->Channel_IsPlaying(next)) << "the output runs again after StopAll";
    EXPECT_NEAR(Pull(256)[10], 0.5f, 1e-5);
    engine->Channel_Stop(next);
    EXPECT_EQ(Pull(256)[10], 0.0f);
}
