// comics_caption.cpp — the caption line's fades and drawing.
#include "screens/comics/comics_caption.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "shell/game_globals.h"
#include "shell/texts.h"

// Fades one caption in or out and prints it with a prompt below, both at the same alpha. Show and
// FadeOut only set flags; alpha moves in Update, so nothing becomes visible until that has run.
// The text pointer is borrowed, and Clear drops it.
CComicsCaption::CComicsCaption() {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CComicsCaption::Clear() {
    text = nullptr;
    alpha = 0.0f;
    fadingIn = fadingOut = false;
}

// Alpha is kept, so a text shown halfway through a fade goes on from there; only Clear returns it
// to zero.
void CComicsCaption::Show(const wchar_t* newText) {
    text = newText;
    fadingIn = true;
    fadingOut = false;
}

void CComicsCaption::FadeOut() {
    fadingIn = false;
    fadingOut = true;
}

void CComicsCaption::Update(float dt) {
    if (fadingIn) {
        alpha = std::min(alpha + FADE_IN_SPEED * dt, OPAQUE);
        if (alpha >= OPAQUE) fadingIn = false;
    } else if (fadingOut && alpha > 0.0f) {
        alpha = std::max(alpha - FADE_OUT_SPEED * dt, 0.0f);
        if (alpha <= 0.0f) fadingOut = false;
    }
}

void CComicsCaption::Draw() {
    if (!text || !font) return;
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, OPAQUE)) << 24;
    font->SetColor(a);
    font->scale = TEXT_SCALE;
    // The text is passed as an argument, so a percent sign in it is not read as a format.
    font->PrintBox(TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT, ALIGN, L"%s", text);
    font->SetColor(a | CONTINUE_RGB);
    font->scale = CONTINUE_SCALE;
    font->PrintBox(CONTINUE_X, CONTINUE_Y, CONTINUE_WIDTH, CONTINUE_HEIGHT, ALIGN, L"%s",
                   gTexts ? gTexts->GetText(L"Click_to_continue") : L"");
}
