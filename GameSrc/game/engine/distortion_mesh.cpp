// distortion_mesh.cpp — DistortionMesh: the vertex grid over a texture rectangle.
#include "distortion_mesh.h"

#include <algorithm>

namespace {

// A mesh needs two nodes per side to have a cell; the upper bound keeps a
// mistyped size in a resource script from allocating without limit.
constexpr int kMinNodes = 2;
constexpr int kMaxNodes = 1024;
// Only BLEND_ALPHABLEND and BLEND_ZWRITE carry bits here, so the mesh differs from BLEND_DEFAULT
// in writing depth.
constexpr int kMeshBlend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;

}  // namespace

// The cell size is still zero after construction, so every vertex sits at the origin until
// SetTextureRect spreads the grid.
DistortionMesh::DistortionMesh(int cols, int rowCount)
    : rows(std::clamp(rowCount, kMinNodes, kMaxNodes)),
      columns(std::clamp(cols, kMinNodes, kMaxNodes)),
      engine(engineCreate(ENGINE_VERSION)) {
    vertices.assign(static_cast<size_t>(rows) * columns, Vertex{0.0f, 0.0f, 0.5f, 0xFFFFFFFF, 0.0f, 0.0f});
    quad = Quad{};
    quad.tex = nullptr;
    quad.blend = kMeshBlend;
}

// Gives back the reference that engineCreate handed out in the constructor.
DistortionMesh::~DistortionMesh() { engine->Release(); }

Vertex* DistortionMesh::At(int column, int row) {
    if (column < 0 || column >= columns || row < 0 || row >= rows) return nullptr;
    // Row-major index: with 5 columns, column 2 of row 3 is element 3 * 5 + 2 = 17.
    return &vertices[static_cast<size_t>(row) * columns + column];
}

// Set the texture first: its size at this moment turns texels into coordinates, and a later
// SetTexture leaves them as they are. Displacements are lost, while colours and depths stay.
void DistortionMesh::SetTextureRect(float x, float y, float w, float h) {
    tx = x, ty = y, width = w, height = h;
    // A side with n nodes has n - 1 cells: 5 columns over a width of 128 give cells 32 wide.
    cellWidth = w / static_cast<float>(columns - 1);
    cellHeight = h / static_cast<float>(rows - 1);
    float texW = w, texH = h;
    if (quad.tex) {
        texW = static_cast<float>(engine->Texture_GetWidth(quad.tex, false));
        texH = static_cast<float>(engine->Texture_GetHeight(quad.tex, false));
    }
    if (texW == 0.0f) texW = 1.0f;  // an empty rectangle must not divide by zero
    if (texH == 0.0f) texH = 1.0f;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            Vertex* v = At(j, i);
            // With x = 64, cells 32 wide and a texture 256 wide, column 1 gets (64 + 32) / 256 =
            // 0.375.
            v->tx = (x + static_cast<float>(j) * cellWidth) / texW;
            v->ty = (y + static_cast<float>(i) * cellHeight) / texH;
            v->x = static_cast<float>(j) * cellWidth;
            v->y = static_cast<float>(i) * cellHeight;
        }
    }
}

void DistortionMesh::Clear(uint32_t color, float z) {
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            Vertex* v = At(j, i);
            v->x = static_cast<float>(j) * cellWidth;
            v->y = static_cast<float>(i) * cellHeight;
            v->col = color;
            v->z = z;
        }
    }
}

void DistortionMesh::SetDisplacement(int column, int row, float dx, float dy) {
    if (Vertex* v = At(column, row)) {
        // Measured from the grid node, not from the current place, so repeated calls do not add
        // up.
        v->x = static_cast<float>(column) * cellWidth + dx;
        v->y = static_cast<float>(row) * cellHeight + dy;
    }
}

void DistortionMesh::SetColor(int column, int row, uint32_t color) {
    if (Vertex* v = At(column, row)) v->col = color;
}

void DistortionMesh::Render(float x, float y) {
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < columns; ++j) {
            const Vertex* corners[4] = {At(j, i), At(j + 1, i), At(j + 1, i + 1), At(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                // The shift goes into the copy, so the stored grid stays relative to (0, 0).
                quad.v[k] = *corners[k];
                quad.v[k].x += x;
                quad.v[k].y += y;
            }
            engine->Gfx_RenderQuad(&quad);
        }
    }
}
