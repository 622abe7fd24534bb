// The level start in the real game: the start-up stages make every object,
// then the ten level steps build a level of a small level document. Checked:
// what the start-up loads outlives a level, which garden rows open, an empty seed panel, the hire button of the first
// level, the start money toward a money goal, start goods only when the start
// window closes, the worker limit, refused levels, and the teardown.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/level_lifecycle.h"
#include "app/level_start.h"
#include "app/startup_loader.h"
#include "engine/engine.h"
#include "engine/resource_kinds.h"
#include "engine/resource_manager.h"
#include "level/farm/gardens.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/start_mission_dialog.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "platform/graphics_device.h"
#include "platform/text.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "engine/xml_text.h"

namespace {

// Level n of this document is the n-th element; every test edits a copy of its levels.
const char* const COSTS = R"(<Garden_rows><GR1 Cost="100"/><GR2 Cost="200"/><GR3 Cost="300"/><GR4 Cost="400"/></Garden_rows>
<Workers><W1 Cost="50"/><W2 Cost="60"/><W3 Cost="70"/></Workers>
<Seeds><Type1 Cost="10"/><Type6 Cost="6"/></Seeds>)";

// Builds one Level element with the attributes the tests keep the same; the caller adds the rest
// and the child elements. Levels are top-level siblings, so results can simply be joined: Level(a,
// "") + Level(b, "") is a document whose levels have the indices 0 and 1.
std::string Level(const std::string& attributes, const std::string& children) {
    return "<Level Season=\"1\" GoldTime=\"120\" Hint=\"1\" Helicopter=\"-1\" Helicopter_types=\"\" " + attributes +
           ">" + children + "<PointsPerLevel Gold=\"3\" NoPrize=\"1\"/></Level>\n";
}

class LevelStart : public ::testing::Test {
protected:
    void SetUp() override {
        const auto profiles = std::filesystem::temp_directory_path() / "app_level_start_profiles";
        // The folder is emptied for each test, so nothing an earlier test wrote under
        // XDG_DATA_HOME can change this one.
        std::filesystem::remove_all(profiles);
        setenv("XDG_DATA_HOME", profiles.c_str(), 1);
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        desktopWidth = 1024;
        desktopHeight = 768;
        SetupEngine();
        ASSERT_NE(gEngine, nullptr);
        gEngine->System_SetStateString(ENGINE_LOGFILE, L"level_start_test.log");
        gEngine->System_SetStateBool(ENGINE_USESOUND, false);
        ASSERT_TRUE(gEngine->System_Initiate());
        InitGame();
        // Runs the start-up stages from 0 up to, but not including, 100, so the objects the tests
        // reach through globals exist before the first Start().
        for (int stage = 0; stage < 100; stage += STARTUP_LOGO_STEP) StartupStage(stage);
    }

    // Undoes SetUp in reverse: the level, then the game, then the engine they both use. Some tests
    // have already torn their level down or never got one, so TeardownLevel() also runs here with
    // no level standing. The graphics backend is a process-wide choice and is set back for
    // whatever test comes next.
    void TearDown() override {
        TeardownLevel();
        ShutdownGame();
        gEngine->System_Shutdown();
        gEngine->Release();
        gEngine = nullptr;
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // Replaces the documents and runs the ten steps for level (0-based).
    void Start(const std::string& levels, int level) {
        // Deleting a tinyxml2 document frees all its elements, so a test that built a level calls
        // TeardownLevel() before it calls Start() again.
        delete levelDocument;
        levelDocument = new tinyxml2::XMLDocument();
        ParseXmlText(*levelDocument, levels);
        delete costsDocument;
        costsDocument = new tinyxml2::XMLDocument();
        ParseXmlText(*costsDocument, COSTS);
        // The worker prices come from the new costs document (50, 60, 70) and are read before the
        // level steps, which set up the hire button.
        gWorkers->ReadPrices(costsDocument->FirstChildElement("Workers"));
        // The steps take no level argument, so the index must be set before the first one.
        CurrentLevel = level;
        // Steps 0, 10, ... 90 all run even if an early one refuses the level; the test of refused
        // levels relies on the later ones then building nothing.
        for (int step = 0; step < 100; step += 10) LevelStartStep(step);
    }

    std::string Log() {
        std::string bytes;
        // The log is looked for beside the test program, not in the working directory. If it can't
        // be opened, the result is an empty string and a search in it fails.
        const auto path = std::filesystem::canonical("/proc/self/exe").parent_path() / "level_start_test.log";
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return bytes;
        // The character is held in an int so that a 0xFF byte, as in a UTF-16 byte order mark, is
        // not taken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
        std::fclose(f);
        std::string text;  // UTF-16: keep the ASCII
        // Starts at 2 to pass over the byte order mark, then takes low byte and high byte in
        // pairs: 47 00 gives 'G', and a pair whose high byte is not zero gives '?'.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += bytes[i + 1] == 0 ? bytes[i] : '?';
        return text;
    }
};

TEST_F(LevelStart, GardenRowsOpenFromTheBottomAndTakeTheirPrices) {
    struct Case {
        int rows;
        bool open[CGardens::ROWS];
    };
    // Row 3 is the bottom one and opens first: with two rows, rows 2 and 3 are open and 0 and 1
    // stay shut.
    for (const Case& c : {Case{0, {false, false, false, false}}, Case{1, {false, false, false, true}},
                          Case{2, {false, false, true, true}}, Case{4, {true, true, true, true}}}) {
        Start(Level("Workers_number=\"1\" Garden_rows_number=\"" + std::to_string(c.rows) + "\" StartMoney=\"0\"", ""),
              0);
        ASSERT_NE(gGardens, nullptr);
        for (int row = 0; row < CGardens::ROWS; ++row) EXPECT_EQ(gGardens->rows[row].open, c.open[row]) << c.rows;
        // Prices run from the bottom as well: row 3 costs GR1, 100, and row 0 costs GR4, 400.
        EXPECT_EQ(gGardens->RowPrice(3), 100);
        EXPECT_EQ(gGardens->RowPrice(0), 400);
        TeardownLevel();
    }
}

TEST_F(LevelStart, SeedsFillThePanelAndAnEmptyListLeavesItBare) {
    // Both starts use the same two-level document and differ only in the index: level 0 lists no
    // seeds, level 1 lists types 1 and 6.
    Start(Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", "") +
              Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", "<Seed Type=\"1\"/><Seed Type=\"6\"/>"),
          0);
    ASSERT_NE(gSeedShop, nullptr);
    EXPECT_EQ(gSeedShop->count, 0);
    EXPECT_EQ(gSeedShop->plate, nullptr);
    TeardownLevel();

