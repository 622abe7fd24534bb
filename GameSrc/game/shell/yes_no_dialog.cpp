// yes_no_dialog.cpp — the confirmation dialog.
#include "shell/yes_no_dialog.h"

#include "bitmap_font.h"
#include "resource_manager.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"

namespace {

constexpr int YES_CODE = 1, NO_CODE = 0;

TexHandle DialogTexture() {
    return gResourceManager ? gResourceManager->GetTexture(L"yes_no_tex", 0) : nullptr;
}

}  // namespace

// Members are built in declaration order, so picture, x and y must stay declared before the
// buttons that read them. With the 355 x 200 picture the corner lands at 512 - 177.5 = 334.5 and
// 384 - 100 = 284.
CYesNoDialog::CYesNoDialog()
    : picture(DialogTexture(), 1, 1, YES_NO_WIDTH, YES_NO_HEIGHT),
      x(512.0f - YES_NO_WIDTH / 2),
      y(384.0f - YES_NO_HEIGHT / 2),
      yesButton(picture.GetTexture(), x + 305, y + 150, 356, 52, 50, 50, YES_CODE),
      noButton(picture.GetTexture(), x, y + 150, 356, 1, 50, 50, NO_CODE) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CYesNoDialog::Show(const wchar_t* text) {
    question = text ? text : L"";
    open = true;
    yesButton.ResetHover();
    noButton.ResetHover();
}

bool CYesNoDialog::Update(float dt, float px, float py) {
    // Both results are taken before they are combined; a direct || would skip the No button's
    // update while the pointer is over Yes.
    const bool overYes = yesButton.Update(dt, px, py);
    const bool overNo = noButton.Update(dt, px, py);
    return overYes || overNo;
}

int CYesNoDialog::Click() {
    int answer = NO_ANSWER;
    if (noButton.Click() != NO_ANSWER) {
        open = false;
        answer = NO_CODE;
    }
    // Checked last, so Yes wins if both buttons report a hit.
    if (yesButton.Click() != NO_ANSWER) {
        open = false;
        answer = YES_CODE;
    }
    return answer;
}

void CYesNoDialog::Draw() {
    picture.Render(x, y);
    if (font) {
        font->SetColor(DIALOG_TEXT_COLOUR);
        font->scale = DIALOG_TEXT_SCALE;
        font->PrintBox(x + 35, y + 40, 280, 130, DIALOG_TEXT_ALIGN, L"%s", question.c_str());
        // Puts the font back to opaque white, since the resource manager's font may be used
        // elsewhere.
        font->SetColor(0xFFFFFFFF);
    }
    yesButton.Draw();
    noButton.Draw();
}
