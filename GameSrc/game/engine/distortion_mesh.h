// distortion_mesh.h — DistortionMesh: a grid of vertices laid over a texture
// rectangle; each cell can be moved or tinted and is drawn as one quad.
#pragma once

#include <cstdint>
#include <vector>

#include "engine.h"

class DistortionMesh {
public:
    DistortionMesh(int columns, int rows);
    ~DistortionMesh();
    DistortionMesh(const DistortionMesh&) = delete;
    DistortionMesh& operator=(const DistortionMesh&) = delete;

    void SetTexture(TexHandle texture) { quad.tex = texture; }
    void SetTextureRect(float x, float y, float w, float h);
    void SetBlendMode(int blend) { quad.blend = blend; }
    // Puts every vertex back on its grid node with the colour and depth.
    void Clear(uint32_t color = 0xFFFFFFFF, float z = 0.5f);

    // Moves vertex (column, row) to its grid node plus (dx, dy).
    void SetDisplacement(int column, int row, float dx, float dy);
    void SetColor(int column, int row, uint32_t color);
    // Draws every cell with the grid's top-left at (x, y).
    void Render(float x, float y);

    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }

    std::vector<Vertex> vertices;  // columns x rows, row by row
    int32_t rows, columns;
    float cellWidth = 0, cellHeight = 0;
    float tx = 0, ty = 0, width = 0, height = 0;
    Quad quad;  // texture and blend mode of the mesh

private:
    Vertex* At(int column, int row);

    Engine* engine;
};
