// game_loop.cpp — GameFrame and GameRender, the dispatch on GameState, and the
// transitions between screens: the splash and the loading, the menus, the
// map, the garage, the awards room, the comics and the level (whose frame
// lives in level_dispatch.cpp), with the fades between them; after each frame
// the autoplayer, when one plays, looks and acts.
#include "game_loop.h"

#include "shell/cursors.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "engine/engine.h"
#include "level_dispatch.h"
#include "level_lifecycle.h"
#include "level/weather/weather.h"
#include "autoplay/autoplayer.h"
#include "level_loader.h"
#include "level_start.h"
#include "screens/comics/comics.h"
#include "screens/garage/garage.h"
#include "screens/map/map.h"
#include "screens/tutorial/tutorial.h"
#include "tutorial_mode.h"
#include "screens/awards/awards_room.h"
#include "menu_dispatch.h"
#include "screens/menus/main_menu.h"
#include "shell/loading_screen.h"
#include "shell/logo_progress.h"
#include "music_cycle.h"
#include "shell/music_player.h"
#include "shell/profiles.h"
#include "shell/run_options.h"
#include "shell/screen_fader.h"
#include "shell/splash.h"
#include "startup_loader.h"
#include "shell/yes_no_dialog.h"

namespace {

// Runs the game one screen at a time: the frame callback reads the input and either lets a running
// fade go on or hands the frame to the handler of currentState, and the render callback draws that
// same state. The handlers here leave currentState alone. They call BeginTransition, which stores
// pendingState and restarts the fader, and the old screen stays in force until the fader's Update
// returns true and ApplyPendingState makes the switch. ApplyPendingState may first redirect
// pendingState, for example to the comics, but on its return pendingState equals currentState, and
// MusicFollowsFade relies on that to tell the two halves of a fade apart.
constexpr float GARAGE_BAR_SLIDE_SECONDS = 3.0f;

// The garage's entry refresh; its cars follow the season of the next level to play.
void EnterGarage() {
    if (!gGarage) return;
    gGarage->Enter();
    // Levels count from 0, so the number of levels won is also the index of the next one: with 3
    // won, levels 0 to 2 are done and the season of level 3 is taken.
    if (gMap) gGarage->SetSeason(gMap->SeasonOfLevel(gMap->wonCount));
}

bool IsLevelOrComics(GameState s) { return s == GameState::Level || s == GameState::Comics; }

// The comics' hover and clicks; a finished sequence leads on to the map or to its level.
void RunComics() {
    if (!gComics) return;
    if (gComics->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
    // The click comes before the IsDone test, so a click that ends the sequence starts the fade in
    // the same frame. GameFrame skips the dispatch while the fade is active, so the finished
    // comics do not start it again.
    if (gEngine->Input_KeyDown(VK_LBUTTON_CODE)) gComics->Click();
    if (!gComics->IsDone()) return;
    const int kind = gComics->Kind();
    if (kind == CComics::OPENING) {
        // Recorded at the end of the sequence, not at its start, so quitting halfway does not
        // count as having seen it.
        if (gProfiles) gProfiles->SetComics(1);
        BeginTransition(GameState::Map);
    } else if (kind == CComics::CLOSING) {
        BeginTransition(GameState::Map);
    } else {
        // The remaining kinds are the season comics, whose level was loaded before they started,
        // so the way leads straight to Level and not to LevelLoading.
        BeginTransition(GameState::Level);
    }
}

// The music follows the picture on the way into a level and back to the map.
void MusicFollowsFade() {
    if (!gMusicPlayer || !gScreenFader) return;
    bool follow;
    // The states differ until ApplyPendingState runs at full black and are equal afterwards, so
    // this comparison tells which half of the fade is running.
    if (pendingState != currentState) {  // darkening
        follow = pendingState == GameState::LevelLoading ||
                 (pendingState == GameState::Map && currentState == GameState::Level);
    } else {  // brightening
        // The fade from the comics into their level matches neither half's conditions, so the
        // music plays through it at an unchanged volume.
        follow = (previousState == GameState::LevelLoading && IsLevelOrComics(currentState)) ||
                 (IsLevelOrComics(previousState) && currentState == GameState::Map);
    }
    // The blacker the screen, the quieter the music: alpha 51 gives a factor of 0.8, and alpha 255
    // gives 0.
    if (follow) gMusicPlayer->ScaleMusicVolume(1.0f - gScreenFader->alpha / 255.0f);
}

void DispatchState() {
    switch (currentState) {
        case GameState::Splash:
            // Update's true result means that the splash has finished; the object itself lives on
            // through the darkening and is deleted in ApplyPendingState.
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
            // An active tutorial step replaces the map's own click and hover handling for the
            // frame, so the map cannot start a transition behind the lesson.
            if (TutorialStepActive()) {
                TutorialStepHandler();
                TutorialWorldUpdate();
            } else if (gMap) {
                // Without a press in this frame the answer is -1, which stands for no choice.
                // Click runs before Update, so it works with the hover state left by the previous
                // frame's Update.
                const int answer = gEngine->Input_KeyDown(VK_LBUTTON_CODE) ? gMap->Click() : -1;
                if (answer == CMap::ANSWER_MENU) BeginTransition(GameState::MainMenu);
                else if (answer == CMap::ANSWER_PLAY) EnterLevel(gMap->selectedLevel);
                else if (answer == CMap::ANSWER_ROOM) BeginTransition(GameState::AwardsRoom);
                else if (answer == CMap::ANSWER_GARAGE) BeginTransition(GameState::Garage);
                else if (answer == CMap::ANSWER_SHOP) BeginTransition(GameState::GarageShop);
                if (gMap->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
            }
            break;
        case GameState::Garage:
            if (TutorialStepActive()) {
                TutorialStepHandler();
                TutorialWorldUpdate();
            } else if (gGarage) {
                if (gGarage->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
                // Here Update comes first, so the click is tested against this frame's pointer
                // position.
                if (gEngine->Input_KeyDown(VK_LBUTTON_CODE) && gGarage->Click() == CGarage::ANSWER_LEAVE)
                    BeginTransition(GameState::Map);
            }
            break;
        case GameState::AwardsRoom:
            if (gAwardsRoom) {
                if (gAwardsRoom->Update(frameDelta, mouseX, mouseY)) hoverFlag = 1;
                if (gEngine->Input_KeyDown(VK_LBUTTON_CODE) && gAwardsRoom->Click() == CAwardsRoom::ANSWER_MAP)
                    BeginTransition(GameState::Map);
            }
            break;
        case GameState::LevelLoading:
            RunLevelLoader(LevelStartStep);
            break;
        case GameState::Level:
            RunLevelFrame();
            break;
        case GameState::Comics:
            RunComics();
            break;
        // GarageShop serves as a target for BeginTransition: ApplyPendingState turns it into
        // Garage before it could become the current state, so there is nothing to run.
        case GameState::GarageShop:
        default:
            break;
    }
}

}  // namespace

void ReadFrameInput() {
    frameDelta = gEngine->Timer_GetDelta();
    gEngine->Input_GetMousePos(&mouseX, &mouseY);
    // Cleared before the handlers run. They raise it when the pointer is over something clickable,
    // and UpdateCursor comes after them in GameFrame.
    hoverFlag = 0;
    // Full screen, the pointer arrives in desktop pixels, and this undoes the transform set in
    // GameRender. With offsetX 240 and virtualScale 1.5, a pointer at 840 becomes (840 - 240) /
    // 1.5 = 400. In a window GameRender sets no transform, so the position is used as it comes.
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
        // These three screens keep moving under the fade. Their hover results are dropped, so
        // hoverFlag stays 0, and Click is not called.
        if (currentState == GameState::Map && gMap) gMap->Update(frameDelta, mouseX, mouseY);
        if (currentState == GameState::AwardsRoom && gAwardsRoom) gAwardsRoom->Update(frameDelta, mouseX, mouseY);
        if (currentState == GameState::Garage && gGarage) gGarage->Update(frameDelta, mouseX, mouseY);
    } else {
        // Escape is handled before the dispatch, so a window it closes or a menu it opens already
        // decides which part of the level runs in this frame.
        if (currentState == GameState::Level && levelStarted && !levelFinished) HandleLevelEscape();
        if (IsLevelOrComics(currentState)) {
            // The rotation pauses while the weather plays its own music.
            UpdateLevelMusic(gWeather && gWeather->IsActive(), gEngine->Input_KeyUp(KEY_N));
        }
        DispatchState();
    }
    // The fader moves after the dispatch, so a transition begun there takes its first step in the
    // same frame. The switch falls between two dispatches, and no handler sees the state change
    // halfway through its work.
    if (gScreenFader && gScreenFader->Update(frameDelta)) ApplyPendingState();
    UpdateCursor();
    return quitRequested;
}

bool GameRender() {
    // The frame test stands first, so a skipped frame opens no scene. EndScene is inside the block
    // and is reached just when BeginScene succeeded.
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
                // Drawn between the menu and its dialogs, so that an open dialog covers the logo.
                if (gLogoProgress) gLogoProgress->Draw();
                DrawMainMenuDialogs();
                if (gYesNoDialog && gYesNoDialog->IsOpen()) {
                    if (gDimmer) gDimmer->Draw();
                    gYesNoDialog->Draw();
                }
                break;
            case GameState::Map:
                if (gMap) gMap->Draw();
                if (gTutorial) gTutorial->Draw();
                break;
            case GameState::Garage:
                if (gGarage) gGarage->Draw();
                if (gTutorial) gTutorial->Draw();
                break;
            case GameState::AwardsRoom:
                if (gAwardsRoom) gAwardsRoom->Draw();
                break;
            case GameState::LevelLoading:
                if (gLoadingScreen) gLoadingScreen->Draw();
                break;
            case GameState::Level:
                DrawLevel();
                break;
            case GameState::Comics:
                if (gComics) gComics->Draw();
                break;
            default:
                break;
        }
        // Drawn after the screen so that the darkness covers all of it, dialogs and tutorial
        // included.
        if (gScreenFader) gScreenFader->Draw();
        gEngine->Gfx_EndScene();
    }
    // These two calls stand outside the scene block and run for undrawn frames too, so the run
    // options and the autoplayer do not lose count of frames.
    RunOptionsAfterRender(gEngine);
    if (gAutoplayer) gAutoplayer->AfterFrame();
    return false;
}

