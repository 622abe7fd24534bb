// The change-player dialog: new players typed and chosen, existing names,
// the typing rules, deleting with its confirmation, the five-player limit,
// names with XML's special characters, and the arrow's glide.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "engine/bitmap_font.h"
#include "screens/menu_fixture.h"
#include "screens/menus/change_player_dialog.h"
#include "shell/upgrades.h"

namespace {

using menu_test::MenuFixture;

// Clicks are aimed at fixed screen points. The Delete point follows the dialog's own corner, but
// the answer and message points start from literal corners, so moving those boxes means changing
// these numbers too.
constexpr float BX = CChangePlayerDialog::BX, BY = CChangePlayerDialog::BY;
constexpr float DELETE_X = BX + 400, DELETE_Y = BY + 480;
constexpr float YES_X = 334.5f + 330, NO_X = 334.5f + 25, ANSWER_Y = 284 + 175;
constexpr float MESSAGE_OK_X = 335 + 329, MESSAGE_OK_Y = 284 + 175;

// A font with every printable ASCII glyph but '~'.
std::string FontWithoutTilde() {
    std::string bytes;
    // Writes the low byte first whatever the host's byte order. The cast to unsigned keeps the
    // shift well defined for negative values.
    auto put = [&bytes](int32_t v) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
    };
    put(20);
    put(0);
    // This count, 126 - 32 = 94, has to match the records written by the loop below, which runs
    // over codes 32 to 125 and puts ten values for each.
    put('~' - 32);
    for (int code = 32; code < '~'; ++code)
        for (int32_t v : {code, 0, 0, 8, 10, 0, 0, 10, 0, 0}) put(v);
    return bytes;
}

class ChangePlayerTest : public MenuFixture {
protected:
    // Builds a new dialog on the same profiles, so a test can call it again after a choice and see
    // the rows as the profiles now stand.
    void Open() {
        dialog = std::make_unique<CChangePlayerDialog>(profiles.get());
        dialog->OpenDialog();
        Frame(0.5f, -100, -100);  // faded in
    }
    bool Frame(float dt, float x, float y, int key = 0, int character = 0) {
        return dialog->Update(dt, x, y, key, character);
    }
    // Click takes no position; it acts on what the last Update found under the pointer, so a frame
    // at (x, y) has to come first.
    bool ClickAt(float x, float y) {
        Frame(0.016f, x, y);
        return dialog->Click();
    }
    void ClickRow(int i) {
        const CPlayerRow& row = dialog->rows[static_cast<size_t>(i)];
        ClickAt(row.x + row.w / 2, row.CentreY());
    }
    void Type(const std::string& text) {
        // The key sent is just the upper-case character, which for punctuation is not the real key
        // code; tests that care about the key call Frame themselves. The cast is needed because
        // toupper is undefined for negative values.
        for (char c : text) Frame(0.016f, -100, -100, std::toupper(static_cast<unsigned char>(c)), c);
    }
    // Waits for the arrow, then presses the choose button riding beside it.
    bool Choose() {
        // The button moves with the arrow, so its height is read only after the glide. 200 frames
        // are 3.2 s, well over the longest glide, and the bound keeps a stuck arrow from hanging
        // the test.
        for (int i = 0; i < 200 && dialog->pointer.Moving(); ++i) Frame(0.016f, -100, -100);
        return ClickAt(BX + 560, dialog->pointer.arrowY);
    }
    void Delete(bool yes) {
        ClickAt(DELETE_X, DELETE_Y);
        // A refused deletion opens the message box instead, and its OK lies almost exactly where
        // Yes does (664 against 664.5, both at y 459). Without this check the answer click would
        // close the message a test wants to see.
        if (dialog->confirm.IsOpen()) ClickAt(yes ? YES_X : NO_X, ANSWER_Y);
    }
    std::string First() const { return SavedNames().front(); }

    std::unique_ptr<CChangePlayerDialog> dialog;
};

TEST_F(ChangePlayerTest, ANewNameTypedIntoAnEmptyRowBecomesTheCurrentPlayer) {
    AddPlayers({L"Ann", L"Ben"});
    Open();
    // The fixture starts with one player of its own, so two added names make three and rows 3 and
    // 4 stay empty.
    EXPECT_EQ(dialog->playerCount, 3);
    EXPECT_FALSE(dialog->rows[3].used);
    EXPECT_FALSE(dialog->rows[4].used);

    ClickRow(3);
    Type("Cleo");
    EXPECT_EQ(dialog->nameField.text, L"Cleo");
    EXPECT_TRUE(Choose());
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{First(), "Ann", "Ben", "Cleo"}));
    EXPECT_EQ(profiles->currentIndex, 3);
    EXPECT_EQ(profiles->userName, L"Cleo");
    // The choice must also reach the settings; the default of -1 keeps a missing entry from
    // passing as index 3.
    EXPECT_EQ(engine->Ini_GetInt(L"Users", L"CurUser", -1), 3);
}

