// building.cpp — one building: its clicks, its run, its pile and its looks.
#include "level/production/building.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resource_manager.h"
#include "level/level_pictures.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "shell/colour.h"

namespace {

// Keeps the state of one building and draws it. The click methods change little themselves: they
// answer with a code, and the caller then starts the construction or the run. UpdateRun reports
// the end of a run, ShowPile lays out what is left over, and UpdatePile reports when that spoils.
// The flags working, pileWaiting and busy decide which clicks count; busy is only read here and is
// set by the caller. Clicks rely on the hover state left by the last UpdateHover.
constexpr float STILL = 1.0f;  // the icon sheet is cells, never played
const wchar_t* const SOUND_FOLDER = L"resource\\Data\\Sounds\\build\\";

bool Within(float a, float b, float range) { return std::fabs(a - b) <= range; }

}  // namespace

// The level is clamped before anything else uses it, because it indexes the anchors, pictures and
// sounds. All offsets of the kind become screen positions once, here, so changing x or y later
// would not move the parts.
CBuilding::CBuilding(const BuildingType& kindIn, int levelIn, float xIn, float yIn, int pointIn, float workingSpeed,
                     Engine* engineIn)
    : kind(kindIn),
      level(std::clamp(levelIn, 0, MAX_LEVEL)),
      point(pointIn),
      x(xIn),
      y(yIn),
      lot(GameTexture(L"level_0_1_tex"), 0.0f, 0.0f, PICTURE_SIZE, PICTURE_SIZE),
      sign(GameTexture(L"buildinfo_tex"), 0.0f, 0.0f, SIGN_SIZE, SIGN_SIZE),
      shadow(GameTexture(L"type_shad_tex"), 0.0f, 0.0f, ICON_SIZE, ICON_SIZE),
      mark(GameTexture(L"choose_for_do_tex"), 0.0f, 0.0f, MARK_SIZE, MARK_SIZE),
      icons(GameTexture(L"type_tex"), ICON_FRAMES, STILL, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE),
      engine(engineIn) {
    const BuildingOffsets& o = kind.offsets;
    // Level 1 has no offset of its own: its picture stands exactly at (x, y).
    const BuildingOffsets::Point levelOffsets[MAX_LEVEL + 1] = {o.level0, {0, 0}, o.level2, o.level3};
    for (int i = 0; i <= MAX_LEVEL; ++i) {
        levelAnchors[i][0] = x + levelOffsets[i].x;
        levelAnchors[i][1] = y + levelOffsets[i].y;
    }
    siteX = x + o.construct.x, siteY = y + o.construct.y;
    pileX = x + o.done.x, pileY = y + o.done.y;
    signX = x + o.buildInfo.x, signY = y + o.buildInfo.y;
    timerX = x + o.progress.x, timerY = y + o.progress.y;
    missingX = x + o.noProduct.x, missingY = y + o.noProduct.y;
    marker.SetPosition(x + o.up.x, y + o.up.y);

    // A higher speed shortens the run: 10 seconds at speed 1.25 become 8. The speed must not be
    // zero.
    workTime = kind.workTime / workingSpeed;
    blightTime = kind.blightTime;
    remaining = workTime;
    lot.SetHotSpot(PICTURE_HOT, PICTURE_HOT);
    shadow.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
    icons.SetHotSpot(ICON_SIZE / 2, ICON_SIZE / 2);
    mark.SetHotSpot(MARK_HOT_X, MARK_HOT_Y);
    if (gResourceManager) constructionSound = gResourceManager->GetSoundEffect(L"construction_snd", 0);
    // Loading comes first, since SetLevel resets the frame of the picture loaded for this level.
    LoadLevelResources();
    SetLevel(level);
}

// The channels stop before their effects are freed. Only the work sounds are freed, as they were
// loaded here; the construction sound came from the resource manager.
CBuilding::~CBuilding() {
    StopSounds();
    if (!engine) return;
    for (EffectHandle& sound : workSounds)
        if (sound) engine->Effect_Free(sound);
}

