// game_loop.cpp — GameFrame and GameRender, the dispatch on GameState, and the
// transitions between screens.
//
// Screens of the menus, the map, the garage, the awards room and the comics are
// reached from here by their own code as it arrives; each such place is marked
// "Waits for".
#include "game_loop.h"

#include "shell/cursors.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "engine/engine.h"
#include "level_dispatch.h"
#include "level_lifecycle.h"
#include "level/weather.h"
#include "autoplay/autoplayer.h"
#include "level_loader.h"
#include "level_start.h"
#include "screens/map.h"
#include "menu_dispatch.h"
#include "screens/main_menu.h"
#include "shell/loading_screen.h"
#include "shell/logo_progress.h"
#include "music_cycle.h"
#include "shell/music_player.h"
#include "shell/run_options.h"
#include "shell/screen_fader.h"
#include "shell/splash.h"
#include "startup_loader.h"
#include "shell/yes_no_dialog.h"

namespace {

bool IsLevelOrComics(GameState s) { return s == GameState::Level || s == GameState::Comics; }

// The music follows the picture on the way into a level and back to the map.
void MusicFollowsFade() {
    if (!gMusicPlayer || !gScreenFader) return;
    bool follow;
    if (pendingState != currentState) {  // darkening
        follow = pendingState == GameState::LevelLoading ||
                 (pendingState == GameState::Map && currentState == GameState::Level);
    } else {  // brightening
        follow = (previousState == GameState::LevelLoading && IsLevelOrComics(currentState)) ||
                 (IsLevelOrComics(previousState) && currentState == GameState::Map);
    }
    if (follow) gMusicPlayer->ScaleMusicVolume(1.0f - gScreenFader->alpha / 255.0f);
}

void DispatchState() {
    switch (currentState) {
        case GameState::Splash:
            if (gSplash && gSplash->Update(frameDelta)) BeginTransition(GameState::StartupLoading);
            break;
        case GameState::StartupLoading:
            RunStartupLoader();
            break;
        case GameState::MainMenu:
            if (gYesNoDialog && gYesNoDialog->IsOpen()) {
                // While the exit question is open only the dialog answers; yes ends the game.
                if (gEngine->Input_KeyDown(VK_LBUTTON_CODE) && gYesNoDialog->Click() == 1) quitRequested = true;
                if (gYesNoDialog->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
                break;
            }
            RunMainMenu();
            break;
        case GameState::Map:
            // Waits for CTutorial: its step handler and world update while a tutorial step is active.
            if (gMap) {
                const int answer = gEngine->Input_KeyDown(VK_LBUTTON_CODE) ? gMap->Click() : -1;
                if (answer == CMap::ANSWER_MENU) BeginTransition(GameState::MainMenu);
                else if (answer == CMap::ANSWER_PLAY) EnterLevel(gMap->selectedLevel);
                // Waits for CGarage and CAwardsRoom: answers 1 Garage, 2 AwardsRoom, 4 GarageShop.
                if (gMap->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
            }
            break;
        case GameState::Garage:
            // Waits for CTutorial and CGarage: its update with the mouse; the leave code of a
            // left click: BeginTransition(Map).
            break;
        case GameState::AwardsRoom:
            // Waits for CAwardsRoom: hover; the leave code of a left click: BeginTransition(Map).
            break;
        case GameState::LevelLoading:
            RunLevelLoader(LevelStartStep);
            break;
        case GameState::Level:
            RunLevelFrame();
            break;
        case GameState::Comics:
            // Waits for CComics: hover, clicks; when the sequence is over, kind 0 records the
            // Comics flag and goes to the map, kind 16 to the map, other kinds to the level.
            break;
        case GameState::GarageShop:
        default:
            break;
    }
}

}  // namespace

void ReadFrameInput() {
    frameDelta = gEngine->Timer_GetDelta();
    gEngine->Input_GetMousePos(&mouseX, &mouseY);
    hoverFlag = 0;
    if (!gEngine->System_GetStateBool(ENGINE_WINDOWED)) {
        mouseX = (mouseX - offsetX) / virtualScale;
        mouseY = (mouseY - offsetY) / virtualScale;
    }
}

bool GameFrame() {
    if (RunOptionsFrame(gEngine)) return true;  // the run's frame limit
    ReadFrameInput();
    if (gScreenFader && gScreenFader->active) {
        // A transition is running: no screen takes input.
        MusicFollowsFade();
        if (currentState == GameState::Map && gMap) gMap->Update(frameDelta, mouseX, mouseY);
        // Waits for CGarage and CAwardsRoom: their idle animation (hover only).
    } else {
        if (currentState == GameState::Level && levelStarted && !levelFinished) HandleLevelEscape();
        if (IsLevelOrComics(currentState)) {
            // The rotation pauses while the weather plays its own music.
            UpdateLevelMusic(gWeather && gWeather->IsActive(), gEngine->Input_KeyUp(KEY_N));
        }
        DispatchState();
    }
    if (gScreenFader && gScreenFader->Update(frameDelta)) ApplyPendingState();
    UpdateCursor();
    return quitRequested;
}

bool GameRender() {
    if (RunOptionsDrawsThisFrame() && gEngine->Gfx_BeginScene(nullptr)) {
        if (!gEngine->System_GetStateBool(ENGINE_WINDOWED)) {
            // Bars above and below a narrow display are clipped; the side margins of a
            // wide one are not (the side panels show there).
            gEngine->Gfx_SetTransform(0, 0, offsetX, offsetY, 0, virtualScale, virtualScale);
            gEngine->Gfx_SetClipping(0, static_cast<int>(offsetY), desktopWidth,
                                     static_cast<int>(virtualScale * VIRTUAL_HEIGHT));
        }
        switch (currentState) {
            case GameState::Splash:
                if (gSplash) gSplash->Draw();
                break;
            case GameState::StartupLoading:
                if (gLogoProgress) gLogoProgress->Draw();
                break;
            case GameState::MainMenu:
                DrawMainMenu();
                if (gLogoProgress) gLogoProgress->Draw();
                DrawMainMenuDialogs();
                if (gYesNoDialog && gYesNoDialog->IsOpen()) {
                    if (gDimmer) gDimmer->Draw();
                    gYesNoDialog->Draw();
                }
                break;
            case GameState::Map:
                if (gMap) gMap->Draw();
                // Waits for CTutorial: its overlay.
                break;
            case GameState::Garage:
                // Waits for CGarage, then the CTutorial overlay.
                break;
            case GameState::AwardsRoom:
                // Waits for CAwardsRoom.
                break;
            case GameState::LevelLoading:
                if (gLoadingScreen) gLoadingScreen->Draw();
                break;
            case GameState::Level:
                DrawLevel();
                break;
            case GameState::Comics:
                // Waits for CComics.
                break;
            default:
                break;
        }
        if (gScreenFader) gScreenFader->Draw();
        gEngine->Gfx_EndScene();
    }
    RunOptionsAfterRender(gEngine);
    if (gAutoplayer) gAutoplayer->AfterFrame();
    return false;
}

void BeginTransition(GameState state) {
    pendingState = state;
    if (gScreenFader) gScreenFader->Restart();
}

void ApplyPendingState() {
    previousState = currentState;
    switch (pendingState) {
        case GameState::StartupLoading:
            // The splash's pictures go with it.
            delete gSplash;
            gSplash = nullptr;
            break;
        case GameState::MainMenu:
            if (gMainMenu) gMainMenu->Enter();
            break;
        case GameState::Map:
            if (previousState == GameState::Level) {
                TeardownLevel();
                if (gMusicPlayer) gMusicPlayer->PlayMenuMusic();
                // Waits for CTutorial and CMap: after the first level won for the first time the
                // tutorial's map lesson starts (event 50) and the profile's Tutorial flag is set.
                // Waits for CComics: after level 49 is finished the closing comics (kind 16) come
                // first (pendingState = Comics).
            } else if (previousState == GameState::MainMenu) {
                // Waits for CComics: with the profile's Comics flag 0 the opening comics (kind 0)
                // come first (pendingState = Comics).
            } else if (previousState == GameState::Comics) {
                // Waits for CComics: after kind 16 the menu music plays; the comics are closed.
            }
            if (gMap) gMap->Enter();  // in every case
            break;
        case GameState::AwardsRoom:
            // Waits for CAwardsRoom: its entry refresh.
            break;
        case GameState::Garage:
            // Waits for CGarage and CMap: the entry refresh and the season of the next level.
            break;
        case GameState::GarageShop:
            pendingState = GameState::Garage;
            // Waits for CGarage and CMap: the entry refresh and season, the shop page opened and
            // its button bar's slide advanced by 3 seconds.
            break;
        case GameState::LevelLoading:
            if (gLoadingScreen) gLoadingScreen->Reset();
            if (gMusicPlayer) gMusicPlayer->StopMusic();
            if (previousState == GameState::Level) TeardownLevel();  // a restart
            break;
        case GameState::Level:
            if (previousState == GameState::Comics) {
                // Waits for CComics: the comics are closed.
                currentState = GameState::Level;
                return;
            }
            // Waits for CComics: before levels 0, 8, 19, 30 and 39 the season comics (kinds 4, 6,
            // 9, 12, 15) come first (pendingState = Comics).
            if (gMusicPlayer) gMusicPlayer->NextTrack(CurrentSeason);
            break;
        default:
            break;
    }
    currentState = pendingState;
}
