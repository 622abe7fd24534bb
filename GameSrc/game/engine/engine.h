// engine.h — the engine's public interface: the Engine operations in their
// fixed order, the numbered states, the 2D primitives, input events and handles.
// Game code and the engine's own helper classes (sprites, fonts, particles,
// resource manager) reach the engine only through this header.
#pragma once

#include <cstdint>

#include "platform/vertex.h"  // Vertex, shared with the graphics devices

// Version the factory accepts.
constexpr int ENGINE_VERSION = 0x180;

// ---- Handles (0 / null means none) ----------------------------------------
struct TextureObject;   // a texture owned by the graphics device
struct TargetRecord;    // a render target record
struct ShaderObject;    // a compiled shader program
struct EffectObject;    // an effect file
struct PlatformWindow;  // the engine window
class GraphicsDevice;   // the device behind the graphics service

using TexHandle = TextureObject*;
using TargetHandle = TargetRecord*;
using ShaderHandle = ShaderObject*;
using FxHandle = EffectObject*;
using WindowHandle = PlatformWindow*;

using EffectHandle = uint32_t;
using MusicHandle = uint32_t;
using StreamHandle = uint32_t;
using ChannelHandle = uint32_t;

// A plain function without arguments returning bool.
typedef bool (*EngineCallback)();

// ---- States ---------------------------------------------------------------
enum EngineBoolState {
    // No number occurs twice across these state enums, but the System_SetState and System_GetState
    // calls take a plain int. The compiler therefore accepts a state from the wrong enum; pick the
    // call that matches the value type.
    ENGINE_WINDOWED = 1,
    ENGINE_ZBUFFER = 2,
    ENGINE_TEXTUREFILTER = 3,
    ENGINE_USESOUND = 4,
    ENGINE_DONTSUSPEND = 5,
    ENGINE_HIDEMOUSE = 6,
    ENGINE_SHOWSPLASH = 7,
};

enum EngineFuncState {
    ENGINE_FRAMEFUNC = 8,
    ENGINE_RENDERFUNC = 9,
    ENGINE_FOCUSLOSTFUNC = 10,
    ENGINE_FOCUSGAINFUNC = 11,
    ENGINE_GFXRESTOREFUNC = 12,
    ENGINE_EXITFUNC = 13,
};

enum EngineWindowState {
    ENGINE_HWND = 15,
    ENGINE_HWNDPARENT = 16,
};

enum EngineIntState {
    ENGINE_SCREENWIDTH = 17,
    ENGINE_SCREENHEIGHT = 18,
    ENGINE_SCREENBPP = 19,
    ENGINE_SAMPLERATE = 20,
    ENGINE_FXVOLUME = 21,
    ENGINE_MUSVOLUME = 22,
    ENGINE_STREAMVOLUME = 23,
    ENGINE_FPS = 24,
    ENGINE_POWERSTATUS = 25,
    // The graphics service sizes the back buffer and the default projection by these two in
    // windowed mode, and by ENGINE_SCREENWIDTH and ENGINE_SCREENHEIGHT in full screen.
    ENGINE_WINDOWWIDTH = 117,
    ENGINE_WINDOWHEIGHT = 118,
};

enum EngineStringState {
    ENGINE_ICON = 26,
    ENGINE_TITLE = 27,
    ENGINE_INIFILE = 28,
    ENGINE_LOGFILE = 29,
};

constexpr int ENGINE_FPS_UNLIMITED = 0;
// Turns on vertical sync for the full-screen device. ENGINE_POWER_ON_MAINS has the same number for
// another state, so compare a value only with the constants of the state it was read from.
constexpr int ENGINE_FPS_VSYNC = -1;
constexpr int ENGINE_POWER_ON_MAINS = -1;
constexpr int ENGINE_POWER_UNKNOWN = -2;

// ---- Primitives -----------------------------------------------------------
enum PrimitiveType {
    // Each value is also the number of vertices per primitive: the batching code multiplies by it
    // to find a primitive's first vertex and divides by it to find how many fit. Renumbering would
    // break both.
    PRIM_LINES = 2,
    PRIM_TRIPLES = 3,
    PRIM_QUADS = 4,
};

