// general_upgrade_panel.cpp — the shop's board of farm-wide upgrades.
#include "screens/garage/general_upgrade_panel.h"

#include <string>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "screens/caption_fit.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"
#include "shell/colour.h"

namespace {

// Draws the farm-wide upgrade board and keeps its six buttons in step with the player's upgrades.
// The buttons are members, reached through an array of pointers whose order gives the indices used
// for hovering and clicking. ShowLevels sets the displayed levels, RefreshButtons sets which can
// be bought, and Update sets hover; ClickedButton then combines the last two. Buying is left to
// the caller, which must refresh the buttons afterwards.
constexpr float OX = CGeneralUpgradePanel::ORIGIN_X, OY = CGeneralUpgradePanel::ORIGIN_Y;

}  // namespace

// The order in the buttons array must match HELI_LEVEL to FERTILIZER, since callers pick a button
// by those indices. The array points into this very object, so a copied panel would refer to the
// original's buttons; copying is therefore deleted.
CGeneralUpgradePanel::CGeneralUpgradePanel()
    : panel(GameTexture(L"garage_helicopter_tex"), PANEL_TX, PANEL_TY, PANEL_W, PANEL_H),
      helicopter2(GameTexture(L"garage_helicopter2_tex"), HELI2_TX, HELI2_TY, HELI2_W, HELI2_H),
      helicopter3(GameTexture(L"garage_helicopter3_tex"), HELI3_TX, HELI3_TY, HELI3_W, HELI3_H),
      coin(GameTexture(L"shop_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE),
      helicopterLevel(L"garage_btn_helic_lvl_tex", OX + HELI_LEVEL_X, OY + HELI_Y, L"helic_lvl_name",
                      L"helic_lvl_desc", UpgradeChoice::Farm(FarmUpgrade::HelicopterLevel)),
      helicopterSpeed(L"garage_btn_helic_speed_tex", OX + HELI_SPEED_X, OY + HELI_Y, L"helic_speed_name",
                      L"helic_speed_desc", UpgradeChoice::Farm(FarmUpgrade::HelicopterSpeed)),
      workerSpeed(L"garage_btn_worker_speed_tex", OX + WORKER_SPEED_X, OY + FARM_Y, L"workers_speed_name",
                  L"workers_speed_desc", UpgradeChoice::Farm(FarmUpgrade::WorkerSpeed)),
      workingSpeed(L"garage_btn_worker_work_speed_tex", OX + WORKING_SPEED_X, OY + FARM_Y,
                   L"workers_build_speed_name", L"workers_build_speed_desc",
                   UpgradeChoice::Farm(FarmUpgrade::WorkingSpeed)),
      warehouseSize(L"garage_btn_warehouse_size_tex", OX + WAREHOUSE_X, OY + FARM_Y, L"warehouse_name",
                    L"warehouse_desc", UpgradeChoice::Farm(FarmUpgrade::WarehouseSize)),
      growthTime(L"garage_btn_fertilizer_tex", OX + FERTILIZER_X, OY + FARM_Y, L"fertilizer_name",
                 L"fertilizer_desc", UpgradeChoice::Farm(FarmUpgrade::GrowthTime)),
      buttons{&helicopterLevel, &helicopterSpeed, &workerSpeed, &workingSpeed, &warehouseSize, &growthTime} {
    if (gResourceManager) {
        titleFont = gResourceManager->GetFont(L"title");
        textFont = gResourceManager->GetFont(L"text");
    }
    // Alpha is still 0 here, so the sprites, buttons and hint all start transparent until the page
    // sets another value.
    SetAlpha(alpha);
}

// The value is also stored because Draw builds its font colours from it; sprites, buttons and hint
// receive theirs here.
void CGeneralUpgradePanel::SetAlpha(float a) {
    alpha = a;
    for (Sprite* s : {&panel, &helicopter2, &helicopter3, &coin}) s->SetColor(RgbWithAlpha(0xFFFFFF, alpha));
    for (CUpgradeButton* b : buttons) b->SetAlpha(alpha);
    hint.SetAlpha(alpha);
}

void CGeneralUpgradePanel::ShowLevels(const CUpgrades* upgrades) {
    for (CUpgradeButton* b : buttons) b->SetLevel(b->BoughtLevel(upgrades));
}

void CGeneralUpgradePanel::RefreshButtons(const CUpgrades* upgrades) {
    for (CUpgradeButton* b : buttons) b->SetEnabled(b->CanBuy(upgrades));
}

bool CGeneralUpgradePanel::Update(float dt, float x, float y, const CUpgrades* upgrades) {
    return hint.HoverButtons(buttons.data(), BUTTONS, upgrades, dt, x, y);
}

// The other five buttons are unhovered first, because a hover left from an earlier Update would
// otherwise still count in ClickedButton. An index out of range changes nothing and returns false.
bool CGeneralUpgradePanel::UpdateOne(int button, float dt, float x, float y, const CUpgrades* upgrades) {
    if (button < 0 || button >= BUTTONS) return false;
    for (int i = 0; i < BUTTONS; ++i)
        if (i != button) buttons[i]->Unhover();
    return hint.HoverButtons(&buttons[button], 1, upgrades, dt, x, y);
}

// The result is only as fresh as the last hover update and the last RefreshButtons. A hovered
// button that cannot be bought is passed over.
int CGeneralUpgradePanel::ClickedButton() const {
    for (int i = 0; i < BUTTONS; ++i)
        if (buttons[i]->enabled && buttons[i]->hovered) return i;
    return NO_ANSWER;
}

void CGeneralUpgradePanel::Draw(int points) {
    panel.Render(OX, OY);
    // The bay follows the level shown on the button, not the upgrades directly. Level index 1
    // draws the second helicopter and 2 the third; at any other value only the board's own picture
    // is seen.
    if (helicopterLevel.shownLevel == HELI2_LEVEL) helicopter2.Render(OX + HELI2_X, OY + HELI2_Y);
    else if (helicopterLevel.shownLevel == HELI3_LEVEL) helicopter3.Render(OX + HELI3_X, OY + HELI3_Y);
    if (textFont) {
        FontStyle style(textFont, RgbWithAlpha(POINTS_RGB, alpha), POINTS_SCALE);
        const std::wstring number = std::to_wstring(points);
        const std::wstring label = std::wstring(gTexts ? gTexts->GetText(L"Tehpoints") : L"") + L":";
        // The number is printed and measured before the label changes the font's scale. The label
        // starts at 145 and the number is anchored at 365, so a number 30 wide leaves 365 - 145 -
        // 30 - 8 = 182 for the label.
        textFont->Print(OX + POINTS_NUMBER_X, OY + POINTS_Y, NUMBER_ALIGN, L"%s", number.c_str());
        // A long label is shrunk to end before the number instead of running into it.
        const float room = POINTS_NUMBER_X - POINTS_LABEL_X - textFont->TextWidth(number.c_str()) - POINTS_GAP;
        textFont->scale = FittedScale(*textFont, label.c_str(), POINTS_SCALE, room);
        textFont->Print(OX + POINTS_LABEL_X, OY + POINTS_Y, LABEL_ALIGN, L"%s", label.c_str());
    }
    coin.RenderEx(OX + COIN_X, OY + COIN_Y, 0.0f, COIN_SCALE);
    if (titleFont) {
        FontStyle style(titleFont, RgbWithAlpha(TITLE_RGB, alpha), 1.0f);
        titleFont->PrintBox(OX + TITLE_X, OY + TITLE_Y, TITLE_W, TITLE_H, TITLE_ALIGN, L"%s",
                            gTexts ? gTexts->GetText(L"Shop") : L"");
    }
    for (CUpgradeButton* b : buttons) b->Draw();
    // The hint comes last so that it lies over the buttons and the title.
    hint.Draw();
}