// The pictures and work sounds of this level and the ones still to come.
void CBuilding::LoadLevelResources() {
    // Lower levels are skipped because a building only moves up. A kind named mill at level 2
    // loads mill_tex_2 and mill_tex_3, and the sounds mill2.ogg and mill3.ogg from its own folder.
    for (int k = std::max(level, 1); k <= MAX_LEVEL; ++k) {
        const std::wstring picture = kind.name + L"_tex_" + std::to_wstring(k);
        pictures[k] = LoadLevelAnimation(
            picture.c_str(), {PICTURE_FRAMES, PICTURE_FPS, PICTURE_SIZE, PICTURE_SIZE, PICTURE_HOT, PICTURE_HOT});
        if (engine && !workSounds[k]) {
            // A missing sound file only leaves the building silent.
            const std::wstring file = SOUND_FOLDER + kind.name + L"\\" + kind.name + std::to_wstring(k) + L".ogg";
            workSounds[k] = engine->Effect_Load(file.c_str());
        }
    }
}

void CBuilding::SetLevel(int newLevel) {
    level = std::clamp(newLevel, 0, MAX_LEVEL);
    // The work sound belongs to the old level; a construction under way goes on sounding.
    StopSound(&workChannel);
    maxLevel = level == MAX_LEVEL;
    // Price reads the new level, so this must follow the assignment above. At the top level it
    // gives 0.
    marker.price = Price();
    if (pictures[level]) pictures[level]->SetFrame(0);
    runFrame = 0;
}

void CBuilding::SetLotPicture(int number) {
    lotPicture = std::clamp(number, 1, LOT_PICTURES);
    lot.SetTexture(GameTexture((L"level_0_" + std::to_wstring(lotPicture) + L"_tex").c_str()));
    lot.SetTextureRect(0.0f, 0.0f, PICTURE_SIZE, PICTURE_SIZE);
}

// Takes no money; the caller does that on MARKER_UPGRADE. Having exactly the price is enough. A
// building that is running, busy or has a pile waiting can't be upgraded.
int CBuilding::MarkerClick(int money) {
    if (!marker.hovered || level >= MAX_LEVEL || working || pileWaiting || busy) return CLICK_NOTHING;
    if (money < Price()) return MARKER_NO_MONEY;
    marker.sign.Update(MARKER_CLICK_STEP);
    // Dropping the hover means a further click counts only after UpdateHover has found the pointer
    // on the marker again.
    marker.hovered = false;
    marker.hoverTime = 0.0f;
    return MARKER_UPGRADE;
}

// The marker wins where it overlaps the building, so one click never does both.
int CBuilding::BuildingClick() {
    if (level == 0 || !hovered || marker.hovered || !site.done || busy) return CLICK_NOTHING;
    if (working) return CLICK_NOTHING;
    // Tested before any recipe is chosen: the pile is drawn with the current recipe's output, so
    // that recipe must not change while the pile waits.
    if (pileWaiting) return COLLECT_PILE;
    if (kind.recipeCount == 0) return CLICK_NOTHING;
    if (kind.recipeCount == 1) {
        currentRecipe = 0;
        remaining = workTime;
        return RUN_REQUESTED;
    }
    // With several recipes the first click opens the chooser and the second picks. The second
    // click closes it even when it hits no icon.
    if (!chooserOpen) {
        chooserOpen = true;
        return CLICK_NOTHING;
    }
    chooserOpen = false;
    if (hoveredRecipe < 0) return CLICK_NOTHING;
    currentRecipe = hoveredRecipe;
    hoveredRecipe = -1;
    remaining = workTime;
    return RUN_REQUESTED;
}

void CBuilding::StartRun() {
    remaining = workTime;
    working = true;
    done = false;
    finishing = false;
    // Frame 0 is the picture at rest, so the run begins at 1.
    runFrame = RUN_FIRST_FRAME;
    frameTimer = 0.0f;
    if (level >= 1) StartSound(workSounds[level], &workChannel);
}

void CBuilding::StartConstruction() {
    site.Start(siteX, siteY);
    StartSound(constructionSound, &constructionChannel);
}

int CBuilding::CrewCount() const {
    return static_cast<int>(std::count_if(crew.begin(), crew.end(), [](int w) { return w != NO_WORKER; }));
}

void CBuilding::SetCrew(int slot, int worker) {
    if (slot >= 0 && slot < CREW_SLOTS) crew[slot] = worker;
}

// Zero or a negative count removes the pile.
void CBuilding::ShowPile(int n) {
    outputCount = std::max(n, 0);
    pileWaiting = outputCount > 0;
    done = pileWaiting;
    waitingTime = 0.0f;
    pulse = PULSE_HIGH;
    pulseRising = false;
}

