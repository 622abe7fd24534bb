// profiles.cpp — the profile document: opening, profiles, settings, progress.
#include "shell/profiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/atomic_file.h"
#include "shell/dimmer.h"
#include "shell/display_mapping.h"
#include "shell/game_globals.h"
#include "shell/music_player.h"
#include "shell/profile_document.h"
#include "shell/screen_fader.h"
#include "shell/sound_board.h"
#include "engine/xml_text.h"

namespace {


// Keeps the players' profiles in one XML document and puts the chosen profile's settings into
// force. The constructor reads the file into document; LoadProfile then picks a profile, caches
// its elements in profileElement and settingsElement, and runs ApplySettings, which copies
// attributes into members and passes them on to the engine, the music player and the sound board.
// Changes are made in the tree and reach the disk through Save. The cached pointers refer to
// elements owned by document, so they must not outlive them. The index of the current profile is
// kept apart, in the engine's ini settings.
constexpr const wchar_t* PROFILE_FILE_NAME = L"Profiles.xml";
constexpr const wchar_t* INI_SECTION = L"Users";
constexpr const wchar_t* INI_KEY = L"CurUser";
constexpr int KEEP_ASIDE_ATTEMPTS = 100;  // Profiles.xml.bad, .bad2, ... .bad100

// Cuts UTF-8 text to at most maxBytes without splitting a character.
std::string CutUtf8(std::string text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte to be dropped; while it is a continuation byte the cut moves
    // back to the start of that character. For "aé" (61 C3 A9) and a limit of 2, cut goes from 2
    // to 1 and "a" remains.
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

bool FileExistsNative(const std::string& path) {
    std::FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool OnlyWhiteSpace(const std::string& text) {
    // Empty text counts as white space too, since nothing else is found in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Appends a "Profile" with the default values to the document.
void AppendNewProfile(tinyxml2::XMLDocument& document, const std::string& utf8Name) {
    tinyxml2::XMLElement* profile = document.NewElement("Profile");
    document.InsertEndChild(profile);
    profile->SetAttribute("UserName", utf8Name.c_str());
    profile->SetAttribute("Comics", 0);
    profile->SetAttribute("Tutorial", 0);

    tinyxml2::XMLElement* settings = profile->InsertNewChildElement("Settings");
    settings->SetAttribute("Music", 50);
    settings->SetAttribute("Effect", 70);
    settings->SetAttribute("Cursor", 1);
    settings->SetAttribute("Fullscreen", 1);
    settings->SetAttribute("Mute", 0);
    settings->SetAttribute("Hint", 1);

    tinyxml2::XMLElement* upgrade = profile->InsertNewChildElement("Upgrade");
    upgrade->SetAttribute("Points", 0);
    upgrade->SetAttribute("Warehouse", 1);
    upgrade->SetAttribute("GrowthTime", 1);
    upgrade->SetAttribute("HelicopterSpeed", 1);
    upgrade->SetAttribute("HelicopterLevel", 1);
    upgrade->SetAttribute("WorkerSpeed", 1);
    upgrade->SetAttribute("WorkerBuildSpeed", 1);
    // This attribute and the next two each pack five values into one comma-separated text.
    upgrade->SetAttribute("CarSpeed", "1,1,1,1,1");
    upgrade->SetAttribute("CarNum", "1,1,1,1,1");
    upgrade->SetAttribute("CarItemsPerSlot", "1,1,1,1,1");

    // Starts empty; RecordWonLevel appends a "Level" record at each first win.
    profile->InsertNewChildElement("Progress");
}

}  // namespace

std::wstring CProfiles::DefaultFolder() {
    return platform::AppDataFolder() + L"\\Quillmoor\\Furrowly";
}

CProfiles::CProfiles(Engine* engine, int desktopWidth, int desktopHeight, const std::wstring& folder)
    : folder(folder), desktopWidth(desktopWidth), desktopHeight(desktopHeight), engine(engine) {
    documentPath = folder + L"\\" + PROFILE_FILE_NAME;
    // The folder is made before anything else touches the disk, so that a later Save has somewhere
    // to write.
    platform::MakeFolders(folder);
    nativePath_ = platform::NativePath(documentPath);
    OpenDocument();
}

// A missing or empty file gives an empty document. A file that cannot be parsed
// holds a player's progress we cannot read, so it is never overwritten: it is
// kept aside for the player (or support) to recover.
void CProfiles::OpenDocument() {
    document.Clear();
    std::ifstream file(platform::FilePath(nativePath_), std::ios::binary);
    if (!file) {
        std::error_code error;
        // A file that is there but cannot be opened must not pass for a missing one, or the next
        // Save would replace it.
        if (std::filesystem::exists(platform::FilePath(nativePath_), error)) KeepAside(nativePath_, "cannot be opened");
        return;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    // KeepAside may rename this file, which Windows normally refuses while it is open.
    file.close();
    const std::string text = contents.str();
    if (OnlyWhiteSpace(text)) return;

    std::string reason;
    if (!ParseXmlText(document, text, &reason)) {
        // Drops whatever was parsed before the error, so that no half-read profiles are used.
        document.Clear();
        KeepAside(nativePath_, reason.c_str());
    }
}

void CProfiles::KeepAside(const std::string& path, const char* reason) {
    std::string aside;
    bool kept = false;
    for (int attempt = 1; attempt <= KEEP_ASIDE_ATTEMPTS && !kept; ++attempt) {
        aside = path + ".bad" + (attempt > 1 ? std::to_string(attempt) : std::string());
        // An earlier copy is not overwritten; the next number is tried instead.
        if (FileExistsNative(aside)) continue;
        std::error_code error;
        std::filesystem::rename(platform::FilePath(path), platform::FilePath(aside), error);
        kept = !error;
        // A failed rename ends the loop; the remaining names are not tried.
        if (!kept) break;
    }
    if (kept) {
        // The finished text is passed through "%s", so a percent sign in a path is not read as a
        // format.
        engine->System_Log(L"%s", platform::FormatWide(
            L"Profile document '%s' cannot be read (%S); kept as '%S', starting with no profiles.",
            documentPath.c_str(), reason, aside.c_str()).c_str());
    } else {
        // From here on Save returns false without writing, which leaves the unreadable file as it
        // is.
        saveBlocked_ = true;
        engine->System_Log(L"%s", platform::FormatWide(
            L"Profile document '%s' cannot be read (%S) nor kept aside; profiles will not be saved.",
            documentPath.c_str(), reason).c_str());
    }
}

bool CProfiles::Save() {
    if (saveBlocked_) return false;
    if (ReplaceFileAtomically(nativePath_, PrintXmlDocument(document))) return true;
    engine->System_Log(L"%s", platform::FormatWide(L"Can't save '%s'", documentPath.c_str()).c_str());
    return false;
}

int CProfiles::ProfileCount() const {
    int count = 0;
    for (const tinyxml2::XMLElement* p = document.FirstChildElement("Profile"); p; p = p->NextSiblingElement("Profile"))
        ++count;
    return count;
}

tinyxml2::XMLElement* CProfiles::ProfileAt(int index) {
    if (index < 0) return nullptr;
    tinyxml2::XMLElement* p = document.FirstChildElement("Profile");
    // An index past the end runs p to null, and that is what the caller gets.
    for (; p && index > 0; --index) p = p->NextSiblingElement("Profile");
    return p;
}

tinyxml2::XMLElement* CProfiles::Settings() {
    // Without a current profile ChildElement is given null and returns null, so the result has to
    // be checked unless profileElement is known to be set.
    if (!settingsElement) settingsElement = ChildElement(profileElement, "Settings");
    return settingsElement;
}

void CProfiles::LoadProfile(int index) {
    currentIndex = index;
    if (!document.FirstChildElement("Profile")) {
        // Ensures at least one profile, since the stepping below dereferences the first one.
        AddProfile(nullptr);
        currentIndex = 0;
    }

    // Step from the first profile, stopping at the last one: a stale "CurUser"
    // (or index) beyond the list selects the last profile, a negative one the first.
    int steps = currentIndex;
    if (firstLoad) {
        // On the first call the stored index takes the place of the argument; with nothing stored,
        // -1 selects the first profile.
        steps = engine->Ini_GetInt(INI_SECTION, INI_KEY, -1);
        firstLoad = false;
    }
    tinyxml2::XMLElement* profile = document.FirstChildElement("Profile");
    int taken = 0;
    // With three profiles and a stored index of 7, two steps succeed and taken ends as 2; with -1
    // no step is made and it stays 0.
    for (; taken < steps; ++taken) {
        tinyxml2::XMLElement* next = profile->NextSiblingElement("Profile");
        if (!next) break;
        profile = next;
    }
    currentIndex = taken;

    profileElement = profile;
    // Null when the profile has no "Settings": its attributes then read as 0, and Settings()
    // creates the element once one has to be written.
    settingsElement = profile->FirstChildElement("Settings");
    ApplySettings();
    // Stores the index actually reached, so a stale entry is corrected.
    engine->Ini_SetInt(INI_SECTION, INI_KEY, currentIndex);
}

void CProfiles::AddProfile(const wchar_t* name) {
    std::wstring wide;
    if (name) {
        wide = name;
    } else {
        wide = platform::UserName();
        if (wide.size() > SYSTEM_USER_NAME_MAX) wide.resize(SYSTEM_USER_NAME_MAX);
        if (wide.size() > SYSTEM_USER_NAME_CHARS) wide.resize(SYSTEM_USER_NAME_CHARS);
        if (wide.empty()) wide = FALLBACK_USER_NAME;
    }
    // Cut after the conversion, because the limit counts UTF-8 bytes and not characters.
    AppendNewProfile(document, CutUtf8(platform::WideToUtf8(wide), PROFILE_NAME_UTF8_BYTES));
    Save();
}

void CProfiles::DeleteProfile(int index) {
    tinyxml2::XMLElement* profile = ProfileAt(index);
    if (!profile) return;
    // Deleting a profile frees the elements below it as well, so both cached pointers are dropped
    // first.
    if (profile == profileElement) profileElement = settingsElement = nullptr;
    document.DeleteChild(profile);
    Save();
    // Deleting index 2 loads index 1, and deleting 0 loads the one that moved up. If none is left,
    // LoadProfile adds a default profile.
    LoadProfile(index > 0 ? index - 1 : 0);
}

void CProfiles::ApplySettings() {
    if (!profileElement) return;
    cursorChecked = ReadIntAttribute(settingsElement, "Cursor") != 0;
    // The sliders hold 0..100 whatever the file says.
    effectValue = static_cast<float>(std::clamp(ReadIntAttribute(settingsElement, "Effect"), 0, MAX_VOLUME));
    musicValue = static_cast<float>(std::clamp(ReadIntAttribute(settingsElement, "Music"), 0, MAX_VOLUME));
    muteChecked = ReadIntAttribute(settingsElement, "Mute") != 0;
    if (engine->System_IsSoundDisabled()) muteChecked = true;  // shown, not written back
    hintChecked = ReadIntAttribute(settingsElement, "Hint") != 0;

    const bool wanted = ReadIntAttribute(settingsElement, "Fullscreen") == 1;
    const bool inForce = ApplyFullscreen(wanted);
    if (inForce != wanted) {
        // When windowed mode was asked for but is not possible, the stored value is changed to
        // match what is in force.
        Settings()->SetAttribute("Fullscreen", inForce ? 1 : 0);
        Save();
    }
    fullscreenChecked = inForce;

    userName = platform::Utf8ToWide(ReadTextAttribute(profileElement, "UserName"));
    if (userName.size() > USER_NAME_CHARS - 1) userName.resize(USER_NAME_CHARS - 1);
    comicsSeen = ReadIntAttribute(profileElement, "Comics");
    tutorialLevel = ReadIntAttribute(profileElement, "Tutorial");

    ApplyVolumes();
}

void CProfiles::ApplyVolumes() {
    // Muting sends 0 but leaves musicValue and effectValue alone, so unmuting brings the old
    // levels back.
    const int music = muteChecked ? 0 : static_cast<int>(musicValue);
    const int effect = muteChecked ? 0 : static_cast<int>(effectValue);
    if (gMusicPlayer) gMusicPlayer->SetMusicVolume(music);
    if (gSoundBoard) gSoundBoard->SetEffectVolume(effect);
}

bool CProfiles::ApplyFullscreen(bool wanted) {
    // Full screen is the fallback: unless the desktop exceeds the minimum in both directions, the
    // request is ignored and true comes back.
    bool result = true;
    windowedAllowed = desktopWidth > WINDOWED_MIN_WIDTH && desktopHeight > WINDOWED_MIN_HEIGHT;
    if (windowedAllowed) result = wanted;

    // The engine is windowed exactly when the mode in force is the wrong one.
    if (engine->System_GetStateBool(ENGINE_WINDOWED) == result) {
        engine->System_SetStateBool(ENGINE_WINDOWED, !result);
        if (gScreenFader) gScreenFader->SetSize(wideLayout);
        if (gDimmer) gDimmer->SetSize(wideLayout);
    }
    fullscreenApplied = result;
    return result;
}

void CProfiles::SaveSettings() {
    tinyxml2::XMLElement* settings = Settings();
    if (!settings) return;
    // The cast drops the fraction, so a slider at 49.9 is stored as 49.
    settings->SetAttribute("Music", static_cast<int>(musicValue));
    settings->SetAttribute("Effect", static_cast<int>(effectValue));
    settings->SetAttribute("Cursor", cursorChecked ? 1 : 0);
    // Stores the mode ApplyFullscreen returns, which can differ from the checked box.
    settings->SetAttribute("Fullscreen", ApplyFullscreen(fullscreenChecked) ? 1 : 0);
    settings->SetAttribute("Mute", muteChecked ? 1 : 0);
    settings->SetAttribute("Hint", hintChecked ? 1 : 0);
    Save();
}

void CProfiles::SetComics(int value) {
    if (!profileElement) return;
    profileElement->SetAttribute("Comics", value);
    // The member is kept equal to the attribute, so readers need not go back to the document.
    comicsSeen = value;
    Save();
}

void CProfiles::SetTutorial(int value) {
    if (!profileElement) return;
    profileElement->SetAttribute("Tutorial", value);
    tutorialLevel = value;
    Save();
}

void CProfiles::RecordWonLevel(int level, int wonLevels, bool allWon, int medal, float seconds) {
    if (!profileElement) return;
    tinyxml2::XMLElement* progress = ChildElement(profileElement, "Progress");
    // Levels count from 0: with wonLevels at 3, level 3 is a first win and level 1 a replay. The
    // last level counts as a replay once allWon is set, whatever wonLevels says, so no second
    // record is appended for it.
    const bool firstWin = level >= wonLevels && !(level == LAST_LEVEL && allWon);
    if (firstWin) {
        tinyxml2::XMLElement* record = progress->InsertNewChildElement("Level");
        record->SetAttribute("Rang", medal);
        SetDoubleAttribute(record, "Time", seconds);
    } else {
        tinyxml2::XMLElement* record = progress->FirstChildElement("Level");
        // Records are found by position alone, so level 1 is one step on, at the second record. If
        // the list is too short, record ends as null and nothing is changed.
        for (int n = level; record && n > 0; --n) record = record->NextSiblingElement("Level");
        if (record) {
            // A higher medal replaces the time too, even with a slower one; otherwise only a
            // faster time is stored and the medal stays.
            if (ReadIntAttribute(record, "Rang") < medal) {
                record->SetAttribute("Rang", medal);
                SetDoubleAttribute(record, "Time", seconds);
            } else if (seconds < ReadRealAttribute(record, "Time")) {
                SetDoubleAttribute(record, "Time", seconds);
            }
        }
    }
    Save();
}
