// The upgrade data: reading the shop document (cut to its limits), applying a
// player's bought levels and points, buying with the profile written and saved
// at once, the values handed to a level start, and the rating.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <tinyxml2.h>

#include "engine/resource_manager.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/profiles.h"
#include "shell/upgrades.h"

namespace {

namespace fs = std::filesystem;

// Lists in any order; a list of six levels and car prices for six seasons are
// cut to five; no helicopter; an empty working-speed list.
const std::string SMALL_SHOP =
    "<Garden><GrowthTime><UP Cost=\"0\" Value=\"2.9\"/><UP Cost=\"4\" Value=\"1.5\"/></GrowthTime></Garden>\n"
    "<Warehouse><Size><UP Cost=\"0\" Value=\"45.5\"/><UP Cost=\"10\" Value=\"60\"/><UP Cost=\"20\" Value=\"80\"/>"
    "</Size></Warehouse>\n"
    "<Worker><Speed><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"1\" Value=\"2\"/><UP Cost=\"2\" Value=\"3\"/>"
    "<UP Cost=\"3\" Value=\"4\"/><UP Cost=\"4\" Value=\"5\"/><UP Cost=\"5\" Value=\"6\"/></Speed>"
    "<WorkingSpeed/></Worker>\n"
    "<Car>"
    "<NumCar><UP Cost=\"0\" Value=\"1\"/><UP Cost=\"7,8\" Value=\"2.7\"/></NumCar>"
    "<Speed><UP Cost=\"0,0,0,0,0\" Value=\"1\"/><UP Cost=\"1,2,3,4,5,6\" Value=\"1.5\"/></Speed>"
    // The fourth price lies beyond the 95 characters a car "Cost" may have.
    "<NumItemsPerSlot><UP Cost=\"0,0,0,0,0\" Value=\"5\"/><UP Cost=\"1,2,3," + std::string(90, '0') +
    "44\" Value=\"10.9\"/></NumItemsPerSlot>"
    "</Car>\n";

class UpgradesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path().string() + "/furrowly_upgrades_XXXXXX";
        dir_ = mkdtemp(pattern.data());
        engine = engineCreate(ENGINE_VERSION);
        engine->System_SetStateString(ENGINE_INIFILE, platform::EnginePath(dir_ + "/Options.ini").c_str());
        engine->System_SetStateBool(ENGINE_WINDOWED, true);
        profiles = std::make_unique<CProfiles>(engine, 1920, 1080, platform::EnginePath(dir_ + "/Furrowly"));
        profiles->LoadProfile(0);
        upgrades = std::make_unique<CUpgrades>(nullptr, profiles.get());
    }
    void TearDown() override {
        upgrades.reset();
        resources.reset();
        profiles.reset();
        engine->System_SetStateString(ENGINE_INIFILE, nullptr);
        engine->Release();
        fs::remove_all(dir_);
    }

    // The shop document declared as "shop_xml" on the file at path.
    void DeclareShop(const std::string& path) {
        const std::string script = "Resource \"shop_xml\" { filename = \"" +
                                   platform::WideToUtf8(platform::EnginePath(path)) + "\" }\n";
        resources = std::make_unique<ResourceManager>(nullptr);
        resources->ParseScriptText(L"upgrades_test.res", script.c_str(), script.size());
        upgrades = std::make_unique<CUpgrades>(resources.get(), profiles.get());
    }

    tinyxml2::XMLElement* Upgrade() { return profiles->profileElement->FirstChildElement("Upgrade"); }

    // The "Upgrade" element as it stands in the saved file.
    std::string Saved(const char* attribute) {
        tinyxml2::XMLDocument document;
        document.LoadFile((dir_ + "/Furrowly/Profiles.xml").c_str());
        const tinyxml2::XMLElement* profile = document.FirstChildElement("Profile");
        const tinyxml2::XMLElement* upgrade = profile ? profile->FirstChildElement("Upgrade") : nullptr;
        const char* value = upgrade ? upgrade->Attribute(attribute) : nullptr;
        return value ? value : "(missing)";
    }

    Engine* engine = nullptr;
    std::string dir_;
    std::unique_ptr<CProfiles> profiles;
    std::unique_ptr<ResourceManager> resources;
    std::unique_ptr<CUpgrades> upgrades;
};

