// change_player_dialog.cpp — choosing, adding and deleting players.
#include "screens/menus/change_player_dialog.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "platform/text.h"
#include "shell/game_globals.h"
#include "shell/profiles.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "shell/widget_hit.h"
#include "shell/profile_document.h"
#include "shell/colour.h"

namespace {

// Shows the stored players as rows, lets the user pick one, type a new one or delete one, and
// loads the choice. OpenDialog fills the rows from the profile document and must run before each
// showing; Update then tracks the mouse and typing, and Click acts on the hover state Update left
// behind. A row's index is also its profile's index in the store, so adding and deleting change
// both sides together. SelectRow keeps the selection, the name field and the pointer in agreement.
constexpr float TITLE_X = 302.0f, TITLE_Y = 12.0f, TITLE_W = 200.0f, TITLE_H = 35.0f;
constexpr float TITLE_SCALE = 0.85f;
constexpr int BOX_ALIGN = TEXT_CENTER | TEXT_MIDDLE;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t SELECTED_NAME = 0x646464, NAME = 0x323232;  // dark greys
constexpr float NAME_TOP = 2.0f;

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

// A name of nothing but blanks would leave an invisible row.
bool Blank(const std::wstring& name) { return name.find_first_not_of(L" \t") == std::wstring::npos; }

}  // namespace

CChangePlayerDialog::CChangePlayerDialog(CProfiles* profiles)
    : background(gResourceManager ? gResourceManager->GetTexture(L"cp_bg_tex", 0) : nullptr, 0, 0, BACKGROUND_W,
                 HEIGHT),
      pointer(BX, BY),
      profiles_(profiles) {
    for (int i = 0; i < ROWS; ++i) {
        CPlayerRow& row = rows[static_cast<size_t>(i)];
        row.x = BX + ROW_X;
        row.y = BY + ROW_Y + ROW_STEP * static_cast<float>(i);
        row.code = ROW_CODE + i;
    }
    if (gResourceManager) {
        textFont = gResourceManager->GetFont(L"text");
        titleFont = gResourceManager->GetFont(L"title");
    }
}

// Looked up at each call, so without a store of its own the dialog follows whatever gProfiles
// points to at that moment.
CProfiles* CChangePlayerDialog::Profiles() const { return profiles_ ? profiles_ : gProfiles; }

void CChangePlayerDialog::OpenDialog() {
    for (CPlayerRow& row : rows) {
        row.used = row.selected = row.hovered = false;
        row.name.clear();
    }
    playerCount = 0;
    CProfiles* store = Profiles();
    if (store) {
        // The document holds at most five players; a hand-edited one with more shows its first five.
        for (const tinyxml2::XMLElement* p = store->document.FirstChildElement("Profile"); p && playerCount < ROWS;
             p = p->NextSiblingElement("Profile")) {
            CPlayerRow& row = rows[static_cast<size_t>(playerCount++)];
            row.used = true;
            row.name = platform::Utf8ToWide(ReadTextAttribute(p, "UserName"));
            // Longer names are cut to what a row holds, and ChooseName later compares with this
            // cut form.
            if (row.name.size() > CPlayerRow::NAME_CHARS) row.name.resize(CPlayerRow::NAME_CHARS);
        }
    }
    messageBox.open = false;
    confirm.Close();
    nameField.Clear();
    // The stored index may not fit the rows shown: 7 with three players selects row 2. A count
    // above zero also means the store is not null.
    if (playerCount > 0) SelectRow(std::clamp(store->currentIndex, 0, playerCount - 1));
    alpha = 0.0f;
    ApplyAlpha();
    // Comes after SelectRow, which has already called MoveTo for the same row; here the pointer is
    // placed there outright for the opening.
    pointer.PlaceAt(ArrowYFor(selectedRow));
}

// Clears all marks before setting one, so at most one row is ever selected. A used row's name is
// copied into the name field, which lets the choose button handle old and new players alike
// through nameField.text. An index out of range changes nothing.
void CChangePlayerDialog::SelectRow(int i) {
    if (i < 0 || i >= ROWS) return;
    for (CPlayerRow& row : rows) row.selected = false;
    CPlayerRow& row = rows[static_cast<size_t>(i)];
    row.selected = true;
    selectedRow = i;
    if (row.used) nameField.Set(row.name);
    else nameField.Clear();
    pointer.MoveTo(ArrowYFor(i));
}

