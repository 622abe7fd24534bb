// upgrade_button.cpp — the shop's upgrade buttons and their level badges.
#include "screens/garage/upgrade_button.h"

#include <algorithm>

#include "shell/backdrop.h"

namespace {

// Ties a picture button and a level badge to one upgrade list, picked by choice.car: a farm-wide
// list or one season's car list. The queries and Buy look that list up in the CUpgrades passed to
// each call, so the button keeps no purchase state of its own. Buy refreshes the badge but not the
// grey state; the owner sets that through SetEnabled.
constexpr float BADGE_FPS = 1.0f;  // the badge never plays; its frame is set

}  // namespace

CUpgradeButton::CUpgradeButton(const wchar_t* texture, float x, float y, const wchar_t* nameKey,
                               const wchar_t* descKey, UpgradeChoice choice)
    : image(GameTexture(texture), x, y, 0.0f, 0.0f, HOVER_TX, 0.0f, SIZE, SIZE, 0),
      indicator(GameTexture(L"garage_up_num_tex"), LEVEL_FRAMES, BADGE_FPS, 0.0f, 0.0f, LEVEL_SIZE, LEVEL_SIZE),
      nameKey(nameKey),
      descKey(descKey),
      choice(choice),
      x(x),
      y(y) {
    // enabled starts false and alpha at 255, so a new button is drawn in 0xFF969696 until
    // SetEnabled(true).
    ApplyColour();
}

bool CUpgradeButton::HasNextLevel(const CUpgrades* upgrades) const {
    if (!upgrades) return false;
    return choice.car ? upgrades->HasNextLevel(choice.carList, choice.season) : upgrades->HasNextLevel(choice.farm);
}

int CUpgradeButton::NextPrice(const CUpgrades* upgrades) const {
    if (!upgrades) return 0;
    return choice.car ? upgrades->NextPrice(choice.carList, choice.season) : upgrades->NextPrice(choice.farm);
}

bool CUpgradeButton::CanBuy(const CUpgrades* upgrades) const {
    if (!upgrades) return false;
    return choice.car ? upgrades->CanBuy(choice.carList, choice.season) : upgrades->CanBuy(choice.farm);
}

int CUpgradeButton::BoughtLevel(const CUpgrades* upgrades) const {
    if (!upgrades) return 0;
    if (!choice.car) return upgrades->List(choice.farm).level;
    // A car list comes as a pointer and may be null, which counts as level 0.
    const UpgradeList* list = upgrades->List(choice.carList, choice.season);
    return list ? list->level : 0;
}

bool CUpgradeButton::Buy(CUpgrades* upgrades) {
    // Checked again here so that no click can take points for nothing.
    if (!CanBuy(upgrades)) return false;
    // Price and next level are read before SetLevel, because both depend on the level held now.
    const int price = NextPrice(upgrades);
    const int next = BoughtLevel(upgrades) + 1;
    if (choice.car) upgrades->SetLevel(choice.carList, choice.season, next);
    else upgrades->SetLevel(choice.farm, next);
    SetLevel(BoughtLevel(upgrades));
    upgrades->SubtractPoints(price);
    return true;
}

bool CUpgradeButton::Hover(float dt, float px, float py) {
    hovered = image.Update(dt, px, py);
    return hovered;
}

void CUpgradeButton::Unhover() {
    hovered = false;
    // image.Update does not run on this path, so the image's own hover state would otherwise stay
    // as the last test left it.
    image.hovered = false;
    image.hoverTime = 0.0f;
}

void CUpgradeButton::SetLevel(int n) {
    // Levels outside the badge's five frames show the nearest one: 7 becomes 4 and -1 becomes 0.
    shownLevel = std::clamp(n, 0, LEVEL_FRAMES - 1);
    indicator.SetFrame(shownLevel);
}

void CUpgradeButton::SetEnabled(bool on) {
    enabled = on;
    ApplyColour();
}

void CUpgradeButton::SetAlpha(float a) {
    alpha = a;
    ApplyColour();
}

void CUpgradeButton::ApplyColour() {
    // Alpha fills the top byte: 128 on a disabled button gives 0x80969696. It has to lie within 0
    // to 255 to fit there.
    const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) | (enabled ? ENABLED_RGB : DISABLED_RGB);
    image.SetColour(colour);
    indicator.SetColor(colour);
}

void CUpgradeButton::Draw() {
    image.Draw();
    indicator.Render(x + LEVEL_X, y + LEVEL_Y);
}