// A second call before the switch replaces the target and restarts the fade; targets are not
// queued.
void BeginTransition(GameState state) {
    pendingState = state;
    if (gScreenFader) gScreenFader->Restart();
}

void ApplyPendingState() {
    // Kept for the branches below, which depend on where the player comes from, and for
    // MusicFollowsFade during the brightening half.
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
                // CurrentLevel and levelFinished are still read after this call, so the teardown
                // must leave both as they are.
                TeardownLevel();
                if (gMusicPlayer) gMusicPlayer->PlayMenuMusic();
                // After the first level won for the first time the map lesson starts.
                if (CurrentLevel == 0 && gMap && gMap->wonCount == 1 && gProfiles && gProfiles->tutorialLevel == 0 &&
                    gTutorial) {
                    gTutorial->Start(CTutorial::MAP_LESSON);
                    gTutorial->Report(CTutorial::MAP_LESSON_START);
                    gProfiles->SetTutorial(1);
                }
                // levelFinished separates winning the last level from leaving it through the menu.
                // The redirect of pendingState works because currentState is assigned from it at
                // the end.
                if (CurrentLevel == LAST_LEVEL && levelFinished && gComics) {
                    gComics->Start(CComics::CLOSING);
                    pendingState = GameState::Comics;
                }
            } else if (previousState == GameState::MainMenu) {
                if (gProfiles && gProfiles->comicsSeen == 0 && gComics) {
                    gComics->Start(CComics::OPENING);
                    pendingState = GameState::Comics;
                }
            } else if (previousState == GameState::Comics) {
                // The kind is asked for before Close ends the sequence. The closing comics come
                // straight from a level, so the menu music is started again behind them.
                if (gComics && gComics->Kind() == CComics::CLOSING && gMusicPlayer) gMusicPlayer->PlayMenuMusic();
                if (gComics) gComics->Close();
            }
            if (gMap) gMap->Enter();  // in every case
            break;
        case GameState::AwardsRoom:
            if (gAwardsRoom) gAwardsRoom->Enter();
            break;
        case GameState::Garage:
            EnterGarage();
            break;
        case GameState::GarageShop:
            // The shop is the garage with its shop opened. The garage's normal entry comes first,
            // and OpenShop and SlideBar then change what it has set up.
            pendingState = GameState::Garage;
            EnterGarage();
            if (gGarage) {
                // The bar is out of sight in the first frame.
                gGarage->OpenShop();
                gGarage->SlideBar(GARAGE_BAR_SLIDE_SECONDS);
            }
            break;
        case GameState::LevelLoading:
            if (gLoadingScreen) gLoadingScreen->Reset();
            if (gMusicPlayer) gMusicPlayer->StopMusic();
            if (previousState == GameState::Level) TeardownLevel();  // a restart
            break;
        case GameState::Level:
            // Back from the season's comics, the level is already loaded and its track chosen.
            // Without this early return the test below would find the same comics again and the
            // level would never be reached.
            if (previousState == GameState::Comics) {
                if (gComics) gComics->Close();
                currentState = GameState::Level;
                return;
            }
            // A season's first level waits, loaded, behind the season's comics.
            if (const int kind = CComics::SeasonKindBefore(CurrentLevel); kind != CComics::NONE && gComics) {
                gComics->Start(kind);
                pendingState = GameState::Comics;
            }
            // Runs also when the comics come first, so they play over the level's music.
            if (gMusicPlayer) gMusicPlayer->NextTrack(CurrentSeason);
            break;
        default:
            break;
    }
    currentState = pendingState;
}
