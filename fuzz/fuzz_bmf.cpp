// Fuzzes the .bmf reader: any bytes as a font file must load safely (or be
// refused), then measure and draw without reading or writing out of bounds.
#include "engine/bitmap_font.h"
#include "platform/graphics_device.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Set once by LLVMFuzzerInitialize, like the path below, and reused for every input.
Engine* g_engine = nullptr;
std::string g_fontPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    g_engine = engineCreate(ENGINE_VERSION);
    g_engine->System_SetStateBool(ENGINE_WINDOWED, true);
    g_engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 64);
    g_engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 64);
    g_engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    g_engine->System_SetStateBool(ENGINE_USESOUND, false);
    g_engine->System_Initiate();
    // The process id keeps parallel fuzzing processes from overwriting each other's font file.
    g_fontPath = "/tmp/fuzz_bmf_" + std::to_string(getpid()) + ".bmf";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Opening with "wb" truncates the file, so a shorter input keeps no tail of the previous one.
    FILE* file = std::fopen(g_fontPath.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // Widening char by char is enough because the path is plain ASCII.
    const std::wstring name(g_fontPath.begin(), g_fontPath.end());
    BitmapFont font(name.c_str());
    // Mixes a real line break, a backslash followed by n, and a character above U+FFFF.
    font.TextWidth(L"Ab?\n\\nz\U0001F600", true);
    font.TextHeight(L"a\nb", true);
    // EndScene runs only after a BeginScene that succeeded.
    if (g_engine->Gfx_BeginScene(nullptr)) {
        font.RenderText(10, 10, TEXT_CENTER, L"Hello\\nworld \u00e9\u20ac\U0001F600");
        font.PrintBox(0, 0, 30, 40, TEXT_CENTER | TEXT_MIDDLE, L"%s %d", L"a long word wrapped", 42);
        g_engine->Gfx_EndScene();
    }
    return 0;
}
