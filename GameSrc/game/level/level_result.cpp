// level_result.cpp — the score and rating of won levels, and the end of a level.
#include "level/level_result.h"

#include <algorithm>

#include <tinyxml2.h>

#include "level/panels/end_level_screen.h"
#include "level/panels/golden_time_panel.h"
#include "level/panels/level_clock.h"
#include "level/panels/mission_goals.h"
#include "shell/game_globals.h"
#include "shell/upgrades.h"
#include "shell/profile_document.h"
#include "shell/profiles.h"

namespace {

// The profile's "Progress" holds one record per won level; the map reads no more than this.
constexpr int LEVEL_COUNT = LAST_LEVEL + 1;

int RecordCount(const tinyxml2::XMLElement* profile) {
    int count = 0;
    for (const tinyxml2::XMLElement* record = FirstProgressRecord(profile); record && count < LEVEL_COUNT;
         record = record->NextSiblingElement("Level"))
        ++count;
    return count;
}

}  // namespace

int LevelPoints(const tinyxml2::XMLElement* levelElement, bool gold) {
    const tinyxml2::XMLElement* points = levelElement ? levelElement->FirstChildElement("PointsPerLevel") : nullptr;
    return ReadIntAttribute(points, gold ? "Gold" : "NoPrize");
}

LevelResult RecordLevelResult(CProfiles* profiles, const tinyxml2::XMLDocument* levelDocument,
                              const tinyxml2::XMLElement* levelElement, int levelIndex, float seconds, float goldTime,
                              bool gold) {
    LevelResult result;
    result.gold = gold;
    result.shopPoints = LevelPoints(levelElement, gold);

    const tinyxml2::XMLElement* profile = profiles ? profiles->profileElement : nullptr;
    result.totalBefore = RatingTotal(levelDocument, profile);
    if (profiles) {
        // The map's view of the records: won levels capped at 49, all won at 50.
        const int records = RecordCount(profile);
        profiles->RecordWonLevel(levelIndex, std::min(records, LAST_LEVEL), records == LEVEL_COUNT, gold ? 1 : 0,
                                 seconds);
    }
    result.levelScore = LevelScore(seconds, goldTime);
    result.totalAfter = RatingTotal(levelDocument, profile);
    return result;
}

bool CheckLevelEnd(const CMissionGoals& goals, const CLevelClock& clock, const CGoldenTimePanel& goldenTime,
                   const tinyxml2::XMLElement* levelElement, CEndLevelScreen& screen) {
    if (levelFinished || !goals.allComplete()) return false;
    levelFinished = true;
    const LevelResult result = RecordLevelResult(gProfiles, levelDocument, levelElement, CurrentLevel, clock.elapsed(),
                                                 goldenTime.goldTime, goldenTime.stillGold);
    // The shop points are the player's at once ("Points" written and saved), and the
    // rating total follows the new record.
    if (gUpgrades) {
        gUpgrades->AddPoints(result.shopPoints);
        gUpgrades->ComputeRatingTotal(levelDocument);
    }
    screen.show(CurrentLevel, clock.elapsed(), result.gold, result.levelScore, result.totalBefore, result.totalAfter,
                result.shopPoints);
    // The map and the garage stand above the level: the level's world update has the map
    // re-read the progress in this frame and the garage take the map's new count of won levels.
    return true;
}
