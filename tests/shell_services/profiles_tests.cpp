// The profile store: the document's defaults and format, the current player in
// the ini, the full-screen rule, won levels, and saving without ever losing it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/text.h"
#include "shell/display_mapping.h"
#include "engine/xml_text.h"
#include "shell/profile_document.h"
#include "shell/profiles.h"

namespace {

namespace fs = std::filesystem;

// Runs the profile store against a real engine and a temporary folder made anew for each test, so
// nothing carries over between tests. Most tests act on one store, then open a second on the same
// folder and compare what it reads, which proves that the data reached the disk and not just
// memory. Others plant a document by hand first, or compare the saved text itself. State lives in
// two places there: the profiles in the XML document and the current index in the ini, and both
// must stay under the temporary folder.
class ProfilesTest : public ::testing::Test {
protected:
    // mkdtemp fills in the X characters inside the buffer it is given, so the pattern has to be a
    // modifiable string. The ini path must be set before a store is opened, since the store reads
    // and writes CurUser through the engine.
    void SetUp() override {
        std::string pattern = fs::temp_directory_path().string() + "/furrowly_profiles_XXXXXX";
        dir_ = mkdtemp(pattern.data());
        engine = engineCreate(ENGINE_VERSION);
        engine->System_SetStateString(ENGINE_INIFILE, platform::EnginePath(dir_ + "/Options.ini").c_str());
        engine->System_SetStateBool(ENGINE_WINDOWED, true);  // the program starts windowed
        folder = platform::EnginePath(dir_ + "/Quillmoor/Furrowly");
    }
    // A test's local stores are already destroyed when this runs, so no store outlives the engine.
    // The folder goes last, after the engine has let go of the ini in it.
    void TearDown() override {
        engine->System_SetStateString(ENGINE_INIFILE, nullptr);
        engine->Release();
        fs::remove_all(dir_);
    }

    // Each call builds a fresh store that reads the folder again, like a new start of the program.
    // The 0 does not force the first profile: a store's first load follows CurUser from the ini,
    // so with three profiles and CurUser 2 this returns a store on index 2. The default desktop is
    // large enough to allow a window.
    std::unique_ptr<CProfiles> Open(int width = 1920, int height = 1080) {
        auto store = std::make_unique<CProfiles>(engine, width, height, folder);
        store->LoadProfile(0);
        return store;
    }
    // Must name the same place as the folder set in SetUp, which is handed to the store in the
    // engine's path form.
    std::string DocumentPath() const { return dir_ + "/Quillmoor/Furrowly/Profiles.xml"; }
    // Reads in binary so that comparisons see the exact bytes. A missing file gives an empty
    // string, not an error.
    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Creates the folder first, as no store may have run yet. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before the next Open.
    void WriteDocument(const std::string& text) {
        fs::create_directories(dir_ + "/Quillmoor/Furrowly");
        std::ofstream(DocumentPath(), std::ios::binary) << text;
    }
    // The default -99 is no index used in these tests, so a missing entry cannot pass for a stored
    // one.
    int CurUser() { return engine->Ini_GetInt(L"Users", L"CurUser", -99); }

