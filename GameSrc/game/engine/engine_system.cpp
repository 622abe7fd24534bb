// engine_system.cpp — the engine object's life cycle, states, frame loop and
// timing, window messages, log, ini, random numbers, snapshots and the splash.
//
// Frame timing, in short: each pass of the loop pumps the window messages,
// then waits actively until at least 1 ms has passed since the last frame.
// A frame runs when the gap reaches the fixed delta (always, without a fixed
// frame rate). A gap above 0.2 s is a stall — the window was dragged, the
// machine slept — and is replaced by one nominal step, so game logic never
// sees a huge delta. Frames are counted in windows of just over one second.
#include "engine_impl.h"

#include "../platform/clock.h"
#include "../platform/files.h"
#include "../platform/image_codec.h"
#include "../platform/ini_file.h"
#include "../platform/install_layout.h"
#include "../platform/text.h"
#include "../platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <vector>

using platform::MessageKind;
using platform::WindowMessage;

// engineCreate and Release keep these two in step: the object exists while the count is above
// zero. The count has no lock, so both functions belong on one thread. SplashFrame, a plain
// function without a context argument, finds the engine through the pointer.
Engine_Impl* g_engineInstance = nullptr;
int32_t g_engineRefCount = 0;

namespace {

constexpr float STALL_LIMIT_SECONDS = 0.2f;
// The nominal step after a stall when no fixed frame rate is set; with one, the fixed delta is
// used instead.
constexpr float STALL_DEFAULT_DELTA = 0.01f;
constexpr uint32_t FPS_WINDOW_MS = 1000;
const wchar_t* const DEFAULT_TITLE = L"Engine";
const wchar_t* const SPLASH_TEXTURE = L"Datalogo.png";
// Icon resources given by number live as pictures beside the other resources.
const wchar_t* const ICON_RESOURCE_FORMAT = L"resource\\Data\\Icons\\%d.png";
constexpr float SPLASH_SIZE = 128.0f;

}  // namespace

// A wrong version returns null and takes no reference, so it must not be paired with Release. Each
// successful call returns the same object and needs its own Release.
extern "C" Engine* engineCreate(int version) {
    if (version != ENGINE_VERSION) return nullptr;
    if (!g_engineInstance) g_engineInstance = new Engine_Impl();
    ++g_engineRefCount;
    return g_engineInstance;
}

Engine_Impl::Engine_Impl() {
    platform::CopyWide(winTitle, ENGINE_STRING_CHARS, DEFAULT_TITLE);
    // The program folder as the resource names see it: beside the program in
    // the build's folder, the content under share/ when installed.
    platform::CopyWide(appPath, ENGINE_PATH_CHARS, platform::ContentFolder().c_str());
}

Engine_Impl::~Engine_Impl() = default;

// Only the call that brings the count to zero tears the engine down. A window handle still set
// means System_Shutdown has not run yet, so an earlier explicit shutdown is not repeated. No
// member may be touched after the delete.
void Engine_Impl::Release() {
    if (--g_engineRefCount > 0) return;
    if (hwnd) System_Shutdown();
    Resource_RemoveAllPacks();
    g_engineInstance = nullptr;
    g_engineRefCount = 0;
    delete this;
}

// The path of a file the engine writes (log, ini, snapshots): relative names
// go into the write folder, which is the program folder unless that cannot be
// written. Empty when there is no such folder or the path would not fit the
// engine's path buffer (a cut path names another file).
static std::wstring WrittenFilePath(const wchar_t* name) {
    std::wstring path;
    // A leading slash or a drive letter marks a full path, taken as it is. Otherwise folder and
    // name are joined without a separator, so the write folder has to end in one.
    if (name[0] == L'\\' || name[0] == L'/' || (name[0] && name[1] == L':')) path = name;
    else if (std::wstring folder = platform::WriteFolder(); !folder.empty()) path = folder + name;
    else return {};
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    // The strict comparison leaves room for the terminating zero in the fixed buffers the result
    // is copied into.
    return path.size() < ENGINE_PATH_CHARS ? path : std::wstring();
}

// ---- Errors and the log ------------------------------------------------------

// Appends one line (UTF-16) to the log file; skipped silently when it cannot be opened.
static void AppendLogLine(const wchar_t* logFile, const std::wstring& line) {
    if (!logFile[0]) return;
    // The file is opened and closed for each line, so earlier lines are already handed over if the
    // program dies. Binary mode keeps the UTF-16 bytes free of newline translation.
    FILE* f = platform::OpenFile(platform::NativePath(logFile), "ab");
    if (!f) return;
    std::u16string text = platform::WideToUtf16(line + L"\n");
    std::fwrite(text.data(), sizeof(char16_t), text.size(), f);
    std::fclose(f);
}

