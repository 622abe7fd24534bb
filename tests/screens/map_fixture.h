// map_fixture.h — what the map tests share: level and map documents made at
// test time (levels in season order, buoys on a grid far enough apart that
// their hover boxes never touch), a player's progress records, a fake engine
// for the random numbers, and upgrade data that counts the player's points.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "screens/map/map.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell_services/fake_engine.h"

namespace map_test {

// The seasons of our level document: 8, 11, 11, 9 and 11 levels.
inline const std::vector<int> GAME_SEASONS = {8, 11, 11, 9, 11};

inline std::string LevelDocumentText(const std::vector<int>& seasonCounts) {
    std::string text;
    for (size_t s = 0; s < seasonCounts.size(); ++s)
        for (int i = 0; i < seasonCounts[s]; ++i) text += "<Level Season=\"" + std::to_string(s + 1) + "\"/>";
    return text;
}

// Buoy n at (100 + 80 (n % 10), 100 + 100 (n / 10)).
inline float BuoyX(int n) { return 100.0f + 80.0f * (n % 10); }
inline float BuoyY(int n) { return 100.0f + 100.0f * (n / 10); }

inline std::string MapDocumentText(int buoys) {
    std::string text;
    for (int n = 0; n < buoys; ++n)
        text += "<Level X=\"" + std::to_string(static_cast<int>(BuoyX(n))) + "\" Y=\"" +
                std::to_string(static_cast<int>(BuoyY(n))) + "\"/>";
    return text;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        gResourceManager = nullptr;
        gEngine = &engine;
        sounds = std::make_unique<SoundBoard>(&engine, nullptr);
        gSoundBoard = sounds.get();
        texts = std::make_unique<CTexts>(
            "<Itm Name=\"Replay_level\" Text=\"Play it again?\"/><Itm Name=\"award1_name\" Text=\"Spring Cup\"/>");
        gTexts = texts.get();
        upgrades = std::make_unique<CUpgrades>(nullptr, nullptr);
        gUpgrades = upgrades.get();
    }

    void TearDown() override {
        map.reset();
        gUpgrades = nullptr;
        gTexts = nullptr;
        gSoundBoard = nullptr;
        gEngine = nullptr;
    }

    // A map of our fifty levels (or the given seasons) with buoys for the first `buoys`.
    CMap& MakeMap(const std::vector<int>& seasons = GAME_SEASONS, int buoys = -1) {
        levels.Clear();
        levels.Parse(LevelDocumentText(seasons).c_str());
        int total = 0;
        for (int count : seasons) total += count;
        map = std::make_unique<CMap>(&levels, MapDocumentText(buoys < 0 ? total : buoys).c_str());
        return *map;
    }

    // A "Progress" element with one record per rank ("Rang"); level n's time is 60 + n seconds.
    const tinyxml2::XMLElement* Progress(const std::vector<int>& ranks) {
        progressDocument.Clear();
        progress = progressDocument.NewElement("Progress");
        progressDocument.InsertEndChild(progress);
        for (size_t n = 0; n < ranks.size(); ++n) {
            tinyxml2::XMLElement* record = progress->InsertNewChildElement("Level");
            record->SetAttribute("Rang", ranks[n]);
            SetDoubleAttribute(record, "Time", 60.0 + n);
        }
        return progress->FirstChildElement("Level");
    }

    // An element owned by the fixture (a profile's "Upgrade", the "Awards").
    tinyxml2::XMLElement* NewElement(const char* name) {
        return elements.InsertEndChild(elements.NewElement(name))->ToElement();
    }

    // Runs the map for seconds in frames of `step` with the pointer at (x, y).
    void Run(float seconds, float x = -100.0f, float y = -100.0f, float step = 0.02f) {
        for (float t = 0.0f; t < seconds; t += step) map->Update(step, x, y);
    }

    // The pointer rests on buoy n, then the left button is pressed.
    int ClickBuoy(int n) {
        map->Update(0.02f, BuoyX(n), BuoyY(n));
        return map->Click();
    }

    FakeEngine engine;
    std::unique_ptr<SoundBoard> sounds;
    std::unique_ptr<CTexts> texts;
    std::unique_ptr<CUpgrades> upgrades;
    tinyxml2::XMLDocument levels;
    tinyxml2::XMLDocument progressDocument;
    tinyxml2::XMLDocument elements;
    tinyxml2::XMLElement* progress = nullptr;
    std::unique_ptr<CMap> map;
};

}  // namespace map_test
