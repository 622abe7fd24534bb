// season_car_panel.cpp — a season's car and its three upgrade buttons.
#include "screens/garage/season_car_panel.h"

#include "shell/backdrop.h"
#include "shell/widget_hit.h"

// Shows one season's car with three upgrade buttons, all placed from the panel's x, which is
// worked out from the season: season 2 stands at 206 * 2 + 4 = 416. The lock governs everything
// else: while locked, the panel ignores the pointer, reports no click and draws only its picture.
// The members season, x and y must stay declared before the sprite and buttons, whose setup uses
// them.
CSeasonCarPanel::CSeasonCarPanel(int season)
    : season(season),
      x(STEP_X * season + LEFT),
      y(TOP),
      picture(GameTexture(L"garage_cars_tex"), CELL_W * season, 0.0f, CELL_W, CELL_H),
      speed(L"garage_btn_car_speed_tex", x + SPEED_X, y + BUTTON_Y, L"car_speed_name", L"car_speed_desc",
            UpgradeChoice::Car(CarUpgrade::Speed, season)),
      slot(L"garage_btn_car_slot_tex", x + SLOT_X, y + BUTTON_Y, L"car_itemsperslot_name", L"car_itemsperslot_desc",
           UpgradeChoice::Car(CarUpgrade::SlotSize, season)),
      count(L"garage_btn_car_num_tex", x + COUNT_X, y + BUTTON_Y, L"car_num_name", L"car_num_desc",
            UpgradeChoice::Car(CarUpgrade::Count, season)),
      buttons{&speed, &slot, &count} {
    SetUnlocked(season == 0);
}

// Season 3 takes its picture from (570, 0) when unlocked and from (380, 240) when locked. Season 0
// has no locked picture, so a request to lock it is overruled. Button enabling is not recomputed
// here; call RefreshButtons afterwards.
void CSeasonCarPanel::SetUnlocked(bool on) {
    unlocked = on || season == 0;
    // The locked pictures of seasons 1..4 fill the texture's second row from its left.
    if (unlocked) picture.SetTextureRect(CELL_W * season, 0.0f, CELL_W, CELL_H);
    else picture.SetTextureRect(CELL_W * (season - 1), CELL_H, CELL_W, CELL_H);
    if (!unlocked) {
        // A locked panel gets no further hover tests, so a hover or hint left on would never be
        // cleared.
        for (CUpgradeButton* b : buttons) b->Unhover();
        hint.Hide();
    }
}

void CSeasonCarPanel::SetAlpha(float a) {
    picture.SetColor((static_cast<uint32_t>(a) << 24) | 0xFFFFFFu);
    for (CUpgradeButton* b : buttons) b->SetAlpha(a);
    hint.SetAlpha(a);
}

void CSeasonCarPanel::ShowLevels(const CUpgrades* upgrades) {
    for (CUpgradeButton* b : buttons) b->SetLevel(b->BoughtLevel(upgrades));
}

void CSeasonCarPanel::RefreshButtons(const CUpgrades* upgrades) {
    for (CUpgradeButton* b : buttons) b->SetEnabled(unlocked && b->CanBuy(upgrades));
}

bool CSeasonCarPanel::Update(float dt, float px, float py, const CUpgrades* upgrades) {
    if (!unlocked) return false;
    return hint.HoverButtons(buttons.data(), BUTTONS, upgrades, dt, px, py);
}

int CSeasonCarPanel::ClickedButton() const {
    if (!unlocked) return NO_ANSWER;
    for (int i = 0; i < BUTTONS; ++i)
        if (buttons[i]->enabled && buttons[i]->hovered) return i;
    return NO_ANSWER;
}

// The hint is left to DrawHint, so the page can draw it after the neighbouring panels.
void CSeasonCarPanel::Draw() {
    picture.Render(x, y);
    if (!unlocked) return;
    for (CUpgradeButton* b : buttons) b->Draw();
}