// Shared by the variadic entry points: the caller starts and ends the argument list. An empty log
// path turns logging off before any formatting is done.
void Engine_Impl::LogV(const wchar_t* format, va_list args) {
    if (!logFile[0] || !format) return;
    AppendLogLine(logFile, platform::FormatWideV(format, args, ENGINE_LOG_LINE_CHARS - 1));
}

void Engine_Impl::System_Log(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    LogV(format, args);
    va_end(args);
}

// Writes the text to the log and keeps it as the last error for System_GetErrorMessage. The two
// copies are cut separately, each to its own limit. The text is not treated as a format, so
// percent signs in it are harmless.
void Engine_Impl::PostError(const wchar_t* text) {
    if (!text) return;
    std::wstring line(text);
    if (line.size() > ENGINE_LOG_LINE_CHARS - 1) line.resize(ENGINE_LOG_LINE_CHARS - 1);
    AppendLogLine(logFile, line);
    platform::CopyWide(errorText, ENGINE_ERROR_CHARS, text);
}

void Engine_Impl::PostErrorFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = platform::FormatWideV(format, args, ENGINE_LOG_LINE_CHARS - 1);
    va_end(args);
    PostError(text.c_str());
}

// Points into the engine's own buffer, so the next PostError changes what the caller sees.
const wchar_t* Engine_Impl::System_GetErrorMessage() { return errorText; }

// ---- Life cycle ------------------------------------------------------------------

bool Engine_Impl::System_Initiate() {
    // Start-up goes from the log to the window, then input, graphics and sound, and last the
    // clocks. Failures after the window exists go through System_Shutdown, which also clears the
    // window handle, so System_Start then refuses to run and Release does not shut down twice.
    time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    System_Log(L"Engine Started..\n");
    // The C library counts months from 0 and years from 1900, so month 0 of year 124 is logged as
    // 01.2024.
    System_Log(L"Date: %02d.%02d.%d, %02d:%02d:%02d\n", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
               local.tm_hour, local.tm_min, local.tm_sec);
    System_Log(L"Application: %s", winTitle);
    if (std::wstring note = platform::WriteFolderNote(); !note.empty()) System_Log(L"%s", note.c_str());
    long major = 0, minor = 0, build = 0;
    platform::OsVersion(&major, &minor, &build);
    System_Log(L"OS: %s %ld.%ld.%ld", platform::OsName(), major, minor, build);
    long totalKiB = 0, freeKiB = 0;
    platform::MemoryKiB(&totalKiB, &freeKiB);
    System_Log(L"Memory: %ldK total, %ldK free\n", totalKiB, freeKiB);

    if (!platform::VideoStart()) {
        PostError(L"Can't register window class");
        return false;
    }

    // Windowed rectangle: centred on the primary screen (truncated halves).
    int desktopW = 0, desktopH = 0;
    platform::DesktopSize(&desktopW, &desktopH);
    // An 800x600 window on a 1920x1080 desktop is placed at 560, 240. The position is kept because
    // System_SetStateBool uses it again when returning from fullscreen.
    gfx.windowedX = (desktopW - windowWidth) / 2;
    gfx.windowedY = (desktopH - windowHeight) / 2;
    int winW = windowWidth, winH = windowHeight;
    // A child window sits at its parent's origin, takes the screen size instead of the window
    // size, and is forced to be windowed, so the description below cannot ask for fullscreen.
    if (ChildMode()) {
        gfx.windowedX = gfx.windowedY = 0;
        winW = screenWidth;
        winH = screenHeight;
        windowed = true;
    }

    platform::WindowDesc desc;
    desc.title = winTitle;
    desc.fullscreen = !windowed;
    desc.child = ChildMode();
    desc.x = windowed ? gfx.windowedX : 0;
    desc.y = windowed ? gfx.windowedY : 0;
    desc.width = windowed ? winW : screenWidth;
    desc.height = windowed ? winH : screenHeight;
    hwnd = platform::CreateAppWindow(desc);
    if (!hwnd) {
        PostError(L"Can't create window");
        return false;
    }
    ApplyIcon();

    // Seed 0 takes the seed from the clock, so runs differ unless the program seeds again with its
    // own number.
    Random_Seed(0);
    // Has to be set before the refresh, which reports an unknown status while the flag is false.
    powerServiceOpen = true;
    RefreshPowerStatus();
    InputStart();
    if (!GfxStart()) {
        System_Shutdown();
        return false;
    }
    if (!SoundStart()) {
        System_Shutdown();
        return false;
    }

    System_Log(L"Init done.\n");
    time = 0.0f;
    // The clocks start only after everything is loaded, so loading time does not count as part of
    // the first frame.
    frameStart = fpsWindowStart = platform::Clock::NowMs();
    lastGap = 0;
    frameCounter = 0;
    fps = 0;

    // The splash runs through System_Start and advances the engine time, which is not reset
    // afterwards: with the splash on, Timer_GetTime does not begin at zero for the program's first
    // frame.
    if (showSplash) RunSplash();
    return true;
}

