// tutorial_mode.cpp — the tutorial's step handler and world update. Each step
// names the action that completes it; a click is taken only where that action
// is done, and is then handled as the screen would handle it.
#include "tutorial_mode.h"
#include "level_dispatch.h"

#include "engine/engine.h"
#include "game_loop.h"
#include "level/production/building.h"
#include "level/production/buildings.h"
#include "level/trade/car_park.h"
#include "level/cursor_message.h"
#include "level/farm/gardens.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/level_result.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/status_panel.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "screens/garage/garage.h"
#include "screens/map/map.h"
#include "screens/tutorial/tutorial.h"
#include "shell/game_globals.h"
#include "shell/image_button.h"
#include "shell/button_press.h"

namespace {

// The actions a step can ask for.
namespace Act {
// These values are compared with gTutorial->ExpectedAction() and handed back through Report(), so
// they must match the numbers the tutorial's steps use. UpdateActionObjects also writes some steps
// as plain numbers: its case 2 is BUY_ROWS.
constexpr int BUY_ROWS = 2, SELECT_SEED = 3, SOW_ALL = 4, DESELECT_SEED = 5, PICK_ALL = 7;
constexpr int OPEN_WAREHOUSE = 8, STOCK_ROW = 9, WAREHOUSE_OK = 10, HIRE = 11, RUN_BUILDING = 12;
constexpr int RUN_FINISHED = 14, HELICOPTER_BOX = 15, BUILD = 16, HINT = 17, STOCK_ROW_AGAIN = 20;
constexpr int LOAD_ALL = 21, MAP_SHOP = 51, GARAGE_SHOP = 52, BUY_WAREHOUSE = 53;
constexpr int WAREHOUSE_SCREEN_STILL = 19;
}  // namespace Act

// The steps that go on with a click anywhere.
constexpr int CLICK_ANYWHERE[] = {0, 6, 13, 19, 80};

constexpr int FIRST_SEED = 0;
constexpr int ALL_BEDS = CGardens::ROWS * CGardens::BEDS;
constexpr float NOWHERE = -1.0f;  // a pointer that hovers nothing

// Needs gTutorial. TutorialClick and TutorialWorldUpdate return early without it, and the helpers
// here are reached through those two.
void Report(int action) { gTutorial->Report(action); }

bool ClickAnywhere(int e) {
    for (int a : CLICK_ANYWHERE)
        if (a == e) return true;
    return false;
}

// Raises the flag and leaves it alone on a miss, so several hover tests in one frame add up and a
// later miss cannot undo an earlier hit.
void HoverFlag(bool hovered) {
    if (hovered) hoverFlag = 1;
}

// The lesson works with the building at index 0. StartRequestedRun(0) and BeginUpgrade(0) below
// pass the same index, so the three must change together.
CBuilding* FirstBuilding() { return gBuildings ? gBuildings->At(0) : nullptr; }

// Without gardens the answer is false, so the row-buying step is not reported as done.
bool AllRowsOpen() {
    if (!gGardens) return false;
    for (const GardenRow& row : gGardens->rows)
        if (!row.open) return false;
    return true;
}

// Reads the hover flags left by the screen's last update and needs gWarehouseScreen, which the
// callers test first. It must be asked before click(): with the pointer on OK or Cancel it answers
// false, so a stock step cannot close the screen. Rows with no stock left are passed over.
bool StockRowHovered(bool loadAllOnly) {
    const CWarehouseScreen& screen = *gWarehouseScreen;
    if (screen.okHovered || screen.cancelHovered) return false;
    for (int i = 0; i < screen.rowCount; ++i) {
        if (screen.stock[i].count <= 0) continue;
        const CStockRow& row = screen.rows[i];
        if (row.loadAllHovered || (!loadAllOnly && (row.loadOneHovered || row.iconHovered))) return true;
    }
    return false;
}

// Each case checks that the pointer or sub-state fits the expected action before it calls anything
// that acts. A click elsewhere therefore changes nothing in the level, and the step stays as it
// is.
void ClickLevel(int e) {
    switch (e) {
        case Act::BUY_ROWS: {
            const int row = gGardens ? gGardens->ClickedBuyRow() : -1;
            if (row < 0) break;
            if (gSeedShop) gSeedShop->Deselect();
            gGardens->BuyRow(row);
            // One purchase does not finish the step while other rows are closed: with two closed
            // rows the first click buys and reports nothing, the second buys and reports.
            if (AllRowsOpen()) Report(Act::BUY_ROWS);
            break;
        }
        case Act::SELECT_SEED:
            // The hover test stands before Click() so that a click on another packet never reaches
            // the shop.
            if (gSeedShop && gSeedShop->lastHovered == FIRST_SEED && gSeedShop->Click()) Report(Act::SELECT_SEED);
            break;
        case Act::DESELECT_SEED:
            if (gSeedShop && gSeedShop->lastHovered == FIRST_SEED && gSeedShop->Click()) {
                // Whatever selection Click() leaves behind, the step ends with no seed in hand,
                // the same result as the right click in TutorialClick.
                gSeedShop->Deselect();
                Report(Act::DESELECT_SEED);
            }
            break;
        case Act::OPEN_WAREHOUSE:
            if (LevelSubState == SubState::Playing && gWarehouseBuilding && gWarehouseScreen && gWarehouseBuilding->click()) {
                Report(Act::OPEN_WAREHOUSE);
                if (gSeedShop) gSeedShop->Deselect();
                gWarehouseScreen->show();
            }
            break;
        case Act::STOCK_ROW:
        case Act::STOCK_ROW_AGAIN:
            if (LevelSubState == SubState::Warehouse && gWarehouseScreen && StockRowHovered(false) &&
                gWarehouseScreen->click() == CWarehouseScreen::CLICK_ROW) {
                Report(e);
                // No time passes, but the screen's hover test runs again with the pointer at (-1,
                // -1), so the row just clicked does not count as hovered going into the next step.
                if (e == Act::STOCK_ROW_AGAIN) gWarehouseScreen->update(0.0f, NOWHERE, NOWHERE);
            }
            break;
        case Act::LOAD_ALL:
            if (LevelSubState == SubState::Warehouse && gWarehouseScreen && StockRowHovered(true) &&
                gWarehouseScreen->click() == CWarehouseScreen::CLICK_ROW) {
                Report(Act::LOAD_ALL);
                gWarehouseScreen->update(0.0f, NOWHERE, NOWHERE);
            }
            break;
        case Act::WAREHOUSE_OK:
            if (LevelSubState == SubState::Warehouse && gWarehouseScreen && gWarehouseScreen->okHovered &&
                gWarehouseScreen->click() == CWarehouseScreen::CLICK_OK) {
                Report(Act::WAREHOUSE_OK);
                gWarehouseScreen->close(true);
            }
            break;
        case Act::HIRE:
            // Hire() is tried only after a click on the button, and the step is reported only if
            // the hiring itself succeeds.
            if (gHireWorkerButton && gHireWorkerButton->Click() && gHireWorkerButton->Hire()) Report(Act::HIRE);
            break;
        case Act::RUN_BUILDING: {
            CBuilding* b = FirstBuilding();
            if (!b || b->BuildingClick() != CBuilding::RUN_REQUESTED) break;
            gBuildings->StartRequestedRun(0);
            // Only a run that really started moves the lesson on: its end is the next event.
            if (b->busy) Report(Act::RUN_BUILDING);
            break;
        }
        case Act::HELICOPTER_BOX: {
            const int box = gHelicopter ? gHelicopter->clickTarget() : -1;
            if (box < 0) break;
            Report(Act::HELICOPTER_BOX);
            gHelicopter->collect(box, mouseX, mouseY);
            break;
        }
        case Act::BUILD: {
            CBuilding* b = FirstBuilding();
            if (!b) break;
            // Without a money counter the purse counts as 0. When the money falls short the player
            // gets the message at the pointer and the step remains open for another try.
            const int answer = b->MarkerClick(gMoneyCounter ? gMoneyCounter->money() : 0);
            if (answer == CBuilding::MARKER_UPGRADE) {
                gBuildings->BeginUpgrade(0);  // says "No_worker" itself when nobody is free
                if (b->busy) Report(Act::BUILD);
            } else if (answer == CBuilding::MARKER_NO_MONEY && gCursorMessage) {
                gCursorMessage->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
            }
            break;
        }
        case Act::HINT:
            if (gHintButton && gHintButton->Click() != -1) {
                LevelSubState = SubState::Hint;
                worldRunning = false;
                Report(Act::HINT);
            }
            break;
        default:
            break;
    }
}

void ClickMap(int e) {
    // HoveredButton() depends on the bar update in TutorialWorldUpdate, which passes the real
    // pointer only while MAP_SHOP is expected.
    if (e == Act::MAP_SHOP && gMap && gMap->buttonBar.HoveredButton() == CMapButtonBar::SHOP) {
        Report(Act::MAP_SHOP);
        BeginTransition(GameState::GarageShop);
    }
}

void ClickGarage(int e) {
    if (!gGarage) return;
    // The action is compared first, so the garage call, which carries out the click, is not made
    // for any other step.
    if (e == Act::GARAGE_SHOP && gGarage->OpenShopFromBar() == CGarageButtonBar::SHOP) Report(Act::GARAGE_SHOP);
    else if (e == Act::BUY_WAREHOUSE && gGarage->BuyWarehouseOnly() == 1) Report(Act::BUY_WAREHOUSE);
}

void UpdateGardens() {
    if (!gGardens) return;
    HoverFlag(gGardens->HoverTest(mouseX, mouseY));
    gGardens->Update(frameDelta);
}

// The gardens' sweep: held, or a tap that sows or picks one bed.
bool LeftHeld() { return HeldOrPressedThisFrame(VK_LBUTTON_CODE); }

// Takes the pointer as parameters so that a step can show the screen running while nothing on it
// reacts: WAREHOUSE_SCREEN_STILL passes NOWHERE for both.
void UpdateWarehouseScreen(float x, float y) {
    if (LevelSubState == SubState::Warehouse && gWarehouseScreen) HoverFlag(gWarehouseScreen->update(frameDelta, x, y));
}

// With hover false the buildings still get the real pointer and move on, but their answer is
// dropped and hoverFlag is not raised for them.
void UpdateBuildingsAndWorkers(bool hover) {
    if (gBuildings) {
        const bool hovered = gBuildings->Update(frameDelta, mouseX, mouseY);
        if (hover) HoverFlag(hovered);
    }
    if (gWorkers) gWorkers->Update(frameDelta);
}

// The objects the expected action needs.
void UpdateActionObjects(int e) {
    switch (e) {
        case 2:
        // Step 6 goes on with a click anywhere; the gardens are kept moving meanwhile.
        case 6:
            UpdateGardens();
            break;
        case Act::SELECT_SEED:
            if (gSeedShop) gSeedShop->Hover(frameDelta, mouseX, mouseY);
            break;
        case Act::DESELECT_SEED:
            UpdateGardens();
            if (gSeedShop) gSeedShop->Hover(frameDelta, mouseX, mouseY);
            break;
        case Act::SOW_ALL:
            UpdateGardens();
            if (gGardens && gSeedShop && gSeedShop->SowingMode() && LeftHeld())
                gGardens->HoldButton(gSeedShop->SelectedType(), gSeedShop->SelectedPrice());
            // Sowing is a held sweep, so completion is read from the beds and not from a click:
            // the step is done once no bed is idle. ClickLevel has no case for it, nor for
            // PICK_ALL.
            if (gGardens && gGardens->IdleBeds() == 0) Report(Act::SOW_ALL);
            break;
        case Act::PICK_ALL:
            UpdateGardens();
            // A type of -1 and a price of 0 stand for no seed, so the sweep picks. Sowing mode
            // must be off, or a held button would act with a seed selected.
            if (gGardens && gSeedShop && !gSeedShop->SowingMode() && LeftHeld()) gGardens->HoldButton(-1, 0);
            if (gGardens && gGardens->IdleBeds() == ALL_BEDS) Report(Act::PICK_ALL);
            // Picking also keeps the warehouse building live under the pointer.
            // UpdateStandingLevel leaves the building out for both of these actions, so that it is
            // not updated twice in a frame; the two lists must stay in step.
            [[fallthrough]];
        case Act::OPEN_WAREHOUSE:
            if (gWarehouseBuilding) HoverFlag(gWarehouseBuilding->update(frameDelta, mouseX, mouseY));
            break;
        case Act::STOCK_ROW:
        case Act::WAREHOUSE_OK:
        case Act::STOCK_ROW_AGAIN:
        case Act::LOAD_ALL:
            UpdateWarehouseScreen(mouseX, mouseY);
            break;
        case Act::WAREHOUSE_SCREEN_STILL:
            UpdateWarehouseScreen(NOWHERE, NOWHERE);
            break;
        case Act::HIRE:
            if (gHireWorkerButton) HoverFlag(gHireWorkerButton->Update(frameDelta, mouseX, mouseY));
            break;
        case Act::RUN_BUILDING:
        case 13:
        case Act::BUILD:
            UpdateBuildingsAndWorkers(true);
            break;
        case Act::RUN_FINISHED:
            UpdateBuildingsAndWorkers(false);
            break;
        case Act::HINT:
            if (gHintButton) HoverFlag(gHintButton->Update(frameDelta, mouseX, mouseY));
            UpdateBuildingsAndWorkers(false);
            break;
        case Act::HELICOPTER_BOX:
            if (gHelicopter) {
                HoverFlag(gHelicopter->hover(mouseX, mouseY));
                gHelicopter->update(frameDelta);
            }
            break;
        case Act::GARAGE_SHOP:
            if (gGarage) HoverFlag(gGarage->HoverShopButtonOnly(frameDelta, mouseX, mouseY));
            break;
        case Act::BUY_WAREHOUSE:
            if (gGarage) HoverFlag(gGarage->HoverWarehouseOnly(frameDelta, mouseX, mouseY));
            break;
        default:
            break;
    }
}

// What keeps going in the level while a step is shown: the money, the cars,
// the runs under way, the goals and the panels; the level can still be won.
void UpdateStandingLevel(int e) {
    if (gWarehouseBuilding && e != Act::OPEN_WAREHOUSE && e != Act::PICK_ALL)
        gWarehouseBuilding->update(frameDelta, NOWHERE, NOWHERE);
    if (gMoneyCounter) gMoneyCounter->update(frameDelta, mouseX, mouseY);
    if (gCarPark) gCarPark->update(frameDelta);
    if (gBuildings) gBuildings->Produce(frameDelta);
    if (gGardens) gGardens->DeliverPicks();
    EndLevelIfWon();
    if (gMissionGoals) gMissionGoals->update(frameDelta, mouseX, mouseY);
    if (gStatusPanel) {
        // Missing objects count as 0. The figures are set before the panel's update so that it
        // works with this frame's numbers.
        gStatusPanel->setFigures(gWorkers ? gWorkers->FreeCount() : 0, gWorkers ? gWorkers->Count() : 0,
                                 gWarehouseStore ? gWarehouseStore->total() : 0,
                                 gWarehouseStore ? gWarehouseStore->capacity : 0);
        gStatusPanel->update(frameDelta, mouseX, mouseY);
    }
    if (gCursorMessage) gCursorMessage->update(frameDelta);
}

}  // namespace

