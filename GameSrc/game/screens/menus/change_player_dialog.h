// change_player_dialog.h — CChangePlayerDialog: the dialog over the main menu
// that lists the players of the profile document in five rows. The player
// picks a row — or an empty row and types a new name — and confirms with the
// choose button beside it; that profile becomes current and the dialog closes.
// The delete button removes the selected player after a confirmation.
#pragma once

#include <array>
#include <string>

#include "engine/sprite.h"
#include "screens/menus/name_field.h"
#include "screens/menus/player_pointer.h"
#include "screens/menus/player_row.h"
#include "shell/message_box.h"
#include "shell/yes_no_dialog.h"

class BitmapFont;
class CProfiles;

class CChangePlayerDialog {
public:
    static constexpr int ROWS = 5;
    static constexpr float BX = 115.0f;
    static constexpr float HEIGHT = 477.0f;
    static constexpr float BY = 384.0f - HEIGHT / 2;  // 145.5
    static constexpr float BACKGROUND_X = 240.0f, BACKGROUND_W = 314.0f;
    static constexpr float ROW_X = 315.0f, ROW_Y = 99.0f, ROW_STEP = 76.0f;
    static constexpr int ROW_CODE = 100;
    static constexpr float FADE_RATE = 600.0f;   // alpha units per second
    static constexpr float ARROW_RAISE = 3.0f;   // the arrow points a little above a row's centre
    static constexpr int LONG_NAME = 12;         // longer names are printed smaller
    static constexpr float NAME_SCALE = 0.5f, LONG_NAME_SCALE = 0.4f;
    static constexpr float FIELD_X = 400.0f;     // the name field's centre, relative to bx
    static constexpr float FIELD_RAISE = 15.0f;

    // Pictures and fonts from the game's resource manager; players from profiles
    // (the game's store when null).
    explicit CChangePlayerDialog(CProfiles* profiles = nullptr);

    // Fills the rows from the profile document and starts the fade-in.
    void OpenDialog();
    // Hover (and the keys typed into the name field); true when the pointer is over a button or row.
    bool Update(float dt, float x, float y);
    // The same with the frame's key and character given.
    bool Update(float dt, float x, float y, int key, int character);
    // True when a player was chosen (the profile is current by then).
    bool Click();
    void Draw();

    void SelectRow(int i);
    // Selects the player of that name, or adds it; false (with a message) when it cannot.
    bool ChooseName(const std::wstring& name);
    void DeleteRow(int i);
    // The selected row for a deletion: row 4 if selected, else the highest selected of 3..0.
    int RowToDelete() const;
    int FirstSelectedRow() const;
    bool FadedIn() const { return alpha >= 255.0f; }

    CProfiles* Profiles() const;

    Sprite background;
    std::array<CPlayerRow, ROWS> rows;
    CNameField nameField;
    CPlayerPointer pointer;
    int playerCount = 0;
    int selectedRow = 0;
    float alpha = 0.0f;
    CMessageBox messageBox;
    CYesNoDialog confirm;
    BitmapFont* textFont = nullptr;
    BitmapFont* titleFont = nullptr;

private:
    void ApplyAlpha();
    void ShowMessage(const wchar_t* key);
    float ArrowYFor(int row) const { return rows[static_cast<size_t>(row)].CentreY() - ARROW_RAISE; }

    CProfiles* profiles_;
};
