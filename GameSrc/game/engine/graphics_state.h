// graphics_state.h — the graphics service's members of Engine_Impl.
#pragma once

#include "engine.h"
#include "../platform/graphics_device.h"

#include <string>

// Limits of the dynamic vertex buffer.
constexpr int VERTEX_BUFFER_SIZE = 4000;
constexpr int MAX_QUADS_PER_BATCH = VERTEX_BUFFER_SIZE / 4;    // 1000
constexpr int MAX_TRIPLES_PER_BATCH = VERTEX_BUFFER_SIZE / 3;  // 1333
constexpr int MAX_LINES_PER_BATCH = VERTEX_BUFFER_SIZE / 2;    // 2000
constexpr int QUAD_INDEX_COUNT = MAX_QUADS_PER_BATCH * 6;      // 6000

// Display format ranks: 1 R5G6B5, 2 X1R5G5B5, 3 A1R5G5B5, 4 X8R8G8B8, 5 A8R8G8B8, 0 other.
constexpr int FORMAT_X8R8G8B8 = 4;

// One per texture made by Texture_Load: the image's own size, before rounding.
struct TextureRecord {
    TexHandle tex = nullptr;
    int width = 0;
    int height = 0;
    TextureRecord* next = nullptr;
};

struct TargetRecord {
    int width = 0;
    int height = 0;
    TexHandle tex = nullptr;
    bool depth = false;  // has its own depth surface
    TargetRecord* next = nullptr;
};

struct PresentParams {
    int width = 0;
    int height = 0;
    int formatRank = 0;  // 0: no back-buffer format yet
    bool windowed = false;
    bool depth = false;
    bool swapCopy = false;
    bool vsync = false;
};

// An effect file: one GLSL pixel shader with its parameters, drawn in one pass.
struct EffectObject {
    ShaderObject shader;
    std::string technique;
    TexHandle texture = nullptr;  // the texture parameter, on stage 1
};

struct GraphicsState {
    GraphicsDevice* device = nullptr;
    bool created = false;  // the device object exists
    PresentParams windowedParams;
    PresentParams fullscreenParams;
    PresentParams* activeParams = nullptr;
    int windowedX = 0, windowedY = 0;  // windowed rectangle position
    int fullscreenFormatRank = FORMAT_X8R8G8B8;

    TargetHandle currentTarget = nullptr;
    Matrix4 view = Matrix4::Identity();
    Matrix4 projection = Matrix4::Identity();

    // Batch state: vertexArray is non-null exactly while a scene is in progress.
    Vertex* vertexArray = nullptr;
    int primCount = 0;
    int primType = PRIM_QUADS;
    int blendMode = BLEND_DEFAULT;
    TexHandle texture = nullptr;
    // Every quad of the open batch maps texels one to one onto whole pixels.
    bool batchTexelExact = true;

    ShaderHandle pixelShader = nullptr;
    ShaderHandle vertexShader = nullptr;
    FxHandle effect = nullptr;

    TextureRecord* textures = nullptr;
    TargetRecord* targets = nullptr;
};