TEST_F(UpgradesTest, ReadsTheListsInAnyOrderCutToTheirLimits) {
    upgrades->ReadDocumentText(SMALL_SHOP.c_str());

    EXPECT_EQ(upgrades->growthTime.count, 2);
    EXPECT_EQ(upgrades->warehouseSize.count, 3);
    EXPECT_EQ(upgrades->warehouseSize.cost[2], 20);
    EXPECT_DOUBLE_EQ(upgrades->warehouseSize.value[2], 80.0);
    ASSERT_EQ(upgrades->workerSpeed.count, UpgradeList::MAX_LEVELS);  // the sixth level is dropped
    EXPECT_DOUBLE_EQ(upgrades->workerSpeed.value[4], 5.0);
    EXPECT_EQ(upgrades->workerWorkingSpeed.count, 0);
    EXPECT_EQ(upgrades->helicopterSpeed.count, 0);
    EXPECT_EQ(upgrades->helicopterLevel.count, 0);

    // One car "Cost" gives each season its own price; the value is shared.
    const int speedPrices[5] = {1, 2, 3, 4, 5};  // the sixth price is dropped
    const int carPrices[5] = {7, 8, 0, 0, 0};    // seasons the text leaves out cost 0
    const int slotPrices[5] = {1, 2, 3, 0, 0};   // cut at 95 characters, the "44" is lost
    for (int s = 0; s < CUpgrades::SEASONS; ++s) {
        SCOPED_TRACE("season " + std::to_string(s));
        EXPECT_EQ(upgrades->carSpeed[s].count, 2);
        EXPECT_EQ(upgrades->carSpeed[s].cost[1], speedPrices[s]);
        EXPECT_DOUBLE_EQ(upgrades->carSpeed[s].value[1], 1.5);
        EXPECT_EQ(upgrades->carCount[s].cost[1], carPrices[s]);
        EXPECT_EQ(upgrades->carSlotSize[s].cost[1], slotPrices[s]);
    }
}

TEST_F(UpgradesTest, ReadsShopXmlThroughTheResourceManagerAndLetsItsBytesGo) {
    const std::string path = dir_ + "/shop.xml";
    std::ofstream(path, std::ios::binary) << SMALL_SHOP;
    DeclareShop(path);

    upgrades->ReadDocument();
    EXPECT_EQ(upgrades->warehouseSize.count, 3);
    EXPECT_EQ(upgrades->carCount[1].cost[1], 8);
    const ResDesc* description = resources->Find(RES_RESOURCE, L"shop_xml");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->handle, 0u) << "the document's bytes are kept after reading";

    // A document that cannot be found leaves every list without levels.
    fs::remove(path);
    upgrades->ReadDocument();
    EXPECT_EQ(upgrades->warehouseSize.count, 0);
    EXPECT_EQ(upgrades->carSpeed[0].count, 0);
}

TEST_F(UpgradesTest, TheShippedShopStartsEveryPlayerOnItsFirstLevels) {
    const char* source = std::getenv("FURROWLY_SOURCE_DIR");
    ASSERT_TRUE(source);
    DeclareShop(std::string(source) + "/content/resource/Data/XML/Shop.xml");
    upgrades->ReadDocument();
    upgrades->ApplyCurrentProfile();

    for (int i = 0; i < CUpgrades::FARM_LISTS; ++i) {
        const UpgradeList& list = upgrades->List(static_cast<FarmUpgrade>(i));
        EXPECT_TRUE(list.count >= 2 && list.level == 0) << "farm list " << i;
    }
    for (int i = 0; i < CUpgrades::CAR_LISTS; ++i)
        for (int s = 0; s < CUpgrades::SEASONS; ++s) {
            const UpgradeList* list = upgrades->List(static_cast<CarUpgrade>(i), s);
            EXPECT_TRUE(list->count >= 2 && list->level == 0) << "car list " << i << " season " << s;
        }
    // A list the document lacks hands out what a new player gets from the shipped one.
    EXPECT_EQ(upgrades->WarehouseSize(), CUpgrades::FALLBACK_WAREHOUSE_SIZE);
    EXPECT_EQ(upgrades->GrowthTime(), CUpgrades::FALLBACK_GROWTH_TIME);
    EXPECT_EQ(upgrades->ItemsPerSlot(4), CUpgrades::FALLBACK_ITEMS_PER_SLOT);
    EXPECT_EQ(upgrades->CarCount(2), CUpgrades::FALLBACK_CAR_COUNT);
    EXPECT_EQ(upgrades->HelicopterLevel(), CUpgrades::FALLBACK_HELICOPTER_LEVEL);
    for (double factor : {upgrades->HelicopterSpeed(), upgrades->WorkerSpeed(), upgrades->WorkingSpeed(),
                          upgrades->CarSpeed(0)})
        EXPECT_EQ(factor, CUpgrades::FALLBACK_FACTOR);
}

