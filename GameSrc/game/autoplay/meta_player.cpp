// meta_player.cpp — the gestures on the main menu, the comics, the map, the
// garage and the awards room.
#include "autoplay/meta_player.h"

#include <algorithm>

#include "engine/engine.h"
#include "screens/awards/awards_room.h"
#include "screens/comics/comics.h"
#include "screens/garage/garage.h"
#include "screens/menus/main_menu.h"
#include "screens/map/map.h"
#include "shell/game_globals.h"
#include "shell/upgrades.h"
#include "shell/yes_no_dialog.h"

namespace {

// OnGarage leaves the shop page alone until its alpha has reached this value.
constexpr float OPAQUE = 255.0f;

VirtualPoint Centre(const CHighlightButton& b) { return {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}; }

// Click points are taken from a button's current y, so a bar still moving would be missed. The
// comparison is exact: one button a fraction away from restY keeps the whole bar waiting.
bool BarAtRest(const CButtonBar& bar) {
    if (!bar.SlidingIn()) return false;
    for (const BarButton& b : bar.buttons)
        if (b.y != b.restY) return false;
    return true;
}

// The season whose cars the garage offers: that of the next level to play.
int GarageSeason() {
    // wonCount doubles as the 0-based index of the next level: with 3 levels won, index 3 is the
    // fourth. The clamp keeps the result a valid index into the shop's season panels, which
    // NextPurchase reads without a check of its own.
    if (!gMap) return 0;
    return std::clamp(gMap->SeasonOfLevel(gMap->wonCount), 0, CUpgrades::SEASONS - 1);
}

const char* StateName(GameState s) {
    switch (s) {
        case GameState::MainMenu: return "main menu";
        case GameState::Map: return "map";
        case GameState::Garage: return "garage";
        case GameState::AwardsRoom: return "awards room";
        case GameState::Comics: return "comics";
        default: return "screen";
    }
}

}  // namespace

// Setting lastState to -1 makes the next Observe see a new screen, so frames still pending from
// the previous wish are wiped too. seasonsSeen, comicsSkipped and lockedLogged outlive the wish on
// purpose of their once-only use.
void CMetaPlayer::Want(int level) {
    wanted = level;
    garageDone = false;
    shopVisited = false;
    enteredDirectly = false;
    framesWithoutProgress = 0;
    lastState = -1;
}

// wanted counts from 1 and CurrentLevel from 0, hence the minus one. Opening and closing comics do
// not count as having entered a level.
bool CMetaPlayer::Entered() const {
    if (wanted <= 0 || CurrentLevel != wanted - 1) return false;
    return currentState == GameState::LevelLoading || currentState == GameState::Level ||
           (currentState == GameState::Comics && gComics && gComics->Kind() != CComics::OPENING &&
            gComics->Kind() != CComics::CLOSING);
}

bool CMetaPlayer::Idle() const {
    if (wanted > 0 || GarageWanted() || SeasonsWon() > seasonsSeen) return false;
    // An award being handed out is watched to its end, as a player would.
    if (currentState == GameState::Map)
        return gMap && !gMap->AwardCardOpen() && !gMap->replayDialog.IsOpen() && gMap->pendingPoints == 0;
    return currentState == GameState::MainMenu;
}

std::string CMetaPlayer::StuckReason() const { return std::string("stuck on ") + StateName(currentState); }

// Observe runs first, so the frames of the previous gesture are charged before a new one is
// queued. In a state without a handler nothing is queued and the stuck counter stands still.
void CMetaPlayer::Act() {
    Observe();
    switch (currentState) {
        case GameState::MainMenu: OnMainMenu(); break;
        case GameState::Map: OnMap(); break;
        case GameState::Garage: OnGarage(); break;
        case GameState::AwardsRoom: OnAwardsRoom(); break;
        case GameState::Comics: OnComics(); break;
        default: break;
    }
}

void CMetaPlayer::Observe() {
    // The frames are added before the comparison, so a change of screen or points clears them as
    // well. A click costs 7 frames (3 plus THINK_FRAMES), so 86 clicks without effect make 602 and
    // pass STUCK_FRAMES.
    framesWithoutProgress += pendingFrames;
    pendingFrames = 0;
    const int state = static_cast<int>(currentState);
    const int points = gUpgrades ? gUpgrades->Points() : 0;
    if (state != lastState || points != lastPoints) framesWithoutProgress = 0;
    lastState = state;
    lastPoints = points;
}

void CMetaPlayer::Click(float x, float y) {
    hands.Click({x, y});
    Think(THINK_FRAMES);
    pendingFrames += 3;  // the move, the press and the release
}

void CMetaPlayer::Think(int frames) {
    hands.Wait(frames);
    pendingFrames += frames;
}