// Runs frames until the frame function returns true or a quit message arrives; in child mode it
// returns after a single frame, and the host calls it again for the next one. The window stays
// open on return, so it can be called repeatedly, as RunSplash does before the program's own call.
bool Engine_Impl::System_Start() {
    if (!hwnd) {
        PostError(L"System_Start: System_Initiate wasn't called");
        return false;
    }
    if (!frameFunc) {
        PostError(L"System_Start: No frame function defined");
        return false;
    }
    active = true;

    for (;;) {
        // In child mode messages are not pumped here, as the host owns the message loop.
        if (!ChildMode()) {
            platform::Clock::OnPump();
            if (!PumpMessages()) break;
        }

        // While suspended, the loop only pumps messages and sleeps. frameStart stays where it was,
        // so the first gap after waking covers the whole pause; beyond 0.2 s the stall rule cuts
        // it down.
        if (!active && !dontSuspend) {
            platform::Clock::SleepMs(1);
            continue;
        }

        // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFF0 to
        // 0x10 is 32 ms. Waiting for at least 1 ms keeps the delta above zero.
        uint32_t gap = 0;
        while ((gap = platform::Clock::NowMs() - frameStart) < 1) platform::Clock::SpinTick();
        lastGap = gap;

        // The fixed delta is only a lower limit: the delta handed on is the measured gap. With 16
        // ms fixed, a gap of 18 gives 0.018 s.
        if (gap >= fixedDelta) {
            deltaTime = gap / 1000.0f;
            // A gap of 250 ms becomes 0.016 s with a fixed delta of 16, or 0.01 s without one.
            if (deltaTime > STALL_LIMIT_SECONDS) deltaTime = fixedDelta ? fixedDelta / 1000.0f : STALL_DEFAULT_DELTA;
            time += deltaTime;

            uint32_t now = platform::Clock::NowMs();
            // The frame that closes a window publishes the count and is not counted itself. The
            // power status is refreshed here too, so it is polled about once a second rather than
            // each frame.
            if (now - fpsWindowStart > FPS_WINDOW_MS) {
                fps = frameCounter;
                frameCounter = 0;
                fpsWindowStart = now;
                RefreshPowerStatus();
            } else {
                ++frameCounter;
            }
            // Set before the callbacks run, so the time they take is part of the next gap and does
            // not stretch the frame period.
            frameStart = now;

            // Returning true ends the loop at once, without rendering this frame.
            if (frameFunc()) break;
            if (renderFunc) renderFunc();
            // Leaving here skips the input clearing below, but the one after the loop does it, so
            // input is cleared once either way.
            if (ChildMode()) break;
            InputClearFrame();
            if (!windowed && fpsSetting == ENGINE_FPS_VSYNC) platform::Clock::SleepMs(1);
        } else if (fixedDelta && gap + 3 < fixedDelta) {
            // Sleeps only while more than 3 ms remain, and spins for the rest, since a sleep can
            // overrun. With a fixed delta of 16, a gap of 12 sleeps and a gap of 13 does not.
            // Adding to the gap avoids an unsigned underflow for deltas below 3.
            platform::Clock::SleepMs(1);
        }
    }

    InputClearFrame();
    active = false;
    return true;
}

// Sound and graphics are stopped while the window still exists, and the window goes before the
// video system. System_Initiate also calls this when graphics or sound fail to start, so SoundStop
// and GfxRelease have to cope with parts that were not started.
void Engine_Impl::System_Shutdown() {
    System_Log(L"\nFinishing..");
    ResourceCloseSearch();
    InputClearFrame();
    SoundStop();
    GfxRelease();
    powerServiceOpen = false;
    if (hwnd) {
        platform::DestroyAppWindow(hwnd);
        hwnd = nullptr;
    }
    platform::VideoStop();
    System_Log(L"The End.");
}

// The icon state holds a resource name, or a resource number passed as a pointer.
void Engine_Impl::ApplyIcon() {
    if (!icon) return;
    std::wstring name;
    uintptr_t number = reinterpret_cast<uintptr_t>(icon);
    // This test must come before the value is read as text, because a small number is not a
    // readable address. Number 101 becomes resource\Data\Icons\101.png.
    if (number <= 0xFFFF) name = platform::FormatWide(ICON_RESOURCE_FORMAT, static_cast<int>(number));
    else name = icon;
    std::string path = platform::NativePath(Resource_MakePath(name.c_str()));
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return;  // no picture: the window keeps the desktop's default icon
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    platform::Image image;
    // A picture that cannot be decoded leaves the present icon in place.
    if (platform::DecodeImage(bytes.data(), bytes.size(), &image))
        platform::SetWindowIcon(hwnd, image.argb.data(), image.width, image.height);
}

void Engine_Impl::RefreshPowerStatus() {
    powerStatus = powerServiceOpen ? platform::PowerStatus() : ENGINE_POWER_UNKNOWN;
}

