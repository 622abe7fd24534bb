// What the widgets draw, counted on the engine's recording device.
#include <gtest/gtest.h>

#include "engine.h"
#include "platform/graphics_device.h"
#include "shell/highlight_button.h"
#include "shell/tooltip_box.h"

namespace {

// Runs a real engine on the recording graphics device, so a test can check a widget by the number
// of primitives it draws instead of by pixels. Each test gets its own engine from SetUp; TearDown
// puts the backend choice back to OpenGL, because that choice is made through a free function and
// does not end with the engine.
class WidgetsDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        engine = engineCreate(ENGINE_VERSION);
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        engine->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
        engine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
        engine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        engine->System_SetStateBool(ENGINE_USESOUND, false);
        ASSERT_TRUE(engine->System_Initiate());
    }
    void TearDown() override {
        engine->System_Shutdown();
        engine->Release();
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // Quads drawn by one frame's drawing.
    template <typename Draw>
    int QuadsDrawn(Draw draw) {
        engine->Gfx_BeginScene();
        // The counters are cleared after the scene begins and read after it ends, so the result
        // covers what the drawing adds, including quads still queued when the scene is closed.
        engine->Gfx_GetDevice()->ResetCounters();
        draw();
        engine->Gfx_EndScene();
        return engine->Gfx_GetDevice()->Counters().primitivesDrawn;
    }

    Engine* engine = nullptr;
};

TEST_F(WidgetsDrawTest, TooltipShowsOnlyInTheFramesItIsRequested) {
    CTooltipBox tooltip;
    tooltip.Show(100, 100, L"Wheat");
    EXPECT_EQ(QuadsDrawn([&] { tooltip.Draw(); }), 3);  // top, middle, bottom
    EXPECT_EQ(QuadsDrawn([&] { tooltip.Draw(); }), 0);  // not requested again

    tooltip.Show(100, 100, L"Wheat");
    tooltip.Hide();
    EXPECT_EQ(QuadsDrawn([&] { tooltip.Draw(); }), 0);
}

TEST_F(WidgetsDrawTest, HighlightIsDrawnOnlyWhileHovered) {
    CHighlightButton button(nullptr, 10, 10, 0, 0, 50, 50, 1, true);
    EXPECT_EQ(button.highlight.GetColor(), HIGHLIGHT_ADDITIVE_COLOUR);
    EXPECT_EQ(button.highlight.GetBlendMode(), 0);

    // The button covers 10 to 60 on both axes, so (0, 0) lies outside it and (30, 30) inside.
    button.Update(0.1f, 0, 0);
    EXPECT_EQ(QuadsDrawn([&] { button.Draw(); }), 0);
    button.Update(0.1f, 30, 30);
    EXPECT_EQ(QuadsDrawn([&] { button.Draw(); }), 1);
}

}  // namespace