// Gives the dialog's own pieces one common alpha. The title and the rows' texts take theirs in
// Draw, and the two message windows are left out of the fade.
void CChangePlayerDialog::ApplyAlpha() {
    const int a = static_cast<int>(alpha);
    background.SetColor(RgbWithAlpha(WHITE, a));
    pointer.SetAlpha(a);
    for (CPlayerRow& row : rows) row.alpha = a;
    nameField.SetAlpha(a);
}

bool CChangePlayerDialog::Update(float dt, float x, float y) {
    return Update(dt, x, y, gEngine ? gEngine->Input_GetKey() : 0, gEngine ? gEngine->Input_GetChar() : 0);
}

// Returns whether the mouse is over something clickable. Nothing reacts until the fade has ended,
// and an open confirmation or message takes the whole step, so rows and typing stand still behind
// it.
bool CChangePlayerDialog::Update(float dt, float x, float y, int key, int character) {
    if (alpha < 255.0f) {
        alpha = std::min(alpha + dt * FADE_RATE, 255.0f);
        ApplyAlpha();
        return false;
    }
    if (confirm.IsOpen()) return confirm.Update(dt, x, y);
    if (messageBox.IsOpen()) return messageBox.Update(dt, x, y);

    bool over = pointer.Update(dt, x, y);
    for (CPlayerRow& row : rows) {
        const bool now = row.Hits(x, y);
        // Plays only on the step where the mouse enters the row, not for as long as it rests
        // there.
        if (now && !row.hovered) PlayGameEffect("ButtonSelect");
        row.hovered = now;
        over = over || now;
    }
    // Typing belongs to an empty row: a chosen player's name is not edited behind the player's back.
    const CPlayerRow& selected = rows[static_cast<size_t>(selectedRow)];
    nameField.Update(dt, selected.used ? 0 : key, character);
    return over;
}

// Searches from the bottom while FirstSelectedRow searches from the top; with at most one row
// selected, both find the same one.
int CChangePlayerDialog::RowToDelete() const {
    for (int i = ROWS - 1; i >= 0; --i)
        if (rows[static_cast<size_t>(i)].selected) return i;
    return NO_ANSWER;
}

int CChangePlayerDialog::FirstSelectedRow() const {
    for (int i = 0; i < ROWS; ++i)
        if (rows[static_cast<size_t>(i)].selected) return i;
    return NO_ANSWER;
}

void CChangePlayerDialog::ShowMessage(const wchar_t* key) { messageBox.Show(Text(key)); }

// Returns true only when a profile has been loaded, which is the caller's sign that the choice is
// made. Open windows take the click first, then the pointer's buttons, then the rows.
bool CChangePlayerDialog::Click() {
    if (!FadedIn()) return false;
    if (messageBox.IsOpen()) {
        messageBox.Click();
        return false;
    }
    if (confirm.IsOpen()) {
        // The row is looked up only now, after the answer. It is still the row the question was
        // about, since the selection cannot change while the window is open.
        if (confirm.Click() == 1) DeleteRow(RowToDelete());
        return false;
    }
    int answer = pointer.Click();
    if (answer == CPlayerPointer::DELETE) {
        // Deleting needs a second player to fall back on; the last one gets a message instead.
        if (playerCount >= 2) {
            confirm.Show(Text(L"Delete_player"));
            return false;
        }
        if (playerCount == 1) {
            ShowMessage(L"No_player");
            return false;
        }
        answer = NO_ANSWER;  // nobody to delete: taken as a click on the rows
    }
    if (answer == CPlayerPointer::CHOOSE) {
        // On success ChooseName has selected the matching or newly added row, so the search below
        // finds the one to load. On failure it has already shown the reason.
        if (!ChooseName(nameField.text)) return false;
        const int row = FirstSelectedRow();
        CProfiles* store = Profiles();
        if (row < 0 || !store) return false;
        store->LoadProfile(row);
        return true;
    }
    for (int i = 0; i < ROWS; ++i) {
        CPlayerRow& row = rows[static_cast<size_t>(i)];
        // Uses the hover flags from the last Update rather than coordinates, so a click before any
        // Update hits no row.
        if (!row.hovered) continue;
        if (row.used) PlayGameEffect("ButtonClick");
        else nameField.count = 0;
        SelectRow(i);
    }
    return false;
}

