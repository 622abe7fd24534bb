// game_setup.cpp — engine set-up, the first objects, the focus and exit
// callbacks, and the deletion of every object at the end of the program.
#include "game_setup.h"

#include "autoplay/autoplayer.h"
#include "shell/run_options.h"

#include <tinyxml2.h>

#include <cstdint>

#include "shell/backdrop.h"
#include "shell/cursors.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "engine/sprite.h"
#include "shell/game_globals.h"
#include "game_loop.h"
#include "level_start.h"
#include "menu_dispatch.h"
#include "level/building_catalog.h"
#include "screens/comics/comics.h"
#include "screens/garage/garage.h"
#include "screens/map/map.h"
#include "screens/tutorial/tutorial.h"
#include "screens/awards/awards_room.h"
#include "level/production/buildings.h"
#include "level/trade/car_park.h"
#include "level/cursor_message.h"
#include "level/panels/end_level_screen.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter.h"
#include "level/trade/helicopter_screen.h"
#include "level/weather/weather.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/panels/money_counter.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "level/flying_icons.h"
#include "level/product_catalog.h"
#include "level/product_hint.h"
#include "level/panels/status_panel.h"
#include "shell/level_hint.h"
#include "shell/loading_screen.h"
#include "shell/logo_progress.h"
#include "shell/music_player.h"
#include "shell/profiles.h"
#include "shell/river.h"
#include "shell/screen_fader.h"
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell/splash.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell/upgrades.h"
#include "shell/top_bar_buttons.h"
#include "shell/yes_no_dialog.h"

namespace {

// Brings the program up around the engine and takes it down again. SetupEngine creates gEngine and
// registers the frame, render, focus and exit callbacks. InitGame, which needs that engine, builds
// the few objects wanted from the first frame on and puts the game in the splash state. Many of
// the globals that ShutdownGame deletes are not created here, so it has to work with whichever of
// them exist, including when the program ends early.
constexpr const wchar_t* RESOURCE_SCRIPT = L"resource\\resource.res";
// The centre of a 1024 by 768 screen: 1024 / 2 = 512 and 768 / 2 = 384.
constexpr float LOGO_CENTRE_X = 512.0f, LOGO_CENTRE_Y = 384.0f;
constexpr int LOGO_STEP = 5;
constexpr float SPLASH_HOLD_SECONDS = 2.0f;
constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
constexpr int SCREEN_BPP = 32;

// The icon state takes a resource number passed in place of a name.
const wchar_t* GameIcon() { return reinterpret_cast<const wchar_t*>(static_cast<uintptr_t>(GAME_ICON_ID)); }

// Takes the pointer by reference, so the global itself becomes null and later null checks on it
// hold. Deleting a null pointer does nothing, so objects that were not created need no test.
template <class T>
void DeleteGlobal(T*& object) {
    delete object;
    object = nullptr;
}

}  // namespace

void SetupEngine() {
    gEngine = engineCreate(ENGINE_VERSION);
    // On failure gEngine stays null and no state is set, so the caller has to test it before going
    // on to InitGame.
    if (!gEngine) return;
    gEngine->System_SetStateString(ENGINE_INIFILE, L"Options.ini");
    gEngine->System_SetStateString(ENGINE_LOGFILE, L"game.log");
    gEngine->System_SetStateFunc(ENGINE_FRAMEFUNC, GameFrame);
    gEngine->System_SetStateFunc(ENGINE_RENDERFUNC, GameRender);
    gEngine->System_SetStateFunc(ENGINE_FOCUSLOSTFUNC, GameFocusLost);
    gEngine->System_SetStateFunc(ENGINE_FOCUSGAINFUNC, GameFocusGain);
    gEngine->System_SetStateFunc(ENGINE_EXITFUNC, GameExitQuery);
    gEngine->System_SetStateString(ENGINE_TITLE, L"Furrowly");
    gEngine->System_SetStateInt(ENGINE_FPS, ENGINE_FPS_VSYNC);
    // The full-screen mode uses the desktop's own size, so desktopWidth and desktopHeight must be
    // known before this function runs. The window has a fixed size of its own.
    gEngine->System_SetStateInt(ENGINE_SCREENWIDTH, desktopWidth);
    gEngine->System_SetStateInt(ENGINE_SCREENHEIGHT, desktopHeight);
    gEngine->System_SetStateInt(ENGINE_WINDOWWIDTH, WINDOW_WIDTH);
    gEngine->System_SetStateInt(ENGINE_WINDOWHEIGHT, WINDOW_HEIGHT);
    gEngine->System_SetStateInt(ENGINE_SCREENBPP, SCREEN_BPP);
    gEngine->System_SetStateBool(ENGINE_HIDEMOUSE, false);  // the game chooses the cursor
    gEngine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
    gEngine->System_SetStateBool(ENGINE_TEXTUREFILTER, true);
    gEngine->System_SetStateString(ENGINE_ICON, GameIcon());
    gEngine->System_SetStateBool(ENGINE_ZBUFFER, false);
    gEngine->System_SetStateBool(ENGINE_USESOUND, true);
    // The engine starts in a window; InitGame switches to full screen later if the loaded profile
    // asks for it.
    gEngine->System_SetStateBool(ENGINE_WINDOWED, true);
}

