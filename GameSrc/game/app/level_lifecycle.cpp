// level_lifecycle.cpp — season set-up and level teardown.
#include "level_lifecycle.h"

#include "shell/backdrop.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "shell/game_globals.h"
#include "level/production/buildings.h"
#include "level/trade/car_park.h"
#include "level/flying_icons.h"
#include "level/farm/gardens.h"
#include "level/trade/helicopter.h"
#include "level/weather/rain.h"
#include "level/weather/snow.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "platform/heap_settings.h"
#include "platform/text.h"
#include "screens/tutorial/tutorial.h"
#include "shell/river.h"
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell/music_player.h"
#include "music_cycle.h"

namespace {

// Resource groups of a level's pictures and sounds, purged in this order.
constexpr int LEVEL_RESOURCE_GROUPS[] = {3, 4, 6, 10, 11, 12};

constexpr int TUNNEL_SEASON = 1;

struct RiverOfSeason {
    int season;
    float x, y, w, h, du, dv;
};
constexpr RiverOfSeason SEASON_RIVERS[] = {
    {0, 0.0f, 440.0f, 1024.0f, 328.0f, 0.25f, -0.09f},
    {2, 0.0f, 600.0f, 450.0f, 168.0f, -0.2f, 0.18f},
    {3, 0.0f, 636.0f, 1024.0f, 132.0f, -0.08f, 0.18f},
};

template <typename T>
void DeleteLevelObject(T*& object) {
    delete object;
    object = nullptr;
}

void DeleteSeasonObjects() {
    delete gRiver;
    gRiver = nullptr;
    delete gSeasonDecoration;
    gSeasonDecoration = nullptr;
}

}  // namespace

namespace {

constexpr int SNOW_SEASON = 3, DRY_SEASON = 2;

// The weather drives the level music: fades, its own stream, and back to the
// season's playlist from the start of the music cycle.
WeatherMusic LevelWeatherMusic(bool snow) {
    WeatherMusic music;
    music.scale = [](float factor) {
        if (gMusicPlayer) gMusicPlayer->ScaleMusicVolume(factor);
    };
    music.playWeather = [snow] {
        if (!gMusicPlayer) return;
        if (snow) gMusicPlayer->PlaySnowMusic();
        else gMusicPlayer->PlayRainMusic();
    };
    music.restartSeason = [] {
        musicTimer = MUSIC_CYCLE_SECONDS;
        if (gMusicPlayer) gMusicPlayer->RestartPlaylist();
    };
    return music;
}

// Rain (light or stormy, drawn at random) in most seasons, snow in winter, none in the dry season.
void MakeWeather(int season) {
    DeleteLevelObject(gWeather);
    if (season == DRY_SEASON || !gEngine) return;
    const auto seed = static_cast<uint32_t>(gEngine->Random_Int(0, INT32_MAX));
    if (season == SNOW_SEASON) {
        gWeather = new CSnow(seed, LevelWeatherMusic(true));
    } else {
        const int kind = gEngine->Random_Int(CRain::LIGHT, CRain::STORM);
        gWeather = new CRain(kind, gEngine, seed, LevelWeatherMusic(false), gSoundBoard ? gSoundBoard->effectVolume : 100);
    }
    if (gSoundBoard) gSoundBoard->weatherVolume = [](int volume) {
        if (gWeather) gWeather->SetVolume(volume);
    };
}

}  // namespace

void SetupSeason(int season) {
    if (gLevelBackdrop) gLevelBackdrop->SetMainTexture(platform::FormatWide(L"bg_season%d_tex", season + 1).c_str());
    DeleteSeasonObjects();  // left over only if a level was not torn down
    for (const RiverOfSeason& r : SEASON_RIVERS)
        if (r.season == season) gRiver = new CRiver(r.x, r.y, r.w, r.h, r.du, r.dv);
    MakeWeather(season);
    if (season == TUNNEL_SEASON) gSeasonDecoration = new CSeasonDecoration();
    if (gSoundBoard) gSoundBoard->SetSeason(season);
}

void TeardownLevel() {
    if (gEngine) gEngine->Channel_StopAll();
    DeleteLevelObject(gWarehouseScreen);
    if (gCarPark) gCarPark->destroy();  // the cars go, the routes stay
    DeleteLevelObject(gWarehouseBuilding);
    DeleteLevelObject(gSeedShop);
    DeleteLevelObject(gGardens);
    // Nothing counts into the goals once they are gone.
    if (gMoneyCounter) gMoneyCounter->goals = nullptr;
    if (gStartMissionDialog) gStartMissionDialog->goals = nullptr;
    DeleteLevelObject(gMissionGoals);
    if (gBuildings) gBuildings->Clear();
    if (gWorkers) gWorkers->Clear();
    if (gFlyingIcons) gFlyingIcons->Reset();
    DeleteLevelObject(gWeather);
    DeleteSeasonObjects();
    if (gResourceManager)
        for (int group : LEVEL_RESOURCE_GROUPS) gResourceManager->PurgeGroup(group);
    DeleteLevelObject(gHelicopter);
    if (gWarehouseStore) gWarehouseStore->clear();
    LevelElement = nullptr;
    if (gTutorial) gTutorial->Hide();
    platform::ReturnFreeMemory();  // the level's pictures and sounds
}
