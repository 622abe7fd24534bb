// level_definition.h — reading one level of the level document: finding its
// "Level" element and checking, before anything is built from it, that it
// holds every value the level start reads and keeps the readers' limits. A
// level that fails the check is refused instead of half-built.
#pragma once

#include <string>

namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

namespace level_definition {

constexpr int MAX_LEVELS = 50;
constexpr int SEASONS = 5;
constexpr int MAX_WORKERS = 20;
constexpr int MAX_GARDEN_ROWS = 4;
constexpr int MAX_SEEDS = 7;      // further "Seed" elements are ignored
constexpr int MAX_START_GOODS = 6;
constexpr int MAX_BUILDINGS = 8;
constexpr int MAX_HINT_LENGTH = 51;
constexpr int MAX_HELICOPTER_TYPES_LENGTH = 29;
constexpr int MAX_PRODUCT_TYPE = 59;
constexpr int MAX_SEED_TYPE = 17;
constexpr double MAX_COORDINATE = 100000.0;

// The level-th (0-based) top-level "Level" element, or null when the
// document has fewer levels.
const tinyxml2::XMLElement* SelectLevel(const tinyxml2::XMLDocument* document, int level);

// The 0-based season of a level ("Season" - 1, kept within 0..4).
int SeasonOf(const tinyxml2::XMLElement* levelElement);

// True when every attribute the level start reads is there and within its
// limits; otherwise false with the first problem found in *problem.
bool CheckLevel(const tinyxml2::XMLElement* levelElement, std::string* problem);

}  // namespace level_definition