// The icon is the current recipe's output, so call this before another recipe is picked.
void CBuilding::PopUp(int n) { popup.Start(CurrentRecipe().output, n, pileX, pileY); }

void CBuilding::FlagMissing(const std::array<bool, BuildingRecipe::MAX_INPUTS>& flags) {
    missing = flags;
    // With no flag raised, a blink under way keeps counting but has nothing left to draw.
    if (std::none_of(missing.begin(), missing.end(), [](bool m) { return m; })) return;
    // One blink takes 0.25 s up and 0.25 s down, so the four last 2 seconds.
    blinks = 0;
    blinkAlpha = 0.0f;
    blinkRising = true;
}

bool CBuilding::OverPile(float mx, float my) const {
    return pileWaiting && Within(mx, pileX, PILE_RANGE) && Within(my, pileY, PILE_RANGE);
}

bool CBuilding::ChooserIconAt(int recipe, float mx, float my) const {
    return Within(mx, x + CHOOSER_X + CHOOSER_STEP * recipe, CHOOSER_RANGE) && Within(my, y + CHOOSER_Y, CHOOSER_RANGE);
}

// The chooser is tested before the marker, because an icon under the pointer switches the marker
// off. Leaving both the building and the icons closes the chooser.
bool CBuilding::UpdateHover(float dt, float mx, float my) {
    hovered = (Within(mx, LevelAnchorX(), HOVER_RANGE) && Within(my, LevelAnchorY(), HOVER_RANGE)) || OverPile(mx, my);
    hoveredRecipe = -1;
    if (chooserOpen) {
        for (int i = 0; i < kind.recipeCount && hoveredRecipe < 0; ++i)
            if (ChooserIconAt(i, mx, my)) hoveredRecipe = i;
        // The icons stand partly outside the building: over one, the building still counts as hovered.
        if (hoveredRecipe >= 0) hovered = true;
        if (!hovered) chooserOpen = false;
    }
    // The open chooser's icons are drawn over the upgrade marker: over an icon,
    // the click picks the recipe and never buys an upgrade.
    const bool markerShown = level < MAX_LEVEL && !busy && hoveredRecipe < 0;
    if (markerShown) {
        marker.Update(dt, mx, my);
    } else {
        // A hover left over from an earlier frame would let MarkerClick answer for a hidden
        // marker.
        marker.hovered = false;
        marker.hoverTime = 0.0f;
    }
    if (marker.hovered && marker.hoverTime > MARKER_HINT_DELAY && gTooltipBox && gTexts) {
        const float hintX = std::min(marker.x + MARKER_HINT_X, MARKER_HINT_MAX_X);
        gTooltipBox->Show(hintX, marker.y + MARKER_HINT_Y, gTexts->GetText(level == 0 ? L"Build" : L"UpgradeBuild"));
    }

    hoverTime = hovered ? hoverTime + dt : 0.0f;
    const bool infoShown = hovered && hoverTime >= INFO_DELAY;
    infoAlpha = std::clamp(infoAlpha + (infoShown ? INFO_FADE_RATE : -INFO_FADE_RATE) * dt, 0.0f, 255.0f);
    // An empty lot is clickable only through its marker.
    return (hovered && level > 0 && !working) || marker.hovered;
}

// The clock and the picture run side by side: remaining counts the work, frameTimer steps the
// animation. The run ends with the animation, about 0.2 to 1.2 seconds after the work time is up,
// depending on the frame shown at that moment.
bool CBuilding::UpdateRun(float dt) {
    if (!working) return false;
    if (remaining > 0.0f) remaining = std::max(remaining - dt, 0.0f);
    frameTimer += dt;
    const float secondsPerFrame = 1.0f / PICTURE_FPS;
    // A long dt steps several picture frames, so the animation keeps its speed when the game is
    // slow.
    while (frameTimer >= secondsPerFrame) {
        frameTimer -= secondsPerFrame;
        if (finishing) {
            if (++runFrame < RUN_DONE_FRAME) continue;
            working = finishing = false;
            done = true;
            runFrame = 0;
            StopSounds();
            return true;
        }
        // The ending starts only from frame 24, so the loop never jumps. If the time runs out at
        // frame 10, the picture plays on to 24, then through 25 to 29.
        if (remaining <= 0.0f && runFrame == RUN_FINISH_FROM) {
            finishing = true;
            runFrame = RUN_LOOP_LAST;
        } else {
            runFrame = runFrame >= RUN_LOOP_LAST ? RUN_FIRST_FRAME : runFrame + 1;
        }
    }
    return false;
}