TEST_F(UpgradesTest, DamagedDocumentsGiveListsWithinTheirLimits) {
    const std::string cases[] = {
        "",
        "<Car><Speed><UP Cost=\"1,2",
        "\xff\xfe<Warehouse>\xc3",
        "<Warehouse><Size><UP/><UP Cost=\"x\" Value=\"nan\"/></Size></Warehouse>",
        "<Garden><GrowthTime><UP Value=\"1e300\"/></GrowthTime></Garden><Car><NumCar><UP Cost=\",,,,,,,,,\"/></NumCar></Car>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        upgrades->ReadDocumentText(text.c_str());
        upgrades->ApplyCurrentProfile();
        for (int i = 0; i < CUpgrades::FARM_LISTS; ++i) {
            const UpgradeList& list = upgrades->List(static_cast<FarmUpgrade>(i));
            EXPECT_TRUE(list.count >= 0 && list.count <= UpgradeList::MAX_LEVELS);
            EXPECT_EQ(list.level, 0);
        }
        for (int s = 0; s < CUpgrades::SEASONS; ++s) EXPECT_LE(upgrades->carCount[s].count, UpgradeList::MAX_LEVELS);
        // Whole parts of unreadable values ("nan", 1e300) stay inside the int.
        EXPECT_GE(upgrades->WarehouseSize(), 0);
        EXPECT_GE(upgrades->GrowthTime(), 0.0);
    }
    EXPECT_EQ(upgrades->growthTime.count, 1);
    EXPECT_EQ(upgrades->carCount[4].count, 1);
}

TEST_F(UpgradesTest, AppliesLevelsAndPointsKeepingLevelsInsideTheirLists) {
    upgrades->ReadDocumentText(SMALL_SHOP.c_str());
    tinyxml2::XMLElement* upgrade = Upgrade();
    upgrade->SetAttribute("Points", "37");
    upgrade->SetAttribute("Warehouse", "3");
    upgrade->SetAttribute("GrowthTime", "9");       // beyond the list: its last level
    upgrade->SetAttribute("WorkerSpeed", "0");      // below: its first level
    upgrade->SetAttribute("HelicopterLevel", "-4"); // an empty list: level 0
    upgrade->SetAttribute("CarSpeed", "2,1,2,7,-1");
    upgrade->SetAttribute("CarNum", "2");           // seasons left out: the first level
    upgrade->SetAttribute("CarItemsPerSlot", "abc");
    upgrades->ApplyProfile(upgrade);

    EXPECT_EQ(upgrades->Points(), 37);
    EXPECT_EQ(upgrades->warehouseSize.level, 2);
    EXPECT_EQ(upgrades->growthTime.level, 1);
    EXPECT_EQ(upgrades->workerSpeed.level, 0);
    EXPECT_EQ(upgrades->helicopterLevel.level, 0);
    const int carSpeed[5] = {1, 0, 1, 1, 0};
    for (int s = 0; s < CUpgrades::SEASONS; ++s) {
        EXPECT_EQ(upgrades->carSpeed[s].level, carSpeed[s]) << s;
        EXPECT_EQ(upgrades->carCount[s].level, s == 0 ? 1 : 0) << s;
        EXPECT_EQ(upgrades->carSlotSize[s].level, 0) << s;
    }

    // Another player's element replaces every level.
    tinyxml2::XMLDocument otherDocument;
    tinyxml2::XMLElement* other = otherDocument.NewElement("Upgrade");
    otherDocument.InsertEndChild(other);
    upgrades->ApplyProfile(other);
    EXPECT_EQ(upgrades->Points(), 0);
    EXPECT_EQ(upgrades->warehouseSize.level, 0);
    EXPECT_EQ(upgrades->carSpeed[3].level, 0);
    EXPECT_EQ(upgrades->upgradeElement, other);
}

