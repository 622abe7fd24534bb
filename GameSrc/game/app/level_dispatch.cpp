// level_dispatch.cpp — the Level state: the start window, the level's clicks,
// the world's update in its fixed order (farm, production, trade, weather,
// panels), the warehouse and helicopter screens, the in-game menu, the end
// screen, and the level's drawing order.
#include "level_dispatch.h"

#include "shell/backdrop.h"
#include "shell/dimmer.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "shell/game_globals.h"
#include "shell/image_button.h"
#include "shell/profiles.h"
#include "level/production/buildings.h"
#include "level/panels/end_level_screen.h"
#include "level/farm/gardens.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter.h"
#include "level/trade/helicopter_screen.h"
#include "level/weather/weather.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/level_result.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/car_park.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "screens/garage/garage.h"
#include "screens/map/map.h"
#include "screens/tutorial/tutorial.h"
#include "tutorial_mode.h"
#include "game_loop.h"
#include "menu_dispatch.h"
#include "level/cursor_message.h"
#include "level/flying_icons.h"
#include "level/panels/status_panel.h"
#include "shell/level_hint.h"
#include "shell/river.h"
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell/yes_no_dialog.h"
#include "shell/button_press.h"

namespace {

constexpr float TOOLTIP_DELAY = 0.75f;  // seconds of hover before a button's tooltip
constexpr float TOOLTIP_OFFSET_X = 36.0f, TOOLTIP_OFFSET_Y = 39.0f;
constexpr float SEED_CURSOR_OFFSET = 20.0f;  // the seed cursor hangs right below the pointer

void CloseWindow() {
    LevelSubState = SubState::Playing;
    worldRunning = true;
}

void OpenWindow(int window) {
    LevelSubState = window;
    worldRunning = false;
}

void HoverTest(CImageButton* button) {
    if (button && button->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
}

void CancelSeedSelection() {
    if (gSeedShop) gSeedShop->Deselect();
}

void DrawButton(CImageButton* button) {
    if (button) button->Draw();
}

// The top-bar buttons' tooltips, after a while of hovering.
void RequestButtonTooltips() {
    if (!gTooltipBox || !gTexts) return;
    if (gOptionsButton && gOptionsButton->hoverTime > TOOLTIP_DELAY)
        gTooltipBox->Show(gOptionsButton->x1 + TOOLTIP_OFFSET_X, gOptionsButton->y1 + TOOLTIP_OFFSET_Y, gTexts->GetText(L"Menu"));
    else if (gHintButton && gHintButton->hoverTime > TOOLTIP_DELAY)
        gTooltipBox->Show(gHintButton->x1 + TOOLTIP_OFFSET_X, gHintButton->y1 + TOOLTIP_OFFSET_Y, gTexts->GetText(L"Hint"));
}

// A left click in the running level: the top-bar buttons first, then the level's objects.
void HandleLevelClick() {
    if (gOptionsButton && gOptionsButton->Click() != -1) {
        OpenGameMenu();
        return;
    }
    if (gHintButton && gHintButton->Click() != -1) {
        OpenWindow(SubState::Hint);
        if (gTutorial) gTutorial->Report(CTutorial::HINT_OPENED);
        return;
    }
    // The first object that takes the click keeps it.
    if (gSeedShop && gSeedShop->Click()) return;
    if (gHireWorkerButton && gHireWorkerButton->Click()) {
        gHireWorkerButton->Hire();
        return;
    }
    if (gGardens) {
        const int row = gGardens->ClickedBuyRow();
        if (row >= 0) {
            CancelSeedSelection();
            gGardens->BuyRow(row);
            return;
        }
    }
    if (gWarehouseBuilding && gWarehouseBuilding->click()) {
        CancelSeedSelection();
        if (gWarehouseScreen) gWarehouseScreen->show();
        return;
    }
    if (gBuildings && gBuildings->Click()) return;
    if (gHelicopter) {
        const int target = gHelicopter->clickTarget();
        if (target >= 0) {
            gHelicopter->collect(target, mouseX, mouseY);
        } else if (target == CHelicopter::CLICK_HELICOPTER) {
            CancelSeedSelection();
            OpenWindow(SubState::Helicopter);
            if (gHelicopterScreen) gHelicopterScreen->open(gHelicopter->level, gMoneyCounter ? gMoneyCounter->money() : 0);
            if (gCursorMessage) gCursorMessage->clear();
        }
    }
}

// The helicopter's order screen: hover, and a left click on a product, a slot,
// OK or Cancel. A purchase is paid and sent off; either way the order empties.
void RunHelicopterScreen() {
    if (!gHelicopterScreen) return;
    if (gHelicopterScreen->update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
    if (!gEngine->Input_KeyDown(VK_LBUTTON_CODE)) return;
    const int answer = gHelicopterScreen->click();
    if (answer == CHelicopterScreen::CLICK_NONE) return;
    if (answer == CHelicopterScreen::CLICK_BUY && gHelicopter && gMoneyCounter &&
        gMoneyCounter->canAfford(gHelicopterScreen->cost())) {
        gMoneyCounter->spend(gHelicopterScreen->cost());
        gHelicopter->send(gHelicopterScreen->order());
    }
    gHelicopterScreen->clearOrder();
    CloseWindow();
}

// The warehouse screen's frame: hover, and a left click on OK, Cancel, a row or a slot.
void RunWarehouseScreen() {
    if (!gWarehouseScreen) return;
    if (gWarehouseScreen->update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
    if (!gEngine->Input_KeyDown(VK_LBUTTON_CODE)) return;
    const int answer = gWarehouseScreen->click();
    if (answer == CWarehouseScreen::CLICK_OK) gWarehouseScreen->close(true);
    else if (answer == CWarehouseScreen::CLICK_CANCEL) gWarehouseScreen->close(false);
}

// The level's world figures on the status panel.
void FeedStatusPanel() {
    if (!gStatusPanel) return;
    gStatusPanel->setFigures(gWorkers ? gWorkers->FreeCount() : 0, gWorkers ? gWorkers->Count() : 0,
                             gWarehouseStore ? gWarehouseStore->total() : 0,
                             gWarehouseStore ? gWarehouseStore->capacity : 0);
}

// The level world for one frame, in its fixed order.
void UpdateLevelWorld() {
    if (gRiver) gRiver->Update(frameDelta);
    if (gLevelClock && !levelFinished) gLevelClock->update(frameDelta, mouseX, mouseY);
    if (gGoldenTimePanel && gLevelClock) gGoldenTimePanel->update(frameDelta, gLevelClock->elapsed(), mouseX, mouseY);
    if (!levelFinished) {
        HoverTest(gOptionsButton);
        HoverTest(gHintButton);
        if (gSeedShop) gSeedShop->Hover(frameDelta, mouseX, mouseY);
        if (gHireWorkerButton && gHireWorkerButton->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
        if (gWarehouseBuilding && gWarehouseBuilding->update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
        if (gGardens && gGardens->HoverTest(mouseX, mouseY)) hoverFlag = 1;
        if (gHelicopter && gHelicopter->hover(mouseX, mouseY)) hoverFlag = 1;
    }
    if (gGardens) gGardens->Update(frameDelta);
    if (gBuildings && gBuildings->Update(frameDelta, mouseX, mouseY) && !levelFinished) hoverFlag = 1;
    if (!levelFinished && gGardens && gSeedShop && HeldOrPressedThisFrame(VK_LBUTTON_CODE))
        gGardens->HoldButton(gSeedShop->SelectedType(), gSeedShop->SelectedPrice());
    if (gWorkers) gWorkers->Update(frameDelta);
    if (gCarPark) gCarPark->update(frameDelta);
    EndLevelIfWon();
    if (gMissionGoals) gMissionGoals->update(frameDelta, mouseX, mouseY);
    if (gFlyingIcons) gFlyingIcons->Update(frameDelta);
    // The production step: the buildings' runs and piles, the gardens' picked crops.
    if (gBuildings) gBuildings->Produce(frameDelta);
    if (gGardens) gGardens->DeliverPicks();
    if (gMoneyCounter) gMoneyCounter->update(frameDelta, mouseX, mouseY);
    FeedStatusPanel();
    if (gStatusPanel) gStatusPanel->update(frameDelta, mouseX, mouseY);
    if (gCursorMessage) gCursorMessage->update(frameDelta);
    if (gHelicopter) gHelicopter->update(frameDelta);
    if (gWeather) gWeather->Update(frameDelta);
    // The ambience pauses while the weather is active (never once the level is finished).
    if (gSoundBoard) gSoundBoard->UpdateAmbient(frameDelta, !levelFinished && gWeather && gWeather->IsActive());
    RequestButtonTooltips();
}

// While a tutorial step is shown it takes the clicks and moves the world.
void RunTutorialMode() {
    TutorialStepHandler();
    TutorialWorldUpdate();
}

void RunPlaying() {
    if (levelStarted && TutorialStepActive()) {
        RunTutorialMode();
    } else if (levelStarted) {
        if (!levelFinished) {
            if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) {
                HandleLevelClick();
            } else if (gEngine->Input_KeyDown(VK_RBUTTON_CODE)) {
                CancelSeedSelection();
            }
        }
        UpdateLevelWorld();
    }
    CStartMissionDialog* dialog = gStartMissionDialog;
    // The start window runs until the level has started and the window has faded
    // out (its closing, once asked for, ends with levelStarted).
    if (dialog && (!levelStarted || dialog->visible())) {
        if (!dialog->closing()) {
            if (HeldOrPressedThisFrame(KEY_ENTER)) dialog->startKeyPressed();
            else if (HeldOrPressedThisFrame(VK_LBUTTON_CODE)) dialog->startClicked();
        }
        if (dialog->update(frameDelta, mouseX, mouseY)) {
            if (gDimmer) {
                gDimmer->alpha = gDimmer->maxAlpha;
                gDimmer->StartFadeOut();
            }
            levelStarted = true;
            if (gTutorial) gTutorial->Report(CTutorial::LEVEL_STARTED);
        }
    } else if (levelFinished && gEndLevelScreen) {
        gEndLevelScreen->update(frameDelta, mouseX, mouseY);
        const bool leave = (HeldOrPressedThisFrame(VK_LBUTTON_CODE) && gEndLevelScreen->click()) ||
                           (HeldOrPressedThisFrame(KEY_ENTER) && gEndLevelScreen->enterPressed());
        if (leave) {
            gEndLevelScreen->alpha = 0.0f;
            BeginTransition(GameState::Map);
        }
    }
}

}  // namespace

bool EndLevelIfWon() {
    if (levelFinished || !gMissionGoals || !gLevelClock || !gGoldenTimePanel || !gEndLevelScreen ||
        !CheckLevelEnd(*gMissionGoals, *gLevelClock, *gGoldenTimePanel, LevelElement, *gEndLevelScreen))
        return false;
    if (gSeedShop) gSeedShop->Deselect();
    // The map shows the new progress; newly earned awards wait for it as new. The
    // garage's help unlocks the buildings of the next levels.
    if (gMap) gMap->ReadCurrentProgress(true);
    if (gGarage && gMap) gGarage->SetWonCount(gMap->wonCount);
    return true;
}

void HandleLevelEscape() {
    if (!gEngine->Input_KeyUp(KEY_ESCAPE)) return;
    if (gYesNoDialog && gYesNoDialog->IsOpen()) {
        gYesNoDialog->Close();
        return;
    }
    if (LevelSubState == SubState::Warehouse) {
        // Closed without loading: its pending choices are dropped.
        if (gWarehouseScreen) gWarehouseScreen->close(false);
        CloseWindow();
        // On to the in-game menu in the same frame.
    } else if (LevelSubState == SubState::Hint) {
        CloseWindow();
        return;
    }
    // An open options page is closed first (and nothing else happens).
    if (CloseGameMenuOptionsPage()) return;
    if (LevelSubState == SubState::GameMenu) {
        CloseGameMenu();
    } else if (!TutorialStepActive()) {
        OpenGameMenu();
    }
}

void RunLevelFrame() {
    switch (LevelSubState) {
        case SubState::Playing:
            RunPlaying();
            break;
        case SubState::Warehouse:
            if (TutorialStepActive()) RunTutorialMode();
            else RunWarehouseScreen();
            break;
        case SubState::Helicopter:
            if (TutorialStepActive()) RunTutorialMode();
            else RunHelicopterScreen();
            break;
        case SubState::Hint:
            if (TutorialStepActive()) {
                RunTutorialMode();
                break;
            }
            HoverTest(gHintCloseButton);
            // Any left click closes the hint window, wherever it lands.
            if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) CloseWindow();
            break;
        case SubState::GameMenu:
            RunGameMenu();  // also while a tutorial step is active
            break;
        default:
            break;
    }
}

void DrawLevel() {
    if (gRiver) gRiver->Draw();
    if (gLevelBackdrop) gLevelBackdrop->DrawMain();
    if (gCarPark) gCarPark->drawCars();  // under the season's decoration
    if (gSeasonDecoration) gSeasonDecoration->Draw();
    if (gWarehouseBuilding) gWarehouseBuilding->draw();
    if (gGardens) gGardens->Draw();
    if (gBuildings) gBuildings->Draw();
    if (gWorkers) gWorkers->Draw();
    if (gHelicopter) gHelicopter->draw();
    if (gCarPark) gCarPark->drawLabels();
    if (gWeather) gWeather->Draw();
    if (gFlyingIcons) gFlyingIcons->Draw();
    if (gStatusPanel) gStatusPanel->draw();
    if (gTopBar) gTopBar->Render(0.0f, 0.0f);
    DrawButton(gOptionsButton);
    DrawButton(gHintButton);
    if (gHireWorkerButton) gHireWorkerButton->Draw();
    if (gMissionGoals) gMissionGoals->draw();
    if (gSeedShop) gSeedShop->Draw();
    if (gMoneyCounter) gMoneyCounter->draw();
    if (gLevelClock) gLevelClock->draw();
    if (gGoldenTimePanel) gGoldenTimePanel->draw();
    if (gWarehouseStore) gWarehouseStore->drawStrip();
    if (gSeedShop && gSeedCursor && gSeedShop->SelectedType() > 0) {
        gSeedCursor->SetFrame(gSeedShop->SelectedType() - 1);
        gSeedCursor->Render(mouseX + SEED_CURSOR_OFFSET, mouseY + SEED_CURSOR_OFFSET);
    }
    if (gCursorMessage) gCursorMessage->draw();

    const bool dimmerFadingOut = gDimmer && gDimmer->fadingOut;
    if (levelStarted && !dimmerFadingOut) {
        if (levelFinished || (gEndLevelScreen && gEndLevelScreen->alpha > 0.0f)) {
            if (gDimmer) gDimmer->Draw();
            if (gEndLevelScreen) gEndLevelScreen->draw();
        }
    } else {
        if (gDimmer) gDimmer->Draw();
        if (gStartMissionDialog && gStartMissionDialog->visible()) gStartMissionDialog->draw();
    }

    switch (LevelSubState) {
        case SubState::Hint:
            if (gDimmer) gDimmer->Draw();
            DrawButton(gHintCloseButton);
            if (gBuildings) gBuildings->DrawHints();
            if (gLevelHint) gLevelHint->Draw();
            break;
        case SubState::Warehouse:
            if (gDimmer) gDimmer->Draw();
            if (gWarehouseScreen) gWarehouseScreen->draw(0.0f);
            break;
        case SubState::Helicopter:
            if (gDimmer) gDimmer->Draw();
            if (gHelicopterScreen) gHelicopterScreen->draw();
            break;
        case SubState::GameMenu:
            if (gDimmer) gDimmer->Draw();
            DrawGameMenu();
            if (gYesNoDialog && gYesNoDialog->IsOpen()) gYesNoDialog->Draw();
            break;
        default:
            break;
    }
    if (gTooltipBox) {
        // A request made while the world stands still, or while a cursor message
        // shows, is dropped.
        const bool messageShowing = gCursorMessage && gCursorMessage->isShowing();
        if (worldRunning && !messageShowing) gTooltipBox->Draw();
        else gTooltipBox->Hide();
    }
    if (gTutorial) gTutorial->Draw();
    if (gLevelBackdrop) gLevelBackdrop->DrawPanels();
    if (gDimmer && gDimmer->fadingOut) gDimmer->Update(frameDelta);
}
