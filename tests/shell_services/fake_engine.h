// fake_engine.h — an Engine for the shell's sound tests. Channels are numbered
// as they start and keep playing until the test (or Channel_Stop) ends them;
// random numbers come from queues the test fills (empty: the minimum). Every
// other operation does nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine.h"

// Stands in for the engine by recording sounds instead of playing them. Effect_PlayEx and
// Stream_Play both go through Start, which hands out a channel, appends a Play and, unless
// soundsEndAtOnce is set, marks the channel as playing. Channel_IsPlaying answers from that set,
// and Finish and Channel_Stop take channels out of it, so elapsed time plays no part. The random
// functions draw from two queues, which a test has to fill before the code under test asks for a
// number.
class FakeEngine final : public Engine {
public:
    // Start fills this by position, so the order of the fields matters. Nothing records whether
    // the source was an effect or a stream; a test that uses both needs different handle numbers
    // for them.
    struct Play {
        uint32_t source;  // effect or stream handle
        int volume;
        bool loop;
        ChannelHandle channel;
    };

    // Entries stay after their sound has ended, so size() is the number of starts so far and
    // back() is the latest one.
    std::vector<Play> plays;
    // Channels started and not yet ended. A stop leaves no other trace than the channel's absence
    // here.
    std::set<ChannelHandle> playing;
    // The volume a sound started with is in its Play, not here. Reading a channel that has no
    // entry with [] adds one with the value 0.
    std::map<ChannelHandle, int> volumes;  // last Channel_SetVolume per channel
    // Used up from the front, one value per call, so the values have to stand in the order in
    // which the code asks for them.
    std::deque<int> randomInts;
    std::deque<float> randomFloats;
    // Counts up and does not reuse numbers, so the handle of an ended sound cannot be mistaken for
    // a later one. Starting at 1 keeps 0 free, the value the stubbed play functions return.
    ChannelHandle nextChannel = 1;
    // Start still records the play and returns a channel, but Channel_IsPlaying is false for it
    // from the beginning. A change affects later starts only.
    bool soundsEndAtOnce = false;  // every sound is over as soon as it starts

    ~FakeEngine() = default;

    // Ends a channel as if its sound had finished.
    void Finish(ChannelHandle channel) { playing.erase(channel); }
    // Counts ended sounds too, since it reads the record and not the playing set. Each comparison
    // adds 0 or 1: with the sources 5, 7, 5 the count for 5 is 2.
    int CountPlays(uint32_t source) const {
        int n = 0;
        for (const Play& p : plays) n += p.source == source;
        return n;
    }

    // The unnamed int and float are not recorded, so a test cannot check them.
    ChannelHandle Effect_PlayEx(EffectHandle eff, int volume, int, float, bool loop) override {
        return Start(eff, volume, loop);
    }
    // The engine's order is loop, then volume, while Start takes volume, then loop. Both types
    // convert to each other silently, so swapped arguments would compile and record wrong values.
    ChannelHandle Stream_Play(StreamHandle stream, bool loop, int volume) override {
        return Start(stream, volume, loop);
    }
    // Also false for a channel that was never started, 0 included.
    bool Channel_IsPlaying(ChannelHandle chn) override { return playing.count(chn) != 0; }
    // Has the same effect as Finish. Stopping a channel that has already ended changes nothing,
    // and its entries in plays and volumes remain.
    void Channel_Stop(ChannelHandle chn) override { playing.erase(chn); }
    // Accepts ended or unknown channels as well and leaves the Play untouched: a sound started at
    // 80 and then set to 26 has 80 in plays and 26 in volumes.
    void Channel_SetVolume(ChannelHandle chn, int volume) override { volumes[chn] = volume; }
    // A queued value is returned as it is, without a check against the range, so the test must
    // queue values the caller can use. With 3 and 7 queued, two calls return 3 and 7 and the third
    // returns min.
    int Random_Int(int min, int) override {
        if (randomInts.empty()) return min;
        int value = randomInts.front();
        randomInts.pop_front();
        return value;
    }
    // Has its own queue, so the test need not know how calls for ints and floats interleave.
    float Random_Float(float min, float) override {
        if (randomFloats.empty()) return min;
        float value = randomFloats.front();
        randomFloats.pop_front();
        return value;
    }
    // The same answer for each state, whatever System_SetStateBool was given before.
    bool System_GetStateBool(int) override { return false; }
    void System_SetStateBool(int, bool) override {}
    // Code that asks first therefore takes the path with sound.
    bool System_IsSoundDisabled() override { return false; }

