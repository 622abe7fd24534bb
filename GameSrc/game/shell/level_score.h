// level_score.h — what won levels are worth: the score of one level from its
// time and golden time, and the rating total over a player's won levels. The
// end of a level and the upgrade data both count with these.
#pragma once

namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

// Seconds a level may take beyond its golden time and still score.
constexpr double SCORE_OVERTIME = 600.0;
constexpr double SCORE_OVERTIME_POINTS = 400.0;
constexpr double SCORE_GOLD_BASE = 500.0;
constexpr double SCORE_PER_GOLD_SECOND = 5.0;

// The score of a level won in seconds with its golden time goldTime.
int LevelScore(double seconds, double goldTime);
// The rating total: the level document's "Level" elements and a profile's
// "Progress" records ("Rang", "Time") walked side by side from the first of
// each, as far as both go.
int RatingTotal(const tinyxml2::XMLElement* firstLevel, const tinyxml2::XMLElement* firstRecord);
// The rating total of a profile ("Profile" element) against the level document.
int RatingTotal(const tinyxml2::XMLDocument* levelDocument, const tinyxml2::XMLElement* profile);
// The first "Level" record of a profile's "Progress", or null.
const tinyxml2::XMLElement* FirstProgressRecord(const tinyxml2::XMLElement* profile);
