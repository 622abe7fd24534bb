// The autoplayer outside the levels: `game --autoplay 1,2` from a fresh
// profile goes from the main menu through the opening comics to the map,
// enters each level from the map, spends its upgrade points in the garage
// between the levels and closes the game with its report. Everything it does
// is clicks through the window's event queue, so the profile and the log show
// what a player would have left behind.
#include <sstream>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "e2e/game_run_fixture.h"

using namespace e2e;

namespace {

// A bought level past the first in any list of the profile's "Upgrade" element
// (a farm list holds its level, a car list one level per season).
bool AnyUpgradeBought(const tinyxml2::XMLElement* upgrade) {
    for (const tinyxml2::XMLAttribute* a = upgrade ? upgrade->FirstAttribute() : nullptr; a; a = a->Next()) {
        if (std::string(a->Name()) == "Points") continue;
        std::istringstream levels(a->Value());
        std::string level;
        while (std::getline(levels, level, ','))
            if (std::atoi(level.c_str()) > 1) return true;
    }
    return false;
}

class AutoplayMeta : public GameRun {};

TEST_F(AutoplayMeta, TwoLevelsAreEnteredFromTheMapAndThePointsSpentInTheGarage) {
    ASSERT_EQ(Run("--autoplay 1,2 --virtual-clock=40 --draw-every 20"), 0) << ReadBytes(folder / "run.out");

    const std::string report = ReadBytes(folder / "autoplay_report.txt");
    EXPECT_EQ(AutoplayResultOf(report, 1), "won") << report;
    EXPECT_EQ(AutoplayResultOf(report, 2), "won") << report;
    EXPECT_EQ(report.find("stuck"), std::string::npos) << report;

    const std::string log = ReadLogAscii(folder / "game.log");
    EXPECT_NE(log.find("Autoplay: map: Play for level 1"), std::string::npos) << log;
    EXPECT_NE(log.find("Autoplay: map: Play for level 2"), std::string::npos) << log;
    EXPECT_NE(log.find("Autoplay: garage: bought"), std::string::npos) << log;
    EXPECT_EQ(log.find("locked on the map"), std::string::npos) << "levels in order never need the direct entry";

    tinyxml2::XMLDocument profiles;
    const fs::path document = folder / "profiles" / "Quillmoor" / "Furrowly" / "Profiles.xml";
    ASSERT_EQ(profiles.LoadFile(document.string().c_str()), tinyxml2::XML_SUCCESS) << document;
    const tinyxml2::XMLElement* profile = profiles.FirstChildElement("Profile");
    ASSERT_NE(profile, nullptr);
    const tinyxml2::XMLElement* progress = profile->FirstChildElement("Progress");
    int won = 0;
    for (const tinyxml2::XMLElement* r = progress ? progress->FirstChildElement("Level") : nullptr; r;
         r = r->NextSiblingElement("Level"))
        ++won;
    EXPECT_EQ(won, 2) << "levels 1 and 2 recorded as won";
    int comics = 0;
    QueryIntAttribute(profile, "Comics", &comics);
    EXPECT_EQ(comics, 1) << "the opening comics were passed";
    EXPECT_TRUE(AnyUpgradeBought(profile->FirstChildElement("Upgrade"))) << "no upgrade bought in the garage";
}

}  // namespace
