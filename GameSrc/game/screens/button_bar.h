// button_bar.h — CButtonBar: the row of big sign buttons standing on the
// bottom edge of the map and of the garage. The bar slides in from below the
// screen when its screen is entered and out again when a page covers it; each
// button's icon plays its little animation once when the pointer arrives.
// CMapButtonBar and CGarageButtonBar give it their buttons.
#pragma once

#include <memory>
#include <vector>

#include "engine/frame_animation.h"
#include "engine/sprite.h"

class BitmapFont;

// One button of a bar: where it stands, how it is hit and drawn.
struct BarButtonLayout {
    const wchar_t* captionKey;  // localized caption
    float x;
    float hitWidth;
    float speed;                // slide speed, units per second
    float plateX, plateY, plateW, plateH;  // background cell on the bar's plate texture
    bool garageIcons;           // icon from "garage_buttons_anim_tex" instead of the bar's own
    int firstFrame, lastFrame;  // the icon's frames
    float iconOffsetX;
    float captionX, captionY, captionW, captionH;  // caption box relative to the button
    float captionScale;
};

struct BarButton {
    std::unique_ptr<Sprite> plate;
    std::unique_ptr<FrameAnimation> icon;
    const BarButtonLayout* layout = nullptr;
    float x = 0.0f, y = 0.0f;
    float restY = 0.0f, offY = 0.0f;
    bool hovered = false;
};

class CButtonBar {
public:
    static constexpr float SCREEN_H = 768.0f;
    static constexpr float BAR_HEIGHT = 26.0f;     // the height value of the hit test
    static constexpr float BAR_RISE = 94.0f;       // the buttons' drawing reaches this far above the hit band
    static constexpr float REST_Y = SCREEN_H - BAR_HEIGHT - BAR_RISE;  // 648
    static constexpr float OFF_Y = SCREEN_H;
    static constexpr float HIT_ABOVE = 40.0f;      // the hit band starts this far above the rise line
    static constexpr float WIDE_HIT_WIDTH = 168.0f;  // these buttons start one unit to the right
    static constexpr float ICON_Y = BAR_RISE - 2.0f; // icons are drawn at (x + offset, y + 92)
    static constexpr float ICON_FPS = 25.0f;
    static constexpr float PLATE_Y = 92.0f;        // plates stand under the sign boards at the bottom edge

    // Textures come from the game's resource manager: plates from plateTexture,
    // icons from iconTexture with iconFrames (or the garage's icons).
    CButtonBar(const wchar_t* plateTexture, const wchar_t* iconTexture, const wchar_t* iconFrames,
               const BarButtonLayout* layouts, int count);
    virtual ~CButtonBar();

    // Icons to their first frame, nothing hovered, every button below the screen, sliding in.
    void Reset();
    // Every button at its resting place, sliding out toward the bottom edge.
    void SlideOut();
    // Slide only (no hover test): moves the buttons by seconds of sliding.
    void Slide(float seconds);
    // Slide, hover tests and icon animations; true when a button is under the pointer.
    bool Update(float dt, float x, float y);
    // The lowest hovered button, or -1.
    int HoveredButton() const;
    // A click on the bar: the hovered button (playing "ButtonClick"), or -1.
    int Click();
    void Draw();

    // Whether (x, y) hits button i placed at its current y.
    bool Hits(int i, float x, float y) const;
    bool SlidingIn() const { return slidingIn; }
    int Count() const { return static_cast<int>(buttons.size()); }

    std::vector<BarButton> buttons;
    BitmapFont* font = nullptr;
    bool slidingIn = true;
};