    // Created in SetUp and released in TearDown; the stores only borrow it.
    Engine* engine = nullptr;
    std::wstring folder;
    std::string dir_;
};

// The cut counts wide characters before the conversion, so the UTF-8 result may be longer than 13
// bytes. The fallback applies to an empty system name and is not cut.
std::string SystemName13() {
    std::wstring name = platform::UserName();
    if (name.size() > 13) name.resize(13);
    return platform::WideToUtf8(name.empty() ? std::wstring(FALLBACK_USER_NAME) : name);
}

TEST_F(ProfilesTest, FirstRunCreatesTheDocumentWithItsExactDefaults) {
    auto store = Open();

    const std::string expected =
        "<Profile UserName=\"" + SystemName13() + "\" Comics=\"0\" Tutorial=\"0\">\n"
        "    <Settings Music=\"50\" Effect=\"70\" Cursor=\"1\" Fullscreen=\"1\" Mute=\"0\" Hint=\"1\" />\n"
        "    <Upgrade Points=\"0\" Warehouse=\"1\" GrowthTime=\"1\" HelicopterSpeed=\"1\" HelicopterLevel=\"1\""
        " WorkerSpeed=\"1\" WorkerBuildSpeed=\"1\" CarSpeed=\"1,1,1,1,1\" CarNum=\"1,1,1,1,1\""
        " CarItemsPerSlot=\"1,1,1,1,1\" />\n"
        "    <Progress />\n"
        "</Profile>\n";
    // Compares the whole file, so attribute order, indentation and line ends are part of the
    // format.
    EXPECT_EQ(Read(DocumentPath()), expected);
    EXPECT_EQ(CurUser(), 0);
    EXPECT_EQ(store->ProfileCount(), 1);
    EXPECT_EQ(platform::WideToUtf8(store->userName), SystemName13());
    EXPECT_FLOAT_EQ(store->musicValue, 50.0f);
    EXPECT_FLOAT_EQ(store->effectValue, 70.0f);
    EXPECT_TRUE(store->cursorChecked && store->fullscreenChecked && store->hintChecked);
    EXPECT_FALSE(store->muteChecked);
    // A save goes through this side file, and none may remain once it has succeeded.
    EXPECT_FALSE(fs::exists(DocumentPath() + ".tmp"));
}

TEST_F(ProfilesTest, CurUserBeyondTheListSelectsTheLastAndNegativeOrMissingTheFirst) {
    {
        // The first run's own profile plus these two gives indexes 0 to 2. The block ends the
        // store before the cases open theirs.
        auto store = Open();
        store->AddProfile(L"Bea");
        store->AddProfile(L"Cid");
    }
    struct Case {
        bool present;
        int stored;
        int expected;
    };
    // In the first case nothing is stored and the 0 is ignored. With three profiles, 7 lies past
    // the end and gives 2, while -1 gives 0.
    const Case cases[] = {{false, 0, 0}, {true, -1, 0}, {true, 1, 1}, {true, 2, 2}, {true, 7, 2}};
    for (const Case& c : cases) {
        // Each Open writes CurUser back, so without this the missing-entry case could find an
        // older value.
        fs::remove(dir_ + "/Options.ini");
        if (c.present) engine->Ini_SetInt(L"Users", L"CurUser", c.stored);
        auto store = Open();
        EXPECT_EQ(store->currentIndex, c.expected) << "CurUser " << c.stored;
        EXPECT_EQ(store->profileElement, store->ProfileAt(c.expected));
        EXPECT_EQ(CurUser(), c.expected) << "written back";
    }
}

TEST_F(ProfilesTest, FullscreenIsForcedAndWrittenBackOnSmallDesktops) {
    struct Case {
        int width, height;
        bool inForce;
    };
    // Either side alone is enough to force full screen: 1280x768 is too low and 1024x1024 too
    // narrow, while 1280x1024 allows a window.
    const Case cases[] = {{1024, 768, true}, {1280, 768, true}, {1024, 1024, true}, {1280, 1024, false}};
    for (const Case& c : cases) {
        // Starts each case from the defaults, as the forced cases leave "1" in the document.
        fs::remove(DocumentPath());
        {
            auto store = Open();
            // The default is already full screen, so only a stored "0" can show that the small
            // desktop overrides it.
            store->fullscreenChecked = false;
            store->SaveSettings();  // the player chose a window on a large desktop
        }
        ASSERT_NE(Read(DocumentPath()).find("Fullscreen=\"0\""), std::string::npos);

        auto store = Open(c.width, c.height);
        EXPECT_EQ(store->fullscreenChecked, c.inForce) << c.width << "x" << c.height;
        EXPECT_EQ(store->windowedAllowed, !c.inForce);
        EXPECT_EQ(fullscreenApplied, c.inForce);
        EXPECT_EQ(engine->System_GetStateBool(ENGINE_WINDOWED), !c.inForce);
        const char* stored = c.inForce ? "Fullscreen=\"1\"" : "Fullscreen=\"0\"";
        EXPECT_NE(Read(DocumentPath()).find(stored), std::string::npos) << c.width << "x" << c.height;
    }
}

TEST_F(ProfilesTest, ReplaysKeepTheBetterMedalAndTheFasterTime) {
    auto store = Open();
    // The arguments are the level, the count of levels won so far, the all-won flag, the medal and
    // the time in seconds. A higher medal number is better.
    store->RecordWonLevel(0, 0, false, 0, 100.0f);
    store->RecordWonLevel(1, 1, false, 1, 50.0f);

    struct Case {
        int level, medal;
        float seconds;
        int rang;
        double time;
    };
    // The cases build on each other in this order: the second leaves 80 seconds, which the third
    // replaces with 130 because a better medal outweighs a slower time. In the last, 60 is
    // compared with the 10 stored by the fourth.
    const Case cases[] = {
        {0, 0, 120.0f, 0, 100.0},  // same medal, slower: unchanged
        {0, 0, 80.0f, 0, 80.0},    // same medal, faster: only the time
        {0, 1, 130.0f, 1, 130.0},  // better medal: both
        {1, 0, 10.0f, 1, 10.0},    // worse medal but faster: the time, the medal kept
        {1, 0, 60.0f, 1, 10.0},    // worse medal, slower: unchanged
    };
    for (const Case& c : cases) {
        // A won count of 2 puts levels 0 and 1 among those already won, so each call is a replay.
        store->RecordWonLevel(c.level, 2, false, c.medal, c.seconds);
        auto reread = Open();  // what is on disk
        tinyxml2::XMLElement* level = reread->profileElement->FirstChildElement("Progress")->FirstChildElement("Level");
        // Level elements stand in the order of the levels, so level 1 is the second one.
        if (c.level == 1) level = level->NextSiblingElement("Level");
        EXPECT_EQ(std::atoi(level->Attribute("Rang")), c.rang) << c.level << " " << c.seconds;
        EXPECT_DOUBLE_EQ(std::atof(level->Attribute("Time")), c.time) << c.level << " " << c.seconds;
    }
}

TEST_F(ProfilesTest, LastLevelReplayedAfterAllWinsDoesNotAppend) {
    auto store = Open();
    // The last pass wins level 49 with a count of 49 and appends the fiftieth record. The replay
    // below passes the same level and count, so only the all-won flag tells it from that first
    // win.
    for (int level = 0; level <= LAST_LEVEL; ++level) store->RecordWonLevel(level, level, false, 0, 200.0f);
    // The map caps its count of won levels at 49 and raises its all-won flag.
    store->RecordWonLevel(LAST_LEVEL, LAST_LEVEL, true, 1, 150.0f);

    auto reread = Open();
    int count = 0;
    tinyxml2::XMLElement* last = nullptr;
    for (tinyxml2::XMLElement* e = reread->profileElement->FirstChildElement("Progress")->FirstChildElement("Level"); e;
         e = e->NextSiblingElement("Level")) {
        ++count;
        last = e;
    }
    // Fifty records for levels 0 to 49; an appended replay would make 51.
    EXPECT_EQ(count, 50);
    EXPECT_STREQ(last->Attribute("Rang"), "1");
    EXPECT_STREQ(last->Attribute("Time"), "150");
}

TEST_F(ProfilesTest, NamesWithSpecialCharactersReadBackIntact) {
    // The first name looks like a character reference and must not come back as "A". Tabs, line
    // breaks and outer spaces are included because XML readers may normalise them in attributes.
    const std::wstring names[] = {
        L"&#x41;", L"<Ann & \"Bo\" 'x'>", L"Zo\u00eb \u674e \U0001F600", L"tab\there", L"  spaced  ", L"a\nb",
    };
    {
        auto store = Open();
        for (const std::wstring& name : names) store->AddProfile(name.c_str());
    }
    auto store = Open();
    for (int i = 0; i < 6; ++i) {
        // Index 0 is the first run's own profile, so the added names start at 1. Open has used up
        // the first load, so the index given here is obeyed.
        store->LoadProfile(i + 1);
        EXPECT_EQ(store->userName, names[i]) << i;
    }
}

// Found by fuzzing: a document whose name holds bytes that are not UTF-8 and a
// stray "&" must read back the same after the store saved it.
TEST_F(ProfilesTest, ArbitraryBytesInADocumentReadBackAfterASave) {
    static const unsigned char kDocument[] = {0x3c, 0x50, 0x72, 0x6f, 0x66, 0x69, 0x6c, 0x65, 0x20, 0x55, 0x73, 0x65, 0x72, 0x4e, 0x61, 0x6d, 0x65, 0x3d, 0x22, 0x41, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0x33, 0x34, 0x34, 0x34, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0x1d, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0xcb, 0x41, 0xcb, 0xcb, 0xcb, 0xcb, 0x6e, 0x6e, 0x20, 0x26, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x61, 0x48, 0x65, 0x6c, 0x69, 0x63, 0x6f, 0x70, 0x74, 0x65, 0x72, 0x53, 0x70, 0x65, 0x65, 0x64, 0x6d, 0x70, 0x3b, 0x20, 0x42, 0x6f, 0x22, 0x6e, 0x74, 0x73, 0x3d, 0x22, 0x35, 0x22, 0x20, 0x57, 0x61, 0x72, 0x65, 0x68, 0x6f, 0x75, 0x73, 0x65, 0x3d, 0x22, 0x32, 0x22, 0x20, 0x47, 0x72, 0x6f, 0x77, 0xc3, 0x68, 0x54, 0x69, 0x6d, 0x67, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x54, 0x69, 0x6d, 0x65, 0x3d, 0x22, 0x38, 0x39, 0x2e, 0x35, 0x22, 0x20, 0x65, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x48, 0x65, 0x6c, 0x69, 0x63, 0x6f, 0x70, 0x74, 0x65, 0x72, 0x53, 0x70, 0x65, 0x65, 0x64, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x48, 0x65, 0x6c, 0x69, 0x63, 0x6f, 0x70, 0x74, 0x65, 0x72, 0x4c, 0x65, 0x76, 0x65, 0x6c, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x57, 0x6f, 0x72, 0x6b, 0x65, 0x72, 0x53, 0x70, 0x65, 0x65, 0x64, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x57, 0x6f, 0x72, 0x6b, 0x65, 0x72, 0x42, 0x75, 0x69, 0x6c, 0x64, 0x6d, 0x65, 0x3d, 0x22, 0x38, 0x38, 0x2e, 0x35, 0x22, 0x20, 0x2f, 0x3e, 0x70, 0x65, 0x65, 0x64, 0x6d, 0x70, 0x3b, 0x20, 0x42, 0x6f, 0x22, 0x6e, 0x74, 0x73, 0x3d, 0x22, 0x35, 0x22, 0x20, 0x57, 0x61, 0x72, 0x65, 0x68, 0x6f, 0x75, 0x73, 0x65, 0x3d, 0x22, 0x32, 0x22, 0x20, 0x47, 0x72, 0x6f, 0x77, 0xc3, 0x68, 0x54, 0x69, 0x6d, 0x67, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x54, 0x69, 0x6d, 0x65, 0x3d, 0x22, 0x38, 0x38, 0x2e, 0x3d, 0x22, 0x20, 0x65, 0x3d, 0x22, 0x30, 0x22, 0x20, 0x48, 0x65, 0x6c, 0x69, 0x63, 0x6f, 0x70, 0x74, 0x65, 0x72, 0x53, 0x70, 0x65, 0x65, 0x64, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x48, 0x65, 0x6c, 0x69, 0x63, 0x6f, 0x70, 0x74, 0x65, 0x72, 0x4c, 0x65, 0x76, 0x65, 0x6c, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x57, 0x6f, 0x72, 0x6b, 0x65, 0x72, 0x53, 0x70, 0x65, 0x65, 0x64, 0x3d, 0x22, 0x31, 0x22, 0x20, 0x57, 0x6f, 0x72, 0x6b, 0x65, 0x72, 0x42, 0x75, 0x69, 0x6c, 0x64, 0x6d, 0x65, 0x3d, 0x22, 0x38, 0x0a, 0x20, 0x20, 0x20, 0x20, 0x65, 0x3d, 0x22, 0x43, 0x69, 0x64, 0x22, 0x20, 0x2f, 0x3e, 0x0a};
    // The length is passed explicitly because the array has no terminating zero.
    WriteDocument(std::string(reinterpret_cast<const char*>(kDocument), sizeof kDocument));
    CProfiles store(engine, 1920, 1080, folder);
    // The remainders hold the profile index to 0..7 and the level to 0..59, so either may lie
    // beyond what exists.
    store.LoadProfile(kDocument[0] % 8);
    store.RecordWonLevel(kDocument[1] % 60, 2, false, 1, 42.5f);
    store.SaveSettings();
    CProfiles reread(engine, 1920, 1080, folder);
    // With the flag cleared, the load takes the index it is given and not CurUser from the ini.
    reread.firstLoad = false;
    reread.LoadProfile(store.currentIndex);
    // The second store is compared with the first, not with the raw bytes: what the first made of
    // them must survive the save.
    EXPECT_EQ(reread.userName, store.userName);
    EXPECT_EQ(reread.musicValue, store.musicValue);
    EXPECT_EQ(reread.effectValue, store.effectValue);
    EXPECT_EQ(reread.fullscreenChecked, store.fullscreenChecked);
    EXPECT_EQ(reread.ProfileCount(), store.ProfileCount());
}

TEST_F(ProfilesTest, AttributesReadAsCConversions) {
    // Numbers are read up to the first character that does not fit: "1.9" gives 1, "55x" gives 55,
    // "abc" gives 0 and " 1" gives 1. A switch is on for any value but 0, so "-3" counts as
    // checked.
    WriteDocument(
        "<Profile UserName=\"Ann\" Comics=\"1.9\" Tutorial=\"x\">\n"
        "  <Settings Music=\"abc\" Effect=\"55x\" Cursor=\"-3\" Fullscreen=\"1\" Mute=\" 1\" />\n"
        "</Profile>\n"
        "<Profile UserName=\"Loud\"><Settings Music=\"99999999999\" Effect=\"-20\" /></Profile>\n"
        "<Profile UserName=\"NoSettings\" />\n");
    auto store = Open();
    EXPECT_FLOAT_EQ(store->musicValue, 0.0f);
    EXPECT_FLOAT_EQ(store->effectValue, 55.0f);
    EXPECT_TRUE(store->cursorChecked);
    EXPECT_TRUE(store->muteChecked);
    EXPECT_FALSE(store->hintChecked);  // missing
    EXPECT_EQ(store->comicsSeen, 1);
    EXPECT_EQ(store->tutorialLevel, 0);

    // Volumes beyond the sliders' range are held to 0..100.
    store->LoadProfile(1);
    // 99999999999 is too large for a 32-bit int and still has to end at the upper limit, not wrap
    // round.
    EXPECT_FLOAT_EQ(store->musicValue, 100.0f);
    EXPECT_FLOAT_EQ(store->effectValue, 0.0f);

    // A profile without "Settings" reads every setting as 0 and gets one when saved.
    store->LoadProfile(2);
    EXPECT_FALSE(store->fullscreenChecked);
    EXPECT_FLOAT_EQ(store->musicValue, 0.0f);
    // Volumes are cut to whole numbers when saved, not rounded: 33.7 becomes 33 and 99.99 becomes
    // 99.
    store->musicValue = 33.7f;
    store->effectValue = 99.99f;
    store->SaveSettings();
    EXPECT_NE(Read(DocumentPath()).find(
                  "<Settings Music=\"33\" Effect=\"99\" Cursor=\"0\" Fullscreen=\"0\" Mute=\"0\" Hint=\"0\" />"),
              std::string::npos);
}

TEST_F(ProfilesTest, DeletingLoadsThePreviousProfile) {
    auto store = Open();
    store->AddProfile(L"Bea");
    store->AddProfile(L"Cid");
    store->LoadProfile(2);

    // The current profile is 2, yet the store moves to 0: the index before the deleted one counts,
    // not the one that was loaded.
    store->DeleteProfile(1);
    EXPECT_EQ(store->ProfileCount(), 2);
    EXPECT_EQ(store->currentIndex, 0);
    EXPECT_EQ(CurUser(), 0);
    // A fresh store shows that the deletion was saved at once.
    EXPECT_EQ(Open()->ProfileCount(), 2);

    // Cid has moved down to index 1 after Bea was deleted.
    store->DeleteProfile(1);
    store->DeleteProfile(0);  // the last one: a new profile for the system user
    EXPECT_EQ(store->ProfileCount(), 1);
    EXPECT_EQ(platform::WideToUtf8(store->userName), SystemName13());
}

TEST_F(ProfilesTest, SetComicsAndTutorialAreSavedAtOnce) {
    auto store = Open();
    store->SetComics(1);
    store->SetTutorial(4);
    // The first store is still alive here, so a save made only on its destruction would not pass.
    auto reread = Open();
    EXPECT_EQ(reread->comicsSeen, 1);
    EXPECT_EQ(reread->tutorialLevel, 4);
}

TEST_F(ProfilesTest, UnreadableDocumentIsKeptAsideNotOverwritten) {
    WriteDocument("");
    // The temporary store replaces the empty file with a default document; the test then plants a
    // broken one over it.
    Open();
    EXPECT_FALSE(fs::exists(DocumentPath() + ".bad"));  // empty: nothing to keep

    const std::string broken = "<Profile UserName=\"Ann\" Comics=\"1\"><Settings Music=";
    WriteDocument(broken);
    auto store = Open();
    EXPECT_EQ(Read(DocumentPath() + ".bad"), broken);
    EXPECT_EQ(store->ProfileCount(), 1);  // started as on a first run
    EXPECT_EQ(platform::WideToUtf8(store->userName), SystemName13());

    const std::string brokenAgain = "<Profile";
    // The name ".bad" is already taken, so this copy must go to ".bad2" and leave the first one as
    // it was.
    WriteDocument(brokenAgain);
    Open();
    EXPECT_EQ(Read(DocumentPath() + ".bad"), broken);
    EXPECT_EQ(Read(DocumentPath() + ".bad2"), brokenAgain);
}

using ProfilesDeathTest = ProfilesTest;

// Saves with files limited to maxBytes; the system kills the process with
// SIGXFSZ when a write goes beyond.
void SaveWithFileSizeLimit(CProfiles& store, rlim_t maxBytes) {
    rlimit limit{};
    // Lowering the hard limit too cannot be undone by an ordinary process, so this may run only in
    // a death test's child.
    limit.rlim_cur = limit.rlim_max = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    // SetComics saves at once, which makes it the write that hits the limit.
    store.SetComics(1);
    // Exit code 0 is not the expected signal, so a save that fits within the limit fails the test.
    // _Exit also skips destructors and exit handlers in the child.
    std::_Exit(0);  // not reached when the write is cut off
}

// The process dies in the middle of writing the document (the file-size limit
// kills it once 512 bytes are written): the document on disk stays the old one.
TEST_F(ProfilesDeathTest, SaveCutOffByACrashLeavesTheOldDocument) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child shares this store and folder
    auto store = Open();
    // Thirty records push the document well past the 512-byte limit; the size check below guards
    // this, as a smaller save would not be cut off.
    for (int level = 0; level < 30; ++level) store->RecordWonLevel(level, level, false, 1, 100.0f + level);
    const std::string before = Read(DocumentPath());
    ASSERT_GT(before.size(), 1024u);

