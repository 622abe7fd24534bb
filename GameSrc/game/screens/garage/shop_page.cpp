// shop_page.cpp — the upgrade shop: opening, hover, buying and drawing.
#include "screens/garage/shop_page.h"

#include <algorithm>

#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/upgrades.h"
#include "shell/widget_hit.h"

// Runs the shop as one board plus five car panels, all reading the shared gUpgrades. Open resets
// the page to transparent and reloads levels, the next StepAlpha makes it visible, Update records
// hover, and Click buys from that hover. Each purchase refreshes every button, since the points
// are shared and one buy can put others out of reach.
CShopPage::CShopPage()
    : closeHighlight(GameTexture(L"garage_helicopter_tex"), CLOSE_TX, CLOSE_TY, CLOSE_SIZE, CLOSE_SIZE) {
    for (int i = 0; i < SEASONS; ++i) cars[i] = std::make_unique<CSeasonCarPanel>(i);
    SetVisibleCars(visibleCars);
    ApplyAlpha();
}

void CShopPage::Open() {
    alpha = 0.0f;
    closeHovered = false;
    open = true;
    ApplyAlpha();
    general.ShowLevels(gUpgrades);
    for (auto& panel : cars) panel->ShowLevels(gUpgrades);
    RefreshButtons();
}

// Alpha stays as it was; the page disappears only at the next StepAlpha.
void CShopPage::Close() {
    open = false;
    ApplyAlpha();
}

// The clamp keeps panel 0 open even for n = 0. Unlocking must precede the refresh, because a car
// button is enabled only on an unlocked panel.
void CShopPage::SetVisibleCars(int n) {
    visibleCars = std::clamp(n, 1, SEASONS);
    for (int i = 0; i < SEASONS; ++i) cars[i]->SetUnlocked(i < visibleCars);
    RefreshButtons();
}

void CShopPage::RefreshButtons() {
    general.RefreshButtons(gUpgrades);
    for (auto& panel : cars) panel->RefreshButtons(gUpgrades);
}

void CShopPage::ApplyAlpha() {
    general.SetAlpha(alpha);
    for (auto& panel : cars) panel->SetAlpha(alpha);
    closeHighlight.SetColor((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu);
}

void CShopPage::StepAlpha() {
    // No gradual fade: the page is there or it is not.
    const float wanted = open ? OPAQUE : 0.0f;
    if (alpha == wanted) return;
    alpha = wanted;
    ApplyAlpha();
}

bool CShopPage::Update(float dt, float x, float y) {
    StepAlpha();
    closeHovered = InsideInclusive(CLOSE_X, CLOSE_Y, CLOSE_X + CLOSE_SIZE, CLOSE_Y + CLOSE_SIZE, x, y);
    bool any = closeHovered;
    // No early exit on a hit: each panel needs its update so that it can drop an old hover.
    for (int i = 0; i < visibleCars; ++i)
        if (cars[i]->Update(dt, x, y, gUpgrades)) any = true;
    if (general.Update(dt, x, y, gUpgrades)) any = true;
    return any;
}

int CShopPage::Click() {
    // The close box is tested first, so a click on it never buys anything.
    if (closeHovered) return CLOSE_ANSWER;
    const int g = general.ClickedButton();
    // The NO_ANSWER test must come before the indexing, as -1 is no valid index.
    if (g != NO_ANSWER && general.buttons[g]->Buy(gUpgrades)) AfterPurchase(true);
    for (auto& panel : cars) {
        const int c = panel->ClickedButton();
        if (c != NO_ANSWER && panel->buttons[c]->Buy(gUpgrades)) AfterPurchase(true);
    }
    return NO_ANSWER;
}

void CShopPage::AfterPurchase(bool withSound) {
    RefreshButtons();
    if (withSound) PlayGameEffect("BuyUpgrade");
}

bool CShopPage::HoverWarehouseOnly(float dt, float x, float y) {
    return general.UpdateOne(CGeneralUpgradePanel::WAREHOUSE, dt, x, y, gUpgrades);
}

bool CShopPage::BuyWarehouseOnly() {
    CUpgradeButton& b = general.warehouseSize;
    // Buy is reached only when the button is both enabled and hovered, so HoverWarehouseOnly has
    // to run beforehand.
    if (!b.enabled || !b.hovered || !b.Buy(gUpgrades)) return false;
    AfterPurchase(false);
    return true;
}

void CShopPage::Draw() {
    general.Draw(gUpgrades ? gUpgrades->Points() : 0);
    for (auto& panel : cars) panel->Draw();
    // Hints get their own pass after all the cars; in a single loop the next panel's picture could
    // cover them.
    for (auto& panel : cars) panel->DrawHint();
    if (closeHovered) closeHighlight.Render(CLOSE_X, CLOSE_Y);
}
