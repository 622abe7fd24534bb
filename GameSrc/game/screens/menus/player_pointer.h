// player_pointer.h — CPlayerPointer: the change-player dialog's arrow that
// glides to the selected row, with the choose button riding along on the
// other side of the row, and the delete button at the dialog's foot.
#pragma once

#include "engine/sprite.h"
#include "shell/highlight_button.h"
#include "shell/image_button.h"

class BitmapFont;

class CPlayerPointer {
public:
    // Answers of Click().
    static constexpr int DELETE = 2;
    static constexpr int CHOOSE = 1;

    static constexpr float START_Y = 112.0f;
    static constexpr float REST_DISTANCE = 3.0f;  // closer than this the arrow stays put
    static constexpr float SLOW_SPEED = 300.0f, SPEED = 400.0f, FAST_SPEED = 600.0f;  // units per second
    static constexpr float NEAR = 60.0f, FAR = 180.0f;
    static constexpr float WOBBLE_MAX = 7.0f;     // sideways bulge in the middle rows
    static constexpr float WOBBLE_SPAN = 180.0f;
    static constexpr float WOBBLE_TOP = 80.0f;    // the bulge is measured from by + 80

    // bx, by: the dialog's base point.
    CPlayerPointer(float bx, float by);

    // Glide toward targetY, bend on the way, and the buttons' hover tests;
    // true when the choose or delete button is hovered.
    bool Update(float dt, float x, float y);
    // DELETE, CHOOSE or -1.
    int Click();
    // Puts the arrow straight onto y.
    void PlaceAt(float y);
    void MoveTo(float y);
    bool Moving() const;
    void SetAlpha(int alpha);
    void Draw(const wchar_t* deleteCaption);

    float bx, by;
    Sprite arrow;
    Sprite choosePicture;
    CHighlightButton chooseButton;
    CImageButton deleteButton;
    float arrowY = START_Y, targetY = START_Y;
    bool movingUp = false;
    float wobble = 0.0f;
    BitmapFont* font = nullptr;

private:
    void FollowArrow();
};
