// startup_loader.cpp — the startup stages. Each object becomes its global;
// the order matters: the text table (20) exists before any screen that looks
// up texts (25 on), the map (30) before the garage reads its count (35), and
// the profile is applied (50) once map and garage exist.
//
// The stages create the screens that live for the whole run (menus, map,
// garage, awards room, comics, tutorial, the helicopter's order screen) and
// the level's lasting parts; a level's own objects are made at its start.
#include "startup_loader.h"

#include "shell/backdrop.h"
#include "shell/data_documents.h"
#include "engine/animation.h"
#include "engine/resource_manager.h"
#include "engine/sprite.h"
#include "shell/game_globals.h"
#include "level/building_catalog.h"
#include "level/production/buildings.h"
#include "level/trade/car_park.h"
#include "level/cursor_message.h"
#include "level/panels/end_level_screen.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter_screen.h"
#include "level/weather/weather.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/panels/money_counter.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "level_start.h"
#include "screens/comics/comics.h"
#include "screens/garage/garage.h"
#include "screens/map/map.h"
#include "screens/tutorial/tutorial.h"
#include "screens/awards/awards_room.h"
#include "menu_dispatch.h"
#include "screens/menus/main_menu.h"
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
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell/run_options.h"
#include "shell/tooltip_box.h"
#include "shell/top_bar_buttons.h"
#include "shell/yes_no_dialog.h"

#include <tinyxml2.h>

namespace {

constexpr int LEVEL_LOADING_STEP = 10;
constexpr int SEED_CURSOR_FRAMES = 20;
constexpr float SEED_CURSOR_FPS = 1.0f;
constexpr float SEED_CURSOR_WIDTH = 25.0f, SEED_CURSOR_HEIGHT = 32.0f;
constexpr float TOP_BAR_WIDTH = 323.0f, TOP_BAR_HEIGHT = 58.0f;

void LoadDocuments() {
    delete levelDocument;
    delete costsDocument;
    levelDocument = LoadDataDocument(L"level_xml");
    costsDocument = LoadDataDocument(L"Costs_xml");
}

void CreateSoundAndTexts() {
    CurrentLevel = -1;
    CurrentSeason = 0;
    delete gRiver;
    gRiver = nullptr;
    delete gSeasonDecoration;
    gSeasonDecoration = nullptr;
    delete gWeather;
    gWeather = nullptr;

    const int musicVolume = gProfiles ? static_cast<int>(gProfiles->musicValue) : 100;
    if (!gMusicPlayer) gMusicPlayer = new MusicPlayer(gEngine, gResourceManager, musicVolume);
    if (!gSoundBoard) gSoundBoard = new SoundBoard(gEngine, gResourceManager);
    if (gProfiles) gProfiles->ApplyVolumes();

    delete gTexts;
    gTexts = new CTexts();
    delete gCursorMessage;
    gCursorMessage = new CCursorMessage();
    delete gBuildingCatalog;
    gBuildingCatalog = new CBuildingCatalog();
    gBuildingCatalog->Load();
}

}  // namespace

