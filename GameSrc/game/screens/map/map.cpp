// map.cpp — the season map: buoys, progress, awards, weather and drawing.
#include "screens/map/map.h"

#include <algorithm>
#include <string>

#include <tinyxml2.h>

#include "engine/bitmap_font.h"
#include "engine/xml_text.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "screens/caption_fit.h"
#include "level/level_definition.h"
#include "platform/text.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "shell/level_score.h"
#include "shell/profile_document.h"
#include "shell/profiles.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell/widget_hit.h"
#include "shell/colour.h"
#include "shell/random.h"

namespace {

constexpr int YES = 1, NO = 0;
constexpr int MAX_WEATHER_TRIES = 16;  // a fair generator differs long before this
constexpr uint32_t RAIN_SEED = 1;      // each rain cloud's generator starts from its own seed
constexpr uint32_t SNOW_SEED = 7;


const char* MapDocumentText() {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"map_info_xml")) : nullptr;
}

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

int UpgradePoints() { return gUpgrades ? gUpgrades->Points() : 0; }

}  // namespace

const std::array<CRainCloud::Place, CMap::RAIN_CLOUDS> CMap::RAIN_PLACES = {{
    {75, 95, 260, 110, L"cloud_another_tex", 330, 284, 34, -45, 123, 85, 25},
    {115, 535, 270, 85, L"cloud_mountain_tex", 362, 275, 65, 382, 186, 487, 35},
    {699, 518, 260, 110, L"cloud_another_tex", 330, 284, 658, 390, 753, 482, 30},
}};

CMap::CMap(const tinyxml2::XMLDocument* levelDocument) : CMap(levelDocument, MapDocumentText()) {}

