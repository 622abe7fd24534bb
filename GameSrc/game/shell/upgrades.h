// upgrades.h — CUpgrades: the lasting improvements of the farm that the player
// buys in the garage with upgrade points. The shop document "shop_xml" gives
// nine lists of up to five levels (a price and a value each); the current
// player's bought level in every list and the points live in the profile's
// "Upgrade" element. Three lists (car speed, cars, items per cargo slot) are
// bought separately for each season. At a level start the value of every
// bought level goes to the farm; the first level of a list is what every
// player starts with.
#pragma once

#include <array>

class CProfiles;
class ResourceManager;
namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

// One upgrade list: its levels in order and the index of the bought one.
struct UpgradeList {
    static constexpr int MAX_LEVELS = 5;

    int count = 0;  // levels read, 0..MAX_LEVELS
    int level = 0;  // the bought level's index, 0..count - 1 (0 when count is 0)
    std::array<int, MAX_LEVELS> cost{};
    std::array<double, MAX_LEVELS> value{};

    bool HasNextLevel() const { return level >= 0 && level + 1 < count; }
    // The price of the next level; 0 when there is none.
    int NextCost() const { return HasNextLevel() ? cost[level + 1] : 0; }
    // The bought level's value, or fallback for a list that holds no level.
    double Current(double fallback) const { return level >= 0 && level < count ? value[level] : fallback; }
    // The level index kept inside the list (0 for a list without levels).
    int Clamp(long long index) const;
};

// The six lists bought once for the whole farm.
enum class FarmUpgrade { GrowthTime, WarehouseSize, HelicopterSpeed, HelicopterLevel, WorkerSpeed, WorkingSpeed };
// The three lists bought for each season.
enum class CarUpgrade { Speed, Count, SlotSize };

class CUpgrades {
public:
    static constexpr int SEASONS = 5;
    static constexpr int FARM_LISTS = 6;
    static constexpr int CAR_LISTS = 3;
    static constexpr int MAX_CAR_COST_CHARS = 95;  // the text of a car "Cost"
    // What a list that holds no level (a damaged shop document) hands out:
    // speeds unchanged, and the counts and sizes every player starts with.
    static constexpr double FALLBACK_FACTOR = 1.0;
    static constexpr int FALLBACK_HELICOPTER_LEVEL = 1;
    static constexpr int FALLBACK_CAR_COUNT = 1;
    static constexpr int FALLBACK_ITEMS_PER_SLOT = 5;
    static constexpr int FALLBACK_WAREHOUSE_SIZE = 20;
    static constexpr double FALLBACK_GROWTH_TIME = 6.0;

    // resources hands out "shop_xml"; profiles saves the document that holds
    // the "Upgrade" element. Either may be null (nothing read, nothing saved).
    CUpgrades(ResourceManager* resources, CProfiles* profiles);
    CUpgrades(const CUpgrades&) = delete;
    CUpgrades& operator=(const CUpgrades&) = delete;

    // Reads "shop_xml" and releases its bytes. A missing document or list
    // leaves lists of no level.
    void ReadDocument();
    // The same from the document's text (null: every list empty).
    void ReadDocumentText(const char* text);
    // Keeps the element and reads "Points" and the bought levels from it; a
    // level outside the list is taken as the nearest level it has.
    void ApplyProfile(tinyxml2::XMLElement* upgradeElement);
    // ApplyProfile with the current profile's "Upgrade" (created when missing).
    void ApplyCurrentProfile();
    // The profile is about to be deleted: its "Upgrade" is let go of, so it
    // can never be used before the next ApplyProfile.
    void ForgetProfile(const tinyxml2::XMLElement* profile);

    int Points() const { return points; }
    // points += n (or -= n), written to "Points" and saved at once.
    void AddPoints(int n);
    void SubtractPoints(int n);

    int NextPrice(FarmUpgrade list) const;
    int NextPrice(CarUpgrade list, int season) const;
    bool HasNextLevel(FarmUpgrade list) const;
    bool HasNextLevel(CarUpgrade list, int season) const;
    bool CanBuy(FarmUpgrade list) const;
    bool CanBuy(CarUpgrade list, int season) const;
    // Makes n the bought level when the list has it, then rewrites the list's
    // profile attribute (all five seasons for a car list) and saves.
    void SetLevel(FarmUpgrade list, int n);
    void SetLevel(CarUpgrade list, int season, int n);

    // The rating total from the level document's first "Level" element and
    // the first "Level" record of the profile's "Progress".
    void ComputeRatingTotal(const tinyxml2::XMLElement* firstLevel, const tinyxml2::XMLElement* firstRecord);
    // The same for the current profile.
    void ComputeRatingTotal(const tinyxml2::XMLDocument* levelDocument);
    int RatingTotal() const { return ratingTotal; }
    int LevelScore(double time, double goldTime) const;

    // The values handed to the farm at a level start (season 0..4).
    int HelicopterLevel() const;
    double HelicopterSpeed() const;
    int WarehouseSize() const;
    int ItemsPerSlot(int season) const;
    double WorkerSpeed() const;
    double GrowthTime() const;  // whole seconds per growth stage
    double CarSpeed(int season) const;
    int CarCount(int season) const;
    double WorkingSpeed() const;

    UpgradeList& List(FarmUpgrade list);
    const UpgradeList& List(FarmUpgrade list) const;
    // Null for a season outside 0..4.
    UpgradeList* List(CarUpgrade list, int season);
    const UpgradeList* List(CarUpgrade list, int season) const;

    tinyxml2::XMLElement* upgradeElement = nullptr;  // belongs to the profile store's document
    int points = 0;
    int ratingTotal = 0;
    UpgradeList growthTime, warehouseSize, helicopterSpeed, helicopterLevel, workerSpeed, workerWorkingSpeed;
    std::array<UpgradeList, SEASONS> carSpeed, carCount, carSlotSize;

private:
    std::array<UpgradeList, SEASONS>& Seasons(CarUpgrade list);
    const std::array<UpgradeList, SEASONS>& Seasons(CarUpgrade list) const;
    void WriteAttribute(FarmUpgrade list);
    void WriteAttribute(CarUpgrade list);
    void WritePoints();
    void Save();
    int CarWhole(CarUpgrade list, int season, int fallback) const;
    double CarReal(CarUpgrade list, int season, double fallback) const;

    ResourceManager* resources;
    CProfiles* profiles;
};
