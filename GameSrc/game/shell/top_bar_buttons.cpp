// top_bar_buttons.cpp — the level's top-bar buttons.
#include "shell/top_bar_buttons.h"

#include "resource_manager.h"
#include "shell/game_globals.h"
#include "shell/image_button.h"

namespace {

// Creates and deletes the top-bar buttons, which are held in globals. Creation overwrites those
// globals without looking at them, so DeleteTopBarButtons has to run before the buttons are
// created again.
constexpr float TOP_BAR_BUTTON_W = 40.0f, TOP_BAR_BUTTON_H = 39.0f;

TexHandle Texture(const wchar_t* name) {
    return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr;
}

}  // namespace

void CreateTopBarButtons() {
    gHintButton = new CImageButton(Texture(L"button_hint_tex"), 283, 0, 1, 1, 43, 1, TOP_BAR_BUTTON_W,
                                   TOP_BAR_BUTTON_H, HINT_BUTTON_CODE);
    gOptionsButton = new CImageButton(Texture(L"button_option_tex"), 240, 0, 1, 1, 43, 1, TOP_BAR_BUTTON_W,
                                      TOP_BAR_BUTTON_H, OPTIONS_BUTTON_CODE);
    // Carries the same code, 0, as the hint button, so the code alone does not tell the two apart.
    gHintCloseButton = new CImageButton(Texture(L"button_hint_close_tex"), 283, 0, 0, 0, 40, 0,
                                        TOP_BAR_BUTTON_W, TOP_BAR_BUTTON_H, HINT_CLOSE_BUTTON_CODE);
}

void DeleteTopBarButtons() {
    delete gHintButton;
    delete gOptionsButton;
    delete gHintCloseButton;
    // Cleared pointers make a second call harmless, as deleting null does nothing.
    gHintButton = gOptionsButton = gHintCloseButton = nullptr;
}
