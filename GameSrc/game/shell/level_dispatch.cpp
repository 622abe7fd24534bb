// level_dispatch.cpp — the Level state. The level's own objects (seed shop,
// gardens, workers, buildings, warehouse, cars, helicopter, goals, HUD,
// dialogs, tutorial, weather) are reached from here by their own code as it
// arrives; each such place is marked "Waits for".
#include "level_dispatch.h"

#include "backdrop.h"
#include "dimmer.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "game_globals.h"
#include "level_hint.h"
#include "river.h"
#include "season_decoration.h"
#include "sound_board.h"

namespace {

void CloseWindow() {
    LevelSubState = SubState::Playing;
    worldRunning = true;
}

// The level world for one frame, in its fixed order.
void UpdateLevelWorld() {
    if (gRiver) gRiver->Update(frameDelta);
    // Waits for CLevelClock and CGoldenTimePanel: they advance by frameDelta.
    if (!levelFinished) {
        // Waits for CImageButton (options and hint buttons), CSeedShop, the hire-worker button,
        // CWarehouseBuilding, the gardens and CHelicopter: their hover tests set hoverFlag.
    }
    // Waits for the gardens, CBuildings, CWorkers, CCarPark: they advance (gardens sow and
    // harvest while the left button is held); CMissionGoals ends the level when all goals
    // are met; then CMissionGoals, CFlyingIcons, the production step, CMoneyCounter,
    // CStatusPanel, CCursorMessage, CHelicopter and CWeather advance.
    // Waits for CWeather: the ambience pauses while the weather is active (never once the
    // level is finished).
    if (gSoundBoard) gSoundBoard->UpdateAmbient(frameDelta, false);
    // Waits for CImageButton and CTooltipBox: "Menu" or "Hint" shown after 0.75 s of hover.
}

void RunPlaying() {
    if (levelStarted) {
        // Waits for CTutorial: its step handler and world update while a step is active.
        if (!levelFinished) {
            if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) {
                // Waits for the level's click handling: top-bar buttons, seed shop, hire button,
                // garden rows, warehouse, buildings, helicopter.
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
    // Waits for CYesNoDialog: an open dialog is closed (no answer) and nothing else happens.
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
            // Waits for CTutorial (its handlers while a step is active) and CImageButton (the
            // close button's hover update).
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
    // (second pass), CWeather, CFlyingIcons and CStatusPanel.
    if (gTopBar) gTopBar->Render(0.0f, 0.0f);
    // Waits for CImageButton (options and hint buttons), the hire-worker button,
    // CMissionGoals, CSeedShop, CMoneyCounter, CLevelClock, CGoldenTimePanel and the
    // warehouse stock strip; with a seed selected in CSeedShop the seed cursor animation
    // (frame type - 1) at the pointer + (20, 20); CCursorMessage.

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
            // Waits for CImageButton (the hint close button) and CBuildings (information
            // overlays at alpha 255).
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
            // Waits for CGameMenu (or its options page) and CYesNoDialog.
            break;
        default:
            break;
    }
    // Waits for CTooltipBox: the frame's request is discarded while the world stands still,
    // else drawn unless a cursor message shows. Waits for CTutorial: its overlay.
    if (gLevelBackdrop) gLevelBackdrop->DrawPanels();
    if (gDimmer && gDimmer->fadingOut) gDimmer->Update(frameDelta);
}