// Turns a name into a selected row: a blank one is refused, a known one selects its player, and a
// new one is added if there is room. The comparison is exact, so a name differing only in case
// counts as a new player.
bool CChangePlayerDialog::ChooseName(const std::wstring& name) {
    if (name.empty() || Blank(name)) {
        ShowMessage(L"No_name");
        return false;
    }
    for (int i = 0; i < ROWS; ++i) {
        const CPlayerRow& row = rows[static_cast<size_t>(i)];
        if (row.used && row.name == name) {
            SelectRow(i);
            return true;
        }
    }
    CProfiles* store = Profiles();
    // Both counts are checked, because playerCount stops at ROWS even when the document holds more
    // profiles.
    if (playerCount < ROWS && store && store->ProfileCount() < MAX_PROFILES) {
        CPlayerRow& row = rows[static_cast<size_t>(playerCount)];
        row.used = true;
        row.name = name;
        store->AddProfile(name.c_str());
        // Must come before the count goes up: with three players the new one sits in row 3, which
        // is the old count.
        SelectRow(playerCount);
        ++playerCount;
        return true;
    }
    ShowMessage(L"changeplayer_error_max_players");
    return false;
}

void CChangePlayerDialog::DeleteRow(int i) {
    if (i < 0 || i >= ROWS || !rows[static_cast<size_t>(i)].used) return;
    CProfiles* store = Profiles();
    if (!store) return;
    // Has to run before DeleteProfile, while ProfileAt(i) still refers to the player being
    // removed.
    if (gUpgrades) gUpgrades->ForgetProfile(store->ProfileAt(i));
    store->DeleteProfile(i);
    // The rows after i move up and the last used row empties.
    for (int r = i; r + 1 < playerCount; ++r)
        rows[static_cast<size_t>(r)].name = rows[static_cast<size_t>(r + 1)].name;
    // Only names move, since the used rows stay packed at the front. Deleting row 1 of A, B, C
    // leaves A, C, empties row 2 and selects row 0. Row i was used, so the count is at least 1
    // here.
    CPlayerRow& last = rows[static_cast<size_t>(playerCount - 1)];
    last.used = false;
    last.name.clear();
    --playerCount;
    SelectRow(i > 0 ? i - 1 : 0);
}

void CChangePlayerDialog::Draw() {
    const int a = static_cast<int>(alpha);
    background.Render(BX + BACKGROUND_X, BY);
    if (titleFont) {
        titleFont->SetColor(RgbWithAlpha(WHITE, a));
        PrintFitted(*titleFont, BX + TITLE_X, BY + TITLE_Y, TITLE_W, TITLE_H, BOX_ALIGN, TITLE_SCALE,
                    Text(L"Change_player"));
    }
    pointer.Draw(Text(L"Delete"));
    if (textFont) {
        for (const CPlayerRow& row : rows) {
            // The selected empty row is left blank because the name field is drawn in its place
            // below; other empty rows show the new player caption.
            if (!row.used && row.selected) continue;
            const wchar_t* name = row.used ? row.name.c_str() : Text(L"New_player");
            textFont->scale = row.used && row.name.size() > LONG_NAME ? LONG_NAME_SCALE : NAME_SCALE;
            textFont->SetColor(RgbWithAlpha(row.used && row.selected ? SELECTED_NAME : NAME, row.alpha));
            textFont->Print(row.x + row.w / 2, row.y + NAME_TOP, TEXT_CENTER, L"%s", name);
        }
        // The font comes from the resource manager by name and is changed for each row, so scale
        // and colour are put back for its next user.
        textFont->scale = 1.0f;
        textFont->SetColor(0xFFFFFFFF);
    }
    const CPlayerRow& selected = rows[static_cast<size_t>(selectedRow)];
    if (!selected.used) nameField.Draw(BX + FIELD_X, selected.CentreY() - FIELD_RAISE);
    // Drawn last so that an open window lies over the rows and the name field.
    if (messageBox.IsOpen()) messageBox.Draw();
    if (confirm.IsOpen()) confirm.Draw();
}