// The middle of the button's hit band.
void CMetaPlayer::ClickBarButton(const CButtonBar& bar, int button) {
    // An index outside the bar queues no gesture and counts no frames.
    if (button < 0 || button >= bar.Count()) return;
    const BarButton& b = bar.buttons[static_cast<size_t>(button)];
    Click(b.x + b.layout->hitWidth / 2,
          b.y + CButtonBar::BAR_RISE + (CButtonBar::BAR_HEIGHT - CButtonBar::HIT_ABOVE) / 2);
}

void CMetaPlayer::OnMainMenu() {
    if (!gMainMenu) return;
    const CMainMenu& menu = *gMainMenu;
    // An open question is answered No before the state of the menu is looked at, since the menu's
    // own readiness does not matter to it.
    if (gYesNoDialog && gYesNoDialog->IsOpen()) {
        const VirtualPoint no = Centre(gYesNoDialog->noButton);
        Click(no.x, no.y);
        return;
    }
    const MainMenuButton& play = menu.buttons.buttons[CMainMenuButtons::PLAY];
    // Play is clicked only once the menu has faded in, no panel is open and the button has come to
    // rest. With nothing wanted the player just waits here.
    if (menu.fadingIn || menu.fade <= CMainMenu::HOVER_FROM || menu.optionsOpen || menu.changePlayerOpen ||
        play.y < CMainMenuButtons::REST_Y || Idle()) {
        Think(THINK_FRAMES);
        return;
    }
    Click(play.x + play.width / 2, play.y + CMainMenuButtons::HIT_HEIGHT / 2);
}

// Skipped, as a player may.
void CMetaPlayer::OnComics() {
    // The kind is remembered to log each comics once; the click below is repeated on every call
    // until the screen changes.
    if (gComics && gComics->Kind() != comicsSkipped) {
        comicsSkipped = gComics->Kind();
        const wchar_t* which = comicsSkipped == CComics::OPENING   ? L"the opening comics"
                               : comicsSkipped == CComics::CLOSING ? L"the closing comics"
                                                                   : L"a season's comics";
        gEngine->System_Log(L"Autoplay: %ls (page %d) skipped", which, comicsSkipped);
    }
    Click(CComics::SKIP_X + CComics::SKIP_WIDTH / 2, CComics::SKIP_Y + CComics::SKIP_HEIGHT / 2);
}

void CMetaPlayer::OnMap() {
    if (!gMap) return;
    CMap& map = *gMap;
    // This is -1 when nothing is wanted, so the branches below test wanted before they rely on it.
    const int level = wanted - 1;
    // Yes is given only when the question is about the wanted level; a question about another
    // level is closed with No.
    if (map.replayDialog.IsOpen()) {
        const bool replay = wanted > 0 && map.selectedLevel == level;
        const VirtualPoint p = Centre(replay ? map.replayDialog.yesButton : map.replayDialog.noButton);
        if (replay) gEngine->System_Log(L"Autoplay: map: level %d replayed (Yes to the question)", wanted);
        Click(p.x, p.y);
        return;
    }
    if (map.AwardCardOpen()) {
        // The card closes at a click; its coin then flies to the points.
        if (map.cardShowing) {
            gEngine->System_Log(L"Autoplay: map: award card %d closed", map.cardAward + 1);
            Click(CMap::AWARD_X, CMap::AWARD_Y);
        } else {
            Think(THINK_FRAMES);
        }
        return;
    }
    if (map.pendingPoints > 0 || !BarAtRest(map.buttonBar)) {
        Think(THINK_FRAMES);
        return;
    }
    // The garage comes before the awards room and the level, so points are spent before play goes
    // on. OnGarage sets garageDone, which turns this test false and prevents an endless round
    // trip.
    if (GarageWanted()) {
        ClickBarButton(map.buttonBar, CMapButtonBar::GARAGE);
        return;
    }
    // seasonsSeen is raised in OnAwardsRoom and not here, so a click that did not open the room is
    // simply tried again.
    if (SeasonsWon() > seasonsSeen) {
        roomFrames = 0;
        gEngine->System_Log(L"Autoplay: map: to the awards room, %d seasons won", SeasonsWon());
        ClickBarButton(map.buttonBar, CMapButtonBar::ROOM);
        return;
    }
    // After a direct entry the map only waits, so enterLevel is called once per wish.
    if (wanted <= 0 || enteredDirectly) {
        Think(THINK_FRAMES);
        return;
    }
    if (level == map.selectedLevel && level < map.LevelCount()) {
        gEngine->System_Log(L"Autoplay: map: Play for level %d (at %.2f s)", wanted, gEngine->Timer_GetTime());
        ClickBarButton(map.buttonBar, CMapButtonBar::PLAY);
        return;
    }
    // With wonCount 5, indices 0 to 4 can be replayed. The last level is also accepted through
    // allWon, whatever wonCount says. The buoy click may raise the replay question, which the
    // dialog branch answers on a later call.
    const bool replayable = level < map.wonCount || (map.allWon && level == map.LevelCount() - 1);
    if (replayable && level >= 0 && level < map.BuoyCount()) {
        const CMapBuoy& buoy = map.buoys[static_cast<size_t>(level)];
        gEngine->System_Log(L"Autoplay: map: the buoy of level %d", wanted);
        Click(buoy.x, buoy.y);
        return;
    }
    // A level the map keeps locked cannot be clicked: it is entered as `--level` enters one.
    if (!lockedLogged) {
        gEngine->System_Log(L"Autoplay: level %d is locked on the map; locked levels are entered directly", wanted);
        lockedLogged = true;
    }
    enteredDirectly = true;
    enterLevel(level);
}

