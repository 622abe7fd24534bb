// building.h — CBuilding: one production building on its lot. It starts as
// an empty lot for sale (level 0) or already built (levels 1..3); a worker
// builds or upgrades it behind a construction site. A built building makes
// its recipe's output from its inputs on request: the level is the batch
// size. Outputs that find no room in the warehouse wait beside it as a pile
// that spoils after the blight time. CBuilding keeps the state and draws
// itself; CBuildings (buildings.h) brings in workers, warehouse and money.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "level/building_catalog.h"
#include "level/production/building_info_box.h"
#include "level/production/construction_site.h"
#include "level/product_popup.h"
#include "level/production/production_timer.h"
#include "level/production/upgrade_marker.h"

class CBuilding {
public:
    static constexpr int MAX_LEVEL = 3;
    static constexpr int CREW_SLOTS = 4;
    static constexpr int NO_WORKER = -1;
    static constexpr int LOT_PICTURES = 5;  // "level_0_1_tex" .. "level_0_5_tex"
    // The pictures of levels 1..3, and of the empty lot.
    static constexpr int PICTURE_FRAMES = 30;
    static constexpr float PICTURE_FPS = 24.0f;
    static constexpr float PICTURE_SIZE = 160.0f, PICTURE_HOT = 80.0f;
    // A run loops frames 1..25; once the time is up it goes on from frame 24
    // through 25..29 and is done at 29.
    static constexpr int RUN_FIRST_FRAME = 1, RUN_LOOP_LAST = 25;
    static constexpr int RUN_FINISH_FROM = 24, RUN_DONE_FRAME = 29;
    // Answers of MarkerClick and BuildingClick.
    static constexpr int CLICK_NOTHING = 0;
    static constexpr int MARKER_UPGRADE = 1, MARKER_NO_MONEY = 2;
    static constexpr int RUN_REQUESTED = 1, COLLECT_PILE = 5;
    static constexpr float MARKER_CLICK_STEP = 0.1f;  // the marker's animation jumps on a click
    // Hovering and hints.
    static constexpr float HOVER_RANGE = 70.0f;        // from the level anchor, in x and in y
    static constexpr float INFO_DELAY = 0.5f;
    static constexpr float INFO_FADE_RATE = 510.0f;    // alpha units per second: 0.5 s to full
    static constexpr float MARKER_HINT_DELAY = 0.75f;
    static constexpr float MARKER_HINT_X = 60.0f, MARKER_HINT_Y = -10.0f;
    static constexpr float MARKER_HINT_MAX_X = 811.0f;
    // The recipe chooser: icons in a row above the building.
    static constexpr float CHOOSER_X = -40.0f, CHOOSER_Y = -70.0f, CHOOSER_STEP = 60.0f;
    static constexpr float CHOOSER_RANGE = 24.0f;
    static constexpr float CHOOSER_DIM = 200.0f;       // alpha of the icons not under the pointer
    // Icons: the product sheet "type_tex" and its shadow "type_shad_tex".
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr int ICON_FRAMES = 60;
    static constexpr float PILE_RANGE = ICON_SIZE / 2;
    static constexpr float PILE_STACK_STEP = 6.0f;     // each further unit lies up and right
    static constexpr int PILE_STACK_MAX = 3;
    // The lot sign "buildinfo_tex" with the output's icon on it.
    static constexpr float SIGN_SIZE = 64.0f;
    static constexpr float SIGN_ICON_SCALE = 0.7f, SIGN_ICON_RISE = 4.0f;
    static constexpr float SECOND_SIGN_X = 64.0f, SECOND_SIGN_Y = 8.0f;
    // Missing inputs blink over the building.
    static constexpr int MAX_BLINKS = 4;
    static constexpr float BLINK_RATE = 1020.0f;       // alpha units per second
    static constexpr float MISSING_ICON_SCALE = 0.6f, MISSING_ICON_STEP = 30.0f;
    // The spoiling pile pulses during the second half of the blight time.
    static constexpr float PULSE_LOW = 50.0f, PULSE_HIGH = 250.0f;
    static constexpr float PULSE_RATE = 2000.0f;
    // The walking worker's mark "choose_for_do_tex" bobs over the building.
    static constexpr float MARK_SIZE = 32.0f, MARK_HOT_X = -30.0f, MARK_HOT_Y = -45.0f;
    static constexpr float BOB_HEIGHT = 4.0f, BOB_RATE = 6.0f;  // pixels, radians per second
    // Positional sound.
    static constexpr float SOUND_SILENT_BEYOND = 349.0f, SOUND_FULL_WITHIN = 40.0f;
    static constexpr float SOUND_FULL_PERCENT = 80.0f;
    static constexpr float SOUND_FALLOFF = 3.1f, SOUND_FALLOFF_SCALE = 0.8f;
    static constexpr float SCREEN_CENTRE_X = 512.0f, PAN_RANGE = 100.0f;

    enum class Job { None, Build, Produce };