// Blend-mode bits.
enum BlendBits {
    // Selects the additive colour operation instead of the multiplying one, and takes precedence
    // over BLEND_DARKEN in that choice.
    BLEND_COLORADD = 1,    // else COLORMUL
    // Set, the result is source * alpha + destination * (1 - alpha); clear, it is source * alpha +
    // destination. With alpha 0.25, source 0.8 and destination 0.4 that is 0.5 against 0.6.
    BLEND_ALPHABLEND = 2,  // else ALPHAADD
    BLEND_ZWRITE = 4,      // else NOZWRITE
    // Entering this mode makes the destination be multiplied by the source colour: 0.5 over 0.5
    // leaves 0.25.
    BLEND_DARKEN = 8,      // darkening mode
    // The zero names only document that a bit is absent. Testing one with & gives 0 in every case,
    // so test the opposite bit instead.
    BLEND_COLORMUL = 0,
    BLEND_ALPHAADD = 0,
    BLEND_NOZWRITE = 0,
    BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};


struct Triple {
    Vertex v[3];
    TexHandle tex;
    int blend;
};

// Four vertices in order around the quad; drawn as triangles 0-1-2 and 2-3-0.
struct Quad {
    // The corners have to follow the outline, for example top-left, top-right, bottom-right,
    // bottom-left; with two of them swapped the two triangles would overlap instead of filling the
    // rectangle.
    Vertex v[4];
    TexHandle tex;
    int blend;
};

// ---- Input ----------------------------------------------------------------
enum InputEventType {
    INPUT_KEYDOWN = 1,
    INPUT_KEYUP = 2,
    INPUT_MBUTTONDOWN = 3,
    INPUT_MBUTTONUP = 4,
    INPUT_MOUSEMOVE = 5,
    INPUT_MOUSEWHEEL = 6,
};

enum InputFlags {
    // Each flag is one bit, so they combine by OR: shift with control is 3.
    INPUT_SHIFT = 1,
    INPUT_CTRL = 2,
    INPUT_ALT = 4,
    INPUT_CAPSLOCK = 8,
    INPUT_SCROLLLOCK = 16,
    INPUT_NUMLOCK = 32,
    INPUT_REPEAT = 64,
};

struct InputEvent {
    int32_t type;
    int32_t key;
    int32_t flags;
    int32_t chr;
    int32_t wheel;
    float x;
    float y;
};

// Virtual-key codes the game uses (Windows numbering).
enum VirtualKey {
    VK_LBUTTON_CODE = 0x01, VK_RBUTTON_CODE = 0x02, VK_MBUTTON_CODE = 0x04,
    KEY_BACKSPACE = 0x08, KEY_TAB = 0x09, KEY_ENTER = 0x0D,
    KEY_SHIFT = 0x10, KEY_CTRL = 0x11, KEY_ALT = 0x12, KEY_PAUSE = 0x13, KEY_CAPSLOCK = 0x14,
    KEY_ESCAPE = 0x1B, KEY_SPACE = 0x20, KEY_PGUP = 0x21, KEY_PGDN = 0x22, KEY_END = 0x23, KEY_HOME = 0x24,
    KEY_LEFT = 0x25, KEY_UP = 0x26, KEY_RIGHT = 0x27, KEY_DOWN = 0x28,
    KEY_INSERT = 0x2D, KEY_DELETE = 0x2E,
    // Digits and letters have their ASCII codes without gaps, so the unnamed ones can be computed:
    // KEY_A + 2 = 0x43 is C.
    KEY_0 = 0x30, KEY_9 = 0x39, KEY_A = 0x41, KEY_N = 0x4E, KEY_Z = 0x5A,
    KEY_LWIN = 0x5B, KEY_RWIN = 0x5C, KEY_APPS = 0x5D,
    KEY_NUMPAD0 = 0x60, KEY_NUMPAD9 = 0x69,
    KEY_MULTIPLY = 0x6A, KEY_ADD = 0x6B, KEY_SUBTRACT = 0x6D, KEY_DECIMAL = 0x6E, KEY_DIVIDE = 0x6F,
    KEY_F1 = 0x70, KEY_F12 = 0x7B,
    KEY_NUMLOCK = 0x90, KEY_SCROLLLOCK = 0x91,
    KEY_SEMICOLON = 0xBA, KEY_EQUALS = 0xBB, KEY_COMMA = 0xBC, KEY_MINUS = 0xBD, KEY_PERIOD = 0xBE,
    KEY_SLASH = 0xBF, KEY_GRAVE = 0xC0, KEY_LBRACKET = 0xDB, KEY_BACKSLASH = 0xDC,
    KEY_RBRACKET = 0xDD, KEY_APOSTROPHE = 0xDE,
};