    // The save runs in a forked child: this process keeps its own store unchanged, but both share
    // the files on disk.
    EXPECT_EXIT(SaveWithFileSizeLimit(*store, 512), ::testing::KilledBySignal(SIGXFSZ), "");

    ASSERT_TRUE(fs::exists(DocumentPath() + ".tmp"));
    EXPECT_EQ(fs::file_size(DocumentPath() + ".tmp"), 512u);  // the cut-off write
    EXPECT_EQ(Read(DocumentPath()), before);

    // The next run reads the old document and saves over the stale temporary file.
    auto next = Open();
    // The child's SetComics(1) was lost with its unfinished save, so the old value stands.
    EXPECT_EQ(next->comicsSeen, 0);
    next->SetComics(1);
    // The side file is gone because a finished save puts it in the document's place.
    EXPECT_FALSE(fs::exists(DocumentPath() + ".tmp"));
    EXPECT_EQ(Open()->comicsSeen, 1);
}

// A document edited by hand keeps its declaration, comments and other nodes.
TEST(ProfileDocument, ThePrinterKeepsDeclarationsAndOtherNodes) {
    tinyxml2::XMLDocument document;
    ASSERT_TRUE(ParseXmlText(document,
                             "<?xml version='1.0'  encoding=\"UTF-8\"?><?app run?><!DOCTYPE p>"
                             "<p n=\"a&amp;&#x41;\"><!--c--><![CDATA[<raw>]]></p><q>t &lt; u</q>"));
    // The text is normalised, not copied: quotes become double, extra spaces go, and "&#x41;"
    // comes out as a plain "A" while "&" and "<" are escaped again. CDATA stays raw. Two top-level
    // elements are accepted, which the store needs for its list of profiles.
    EXPECT_EQ(PrintXmlDocument(document),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<?app run?>\n"
              "<!DOCTYPE p>\n"
              "<p n=\"a&amp;A\">\n"
              "    <!--c-->\n"
              "    <![CDATA[<raw>]]>\n"
              "</p>\n"
              "<q>t &lt; u</q>\n");
}

}  // namespace
