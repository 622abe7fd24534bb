// sprite.h — Sprite: a textured rectangle with a hot spot, colours, depth,
// blend mode and flipping, drawn as one quad through the engine's batch.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine.h"

// Every rounding of the drawing helpers goes to the nearest integer with ties
// to even (the processor's default rounding), so 0.5 -> 0 and 1.5 -> 2.
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

class Sprite {
public:
    // The texture may be null (the sprite then draws untextured).
    Sprite(TexHandle texture, float tx, float ty, float width, float height);
    Sprite(const Sprite& other);
    Sprite& operator=(const Sprite& other);
    virtual ~Sprite();

    // Draws with the hot spot at (x, y), unrotated and unscaled, on whole pixels.
    void Render(float x, float y);
    // Rotated by rot radians and scaled; vscale 0 means vscale = hscale.
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
    // As RenderEx, with the scaled corner offsets and the position rounded first.
    void RenderExSnapped(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);

    // Changes the texture and keeps the rectangle's pixels.
    void SetTexture(TexHandle texture);
    void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
    // vertex -1 sets all four corners.
    void SetColor(uint32_t color, int vertex = -1);
    void SetZ(float z, int vertex = -1);
    void SetFlip(bool x, bool y, bool hotSpot = false);

    void SetHotSpot(float x, float y) { hotX = x; hotY = y; }
    void SetBlendMode(int blend) { quad.blend = blend; }

    TexHandle GetTexture() const { return quad.tex; }
    uint32_t GetColor(int vertex = 0) const { return quad.v[vertex].col; }
    float GetZ(int vertex = 0) const { return quad.v[vertex].z; }
    int GetBlendMode() const { return quad.blend; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

    // Corners top-left, top-right, bottom-right, bottom-left of the unrotated sprite.
    Quad quad;
    float tx, ty;                 // top-left of the rectangle on the texture, in pixels
    float width, height;          // rectangle size (drawn size at scale 1)
    float texWidth, texHeight;    // texture size as created (1 x 1 without texture)
    float hotX = 0, hotY = 0;     // drawn at the position; centre of rotation and scale
    bool flipX = false, flipY = false, flipHotSpot = false;

protected:
    // Texture coordinates of the unflipped rectangle (x, y, w, h) on the texture.
    void SetTexCoords(float x, float y, float w, float h);
    // Sets the flips again after the texture coordinates were rewritten unflipped.
    void ReapplyFlip();

    Engine* engine;
};
