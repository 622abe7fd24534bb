// level_score.cpp — the score of won levels and the rating total.
#include "shell/level_score.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <tinyxml2.h>

#include "shell/profile_document.h"

namespace {

// Truncated toward zero like a C conversion, but an authored time far out of
// range (or not a number) cannot overflow the int.
int TruncateToInt(double value) {
    // clamp would pass a NaN through unchanged, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Falls in a straight line from 400 at the golden time to 0 at 600 seconds over it. With a golden
// time of 100, a time of 250 leaves 450 of the 600 seconds, which gives 300.
double OvertimeScore(double seconds, double goldTime) {
    const double left = SCORE_OVERTIME - (seconds - goldTime);
    return left > 0.0 ? left / SCORE_OVERTIME * SCORE_OVERTIME_POINTS : 0.0;
}

// Has no lower bound of its own. With a golden time of 100, a time of 80 gives 20 * 5 + 500 = 600.
double GoldScore(double seconds, double goldTime) { return (goldTime - seconds) * SCORE_PER_GOLD_SECOND + SCORE_GOLD_BASE; }

}  // namespace

int LevelScore(double seconds, double goldTime) {
    // A time equal to the golden time counts as overtime and scores 400, while one just below it
    // scores about 500.
    return TruncateToInt(seconds < goldTime ? GoldScore(seconds, goldTime) : OvertimeScore(seconds, goldTime));
}

int RatingTotal(const tinyxml2::XMLElement* level, const tinyxml2::XMLElement* record) {
    long long total = 0;
    // Levels and records are matched by position alone, so both must keep the same order.
    for (; level && record; level = level->NextSiblingElement("Level"), record = record->NextSiblingElement("Level")) {
        const double goldTime = ReadIntAttribute(level, "GoldTime");
        const double seconds = ReadRealAttribute(record, "Time");
        const int rang = ReadIntAttribute(record, "Rang");
        // The stored "Rang" picks the formula, not a comparison of the times; values other than 0
        // and 1 add nothing.
        if (rang == 0)
            total += TruncateToInt(OvertimeScore(seconds, goldTime));
        else if (rang == 1)
            total += TruncateToInt(GoldScore(seconds, goldTime));
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

int RatingTotal(const tinyxml2::XMLDocument* levelDocument, const tinyxml2::XMLElement* profile) {
    // A null document or profile gives a null element, so the loop never runs and the total is 0.
    return RatingTotal(levelDocument ? levelDocument->FirstChildElement("Level") : nullptr, FirstProgressRecord(profile));
}

const tinyxml2::XMLElement* FirstProgressRecord(const tinyxml2::XMLElement* profile) {
    const tinyxml2::XMLElement* progress = profile ? profile->FirstChildElement("Progress") : nullptr;
    return progress ? progress->FirstChildElement("Level") : nullptr;
}