void SizeScreenOverlays() {
    // Both objects take wideLayout as it is at the moment of the call, so a later change of layout
    // needs another call.
    if (gScreenFader) gScreenFader->SetSize(wideLayout);
    if (gDimmer) gDimmer->SetSize(wideLayout);
}

void InitGame() {
    // The fader and the dimmer must exist before SizeScreenOverlays below, which silently skips a
    // null object and would leave it unsized.
    gScreenFader = new CScreenFader();
    gDimmer = new CDimmer();
    gResourceManager = new ResourceManager(RESOURCE_SCRIPT);
    ApplyDisplayMapping();
    SizeScreenOverlays();
    gLogoProgress = new CLogoProgress(LOGO_CENTRE_X, LOGO_CENTRE_Y, LOGO_STEP);
    gSplash = new CSplash(SPLASH_HOLD_SECONDS);
    // Set directly and not through BeginTransition, since there is no earlier screen to fade from.
    currentState = GameState::Splash;
    quitRequested = false;
    SetArrowCursor();
    // Loading the profile applies its settings, among them Fullscreen.
    gProfiles = new CProfiles(gEngine, desktopWidth, desktopHeight);
    gProfiles->LoadProfile(0);
    LoadCursors();
    // With no levels listed gAutoplayer stays null, and GameRender then skips it. EnterLevel is
    // handed over as a function, so the autoplayer starts levels the same way as a click on the
    // map does.
    if (!AutoplayLevels().empty()) gAutoplayer = new CAutoplayer(AutoplayLevels(), EnterLevel);
}

void ShutdownGame() {
    // Goes before the objects of the game, which it looks at and acts on.
    DeleteGlobal(gAutoplayer);
    // The hints first (the product hint holds the catalogue).
    DeleteGlobal(gProductHint);
    DeleteGlobal(gLevelHint);
    DeleteGlobal(gWorkers);
    DeleteGlobal(gBuildings);
    DeleteGlobal(gProductCatalog);
    DeleteGlobal(gBuildingCatalog);
    DeleteGlobal(gCursorMessage);
    DeleteMenus();
    DeleteGlobal(gMap);
    DeleteGlobal(gAwardsRoom);
    DeleteGlobal(gGarage);
    DeleteGlobal(gTutorial);
    DeleteGlobal(gLevelClock);
    DeleteGlobal(gUpgrades);
    DeleteGlobal(gFlyingIcons);
    DeleteGlobal(gCarPark);
    DeleteGlobal(gComics);
    DeleteGlobal(gGoldenTimePanel);
    DeleteGlobal(gMoneyCounter);
    DeleteGlobal(gStartMissionDialog);
    DeleteGlobal(gEndLevelScreen);
    DeleteGlobal(gWarehouseStore);
    DeleteGlobal(gHireWorkerButton);
    DeleteGlobal(gStatusPanel);
    DeleteGlobal(gWeather);
    DeleteGlobal(gHelicopter);
    DeleteGlobal(gHelicopterScreen);
    DeleteTopBarButtons();
    DeleteGlobal(gYesNoDialog);
    DeleteGlobal(gTooltipBox);
    DeleteGlobal(gRiver);
    DeleteGlobal(gSeasonDecoration);
    DeleteGlobal(gSeedCursor);
    DeleteGlobal(gTopBar);
    DeleteGlobal(gLevelBackdrop);
    // From here on come the shared services, such as texts, sounds, music and profiles, after the
    // screens and level objects that use them.
    DeleteGlobal(gLoadingScreen);
    DeleteGlobal(gTexts);
    DeleteGlobal(gSoundBoard);
    DeleteGlobal(gMusicPlayer);
    DeleteGlobal(gProfiles);
    DeleteGlobal(gSplash);
    DeleteGlobal(gLogoProgress);
    FreeCursors();
    DeleteGlobal(gScreenFader);
    DeleteGlobal(gDimmer);
    // The parsed documents own their elements, so any pointer into them ends here; the level and
    // screen objects are already gone by then.
    DeleteGlobal(levelDocument);
    DeleteGlobal(costsDocument);
    // PurgeGroup needs a live object, hence the test that DeleteGlobal alone would not need. The
    // resources go last, after the objects that draw with them.
    if (gResourceManager) {
        gResourceManager->PurgeGroup(0);
        DeleteGlobal(gResourceManager);
    }
}

bool GameFocusLost() {
    gEngine->System_SetStateString(ENGINE_ICON, GameIcon());
    // Pairs with the resume in GameFocusGain, so that the sound stands still while another program
    // has the focus.
    gEngine->Channel_PauseAll();
    return false;
}

bool GameFocusGain() {
    gEngine->System_SetStateString(ENGINE_ICON, GameIcon());
    gEngine->Channel_ResumeAll();
    return false;
}

// Compares positions in the GameState enumeration, so Splash and StartupLoading must stay ahead of
// the states that allow closing. A state inserted before StartupLoading would refuse it as well.
bool GameExitQuery() { return static_cast<int>(currentState) > static_cast<int>(GameState::StartupLoading); }