void StartupStage(int stage) {
    switch (stage) {
        case 5:
            LoadDocuments();
            break;
        case 10:
            delete gTooltipBox;
            gTooltipBox = new CTooltipBox();
            delete gLevelHint;
            gLevelHint = new CLevelHint();
            // The product hint shows names and prices from the catalogue, so the catalogue
            // (the costs document's "Types"/"Item" and the product names file) comes first.
            delete gProductHint;
            delete gProductCatalog;
            gProductCatalog = new CProductCatalog();
            gProductHint = new CProductHint(gProductCatalog);
            delete gWorkers;
            gWorkers = new CWorkers();
            gWorkers->Load();
            gWorkers->ReadPrices(costsDocument ? costsDocument->FirstChildElement("Workers") : nullptr);
            break;
        case 20:
            CreateSoundAndTexts();
            break;
        case 25:
            CreateMenus();
            break;
        case 30:
            delete gYesNoDialog;
            gYesNoDialog = new CYesNoDialog();
            delete gMap;
            gMap = new CMap(levelDocument);
            gMap->ReadAwards(costsDocument ? costsDocument->FirstChildElement("Awards") : nullptr);
            break;
        case 35:
            delete gGarage;
            gGarage = new CGarage();
            if (gMap) gGarage->SetWonCount(gMap->wonCount);
            break;
        case 40:
            // The room takes its awards' points from the map (stage 30).
            delete gAwardsRoom;
            gAwardsRoom = new CAwardsRoom();
            break;
        case 45:
            delete gLoadingScreen;
            gLoadingScreen = new CLoadingScreen(LEVEL_LOADING_STEP);
            delete gLevelClock;
            gLevelClock = new CLevelClock();
            delete gLevelBackdrop;
            gLevelBackdrop = new CBackdrop(nullptr, L"bg_left_tex", L"bg_right_tex");
            break;
        case 50:
            delete gUpgrades;
            gUpgrades = new CUpgrades(gResourceManager, gProfiles);
            gUpgrades->ReadDocument();
            // The current profile applied: the map reads "Progress", the garage takes its count
            // of won levels.
            if (gMap) gMap->ReadCurrentProgress(false);
            if (gGarage && gMap) gGarage->SetWonCount(gMap->wonCount);
            gUpgrades->ApplyCurrentProfile();
            gUpgrades->ComputeRatingTotal(levelDocument);
            break;
        case 55:
            delete gTutorial;
            gTutorial = new CTutorial();
            break;
        case 60:
            delete gFlyingIcons;
            gFlyingIcons = new CFlyingIcons();
            break;
        case 65:
            delete gBuildings;
            gBuildings = new CBuildings();
            break;
        case 70:
            delete gSeedCursor;
            gSeedCursor = new Animation(GameTexture(L"seed_cursor_tex"), SEED_CURSOR_FRAMES, SEED_CURSOR_FPS, 0.0f,
                                        0.0f, SEED_CURSOR_WIDTH, SEED_CURSOR_HEIGHT);
            delete gCarPark;
            gCarPark = new CCarPark();
            gCarPark->create();
            break;
        case 75:
            delete gGoldenTimePanel;
            gGoldenTimePanel = new CGoldenTimePanel();
            break;
        case 80:
            delete gMoneyCounter;
            gMoneyCounter = new CMoneyCounter();
            delete gTopBar;
            gTopBar = new Sprite(GameTexture(L"game_gui_top_tex"), 0.0f, 0.0f, TOP_BAR_WIDTH, TOP_BAR_HEIGHT);
            DeleteTopBarButtons();
            CreateTopBarButtons();
            break;
        case 85:
            delete gComics;
            gComics = new CComics();
            break;
        case 90:
            delete gStartMissionDialog;
            gStartMissionDialog = new CStartMissionDialog();
            delete gEndLevelScreen;
            gEndLevelScreen = new CEndLevelScreen();
            delete gWarehouseStore;
            gWarehouseStore = new CWarehouseStore();  // with its stock strip at (1005.4, 384)
            delete gHelicopterScreen;
            gHelicopterScreen = new CHelicopterScreen();
            gHelicopterScreen->connect(gProductCatalog, gProductHint);
            break;
        case 95:
            delete gHireWorkerButton;
            gHireWorkerButton = new CHireWorkerButton();
            delete gStatusPanel;
            gStatusPanel = new CStatusPanel();
            break;
        default:
            break;
    }
}

void RunStartupLoader() {
    if (!gLogoProgress) return;
    const int progress = gLogoProgress->Progress();
    if (progress < 100) {
        StartupStage(progress);
    } else {
        // The menu's first showing starts the menu music.
        if (gMainMenu) gMainMenu->FirstEntry();
        else if (gMusicPlayer) gMusicPlayer->PlayMenuMusic();
        currentState = GameState::MainMenu;
        // A level asked for on the command line is entered as the map would.
        if (const int level = TakeRequestedLevel(); level > 0) EnterLevel(level - 1);
    }
    gLogoProgress->Advance();
}
