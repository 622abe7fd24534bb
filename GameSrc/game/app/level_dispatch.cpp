// level_dispatch.cpp — the Level state. The level's own objects (seed shop,
// gardens, workers, buildings, warehouse, cars, helicopter, goals, HUD,
// dialogs, tutorial, weather) are reached from here by their own code as it
// arrives; each such place is marked "Waits for".
#include "level_dispatch.h"

#include "shell/backdrop.h"
#include "shell/dimmer.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "shell/game_globals.h"
#include "shell/image_button.h"
#include "level/cursor_message.h"
#include "level/flying_icons.h"
#include "level/status_panel.h"
#include "shell/level_hint.h"
#include "shell/river.h"
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell/yes_no_dialog.h"

namespace {

constexpr float TOOLTIP_DELAY = 0.75f;  // seconds of hover before a button's tooltip
constexpr float TOOLTIP_OFFSET_X = 36.0f, TOOLTIP_OFFSET_Y = 39.0f;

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
        // Waits for CGameMenu: Open().
        OpenWindow(SubState::GameMenu);
        return;
    }
    if (gHintButton && gHintButton->Click() != -1) {
        // Waits for CTutorial: the hint button's event (17).
        OpenWindow(SubState::Hint);
        return;
    }
    // Waits for CSeedShop, the hire-worker button, the garden rows, CWarehouseBuilding,
    // CBuildings and CHelicopter: the click goes to the first that takes it.
}

// The level world for one frame, in its fixed order.
void UpdateLevelWorld() {
    if (gRiver) gRiver->Update(frameDelta);
    // Waits for CLevelClock and CGoldenTimePanel: they advance by frameDelta.
    if (!levelFinished) {
        HoverTest(gOptionsButton);
        HoverTest(gHintButton);
        // Waits for CSeedShop, the hire-worker button, CWarehouseBuilding, the gardens and
        // CHelicopter: their hover tests set hoverFlag.
    }
    // Waits for the gardens, CBuildings, CWorkers, CCarPark: they advance (gardens sow and
    // harvest while the left button is held); CMissionGoals ends the level when all goals
    // are met; then CMissionGoals advances.
    if (gFlyingIcons) gFlyingIcons->Update(frameDelta);
    // Waits for the production step and CMoneyCounter; then the status panel, with the
    // figures of CWorkers and CWarehouseStore (also waiting).
    if (gStatusPanel) gStatusPanel->update(frameDelta);
    if (gCursorMessage) gCursorMessage->update(frameDelta);
    // Waits for CHelicopter and CWeather.
    // Waits for CWeather: the ambience pauses while the weather is active (never once the
    // level is finished).
    if (gSoundBoard) gSoundBoard->UpdateAmbient(frameDelta, false);
    RequestButtonTooltips();
}

void RunPlaying() {
    if (levelStarted) {
        // Waits for CTutorial: its step handler and world update while a step is active.
        if (!levelFinished) {
            if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) {
                HandleLevelClick();
            } else if (gEngine->Input_KeyDown(VK_RBUTTON_CODE)) {
                // Waits for CSeedShop: the selected seed is cancelled.
            }
            // Waits for CLevelClock: its hover update.
        }
        UpdateLevelWorld();
    }
    if (!levelStarted) {
        // Waits for CStartMissionDialog: its hover update; Enter or its start button puts the
        // start goods into the warehouse and closes it; once closed the dimmer fades out,
        // levelStarted becomes true and CTutorial receives its level-start event.
    } else if (levelFinished) {
        // Waits for CEndLevelScreen: hover; a held left button it accepts, or Enter once fully
        // shown, leads to BeginTransition(Map).
    }
}

}  // namespace

