// The localized text table and the level hint file.
#include "shell_fixture.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/text.h"
#include "shell/level_hint.h"
#include "shell/texts.h"

namespace {

// Feeds CTexts markup held in memory and CLevelHint a temporary file, then checks the looked-up
// texts, the line count and the joined hint text. The hint tests build on ShellTest and so have a
// live engine, whose log one of them reads back; the CTexts tests do without the fixture.
TEST(Texts, ReadsItemsKeepingSpacesAndTheLaterDuplicate) {
    CTexts texts(
        "<Itm Name=\"Menu\" Text=\"Menu\"/>\n"
        "<Itm Name=\"Hint\" Text=\"first\"/>\n"
        "<Other Name=\"Exit_msg\" Text=\"not an item\"/>\n"
        "<Itm Name=\"Hint\" Text=\"  Two  spaces\\nkept \"/>\n"
        "<Itm Name=\"Money\" Text=\"Caf\xC3\xA9 &amp; more\"/>\n");
    EXPECT_STREQ(texts.GetText(L"Menu"), L"Menu");
    // The backslash and the n stay two separate characters; they do not become a line break.
    EXPECT_STREQ(texts.GetText(L"Hint"), L"  Two  spaces\\nkept ");
    // The two UTF-8 bytes C3 A9 become the one character U+00E9, and the entity becomes a plain
    // ampersand.
    EXPECT_STREQ(texts.GetText(L"Money"), L"Caf\u00E9 & more");
    // Asks the map directly, because GetText would itself add the missing key.
    EXPECT_EQ(texts.texts.count(L"Exit_msg"), 0u);
}

TEST(Texts, UnknownKeyGivesAnEmptyTextAndIsRemembered) {
    CTexts texts(static_cast<const char*>(nullptr));
    EXPECT_STREQ(texts.GetText(L"To_map"), L"");
    EXPECT_EQ(texts.texts.count(L"To_map"), 1u);
}

TEST(Texts, LongTextsAreCutTo399Characters) {
    const std::string longText(500, 'x');
    CTexts texts(("<Itm Name=\"Long\" Text=\"" + longText + "\"/>").c_str());
    EXPECT_EQ(std::wstring(texts.GetText(L"Long")).size(), 399u);
}

class LevelHintTest : public ShellTest {
protected:
    // Binary mode writes the line ends exactly as given, which the CR LF case relies on. The
    // process id in the name keeps parallel runs apart.
    std::wstring WriteHintFile(const std::string& content) {
        path_ = std::filesystem::temp_directory_path() / ("level_hint_" + std::to_string(::getpid()) + ".txt");
        std::ofstream(path_, std::ios::binary) << content;
        return platform::EnginePath(path_.string());
    }
    void TearDown() override {
        // A test that wrote no file leaves path_ empty, and remove then finds nothing to delete.
        std::filesystem::remove(path_);
        ShellTest::TearDown();
    }
    std::filesystem::path path_;
};

TEST_F(LevelHintTest, NumbersCountOnlyNonBlankLinesAndAtMostThreeAreShown) {
    CLevelHint hint(WriteHintFile("first\n\nsecond\r\n\r\nthird\nfourth\n"));
    // Of the six lines two are blank, one of them holding only a CR, so "second" is number 2 and
    // "third" number 3.
    EXPECT_EQ(hint.lineCount, 4);

    struct Case {
        const char* ids;
        const wchar_t* text;
    };
    // The hints appear in the order of the ids, not of the file, with an empty line between them.
    // With four valid ids the fourth is dropped.
    const Case cases[] = {
        {"1", L"first\n"},
        {"1,2", L"first\n\nsecond\n"},
        {"3,1", L"third\n\nfirst\n"},
        {"1,2,3,4", L"first\n\nsecond\n\nthird\n"},
        {"0,2", L"second\n"},  // numbers outside the file show nothing
        {"9", L""},
        {"", L""},
        {nullptr, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids ? c.ids : "(none)");
        hint.SetHintIds(c.ids);
        EXPECT_EQ(hint.text, c.text);
    }
}

TEST_F(LevelHintTest, KeepsAtMostSixtyLinesAndCutsTheHintListAt51Characters) {
    std::string content;
    for (int i = 1; i <= 70; ++i) content += "line " + std::to_string(i) + "\n";
    CLevelHint hint(WriteHintFile(content));
    EXPECT_EQ(hint.lineCount, 60);
    // 25 x "1," is 50 characters; the 51st is "6", and "60" would need the 52nd.
    std::string ids;
    for (int i = 0; i < 25; ++i) ids += "1,";
    hint.SetHintIds((ids + "60").c_str());
    EXPECT_EQ(hint.ids.size(), 26u);
    EXPECT_EQ(hint.ids.back(), 6);
}

TEST_F(LevelHintTest, AMissingFileIsLoggedAndLeavesTheWindowEmpty) {
    // Set before the hint is built, so that the message about the missing file lands in this log.
    gEngine->System_SetStateString(ENGINE_LOGFILE, L"shell_core_hint.log");
    CLevelHint hint(L"no_such_folder\\Level_hint.txt");
    EXPECT_EQ(hint.lineCount, 0);
    hint.SetHintIds("1,2");
    EXPECT_TRUE(hint.text.empty());

    std::ifstream in(platform::NativePath(gEngine->Resource_MakePath(L"shell_core_hint.log")), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string units;
    // Joins each pair of bytes with the low byte first, as in UTF-16LE, and starts at 2 to skip
    // the byte order mark. The bytes 46 00 give 0x0046, an F. The casts to unsigned char keep
    // bytes from 0x80 up from being sign-extended.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    EXPECT_NE(platform::Utf16ToWide(units).find(L"Font 'no_such_folder\\Level_hint.txt' not found."), std::wstring::npos);
    gEngine->System_SetStateString(ENGINE_LOGFILE, nullptr);
}

}  // namespace
