// engine_impl.h — Engine_Impl, the one engine object. Its state is split by
// service: system and timer members here, graphics, input, sound and resource
// files in their own structs (graphics_state.h, input_state.h, sound_state.h,
// resource_file_state.h). The operations are defined in one file per service:
// engine_system.cpp, engine_input.cpp, engine_graphics.cpp, engine_sound.cpp,
// engine_resource.cpp.
#pragma once

#include "engine.h"
#include "graphics_state.h"
#include "input_state.h"
#include "resource_file_state.h"
#include "sound_state.h"

#include <cstdarg>

namespace platform { struct WindowMessage; }

// Text buffer sizes of the engine state.
constexpr int ENGINE_ERROR_CHARS = 256;
// Room for 259 characters and the terminator, which is the classic Windows path limit. It sizes
// appPath, iniFile and logFile alike, so a path can be copied between them without being cut.
constexpr int ENGINE_PATH_CHARS = 260;
// Sizes winTitle and iniString: at most 255 characters and the terminator in each.
constexpr int ENGINE_STRING_CHARS = 256;
constexpr int ENGINE_LOG_LINE_CHARS = 1024;  // 1023 characters and the terminator

// The state is public because the service files all work on this one object. For input, window
// messages become calls of InputAddEvent, which sets key bits and queues events; the frame reads
// them back through the Input_ methods, and InputClearFrame then empties them for the next frame.
class Engine_Impl final : public Engine {
public:
    // The member initializers further down apply unless the constructor's own initializer list
    // names the same member, so a new field should get its starting value at its declaration.
    Engine_Impl();

    // ---- Engine interface (order as in engine.h) ----
    void Release() override;

    // The override on these methods makes the build fail when a signature no longer matches
    // engine.h, so a change of the interface has to be made in both places.
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    const wchar_t* System_GetErrorMessage() override;
    // The arguments must match the format in number and type, because a variadic call converts
    // nothing to fit: a float arrives as a double, and a mismatch is undefined behaviour.
    void System_Log(const wchar_t* format, ...) override;
    bool System_Launch(const wchar_t* url) override;
    void System_Snapshot(const wchar_t* filename) override;

    void System_SetStateBool(int state, bool value) override;
    void System_SetStateFunc(int state, EngineCallback value) override;
    void System_SetStateHwnd(int state, WindowHandle value) override;
    void System_SetStateInt(int state, int value) override;
    void System_SetStateString(int state, const wchar_t* value) override;
    bool System_GetStateBool(int state) override;
    EngineCallback System_GetStateFunc(int state) override;
    WindowHandle System_GetStateHwnd(int state) override;
    int System_GetStateInt(int state) override;
    const wchar_t* System_GetStateString(int state) override;

    void* Resource_Load(const wchar_t* filename, uint32_t* size) override;
    void* Resource_LoadUtf8(const char* filename, uint32_t* size) override;
    void Resource_Free(void* data) override;
    bool Resource_AttachPack(const wchar_t* filename, const wchar_t* password) override;
    void Resource_RemovePack(const wchar_t* filename) override;
    void Resource_RemoveAllPacks() override;
    const wchar_t* Resource_MakePath(const wchar_t* filename) override;
    const wchar_t* Resource_EnumFiles(const wchar_t* wildcard) override;
    const wchar_t* Resource_EnumFolders(const wchar_t* wildcard) override;

