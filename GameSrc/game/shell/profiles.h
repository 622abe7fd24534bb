// profiles.h — CProfiles: the profile store. Every player's name, one-time
// flags, settings, upgrades and progress live in one XML document,
// "Profiles.xml" in the user's data folder; the index of the current player is
// kept in the engine's ini ("Users"/"CurUser"). Every change is saved at once by
// writing the whole document.
#pragma once

#include <string>

#include <tinyxml2.h>

#include "engine.h"

constexpr int MAX_PROFILES = 5;                // the change-player dialog refuses a sixth
constexpr int SYSTEM_USER_NAME_CHARS = 13;     // a new profile's name taken from the system
constexpr int SYSTEM_USER_NAME_MAX = 200;      // what is asked of the system
constexpr int USER_NAME_CHARS = 64;            // userName, terminator included
constexpr int PROFILE_NAME_UTF8_BYTES = 99;    // a stored name, terminator excluded
constexpr int WINDOWED_MIN_WIDTH = 1024;       // a window needs a desktop larger than this
constexpr int WINDOWED_MIN_HEIGHT = 768;
constexpr int LAST_LEVEL = 49;
constexpr int MAX_VOLUME = 100;

// The name given to a new profile when the system has no user name.
constexpr const wchar_t* FALLBACK_USER_NAME = L"Player";

class CProfiles {
public:
    // The store on folder\Profiles.xml (the folders are created). desktopWidth and
    // desktopHeight are the display's size at start-up. Reads the document; a
    // document that cannot be parsed is kept aside as "Profiles.xml.bad" and the
    // store starts empty. Call LoadProfile(0) next.
    CProfiles(Engine* engine, int desktopWidth, int desktopHeight,
              const std::wstring& folder = DefaultFolder());
    CProfiles(const CProfiles&) = delete;
    CProfiles& operator=(const CProfiles&) = delete;

    // <application data>\Quillmoor\Furrowly
    static std::wstring DefaultFolder();

    // Makes a profile current (creating one for the system user when there is none).
    void LoadProfile(int index);
    // Appends a profile with the default values and saves; null takes the system user name.
    void AddProfile(const wchar_t* name);
    // Removes that profile, saves, and loads the previous one (or the first).
    void DeleteProfile(int index);
    // The current profile's settings into the controls and into the game.
    void ApplySettings();
    // The controls back into "Settings" (applying the full-screen mode), then Save().
    void SaveSettings();
    // The music and effect volumes (0 when muted) to the music player and the sound board.
    void ApplyVolumes();
    // Switches the engine's mode; returns the full-screen state in force (always
    // true on a desktop of at most 1024 x 768).
    bool ApplyFullscreen(bool wanted);
    void SetComics(int value);
    void SetTutorial(int value);
    // Records a won level in "Progress" and saves: a first win appends a "Level";
    // a replay keeps the better medal, and the faster time for the same medal.
    // wonLevels is the map's count of won levels, allWon its all-won flag;
    // medal 1 when the golden time was kept.
    void RecordWonLevel(int level, int wonLevels, bool allWon, int medal, float seconds);
    // Writes the whole document (beside it, flushed, renamed over it). False when
    // the write failed; the file on disk is then the previous one.
    bool Save();

    int ProfileCount() const;
    // The index-th "Profile" element, or null.
    tinyxml2::XMLElement* ProfileAt(int index);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* profileElement = nullptr;   // the current "Profile"
    tinyxml2::XMLElement* settingsElement = nullptr;  // its "Settings" (null when the file lacks it)
    int currentIndex = 0;
    bool firstLoad = true;
    std::wstring userName;  // at most USER_NAME_CHARS - 1 characters
    int comicsSeen = 0;
    int tutorialLevel = 0;
    bool windowedAllowed = false;

    // The six settings; the options screen's check boxes and sliders edit them.
    bool fullscreenChecked = true;
    bool muteChecked = false;
    bool cursorChecked = true;
    bool hintChecked = true;
    float musicValue = 50.0f;   // 0..100
    float effectValue = 70.0f;  // 0..100

    std::wstring folder;        // engine form ("\" separators)
    std::wstring documentPath;  // folder\Profiles.xml
    int desktopWidth, desktopHeight;

private:
    void OpenDocument();
    void KeepAside(const std::string& nativePath, const char* reason);
    tinyxml2::XMLElement* Settings();

    Engine* engine;
    std::string nativePath_;
    bool saveBlocked_ = false;  // an unreadable document could not be kept aside
};