    Start(Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", "") +
              Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", "<Seed Type=\"1\"/><Seed Type=\"6\"/>"),
          1);
    ASSERT_EQ(gSeedShop->count, 2);
    // Entries keep the order of the Seed elements, so entry 1 is type 6, with its price from Type6
    // in the costs.
    EXPECT_EQ(gSeedShop->entries[1].type, 6);
    EXPECT_EQ(gSeedShop->entries[1].price, 6);
    // Crop animations are indexed by type minus one: type 6 is at index 5.
    EXPECT_NE(gGardens->cropAnimations[5], nullptr) << "clover is allowed in the beds";
}

TEST_F(LevelStart, WorkersUpToTwentyAndNoHiringInTheFirstLevel) {
    const std::string levels = Level("Workers_number=\"3\" Garden_rows_number=\"1\" StartMoney=\"0\"", "") +
                               Level("Workers_number=\"25\" Garden_rows_number=\"1\" StartMoney=\"0\"", "") +
                               Level("Workers_number=\"2\" Garden_rows_number=\"1\" StartMoney=\"0\"", "");
    Start(levels, 0);
    EXPECT_EQ(gWorkers->Count(), 3);
    EXPECT_FALSE(gHireWorkerButton->enabled) << "never in the first level";
    TeardownLevel();
    EXPECT_EQ(gWorkers->Count(), 0) << "the workers go with the level";

    Start(levels, 1);
    // The level asks for 25 workers; the surplus is dropped and the level still starts.
    EXPECT_EQ(gWorkers->Count(), CWorkers::MAX_WORKERS);
    EXPECT_FALSE(gHireWorkerButton->enabled) << "twenty is the most";
    TeardownLevel();

    Start(levels, 2);
    // The third level has two workers, so neither the first-level rule nor the limit holds the
    // button back.
    EXPECT_TRUE(gHireWorkerButton->enabled);
    EXPECT_EQ(gHireWorkerButton->price, 60) << "the price of the third worker is W2";
}

TEST_F(LevelStart, StartMoneyCountsAtOnceAndStartGoodsArriveWhenTheWindowCloses) {
    Start(Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"200\"",
                "<Start Count=\"3\" Type=\"1\"/><Need Count=\"500\" Type=\"0\"/><Need Count=\"5\" Type=\"1\"/>"),
          0);
    ASSERT_NE(gMissionGoals, nullptr);
    // Goals keep the order of the Need elements: goal 0 is 500 of type 0, money, and goal 1 is 5
    // of type 1.
    ASSERT_EQ(gMissionGoals->goalCount, 2);
    EXPECT_EQ(gMoneyCounter->money(), 200);
    EXPECT_EQ(gMissionGoals->goals[0].progress, 200) << "the start money counts toward the money goal";
    EXPECT_EQ(gWarehouseStore->total(), 0) << "no start goods before the window closes";

    // Calling launch() closes the start window without any mouse input. The three goods of type 1
    // then enter the warehouse and also count toward goal 1, giving 3 of 5.
    gStartMissionDialog->launch();
    EXPECT_EQ(gWarehouseStore->countOf(1), 3);
    EXPECT_EQ(gMissionGoals->goals[1].progress, 3);
}

