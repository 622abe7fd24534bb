// engine_fixture.h — starts and stops the engine for a test, headless.
#pragma once

#include "engine/engine_impl.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/window.h"

#include <gtest/gtest.h>

// Owns one engine per test: a test calls StartEngine first, which picks the device kind and brings
// the engine up without splash or sound, then draws through engine and checks the result through
// Device(). TearDown also resets the clock and the backend choice, which are static and would
// otherwise carry over into the next test.
class EngineTest : public ::testing::Test {
protected:
    // recording: a device that draws nothing but counts (no pixels).
    void StartEngine(bool recording = true, int width = 800, int height = 600) {
        // The backend has to be chosen before the engine is created and initiated; TearDown puts
        // OpenGL back.
        platform::SelectGraphicsBackend(recording ? platform::GraphicsBackend::Recording
                                                  : platform::GraphicsBackend::OpenGL);
        engine = static_cast<Engine_Impl*>(engineCreate(ENGINE_VERSION));
        ASSERT_NE(engine, nullptr);
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        engine->System_SetStateInt(ENGINE_WINDOWWIDTH, width);
        engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, height);
        engine->System_SetStateInt(ENGINE_SCREENWIDTH, width);
        engine->System_SetStateInt(ENGINE_SCREENHEIGHT, height);
        engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        engine->System_SetStateBool(ENGINE_USESOUND, false);
        engine->System_SetStateString(ENGINE_LOGFILE, L"engine_test.log");
        ASSERT_TRUE(engine->System_Initiate()) << "initiate failed";
    }

    void TearDown() override {
        // The null check lets a test call TearDown itself, to start a second engine, and still
        // have it run again at the end.
        if (engine) {
            engine->System_Shutdown();
            engine->Release();
            engine = nullptr;
        }
        platform::Clock::SetVirtual(false);
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // Valid between StartEngine and TearDown, as it dereferences engine.
    GraphicsDevice* Device() { return engine->Gfx_GetDevice(); }

    Engine_Impl* engine = nullptr;
};

// A quad covering (x0, y0)-(x1, y1) with texture coordinates 0..u, 0..v.
inline Quad MakeQuad(float x0, float y0, float x1, float y1, TexHandle tex = nullptr,
                     int blend = BLEND_DEFAULT, uint32_t color = 0xFFFFFFFF, float u = 1, float v = 1) {
    // Corners run top left, top right, bottom right, bottom left, all at depth 0.5.
    Quad q{};
    q.v[0] = Vertex{x0, y0, 0.5f, color, 0, 0};
    q.v[1] = Vertex{x1, y0, 0.5f, color, u, 0};
    q.v[2] = Vertex{x1, y1, 0.5f, color, u, v};
    q.v[3] = Vertex{x0, y1, 0.5f, color, 0, v};
    q.tex = tex;
    q.blend = blend;
    return q;
}