// The list is in order of preference, and the first upgrade that can be bought wins, so a later
// one is taken when the earlier ones cannot be paid. The car panel depends on the season of the
// next level.
CUpgradeButton* CMetaPlayer::NextPurchase() const {
    if (!gGarage || !gUpgrades) return nullptr;
    CGeneralUpgradePanel& farm = gGarage->shop.general;
    CSeasonCarPanel& cars = *gGarage->shop.cars[static_cast<size_t>(GarageSeason())];
    CUpgradeButton* preferred[] = {&farm.warehouseSize, &farm.workerSpeed,     &farm.growthTime,
                                   &farm.workingSpeed,  &cars.count,           &cars.slot,
                                   &farm.helicopterLevel, &farm.helicopterSpeed};
    for (CUpgradeButton* b : preferred)
        if (b->CanBuy(gUpgrades)) return b;
    return nullptr;
}

bool CMetaPlayer::GarageWanted() const { return !garageDone && NextPurchase() != nullptr; }

// A season counts once wonCount reaches its running value: with 12 levels won, a season at 12
// counts and one at 13 does not. Seasons without levels are left out even when everything is won.
int CMetaPlayer::SeasonsWon() const {
    if (!gMap) return 0;
    int won = 0;
    for (const CMap::Season& season : gMap->seasons)
        if (season.levelCount > 0 && (gMap->allWon || season.running <= gMap->wonCount)) ++won;
    return won;
}

// A visit takes several calls: the bar opens the shop, each call there buys one upgrade, the shop
// is closed, and the bar leads back to the map.
void CMetaPlayer::OnGarage() {
    if (!gGarage) return;
    CGarage& garage = *gGarage;
    if (garage.page == CGarage::SHOP_PAGE) {
        if (garage.shop.alpha < OPAQUE) {
            Think(THINK_FRAMES);
            return;
        }
        // The choice is made anew on each call from the points then left. Name and price are
        // logged before the click, while they still describe this purchase.
        if (CUpgradeButton* b = garageDone ? nullptr : NextPurchase()) {
            gEngine->System_Log(L"Autoplay: garage: bought %ls for %d points (at %.2f s)", b->nameKey, b->NextPrice(gUpgrades),
                                gEngine->Timer_GetTime());
            Click((b->image.x1 + b->image.x2) / 2, (b->image.y1 + b->image.y2) / 2);
            return;
        }
        // Set before the page closes, so that the next call on the bar goes to the map and does
        // not reopen the shop.
        garageDone = true;
        Click(CShopPage::CLOSE_X + CShopPage::CLOSE_SIZE / 2, CShopPage::CLOSE_Y + CShopPage::CLOSE_SIZE / 2);
        return;
    }
    if (!BarAtRest(garage.bar)) {
        Think(THINK_FRAMES);
        return;
    }
    // shopVisited limits a wish to one opening of the shop.
    if (!garageDone && !shopVisited && NextPurchase()) {
        shopVisited = true;
        ClickBarButton(garage.bar, CGarageButtonBar::SHOP);
        return;
    }
    garageDone = true;
    ClickBarButton(garage.bar, CGarageButtonBar::MAP);
}

// A look at the trophies, then back to the map.
void CMetaPlayer::OnAwardsRoom() {
    if (!gAwardsRoom) return;
    // The visit is marked as done on arrival; the maximum keeps the count from ever dropping.
    seasonsSeen = std::max(seasonsSeen, SeasonsWon());
    const CRoomMapButton& button = gAwardsRoom->mapButton;
    // The player waits until the button has risen to SHOWN_Y and the look has lasted long enough:
    // at 4 frames a call, 60 frames take 15 calls.
    if (button.y > CRoomMapButton::SHOWN_Y || roomFrames < ROOM_LOOK_FRAMES) {
        roomFrames += THINK_FRAMES;
        Think(THINK_FRAMES);
        return;
    }
    Click(button.x + CRoomMapButton::HIT_W / 2,
          button.y + (CRoomMapButton::HIT_TOP + CRoomMapButton::HIT_BOTTOM) / 2);
}