CMap::CMap(const tinyxml2::XMLDocument* levelDocument, const char* mapDocumentText)
    : snowCloud(SNOW_SEED),
      waterScroll(0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT, WATER_SPEED_U, WATER_SPEED_V),
      pointsBackground(GameTexture(L"map_points_bg_tex"), POINTS_PANEL_TX, POINTS_PANEL_TY, POINTS_PANEL_W,
                       POINTS_PANEL_H),
      pointsCoin(GameTexture(L"shop_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE),
      scoreCoin(GameTexture(L"all_rate_coins_tex"), 0.0f, 0.0f, COIN_SIZE, COIN_SIZE),
      backdrop(L"map_bg_water_tex", L"bg_left_tex", L"bg_right_tex") {
    for (int i = 0; i < RAIN_CLOUDS; ++i) rainClouds.push_back(std::make_unique<CRainCloud>(RAIN_PLACES[i], RAIN_SEED + i));
    const TexHandle islandTexture = GameTexture(L"map_bg_islands_tex");
    for (const IslandPiece& p : ISLANDS) islands.emplace_back(islandTexture, p.tx, p.ty, p.w, p.h);
    const TexHandle awardTexture = GameTexture(L"awards_tex");
    awardSprites.reserve(AWARDS);
    for (int i = 0; i < AWARDS; ++i) {
        const float tx = AWARD_CELL_X + AWARD_CELL_STEP * (i % AWARD_CELLS_PER_ROW);
        const float ty = AWARD_CELL_Y + AWARD_CELL_STEP * (i / AWARD_CELLS_PER_ROW);
        awardSprites.push_back({Sprite(awardTexture, tx, ty, AWARD_SIZE, AWARD_SIZE)});
        awardSprites.back().sprite.SetHotSpot(AWARD_SIZE / 2, AWARD_SIZE / 2);
    }
    backdrop.mainPicture.SetColor(WATER_TINT);
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
    ReadDocuments(levelDocument, mapDocumentText);
    weatherCooldown = RandomFloat(WEATHER_WAIT_MIN, WEATHER_WAIT_MAX);
}

// The level document and the map document are read side by side: level n's
// season from the first, its buoy's place from the second. A map document
// with fewer places leaves the later levels without a buoy.
void CMap::ReadDocuments(const tinyxml2::XMLDocument* levelDocument, const char* mapDocumentText) {
    tinyxml2::XMLDocument mapDocument;
    if (mapDocumentText) ParseXmlText(mapDocument, mapDocumentText);
    const tinyxml2::XMLElement* place = mapDocument.FirstChildElement("Level");
    buoys.reserve(LEVELS);
    for (const tinyxml2::XMLElement* level = levelDocument ? levelDocument->FirstChildElement("Level") : nullptr;
         level && levelCount < LEVELS; level = level->NextSiblingElement("Level")) {
        const int season = level_definition::SeasonOf(level);
        ++seasons[season].levelCount;
        float x = 0.0f, y = 0.0f;
        if (place) {
            x = static_cast<float>(ReadIntAttribute(place, "X"));
            y = static_cast<float>(ReadIntAttribute(place, "Y"));
            ++buoyCount;
            place = place->NextSiblingElement("Level");
        }
        buoys.emplace_back(levelCount, season, x, y);
        ++levelCount;
    }
}

void CMap::ReadAwards(const tinyxml2::XMLElement* awardsElement) {
    for (int i = 0; i < AWARDS; ++i) {
        const std::string name = "A" + std::to_string(i + 1);
        // An award never takes points away: a negative figure would count the display down forever.
        awards[i].points = std::max(0, ReadIntAttribute(awardsElement, name.c_str()));
    }
}

int CMap::SeasonOfLevel(int n) const {
    if (n < 0) return -1;
    int sum = 0;
    for (int s = 0; s < SEASONS; ++s) {
        sum += seasons[s].levelCount;
        if (sum > n) return s;
    }
    return -1;
}

void CMap::ReadProgress(const tinyxml2::XMLElement* firstRecord, bool afterWin) {
    wonCount = 0;
    for (const tinyxml2::XMLElement* record = firstRecord; record && wonCount < levelCount;
         record = record->NextSiblingElement("Level")) {
        buoys[wonCount].SetResult(ReadIntAttribute(record, "Rang"),
                                  static_cast<float>(ReadRealAttribute(record, "Time")));
        ++wonCount;
    }
    // Levels past the records are not won (the last player's results go).
    for (int i = wonCount; i < levelCount; ++i) buoys[i].SetResult(CMapBuoy::NOT_WON, 0.0f);
    allWon = levelCount > 0 && wonCount == levelCount;
    if (levelCount == 0) {
        selectedLevel = -1;  // nothing to play
    } else if (wonCount >= LastLevel()) {
        // The last level stays selectable: offered until won, then for replay.
        selectedLevel = LastLevel();
        if (wonCount == LastLevel()) buoys[LastLevel()].MakeCurrent();
        wonCount = LastLevel();
    } else {
        selectedLevel = wonCount;
        buoys[wonCount].MakeCurrent();
    }
    // Read anew (the start of the game, another player): an award still being
    // handed out belongs to the player before, who was paid at the win.
    if (!afterWin) ForgetHandOut();
    DecideAwards(afterWin);
}

void CMap::ReadCurrentProgress(bool afterWin) {
    ReadProgress(FirstProgressRecord(gProfiles ? gProfiles->profileElement : nullptr), afterWin);
}

// A season's award: every level of the season won within its golden time.
// The all-seasons award: every season's award. A newly earned award is paid
// at once, in the frame of the win, so its points are in the profile even if
// the game is closed before the map hands it out; the card, the coin and the
// counter on the map only show them.
void CMap::DecideAwards(bool afterWin) {
    auto decide = [afterWin](Award& award, bool earned) {
        if (afterWin && earned && !award.earned) {
            award.isNew = true;
            if (gUpgrades) gUpgrades->AddPoints(award.points);
        }
        award.earned = earned;
    };
    int first = 0;
    bool everySeason = true;
    for (int s = 0; s < SEASONS; ++s) {
        seasons[s].running = first + seasons[s].levelCount;
        bool gold = seasons[s].levelCount > 0;  // a season without levels earns nothing
        for (int n = first; n < seasons[s].running; ++n) gold = gold && buoys[n].rang == CMapBuoy::WON_GOLD;
        first = seasons[s].running;
        decide(awards[s], gold);
        everySeason = everySeason && gold;
    }
    decide(awards[ALL_SEASONS_AWARD], everySeason);
}

void CMap::ForgetHandOut() {
    for (Award& award : awards) award.isNew = false;
    if (awardCardOpen) CloseAwardCard();
    coinFlight.Reset();
    pendingPoints = 0;
    shownPoints = static_cast<float>(UpgradePoints());
}

int CMap::AwardPointsNotShown() const {
    int points = 0;
    for (const Award& award : awards)
        if (award.isNew) points += award.points;
    return points;
}

float CMap::CounterTarget() const { return static_cast<float>(std::max(0, UpgradePoints() - AwardPointsNotShown())); }

void CMap::Enter() {
    for (int i = 0; i < AWARDS; ++i) {
        if (awards[i].isNew) {
            OpenAwardCard(i);
            break;
        }
    }
    buttonBar.Reset();
    hoverPanel.Hide();
    hoveredBuoy = -1;
    // A count left unfinished is shown whole; awards still to hand out are not shown yet.
    pendingPoints = 0;
    shownPoints = CounterTarget();
    selectedLevel = wonCount;
}

void CMap::OpenAwardCard(int award) {
    cardAward = award;
    cardName = Text(platform::FormatWide(L"%s%d%s", L"award", award + 1, L"_name").c_str());
    awardCard.SetName(cardName);
    awardCard.Open(awards[award].points);
    cardShowing = true;
    awardCardOpen = true;
    for (int i = 0; i < AWARDS; ++i) {
        awardSprites[i].highlighted = i == award;
        awardSprites[i].alpha = 0.0f;
    }
    coinFlight.Reset();
}

void CMap::CloseAwardCard() {
    awardCardOpen = false;
    cardShowing = false;
    awardCard.Close();
    cardAward = -1;
    for (AwardSprite& a : awardSprites) a.highlighted = false;
}

void CMap::AnimateScenery(float dt) {
    waterScroll.Update(dt);
    cloudShadows.Update(dt);
    snowCloud.Update(dt);
    for (auto& cloud : rainClouds) cloud->Update(dt);
    UpdateWeather(dt);
    for (CMapBuoy& buoy : buoys) buoy.Update(dt);
    hoverPanel.Update(dt);
    coinFlight.Update(dt);
}

void CMap::AnimateAwards(float dt) {
    for (AwardSprite& a : awardSprites) a.alpha = a.highlighted ? std::min(a.alpha + AWARD_FADE_IN * dt, 255.0f) : 0.0f;
    UpdatePoints(dt);
}

void CMap::Animate(float dt) {
    AnimateScenery(dt);
    AnimateAwards(dt);
}

bool CMap::Update(float dt, float x, float y) {
    AnimateScenery(dt);
    bool hover = false;
    if (replayDialog.IsOpen()) {
        hover = replayDialog.Update(dt, x, y);
    } else if (awardCardOpen) {
        buttonBar.Slide(dt);
        awardCard.Hover(dt, x, y);
        // The points on the ribbon fade in with the award (SetAlpha takes the fade's seconds).
        if (cardAward >= 0) awardCard.SetAlpha(awardSprites[cardAward].alpha / AWARD_FADE_IN);
        UpdateAwardCard();
    } else {
        hover = UpdateHover(dt, x, y);
    }
    AnimateAwards(dt);
    return hover;
}

void CMap::UpdateWeather(float dt) {
    if (weatherCooldown > 0.0f) {
        weatherCooldown -= dt;
        if (weatherCooldown <= 0.0f) {
            weatherCooldown = 0.0f;
            StartWeather();
        }
    } else if (WeatherFinished()) {
        weatherCooldown = RandomFloat(WEATHER_WAIT_MIN, WEATHER_WAIT_MAX);
    }
}

// Never the same cloud twice in a row.
void CMap::StartWeather() {
    int pick = RandomInt(0, SNOW_PICK);
    for (int tries = 0; pick == weatherPick && tries < MAX_WEATHER_TRIES; ++tries) pick = RandomInt(0, SNOW_PICK);
    if (pick == weatherPick) pick = (pick + 1) % (SNOW_PICK + 1);
    weatherPick = std::clamp(pick, 0, SNOW_PICK);
    if (weatherPick == SNOW_PICK) {
        snowCloud.Start(RandomFloat(SNOW_SECONDS_MIN, SNOW_SECONDS_MAX));
    } else {
        CRainCloud& cloud = *rainClouds[weatherPick];
        cloud.Start(cloud.MT() * RAIN_SECONDS_RANGE + RAIN_SECONDS_MIN);
    }
}

bool CMap::WeatherFinished() const {
    if (weatherPick < 0) return true;
    if (weatherPick == SNOW_PICK) return snowCloud.Finished();
    return rainClouds[weatherPick]->Finished();
}

// Only won buoys (and the last one once every level is won) answer the pointer.
bool CMap::UpdateHover(float dt, float x, float y) {
    int hit = -1;
    for (int i = 0; i < buoyCount; ++i) {
        const bool replayable = i < wonCount || (allWon && i == LastLevel());
        buoys[i].hovered = replayable && buoys[i].Contains(x, y);
        if (buoys[i].hovered) hit = i;
    }
    if (hit != hoveredBuoy) {
        if (hit < 0) hoverPanel.Hide();
        else hoverPanel.Show(buoys[hit].x, buoys[hit].y, hit, buoys[hit].time);
        hoveredBuoy = hit;
    }
    const bool overButton = buttonBar.Update(dt, x, y);
    return hit >= 0 || overButton;
}

// When the coin has landed the award's points start counting in, and the next
// new award gets its card.
void CMap::UpdateAwardCard() {
    if (!coinFlight.Arrived() || cardAward < 0) return;
    pendingPoints += awards[cardAward].points;
    awards[cardAward].isNew = false;
    for (int i = 0; i < AWARDS; ++i) {
        if (awards[i].isNew) {
            OpenAwardCard(i);
            return;
        }
    }
    CloseAwardCard();
}

// The landed award's points (the player's since the win) count up on the
// counter in one second.
void CMap::UpdatePoints(float dt) {
    if (pendingPoints <= 0) return;
    const float target = CounterTarget();
    shownPoints += dt * static_cast<float>(pendingPoints);
    if (shownPoints >= target) {
        shownPoints = target;
        pendingPoints = 0;
    }
}

void CMap::AskReplay(int level) {
    selectedLevel = level;
    replayDialog.Show(Text(L"Replay_level"));
}

int CMap::Click() {
    const int b = buttonBar.HoveredButton();
    if (replayDialog.IsOpen()) {
        const int answer = replayDialog.Click();
        if (answer == YES) return ANSWER_PLAY;
        if (answer == NO) selectedLevel = wonCount;
        return b;
    }
    if (awardCardOpen) {
        // Closing the card sends its coin to the counter.
        if (cardShowing) {
            cardShowing = false;
            awardCard.Close();
            coinFlight.Start();
        }
        return b;
    }
    for (int i = 0; i < std::min(wonCount, buoyCount); ++i) {
        if (buoys[i].hovered) {
            AskReplay(i);
            return ANSWER_REPLAY_ASKED;
        }
    }
    if (allWon && LastLevel() < buoyCount && buoys[LastLevel()].hovered) {
        AskReplay(LastLevel());
        return ANSWER_REPLAY_ASKED;
    }
    // The map never offers a level the level document does not have.
    if (b == ANSWER_PLAY && (selectedLevel < 0 || selectedLevel >= levelCount)) return NO_ANSWER;
    return buttonBar.Click();
}

void CMap::Draw() {
    waterScroll.Draw();
    backdrop.DrawMain();
    for (int i = 0; i < SEASONS; ++i) islands[i].Render(ISLANDS[i].x, ISLANDS[i].y);
    for (int i = 0; i < buoyCount; ++i) buoys[i].Draw();
    hoverPanel.Draw();
    for (auto& cloud : rainClouds) cloud->Draw();
    snowCloud.Draw();
    cloudShadows.Draw();
    buttonBar.Draw();
    pointsBackground.Render(POINTS_PANEL_X, POINTS_PANEL_Y);
    if (font) {
        FontStyle style(font, PANEL_TEXT_COLOUR, NUMBER_SCALE);
        const std::wstring points = platform::FormatWide(L"%d", static_cast<int>(shownPoints));
        const std::wstring score = platform::FormatWide(L"%d", gUpgrades ? gUpgrades->RatingTotal() : 0);
        font->Print(NUMBER_X, POINTS_Y, NUMBER_ALIGN, L"%s", points.c_str());
        font->Print(NUMBER_X, SCORE_Y, NUMBER_ALIGN, L"%s", score.c_str());
        // A label longer than its room before the number is printed smaller.
        auto label = [this](const wchar_t* key, float y, const std::wstring& number) {
            const float room = NUMBER_X - LABEL_X - font->TextWidth(number.c_str()) - LABEL_GAP;
            font->scale = FittedScale(*font, Text(key), LABEL_SCALE, room);
            font->Print(LABEL_X, y, LABEL_ALIGN, L"%s", Text(key));
        };
        const float numberScale = font->scale;
        label(L"Tehpoints", POINTS_LABEL_Y, points);
        font->scale = numberScale;
        label(L"Total_points", SCORE_LABEL_Y, score);
    }
    pointsCoin.RenderEx(NUMBER_X + COIN_GAP, POINTS_Y - COIN_RAISE, 0.0f, COIN_SCALE);
    scoreCoin.RenderEx(NUMBER_X + COIN_GAP, SCORE_Y - COIN_RAISE, 0.0f, COIN_SCALE);
    if (replayDialog.IsOpen()) replayDialog.Draw();
    if (awardCardOpen && gDimmer) gDimmer->Draw();
    if (cardShowing) awardCard.Draw();
    for (AwardSprite& a : awardSprites) {
        if (a.alpha <= 0.0f) continue;
        a.sprite.SetColor(WhiteWithAlpha(a.alpha));
        a.sprite.Render(AWARD_X, AWARD_Y);
    }
    if (cardShowing) awardCard.DrawTop();
    coinFlight.Draw();
    backdrop.DrawPanels();
}
