// level_start.cpp — the level start, step by step. Every object of the level
// gets its values here, from the level's element, the costs document and the
// player's upgrades; each step runs in its own frame.
#include "level_start.h"

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "game_loop.h"
#include "level/production/buildings.h"
#include "level/trade/car_park.h"
#include "level/cursor_message.h"
#include "level/farm/gardens.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter.h"
#include "level/trade/helicopter_screen.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/level_definition.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/product_catalog.h"
#include "level/product_hint.h"
#include "level/farm/seed_shop.h"
#include "level/panels/start_mission_dialog.h"
#include "level/panels/status_panel.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "level_lifecycle.h"
#include "platform/text.h"
#include "screens/menus/game_menu.h"
#include "screens/tutorial/tutorial.h"
#include "shell/dimmer.h"
#include "shell/game_globals.h"
#include "shell/image_button.h"
#include "shell/level_hint.h"
#include "shell/upgrades.h"

namespace {

constexpr float LEVEL_MUSIC_SECONDS = 150.0f;
// Garden rows open from the bottom one up; row r costs "GR<4 - r>".
constexpr const char* ROW_PRICE_KEYS[CGardens::ROWS] = {"GR4", "GR3", "GR2", "GR1"};

bool refused = false;

int IntOf(const tinyxml2::XMLElement* e, const char* name, int fallback = 0) {
    int value = fallback;
    if (e) QueryIntAttribute(e, name, &value);
    return value;
}

float RealOf(const tinyxml2::XMLElement* e, const char* name) {
    double value = 0.0;
    if (e) QueryDoubleAttribute(e, name, &value);
    return static_cast<float>(value);
}

void Log(const std::string& text) {
    if (gEngine) gEngine->System_Log(L"%ls", platform::Utf8ToWide(text).c_str());
}

// The store's add as the start dialog and the gardens see it.
void StoreGoods(ProductType type, int count) {
    if (gWarehouseStore) gWarehouseStore->add(type, count);
}

void CancelSeedSelection() {
    if (gSeedShop) gSeedShop->Deselect();
}

BuildingServices MakeBuildingServices() {
    BuildingServices services;
    services.engine = gEngine;
    services.catalog = gBuildingCatalog;
    services.workers = gWorkers;
    services.warehouse = gWarehouseStore;
    services.money = gMoneyCounter;
    services.goals = gMissionGoals;
    services.message = gCursorMessage;
    services.panel = gStatusPanel;
    services.cancelSeed = CancelSeedSelection;
    // The first building's run ends while a tutorial step waits for it.
    services.tutorialEvent = [](int action) {
        if (gTutorial && gTutorial->stepShown) gTutorial->Report(action);
    };
    return services;
}

// Step 0: the level's element, the clock, the golden time, the hint.
void SelectLevel() {
    LevelSubState = SubState::Playing;
    if (gLevelClock) gLevelClock->reset();
    LevelElement = level_definition::SelectLevel(levelDocument, CurrentLevel);
    std::string problem;
    if (!level_definition::CheckLevel(LevelElement, &problem)) {
        Log("Level " + std::to_string(CurrentLevel + 1) + " can't start: " + problem + ".");
        LevelElement = nullptr;
        refused = true;
        return;
    }
    if (gGoldenTimePanel) gGoldenTimePanel->start(RealOf(LevelElement, "GoldTime"));
    if (gLevelHint) gLevelHint->SetHintIds(LevelElement->Attribute("Hint"));
    musicTimer = LEVEL_MUSIC_SECONDS;
    if (gMoneyCounter) gMoneyCounter->resetHover();
}

// With "Helicopter" 0 or more: the helicopter at its landing place, with the
// player's helicopter level and speed, its boxes going to the warehouse door;
// the order screen lists the level's "Helicopter_types".
void SetUpHelicopter() {
    delete gHelicopter;
    gHelicopter = nullptr;
    if (IntOf(LevelElement, "Helicopter", -1) < 0) return;
    gHelicopter = new CHelicopter();
    gHelicopter->create(gUpgrades ? gUpgrades->HelicopterLevel() : CUpgrades::FALLBACK_HELICOPTER_LEVEL, CHelicopter::BASE_X,
                        CHelicopter::BASE_Y, gUpgrades ? static_cast<float>(gUpgrades->HelicopterSpeed()) : 1.0f,
                        CurrentSeason);
    HelicopterServices& services = gHelicopter->services;
    services.store = gWarehouseStore;
    services.icons = gFlyingIcons;
    services.countGoal = [](int type, int n) {
        if (gMissionGoals) gMissionGoals->count(type, n);
    };
    services.message = gCursorMessage;
    services.panel = gStatusPanel;
    services.cancelSeed = CancelSeedSelection;
    services.deliveryX = gWarehouseBuilding->deliveryX;
    services.deliveryY = gWarehouseBuilding->deliveryY;
    if (gHelicopterScreen) {
        const char* types = LevelElement ? LevelElement->Attribute("Helicopter_types") : nullptr;
        gHelicopterScreen->setProducts(types ? types : "");
    }
}

// Step 10: the helicopter, the warehouse and its screen.
void SetUpWarehouse() {
    delete gWarehouseBuilding;
    gWarehouseBuilding = new CWarehouseBuilding();
    gWarehouseBuilding->create(CurrentSeason);
    if (gWarehouseStore) {
        gWarehouseStore->clear();
        gWarehouseStore->capacity = gUpgrades ? gUpgrades->WarehouseSize() : CUpgrades::FALLBACK_WAREHOUSE_SIZE;
    }
    delete gWarehouseScreen;
    gWarehouseScreen = new CWarehouseScreen();
    gWarehouseScreen->create(gWarehouseStore ? gWarehouseStore->capacity : 0, CurrentSeason,
                             gUpgrades ? gUpgrades->ItemsPerSlot(CurrentSeason) : CUpgrades::FALLBACK_ITEMS_PER_SLOT);
    gWarehouseScreen->connect(gWarehouseStore, gCarPark, gMoneyCounter, gProductCatalog, gProductHint);
    if (gCursorMessage) gCursorMessage->setMarkPoint(gWarehouseBuilding->deliveryX, gWarehouseBuilding->deliveryY);
    SetUpHelicopter();
}

// Step 20: the workers on the season's roads.
void SetUpWorkers() {
    if (!gWorkers) return;
    gWorkers->Clear();
    gWorkers->StartLevel(CurrentSeason);
    gWorkers->SetSpeed(static_cast<float>(gUpgrades ? gUpgrades->WorkerSpeed() : CUpgrades::FALLBACK_FACTOR));
    const int count = IntOf(LevelElement, "Workers_number");
    for (int i = 0; i < count && i < CWorkers::MAX_WORKERS; ++i) gWorkers->AddWorker();
    if (gHireWorkerButton) {
        gHireWorkerButton->Connect(gWorkers, gMoneyCounter, gCursorMessage, CancelSeedSelection);
        gHireWorkerButton->StartLevel(CurrentLevel == 0);
    }
}

// Step 30: the four seed-bed rows, the bottom ones open.
void SetUpGardens() {
    delete gMissionGoals;  // built at step 60; the gardens count their harvest into it
    gMissionGoals = new CMissionGoals();
    delete gGardens;
    gGardens = new CGardens();
    gGardens->Connect(gMoneyCounter, gMissionGoals, gCursorMessage, gStatusPanel,
                      GardenWarehouse{[](ProductType) { return gWarehouseStore && gWarehouseStore->fitting(1) > 0; },
                                      [](ProductType type) { StoreGoods(type, 1); }});
    const int open = IntOf(LevelElement, "Garden_rows_number");
    for (int row = CGardens::ROWS - 1; row >= CGardens::ROWS - open && row >= 0; --row) gGardens->OpenRow(row, true);
    const tinyxml2::XMLElement* rows = costsDocument ? costsDocument->FirstChildElement("Garden_rows") : nullptr;
    for (int row = 0; row < CGardens::ROWS; ++row)
        gGardens->SetRowPrice(row, IntOf(rows ? rows->FirstChildElement(ROW_PRICE_KEYS[row]) : nullptr, "Cost"));
    gGardens->SetStageTime(static_cast<float>(gUpgrades ? gUpgrades->GrowthTime() : CUpgrades::FALLBACK_GROWTH_TIME));
}

// Step 40: the cars, and the level's buttons and dimmer at rest.
void ResetButtons() {
    if (gCarPark) {
        gCarPark->connect(gMoneyCounter);
        gCarPark->setUp(CurrentSeason, gUpgrades ? gUpgrades->CarCount(CurrentSeason) : CUpgrades::FALLBACK_CAR_COUNT,
                        static_cast<float>(gUpgrades ? gUpgrades->CarSpeed(CurrentSeason) : CUpgrades::FALLBACK_FACTOR));
    }
    for (CImageButton* button : {gHintButton, gOptionsButton, gHintCloseButton}) {
        if (!button) continue;
        button->hovered = false;
        button->hoverTime = 0.0f;
    }
    if (gDimmer) gDimmer->StopFade();
}

// Step 50: the seed panel and the seeds the beds allow.
void SetUpSeeds() {
    delete gSeedShop;
    gSeedShop = new CSeedShop();
    int taken = 0;
    for (const tinyxml2::XMLElement* seed = LevelElement->FirstChildElement("Seed");
         seed && taken < level_definition::MAX_SEEDS; seed = seed->NextSiblingElement("Seed"), ++taken) {
        const int type = IntOf(seed, "Type");
        gSeedShop->Add(type, costsDocument);
        if (gGardens) gGardens->AllowSeed(type);
    }
    gSeedShop->Finish();
    if (gGardens) gGardens->Connect(gSeedShop);
}

// Step 60: the start goods, the goals and the start money.
void SetUpGoals() {
    if (gMissionGoals) gMissionGoals->build(LevelElement);
    if (gStartMissionDialog && gWarehouseBuilding) {
        gStartMissionDialog->goals = gMissionGoals;
        gStartMissionDialog->storeGoods = StoreGoods;
        gStartMissionDialog->setUp(LevelElement, gWarehouseBuilding->deliveryX, gWarehouseBuilding->deliveryY);
    }
    if (gMoneyCounter) {
        gMoneyCounter->goals = gMissionGoals;
        gMoneyCounter->reset();
        gMoneyCounter->earn(IntOf(LevelElement, "StartMoney"));
    }
}

// Step 70: the season's picture and decorations.
void SetUpScreen() {
    if (gGameMenu) gGameMenu->Reset();  // invisible, without its options page
    levelFinished = false;
    worldRunning = true;
    SetupSeason(CurrentSeason);
}

// Step 80: the buildings on their lots.
void SetUpBuildings() {
    if (!gBuildings) return;
    gBuildings->Clear();
    gBuildings->Connect(MakeBuildingServices());
    const float workingSpeed =
        static_cast<float>(gUpgrades ? gUpgrades->WorkingSpeed() : CUpgrades::FALLBACK_FACTOR);
    for (const tinyxml2::XMLElement* b = LevelElement->FirstChildElement("Building"); b; b = b->NextSiblingElement("Building"))
        gBuildings->Add(IntOf(b, "Type"), IntOf(b, "Upgrade"), RealOf(b, "X"), RealOf(b, "Y"), IntOf(b, "Point"),
                        workingSpeed);
    gBuildings->AssignLotPictures();
}

// One log line with the upgrade values this level was given, so a run shows
// what the player's purchases changed.
void LogUpgrades() {
    if (!gUpgrades) return;
    char line[256];
    std::snprintf(line, sizeof line,
                  "Upgrades in force: warehouse %d, worker speed %.2f, working speed %.2f, growth time %.0f, "
                  "cars %d, items per slot %d, car speed %.2f, helicopter level %d, helicopter speed %.2f",
                  gUpgrades->WarehouseSize(), gUpgrades->WorkerSpeed(), gUpgrades->WorkingSpeed(),
                  gUpgrades->GrowthTime(), gUpgrades->CarCount(CurrentSeason), gUpgrades->ItemsPerSlot(CurrentSeason),
                  gUpgrades->CarSpeed(CurrentSeason), gUpgrades->HelicopterLevel(), gUpgrades->HelicopterSpeed());
    Log(line);
}

// Step 90: the tutorial and the status panel.
void SetUpStatus() {
    if (gTutorial) gTutorial->Start(CurrentLevel);
    LogUpgrades();
    if (!gStatusPanel) return;
    gStatusPanel->startLevel(CurrentLevel);
    gStatusPanel->setFigures(gWorkers ? gWorkers->FreeCount() : 0, gWorkers ? gWorkers->Count() : 0,
                             gWarehouseStore ? gWarehouseStore->total() : 0,
                             gWarehouseStore ? gWarehouseStore->capacity : 0);
}

}  // namespace

void LevelStartStep(int step) {
    if (step == 0) {
        refused = false;
        SelectLevel();
        return;
    }
    if (refused || !LevelElement) return;
    switch (step) {
        case 10: SetUpWarehouse(); break;
        case 20: SetUpWorkers(); break;
        case 30: SetUpGardens(); break;
        case 40: ResetButtons(); break;
        case 50: SetUpSeeds(); break;
        case 60: SetUpGoals(); break;
        case 70: SetUpScreen(); break;
        case 80: SetUpBuildings(); break;
        case 90: SetUpStatus(); break;
        default: break;
    }
}

bool LevelStartRefused() { return refused; }

void EnterLevel(int level) {
    CurrentLevel = level;
    CurrentSeason = level_definition::SeasonOf(level_definition::SelectLevel(levelDocument, level));
    BeginTransition(GameState::LevelLoading);
}
