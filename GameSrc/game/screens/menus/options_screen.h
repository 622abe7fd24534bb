// options_screen.h — COptionsScreen: the panel where the current player sets
// the music and effect volumes and the Mute, Cursor, Fullscreen and Hint
// switches. It is the view of the profile store: its controls edit the
// store's six settings in place, so it always shows the current player's.
// Volumes are heard while a slider is dragged and Mute acts at once; OK saves
// everything and applies the full-screen mode. Opens from the main menu and
// from the in-game menu.
#pragma once

#include <functional>

#include "engine/sprite.h"
#include "screens/menus/check_box.h"
#include "screens/menus/slider.h"
#include "shell/highlight_button.h"
#include "shell/message_box.h"

class BitmapFont;
class CProfiles;

// The authors screen as the options screen runs it (it opens from here).
struct AuthorsScreenHooks {
    std::function<void()> start;
    std::function<bool(float dt, float x, float y)> update;
    std::function<void()> draw;
};

class COptionsScreen {
public:
    static constexpr float PANEL_W = 440.0f, PANEL_H = 417.0f;
    static constexpr float PX = 512.0f - PANEL_W / 2;  // 292
    static constexpr float PY = 384.0f - PANEL_H / 2;  // 175.5
    static constexpr float FADE_RATE = 600.0f;        // alpha units per second
    static constexpr int GREY = 0x969696;             // controls that cannot change here

    // Controls bound to the profile store's settings; pictures and fonts from
    // the game's resource manager.
    explicit COptionsScreen(CProfiles& profiles);

    // Starts showing at alpha (the menus pass 0).
    void OpenOptions(float startAlpha);
    // True when the pointer is over a control.
    bool UpdateOptions(float dt, float x, float y);
    // True when OK closed the screen (the settings are saved by then).
    bool ClickOptions();
    void DrawOptions();

    CProfiles& profiles;
    AuthorsScreenHooks authors;
    // The left button's state (the engine's by default).
    std::function<bool()> leftButtonHeld;
    // Whether the engine runs without sound (the engine's by default).
    std::function<bool()> soundDisabled;

    Sprite panel;
    CCheckBox mute, cursor, fullscreen, hint;
    CSlider music, effect;
    CHighlightButton okButton, authorsButton;
    CMessageBox messageBox;
    float alpha = 255.0f;
    bool authorsOpen = false;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;

private:
    void ApplyAlpha();
    // The volumes heard now: the sliders', or silence while muted.
    void ApplyVolumes();
    void EffectVolumeChanged(int volume);
};
