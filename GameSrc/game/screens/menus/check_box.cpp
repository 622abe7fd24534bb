// check_box.cpp — a check box of the options screen.
#include "screens/menus/check_box.h"

#include "shell/sound_board.h"
#include "shell/widget_hit.h"

// Shows and toggles a bool owned elsewhere: Click acts on the hover flag left by the last Update,
// and Draw reads the setting afresh through the pointer.
CCheckBox::CCheckBox(float x, float y, bool* checked, TexHandle markTexture)
    : x(x), y(y), checked(checked), mark(markTexture, 0, 0, 29, 29) {
    // Horizontally 1.5 short of the picture's middle, so the tick sits slightly right of centre.
    mark.SetHotSpot(13, 14.5f);
}

bool CCheckBox::Update(float dt, float px, float py) {
    const bool now = InsideStrict(x - HALF, y - HALF, x + HALF, y + HALF, px, py);
    if (now && !hovered) PlayGameEffect("ButtonSelect");
    hovered = now;
    return hovered;
}

bool CCheckBox::Click() {
    if (!hovered || !checked) return false;
    PlayGameEffect("ButtonClick");
    *checked = !*checked;
    return true;
}

void CCheckBox::Draw() {
    if (Checked()) mark.Render(x, y);
}
