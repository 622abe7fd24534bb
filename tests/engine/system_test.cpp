// The engine object, states, timing, log, ini, random numbers and snapshots.
#include "engine_fixture.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

// Checks the engine's services outside drawing and input, from its shared, counted instance to its
// main loop. States are set through the System_SetState calls, some before System_Initiate and
// some while running, and System_Start then calls the frame function until it returns true. State
// functions are plain pointers without a context, so the frame, exit and focus callbacks pass
// their results through globals that the tests reset before use. Timing tests switch to the
// virtual clock before the engine starts, which makes frame times exact.
TEST(EngineFactory, VersionCheckAndReferenceCount) {
    EXPECT_EQ(engineCreate(0x17F), nullptr);
    EXPECT_EQ(g_engineInstance, nullptr) << "a wrong version must create nothing";

    Engine* a = engineCreate(ENGINE_VERSION);
    Engine* b = engineCreate(ENGINE_VERSION);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    a->Release();
    EXPECT_EQ(g_engineInstance, a) << "one Release of two must keep the instance";
    b->Release();
    EXPECT_EQ(g_engineInstance, nullptr);
}

TEST(EngineStates, DefaultsKindsAndStoredValues) {
    Engine* e = engineCreate(ENGINE_VERSION);
    EXPECT_FALSE(e->System_GetStateBool(ENGINE_WINDOWED));
    EXPECT_TRUE(e->System_GetStateBool(ENGINE_TEXTUREFILTER));
    EXPECT_TRUE(e->System_GetStateBool(ENGINE_HIDEMOUSE));
    EXPECT_EQ(e->System_GetStateInt(ENGINE_SCREENWIDTH), 800);
    EXPECT_EQ(e->System_GetStateInt(ENGINE_SAMPLERATE), 44100);
    EXPECT_EQ(e->System_GetStateInt(ENGINE_POWERSTATUS), ENGINE_POWER_UNKNOWN);
    EXPECT_STREQ(e->System_GetStateString(ENGINE_TITLE), L"Engine");
    EXPECT_EQ(e->System_GetStateString(ENGINE_INIFILE), nullptr);

    // Every function state keeps its own function.
    static bool (*const funcs[])() = {[] { return true; }, [] { return false; }, [] { return true; },
                                      [] { return false; }, [] { return true; }, [] { return false; }};
    // The index takes the function ids as one unbroken run starting at 8, with room for six. If
    // the ids are renumbered or added to, the offset and the array must follow.
    for (int id = ENGINE_FRAMEFUNC; id <= ENGINE_EXITFUNC; ++id) e->System_SetStateFunc(id, funcs[id - 8]);
    // A loop of its own, after all the writes: reading each state right after setting it would
    // miss a setter that overwrites another state's function.
    for (int id = ENGINE_FRAMEFUNC; id <= ENGINE_EXITFUNC; ++id) EXPECT_EQ(e->System_GetStateFunc(id), funcs[id - 8]);

    e->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
    e->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
    EXPECT_EQ(e->System_GetStateInt(ENGINE_WINDOWWIDTH), 1024);
    EXPECT_EQ(e->System_GetStateInt(ENGINE_WINDOWHEIGHT), 768);

    // Unknown ids and ids of another kind do nothing and read as 0.
    e->System_SetStateInt(ENGINE_WINDOWED, 1);
    EXPECT_FALSE(e->System_GetStateBool(ENGINE_WINDOWED));
    e->System_SetStateBool(ENGINE_SCREENWIDTH, true);
    EXPECT_EQ(e->System_GetStateInt(ENGINE_SCREENWIDTH), 800);
    EXPECT_EQ(e->System_GetStateInt(14), 0);
    EXPECT_FALSE(e->System_GetStateBool(99));
    EXPECT_EQ(e->System_GetStateFunc(ENGINE_TITLE), nullptr);

    e->System_SetStateInt(ENGINE_FPS, 60);
    // The fixed step is kept in whole milliseconds: 1000 / 60 is 16.67 and is cut to 16.
    EXPECT_EQ(static_cast<Engine_Impl*>(e)->fixedDelta, 16u);
    e->Release();
}

