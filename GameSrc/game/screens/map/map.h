// map.h — CMap: the season map where the player picks levels. Five islands,
// one per season, lie on moving water; every level has a buoy on its
// season's island that shows whether it is won, won within the golden time,
// or the next to play. Play starts the next level; clicking a won buoy offers
// to replay it. The map also owns the season table (which season each level
// belongs to), decides the six awards (one per season won all in gold, one
// for all seasons), pays their points into the player's upgrade points as
// soon as the winning level is recorded, and then hands them out on the map
// with a card and a coin that flies to the counter. Cloud shadows drift,
// clouds rain or snow now and then, and rain leaves a rainbow.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "screens/awards/award_card.h"
#include "screens/map/coin_flight.h"
#include "screens/map/map_buoy.h"
#include "screens/map/map_button_bar.h"
#include "screens/map/map_cloud_shadows.h"
#include "screens/map/map_level_panel.h"
#include "screens/map/rain_cloud.h"
#include "screens/map/snow_cloud.h"
#include "shell/backdrop.h"
#include "shell/river.h"
#include "shell/yes_no_dialog.h"

class BitmapFont;
namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

class CMap {
public:
    static constexpr int LEVELS = 50;  // the most levels the map knows
    static constexpr int SEASONS = 5;
    static constexpr int AWARDS = 6;   // one per season, then one for all seasons
    static constexpr int ALL_SEASONS_AWARD = 5;
    static constexpr int RAIN_CLOUDS = 3;

    // Answers of Click(): the button bar's buttons, then the replay question.
    static constexpr int ANSWER_MENU = CMapButtonBar::MENU, ANSWER_GARAGE = CMapButtonBar::GARAGE;
    static constexpr int ANSWER_ROOM = CMapButtonBar::ROOM, ANSWER_PLAY = CMapButtonBar::PLAY;
    static constexpr int ANSWER_SHOP = CMapButtonBar::SHOP;
    static constexpr int ANSWER_REPLAY_ASKED = -12;  // a won buoy was clicked: nothing to do yet

    // The moving water under the water picture.
    static constexpr float WATER_SPEED_U = -0.075f, WATER_SPEED_V = 0.1f;
    static constexpr uint32_t WATER_TINT = 0xEBFFFFFF;

    // The five islands on "map_bg_islands_tex": texture rectangle and place.
    struct IslandPiece {
        float tx, ty, w, h;
        float x, y;
    };
    static constexpr std::array<IslandPiece, SEASONS> ISLANDS = {{{1, 326, 401, 321, 5, -3},
                                                                  {1, 1, 429, 324, 25, 418},
                                                                  {1, 648, 393, 284, 290, 205},
                                                                  {403, 328, 380, 321, 615, 10},
                                                                  {432, 1, 398, 326, 624, 390}}};

    // The points panel at the top.
    static constexpr float POINTS_PANEL_X = 390.0f, POINTS_PANEL_Y = 0.0f;
    static constexpr float POINTS_PANEL_TX = 1.0f, POINTS_PANEL_TY = 1.0f;
    static constexpr float POINTS_PANEL_W = 243.0f, POINTS_PANEL_H = 69.0f;
    static constexpr float LABEL_X = 413.0f, POINTS_LABEL_Y = 13.0f, SCORE_LABEL_Y = 37.0f;
    static constexpr float LABEL_SCALE = 0.45f;
    static constexpr int LABEL_ALIGN = 8;
    static constexpr float NUMBER_X = 582.0f, POINTS_Y = 14.0f, SCORE_Y = 38.0f;
    static constexpr float NUMBER_SCALE = 0.46f;
    static constexpr int NUMBER_ALIGN = 9;
    static constexpr uint32_t PANEL_TEXT_COLOUR = 0xFF000000;
    static constexpr float LABEL_GAP = 6.0f;  // between a label and its number
    static constexpr float COIN_SIZE = 64.0f, COIN_SCALE = 0.35f;
    static constexpr float COIN_GAP = 3.0f, COIN_RAISE = 3.0f;  // the coin after each number

    // The weather: a cloud acts every 15..30 s, never the same twice in a row.
    static constexpr float WEATHER_WAIT_MIN = 15.0f, WEATHER_WAIT_MAX = 30.0f;
    static constexpr int SNOW_PICK = 3;  // picks 0..2 are the rain clouds
    static constexpr float RAIN_SECONDS_MIN = 15.0f, RAIN_SECONDS_RANGE = 10.0f;
    static constexpr float SNOW_SECONDS_MIN = 15.0f, SNOW_SECONDS_MAX = 25.0f;
    static const std::array<CRainCloud::Place, RAIN_CLOUDS> RAIN_PLACES;