// ---- Window messages -------------------------------------------------------------

bool Engine_Impl::PumpMessages() {
    // Drains the queue into WindowProc and returns false only for a quit message, which ends
    // System_Start. The moved flag lives for one call, so a press that was held back goes through
    // on the next pump.
    WindowMessage msg;
    bool moved = false;
    while (platform::PeekWindowMessage(hwnd, &msg)) {
        if (msg.kind == MessageKind::Quit) return false;
        // A press that comes with a move in the same frame waits for the next
        // one: the frame sees the pointer over what is pressed before the
        // press, as it always does with a mouse moved and then clicked. A tap
        // on a touch screen, a warped pointer or a quick move-and-click would
        // otherwise land on a screen whose hover still lies where the pointer was.
        if (moved && (msg.kind == MessageKind::ButtonDown || msg.kind == MessageKind::DoubleClick)) {
            // Putting the press back and returning true lets the frame run now with the new
            // pointer position; messages behind the press stay queued as well, which keeps their
            // order.
            platform::UnreadWindowMessage(msg);
            return true;
        }
        if (msg.kind == MessageKind::MouseMove) moved = true;
        WindowProc(msg);
    }
    return true;
}

// Turns window messages into input events, callbacks and state changes. It runs inside
// PumpMessages, so the callbacks started here run between frames, on the thread of the loop.
long Engine_Impl::WindowProc(const WindowMessage& msg) {
    switch (msg.kind) {
        case MessageKind::Destroy:
            // The quit message posted here is what PumpMessages later reports to end the loop.
            platform::PostQuit();
            return 0;
        case MessageKind::Size:
            // Only a child window changes the screen size when resized. Zero sizes are ignored,
            // since they cannot serve as a back buffer size.
            if (gfx.created && ChildMode() && msg.width > 0 && msg.height > 0) {
                gfx.windowedParams.width = screenWidth = msg.width;
                gfx.windowedParams.height = screenHeight = msg.height;
                GfxSetProjection(windowed ? windowWidth : msg.width, windowed ? windowHeight : msg.height);
                GfxRestore();
            }
            return 0;
        case MessageKind::Activate: {
            bool newActive = msg.active && !msg.minimized;
            // The callbacks fire only on a real change, and not before graphics exist, so repeated
            // activation messages are harmless. A minimised window counts as inactive even if the
            // message says active.
            if (gfx.created && newActive != active) {
                active = newActive;
                if (active && focusGainFunc) focusGainFunc();
                if (!active && focusLostFunc) focusLostFunc();
            }
            // The system cursor is hidden only while the engine is active, so it comes back when
            // the user switches away.
            platform::ShowSystemCursor(!(active && hideMouse));
            return 0;
        }
        case MessageKind::Paint:
            // Redraws a windowed engine outside the frame loop by calling the render function
            // alone; game logic does not advance.
            if (gfx.created && renderFunc && windowed) renderFunc();
            return 0;
        case MessageKind::KeyDown:
            // Key events carry no pointer position, hence the -1 pair. An auto-repeated press is
            // marked with the repeat flag.
            InputAddEvent(INPUT_KEYDOWN, msg.key, msg.scan, msg.repeat ? INPUT_REPEAT : 0, -1, -1);
            return 0;
        case MessageKind::KeyUp:
        case MessageKind::SysKeyUp:
            InputAddEvent(INPUT_KEYUP, msg.key, msg.scan, 0, -1, -1);
            return 0;
        // A system key press is swallowed, while its release is reported like that of an ordinary
        // key.
        case MessageKind::SysKeyDown:
            return 0;
        case MessageKind::Close:
            // An exit function that returns false vetoes the close, and the loop goes on
            // unchanged.
            if (exitFunc && !exitFunc()) return 0;
            active = false;
            platform::DefaultWindowHandling(hwnd, msg);
            return 0;
        case MessageKind::MouseMove:
            platform::ShowSystemCursor(!(active && hideMouse));
            InputAddEvent(INPUT_MOUSEMOVE, 0, 0, 0, msg.x, msg.y);
            return 0;
        case MessageKind::ButtonDown:
            platform::FocusWindow(hwnd);
            InputAddEvent(INPUT_MBUTTONDOWN, msg.key, 0, 0, msg.x, msg.y);
            return 0;
        case MessageKind::ButtonUp:
            InputAddEvent(INPUT_MBUTTONUP, msg.key, 0, 0, msg.x, msg.y);
            return 0;
        case MessageKind::DoubleClick:
            // A double click stands for the second press, so it is queued as a button press with
            // the repeat flag rather than as an event of its own.
            InputAddEvent(INPUT_MBUTTONDOWN, msg.key, 0, INPUT_REPEAT, msg.x, msg.y);
            return 0;
        case MessageKind::Wheel:
            // One wheel notch is 120 units, so 240 gives 2. The integer division drops anything
            // smaller: 60 gives 0.
            InputAddEvent(INPUT_MOUSEWHEEL, msg.wheelDelta / 120, 0, 0, msg.x, msg.y);
            return 0;
        case MessageKind::Quit:
            return 0;
    }
    return 0;
}

