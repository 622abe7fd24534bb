// level_result.h — what a won level is worth and where its result goes: the
// score of one level from its time and golden time, the rating total over a
// player's won levels, the level's shop points, and the end of the level
// itself (run once, in the frame the last goal is met).
#pragma once

#include "shell/level_score.h"

class CEndLevelScreen;
class CGoldenTimePanel;
class CLevelClock;
class CMissionGoals;
class CProfiles;
namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

// The shop points of a won level: "Gold" or "NoPrize" of its "PointsPerLevel" (0 when missing).
int LevelPoints(const tinyxml2::XMLElement* levelElement, bool gold);

// What the end of a level decided, handed to the end screen.
struct LevelResult {
    bool gold = false;
    int shopPoints = 0;
    int levelScore = 0;
    int totalBefore = 0;
    int totalAfter = 0;
};

// Writes a won level into the current profile of profiles (null: nothing is
// written; the totals are then 0) and works out its score and totals.
LevelResult RecordLevelResult(CProfiles* profiles, const tinyxml2::XMLDocument* levelDocument,
                              const tinyxml2::XMLElement* levelElement, int levelIndex, float seconds, float goldTime,
                              bool gold);

// Checked every frame of play: when the level has not ended (levelFinished)
// and every goal is met, the level ends — levelFinished is set, the result is
// recorded for CurrentLevel in gProfiles against levelDocument, and the end
// screen opens. True in that frame.
bool CheckLevelEnd(const CMissionGoals& goals, const CLevelClock& clock, const CGoldenTimePanel& goldenTime,
                   const tinyxml2::XMLElement* levelElement, CEndLevelScreen& screen);