bool CBuilding::UpdatePile(float dt) {
    if (!pileWaiting) return false;
    // The count is cleared before the answer, so the caller can't read afterwards how many units
    // spoiled.
    if (waitingTime + dt >= blightTime) {
        outputCount = 0;
        done = pileWaiting = false;
        waitingTime = 0.0f;
        return true;
    }
    waitingTime += dt;
    const float half = blightTime / 2;
    if (waitingTime > half) {
        // Faster and faster as the end nears.
        const float step = (waitingTime - half) * PULSE_RATE / blightTime * dt;
        pulse += pulseRising ? step : -step;
        if (pulse >= PULSE_HIGH) pulse = PULSE_HIGH, pulseRising = false;
        if (pulse <= PULSE_LOW) pulse = PULSE_LOW, pulseRising = true;
    }
    return false;
}

float CBuilding::PositionalPercent(float distance) {
    if (distance > SOUND_SILENT_BEYOND) return 0.0f;
    if (distance <= SOUND_FULL_WITHIN) return SOUND_FULL_PERCENT;
    // Falls in a straight line from 80 at distance 40, through 40 at 195, to about 0.3 at 349, so
    // the cut to silence can't be heard.
    return SOUND_FULL_PERCENT - (distance - SOUND_FULL_WITHIN) / SOUND_FALLOFF * SOUND_FALLOFF_SCALE;
}

int CBuilding::Pan(float atX) {
    // The screen centre gives 0 and x = 256 gives -50; places off the screen stay at the limits.
    return static_cast<int>(std::clamp((atX - SCREEN_CENTRE_X) / SCREEN_CENTRE_X * PAN_RANGE, -PAN_RANGE, PAN_RANGE));
}

void CBuilding::UpdateEffects(float dt, float mx, float my, int effectVolume) {
    if (blinks < MAX_BLINKS) {
        blinkAlpha += (blinkRising ? BLINK_RATE : -BLINK_RATE) * dt;
        if (blinkAlpha >= 255.0f) blinkAlpha = 255.0f, blinkRising = false;
        if (blinkAlpha <= 0.0f) {
            blinkAlpha = 0.0f;
            blinkRising = true;
            ++blinks;
        }
    }
    popup.Update(dt);
    bobTime += dt;
    // Blinking, pop-up and bobbing are already advanced, so a building without sound still
    // animates.
    if (!engine) return;
    const float distance = std::hypot(mx - LevelAnchorX(), my - LevelAnchorY());
    // Near the pointer, an effect volume of 50 gives 80 * 50 / 100 = 40.
    const int volume = static_cast<int>(PositionalPercent(distance) * std::clamp(effectVolume, 0, 100) / 100.0f);
    const int pan = Pan(LevelAnchorX());
    for (ChannelHandle channel : {constructionChannel, workChannel}) {
        if (!channel) continue;
        engine->Channel_SetVolume(channel, volume);
        engine->Channel_SetPanning(channel, pan);
    }
}

void CBuilding::StartSound(EffectHandle effect, ChannelHandle* channel) {
    if (!engine || !effect) return;
    // The handle is about to be overwritten, and without it the old sound could no longer be
    // stopped.
    if (*channel) engine->Channel_Stop(*channel);
    // Silent until the first update places it by the pointer.
    *channel = engine->Effect_PlayEx(effect, 0, Pan(LevelAnchorX()), 1.0f, true);
}

void CBuilding::StopSound(ChannelHandle* channel) {
    if (engine && *channel) engine->Channel_Stop(*channel);
    *channel = 0;
}

void CBuilding::StopSounds() {
    StopSound(&constructionChannel);
    StopSound(&workChannel);
}

void CBuilding::FinishConstruction() { StopSound(&constructionChannel); }