// ---- States ------------------------------------------------------------------------

void Engine_Impl::System_SetStateBool(int state, bool value) {
    switch (state) {
        case ENGINE_WINDOWED: {
            // The mode cannot change while gfx.vertexArray is set, nor for a child window, which
            // is windowed by definition.
            if (gfx.vertexArray || ChildMode()) break;
            // Before graphics exist only the wish is stored; System_Initiate reads it when it
            // creates the window.
            if (!gfx.created) {
                windowed = value;
                break;
            }
            if (value == windowed) break;
            // A format rank of 0 means that mode has no usable parameters, so the switch is
            // refused unless both modes have them.
            if (!gfx.windowedParams.formatRank || !gfx.fullscreenParams.formatRank) break;
            windowed = value;
            // Parameters, colour depth, projection and view are all set before GfxRestore, so the
            // restore works from the new mode; the window itself is changed last.
            gfx.activeParams = windowed ? &gfx.windowedParams : &gfx.fullscreenParams;
            screenBpp = gfx.activeParams->formatRank < FORMAT_X8R8G8B8 ? 16 : 32;
            GfxSetProjection(windowed ? windowWidth : screenWidth, windowed ? windowHeight : screenHeight);
            gfx.view = Matrix4::Identity();
            GfxRestore();
            platform::SetWindowMode(hwnd, !windowed, gfx.windowedX, gfx.windowedY, windowWidth, windowHeight);
            break;
        }
        case ENGINE_ZBUFFER:
            if (!gfx.created) zBuffer = value;
            break;
        case ENGINE_TEXTUREFILTER:
            textureFilter = value;
            if (gfx.device) {
                // Flushing first lets geometry already batched be drawn before the filter changes.
                GfxFlush(false);
                gfx.device->SetLinearFilter(textureFilter);
            }
            break;
        case ENGINE_USESOUND:
            // Setting the same value again does nothing, so sound is not started twice. Before the
            // window exists only the flag changes, and System_Initiate starts sound later.
            if (useSound == value) break;
            useSound = value;
            if (hwnd) {
                if (useSound) SoundStart();
                else SoundStop();
            }
            break;
        case ENGINE_DONTSUSPEND: dontSuspend = value; break;
        case ENGINE_HIDEMOUSE: hideMouse = value; break;
        case ENGINE_SHOWSPLASH: showSplash = value; break;
        default: break;
    }
}

// Null removes a callback. The frame function is required by System_Start; the render, focus and
// exit functions are checked for null before each call here.
void Engine_Impl::System_SetStateFunc(int state, EngineCallback value) {
    switch (state) {
        case ENGINE_FRAMEFUNC: frameFunc = value; break;
        case ENGINE_RENDERFUNC: renderFunc = value; break;
        case ENGINE_FOCUSLOSTFUNC: focusLostFunc = value; break;
        case ENGINE_FOCUSGAINFUNC: focusGainFunc = value; break;
        case ENGINE_GFXRESTOREFUNC: gfxRestoreFunc = value; break;
        case ENGINE_EXITFUNC: exitFunc = value; break;
        default: break;
    }
}

void Engine_Impl::System_SetStateHwnd(int state, WindowHandle value) {
    // The parent can be chosen only before the window is created.
    if (state == ENGINE_HWNDPARENT && !hwnd) hwndParent = value;
}

void Engine_Impl::System_SetStateInt(int state, int value) {
    switch (state) {
        // Screen and window sizes are fixed once graphics exist; later calls are ignored without
        // an error.
        case ENGINE_SCREENWIDTH: if (!gfx.created) screenWidth = value; break;
        case ENGINE_SCREENHEIGHT: if (!gfx.created) screenHeight = value; break;
        case ENGINE_SCREENBPP: if (!gfx.created) screenBpp = value; break;
        case ENGINE_SAMPLERATE: if (!sound.loaded) sampleRate = value; break;
        // The volume is stored first, and the state number tells SoundApplyVolume which of the
        // three changed.
        case ENGINE_FXVOLUME: fxVolume = value; SoundApplyVolume(state); break;
        case ENGINE_MUSVOLUME: musVolume = value; SoundApplyVolume(state); break;
        case ENGINE_STREAMVOLUME: streamVolume = value; SoundApplyVolume(state); break;
        case ENGINE_FPS: {
            if (gfx.vertexArray) break;
            // Only crossing between negative and non-negative settings needs new device parameters
            // and a restore. Going from 30 to 60 just changes the fixed delta below.
            if (gfx.created && ((fpsSetting >= 0) != (value >= 0))) {
                gfx.windowedParams.swapCopy = true;
                if (value == ENGINE_FPS_VSYNC) {
                    gfx.windowedParams.vsync = false;  // the default interval
                    gfx.fullscreenParams.vsync = true;
                } else {
                    gfx.fullscreenParams.vsync = false;
                }
                fpsSetting = value;
                GfxRestore();
            }
            fpsSetting = value;
            // Whole milliseconds, rounded down: 60 gives 16 and 30 gives 33. Zero, negative values
            // and anything above 1000 give 0, which means no fixed rate.
            fixedDelta = value > 0 ? static_cast<uint32_t>(1000 / value) : 0;
            break;
        }
        case ENGINE_WINDOWWIDTH: if (!gfx.created) windowWidth = value; break;
        case ENGINE_WINDOWHEIGHT: if (!gfx.created) windowHeight = value; break;
        default: break;
    }
}