bool TutorialStepActive() { return gTutorial && gTutorial->stepShown; }

void TutorialStepHandler() {
    TutorialClick(gEngine->Input_KeyDown(VK_LBUTTON_CODE), gEngine->Input_KeyDown(VK_RBUTTON_CODE));
}

void TutorialClick(bool leftDown, bool rightDown) {
    // Clicks are dropped until the step has settled, so a click meant for one step cannot complete
    // the next while it is still arriving.
    if (!gTutorial || !gTutorial->IsSettled()) return;
    const int e = gTutorial->ExpectedAction();
    if (!leftDown) {
        // The right button matters to this one step, as it puts the seed back. If both buttons go
        // down in the same frame, the left one is handled and the right one ignored.
        if (rightDown && e == Act::DESELECT_SEED) {
            if (gSeedShop) gSeedShop->Deselect();
            Report(Act::DESELECT_SEED);
        }
        return;
    }
    if (ClickAnywhere(e)) {
        Report(e);
    } else {
        switch (currentState) {
            case GameState::Level: ClickLevel(e); break;
            case GameState::Map: ClickMap(e); break;
            case GameState::Garage: ClickGarage(e); break;
            default: break;
        }
    }
    // Reached by left clicks whether or not they completed the action. The action was read before
    // the click was handled, so a Report() that moves the tutorial on cannot make the same click
    // count for the following step here.
    gTutorial->Click();
}