    // A building of kind at level (0..3) standing at (x, y), served at the
    // way-graph point. The work time is the kind's divided by workingSpeed.
    // Pictures come from the game's resource manager; the work sounds are
    // loaded through engine (null: silent).
    CBuilding(const BuildingType& kind, int level, float x, float y, int point, float workingSpeed, Engine* engine);
    ~CBuilding();
    CBuilding(const CBuilding&) = delete;
    CBuilding& operator=(const CBuilding&) = delete;

    // Answers to a left click; see the constants above.
    int MarkerClick(int money);
    int BuildingClick();
    // The worker has arrived: the run starts.
    void StartRun();
    // The construction starts at the site point.
    void StartConstruction();
    // The site is done: its sound stops.
    void FinishConstruction();
    // Takes a new level: its picture, its sound and the marker's next price.
    void SetLevel(int newLevel);
    // The empty lot's picture, 1..5.
    void SetLotPicture(int number);
    int CrewCount() const;
    void SetCrew(int slot, int worker);
    void SetOutputCount(int n) { outputCount = n; }
    // n units wait beside the building (0: no pile); the blight starts again.
    void ShowPile(int n);
    // The output's icon rises with n units.
    void PopUp(int n);
    // One flag per input of the current recipe; any raised flag blinks.
    void FlagMissing(const std::array<bool, BuildingRecipe::MAX_INPUTS>& flags);

    // Hover, marker, chooser and info box with the frame's pointer; true
    // when the pointer is on something clickable here.
    bool UpdateHover(float dt, float mx, float my);
    // The running production: true in the frame the run is done.
    bool UpdateRun(float dt);
    // The pile's blight: true in the frame it spoils.
    bool UpdatePile(float dt);
    // Blinking, pop-up and the building's sounds.
    void UpdateEffects(float dt, float mx, float my, int effectVolume);

    void Draw();
    void DrawInfo(float alpha);

    const BuildingRecipe& CurrentRecipe() const { return kind.recipes[currentRecipe]; }
    float LevelAnchorX() const { return levelAnchors[level][0]; }
    float LevelAnchorY() const { return levelAnchors[level][1]; }
    int Price() const { return level < MAX_LEVEL ? kind.prices[level] : 0; }
    bool OverPile(float mx, float my) const;
    // The sound's volume in percent of the effect volume at a distance from the pointer.
    static float PositionalPercent(float distance);
    static int Pan(float x);

    BuildingType kind;
    int level = 0;
    int point = 0;
    float x = 0.0f, y = 0.0f;
    float levelAnchors[MAX_LEVEL + 1][2] = {};
    float siteX = 0.0f, siteY = 0.0f;
    float pileX = 0.0f, pileY = 0.0f;
    float signX = 0.0f, signY = 0.0f;
    float timerX = 0.0f, timerY = 0.0f;
    float missingX = 0.0f, missingY = 0.0f;

    int lotPicture = 1;  // 1..LOT_PICTURES
    int currentRecipe = 0;
    bool chooserOpen = false;
    int hoveredRecipe = -1;

    float workTime = 0.0f;
    float remaining = 0.0f;
    float blightTime = 0.0f;
    float waitingTime = 0.0f;
    int outputCount = 0;
    bool working = false;
    bool done = false;
    bool pileWaiting = false;
    int runFrame = 0;
    bool finishing = false;  // the run's time is up; the last frames play
    float frameTimer = 0.0f;

    std::array<int, CREW_SLOTS> crew{NO_WORKER, NO_WORKER, NO_WORKER, NO_WORKER};
    bool busy = false;
    Job job = Job::None;
    int paidPrice = 0;  // what the construction under way cost
    bool maxLevel = false;

    std::array<bool, BuildingRecipe::MAX_INPUTS> missing{};
    int blinks = MAX_BLINKS;  // blinks done; MAX_BLINKS: not blinking
    float blinkAlpha = 0.0f;
    bool blinkRising = true;

    float pulse = PULSE_HIGH;
    bool pulseRising = false;

    bool hovered = false;
    float hoverTime = 0.0f;
    float infoAlpha = 0.0f;
    float bobTime = 0.0f;

    std::array<std::unique_ptr<Animation>, MAX_LEVEL + 1> pictures;  // index = level; 0 unused
    Sprite lot;
    Sprite sign;
    Sprite shadow;
    Sprite mark;
    Animation icons;
    CUpgradeMarker marker;
    CProductionTimer timer;
    CConstructionSite site;
    CProductPopup popup;
    CBuildingInfoBox infoBox;

    Engine* engine = nullptr;
    EffectHandle constructionSound = 0;
    std::array<EffectHandle, MAX_LEVEL + 1> workSounds{};  // index = level; 0 unused
    ChannelHandle constructionChannel = 0;
    ChannelHandle workChannel = 0;

private:
    void LoadLevelResources();
    void StopSounds();
    void StopSound(ChannelHandle* channel);
    void StartSound(EffectHandle effect, ChannelHandle* channel);
    void DrawIcon(int type, float centreX, float centreY, float scale, float alpha, bool withShadow);
    void DrawLotSigns();
    void DrawPile();
    void DrawMissing();
    void DrawChooser();
    bool ChooserIconAt(int recipe, float mx, float my) const;
};