// One sheet serves all icons, so frame and colour are set anew for each. A type outside the sheet
// draws nothing, not even its shadow.
void CBuilding::DrawIcon(int type, float centreX, float centreY, float scale, float alpha, bool withShadow) {
    if (type < 0 || type >= ICON_FRAMES) return;
    if (withShadow && shadow.GetTexture()) {
        shadow.SetColor(WhiteWithAlpha(alpha));
        shadow.RenderEx(centreX, centreY, 0.0f, scale);
    }
    if (!icons.GetTexture()) return;
    icons.SetFrame(type);
    icons.SetColor(WhiteWithAlpha(alpha));
    icons.RenderEx(centreX, centreY, 0.0f, scale);
}

// Drawn from back to front: the building stands between the two halves of the site, and the pile,
// marker, chooser and pop-up lie over it.
void CBuilding::Draw() {
    site.DrawBack();
    if (level == 0) {
        RenderPicture(&lot, LevelAnchorX(), LevelAnchorY());
    } else if (Animation* picture = pictures[level].get()) {
        picture->SetFrame(runFrame);
        RenderPicture(picture, LevelAnchorX(), LevelAnchorY());
    }
    site.DrawFront();
    if (level == 0) DrawLotSigns();
    if (busy && !working && !site.Running()) {
        // A worker is on the way.
        RenderPicture(&mark, LevelAnchorX(), LevelAnchorY() + BOB_HEIGHT * std::sin(bobTime * BOB_RATE));
    }
    DrawPile();
    DrawMissing();
    if (working) timer.Draw(timerX, timerY, remaining, workTime);
    if (level < MAX_LEVEL && !busy && marker.sign.GetTexture()) marker.Draw();
    DrawChooser();
    if (popup.icon.GetTexture()) popup.Draw();
}

void CBuilding::DrawLotSigns() {
    for (int i = 0; i < std::min(kind.recipeCount, 2); ++i) {
        const float left = signX + SECOND_SIGN_X * i, top = signY + SECOND_SIGN_Y * i;
        RenderPicture(&sign, left, top);
        // The first sign shows the current recipe, which stays 0 on a lot because BuildingClick
        // ignores level 0. The two signs therefore show recipes 0 and 1.
        const int recipe = i == 0 ? currentRecipe : 1;
        DrawIcon(kind.recipes[recipe].output, left + SIGN_SIZE / 2, top + SIGN_SIZE / 2 - SIGN_ICON_RISE,
                 SIGN_ICON_SCALE, 255.0f, false);
    }
}

void CBuilding::DrawPile() {
    if (!pileWaiting) return;
    const float alpha = waitingTime > blightTime / 2 ? pulse : 255.0f;
    // Five units show as three icons, shifted by 0, 6 and 12 pixels.
    const int shown = std::min(outputCount, PILE_STACK_MAX);
    for (int i = 0; i < shown; ++i)
        DrawIcon(CurrentRecipe().output, pileX + PILE_STACK_STEP * i, pileY - PILE_STACK_STEP * i, 1.0f, alpha, true);
}

void CBuilding::DrawMissing() {
    if (blinks >= MAX_BLINKS) return;
    const BuildingRecipe& recipe = CurrentRecipe();
    float atX = missingX;
    for (int k = 0; k < recipe.inputCount; ++k) {
        // Inputs in stock take no place in the row: if only the second and third are missing, they
        // stand at missingX and missingX + 30.
        if (!missing[k]) continue;
        DrawIcon(recipe.inputs[k], atX, missingY, MISSING_ICON_SCALE, blinkAlpha, false);
        atX += MISSING_ICON_STEP;
    }
}

void CBuilding::DrawChooser() {
    if (!chooserOpen) return;
    // The places must match those in ChooserIconAt, or clicks would pick a different icon from the
    // one shown.
    for (int i = 0; i < kind.recipeCount; ++i)
        DrawIcon(kind.recipes[i].output, x + CHOOSER_X + CHOOSER_STEP * i, y + CHOOSER_Y, 1.0f,
                 i == hoveredRecipe ? 255.0f : CHOOSER_DIM, true);
}

void CBuilding::DrawInfo(float alpha) {
    std::wstring line;
    if (gTexts) {
        if (level == 0) {
            line = gTexts->GetText(L"Need_to_build");
        } else {
            line = gTexts->GetText(L"Level");
            line += L" " + std::to_wstring(level);
        }
    }
    // The opacity is the caller's argument; infoAlpha is not applied here. Without gTexts the box
    // gets an empty line.
    infoBox.Draw(LevelAnchorX(), LevelAnchorY(), kind, line, currentRecipe, alpha);
}
