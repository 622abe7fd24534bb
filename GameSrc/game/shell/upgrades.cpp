// upgrades.cpp — the upgrade lists, the player's bought levels and points.
#include "shell/upgrades.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <tinyxml2.h>

#include "engine/resource_manager.h"
#include "shell/level_score.h"
#include "shell/profile_document.h"
#include "shell/profiles.h"
#include "engine/xml_text.h"

namespace {

// Keeps the upgrade lists in memory and ties them to two documents: the shop gives prices and
// values, the profile gives points and bought levels. The shop has to be read before a profile is
// applied, because reading resets every list and levels are clamped to what was read. Queries use
// memory alone; changes go to memory first, then to the profile element, then to disk through
// profiles. A level is an index from 0 in memory and a number from 1 in the profile.
constexpr const wchar_t* SHOP_DOCUMENT = L"shop_xml";
constexpr const char* LEVEL_ELEMENT = "UP";
constexpr const char* POINTS_ATTRIBUTE = "Points";
constexpr const char* CAR_GROUP = "Car";
// An int takes at most 11 characters, so five of them, four commas and the ending zero need 60.
constexpr int LEVELS_TEXT_CHARS = 64;  // five levels as "%d,%d,%d,%d,%d"

// Where each farm-wide list stands in the shop document and the profile, in FarmUpgrade order.
struct FarmListPlace {
    // The group and list name nested shop elements, the attribute belongs to the profile's
    // "Upgrade" element. The names can differ: Warehouse/Size is saved as "Warehouse".
    const char* group;
    const char* list;
    const char* attribute;
};
// Rows are picked by the enum's number, so a reordered or added FarmUpgrade value needs the same
// change here.
constexpr FarmListPlace FARM_PLACES[CUpgrades::FARM_LISTS] = {
    {"Garden", "GrowthTime", "GrowthTime"},
    {"Warehouse", "Size", "Warehouse"},
    {"Helicopter", "Speed", "HelicopterSpeed"},
    {"Helicopter", "Level", "HelicopterLevel"},
    {"Worker", "Speed", "WorkerSpeed"},
    {"Worker", "WorkingSpeed", "WorkerBuildSpeed"},
};

// The car lists in CarUpgrade order.
struct CarListPlace {
    const char* list;
    const char* attribute;
};
constexpr CarListPlace CAR_PLACES[CUpgrades::CAR_LISTS] = {
    {"Speed", "CarSpeed"},
    {"NumCar", "CarNum"},
    {"NumItemsPerSlot", "CarItemsPerSlot"},
};

// A C integer conversion of one piece of text ("12abc" is 12, "" is 0), kept in the int range.
int ToInt(const std::string& text) {
    // strtoll stops at the long long limits by itself and the clamp narrows the rest: "9999999999"
    // becomes 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The numbers of a comma-separated text, no more than a list has levels; *found tells how many.
std::array<int, UpgradeList::MAX_LEVELS> SplitNumbers(std::string_view text, int* found) {
    std::array<int, UpgradeList::MAX_LEVELS> numbers{};
    int n = 0;
    while (n < UpgradeList::MAX_LEVELS) {
        // An empty piece still counts as a number: "1,,3" gives 1, 0, 3 with found = 3, and an
        // empty text gives one 0 with found = 1. A sixth number is ignored.
        const size_t comma = text.find(',');
        numbers[n++] = ToInt(std::string(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (found) *found = n;
    return numbers;
}

// The whole part of a value, truncated toward zero; far out of range or not a number stays inside the int.
int WholePart(double value) {
    // The clamp would let a NaN through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Looks only at the first element of each name. A missing group or list gives null, which
// ForEachLevel treats as a list without levels.
const tinyxml2::XMLElement* ListElement(const tinyxml2::XMLDocument& document, const char* group, const char* list) {
    const tinyxml2::XMLElement* parent = document.FirstChildElement(group);
    return parent ? parent->FirstChildElement(list) : nullptr;
}

// The "UP" elements of a list, no more than a list holds.
template <typename Visit>
void ForEachLevel(const tinyxml2::XMLElement* list, Visit visit) {
    int k = 0;
    for (const tinyxml2::XMLElement* up = list ? list->FirstChildElement(LEVEL_ELEMENT) : nullptr;
         up && k < UpgradeList::MAX_LEVELS; up = up->NextSiblingElement(LEVEL_ELEMENT))
        visit(up, k++);
}

// A freshly read list stands on its second level until the profile is applied.
constexpr int READ_LEVEL = 1;

}  // namespace

// Takes a long long so that callers can subtract 1 from any int without overflow. With count 3, -1
// becomes 0 and 7 becomes 2.
int UpgradeList::Clamp(long long index) const {
    return count > 0 ? static_cast<int>(std::clamp<long long>(index, 0, count - 1)) : 0;
}

CUpgrades::CUpgrades(ResourceManager* resources, CProfiles* profiles) : resources(resources), profiles(profiles) {}

void CUpgrades::ReadDocument() {
    const char* text = resources ? static_cast<const char*>(resources->GetFileData(SHOP_DOCUMENT, 0)) : nullptr;
    // The lists keep only numbers, so nothing in them points into the text once its bytes are
    // freed below.
    ReadDocumentText(text);
    // Read once at start-up: its bytes are not needed again.
    if (ResDesc* description = resources ? resources->Find(RES_RESOURCE, SHOP_DOCUMENT) : nullptr) description->Free();
}

void CUpgrades::ReadDocumentText(const char* text) {
    tinyxml2::XMLDocument document;
    if (text) ParseXmlText(document, text);

    for (int i = 0; i < FARM_LISTS; ++i) {
        UpgradeList& list = List(static_cast<FarmUpgrade>(i));
        // Starts from an empty list, so a second read leaves no levels of the first one behind.
        list = UpgradeList{};
        ForEachLevel(ListElement(document, FARM_PLACES[i].group, FARM_PLACES[i].list),
                     [&list](const tinyxml2::XMLElement* up, int k) {
                         list.cost[k] = ReadIntAttribute(up, "Cost");
                         list.value[k] = ReadRealAttribute(up, "Value");
                         list.count = k + 1;
                     });
        // With two or more levels this gives index 1, with one level or none it gives 0.
        list.level = list.Clamp(READ_LEVEL);
    }

    for (int i = 0; i < CAR_LISTS; ++i) {
        std::array<UpgradeList, SEASONS>& seasons = Seasons(static_cast<CarUpgrade>(i));
        seasons.fill(UpgradeList{});
        // One "Cost" names the price of the level in every season; the value is the same for all.
        ForEachLevel(ListElement(document, CAR_GROUP, CAR_PLACES[i].list), [&seasons](const tinyxml2::XMLElement* up, int k) {
            std::string costText = ReadTextAttribute(up, "Cost");
            if (costText.size() > MAX_CAR_COST_CHARS) costText.resize(MAX_CAR_COST_CHARS);
            int prices = 0;
            const auto cost = SplitNumbers(costText, &prices);
            for (int s = 0; s < SEASONS; ++s) {
                // A "Cost" of "100,200" prices this level at 100 in season 0, 200 in season 1 and
                // 0 in the other three.
                seasons[s].cost[k] = s < prices ? cost[s] : 0;
                seasons[s].value[k] = ReadRealAttribute(up, "Value");
                seasons[s].count = k + 1;
            }
        });
        for (UpgradeList& list : seasons) list.level = list.Clamp(READ_LEVEL);
    }
}

void CUpgrades::ForgetProfile(const tinyxml2::XMLElement* profile) {
    // Parent() reads the kept element, so this has to be called while the profile still exists.
    // Afterwards changes stay in memory, since the write methods do nothing without an element.
    if (upgradeElement && profile && upgradeElement->Parent() == profile) upgradeElement = nullptr;
}

void CUpgrades::ApplyProfile(tinyxml2::XMLElement* element) {
    upgradeElement = element;
    points = ReadIntAttribute(element, POINTS_ATTRIBUTE);
    for (int i = 0; i < FARM_LISTS; ++i) {
        UpgradeList& list = List(static_cast<FarmUpgrade>(i));
        // A saved 3 becomes index 2; a saved 0 becomes -1 and is clamped to the first level.
        list.level = list.Clamp(ReadIntAttribute(element, FARM_PLACES[i].attribute) - 1LL);
    }
    for (int i = 0; i < CAR_LISTS; ++i) {
        // A season the text leaves out reads as 0, like a missing number: the first level.
        const auto levels = SplitNumbers(ReadTextAttribute(element, CAR_PLACES[i].attribute), nullptr);
        std::array<UpgradeList, SEASONS>& seasons = Seasons(static_cast<CarUpgrade>(i));
        // For example "1,3" is split into 1, 3, 0, 0, 0 and gives the indexes 0, 2, 0, 0, 0 when
        // the lists have at least three levels.
        for (int s = 0; s < SEASONS; ++s) seasons[s].level = seasons[s].Clamp(levels[s] - 1LL);
    }
}

void CUpgrades::ApplyCurrentProfile() {
    ApplyProfile(profiles ? ChildElement(profiles->profileElement, "Upgrade") : nullptr);
}

void CUpgrades::AddPoints(int n) {
    // The sum is formed in long long, so it stops at the int limits instead of overflowing.
    points = static_cast<int>(std::clamp<long long>(static_cast<long long>(points) + n, INT_MIN, INT_MAX));
    WritePoints();
}

// Does not check the balance, so points can go below zero; CanBuy is the test to make first. Take
// the price before SetLevel, because NextPrice then refers to the level after it.
void CUpgrades::SubtractPoints(int n) {
    points = static_cast<int>(std::clamp<long long>(static_cast<long long>(points) - n, INT_MIN, INT_MAX));
    WritePoints();
}

int CUpgrades::NextPrice(FarmUpgrade list) const { return List(list).NextCost(); }

int CUpgrades::NextPrice(CarUpgrade list, int season) const {
    const UpgradeList* seasonList = List(list, season);
    // The 0 for an unknown season looks the same as a free level; HasNextLevel tells them apart.
    return seasonList ? seasonList->NextCost() : 0;
}

bool CUpgrades::HasNextLevel(FarmUpgrade list) const { return List(list).HasNextLevel(); }

bool CUpgrades::HasNextLevel(CarUpgrade list, int season) const {
    const UpgradeList* seasonList = List(list, season);
    return seasonList && seasonList->HasNextLevel();
}

// NextPrice is 0 at the last level, so the points test alone would allow a purchase there.
bool CUpgrades::CanBuy(FarmUpgrade list) const { return HasNextLevel(list) && points >= NextPrice(list); }

bool CUpgrades::CanBuy(CarUpgrade list, int season) const {
    return HasNextLevel(list, season) && points >= NextPrice(list, season);
}

void CUpgrades::SetLevel(FarmUpgrade list, int n) {
    UpgradeList& target = List(list);
    // n is an index, so 2 is saved as 3. An n outside the list leaves the level alone, yet the
    // attribute is still rewritten and saved.
    if (n >= 0 && n < target.count) target.level = n;
    WriteAttribute(list);
}

void CUpgrades::SetLevel(CarUpgrade list, int season, int n) {
    UpgradeList* target = List(list, season);
    // A season or level out of range changes nothing in memory, but the attribute is written all
    // the same.
    if (target && n >= 0 && n < target->count) target->level = n;
    WriteAttribute(list);
}

void CUpgrades::ComputeRatingTotal(const tinyxml2::XMLElement* firstLevel, const tinyxml2::XMLElement* firstRecord) {
    // The result is stored, so RatingTotal() returns the old total until this is called again
    // after progress changes.
    ratingTotal = ::RatingTotal(firstLevel, firstRecord);
}

void CUpgrades::ComputeRatingTotal(const tinyxml2::XMLDocument* levelDocument) {
    ratingTotal = ::RatingTotal(levelDocument, profiles ? profiles->profileElement : nullptr);
}

// The leading :: reaches the free function; without it the method would call itself.
int CUpgrades::LevelScore(double time, double goldTime) const { return ::LevelScore(time, goldTime); }

int CUpgrades::HelicopterLevel() const { return WholePart(helicopterLevel.Current(FALLBACK_HELICOPTER_LEVEL)); }
double CUpgrades::HelicopterSpeed() const { return helicopterSpeed.Current(FALLBACK_FACTOR); }
int CUpgrades::WarehouseSize() const { return WholePart(warehouseSize.Current(FALLBACK_WAREHOUSE_SIZE)); }
int CUpgrades::ItemsPerSlot(int season) const { return CarWhole(CarUpgrade::SlotSize, season, FALLBACK_ITEMS_PER_SLOT); }
double CUpgrades::WorkerSpeed() const { return workerSpeed.Current(FALLBACK_FACTOR); }
// Cut to whole seconds although the type is double: 5.9 gives 5.
double CUpgrades::GrowthTime() const { return WholePart(growthTime.Current(FALLBACK_GROWTH_TIME)); }
double CUpgrades::CarSpeed(int season) const { return CarReal(CarUpgrade::Speed, season, FALLBACK_FACTOR); }
int CUpgrades::CarCount(int season) const { return CarWhole(CarUpgrade::Count, season, FALLBACK_CAR_COUNT); }
double CUpgrades::WorkingSpeed() const { return workerWorkingSpeed.Current(FALLBACK_FACTOR); }

UpgradeList& CUpgrades::List(FarmUpgrade list) {
    // The lookup lives once, in the const overload. Casting const away is sound because this
    // overload runs on a non-const object.
    return const_cast<UpgradeList&>(static_cast<const CUpgrades*>(this)->List(list));
}

const UpgradeList& CUpgrades::List(FarmUpgrade list) const {
    switch (list) {
    case FarmUpgrade::GrowthTime: return growthTime;
    case FarmUpgrade::WarehouseSize: return warehouseSize;
    case FarmUpgrade::HelicopterSpeed: return helicopterSpeed;
    case FarmUpgrade::HelicopterLevel: return helicopterLevel;
    case FarmUpgrade::WorkerSpeed: return workerSpeed;
    // Leaves the switch for the final return, so the function returns a list on every path without
    // a default label.
    case FarmUpgrade::WorkingSpeed: break;
    }
    return workerWorkingSpeed;
}

UpgradeList* CUpgrades::List(CarUpgrade list, int season) {
    return const_cast<UpgradeList*>(static_cast<const CUpgrades*>(this)->List(list, season));
}

const UpgradeList* CUpgrades::List(CarUpgrade list, int season) const {
    // The season is checked here before it indexes the array, which is why car lists are handed
    // out by pointer.
    if (season < 0 || season >= SEASONS) return nullptr;
    return &Seasons(list)[season];
}

std::array<UpgradeList, CUpgrades::SEASONS>& CUpgrades::Seasons(CarUpgrade list) {
    return const_cast<std::array<UpgradeList, SEASONS>&>(static_cast<const CUpgrades*>(this)->Seasons(list));
}

const std::array<UpgradeList, CUpgrades::SEASONS>& CUpgrades::Seasons(CarUpgrade list) const {
    switch (list) {
    case CarUpgrade::Speed: return carSpeed;
    case CarUpgrade::Count: return carCount;
    case CarUpgrade::SlotSize: break;
    }
    return carSlotSize;
}

void CUpgrades::WriteAttribute(FarmUpgrade list) {
    // Without an element the new level stays in memory and nothing is saved.
    if (!upgradeElement) return;
    upgradeElement->SetAttribute(FARM_PLACES[static_cast<int>(list)].attribute, List(list).level + 1);
    Save();
}

void CUpgrades::WriteAttribute(CarUpgrade list) {
    if (!upgradeElement) return;
    const std::array<UpgradeList, SEASONS>& seasons = Seasons(list);
    char text[LEVELS_TEXT_CHARS];
    // Indexes 0, 1, 0, 0, 2 are written as "1,2,1,1,3". The format and its arguments are fixed at
    // five, so a change of SEASONS has to be made here too.
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", seasons[0].level + 1, seasons[1].level + 1,
                  seasons[2].level + 1, seasons[3].level + 1, seasons[4].level + 1);
    upgradeElement->SetAttribute(CAR_PLACES[static_cast<int>(list)].attribute, text);
    Save();
}

void CUpgrades::WritePoints() {
    if (!upgradeElement) return;
    upgradeElement->SetAttribute(POINTS_ATTRIBUTE, points);
    Save();
}

void CUpgrades::Save() {
    // A failed save is not reported: the next change writes the whole document again.
    if (profiles) profiles->Save();
}

int CUpgrades::CarWhole(CarUpgrade list, int season, int fallback) const {
    // The int fallback passes through double unchanged, as a double holds every int exactly.
    return WholePart(CarReal(list, season, fallback));
}

double CUpgrades::CarReal(CarUpgrade list, int season, double fallback) const {
    const UpgradeList* seasonList = List(list, season);
    // The fallback covers two cases: a season out of range, and a valid season whose list holds no
    // level.
    return seasonList ? seasonList->Current(fallback) : fallback;
}
