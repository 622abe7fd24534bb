// backdrop.cpp — background picture with side panels.
#include "backdrop.h"

#include "display_mapping.h"
#include "engine/resource_manager.h"
#include "game_globals.h"

// Looks up textures by name and draws a full-screen picture with optional side panels. The three
// sprites share a colour, and the main picture and the panels can be drawn separately, so other
// things can go between them.
TexHandle GameTexture(const wchar_t* name) {
    if (!name || !gResourceManager) return nullptr;
    return gResourceManager->GetTexture(name, 0);
}

CBackdrop::CBackdrop(const wchar_t* mainTexture, const wchar_t* leftTexture, const wchar_t* rightTexture)
    : mainPicture(GameTexture(mainTexture), 0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT),
      leftPanel(GameTexture(leftTexture), 0.0f, 0.0f, PANEL_WIDTH, VIRTUAL_HEIGHT),
      // The right panel's picture starts one texel in.
      rightPanel(GameTexture(rightTexture), 1.0f, 0.0f, PANEL_WIDTH, VIRTUAL_HEIGHT) {}

void CBackdrop::SetMainTexture(const wchar_t* name) {
    mainPicture.SetTexture(GameTexture(name));
    mainPicture.SetTextureRect(0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT);
}

void CBackdrop::SetColor(uint32_t colour) {
    mainPicture.SetColor(colour);
    leftPanel.SetColor(colour);
    rightPanel.SetColor(colour);
}

void CBackdrop::Draw() {
    DrawMain();
    DrawPanels();
}

void CBackdrop::DrawMain() { mainPicture.Render(0.0f, 0.0f); }

void CBackdrop::DrawPanels() {
    // Both flags are needed: wideLayout can be true in a window, which has no margins, and a full
    // screen narrower than 4:3 has its bars above and below.
    if (!(wideLayout && fullscreenApplied)) return;
    // Each panel overlaps the main picture by one unit, the left one covering -172 to 1, so no gap
    // shows at the seam.
    leftPanel.Render(LEFT_PANEL_X, 0.0f);
    rightPanel.Render(RIGHT_PANEL_X, 0.0f);
}
