// sprite.cpp — Sprite: rectangle, hot spot, flips and the three ways to draw.
#include "sprite.h"

#include <utility>

namespace {

// Builds and draws one textured quad whose four corners are kept between calls. The setters write
// texture coordinates, colours and depth into the quad straight away, while each drawing call
// overwrites only the corner positions and passes the quad to the engine. Texture coordinates are
// pixels divided by the remembered texture size, so that size has to be current before they are
// computed. Flips live in those coordinates as swapped corners, and the flip flags record which
// swaps are in force. Code that rewrites the coordinates unflipped must therefore swap them again
// afterwards.
constexpr float kNoRotation = 0.01f;  // below this many radians no trigonometry
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr float kDefaultZ = 0.5f;

// Texture size as created, or 1 when there is none (texture coordinates are
// then the rectangle itself).
float TextureSize(Engine* engine, TexHandle texture, bool width) {
    if (!texture) return 1.0f;
    const int size = width ? engine->Texture_GetWidth(texture, false) : engine->Texture_GetHeight(texture, false);
    // A size of zero or less also becomes 1, because the result is used as a divisor.
    return size > 0 ? static_cast<float>(size) : 1.0f;
}

}  // namespace

Sprite::Sprite(TexHandle texture, float x, float y, float w, float h)
    : tx(x), ty(y), width(w), height(h), engine(engineCreate(ENGINE_VERSION)) {
    // Both sizes must be known before SetTexCoords below, which divides by them.
    texWidth = TextureSize(engine, texture, true);
    texHeight = TextureSize(engine, texture, false);
    quad.tex = texture;
    quad.blend = BLEND_DEFAULT;
    for (Vertex& v : quad.v) {
        v.x = v.y = 0.0f;
        v.z = kDefaultZ;
        v.col = kWhite;
    }
    SetTexCoords(x, y, w, h);
}

// The copied hot spot and texture coordinates may already be mirrored, so the flip flags have to
// come along with them. The engine reference is taken anew because each sprite's destructor
// releases its own.
Sprite::Sprite(const Sprite& other)
    : quad(other.quad), tx(other.tx), ty(other.ty), width(other.width), height(other.height),
      texWidth(other.texWidth), texHeight(other.texHeight), hotX(other.hotX), hotY(other.hotY),
      flipX(other.flipX), flipY(other.flipY), flipHotSpot(other.flipHotSpot),
      engine(engineCreate(ENGINE_VERSION)) {}

Sprite& Sprite::operator=(const Sprite& other) {
    // Everything but the engine reference, which stays this sprite's own.
    if (this != &other) {
        quad = other.quad;
        tx = other.tx, ty = other.ty, width = other.width, height = other.height;
        texWidth = other.texWidth, texHeight = other.texHeight;
        hotX = other.hotX, hotY = other.hotY;
        flipX = other.flipX, flipY = other.flipY, flipHotSpot = other.flipHotSpot;
    }
    return *this;
}

Sprite::~Sprite() {
    if (engine) engine->Release();
}

void Sprite::Render(float x, float y) {
    // Each edge is rounded by itself, so the drawn width can differ from width by a pixel: with x
    // 10.5, width 5 and hot spot 0 the edges are 10 and 16. In return, sprites that share an edge
    // coordinate meet without a gap.
    const float left = RoundHalfEven(x - hotX);
    const float top = RoundHalfEven(y - hotY);
    const float right = RoundHalfEven(x + width - hotX);
    const float bottom = RoundHalfEven(y + height - hotY);
    quad.v[0].x = left, quad.v[0].y = top;
    quad.v[1].x = right, quad.v[1].y = top;
    quad.v[2].x = right, quad.v[2].y = bottom;
    quad.v[3].x = left, quad.v[3].y = bottom;
    engine->Gfx_RenderQuad(&quad);
}

namespace {

// Places the corners (x1, y1) .. (x2, y2), taken relative to (x, y), rotated by rot.
void PlaceCorners(Quad& quad, float x, float y, float rot, float x1, float y1, float x2, float y2) {
    // Leaving out the rotation at the limit shifts a corner 100 pixels from the hot spot by about
    // one pixel.
    if (rot > kNoRotation || rot < -kNoRotation) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        // With y growing downwards, a positive angle turns the sprite clockwise on the screen.
        quad.v[0].x = x + x1 * c - y1 * s, quad.v[0].y = y + x1 * s + y1 * c;
        quad.v[1].x = x + x2 * c - y1 * s, quad.v[1].y = y + x2 * s + y1 * c;
        quad.v[2].x = x + x2 * c - y2 * s, quad.v[2].y = y + x2 * s + y2 * c;
        quad.v[3].x = x + x1 * c - y2 * s, quad.v[3].y = y + x1 * s + y2 * c;
    } else {
        quad.v[0].x = x + x1, quad.v[0].y = y + y1;
        quad.v[1].x = x + x2, quad.v[1].y = y + y1;
        quad.v[2].x = x + x2, quad.v[2].y = y + y2;
        quad.v[3].x = x + x1, quad.v[3].y = y + y2;
    }
}

}  // namespace

void Sprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
    if (vscale == 0.0f) vscale = hscale;
    // Corner offsets are measured from the hot spot, which makes it the fixed point of scaling and
    // rotation. Width 32, hot spot 16 and scale 2 give -32 and 32.
    const float x1 = -hotX * hscale;
    const float y1 = -hotY * vscale;
    const float x2 = (width - hotX) * hscale;
    const float y2 = (height - hotY) * vscale;
    PlaceCorners(quad, x, y, rot, x1, y1, x2, y2);
    engine->Gfx_RenderQuad(&quad);
}

void Sprite::RenderExSnapped(float x, float y, float rot, float hscale, float vscale) {
    if (vscale == 0.0f) vscale = hscale;
    // Rounding comes before the rotation, so the corners of a rotated sprite can still fall
    // between pixels.
    const float x1 = RoundHalfEven(-hotX * hscale);
    const float y1 = RoundHalfEven(-hotY * vscale);
    const float x2 = RoundHalfEven((width - hotX) * hscale);
    const float y2 = RoundHalfEven((height - hotY) * vscale);
    PlaceCorners(quad, RoundHalfEven(x), RoundHalfEven(y), rot, x1, y1, x2, y2);
    engine->Gfx_RenderQuad(&quad);
}

void Sprite::SetTexture(TexHandle texture) {
    quad.tex = texture;
    const float newWidth = TextureSize(engine, texture, true);
    const float newHeight = TextureSize(engine, texture, false);
    if (newWidth != texWidth || newHeight != texHeight) {
        // Keep the rectangle's pixels: coordinates are pixels / texture size.
        for (Vertex& v : quad.v) {
            // Going from a texture 256 wide to one 512 wide turns 0.5 into 0.25, which is pixel
            // 128 in both. Scaling each corner in place leaves any flip intact.
            v.tx *= texWidth / newWidth;
            v.ty *= texHeight / newHeight;
        }
        texWidth = newWidth;
        texHeight = newHeight;
    }
}

void Sprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize) {
    tx = x;
    ty = y;
    // Without adjustSize the drawn size stays, and the new rectangle is stretched or shrunk to fit
    // it.
    if (adjustSize) {
        width = w;
        height = h;
    }
    SetTexCoords(x, y, w, h);
    ReapplyFlip();
}

void Sprite::SetTexCoords(float x, float y, float w, float h) {
    // On a texture 256 wide, x 64 and w 32 give 0.25 and 0.375.
    const float left = x / texWidth, top = y / texHeight;
    const float right = (x + w) / texWidth, bottom = (y + h) / texHeight;
    quad.v[0].tx = left, quad.v[0].ty = top;
    quad.v[1].tx = right, quad.v[1].ty = top;
    quad.v[2].tx = right, quad.v[2].ty = bottom;
    quad.v[3].tx = left, quad.v[3].ty = bottom;
}

namespace {

void SwapTexCoords(Vertex& a, Vertex& b) {
    std::swap(a.tx, b.tx);
    std::swap(a.ty, b.ty);
}

// Swaps left and right corners; a second call restores them, so callers must track whether it is
// in force.
void MirrorX(Quad& quad) {
    SwapTexCoords(quad.v[0], quad.v[1]);
    SwapTexCoords(quad.v[3], quad.v[2]);
}

void MirrorY(Quad& quad) {
    SwapTexCoords(quad.v[0], quad.v[3]);
    SwapTexCoords(quad.v[1], quad.v[2]);
}

}  // namespace

void Sprite::ReapplyFlip() {
    if (flipX) MirrorX(quad);
    if (flipY) MirrorY(quad);
}

void Sprite::SetColor(uint32_t color, int vertex) {
    if (vertex >= 0 && vertex < 4) {
        // An index of 4 or more changes nothing.
        quad.v[vertex].col = color;
    } else if (vertex < 0) {
        for (Vertex& v : quad.v) v.col = color;
    }
}

void Sprite::SetZ(float z, int vertex) {
    if (vertex >= 0 && vertex < 4) {
        quad.v[vertex].z = z;
    } else if (vertex < 0) {
        for (Vertex& v : quad.v) v.z = z;
    }
}

void Sprite::SetFlip(bool x, bool y, bool hotSpot) {
    // The hot spot is kept mirrored exactly while the hot-spot flag and a flip
    // are both on: take back the old mirroring, then apply the new one.
    if (flipHotSpot) {
        // This needs the old flags, so it runs before they are updated below. Mirroring is its own
        // inverse while width is unchanged: at width 32, hot spot 10 becomes 22 and then 10 again.
        if (flipX) hotX = width - hotX;
        if (flipY) hotY = height - hotY;
    }
    flipHotSpot = hotSpot;
    if (flipHotSpot) {
        if (x) hotX = width - hotX;
        if (y) hotY = height - hotY;
    }
    // The coordinates are swapped only when the flag changes, since repeating the swap would undo
    // the flip.
    if (x != flipX) {
        MirrorX(quad);
        flipX = x;
    }
    if (y != flipY) {
        MirrorY(quad);
        flipY = y;
    }
}
