// drawing_fixture.h — a headless engine for the drawing-helper tests, with
// access to the quads queued in the current batch and to the drawn pixels.
#pragma once

#include "engine/engine_impl.h"
#include "platform/files.h"
#include "platform/graphics_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class DrawingTest : public ::testing::Test {
protected:
    // pixels: the OpenGL device (offscreen); else the recording device.
    void StartEngine(bool pixels = false, int width = 256, int height = 128);
    void TearDown() override;

    // A texture of w x h pixels, every pixel argb (image size w x h).
    TexHandle MakeTexture(int w, int h, uint32_t argb = 0xFFFFFFFF);
    // Quads queued since the scene began (one batch: one texture, one blend mode).
    std::vector<Quad> QueuedQuads() const;
    // Ends the scene and returns the back buffer (ARGB rows, top first).
    std::vector<uint32_t> EndSceneAndRead(int* width, int* height);
    // The engine log of this test, as UTF-8.
    std::string LogText() const;
    // A file path in the program folder (where the test binary lives).
    std::string ProgramFolderPath(const std::wstring& name) const;

    Engine_Impl* engine = nullptr;
};

// Writes PNG bytes of w x h ARGB pixels to a file; true on success.
bool WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb);

// Little-endian builder for .bmf fixtures.
struct BmfBuilder {
    std::string bytes;
    BmfBuilder& Int(int32_t v);
    BmfBuilder& Text(const std::string& s);
    // A glyph record: id, x, y, w, h, xoff, yoff, advance, page, channel 0.
    BmfBuilder& Glyph(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t xoff, int32_t yoff,
                      int32_t advance, int32_t page = 0);
    bool Save(const std::string& path) const;
};