void Engine_Impl::System_SetStateString(int state, const wchar_t* value) {
    switch (state) {
        case ENGINE_ICON:
            // The pointer itself is kept, not a copy, so the string must outlive the engine's use
            // of it. Without a window, the icon waits for System_Initiate.
            icon = value;
            if (hwnd) ApplyIcon();
            break;
        case ENGINE_TITLE:
            platform::CopyWide(winTitle, ENGINE_STRING_CHARS, value ? value : L"");
            if (hwnd) platform::SetWindowTitle(hwnd, winTitle);
            break;
        case ENGINE_INIFILE:
            // A path that cannot be built arrives here empty, which switches ini access off: reads
            // then return their defaults and writes do nothing.
            if (value) platform::CopyWide(iniFile, ENGINE_PATH_CHARS, WrittenFilePath(value).c_str());
            else iniFile[0] = 0;
            break;
        case ENGINE_LOGFILE: {
            if (!value) {
                logFile[0] = 0;
                break;
            }
            platform::CopyWide(logFile, ENGINE_PATH_CHARS, WrittenFilePath(value).c_str());
            // Opening for writing empties an existing file, so each time this state is set the log
            // starts afresh. AppendLogLine then only adds to it.
            FILE* f = logFile[0] ? platform::OpenFile(platform::NativePath(logFile), "wb") : nullptr;
            if (!f) {
                // Without a log this is the only place that says so.
                std::fprintf(stderr, "cannot create the log file %s\n",
                             platform::WideToUtf8(logFile[0] ? logFile : value).c_str());
                // Clearing the path turns logging off, so later log calls do not keep retrying a
                // file that cannot be created.
                logFile[0] = 0;
                break;
            }
            // The byte order mark for little-endian UTF-16, matching the 16-bit units that
            // AppendLogLine writes on a little-endian machine.
            const unsigned char bom[2] = {0xFF, 0xFE};
            std::fwrite(bom, 1, 2, f);
            std::fclose(f);
            break;
        }
        default:
            break;
    }
}

bool Engine_Impl::System_GetStateBool(int state) {
    switch (state) {
        case ENGINE_WINDOWED: return windowed;
        case ENGINE_ZBUFFER: return zBuffer;
        case ENGINE_TEXTUREFILTER: return textureFilter;
        case ENGINE_USESOUND: return useSound;
        case ENGINE_DONTSUSPEND: return dontSuspend;
        case ENGINE_HIDEMOUSE: return hideMouse;
        case ENGINE_SHOWSPLASH: return showSplash;
        default: return false;
    }
}

EngineCallback Engine_Impl::System_GetStateFunc(int state) {
    switch (state) {
        case ENGINE_FRAMEFUNC: return frameFunc;
        case ENGINE_RENDERFUNC: return renderFunc;
        case ENGINE_FOCUSLOSTFUNC: return focusLostFunc;
        case ENGINE_FOCUSGAINFUNC: return focusGainFunc;
        case ENGINE_GFXRESTOREFUNC: return gfxRestoreFunc;
        case ENGINE_EXITFUNC: return exitFunc;
        default: return nullptr;
    }
}

// The window handle is null before System_Initiate and after System_Shutdown.
WindowHandle Engine_Impl::System_GetStateHwnd(int state) {
    switch (state) {
        case ENGINE_HWND: return hwnd;
        case ENGINE_HWNDPARENT: return hwndParent;
        default: return nullptr;
    }
}

int Engine_Impl::System_GetStateInt(int state) {
    switch (state) {
        case ENGINE_SCREENWIDTH: return screenWidth;
        case ENGINE_SCREENHEIGHT: return screenHeight;
        case ENGINE_SCREENBPP: return screenBpp;
        case ENGINE_SAMPLERATE: return sampleRate;
        case ENGINE_FXVOLUME: return fxVolume;
        case ENGINE_MUSVOLUME: return musVolume;
        case ENGINE_STREAMVOLUME: return streamVolume;
        // This is the requested rate; the measured one comes from Timer_GetFPS.
        case ENGINE_FPS: return fpsSetting;
        case ENGINE_POWERSTATUS: return powerStatus;
        case ENGINE_WINDOWWIDTH: return windowWidth;
        case ENGINE_WINDOWHEIGHT: return windowHeight;
        default: return 0;
    }
}

