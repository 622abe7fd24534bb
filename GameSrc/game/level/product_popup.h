// product_popup.h — CProductPopup: the icon of a product that rises from the
// place it was made or picked, fading in, then holds and fades out. Two or
// more units show a multiplier sign ("x2", "x3") beside the icon.
#pragma once

#include "engine/animation.h"
#include "level/product_catalog.h"

class CProductPopup {
public:
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr int ICON_FRAMES = CProductCatalog::MAX_PRODUCTS;
    static constexpr float RISE_SECONDS = 0.5f;
    static constexpr float RISE_HEIGHT = 40.0f;  // pixels risen while fading in
    static constexpr float HOLD_SECONDS = 0.2f;
    static constexpr float FADE_RATE = 300.0f;   // alpha units per second
    static constexpr float SIGN_WIDTH = 32.0f, SIGN_HEIGHT = 24.0f;
    static constexpr int SIGN_FRAMES = 2;        // "x2" and "x3"
    static constexpr float SIGN_X = 22.0f, SIGN_Y = 4.0f;  // beside the icon's centre

    // The icon sheet "type_tex" and the sign "multiply_tex" from the game's
    // resource manager.
    CProductPopup();

    // Shows count units of type rising from (x, y), the icon's centre.
    void Start(ProductType type, int count, float x, float y);
    void Update(float dt);
    void Draw();
    bool IsShowing() const { return showing; }

    bool showing = false;
    ProductType type = 0;
    int count = 0;
    float startX = 0.0f, startY = 0.0f;
    float time = 0.0f;      // seconds since the start
    float alpha = 0.0f;     // 0..255
    Animation icon;
    Animation sign;
};
