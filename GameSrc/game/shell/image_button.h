// image_button.h — CImageButton: a button drawn as one of two pictures of a
// texture, the normal one or the hovered one.
#pragma once

#include <cstdint>

#include "sprite.h"

class CImageButton {
public:
    // Both cells are w x h on the texture; the button sits at (x, y).
    CImageButton(TexHandle texture, float x, float y, float normalTx, float normalTy, float hoverTx,
                 float hoverTy, float w, float h, int code);

    // Hover test (strictly inside); plays "ButtonSelect" when the pointer enters.
    bool Update(float dt, float px, float py);
    // code when hovered (playing "ButtonClick"), else -1.
    int Click();
    void Draw();
    void SetAlpha(int alpha);
    void SetColour(uint32_t argb);

    Sprite normalPicture, hoverPicture;
    float x1, y1, x2, y2;
    bool hovered = false;
    float hoverTime = 0.0f;  // seconds inside since the pointer last entered
    int code;
};
