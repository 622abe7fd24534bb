// bench_level — one frame of the busiest level scene: the game started as a
// player starts it (every start-up stage), the last level built by its ten
// steps, then every building raised to its top level and kept working, 20
// workers kept walking the roads, all four garden rows sown and growing. A
// frame is the level's update (RunLevelFrame) plus its drawing (DrawLevel)
// inside a scene; the figure is CPU time per frame, under a clear sky, in a
// thunderstorm and in snow (the weather at its densest throughout). The
// busiest case adds the trade: every car kept on its trip to market, the
// helicopter kept flying, and the warehouse screen open over the farm (the
// farm keeps running under it, as the heaviest frame the game could draw).
//
// The device is the recording one by default (the cost of the game's own
// update and draw submission); FURROWLY_BENCH_DEVICE=gl measures offscreen
// OpenGL instead (with a software rasteriser that includes drawing pixels).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/game_setup.h"
#include "app/level_dispatch.h"
#include "app/level_start.h"
#include "app/startup_loader.h"
#include "engine/engine.h"
#include "level/production/buildings.h"
#include "level/trade/car.h"
#include "level/trade/car_park.h"
#include "level/trade/helicopter.h"
#include "level/production/building.h"
#include "level/farm/gardens.h"
#include "level/panels/mission_goals.h"
#include "level/weather/rain.h"
#include "level/weather/snow.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"