TEST_F(UpgradesTest, HandsOutTheBoughtLevelsValues) {
    upgrades->ReadDocumentText(SMALL_SHOP.c_str());
    tinyxml2::XMLElement* upgrade = Upgrade();
    upgrade->SetAttribute("CarNum", "1,2,1,1,1");
    upgrade->SetAttribute("CarItemsPerSlot", "1,1,1,2,1");
    upgrade->SetAttribute("CarSpeed", "2,2,2,2,2");
    upgrades->ApplyProfile(upgrade);

    EXPECT_EQ(upgrades->GrowthTime(), 2.0);  // 2.9: whole seconds
    EXPECT_EQ(upgrades->WarehouseSize(), 45); // 45.5
    EXPECT_EQ(upgrades->WorkerSpeed(), 1.0);
    EXPECT_EQ(upgrades->CarCount(1), 2);      // 2.7
    EXPECT_EQ(upgrades->CarCount(0), 1);
    EXPECT_EQ(upgrades->ItemsPerSlot(3), 10); // 10.9
    EXPECT_EQ(upgrades->ItemsPerSlot(2), 5);
    EXPECT_EQ(upgrades->CarSpeed(4), 1.5);
    // Empty lists and seasons that do not exist hand out the fallbacks.
    EXPECT_EQ(upgrades->WorkingSpeed(), CUpgrades::FALLBACK_FACTOR);
    EXPECT_EQ(upgrades->HelicopterLevel(), CUpgrades::FALLBACK_HELICOPTER_LEVEL);
    EXPECT_EQ(upgrades->HelicopterSpeed(), CUpgrades::FALLBACK_FACTOR);
    EXPECT_EQ(upgrades->CarCount(5), CUpgrades::FALLBACK_CAR_COUNT);
    EXPECT_EQ(upgrades->ItemsPerSlot(-1), CUpgrades::FALLBACK_ITEMS_PER_SLOT);
    EXPECT_EQ(upgrades->CarSpeed(7), CUpgrades::FALLBACK_FACTOR);
}

TEST_F(UpgradesTest, BuyingStepsThroughAListWritingAndSavingTheProfile) {
    upgrades->ReadDocumentText(SMALL_SHOP.c_str());
    upgrades->ApplyCurrentProfile();
    // The shop's purchase: price, next level, points.
    auto buy = [this](FarmUpgrade list) {
        const int price = upgrades->NextPrice(list);
        upgrades->SetLevel(list, upgrades->List(list).level + 1);
        upgrades->SubtractPoints(price);
    };

    upgrades->AddPoints(14);
    EXPECT_EQ(Saved("Points"), "14");
    ASSERT_EQ(upgrades->NextPrice(FarmUpgrade::WarehouseSize), 10);
    ASSERT_TRUE(upgrades->CanBuy(FarmUpgrade::WarehouseSize));
    buy(FarmUpgrade::WarehouseSize);
    EXPECT_EQ(Saved("Warehouse"), "2");
    EXPECT_EQ(Saved("Points"), "4");

    EXPECT_EQ(upgrades->NextPrice(FarmUpgrade::WarehouseSize), 20);
    EXPECT_FALSE(upgrades->CanBuy(FarmUpgrade::WarehouseSize));
    upgrades->AddPoints(16);  // exactly the price
    EXPECT_TRUE(upgrades->CanBuy(FarmUpgrade::WarehouseSize));
    buy(FarmUpgrade::WarehouseSize);
    EXPECT_EQ(Saved("Warehouse"), "3");
    EXPECT_EQ(Saved("Points"), "0");
    EXPECT_EQ(upgrades->WarehouseSize(), 80);

    // The last level: nothing further to buy, whatever the points.
    upgrades->AddPoints(1000);
    EXPECT_FALSE(upgrades->HasNextLevel(FarmUpgrade::WarehouseSize));
    EXPECT_FALSE(upgrades->CanBuy(FarmUpgrade::WarehouseSize));
    EXPECT_EQ(upgrades->NextPrice(FarmUpgrade::WarehouseSize), 0);
    // A level the list lacks changes nothing, but the attribute is still written from the level.
    Upgrade()->SetAttribute("Warehouse", "9");
    upgrades->SetLevel(FarmUpgrade::WarehouseSize, 5);
    EXPECT_EQ(upgrades->warehouseSize.level, 2);
    EXPECT_EQ(Saved("Warehouse"), "3");
    // An empty list is never for sale.
    EXPECT_FALSE(upgrades->HasNextLevel(FarmUpgrade::WorkingSpeed));
    EXPECT_FALSE(upgrades->CanBuy(FarmUpgrade::WorkingSpeed));
}