void HandleLevelEscape() {
    if (!gEngine->Input_KeyUp(KEY_ESCAPE)) return;
    if (gYesNoDialog && gYesNoDialog->IsOpen()) {
        gYesNoDialog->Close();
        return;
    }
    if (LevelSubState == SubState::Warehouse) {
        // Waits for CWarehouseScreen: closed without loading, its pending choices dropped.
        CloseWindow();
        // On to the in-game menu in the same frame.
    } else if (LevelSubState == SubState::Hint) {
        CloseWindow();
        return;
    }
    // Waits for CGameMenu: an open options page is closed first (and nothing else happens).
    if (LevelSubState == SubState::GameMenu) {
        // Waits for CGameMenu: Close().
        CloseWindow();
    } else {
        // Waits for CTutorial: no menu opens while a tutorial step is active.
        // Waits for CGameMenu: Open().
        LevelSubState = SubState::GameMenu;
        worldRunning = false;
    }
}

void RunLevelFrame() {
    switch (LevelSubState) {
        case SubState::Playing:
            RunPlaying();
            break;
        case SubState::Warehouse:
            // Waits for CTutorial and CWarehouseScreen: the screen's handler.
            break;
        case SubState::Helicopter:
            // Waits for CTutorial and CHelicopterScreen: the screen's handler.
            break;
        case SubState::Hint:
            // Waits for CTutorial: its handlers instead while a step is active.
            HoverTest(gHintCloseButton);
            // Any left click closes the hint window, wherever it lands.
            if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) CloseWindow();
            break;
        case SubState::GameMenu:
            // Waits for CGameMenu: the in-game menu's handler.
            break;
        default:
            break;
    }
}

void DrawLevel() {
    if (gRiver) gRiver->Draw();
    if (gLevelBackdrop) gLevelBackdrop->DrawMain();
    // Waits for CCarPark: cars, first pass.
    if (gSeasonDecoration) gSeasonDecoration->Draw();
    // Waits for CWarehouseBuilding, the gardens, CBuildings, CWorkers, CHelicopter, CCarPark
    // (second pass), CWeather.
    if (gFlyingIcons) gFlyingIcons->Draw();
    if (gStatusPanel) gStatusPanel->draw();
    if (gTopBar) gTopBar->Render(0.0f, 0.0f);
    DrawButton(gOptionsButton);
    DrawButton(gHintButton);
    // Waits for the hire-worker button, CMissionGoals, CSeedShop, CMoneyCounter, CLevelClock,
    // CGoldenTimePanel and the warehouse stock strip; with a seed selected in CSeedShop the seed cursor animation
    // (frame type - 1) at the pointer + (20, 20).
    if (gCursorMessage) gCursorMessage->draw();

    const bool dimmerFadingOut = gDimmer && gDimmer->fadingOut;
    if (levelStarted && !dimmerFadingOut) {
        // Waits for CEndLevelScreen: when levelFinished or its fade is above 0, the dimmer and the screen.
        if (levelFinished && gDimmer) gDimmer->Draw();
    } else {
        // Waits for CStartMissionDialog: the dimmer and, until it has closed, the dialog.
        if (gDimmer) gDimmer->Draw();
    }

    switch (LevelSubState) {
        case SubState::Hint:
            if (gDimmer) gDimmer->Draw();
            DrawButton(gHintCloseButton);
            // Waits for CBuildings: their information overlays at alpha 255.
            if (gLevelHint) gLevelHint->Draw();
            break;
        case SubState::Warehouse:
            if (gDimmer) gDimmer->Draw();
            // Waits for CWarehouseScreen.
            break;
        case SubState::Helicopter:
            if (gDimmer) gDimmer->Draw();
            // Waits for CHelicopterScreen.
            break;
        case SubState::GameMenu:
            if (gDimmer) gDimmer->Draw();
            // Waits for CGameMenu (or its options page).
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
    // Waits for CTutorial: its overlay.
    if (gLevelBackdrop) gLevelBackdrop->DrawPanels();
    if (gDimmer && gDimmer->fadingOut) gDimmer->Update(frameDelta);
}