namespace {

constexpr int BUSIEST_LEVEL = 49;  // 0-based: the last level, eight buildings
constexpr int TOP_LEVEL = 3;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int STOCK_PER_TYPE = 40;

bool g_ready = false;

// Starts the engine and the game and builds the level once per process.
bool StartBusyLevel() {
    if (g_ready) return true;
    const char* device = std::getenv("FURROWLY_BENCH_DEVICE");
    const bool gl = device && std::strcmp(device, "gl") == 0;
    if (!gl) platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto profiles = std::filesystem::temp_directory_path() / "bench_level_profiles";
    setenv("XDG_DATA_HOME", profiles.c_str(), 1);
    platform::Clock::SetVirtual(true, 16);
    desktopWidth = 1024;
    desktopHeight = 768;

    SetupEngine();
    if (!gEngine) return false;
    gEngine->System_SetStateString(ENGINE_LOGFILE, L"bench_level.log");
    if (!gEngine->System_Initiate()) return false;
    InitGame();
    for (int stage = 0; stage < 100; stage += STARTUP_LOGO_STEP) StartupStage(stage);

    CurrentLevel = BUSIEST_LEVEL;
    LevelStartStep(0);
    if (LevelStartRefused()) return false;
    CurrentSeason = 4;
    for (int step = 10; step < 100; step += 10) LevelStartStep(step);
    currentState = GameState::Level;
    levelStarted = true;
    if (gStartMissionDialog) gStartMissionDialog->alpha = 0.0f;
    if (gDimmer) gDimmer->StopFade();

    // Room and stock for every product, so every building can always run.
    gWarehouseStore->capacity = 100000;
    for (int type = CWarehouseStore::MIN_TYPE; type <= CWarehouseStore::MAX_TYPE; ++type)
        gWarehouseStore->add(type, STOCK_PER_TYPE);
    while (gWorkers->Count() < CWorkers::MAX_WORKERS) gWorkers->AddWorker();
    for (int i = 0; i < gBuildings->Count(); ++i) gBuildings->At(i)->SetLevel(TOP_LEVEL);
    for (int row = 0; row < CGardens::ROWS; ++row) {
        gGardens->OpenRow(row, true);
        for (int bed = 0; bed < CGardens::BEDS; ++bed) gGardens->Sow(1 + (row + bed) % 3, row, bed);
    }
    // A goal no run can meet keeps the level going for the whole measurement.
    gMissionGoals->clear();
    gMissionGoals->addGoal(1, 1000000000);
    g_ready = true;
    return true;
}

// Keeps the scene busy: idle workers sent out, arrived ones sent home,
// every idle building asked to run, the stock topped up.
void KeepBusy(int frame) {
    for (int i = 0; i < gBuildings->Count(); ++i) gBuildings->StartRequestedRun(i);
    for (int w = 0; w < gWorkers->Count(); ++w) {
        const int state = gWorkers->StateOf(w);
        if (state == CWorkers::ARRIVED_BUILD) gWorkers->SendHome(w);
    }
    if (gWorkers->FreeCount() > 0 && gBuildings->Count() > 0) {
        const CBuilding* target = gBuildings->At(frame % gBuildings->Count());
        gWorkers->Assign(CWorkers::JOB_BUILD, target->point);
    }
    if (frame % 60 == 0)
        for (int type = CWarehouseStore::MIN_TYPE; type <= CWarehouseStore::MAX_TYPE; ++type)
            if (gWarehouseStore->countOf(type) < STOCK_PER_TYPE) gWarehouseStore->add(type, STOCK_PER_TYPE);
}

// The benchmark's argument: the sky over the busy level, or the storm with the trade.
enum Sky { CLEAR_SKY = 0, STORM = 1, SNOW = 2, STORM_AND_TRADE = 3 };
constexpr uint32_t WEATHER_SEED = 7;
constexpr int EFFECT_VOLUME = 100;

void MakeSky(int sky) {
    delete gWeather;
    gWeather = nullptr;
    if (sky == STORM || sky == STORM_AND_TRADE) gWeather = new CRain(CRain::STORM, gEngine, WEATHER_SEED, WeatherMusic{}, EFFECT_VOLUME);
    if (sky == SNOW) gWeather = new CSnow(WEATHER_SEED, WeatherMusic{});
}

// Rain or snow at its densest for the whole measurement: begun again whenever it ends.
void KeepWeatherDense() {
    if (!gWeather) return;
    if (!gWeather->IsActive()) gWeather->Begin();
    gWeather->intensity = CWeather::MAX_INTENSITY;
}

// Every car on a trip to market and the helicopter in the air, sent again as each comes back.
constexpr int CAR_SLOTS = 3;
constexpr int CARGO_VALUE = 500;
constexpr int HELICOPTER_UNITS = 2;

void KeepTrading() {
    for (int k = 0; gCarPark && k < gCarPark->count(); ++k)
        if (!gCarPark->car(k)->isBusy()) gCarPark->car(k)->send(CAR_SLOTS, CARGO_VALUE);
    if (gHelicopter && !gHelicopter->isAway() && !gHelicopter->boxesOnGround) {
        std::array<HelicopterLoad, CHelicopter::SLOTS> order{};
        order[0] = HelicopterLoad{false, CWarehouseStore::MIN_TYPE, HELICOPTER_UNITS};
        gHelicopter->send(order);
    }
}

void BM_BusyLevelFrame(benchmark::State& state) {
    if (!StartBusyLevel()) {
        state.SkipWithError("the level could not be built (is resource/ beside the program?)");
        return;
    }
    const int sky = static_cast<int>(state.range(0));
    MakeSky(sky);
    const bool trade = sky == STORM_AND_TRADE;
    if (trade) {
        // All three cars, as the season's car upgrade at its top gives.
        if (gCarPark) gCarPark->setUp(CurrentSeason, CCarPark::MAX_CARS, 1.0f);
        if (gWarehouseScreen) gWarehouseScreen->show();
    }
    int frame = 0;
    int walking = 0;
    for (auto _ : state) {
        KeepBusy(++frame);
        KeepWeatherDense();
        frameDelta = FRAME_SECONDS;
        hoverFlag = 0;
        LevelSubState = SubState::Playing;
        RunLevelFrame();
        if (trade) {
            KeepTrading();
            LevelSubState = SubState::Warehouse;
            gWarehouseScreen->update(frameDelta, mouseX, mouseY);
        }
        if (gEngine->Gfx_BeginScene(nullptr)) {
            DrawLevel();
            gEngine->Gfx_EndScene();
        }
        walking = 0;
        for (int w = 0; w < gWorkers->Count(); ++w) walking += gWorkers->workers[w].walking ? 1 : 0;
    }
    state.counters["workers_walking"] = walking;
    state.counters["buildings"] = gBuildings->Count();
    if (trade) {
        int cars = 0;
        for (int k = 0; gCarPark && k < gCarPark->count(); ++k) cars += gCarPark->car(k)->isBusy() ? 1 : 0;
        state.counters["cars_away"] = cars;
        state.counters["helicopter_away"] = gHelicopter && gHelicopter->isAway() ? 1 : 0;
    }
    LevelSubState = SubState::Playing;
}
// 0: clear sky, 1: a thunderstorm, 2: snow, both at their densest; 3: the
// thunderstorm with every car and the helicopter away and the warehouse screen open.
BENCHMARK(BM_BusyLevelFrame)->Arg(CLEAR_SKY)->Arg(STORM)->Arg(SNOW)->Arg(STORM_AND_TRADE)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