void TutorialWorldUpdate() {
    if (!gTutorial) return;
    HoverFlag(gTutorial->Update(frameDelta, mouseX, mouseY));
    // Read after the tutorial's own update and kept for the rest of the frame. If
    // UpdateActionObjects reports PICK_ALL, UpdateStandingLevel still receives PICK_ALL and skips
    // the warehouse building that was already updated.
    const int e = gTutorial->ExpectedAction();
    if (currentState == GameState::Map && gMap) {
        // The map's animations, then the bar's hover test once: with the
        // pointer where the lesson points at the Shop button, else nowhere.
        gMap->Animate(frameDelta);
        const bool atShop = e == Act::MAP_SHOP;
        const bool overShop = gMap->buttonBar.Update(frameDelta, atShop ? mouseX : NOWHERE, atShop ? mouseY : NOWHERE);
        if (atShop) HoverFlag(overShop);
    }
    UpdateActionObjects(e);
    switch (currentState) {
        case GameState::Level:
            UpdateStandingLevel(e);
            break;
        case GameState::Garage:
            if (gGarage) {
                // The bar and the page keep moving without a pointer; hovering in the garage is
                // left to the two garage cases of UpdateActionObjects.
                gGarage->SlideBar(frameDelta);
                gGarage->TickPage(frameDelta);
            }
            break;
        default:
            break;
    }
}