    // ---- everything else does nothing ----
    void Release() override {}
    bool System_Initiate() override { return false; }
    void System_Shutdown() override {}
    bool System_Start() override { return false; }
    const wchar_t* System_GetErrorMessage() override { return nullptr; }
    void System_Log(const wchar_t* format, ...) override {}
    bool System_Launch(const wchar_t* url) override { return false; }
    void System_Snapshot(const wchar_t* filename) override {}
    void System_SetStateFunc(int state, EngineCallback value) override {}
    void System_SetStateHwnd(int state, WindowHandle value) override {}
    void System_SetStateInt(int state, int value) override {}
    void System_SetStateString(int state, const wchar_t* value) override {}
    EngineCallback System_GetStateFunc(int state) override { return nullptr; }
    WindowHandle System_GetStateHwnd(int state) override { return nullptr; }
    int System_GetStateInt(int state) override { return 0; }
    const wchar_t* System_GetStateString(int state) override { return nullptr; }
    void* Resource_Load(const wchar_t* filename, uint32_t* size) override { return nullptr; }
    void* Resource_LoadUtf8(const char* filename, uint32_t* size) override { return nullptr; }
    void Resource_Free(void* data) override {}
    bool Resource_AttachPack(const wchar_t* filename, const wchar_t* password) override { return false; }
    void Resource_RemovePack(const wchar_t* filename) override {}
    void Resource_RemoveAllPacks() override {}
    const wchar_t* Resource_MakePath(const wchar_t* filename) override { return nullptr; }
    const wchar_t* Resource_EnumFiles(const wchar_t* wildcard) override { return nullptr; }
    const wchar_t* Resource_EnumFolders(const wchar_t* wildcard) override { return nullptr; }
    void Ini_SetInt(const wchar_t* section, const wchar_t* name, int value) override {}
    // def_val is not looked at: the number getters answer 0 and Ini_GetString answers nullptr.
    int Ini_GetInt(const wchar_t* section, const wchar_t* name, int def_val) override { return 0; }
    void Ini_SetFloat(const wchar_t* section, const wchar_t* name, float value) override {}
    float Ini_GetFloat(const wchar_t* section, const wchar_t* name, float def_val) override { return 0; }
    void Ini_SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) override {}
    const wchar_t* Ini_GetString(const wchar_t* section, const wchar_t* name, const wchar_t* def_val) override { return nullptr; }
    void Random_Seed(int seed) override {}
    // Game time stands still at 0, so code that waits for time to pass makes no progress with this
    // engine.
    float Timer_GetTime() override { return 0; }
    float Timer_GetDelta() override { return 0; }
    int Timer_GetFPS() override { return 0; }
    EffectHandle Effect_Load(const void* source, uint32_t size) override { return 0; }
    void Effect_Free(EffectHandle eff) override {}
    // Unlike Effect_PlayEx this leaves no entry in plays, so CountPlays does not see it. The same
    // holds for Music_Play.
    ChannelHandle Effect_Play(EffectHandle eff) override { return 0; }
    MusicHandle Music_Load(const void* source, uint32_t size) override { return 0; }
    void Music_Free(MusicHandle mus) override {}
    ChannelHandle Music_Play(MusicHandle mus, bool loop, int volume, int order, int row) override { return 0; }
    void Music_SetAmplification(MusicHandle music, int ampl) override {}
    int Music_GetAmplification(MusicHandle music) override { return 0; }
    int Music_GetLength(MusicHandle music) override { return 0; }
    void Music_SetPos(MusicHandle music, int order, int row) override {}
    // Returns false without writing to order or row, so the caller's variables keep their values.
    bool Music_GetPos(MusicHandle music, int* order, int* row) override { return false; }
    void Music_SetInstrVolume(MusicHandle music, int instr, int volume) override {}
    int Music_GetInstrVolume(MusicHandle music, int instr) override { return 0; }
    void Music_SetChannelVolume(MusicHandle music, int channel, int volume) override {}
    int Music_GetChannelVolume(MusicHandle music, int channel) override { return 0; }
    // Loading yields the handle 0, so a test that wants to tell streams apart assigns the numbers
    // itself.
    StreamHandle Stream_Load(const void* source, uint32_t size) override { return 0; }
    void Stream_Free(StreamHandle stream) override {}
    void Channel_SetPanning(ChannelHandle chn, int pan) override {}
    void Channel_SetPitch(ChannelHandle chn, float pitch) override {}
    void Channel_Pause(ChannelHandle chn) override {}
    void Channel_Resume(ChannelHandle chn) override {}
    void Channel_PauseAll() override {}
    void Channel_ResumeAll() override {}
    // Leaves the playing set alone; channels end one by one through Channel_Stop or Finish.
    void Channel_StopAll() override {}
    float Channel_GetLength(ChannelHandle chn) override { return 0; }
    float Channel_GetPos(ChannelHandle chn) override { return 0; }
    void Channel_SetPos(ChannelHandle chn, float seconds) override {}
    void Channel_SlideTo(ChannelHandle channel, float time, int volume, int pan, float pitch) override {}
    bool Channel_IsSliding(ChannelHandle channel) override { return false; }
    // Writes to neither pointer, so the caller's coordinates stay as they were.
    void Input_GetMousePos(float* x, float* y) override {}
    void Input_SetMousePos(float x, float y) override {}
    int Input_GetMouseWheel() override { return 0; }
    bool Input_IsMouseOver() override { return false; }
    bool Input_KeyDown(int key) override { return false; }
    bool Input_KeyUp(int key) override { return false; }
    bool Input_GetKeyState(int key) override { return false; }
    const wchar_t* Input_GetKeyName(int key) override { return nullptr; }
    int Input_GetKey() override { return 0; }
    int Input_GetChar() override { return 0; }
    bool Input_GetEvent(InputEvent* event) override { return false; }
    bool Gfx_BeginScene(TargetHandle target) override { return false; }
    void Gfx_EndScene() override {}
    void Gfx_Clear(uint32_t color) override {}
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float z) override {}
    void Gfx_RenderTriple(const Triple* triple) override {}
    void Gfx_RenderQuad(const Quad* quad) override {}
    // Returns no vertex buffer and leaves max_prim unwritten.
    Vertex* Gfx_StartBatch(int prim_type, TexHandle tex, int blend, int* max_prim) override { return nullptr; }
    void Gfx_FinishBatch(int nprim) override {}
    void Gfx_SetClipping(int x, int y, int w, int h) override {}
    void Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) override {}
    ShaderHandle Shader_CreatePixel(const wchar_t* filename, const char* entry, const char* profile) override { return nullptr; }
    ShaderHandle Shader_CreateVertex(const wchar_t* filename, const wchar_t* entry, const wchar_t* profile) override { return nullptr; }
    void Shader_Free(ShaderHandle shader) override {}
    void Gfx_SetPixelShader(ShaderHandle shader) override {}
    void Gfx_SetPixelShaderTex(ShaderHandle shader, TexHandle tex) override {}
    void Gfx_SetVertexShader(ShaderHandle shader) override {}
    void Shader_SetFloat(ShaderHandle shader, const wchar_t* name, float value) override {}
    void Shader_SetFloat2(ShaderHandle shader, const wchar_t* name, float value) override {}
    FxHandle Fx_Create(const wchar_t* filename) override { return nullptr; }
    void Fx_SetFloat(FxHandle fx, const wchar_t* name, float value) override {}
    void Fx_SetTexture(FxHandle fx, const wchar_t* name, TexHandle tex) override {}
    void Fx_SetTexture2(FxHandle fx, const wchar_t* name, TexHandle tex) override {}
    void Fx_SetTechnique(FxHandle fx, const wchar_t* name) override {}
    void Fx_SetCurrent(FxHandle fx) override {}
    void Gfx_RenderQuadFx(FxHandle fx, const Quad* quad) override {}
    GraphicsDevice* Gfx_GetDevice() override { return nullptr; }
    TargetHandle Target_Create(int width, int height, bool zbuffer) override { return nullptr; }
    void Target_Free(TargetHandle target) override {}
    TexHandle Target_GetTexture(TargetHandle target) override { return nullptr; }
    TexHandle Texture_Create(int width, int height) override { return nullptr; }
    TexHandle Texture_Load(const void* source, uint32_t size, bool mipmap) override { return nullptr; }
    void Texture_Free(TexHandle tex) override {}
    int Texture_GetWidth(TexHandle tex, bool image_size) override { return 0; }
    int Texture_GetHeight(TexHandle tex, bool image_size) override { return 0; }
    uint32_t* Texture_Lock(TexHandle tex, bool read_only, int left, int top, int width, int height) override { return nullptr; }
    void Texture_Unlock(TexHandle tex) override {}

private:
    // The one place where channels come from. The play is recorded before soundsEndAtOnce is
    // looked at, so sounds that end at once are counted too. The first call returns 1, the second
    // 2.
    ChannelHandle Start(uint32_t source, int volume, bool loop) {
        ChannelHandle channel = nextChannel++;
        plays.push_back({source, volume, loop, channel});
        if (!soundsEndAtOnce) playing.insert(channel);
        return channel;
    }
};