// ---- The interface --------------------------------------------------------
// Every text argument and result is a wide string (wchar_t) unless a slot
// says otherwise. A string result points into an engine-owned buffer valid
// until the next call of the same kind.
class Engine {
public:
    // Gives back one reference taken with engineCreate. The order of the virtual functions is part
    // of the binary interface, so after inserting or moving one, rebuild everything that calls the
    // engine.
    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual const wchar_t* System_GetErrorMessage() = 0;
    virtual void System_Log(const wchar_t* format, ...) = 0;
    virtual bool System_Launch(const wchar_t* url) = 0;
    virtual void System_Snapshot(const wchar_t* filename = nullptr) = 0;

    virtual void System_SetStateBool(int state, bool value) = 0;
    virtual void System_SetStateFunc(int state, EngineCallback value) = 0;
    virtual void System_SetStateHwnd(int state, WindowHandle value) = 0;
    virtual void System_SetStateInt(int state, int value) = 0;
    virtual void System_SetStateString(int state, const wchar_t* value) = 0;
    virtual bool System_GetStateBool(int state) = 0;
    virtual EngineCallback System_GetStateFunc(int state) = 0;
    virtual WindowHandle System_GetStateHwnd(int state) = 0;
    virtual int System_GetStateInt(int state) = 0;
    virtual const wchar_t* System_GetStateString(int state) = 0;

    // The caller hands the returned block to Resource_Free when done; Texture_Load does so as soon
    // as the picture is decoded.
    virtual void* Resource_Load(const wchar_t* filename, uint32_t* size = nullptr) = 0;
    virtual void* Resource_LoadUtf8(const char* filename, uint32_t* size = nullptr) = 0;
    virtual void Resource_Free(void* data) = 0;
    virtual bool Resource_AttachPack(const wchar_t* filename, const wchar_t* password = nullptr) = 0;
    virtual void Resource_RemovePack(const wchar_t* filename) = 0;
    virtual void Resource_RemoveAllPacks() = 0;
    virtual const wchar_t* Resource_MakePath(const wchar_t* filename = nullptr) = 0;
    virtual const wchar_t* Resource_EnumFiles(const wchar_t* wildcard = nullptr) = 0;
    virtual const wchar_t* Resource_EnumFolders(const wchar_t* wildcard = nullptr) = 0;

