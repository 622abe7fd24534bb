// graphics_device.cpp — choosing the device backend.
#include "graphics_device.h"

GraphicsDevice* MakeGLDevice();
GraphicsDevice* MakeRecordingDevice();

Matrix4 Matrix4::Identity() {
    // The empty braces zero all sixteen floats, so the loop only has to write the diagonal.
    Matrix4 r{};
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

namespace platform {

namespace {
GraphicsBackend g_backend = GraphicsBackend::OpenGL;
}

void SelectGraphicsBackend(GraphicsBackend backend) { g_backend = backend; }
GraphicsBackend SelectedGraphicsBackend() { return g_backend; }

GraphicsDevice* CreateGraphicsDevice() {
    // The choice is read on each call, so switching it leaves existing devices alone.
    return g_backend == GraphicsBackend::Recording ? MakeRecordingDevice() : MakeGLDevice();
}

int RoundUpPowerOfTwo(int n) {
    // For n = 5, p goes 1, 2, 4, 8; n <= 1 gives 1. The 1 << 30 cap keeps the shift from
    // overflowing int.
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

}  // namespace platform