    void Ini_SetInt(const wchar_t* section, const wchar_t* name, int value) override;
    int Ini_GetInt(const wchar_t* section, const wchar_t* name, int def_val) override;
    void Ini_SetFloat(const wchar_t* section, const wchar_t* name, float value) override;
    float Ini_GetFloat(const wchar_t* section, const wchar_t* name, float def_val) override;
    void Ini_SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) override;
    const wchar_t* Ini_GetString(const wchar_t* section, const wchar_t* name, const wchar_t* def_val) override;

    void Random_Seed(int seed) override;
    int Random_Int(int min, int max) override;
    float Random_Float(float min, float max) override;

    float Timer_GetTime() override;
    float Timer_GetDelta() override;
    int Timer_GetFPS() override;

    EffectHandle Effect_Load(const void* source, uint32_t size) override;
    void Effect_Free(EffectHandle eff) override;
    ChannelHandle Effect_Play(EffectHandle eff) override;
    ChannelHandle Effect_PlayEx(EffectHandle eff, int volume, int pan, float pitch, bool loop) override;

    MusicHandle Music_Load(const void* source, uint32_t size) override;
    void Music_Free(MusicHandle mus) override;
    ChannelHandle Music_Play(MusicHandle mus, bool loop, int volume, int order, int row) override;
    void Music_SetAmplification(MusicHandle music, int ampl) override;
    int Music_GetAmplification(MusicHandle music) override;
    int Music_GetLength(MusicHandle music) override;
    void Music_SetPos(MusicHandle music, int order, int row) override;
    bool Music_GetPos(MusicHandle music, int* order, int* row) override;
    void Music_SetInstrVolume(MusicHandle music, int instr, int volume) override;
    int Music_GetInstrVolume(MusicHandle music, int instr) override;
    void Music_SetChannelVolume(MusicHandle music, int channel, int volume) override;
    int Music_GetChannelVolume(MusicHandle music, int channel) override;

    StreamHandle Stream_Load(const void* source, uint32_t size) override;
    void Stream_Free(StreamHandle stream) override;
    ChannelHandle Stream_Play(StreamHandle stream, bool loop, int volume) override;

    void Channel_SetPanning(ChannelHandle chn, int pan) override;
    void Channel_SetVolume(ChannelHandle chn, int volume) override;
    void Channel_SetPitch(ChannelHandle chn, float pitch) override;
    void Channel_Pause(ChannelHandle chn) override;
    void Channel_Resume(ChannelHandle chn) override;
    void Channel_Stop(ChannelHandle chn) override;
    void Channel_PauseAll() override;
    void Channel_ResumeAll() override;
    void Channel_StopAll() override;
    bool Channel_IsPlaying(ChannelHandle chn) override;
    float Channel_GetLength(ChannelHandle chn) override;
    float Channel_GetPos(ChannelHandle chn) override;
    void Channel_SetPos(ChannelHandle chn, float seconds) override;
    void Channel_SlideTo(ChannelHandle channel, float time, int volume, int pan, float pitch) override;
    bool Channel_IsSliding(ChannelHandle channel) override;

    // Gives the last position recorded from a move event or from InputStart, not a fresh reading
    // of the cursor. Either pointer may be null when only one coordinate is wanted.
    void Input_GetMousePos(float* x, float* y) override;
    // Moves the cursor but leaves the stored position alone, so Input_GetMousePos keeps returning
    // the old values until a move event has been added.
    void Input_SetMousePos(float x, float y) override;
    // The sum of the wheel events since the last InputClearFrame, so opposite turns within one
    // frame cancel out; 0 when there were none.
    int Input_GetMouseWheel() override;
    bool Input_IsMouseOver() override;
    // True for the frame in which the press arrived, not for as long as the key is held. Use
    // Input_GetKeyState for a held key. Codes outside the key table give false.
    bool Input_KeyDown(int key) override;
    // Independent of Input_KeyDown: a quick tap whose press and release arrive in the same frame
    // makes both return true.
    bool Input_KeyUp(int key) override;
    // Asks the platform for the key's state at the moment of the call, so the answer does not
    // depend on the event queue or on InputClearFrame.
    bool Input_GetKeyState(int key) override;
    const wchar_t* Input_GetKeyName(int key) override;
    // The key or mouse button pressed last in this frame, 0 if there was none. Releases do not
    // change it, and of several presses only the last is kept; read the queue to see them all.
    int Input_GetKey() override;
    int Input_GetChar() override;
    // Takes the oldest event out of the queue, so each event is handed out once and a caller loops
    // until the result is false. Reading events does not change the key bits, the wheel sum or the
    // last key.
    bool Input_GetEvent(InputEvent* event) override;

    bool Gfx_BeginScene(TargetHandle target) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override;
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float z) override;
    void Gfx_RenderTriple(const Triple* triple) override;
    void Gfx_RenderQuad(const Quad* quad) override;
    Vertex* Gfx_StartBatch(int prim_type, TexHandle tex, int blend, int* max_prim) override;
    void Gfx_FinishBatch(int nprim) override;
    void Gfx_SetClipping(int x, int y, int w, int h) override;
    void Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) override;

    // Entry and profile are narrow strings here but wide ones in Shader_CreateVertex, so an entry
    // point is passed as "main" here and as L"main" there.
    ShaderHandle Shader_CreatePixel(const wchar_t* filename, const char* entry, const char* profile) override;
    ShaderHandle Shader_CreateVertex(const wchar_t* filename, const wchar_t* entry, const wchar_t* profile) override;
    void Shader_Free(ShaderHandle shader) override;
    void Gfx_SetPixelShader(ShaderHandle shader) override;
    void Gfx_SetPixelShaderTex(ShaderHandle shader, TexHandle tex) override;
    void Gfx_SetVertexShader(ShaderHandle shader) override;
    void Shader_SetFloat(ShaderHandle shader, const wchar_t* name, float value) override;
    void Shader_SetFloat2(ShaderHandle shader, const wchar_t* name, float value) override;
    FxHandle Fx_Create(const wchar_t* filename) override;
    void Fx_SetFloat(FxHandle fx, const wchar_t* name, float value) override;
    void Fx_SetTexture(FxHandle fx, const wchar_t* name, TexHandle tex) override;
    void Fx_SetTexture2(FxHandle fx, const wchar_t* name, TexHandle tex) override;
    void Fx_SetTechnique(FxHandle fx, const wchar_t* name) override;
    void Fx_SetCurrent(FxHandle fx) override;
    void Gfx_RenderQuadFx(FxHandle fx, const Quad* quad) override;
    GraphicsDevice* Gfx_GetDevice() override;

    TargetHandle Target_Create(int width, int height, bool zbuffer) override;
    void Target_Free(TargetHandle target) override;
    TexHandle Target_GetTexture(TargetHandle target) override;

    TexHandle Texture_Create(int width, int height) override;
    TexHandle Texture_Load(const void* source, uint32_t size, bool mipmap) override;
    void Texture_Free(TexHandle tex) override;
    int Texture_GetWidth(TexHandle tex, bool image_size) override;
    int Texture_GetHeight(TexHandle tex, bool image_size) override;
    uint32_t* Texture_Lock(TexHandle tex, bool read_only, int left, int top, int width, int height) override;
    void Texture_Unlock(TexHandle tex) override;

    bool System_IsSoundDisabled() override;

    // ---- Internal entry points shared between the services ----
    // Logs the text (plain, not a format) and keeps it as the error text.
    void PostError(const wchar_t* text);
    // Formats, then posts the result as an error.
    void PostErrorFormat(const wchar_t* format, ...);
    // Takes a va_list because a function with variable arguments cannot pass its "..." on
    // directly. The caller keeps the duty to call va_end, and must treat the list as used up after
    // the call.
    void LogV(const wchar_t* format, va_list args);
    // The window procedure: handles one message of the engine window.
    long WindowProc(const platform::WindowMessage& msg);
    // Handles the pending window messages of one frame; false when the quit message came.
    bool PumpMessages();
    // Worked out from hwndParent on each call, so there is no second flag to keep in step when the
    // parent changes.
    bool ChildMode() const { return hwndParent != nullptr; }

    bool GfxStart();
    bool GfxRestore();
    void GfxRelease();
    void GfxSetProjection(int width, int height);
    // Draws the pending batch; keeps the vertex buffer open unless the scene ends.
    void GfxFlush(bool endScene);
    // Before a texture goes: the waiting batch that samples it is drawn and the texture unset.
    void GfxStopUsingTexture(TexHandle tex);
    void GfxApplyBlend(int mode);
    bool GfxDeviceSetup();

    // Needs a valid hwnd, since the cursor is read relative to that window. It resets the key bits
    // but not the queue, the wheel sum or the last key; InputClearFrame covers those.
    void InputStart();
    // x == -1: the event has no position of its own.
    void InputAddEvent(int type, int key, int scan, int flags, int x, int y);
    // Has to run after the frame's code has read its input, because events still in the queue are
    // dropped. The mouse position, mouseOver and the capture flag carry over to the next frame.
    void InputClearFrame();

    bool SoundStart();
    void SoundStop();
    void SoundApplyVolume(int state);

    void ResourceCloseSearch();

    // ---- State (declaration order follows the engine's state list) ----
    WindowHandle hwnd = nullptr;
    bool active = false;

    // The empty braces fill the whole array with zeros, so these buffers are terminated strings
    // even before the first write. Copies into them must stay within the size and leave room for
    // the terminator.
    wchar_t errorText[ENGINE_ERROR_CHARS] = {};
    wchar_t appPath[ENGINE_PATH_CHARS] = {};
    wchar_t iniString[ENGINE_STRING_CHARS] = {};

    // All six callbacks start as null, meaning that none is set, so code that runs one has to
    // allow for that.
    EngineCallback frameFunc = nullptr;
    EngineCallback renderFunc = nullptr;
    EngineCallback focusLostFunc = nullptr;
    EngineCallback focusGainFunc = nullptr;
    EngineCallback gfxRestoreFunc = nullptr;
    EngineCallback exitFunc = nullptr;
    // Only the pointer is kept, unlike winTitle, which has its own array. What it points to must
    // therefore stay valid for as long as the icon setting is in use.
    const wchar_t* icon = nullptr;

    wchar_t winTitle[ENGINE_STRING_CHARS] = {};
    // InputAddEvent limits event positions with these two, not with windowWidth and windowHeight:
    // at 800 by 600, x lies in 0 to 799 and y in 0 to 599.
    int screenWidth = 800;
    int screenHeight = 600;
    int windowWidth = 0;
    int windowHeight = 0;
    int screenBpp = 32;

    bool windowed = false;
    bool zBuffer = false;
    bool textureFilter = true;

    wchar_t iniFile[ENGINE_PATH_CHARS] = {};
    wchar_t logFile[ENGINE_PATH_CHARS] = {};

    bool useSound = true;
    int sampleRate = 44100;
    int fxVolume = 100;
    int musVolume = 100;
    int streamVolume = 100;
    int fpsSetting = 0;

    bool hideMouse = true;
    bool dontSuspend = false;
    // Any value other than null switches ChildMode on.
    WindowHandle hwndParent = nullptr;
    bool showSplash = true;
    int powerStatus = ENGINE_POWER_UNKNOWN;
    bool powerServiceOpen = false;

    // Held by value, so the four service states are built and destroyed with the engine.
    // Destruction runs against the declaration order, files first and gfx last; moving a line
    // changes that order.
    GraphicsState gfx;
    SoundState sound;
    InputState input;
    ResourceFileState files;

    // Timer.
    float time = 0.0f;
    float deltaTime = 0.0f;
    uint32_t fixedDelta = 0;
    int fps = 0;
    // Unsigned on purpose of the arithmetic: the difference of two uint32_t readings stays right
    // when the counter wraps. A start of 4294967291 and a later reading of 5 give 10.
    uint32_t frameStart = 0;
    uint32_t fpsWindowStart = 0;
    uint32_t lastGap = 0;
    int frameCounter = 0;

private:
    // Being private, it keeps outside code from deleting an Engine_Impl or declaring one as a
    // local or global object; an instance has to be made with new and ended from inside the class.
    ~Engine_Impl();
    void RefreshPowerStatus();
    void ApplyIcon();
    void RunSplash();
};

// The single instance and its reference count.
extern Engine_Impl* g_engineInstance;
// A plain integer, not an atomic one, so changes from several threads would need a lock around
// them. It belongs to g_engineInstance, and the two have to be updated together.
extern int32_t g_engineRefCount;