    // The award being handed out is shown over the dimmer, fading in.
    static constexpr float AWARD_X = 512.0f, AWARD_Y = 410.0f;
    static constexpr float AWARD_SIZE = 100.0f;
    static constexpr float AWARD_CELL_X = 1.0f, AWARD_CELL_Y = 272.0f, AWARD_CELL_STEP = 102.0f;
    static constexpr int AWARD_CELLS_PER_ROW = 3;
    static constexpr float AWARD_FADE_IN = 510.0f;  // alpha per second

    // One award: earned by the progress, new until its points are counted in.
    struct Award {
        bool isNew = false;
        bool earned = false;
        int points = 0;
    };
    struct Season {
        int levelCount = 0;
        int running = 0;  // the sum of the levels up to this season, while counting
    };
    struct AwardSprite {
        Sprite sprite;
        bool highlighted = false;
        float alpha = 0.0f;
    };

    // Built from the level document's "Level" elements (their "Season") and the
    // map document "map_info_xml" (the buoys' places).
    explicit CMap(const tinyxml2::XMLDocument* levelDocument);
    // The same with the map document's text (null: no buoys).
    CMap(const tinyxml2::XMLDocument* levelDocument, const char* mapDocumentText);
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // The awards' points: "A1".."A6" of the costs document's "Awards" element.
    void ReadAwards(const tinyxml2::XMLElement* awardsElement);
    // Reads the won levels from the first "Level" record of a profile's
    // "Progress" on; after a won level (afterWin) newly earned awards are new
    // and paid at once; otherwise an award still being handed out is dropped.
    void ReadProgress(const tinyxml2::XMLElement* firstRecord, bool afterWin);
    // ReadProgress on the current player's profile.
    void ReadCurrentProgress(bool afterWin);
    // The season (0..4) of level n; -1 beyond the last level.
    int SeasonOfLevel(int n) const;

    // Every time the map becomes the screen in force.
    void Enter();
    // Once per frame (also under the screen fade); true when the pointer is over
    // something clickable.
    bool Update(float dt, float x, float y);
    // The map's animations alone, without a hover test and without the button
    // bar: a lesson shown over the map tests the bar's hover itself.
    void Animate(float dt);
    // On a left click: an ANSWER_ value or the button bar's answer (-1 none).
    int Click();
    void Draw();

    // Levels the map knows (the level document's, at most LEVELS) and buoys placed.
    int LevelCount() const { return levelCount; }
    int BuoyCount() const { return buoyCount; }
    bool AwardCardOpen() const { return awardCardOpen; }

    int selectedLevel = 0;  // what Play starts
    int wonCount = 0;       // won levels, capped at the last level
    bool allWon = false;
    int hoveredBuoy = -1;
    std::array<Award, AWARDS> awards{};
    std::array<Season, SEASONS> seasons{};
    std::vector<CMapBuoy> buoys;  // one per level the map knows; the first buoyCount are placed
    int pendingPoints = 0;  // landed award points the counter is still counting in (already paid)
    float shownPoints = 0.0f;
    int weatherPick = -1;  // the cloud of the last weather event (3 the snow cloud)
    float weatherCooldown = 0.0f;

    // The award card: open while an award is handed out (the card itself and
    // then the coin's flight); cardShowing while the card has not been closed.
    bool awardCardOpen = false;
    bool cardShowing = false;
    int cardAward = -1;
    std::wstring cardName;  // the award's localized name, for the card
    CAwardCard awardCard;

    CYesNoDialog replayDialog;
    CMapCloudShadows cloudShadows;
    std::vector<std::unique_ptr<CRainCloud>> rainClouds;
    CSnowCloud snowCloud;
    std::vector<Sprite> islands;
    CRiver waterScroll;
    CMapLevelPanel hoverPanel;
    Sprite pointsBackground, pointsCoin, scoreCoin;
    std::vector<AwardSprite> awardSprites;
    CCoinFlight coinFlight;
    CBackdrop backdrop;
    BitmapFont* font = nullptr;
    CMapButtonBar buttonBar;  // Menu, Garage, Room, Play, Shop

private:
    void ReadDocuments(const tinyxml2::XMLDocument* levelDocument, const char* mapDocumentText);
    void DecideAwards(bool afterWin);
    // Drops the award card, the coin and the count of the player read before.
    void ForgetHandOut();
    // The points of awards whose coin has not landed yet (paid, not shown).
    int AwardPointsNotShown() const;
    // What the counter shows once every landed coin is counted in.
    float CounterTarget() const;
    void OpenAwardCard(int award);
    void CloseAwardCard();
    void UpdateWeather(float dt);
    void AnimateScenery(float dt);  // water, clouds, weather, buoys, level panel, coin
    void AnimateAwards(float dt);   // the awards' highlight and the points counting in
    void StartWeather();
    bool WeatherFinished() const;
    bool UpdateHover(float dt, float x, float y);
    void UpdateAwardCard();
    void UpdatePoints(float dt);
    int LastLevel() const { return levelCount - 1; }
    void AskReplay(int level);

    int levelCount = 0;
    int buoyCount = 0;
};
