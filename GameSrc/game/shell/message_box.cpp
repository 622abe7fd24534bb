// message_box.cpp — the OK message box.
#include "shell/message_box.h"

#include "bitmap_font.h"
#include "resource_manager.h"
#include "shell/game_globals.h"
#include "shell/widget_hit.h"
#include "shell/yes_no_dialog.h"

namespace {

// Draws a message over a picture with one OK button; Show opens the box, and a click that the
// button answers closes it. Without a resource manager the texture is null and no text is drawn.
TexHandle BoxTexture() {
    return gResourceManager ? gResourceManager->GetTexture(L"yes_tex", 0) : nullptr;
}

}  // namespace

// The button is built from picture, x and y, so those members must stay declared before it.
CMessageBox::CMessageBox()
    : picture(BoxTexture(), 1, 1, MESSAGE_BOX_WIDTH, MESSAGE_BOX_HEIGHT),
      x(512.0f - MESSAGE_BOX_WIDTH / 2),
      y(384.0f - MESSAGE_BOX_HEIGHT / 2),
      okButton(picture.GetTexture(), x + 304, y + 150, 355, 1, 50, 50, 0) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CMessageBox::Show(const wchar_t* text) {
    message = text ? text : L"";
    open = true;
}

bool CMessageBox::Update(float dt, float px, float py) {
    return okButton.Update(dt, px, py);
}

int CMessageBox::Click() {
    if (okButton.Click() != NO_ANSWER) open = false;
    return 0;
}

void CMessageBox::Draw() {
    picture.Render(x, y);
    if (font) {
        font->SetColor(DIALOG_TEXT_COLOUR);
        font->scale = DIALOG_TEXT_SCALE;
        // The message goes in as an argument, so a percent sign in it is not read as a format.
        font->PrintBox(x + 35, y + 40, 280, 130, DIALOG_TEXT_ALIGN, L" %s ", message.c_str());
        font->SetColor(0xFFFFFFFF);
    }
    okButton.Draw();
}