    virtual void Ini_SetInt(const wchar_t* section, const wchar_t* name, int value) = 0;
    virtual int Ini_GetInt(const wchar_t* section, const wchar_t* name, int def_val = 0) = 0;
    virtual void Ini_SetFloat(const wchar_t* section, const wchar_t* name, float value) = 0;
    virtual float Ini_GetFloat(const wchar_t* section, const wchar_t* name, float def_val = 0.0f) = 0;
    virtual void Ini_SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) = 0;
    virtual const wchar_t* Ini_GetString(const wchar_t* section, const wchar_t* name, const wchar_t* def_val) = 0;

    virtual void Random_Seed(int seed = 0) = 0;
    virtual int Random_Int(int min, int max) = 0;
    virtual float Random_Float(float min, float max) = 0;

    virtual float Timer_GetTime() = 0;
    virtual float Timer_GetDelta() = 0;
    virtual int Timer_GetFPS() = 0;

    // Sources are a file name when size is 0, else a memory block of size bytes.
    virtual EffectHandle Effect_Load(const void* source, uint32_t size = 0) = 0;
    virtual void Effect_Free(EffectHandle eff) = 0;
    virtual ChannelHandle Effect_Play(EffectHandle eff) = 0;
    virtual ChannelHandle Effect_PlayEx(EffectHandle eff, int volume = 100, int pan = 0, float pitch = 1.0f, bool loop = false) = 0;

    virtual MusicHandle Music_Load(const void* source, uint32_t size = 0) = 0;
    virtual void Music_Free(MusicHandle mus) = 0;
    virtual ChannelHandle Music_Play(MusicHandle mus, bool loop, int volume = 100, int order = -1, int row = -1) = 0;
    virtual void Music_SetAmplification(MusicHandle music, int ampl) = 0;
    virtual int Music_GetAmplification(MusicHandle music) = 0;
    virtual int Music_GetLength(MusicHandle music) = 0;
    virtual void Music_SetPos(MusicHandle music, int order, int row) = 0;
    virtual bool Music_GetPos(MusicHandle music, int* order, int* row) = 0;
    virtual void Music_SetInstrVolume(MusicHandle music, int instr, int volume) = 0;
    virtual int Music_GetInstrVolume(MusicHandle music, int instr) = 0;
    virtual void Music_SetChannelVolume(MusicHandle music, int channel, int volume) = 0;
    virtual int Music_GetChannelVolume(MusicHandle music, int channel) = 0;

    virtual StreamHandle Stream_Load(const void* source, uint32_t size = 0) = 0;
    virtual void Stream_Free(StreamHandle stream) = 0;
    virtual ChannelHandle Stream_Play(StreamHandle stream, bool loop, int volume = 100) = 0;

    virtual void Channel_SetPanning(ChannelHandle chn, int pan) = 0;
    virtual void Channel_SetVolume(ChannelHandle chn, int volume) = 0;
    virtual void Channel_SetPitch(ChannelHandle chn, float pitch) = 0;
    virtual void Channel_Pause(ChannelHandle chn) = 0;
    virtual void Channel_Resume(ChannelHandle chn) = 0;
    virtual void Channel_Stop(ChannelHandle chn) = 0;
    virtual void Channel_PauseAll() = 0;
    virtual void Channel_ResumeAll() = 0;
    virtual void Channel_StopAll() = 0;
    virtual bool Channel_IsPlaying(ChannelHandle chn) = 0;
    virtual float Channel_GetLength(ChannelHandle chn) = 0;
    virtual float Channel_GetPos(ChannelHandle chn) = 0;
    virtual void Channel_SetPos(ChannelHandle chn, float seconds) = 0;
    virtual void Channel_SlideTo(ChannelHandle channel, float time, int volume, int pan = -101, float pitch = -1) = 0;
    virtual bool Channel_IsSliding(ChannelHandle channel) = 0;

    virtual void Input_GetMousePos(float* x, float* y) = 0;
    virtual void Input_SetMousePos(float x, float y) = 0;
    virtual int Input_GetMouseWheel() = 0;
    virtual bool Input_IsMouseOver() = 0;
    virtual bool Input_KeyDown(int key) = 0;
    virtual bool Input_KeyUp(int key) = 0;
    virtual bool Input_GetKeyState(int key) = 0;
    virtual const wchar_t* Input_GetKeyName(int key) = 0;
    virtual int Input_GetKey() = 0;
    virtual int Input_GetChar() = 0;
    virtual bool Input_GetEvent(InputEvent* event) = 0;

    // Opens a scene on the target, or on the window for null. Lines, triples, quads and batches
    // have no effect outside a scene, and a second call before Gfx_EndScene fails.
    virtual bool Gfx_BeginScene(TargetHandle target = nullptr) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFFFF, float z = 0.5f) = 0;
    virtual void Gfx_RenderTriple(const Triple* triple) = 0;
    // The vertices are copied, so one quad can be changed and drawn repeatedly, as DistortionMesh
    // does.
    virtual void Gfx_RenderQuad(const Quad* quad) = 0;
    // Returns room for the caller's vertices and sets max_prim to the number of primitives that
    // fit. Write them, then give Gfx_FinishBatch the count before any other drawing call; until
    // then the batch counts as empty and would be overwritten. Null comes back outside a scene or
    // for an unknown prim_type.
    virtual Vertex* Gfx_StartBatch(int prim_type, TexHandle tex, int blend, int* max_prim) = 0;
    virtual void Gfx_FinishBatch(int nprim) = 0;
    // The rectangle is in target pixels, and drawing coordinates keep their meaning inside it. A
    // zero w removes the clipping, so the call without arguments restores the full target.
    virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
    // Scales and turns about (x, y), then moves by (dx, dy). A zero vscale resets the transform
    // and ignores the other arguments, so pass 1 for both scales when only moving or turning.
    virtual void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0, float vscale = 0) = 0;

    // Entry and profile are narrow strings here but wide ones in Shader_CreateVertex.
    virtual ShaderHandle Shader_CreatePixel(const wchar_t* filename, const char* entry, const char* profile) = 0;
    virtual ShaderHandle Shader_CreateVertex(const wchar_t* filename, const wchar_t* entry, const wchar_t* profile) = 0;
    virtual void Shader_Free(ShaderHandle shader) = 0;
    virtual void Gfx_SetPixelShader(ShaderHandle shader) = 0;
    virtual void Gfx_SetPixelShaderTex(ShaderHandle shader, TexHandle tex) = 0;
    virtual void Gfx_SetVertexShader(ShaderHandle shader) = 0;
    virtual void Shader_SetFloat(ShaderHandle shader, const wchar_t* name, float value) = 0;
    virtual void Shader_SetFloat2(ShaderHandle shader, const wchar_t* name, float value) = 0;
    virtual FxHandle Fx_Create(const wchar_t* filename) = 0;
    virtual void Fx_SetFloat(FxHandle fx, const wchar_t* name, float value) = 0;
    virtual void Fx_SetTexture(FxHandle fx, const wchar_t* name, TexHandle tex) = 0;
    virtual void Fx_SetTexture2(FxHandle fx, const wchar_t* name, TexHandle tex) = 0;
    virtual void Fx_SetTechnique(FxHandle fx, const wchar_t* name) = 0;
    virtual void Fx_SetCurrent(FxHandle fx) = 0;
    virtual void Gfx_RenderQuadFx(FxHandle fx, const Quad* quad) = 0;
    virtual GraphicsDevice* Gfx_GetDevice() = 0;

    // Both sides are rounded up to a power of two, so the target can be larger than asked for: 800
    // x 600 becomes 1024 x 1024.
    virtual TargetHandle Target_Create(int width, int height, bool zbuffer) = 0;
    virtual void Target_Free(TargetHandle target) = 0;
    // The texture belongs to the target and is deleted with it in Target_Free; do not pass it to
    // Texture_Free.
    virtual TexHandle Target_GetTexture(TargetHandle target) = 0;

    virtual TexHandle Texture_Create(int width, int height) = 0;
    virtual TexHandle Texture_Load(const void* source, uint32_t size = 0, bool mipmap = false) = 0;
    virtual void Texture_Free(TexHandle tex) = 0;
    // By default this is the padded texture size, the one to divide by for texture coordinates.
    // With image_size it is the size of the loaded picture, for example 100 rather than 128.
    virtual int Texture_GetWidth(TexHandle tex, bool image_size = false) = 0;
    virtual int Texture_GetHeight(TexHandle tex, bool image_size = false) = 0;
    // A zero width or height locks the whole texture. Rows lie a full texture width apart, so
    // pixel (c, r) of the rectangle is at p[r * Texture_GetWidth(tex) + c]. Pass read_only = false
    // to change pixels, otherwise Texture_Unlock does not upload them. Null means a bad rectangle,
    // a render target, a texture already locked or pixels that could not be fetched.
    virtual uint32_t* Texture_Lock(TexHandle tex, bool read_only = true, int left = 0, int top = 0, int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(TexHandle tex) = 0;

    virtual bool System_IsSoundDisabled() = 0;

protected:
    // Protected and not virtual, so callers cannot delete the engine through this interface and
    // have to use Release.
    ~Engine() = default;
};

// The factory: returns the single instance (reference counted), or null for another version.
extern "C" Engine* engineCreate(int version);
