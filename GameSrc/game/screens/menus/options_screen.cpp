// options_screen.cpp — the options panel.
#include "screens/menus/options_screen.h"

#include <algorithm>

#include "engine/bitmap_font.h"
#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "level/production/buildings.h"
#include "shell/game_globals.h"
#include "shell/music_player.h"
#include "shell/profiles.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"
#include "shell/colour.h"

namespace {

// Runs the options panel: a fade-in, four check boxes, two volume sliders, an OK button and a
// button to the authors screen. The controls hold pointers into CProfiles, so a change lands in
// the settings at once. UpdateOptions runs the hover tests and ClickOptions acts on their results,
// so an update has to come before a click. An open authors screen takes update, click and draw for
// itself, while an open message box takes update and click and is drawn over the panel.
constexpr uint32_t WHITE = 0xFFFFFF, BLACK = 0x000000;
constexpr float CAPTION_SCALE = 0.6f;
constexpr int BOX_ALIGN = TEXT_CENTER | TEXT_MIDDLE;

TexHandle Texture(const wchar_t* name) { return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr; }

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

}  // namespace

// Members are built in the order the header declares them, not the order of this list. The buttons
// read panel's texture, the other boxes read mute's and effect reads music's, so panel, mute and
// music must stay declared ahead of those that borrow from them.
COptionsScreen::COptionsScreen(CProfiles& profiles)
    : profiles(profiles),
      panel(Texture(L"options_bg_tex"), 1, 1, PANEL_W, PANEL_H),
      mute(PX + 77, PY + 197, &profiles.muteChecked, Texture(L"OptionsCheck_tex")),
      cursor(PX + 77, PY + 258, &profiles.cursorChecked, mute.mark.GetTexture()),
      fullscreen(PX + 228, PY + 197, &profiles.fullscreenChecked, mute.mark.GetTexture()),
      hint(PX + 228, PY + 258, &profiles.hintChecked, mute.mark.GetTexture()),
      music(PX + 209, PY + 90, &profiles.musicValue, Texture(L"OptionsSlider_tex")),
      effect(PX + 209, PY + 143, &profiles.effectValue, music.knob.GetTexture()),
      okButton(panel.GetTexture(), PX + 363, PY + 302, 442, 52, 50, 50, 1),
      authorsButton(panel.GetTexture(), PX + 129, PY + 360, 130, 429, 155, 52, 1) {
    // Both hooks look gEngine up at each call, so the engine may be absent here; without it they
    // answer false.
    leftButtonHeld = [] { return gEngine && gEngine->Input_GetKeyState(VK_LBUTTON_CODE); };
    soundDisabled = [] { return gEngine && gEngine->System_IsSoundDisabled(); };
    if (gResourceManager) {
        titleFont = gResourceManager->GetFont(L"title");
        textFont = gResourceManager->GetFont(L"text");
    }
}

void COptionsScreen::OpenOptions(float startAlpha) {
    // A start of 255 or more skips the fade, since UpdateOptions fades only below 255.
    alpha = std::clamp(startAlpha, 0.0f, 255.0f);
    ApplyAlpha();
    okButton.ResetHover();
    // Hovers left from an earlier opening must not take a click during the fade-in.
    authorsButton.ResetHover();
    for (CCheckBox* box : {&mute, &cursor, &fullscreen, &hint}) box->hovered = false;
    // A drag flag left set would let the knob follow the pointer again if the button were held.
    music.hovered = effect.hovered = music.dragging = effect.dragging = false;
    authorsOpen = false;
}

// Covers only the panel and the two buttons; DrawOptions colours the check marks, knobs and
// captions from alpha on each draw.
void COptionsScreen::ApplyAlpha() {
    const int a = static_cast<int>(alpha);
    panel.SetColor(RgbWithAlpha(WHITE, a));
    okButton.SetAlpha(a);
    authorsButton.SetAlpha(a);
}

void COptionsScreen::EffectVolumeChanged(int volume) {
    if (gSoundBoard) gSoundBoard->SetEffectVolume(volume);
    // The buildings get the volume only in the Level state, on top of the sound board.
    if (currentState == GameState::Level && gBuildings) gBuildings->SetEffectVolume(volume);
}

// Muting sends 0 but leaves the stored values alone, so unmuting brings the old volumes back. The
// cast drops the fraction: 70.6 is sent as 70.
void COptionsScreen::ApplyVolumes() {
    const bool muted = profiles.muteChecked;
    if (gMusicPlayer) gMusicPlayer->SetMusicVolume(muted ? 0 : static_cast<int>(profiles.musicValue));
    EffectVolumeChanged(muted ? 0 : static_cast<int>(profiles.effectValue));
}

