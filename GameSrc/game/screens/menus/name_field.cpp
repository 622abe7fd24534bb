// name_field.cpp — typing a new player's name.
#include "screens/menus/name_field.h"

#include "engine/bitmap_font.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "shell/game_globals.h"

namespace {

constexpr int FIRST_PRINTABLE = 0x20;
constexpr int DELETE_CHARACTER = 0x7F;
constexpr uint32_t TEXT_COLOUR = 0x000000;  // black, with the field's alpha
constexpr float CARET_RAISE = 1.0f;         // the caret sits a unit above the text

}  // namespace

CNameField::CNameField() {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
}

void CNameField::Clear() {
    text.clear();
    count = 0;
}

void CNameField::Set(const std::wstring& name) {
    text = name;
    count = static_cast<int>(text.size());
}

bool CNameField::Accepts(int character) const {
    if (character < FIRST_PRINTABLE || character == DELETE_CHARACTER || character > 0xFFFF) return false;
    if (!font || font->IsEmpty() || character == L' ' || character == FONT_FALLBACK_GLYPH) return true;
    // The font draws a code it lacks with its first glyph (our fonts put '?' or the
    // space there), so a name typed with it would show '?' in every menu.
    return font->GetGlyph(static_cast<wchar_t>(character)) != font->GetGlyph(0);
}

void CNameField::Update(float dt, int key, int character) {
    caretTimer += dt;
    if (caretTimer > CARET_PERIOD) {
        caretTimer = 0.0f;
        caretVisible = !caretVisible;
    }
    switch (key) {
        case 0:
        case VK_LBUTTON_CODE:
        case VK_RBUTTON_CODE:
        case VK_MBUTTON_CODE:
        case KEY_ENTER:
        case KEY_ESCAPE:
        case KEY_INSERT:
            return;
        case KEY_BACKSPACE:
            if (count > 0) text.erase(static_cast<size_t>(--count));
            return;
        default:
            if (count < MAX_TYPED && Accepts(character)) {
                text += static_cast<wchar_t>(character);
                ++count;
            }
            return;
    }
}

void CNameField::Draw(float cx, float y) {
    if (!font) return;
    font->scale = TEXT_SCALE;
    font->SetColor((static_cast<uint32_t>(alpha) << 24) | TEXT_COLOUR);
    font->Print(cx, y, TEXT_CENTER, L"%s", text.c_str());
    if (caretVisible) {
        const float width = font->TextWidth(text.c_str());  // at the font's scale
        font->Print(cx + width / 2 + CARET_GAP, y - CARET_RAISE, TEXT_CENTER, L"_");
    }
    font->scale = 1.0f;
}
