// matrix_math.h — the few matrix helpers the graphics service and devices need
// (row-vector convention: a point p becomes p * M).
#pragma once

#include "graphics_device.h"

#include <cmath>

inline Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

inline Matrix4 MatrixScaling(float x, float y, float z) {
    Matrix4 r = Matrix4::Identity();
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

inline Matrix4 MatrixTranslation(float x, float y, float z) {
    Matrix4 r = Matrix4::Identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

inline Matrix4 MatrixRotationZ(float angle) {
    Matrix4 r = Matrix4::Identity();
    float c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

// Left-handed orthographic projection of the box l..r, b..t, zn..zf onto clip space (depth 0..1).
inline Matrix4 MatrixOrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf) {
    Matrix4 m = Matrix4::Identity();
    m.m[0][0] = 2.0f / (r - l);
    m.m[1][1] = 2.0f / (t - b);
    m.m[2][2] = 1.0f / (zf - zn);
    m.m[3][0] = (l + r) / (l - r);
    m.m[3][1] = (t + b) / (b - t);
    m.m[3][2] = zn / (zn - zf);
    return m;
}