bool COptionsScreen::UpdateOptions(float dt, float x, float y) {
    if (authorsOpen) return authors.update ? authors.update(dt, x, y) : false;
    if (alpha < 255.0f) {
        // From 0 the fade lasts 255 / 600, about 0.43 seconds; a frame of 0.05 s adds 30. Until it
        // ends no control is updated, so none becomes hovered.
        alpha = std::min(alpha + dt * FADE_RATE, 255.0f);
        ApplyAlpha();
        return false;
    }
    if (messageBox.IsOpen()) {
        messageBox.Update(dt, x, y);
        return false;
    }
    bool over = false;
    // Update stands left of || so that each box is updated even when an earlier one already
    // reported the pointer.
    for (CCheckBox* box : {&fullscreen, &mute, &cursor, &hint}) over = box->Update(dt, x, y) || over;
    // While muted the sliders are not updated, so their hover flags go stale; ClickOptions skips
    // them under the same condition.
    if (!profiles.muteChecked) {
        const bool held = leftButtonHeld && leftButtonHeld();
        // The volume follows the knob while it is dragged, also with the pointer off the band.
        if (music.Update(dt, x, y, held) || music.dragging) {
            // A drag with the pointer off the band changes the volume but does not count as being
            // over a control.
            over = over || music.hovered;
            if (gMusicPlayer) gMusicPlayer->SetMusicVolume(static_cast<int>(music.Value()));
        }
        if (effect.Update(dt, x, y, held) || effect.dragging) {
            over = over || effect.hovered;
            EffectVolumeChanged(static_cast<int>(effect.Value()));
        }
    }
    over = okButton.Update(dt, x, y) || over;
    over = authorsButton.Update(dt, x, y) || over;
    return over;
}

bool COptionsScreen::ClickOptions() {
    // Any click closes the authors screen and goes no further.
    if (authorsOpen) {
        authorsOpen = false;
        return false;
    }
    if (messageBox.IsOpen()) {
        messageBox.Click();
        return false;
    }
    // OK returns before the other controls are tried; true tells the caller to close the screen.
    if (okButton.Click() != NO_ANSWER) {
        profiles.SaveSettings();
        return true;
    }
    if (authorsButton.Click() != NO_ANSWER) {
        authorsOpen = true;
        if (authors.start) authors.start();
        return false;
    }
    if (!profiles.muteChecked) {
        // Both sliders get each press: Click sets dragging to hovered, so the one not under the
        // pointer stops.
        music.Click();
        effect.Click();
    }
    if (profiles.windowedAllowed) {
        fullscreen.Click();  // the mode itself changes at OK
    } else if (fullscreen.hovered) {
        messageBox.Show(Text(L"No_windowed_mode"));
    }
    // Without sound the mute setting cannot be changed here; a click on the box only explains why.
    if (soundDisabled && soundDisabled()) {
        if (mute.hovered) messageBox.Show(Text(L"Sound_card_disabled"));
    } else if (mute.Click()) {
        // Runs after the click because it reads muteChecked from the profile.
        ApplyVolumes();
    }
    cursor.Click();
    hint.Click();
    return false;
}

void COptionsScreen::DrawOptions() {
    if (authorsOpen) {
        if (authors.draw) authors.draw();
        return;
    }
    const int a = static_cast<int>(alpha);
    panel.Render(PX, PY);
    const uint32_t white = RgbWithAlpha(WHITE, a), grey = RgbWithAlpha(GREY, a);
    // Colours are set on each draw because the fade, windowedAllowed and the sound state can
    // change between frames.
    fullscreen.mark.SetColor(profiles.windowedAllowed ? white : grey);
    const bool silent = soundDisabled && soundDisabled();
    for (Sprite* s : {&mute.mark, &music.knob, &effect.knob}) s->SetColor(silent ? grey : white);
    cursor.mark.SetColor(white);
    hint.mark.SetColor(white);
    fullscreen.Draw();
    mute.Draw();
    cursor.Draw();
    hint.Draw();
    music.Draw();
    effect.Draw();
    okButton.Draw();
    authorsButton.Draw();

    if (titleFont) {
        titleFont->SetColor(white);
        PrintFitted(*titleFont, PX + 141, PY + 28, 150, 37, BOX_ALIGN, 1.0f, Text(L"Options"));
        PrintFitted(*titleFont, PX + 133, PY + 360, 150, 37, BOX_ALIGN, 1.0f, Text(L"Authors"));
    }
    if (textFont) {
        textFont->SetColor(RgbWithAlpha(BLACK, a));
        PrintFitted(*textFont, PX + 40, PY + 86, 125, 40, TEXT_RIGHT, CAPTION_SCALE, Text(L"Music"));
        PrintFitted(*textFont, PX + 40, PY + 137, 125, 40, TEXT_RIGHT, CAPTION_SCALE, Text(L"Effects"));
        PrintFitted(*textFont, PX + 102, PY + 182, 100, 30, TEXT_LEFT, CAPTION_SCALE, Text(L"Mute"));
        PrintFitted(*textFont, PX + 102, PY + 244, 100, 30, TEXT_LEFT, CAPTION_SCALE, Text(L"Cursor"));
        PrintFitted(*textFont, PX + 250, PY + 182, 100, 30, TEXT_LEFT, CAPTION_SCALE, Text(L"Fullscreen"));
        PrintFitted(*textFont, PX + 250, PY + 244, 100, 30, TEXT_LEFT, CAPTION_SCALE, Text(L"Hint"));
        // Back to opaque white, so that black with this panel's alpha does not stay in a font that
        // came from the resource manager.
        textFont->SetColor(0xFFFFFFFF);
    }
    if (messageBox.IsOpen()) messageBox.Draw();
}