TEST_F(ChangePlayerTest, AnExistingNameChoosesThatPlayerAndCaseMakesADifferentOne) {
    AddPlayers({L"Ann", L"Ben"});
    Open();
    ClickRow(4);  // an empty row: the name goes to the first free row
    Type("Ann");
    EXPECT_TRUE(Choose());
    EXPECT_EQ(SavedNames().size(), 3u);
    // The typed name matches the saved one exactly, so no player is added and index 1, Ann's,
    // becomes current.
    EXPECT_EQ(profiles->currentIndex, 1);

    Open();
    ClickRow(4);
    Type("ann");
    EXPECT_TRUE(Choose());
    EXPECT_EQ(SavedNames().back(), "ann");
    // Names are compared with case, so "ann" is a fourth player, appended at index 3.
    EXPECT_EQ(profiles->currentIndex, 3);

    Open();
    ClickRow(2);  // a used row: chosen as it is
    EXPECT_TRUE(Choose());
    EXPECT_EQ(profiles->userName, L"Ben");
}

TEST_F(ChangePlayerTest, TypingKeepsToEightCharactersTheFontCanDraw) {
    const std::string fontPath = platform::NativePath(engine->Resource_MakePath(L"menus_test_font.bmf"));
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the font is loaded from it.
    std::ofstream(fontPath, std::ios::binary) << FontWithoutTilde();
    BitmapFont font(L"menus_test_font.bmf");
    ASSERT_FALSE(font.IsEmpty());
    Open();
    // Set after Open, which creates a new dialog and with it a new name field.
    dialog->nameField.font = &font;
    ClickRow(1);

    struct Case {
        int key, character;
        const wchar_t* text;
    };
    // The cases run in order on one field, so each expected text builds on the one before: "a"
    // survives six refused inputs, then grows to "a <&" and loses its last character. Reordering
    // them changes the results.
    const Case cases[] = {
        {KEY_BACKSPACE, 8, L""},       // nothing to remove
        {'A', 'a', L"a"},
        {KEY_TAB, 9, L"a"},            // control characters are no names
        {0xC0, '~', L"a"},             // the font has no '~'
        {KEY_ENTER, 13, L"a"},
        {KEY_ESCAPE, 27, L"a"},
        {KEY_INSERT, 0, L"a"},
        {VK_LBUTTON_CODE, 0, L"a"},
        {KEY_SPACE, ' ', L"a "},
        {0xBC, '<', L"a <"},
        {'7', '&', L"a <&"},
        {KEY_BACKSPACE, 8, L"a <"},
    };
    for (const Case& c : cases) {
        Frame(0.016f, -100, -100, c.key, c.character);
        EXPECT_EQ(dialog->nameField.text, c.text) << c.key;
        // The separate count has to agree with the text after refused keys as well as accepted
        // ones.
        EXPECT_EQ(dialog->nameField.count, static_cast<int>(dialog->nameField.text.size()));
    }
    Type("\"'>xyzw");  // the ninth character and later ones are ignored
    // "a <" already holds three characters, so five of the seven typed fit and 'z' and 'w' are
    // dropped.
    EXPECT_EQ(dialog->nameField.text, L"a <\"'>xy");
    std::remove(fontPath.c_str());
}

TEST_F(ChangePlayerTest, NamesWithXmlCharactersAreSavedWithoutHarmToTheOthers) {
    AddPlayers({L"Ann"});
    Open();
    ClickRow(2);
    Type("<&\"'>");
    EXPECT_TRUE(Choose());
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{First(), "Ann", "<&\"'>"}));

    // The saved document reads back whole.
    CProfiles again(engine, 1920, 1080, profiles->folder);
    again.LoadProfile(0);
    EXPECT_EQ(again.ProfileCount(), 3);
    // The index comes back as 2, the player just chosen, although 0 was passed to LoadProfile.
    EXPECT_EQ(again.currentIndex, 2);
    EXPECT_EQ(again.userName, L"<&\"'>");
}