TEST(EngineRandom, SequencesAreFixedBySeed) {
    Engine* e = engineCreate(ENGINE_VERSION);
    e->Random_Seed(1);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(e->Random_Int(0, 99));
    // These exact numbers pin the generator. Any change to its arithmetic, or an extra draw after
    // seeding, shifts the sequence for every caller that relies on a seed.
    EXPECT_EQ(drawn, (std::vector<int>{79, 32, 87, 53, 11, 39}));
    // Both bounds belong to the range, so equal bounds are valid and leave a single possible
    // value.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(e->Random_Int(5, 5), 5);
    e->Random_Seed(1);
    EXPECT_NEAR(e->Random_Float(0.0f, 1.0f), 0.000625620f, 1e-7);
    e->Random_Seed(7);
    for (int i = 0; i < 1000; ++i) {
        float f = e->Random_Float(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    e->Release();
}

TEST(EngineIni, DefaultsAndConversions) {
    Engine* e = engineCreate(ENGINE_VERSION);
    // Must run before ENGINE_INIFILE is set below, since it checks reads with no file named.
    EXPECT_EQ(e->Ini_GetInt(L"Game", L"Users", 7), 7) << "no ini file: the default";
    EXPECT_STREQ(e->Ini_GetString(L"Game", L"Name", L"fallback"), L"fallback");

    // Removes what an earlier run wrote, so that the reads below see only this test's values.
    std::remove(platform::NativePath(e->Resource_MakePath(L"ini_test.ini")).c_str());
    e->System_SetStateString(ENGINE_INIFILE, L"ini_test.ini");
    EXPECT_EQ(e->Ini_GetInt(L"Game", L"Missing", 42), 42);
    e->Ini_SetString(L"Game", L"Word", L"abc");
    // The default stands in for a missing key only. A key that is present but holds no number
    // converts to 0, not to 42.
    EXPECT_EQ(e->Ini_GetInt(L"Game", L"Word", 42), 0);
    e->Ini_SetInt(L"Game", L"CurUser", 3);
    e->Ini_SetFloat(L"Other", L"Speed", 1.5f);
    // Writes the same key again after another section was added: the new value must replace the 3,
    // and the other section's Speed must survive the rewrite.
    e->Ini_SetInt(L"Game", L"CurUser", -12);
    EXPECT_EQ(e->Ini_GetInt(L"Game", L"CurUser", 0), -12);
    EXPECT_FLOAT_EQ(e->Ini_GetFloat(L"Other", L"Speed", 0.0f), 1.5f);
    EXPECT_EQ(e->Ini_GetInt(L"game", L"curuser", 0), -12) << "sections and keys ignore case";
    e->Release();
}

TEST(EngineLog, LinesAreUtf16AndLongLinesAreCut) {
    Engine* e = engineCreate(ENGINE_VERSION);
    e->System_SetStateString(ENGINE_LOGFILE, L"log_test.log");
    // Far over the length of one log line. The check at the end expects the first 1023 characters,
    // still followed by a line break, so that the next entry starts on its own line.
    std::wstring longText(3000, L'x');
    e->System_Log(L"%s", longText.c_str());
    e->System_Log(L"value %d %s", 5, L"pr\u00e9");
    // The text must be logged as it is and never used as a format: "% p" would otherwise be read
    // as a conversion with no argument behind it.
    static_cast<Engine_Impl*>(e)->PostError(L"100% plain");
    // The path is copied while the engine that holds the state string still exists. The file is
    // read only after the Release below.
    std::string path = platform::NativePath(e->System_GetStateString(ENGINE_LOGFILE));
    EXPECT_STREQ(e->System_GetErrorMessage(), L"100% plain");
    e->Release();

    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the byte order mark of little-endian UTF-16.
    ASSERT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    ASSERT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    // Skips the two mark bytes and counts in units of two bytes: a 12-byte file holds 5 units. The
    // cast reads them in the machine's own byte order, so it fits this file on a little-endian
    // machine.
    std::u16string text(reinterpret_cast<const char16_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    std::wstring wide = platform::Utf16ToWide(text);
    EXPECT_EQ(wide, std::wstring(1023, L'x') + L"\nvalue 5 pr\u00e9\n100% plain\n");
}

TEST_F(EngineTest, SnapshotNamesCountExistingShots) {
    StartEngine();
    // Clears shot000.bmp to shot009.bmp, because the next number comes from how many shots exist
    // and leftovers would shift it. The test itself writes only four.
    for (int i = 0; i < 10; ++i) std::remove(platform::NativePath(engine->Resource_MakePath(
                                                  platform::FormatWide(L"shot%03d.bmp", i).c_str())).c_str());
    engine->System_Snapshot(nullptr);
    EXPECT_TRUE(platform::FileExists(engine->Resource_MakePath(L"shot000.bmp")));
    engine->System_Snapshot(nullptr);
    engine->System_Snapshot(nullptr);
    EXPECT_TRUE(platform::FileExists(engine->Resource_MakePath(L"shot002.bmp")));
    engine->System_Snapshot(nullptr);
    EXPECT_TRUE(platform::FileExists(engine->Resource_MakePath(L"shot003.bmp")))
        << "three matching files present: the next one is shot003.bmp";
}

TEST_F(EngineTest, StartRefusesWithoutWindowOrFrameFunction) {
    // Created without System_Initiate and given a frame function, so the missing window is the
    // only reason left for System_Start to refuse.
    Engine* e = engineCreate(ENGINE_VERSION);
    e->System_SetStateFunc(ENGINE_FRAMEFUNC, [] { return true; });
    EXPECT_FALSE(e->System_Start());
    EXPECT_STREQ(e->System_GetErrorMessage(), L"System_Start: System_Initiate wasn't called");
    // engineCreate hands out the existing instance while one is alive, so this one is given up
    // before StartEngine. Otherwise its states would carry over.
    e->Release();

    StartEngine();
    engine->System_SetStateFunc(ENGINE_FRAMEFUNC, nullptr);
    EXPECT_FALSE(engine->System_Start());
    EXPECT_STREQ(engine->System_GetErrorMessage(), L"System_Start: No frame function defined");
}

// ---- Frame timing on the virtual clock --------------------------------------------

namespace {
std::vector<float> g_deltas;
int g_framesToRun = 0;
// Counts frames from 1. No frame has the number -1, so that value means no stall.
int g_stallAtFrame = -1;
std::vector<int> g_fpsSeen;

// Records the delta and frame rate the engine shows in this frame, and ends the loop by returning
// true once g_framesToRun frames are recorded. It reaches the engine through engineCreate, which
// adds a reference, so the Release is needed on every call to keep the count level.
bool TimingFrame() {
    Engine* e = engineCreate(ENGINE_VERSION);
    g_deltas.push_back(e->Timer_GetDelta());
    g_fpsSeen.push_back(e->Timer_GetFPS());
    // Tested after the push, so the size is the current frame's number. A stall in frame 2
    // therefore shows in the delta of frame 3, g_deltas[2].
    if (static_cast<int>(g_deltas.size()) == g_stallAtFrame) platform::Clock::Advance(500);
    e->Release();
    return static_cast<int>(g_deltas.size()) >= g_framesToRun;
}
}  // namespace

class FrameTiming : public EngineTest {
protected:
    // The clock turns virtual before StartEngine, so the engine's timers never mix real and
    // virtual time. System_Start returns only when TimingFrame ends the loop, so the recorded
    // vectors are complete after Run.
    void Run(int fps, int frames, int stallAt) {
        platform::Clock::SetVirtual(true, 1);
        StartEngine();
        g_deltas.clear();
        g_fpsSeen.clear();
        g_framesToRun = frames;
        g_stallAtFrame = stallAt;
        engine->System_SetStateInt(ENGINE_FPS, fps);
        engine->System_SetStateFunc(ENGINE_FRAMEFUNC, TimingFrame);
        ASSERT_TRUE(engine->System_Start());
    }
};

TEST_F(FrameTiming, StallBecomesOneNominalStep) {
    Run(0, 5, 2);
    ASSERT_EQ(g_deltas.size(), 5u);
    // The virtual clock moves 1 ms from frame to frame, hence 0.001 s.
    EXPECT_FLOAT_EQ(g_deltas[1], 0.001f);
    EXPECT_FLOAT_EQ(g_deltas[2], 0.01f) << "unlimited frame rate: a stall gives 0.01 s";
}

TEST_F(FrameTiming, FixedFrameRateStepsAndStall) {
    Run(50, 6, 3);
    // 1000 / 50 gives steps of 20 ms.
    EXPECT_FLOAT_EQ(g_deltas[1], 0.02f);
    EXPECT_FLOAT_EQ(g_deltas[3], 0.02f) << "fixed rate: a stall gives the fixed delta";
    // Six frames of 0.02 s make 0.12 s: the 500 ms stall adds no more than one ordinary step to
    // the engine's time.
    EXPECT_FLOAT_EQ(engine->Timer_GetTime(), 0.12f);
}

TEST_F(FrameTiming, FrameClosingTheFpsWindowIsNotCounted) {
    // One frame per millisecond: the windows close at frames 1001 and 2002.
    Run(0, 2002, -1);
    // Index 999 is frame 1000, before any window has closed, so the rate still reads 0. Frame 1001
    // closes the first window and reports the 1000 frames before it. Frames 1002 to 2001 fill the
    // second, which frame 2002 closes.
    EXPECT_EQ(g_fpsSeen[999], 0);
    EXPECT_EQ(g_fpsSeen[1000], 1000);
    EXPECT_EQ(g_fpsSeen[2001], 1000);
}

// ---- Window messages ----------------------------------------------------------------

namespace {
int g_exitAsked = 0;
bool g_allowExit = false;
int g_framesRun = 0;
bool RefuseExit() {
    ++g_exitAsked;
    return g_allowExit;
}
// The increment comes before the comparison, so the 50th call returns false and the 51st ends the
// loop.
bool CountFrames() { return ++g_framesRun > 50; }
}  // namespace

TEST_F(EngineTest, CloseIsRefusedWhileTheExitFunctionSaysNo) {
    platform::Clock::SetVirtual(true, 1);
    StartEngine();
    g_exitAsked = 0;
    g_framesRun = 0;
    g_allowExit = false;
    engine->System_SetStateFunc(ENGINE_EXITFUNC, RefuseExit);
    engine->System_SetStateFunc(ENGINE_FRAMEFUNC, CountFrames);
    platform::WindowMessage close;
    close.kind = platform::MessageKind::Close;
    // Sent before the loop starts. A refused close must leave nothing behind, or the System_Start
    // below would end early.
    engine->WindowProc(close);
    EXPECT_EQ(g_exitAsked, 1);
    EXPECT_TRUE(engine->System_Start());
    EXPECT_EQ(g_framesRun, 51) << "the loop kept running after the refused close";

    g_allowExit = true;
    g_framesRun = 0;
    engine->WindowProc(close);
    EXPECT_TRUE(engine->System_Start());
    EXPECT_EQ(g_framesRun, 0) << "an allowed close ends the loop before the next frame";
}

namespace {
int g_focusLost = 0, g_focusGained = 0, g_restores = 0;
}  // namespace

TEST_F(EngineTest, WindowedAndFullScreenSwitchAtRunTime) {
    platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    // Set up by hand because the window and screen sizes must differ: the back buffer's width, 400
    // or 800, then tells which mode is in use.
    engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 400);
    engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 300);
    engine->System_SetStateInt(ENGINE_SCREENWIDTH, 800);
    engine->System_SetStateInt(ENGINE_SCREENHEIGHT, 600);
    engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    engine->System_SetStateBool(ENGINE_USESOUND, false);
    g_restores = 0;
    engine->System_SetStateFunc(ENGINE_GFXRESTOREFUNC, [] { return ++g_restores > 0; });
    ASSERT_TRUE(engine->System_Initiate());

    auto backBufferWidth = [&] {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        Device()->ReadBackBuffer(&px, &w, &h);
        return w;
    };
    EXPECT_EQ(backBufferWidth(), 400);
    // After System_Initiate this setter carries out the switch before it returns, so the new size
    // can be read on the next lines.
    engine->System_SetStateBool(ENGINE_WINDOWED, false);
    EXPECT_FALSE(engine->System_GetStateBool(ENGINE_WINDOWED));
    EXPECT_EQ(backBufferWidth(), 800) << "full screen uses the screen size";
    EXPECT_EQ(g_restores, 1) << "the switch restores the device";
    EXPECT_EQ(engine->System_GetStateInt(ENGINE_SCREENBPP), 32);

    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    // The setter leaves both the mode and the stored state alone during a scene. The restore count
    // of 2 at the end shows that this call restored nothing.
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    EXPECT_FALSE(engine->System_GetStateBool(ENGINE_WINDOWED)) << "ignored inside a scene";
    engine->Gfx_EndScene();
    engine->System_SetStateBool(ENGINE_WINDOWED, true);
    EXPECT_EQ(backBufferWidth(), 400);
    EXPECT_EQ(g_restores, 2);
}

TEST_F(EngineTest, ActivationCallsTheFocusFunctions) {
    StartEngine();
    g_focusLost = g_focusGained = 0;
    engine->System_SetStateFunc(ENGINE_FOCUSLOSTFUNC, [] { return ++g_focusLost > 0; });
    engine->System_SetStateFunc(ENGINE_FOCUSGAINFUNC, [] { return ++g_focusGained > 0; });
    // Set directly, so that the first message below is a change of state however the start left
    // the flag.
    engine->active = true;
    platform::WindowMessage m;
    m.kind = platform::MessageKind::Activate;
    m.active = false;
    engine->WindowProc(m);
    engine->WindowProc(m);
    EXPECT_EQ(g_focusLost, 1) << "only a change of state calls the function";
    m.active = true;
    // Active and minimized together count as inactive. The engine was inactive already, so this
    // message changes nothing, and the gain is reported only once the minimized flag is gone.
    m.minimized = true;
    engine->WindowProc(m);
    EXPECT_EQ(g_focusGained, 0) << "a minimized window is not active";
    m.minimized = false;
    engine->WindowProc(m);
    EXPECT_EQ(g_focusGained, 1);
    EXPECT_TRUE(engine->active);
}