const wchar_t* Engine_Impl::System_GetStateString(int state) {
    switch (state) {
        // May be a resource number disguised as a pointer, so test it against 0xFFFF before
        // reading it as text.
        case ENGINE_ICON: return icon;
        case ENGINE_TITLE: return winTitle;
        // An unset path is reported as null, the same value that clears it in
        // System_SetStateString.
        case ENGINE_INIFILE: return iniFile[0] ? iniFile : nullptr;
        case ENGINE_LOGFILE: return logFile[0] ? logFile : nullptr;
        default: return nullptr;
    }
}

// ---- Ini files ------------------------------------------------------------------------

void Engine_Impl::Ini_SetInt(const wchar_t* section, const wchar_t* name, int value) {
    if (!iniFile[0] || !section || !name) return;
    platform::IniWrite(iniFile, section, name, platform::FormatWide(L"%d", value));
}

int Engine_Impl::Ini_GetInt(const wchar_t* section, const wchar_t* name, int def_val) {
    if (!iniFile[0] || !section || !name) return def_val;
    // Reading with an empty default makes a missing key and an empty value look alike, and both
    // give def_val.
    std::wstring value = platform::IniRead(iniFile, section, name, L"");
    if (value.size() > 255) value.resize(255);
    if (value.empty()) return def_val;
    // Parsing stops at the first character that is not part of a number: "12abc" gives 12, and
    // "abc" gives 0 rather than def_val.
    return static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
}

void Engine_Impl::Ini_SetFloat(const wchar_t* section, const wchar_t* name, float value) {
    if (!iniFile[0] || !section || !name) return;
    // Six decimals are written, so 0.0000001 is stored as 0.000000 and reads back as zero.
    platform::IniWrite(iniFile, section, name, platform::FormatWide(L"%f", static_cast<double>(value)));
}

float Engine_Impl::Ini_GetFloat(const wchar_t* section, const wchar_t* name, float def_val) {
    if (!iniFile[0] || !section || !name) return def_val;
    std::wstring value = platform::IniRead(iniFile, section, name, L"");
    if (value.size() > 255) value.resize(255);
    if (value.empty()) return def_val;
    return static_cast<float>(std::wcstod(value.c_str(), nullptr));
}

void Engine_Impl::Ini_SetString(const wchar_t* section, const wchar_t* name, const wchar_t* value) {
    if (!iniFile[0] || !section || !name) return;
    platform::IniWrite(iniFile, section, name, value ? value : L"");
}

// The result lives in one buffer shared by all calls, so copy it before the next Ini_GetString.
// The default is copied there too, so the returned pointer does not depend on def_val staying
// alive.
const wchar_t* Engine_Impl::Ini_GetString(const wchar_t* section, const wchar_t* name, const wchar_t* def_val) {
    if (!iniFile[0] || !section || !name) {
        platform::CopyWide(iniString, ENGINE_STRING_CHARS, def_val ? def_val : L"");
        return iniString;
    }
    std::wstring value = platform::IniRead(iniFile, section, name, def_val ? def_val : L"");
    platform::CopyWide(iniString, ENGINE_STRING_CHARS, value.c_str());
    return iniString;
}

// ---- Random numbers (one generator for the process) --------------------------------------

static uint32_t g_randomState = 0;

// The state is shared by the whole process. A nonzero seed gives a repeatable sequence across both
// Random_Int and Random_Float, as each call to either advances it by one step.
void Engine_Impl::Random_Seed(int seed) {
    g_randomState = seed ? static_cast<uint32_t>(seed) : platform::Clock::NowMs();
}

// Both ends are included. After Random_Seed(1), Random_Int(1, 6) moves the state to 2745024, mixes
// it to 2744979, takes the remainder 3 of 6 and returns 4.
int Engine_Impl::Random_Int(int min, int max) {
    g_randomState = g_randomState * 214013u + 2531011u;
    // Computed unsigned, because the distance between far-apart limits overflows a signed int.
    uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    // The low bits of this kind of generator repeat after short periods, and the remainder depends
    // on them, so higher bits are folded in.
    uint32_t mixed = g_randomState ^ (g_randomState >> 15);
    // A range of 0 (min..max spanning all 32-bit values) would divide by zero.
    return range ? min + static_cast<int>(mixed % range) : static_cast<int>(mixed);
}

float Engine_Impl::Random_Float(float min, float max) {
    g_randomState = g_randomState * 214013u + 2531011u;
    // The top 16 bits give 65536 possible steps. At 65535 the product is 4294967295, just under 1
    // after the division, but it rounds to 1.0 as a float, so max can be returned.
    double factor = static_cast<double>(g_randomState >> 16) * 65537.0 / 4294967296.0;
    return min + (max - min) * static_cast<float>(factor);
}