TEST_F(LevelStart, ALevelThatCannotStartIsRefusedAndNothingIsBuilt) {
    const std::string good = Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", "");
    struct Case {
        std::string levels;
        int level;
        const char* logged;
    };
    // One case for each kind of refusal: an index past the last level, a missing level attribute,
    // five garden rows where four exist, and a child element without its Y. Log() returns the
    // whole file, so each case looks for a text of its own.
    for (const Case& c : {
             Case{good, 1, "no such level"},
             Case{"<Level Season=\"1\" Hint=\"1\" Helicopter=\"-1\" Workers_number=\"1\" Garden_rows_number=\"1\" "
                  "StartMoney=\"0\"><PointsPerLevel Gold=\"1\" NoPrize=\"1\"/></Level>",
                  0, "GoldTime"},
             Case{Level("Workers_number=\"1\" Garden_rows_number=\"5\" StartMoney=\"0\"", ""), 0, "Garden_rows_number"},
             Case{Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"",
                        "<Building Type=\"1\" Upgrade=\"0\" Point=\"3\" X=\"10\"/>"),
                  0, "\"Y\""},
         }) {
        Start(c.levels, c.level);
        EXPECT_TRUE(LevelStartRefused()) << c.logged;
        EXPECT_EQ(LevelElement, nullptr);
        EXPECT_EQ(gGardens, nullptr) << "no step after the refusal runs";
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    }
    // A refusal must not stick: after four refused levels a good one starts in the same run.
    Start(good, 0);
    EXPECT_FALSE(LevelStartRefused());
    EXPECT_NE(gGardens, nullptr);
}

// The same start-up with the built content beside the test program, as the
// game has it.
class LevelStartWithContent : public LevelStart {
protected:
    void SetUp() override {
        const char* dist = std::getenv("FURROWLY_DIST");
        const auto content = std::filesystem::path(dist ? dist : "") / "resource";
        if (!std::filesystem::exists(content)) {
            const char* built = std::getenv("FURROWLY_CONTENT_BUILT");
            // If the build says it made the content, a missing folder is a failure; otherwise the
            // test is skipped. An unset variable gives a null pointer, which ASSERT_STRNE accepts
            // as different from "1".
            ASSERT_STRNE(built, "1") << "the build makes content, but " << content << " is missing";
            GTEST_SKIP() << "no built content";
        }
        link = std::filesystem::canonical("/proc/self/exe").parent_path() / "resource";
        // Removes a link left by a run that was cut short, since creating it again would fail.
        // Only the link goes, not the folder it points to.
        std::filesystem::remove(link);
        // The target is made absolute because a relative one would be resolved from the link's own
        // folder.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(content), link);
        // The link must be in place first: the base SetUp runs the start-up stages that load the
        // content.
        LevelStart::SetUp();
    }
    void TearDown() override {
        // The link is set only once content was found. While it is empty the base SetUp never ran,
        // so there is no game or engine to shut down.
        if (link.empty()) return;  // skipped
        LevelStart::TearDown();
        std::filesystem::remove(link);
    }
    std::filesystem::path link;
};

// The screens made at start-up live for the whole run and keep the pictures,
// fonts and sounds they took: none of them may go with a level's resources.
TEST_F(LevelStartWithContent, WhatTheStartUpLoadedOutlivesALevel) {
    struct Loaded {
        int kind;
        std::wstring name;
        uintptr_t handle;
    };
    std::vector<Loaded> loaded;
    // Walks the list of each resource kind and notes only entries with a handle, which are those
    // loaded so far. The name is copied for the lookup after the level.
    for (int kind = 0; kind < RESOURCE_KIND_COUNT; ++kind)
        for (const ResDesc* d = gResourceManager->First(kind); d; d = d->next)
            if (d->handle) loaded.push_back({kind, d->name, d->handle});
    // Without this the loop below could pass with nothing to compare.
    ASSERT_GT(loaded.size(), 50u) << "the start-up loads the shell's pictures, fonts and sounds";

    Start(Level("Workers_number=\"1\" Garden_rows_number=\"1\" StartMoney=\"0\"", ""), 0);
    TeardownLevel();
    for (const Loaded& l : loaded) {
        const ResDesc* d = gResourceManager->Find(l.kind, l.name.c_str());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->handle, l.handle) << "freed with the level: " << platform::WideToUtf8(l.name.c_str());
    }
}

}  // namespace