TEST_F(ChangePlayerTest, EmptyOrBlankNamesAndASixthPlayerAreRefusedWithAMessage) {
    Open();
    ClickRow(1);
    EXPECT_FALSE(Choose());
    EXPECT_EQ(dialog->messageBox.message, L"Type a name");
    ClickAt(MESSAGE_OK_X, MESSAGE_OK_Y);
    EXPECT_FALSE(dialog->messageBox.IsOpen());
    // Spaces are accepted while typing, so a blank name can only be refused when it is chosen.
    Type("   ");
    EXPECT_FALSE(Choose());
    EXPECT_TRUE(dialog->messageBox.IsOpen());
    EXPECT_EQ(SavedNames().size(), 1u);

    AddPlayers({L"Ann", L"Ben", L"Cleo", L"Dan"});
    Open();
    // Four added names and the fixture's own fill the five rows. With no empty row left to type
    // into, the name is handed straight to ChooseName.
    EXPECT_FALSE(dialog->ChooseName(L"Eve"));
    EXPECT_EQ(dialog->messageBox.message, L"Five at most");
    EXPECT_EQ(SavedNames().size(), 5u);
}

TEST_F(ChangePlayerTest, DeletingMovesTheRowsUpAndMakesThePreviousPlayerCurrent) {
    AddPlayers({L"Ann", L"Ben", L"Cleo"});
    Open();
    ClickRow(2);
    Delete(false);  // no: nothing happens
    EXPECT_EQ(SavedNames().size(), 4u);

    // Row 2 is still selected after the "no", so this deletes Ben. Cleo moves from row 3 to row 2
    // and the selection drops to 1.
    Delete(true);
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{First(), "Ann", "Cleo"}));
    EXPECT_EQ(profiles->currentIndex, 1);
    EXPECT_EQ(dialog->selectedRow, 1);
    EXPECT_EQ(dialog->rows[2].name, L"Cleo");
    EXPECT_FALSE(dialog->rows[3].used);
    EXPECT_EQ(dialog->playerCount, 3);

    ClickRow(0);
    // There is no row before the first, so the index stays at 0 instead of falling to -1.
    Delete(true);  // the first: the new first player is current
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Ann", "Cleo"}));
    EXPECT_EQ(profiles->currentIndex, 0);
    EXPECT_EQ(profiles->userName, L"Ann");

    ClickRow(1);
    Delete(true);
    ClickAt(DELETE_X, DELETE_Y);  // the last player cannot be deleted
    EXPECT_FALSE(dialog->confirm.IsOpen());
    EXPECT_EQ(dialog->messageBox.message, L"Last player stays");
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Ann"}));
}

TEST_F(ChangePlayerTest, TheArrowGlidesFromTheFirstRowToTheLastInAboutSevenTenths) {
    AddPlayers({L"Ann"});
    Open();
    EXPECT_FLOAT_EQ(dialog->pointer.arrowY, dialog->rows[0].CentreY() - 3);
    dialog->SelectRow(4);
    float seconds = 0.0f, widest = 0.0f;
    while (dialog->pointer.Moving() && seconds < 2.0f) {
        // Steps of one millisecond keep the measured time close to the true one and catch the peak
        // of the wobble; the two-second limit ends the loop if the arrow does not arrive.
        Frame(0.001f, -100, -100);
        seconds += 0.001f;
        widest = std::max(widest, dialog->pointer.wobble);
    }
    EXPECT_NEAR(seconds, 0.7f, 0.03f);
    EXPECT_NEAR(dialog->pointer.arrowY, dialog->rows[4].CentreY() - 3, 3.0f);
    EXPECT_NEAR(widest, 7.0f, 0.1f);  // bent outward most at the middle rows
}

}  // namespace

namespace {

// The upgrades keep a pointer into the current profile; deleting that profile
// lets go of it, deleting another leaves it.
TEST_F(ChangePlayerTest, DeletingTheCurrentPlayerLetsTheUpgradesGoOfItsProfile) {
    AddPlayers({L"Ann", L"Ben"});
    CUpgrades upgrades(nullptr, profiles.get());
    // Deleting a player reaches the upgrades through this global, so the local object has to be
    // installed before the dialog is used.
    gUpgrades = &upgrades;
    upgrades.ApplyCurrentProfile();
    const tinyxml2::XMLElement* current = profiles->ProfileAt(profiles->currentIndex);
    ASSERT_NE(upgrades.upgradeElement, nullptr);
    ASSERT_EQ(upgrades.upgradeElement->Parent(), current);

    Open();
    // Picks row 2 unless that is the current player, then row 1, so the upgrades' element is not
    // in the deleted profile.
    ClickRow(profiles->currentIndex == 2 ? 1 : 2);  // another player
    Delete(true);
    EXPECT_NE(upgrades.upgradeElement, nullptr);
    // Deleting a player can make a different one current, so the upgrades are bound again before
    // the current profile is deleted below.
    upgrades.ApplyCurrentProfile();

    ClickRow(profiles->currentIndex);
    Delete(true);
    // The element is destroyed with its profile, so a pointer left in place would dangle.
    EXPECT_EQ(upgrades.upgradeElement, nullptr);
    gUpgrades = nullptr;
}

}  // namespace