// ---- Timer ------------------------------------------------------------------------------

float Engine_Impl::Timer_GetTime() { return time; }
// The delta after the stall rule, not the raw gap; the engine time is the sum of these values.
float Engine_Impl::Timer_GetDelta() { return deltaTime; }
// The count from the last finished window, so it is 0 until the first one ends.
int Engine_Impl::Timer_GetFPS() { return fps; }

// ---- Snapshots, launching ---------------------------------------------------------------

void Engine_Impl::System_Snapshot(const wchar_t* filename) {
    std::wstring name;
    if (!filename) {
        const std::wstring pattern = WrittenFilePath(L"shot???.bmp");
        if (pattern.empty()) return;
        int count = 0;
        // The number of existing shots gives the next name: with shot000 and shot001 present, the
        // new file is shot002.bmp.
        for (const wchar_t* f = Resource_EnumFiles(pattern.c_str()); f; f = Resource_EnumFiles(nullptr)) ++count;
        wchar_t shot[32];
        std::swprintf(shot, 32, L"shot%03d.bmp", count);
        name = WrittenFilePath(shot);
    } else {
        name = filename;
    }
    // Without a graphics device there is nothing to read back, and the call ends without writing a
    // file.
    if (!gfx.device) return;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (gfx.device->ReadBackBuffer(&pixels, &w, &h) && w > 0 && h > 0)
        platform::WriteBmp(platform::NativePath(name), pixels.data(), w, h);
}

bool Engine_Impl::System_Launch(const wchar_t* url) {
    if (!url) return false;
    return platform::OpenWithDefaultHandler(url);
}

// ---- The start-up splash --------------------------------------------------------------------

namespace {
// Shared between RunSplash, which prepares them, and SplashFrame, which as a plain callback
// receives no arguments.
float g_splashClock = 0.0f;
Quad g_splashQuad{};

// Frame function of the splash: fades in for 0.25 s, holds until 1 s, fades out until 1.25 s, then
// returns true to end the loop. At 0.125 s and again at 1.125 s the alpha is 127.
bool SplashFrame() {
    Engine_Impl* e = g_engineInstance;
    g_splashClock += e->Timer_GetDelta();
    float t = g_splashClock;
    if (t >= 1.25f) return true;
    uint32_t alpha;
    if (t < 0.25f) alpha = static_cast<uint32_t>(t * 4.0f * 255.0f);
    else if (t < 1.0f) alpha = 255;
    else alpha = static_cast<uint32_t>((1.0f - (t - 1.0f) * 4.0f) * 255.0f);
    // Alpha goes into the top byte over white, so the picture keeps its colours and only its
    // opacity changes.
    for (auto& v : g_splashQuad.v) v.col = (alpha << 24) | 0xFFFFFFu;
    e->Gfx_BeginScene(nullptr);
    e->Gfx_Clear(0);
    e->Gfx_RenderQuad(&g_splashQuad);
    e->Gfx_EndScene();
    return false;
}
}  // namespace

// Borrows the engine's own loop for the splash: it swaps in its callbacks, runs System_Start until
// SplashFrame finishes, and restores the program's settings. Graphics must already be running.
void Engine_Impl::RunSplash() {
    platform::Clock::SleepMs(200);
    EngineCallback savedFrame = frameFunc, savedRender = renderFunc;
    WindowHandle savedParent = hwndParent;
    // Put aside for the splash and given back at the end; in child mode System_Start would return
    // after one frame.
    hwndParent = nullptr;
    frameFunc = SplashFrame;
    // SplashFrame draws its own scene, so the program's render function must not run during the
    // splash, neither from the loop nor from a paint message.
    renderFunc = nullptr;
    g_splashClock = 0.0f;

    TexHandle tex = Texture_Load(SPLASH_TEXTURE, 0, false);
    // The square is centred on the screen: at 800x600 it spans 336 to 464 across and 236 to 364
    // down.
    float cx = screenWidth / 2.0f, cy = screenHeight / 2.0f, half = SPLASH_SIZE / 2.0f;
    const float xs[4] = {cx - half, cx + half, cx + half, cx - half};
    const float ys[4] = {cy - half, cy - half, cy + half, cy + half};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    // The corners run clockwise from the top left, and the texture coordinates follow the same
    // order; changing one list alone would twist the picture.
    for (int i = 0; i < 4; ++i) g_splashQuad.v[i] = Vertex{xs[i], ys[i], 0.5f, 0xFFFFFFFFu, us[i], vs[i]};
    g_splashQuad.tex = tex;
    g_splashQuad.blend = BLEND_DEFAULT;

    System_Start();

    // Freed only after the loop has ended, because every splash frame draws the quad that refers
    // to it.
    Texture_Free(tex);
    frameFunc = savedFrame;
    renderFunc = savedRender;
    hwndParent = savedParent;
}