TEST_F(UpgradesTest, BuyingACarUpgradeRewritesAllFiveSeasons) {
    upgrades->ReadDocumentText(SMALL_SHOP.c_str());
    Upgrade()->SetAttribute("CarNum", "1,2,1,1,1");
    upgrades->ApplyCurrentProfile();
    upgrades->AddPoints(3);

    EXPECT_EQ(upgrades->NextPrice(CarUpgrade::Speed, 2), 3);
    EXPECT_TRUE(upgrades->CanBuy(CarUpgrade::Speed, 2));
    EXPECT_FALSE(upgrades->CanBuy(CarUpgrade::Speed, 3));  // 4 points
    upgrades->SetLevel(CarUpgrade::Speed, 2, 1);
    upgrades->SubtractPoints(3);
    EXPECT_EQ(Saved("CarSpeed"), "1,1,2,1,1");
    EXPECT_EQ(Saved("CarNum"), "1,2,1,1,1");
    EXPECT_EQ(Saved("Points"), "0");
    EXPECT_FALSE(upgrades->HasNextLevel(CarUpgrade::Speed, 2));
    EXPECT_FALSE(upgrades->HasNextLevel(CarUpgrade::Count, 1));

    // A season that does not exist buys nothing and writes the levels as they are.
    upgrades->SetLevel(CarUpgrade::Count, 5, 1);
    EXPECT_EQ(Saved("CarNum"), "1,2,1,1,1");
    EXPECT_FALSE(upgrades->CanBuy(CarUpgrade::Count, -1));
    EXPECT_EQ(upgrades->NextPrice(CarUpgrade::Count, 9), 0);
}

TEST_F(UpgradesTest, RatingTotalAndLevelScore) {
    tinyxml2::XMLDocument levels;
    levels.Parse("<Level GoldTime=\"300\"/><Level GoldTime=\"200\"/><Level GoldTime=\"100\"/>");
    tinyxml2::XMLElement* progress = profiles->profileElement->FirstChildElement("Progress");
    for (const char* time : {"240", "320"}) {
        const int rang = progress->FirstChildElement("Level") ? 0 : 1;
        tinyxml2::XMLElement* record = progress->InsertNewChildElement("Level");
        record->SetAttribute("Rang", rang);
        record->SetAttribute("Time", time);
    }

    // 800 for gold 60 s early, 320 for 120 s late; the third level has no record.
    upgrades->ComputeRatingTotal(&levels);
    EXPECT_EQ(upgrades->RatingTotal(), 1120);
    // From the second record against the first level: 20 s late gives 580 / 600 x 400.
    upgrades->ComputeRatingTotal(levels.FirstChildElement("Level"),
                                 progress->FirstChildElement("Level")->NextSiblingElement("Level"));
    EXPECT_EQ(upgrades->RatingTotal(), 386);
    EXPECT_EQ(upgrades->LevelScore(240, 300), 800);
    EXPECT_EQ(upgrades->LevelScore(900, 300), 0);
}

}  // namespace
