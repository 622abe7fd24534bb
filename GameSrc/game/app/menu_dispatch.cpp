// menu_dispatch.cpp — the main menu and the in-game menu in the game's frame.
#include "menu_dispatch.h"

#include <memory>

#include "engine/engine.h"
#include "game_loop.h"
#include "level/cursor_message.h"
#include "level/farm/seed_shop.h"
#include "screens/help/authors_screen.h"
#include "screens/menus/game_menu.h"
#include "screens/garage/garage.h"
#include "screens/menus/main_menu.h"
#include "screens/map/map.h"
#include "screens/menus/options_screen.h"
#include "shell/cursors.h"
#include "shell/dimmer.h"
#include "shell/game_globals.h"
#include "shell/profiles.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell/yes_no_dialog.h"

namespace {

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

bool LeftClick() { return gEngine->Input_KeyDown(VK_LBUTTON_CODE); }

// A button that leaves or loses something asks first: the first click shows
// the question, the next click on the same button (its hover is kept while
// the dialog is open) reads the answer. True on yes.
bool Confirmed(const wchar_t* questionKey) {
    if (!gYesNoDialog) return false;
    if (gYesNoDialog->IsOpen()) return gYesNoDialog->Click() == 1;
    gYesNoDialog->Show(Text(questionKey));
    return false;
}

// The options screen answered a click with OK: the page closes and the
// cursors follow the (maybe changed) Cursor setting.
bool OptionsClosedByClick() {
    if (!gOptionsScreen || !gOptionsScreen->ClickOptions()) return false;
    LoadCursors();
    return true;
}

void UpdateOptionsScreen() {
    if (gOptionsScreen && gOptionsScreen->UpdateOptions(frameDelta, mouseX, mouseY)) hoverFlag = 1;
}

void DrawDimmed(void (*draw)()) {
    if (gDimmer) gDimmer->Draw();
    draw();
}

}  // namespace

void CreateMenus() {
    delete gMainMenu;
    gMainMenu = new CMainMenu();
    delete gGameMenu;
    gGameMenu = new CGameMenu();
    delete gOptionsScreen;
    gOptionsScreen = gProfiles ? new COptionsScreen(*gProfiles) : nullptr;
    if (gOptionsScreen) {
        // The authors' page lives as long as the options screen; its figures keep floating
        // from one opening to the next.
        auto authors = std::make_shared<CAuthorsScreen>();
        gOptionsScreen->authors.start = [] {};
        gOptionsScreen->authors.update = [authors](float dt, float, float) { return authors->Update(dt); };
        gOptionsScreen->authors.draw = [authors] { authors->Draw(); };
    }
}

void DeleteMenus() {
    delete gOptionsScreen;
    gOptionsScreen = nullptr;
    delete gGameMenu;
    gGameMenu = nullptr;
    delete gMainMenu;
    gMainMenu = nullptr;
}

// ---- main menu ------------------------------------------------------------------

void ApplyChosenPlayer() {
    if (gUpgrades) {
        gUpgrades->ApplyCurrentProfile();
        gUpgrades->ComputeRatingTotal(levelDocument);
    }
    if (gMap) gMap->ReadCurrentProgress(false);
    if (gGarage && gMap) gGarage->SetWonCount(gMap->wonCount);
    // The new player's Cursor setting is in force at once, as after the options screen.
    LoadCursors();
}

void RunMainMenu() {
    if (!gMainMenu) return;
    if (LeftClick()) {
        if (gMainMenu->optionsOpen) {
            if (OptionsClosedByClick()) gMainMenu->optionsOpen = false;
        } else {
            switch (gMainMenu->Click()) {
                case CMainMenu::PLAY:
                    BeginTransition(GameState::Map);
                    break;
                case CMainMenu::OPTIONS:
                    if (gOptionsScreen) gOptionsScreen->OpenOptions(0.0f);
                    else gMainMenu->optionsOpen = false;
                    break;
                case CMainMenu::EXIT:
                    if (gYesNoDialog) gYesNoDialog->Show(Text(L"Exit_msg"));
                    break;
                case CMainMenu::PLAYER_CHOSEN:
                    ApplyChosenPlayer();
                    break;
                default:
                    break;
            }
        }
    }
    if (gYesNoDialog && gYesNoDialog->IsOpen()) return;
    if (gMainMenu->optionsOpen) UpdateOptionsScreen();
    else if (gMainMenu->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
}

void DrawMainMenu() {
    if (gMainMenu) gMainMenu->Draw();
    else gEngine->Gfx_Clear(0);
}

void DrawMainMenuDialogs() {
    if (!gMainMenu) return;
    if (gMainMenu->optionsOpen && gOptionsScreen) {
        DrawDimmed([] { gOptionsScreen->DrawOptions(); });
    } else if (gMainMenu->changePlayerOpen) {
        DrawDimmed([] { gMainMenu->changePlayer.Draw(); });
    }
}

// ---- in-game menu -------------------------------------------------------------------

void OpenGameMenu() {
    if (gGameMenu) gGameMenu->Open();
    LevelSubState = SubState::GameMenu;
    worldRunning = false;
    if (gSeedShop) gSeedShop->Deselect();
    if (gCursorMessage) gCursorMessage->clear();
}

void CloseGameMenu() {
    if (gGameMenu) gGameMenu->Close();
    LevelSubState = SubState::Playing;
    worldRunning = true;
}

bool CloseGameMenuOptionsPage() {
    if (LevelSubState != SubState::GameMenu || !gGameMenu || !gGameMenu->optionsOpen) return false;
    gGameMenu->optionsOpen = false;
    return true;
}

void RunGameMenu() {
    if (!gGameMenu) return;
    if (LeftClick()) {
        if (gGameMenu->optionsOpen) {
            if (OptionsClosedByClick()) gGameMenu->optionsOpen = false;
        } else {
            switch (gGameMenu->Click()) {
                case CGameMenu::RESUME:
                    CloseGameMenu();
                    break;
                case CGameMenu::RESTART:
                    if (Confirmed(L"Restart_level")) {
                        LevelSubState = SubState::Playing;
                        gGameMenu->Close();
                        BeginTransition(GameState::LevelLoading);  // the level is built again
                    }
                    break;
                case CGameMenu::OPTIONS:
                    if (gOptionsScreen) gOptionsScreen->OpenOptions(0.0f);
                    else gGameMenu->optionsOpen = false;
                    break;
                case CGameMenu::MAP:
                    if (Confirmed(L"To_map")) BeginTransition(GameState::Map);
                    break;
                case CGameMenu::EXIT:
                    if (Confirmed(L"Exit_msg_ingame")) quitRequested = true;
                    break;
                default:
                    break;
            }
        }
    }
    if (LevelSubState != SubState::GameMenu) return;
    if (gGameMenu->optionsOpen) {
        UpdateOptionsScreen();
        return;
    }
    // While a question is open the menu keeps its hover, so the next click goes
    // back to the button that asked.
    const bool asking = gYesNoDialog && gYesNoDialog->IsOpen();
    if (asking && gYesNoDialog->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
    if (gGameMenu->Update(frameDelta, mouseX, mouseY, !asking) && !asking) hoverFlag = 1;
}

void DrawGameMenu() {
    if (!gGameMenu) return;
    if (gGameMenu->optionsOpen && gOptionsScreen) gOptionsScreen->DrawOptions();
    else gGameMenu->Draw();
}
