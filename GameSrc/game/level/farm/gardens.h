// gardens.h — CGardens: the level's four sloping rows of five seed beds. A
// row is bought before use; the player sows empty beds in sowing mode and
// asks for ripe crops to be picked outside it; each row's gardener walks to
// the beds to do both. Crops grow through three timed stages and stay ripe
// until picked; a picked crop goes to the warehouse as one unit.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "engine/frame_animation.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "level/farm/gardener.h"
#include "level/product_catalog.h"
#include "level/product_popup.h"
#include "level/production/upgrade_marker.h"

class CCursorMessage;
class CMissionGoals;
class CMoneyCounter;
class CSeedShop;
class CStatusPanel;

// The warehouse as the gardens see it: room for one more unit, and storing it.
struct GardenWarehouse {
    std::function<bool(ProductType)> fitsOne;
    std::function<void(ProductType)> addOne;
};

struct SeedBed {
    bool waiting = false;         // the gardener has been asked to come
    bool pickRequested = false;
    bool growing = false;
    int pickedType = -1;          // picked and not yet delivered
    float x = 0.0f, y = 0.0f;
    int cropType = -1;            // seed type sown, -1 empty
    int stage = 0;                // 0..4, 4 = ripe
    float stageTimer = 0.0f;
    // The crop's animation, driven by its own frame clock.
    float cropFrame = 0.0f;       // current frame (fractional while playing)
    bool cropPlaying = false;
    float cropFps = 0.0f;
    int cropDirection = 1;        // the ripe loop goes back and forth
    bool cropShown = false;
    std::unique_ptr<ParticleSystem> ripeEffect;
    std::unique_ptr<CProductPopup> popup;
};

// One task of a row's gardener.
struct GardenTask {
    int bed;
    bool sow;  // else pick
};

struct GardenRow {
    static constexpr int BEDS = 5;
    float stageTime = 2.5f;
    int price = 0;
    CGardener gardener;
    bool open = false;
    int hoveredBed = -1;
    float originX = 0.0f, originY = 0.0f;
    std::array<SeedBed, BEDS> beds;
    std::deque<GardenTask> tasks;
    CUpgradeMarker buyButton;
};

class CGardens {
public:
    static constexpr int ROWS = 4;
    static constexpr int BEDS = GardenRow::BEDS;
    static constexpr int SEED_TYPES = 17;
    static constexpr float ROW_X = 57.0f, ROW_STEP_X = -24.0f;
    static constexpr float ROW_Y = 125.0f, ROW_STEP_Y = 49.0f;
    static constexpr float BED_STEP = 42.0f;
    static constexpr float SLOPE_DEGREES = 12.0f;
    static constexpr float DEFAULT_STAGE_TIME = 2.5f;
    static constexpr float HOME_DISTANCE = 210.0f;       // along the row to the gardener's home
    static constexpr float BUY_X = 225.0f, BUY_Y = 15.0f;  // buy button: x offset, y below the row's slope
    static constexpr float BUY_SLOPE_DISTANCE = 210.0f;
    static constexpr float BUY_LETTER_SPACING = 0.15f;
    static constexpr float HINT_DELAY = 0.75f;
    static constexpr float HINT_X = 60.0f, HINT_Y = -10.0f;
    // Bed geometry relative to the bed's point.
    static constexpr float HOVER_LEFT = 29.0f, HOVER_RIGHT = 72.0f;
    static constexpr float SOW_HOVER_TOP = 50.0f, PICK_HOVER_TOP = 35.0f, HOVER_BOTTOM = 82.0f;
    static constexpr float RIPE_EFFECT_X = 50.0f, RIPE_EFFECT_Y = 57.0f;
    static constexpr float GARDENER_X = 3.0f, GARDENER_Y = -10.0f;
    // The crop is drawn with its base where the bed shows on the ground: the
    // centre of the hover box near its bottom, under the gardener's hands.
    static constexpr float CROP_X = 50.0f, CROP_Y = 70.0f;
    static constexpr float CROP_HOT_X = 52.0f, CROP_HOT_Y = 71.0f;
    static constexpr float POPUP_X = 50.0f, POPUP_Y = 30.0f;
    static constexpr float HIGHLIGHT_X = 28.0f, HIGHLIGHT_Y = 50.0f;
    static constexpr float HIGHLIGHT_WIDTH = 45.0f, HIGHLIGHT_HEIGHT = 32.0f;
    static constexpr float MARKER_SIZE = 32.0f, MARKER_HOT_X = -30.0f, MARKER_HOT_Y = -45.0f;
    // Crop frames: three growth steps, then the ripe loop.
    static constexpr int CROP_FRAMES = 26;
    static constexpr int SPROUT_FRAME = 3, YOUNG_FRAME = 6, GROWN_FRAME = 9, LAST_FRAME = 25;
    static constexpr float GROWTH_FPS = 12.0f;
    static constexpr float RIPE_FPS_MIN = 12.0f, RIPE_FPS_MAX = 13.5f;
    static constexpr float STAGE_JITTER = 0.3f;
    static constexpr int RIPE = 4;

    // The seed types' crop names ("tomato" .. "flax"), index type - 1.
    static const wchar_t* const CROP_NAMES[SEED_TYPES];

    CGardens();
    CGardens(const CGardens&) = delete;
    CGardens& operator=(const CGardens&) = delete;

    // The four rows, all closed, no seed types.
    void Create();
    // The level's services. Any may be left null (nothing is paid, shown or stored).
    void Connect(CMoneyCounter* money, CMissionGoals* goals, CCursorMessage* message, CStatusPanel* panel,
                 GardenWarehouse warehouse);
    // The seed panel, which owns the seed selection: while it has a seed
    // selected the gardens are in sowing mode. Null: never sowing.
    void Connect(const CSeedShop* shop) { seedShop = shop; }
    bool SowingMode() const;

    void OpenRow(int row, bool atLevelStart = false);
    void SetRowPrice(int row, int price);
    int RowPrice(int row) const;
    void SetStageTime(float seconds);
    void AllowSeed(int type);

    int ClickedBuyRow() const;
    // Buying a row on a left click: true when the row opened.
    bool BuyRow(int row);
    bool HoverTest(float mx, float my);
    int EmptyHoveredBed(int row) const;
    int RipeHoveredBed(int row) const;

    void Sow(int type, int row, int bed);
    void RequestPick(int row, int bed);
    // The level's handling of a held left button: sows the hovered empty beds
    // with the selected seed (type > 0, in sowing mode) or asks for the
    // hovered ripe crops to be picked.
    void HoldButton(int selectedType, int price);

    // The bed holding a picked and undelivered crop of a row, -1 none; its type in *type.
    int PickedProduct(int row, int* type) const;
    void ClearPicked(int row, int bed);
    void FinishPick(int row, int bed, bool delivered);
    // Delivers every row's picked crop to the warehouse (or refuses it).
    void DeliverPicks();

    void Update(float dt);
    void Draw();
    int IdleBeds() const;

    std::array<GardenRow, ROWS> rows;
    int hoveredRow = -1;
    int lastOpenedRow = -1;
    float mouseX = 0.0f, mouseY = 0.0f;  // the last hover test's pointer

    // The crop pictures of the allowed seed types, index type - 1 (null: not
    // allowed). Every bed draws its own frame of its type's animation.
    std::array<std::unique_ptr<FrameAnimation>, SEED_TYPES> cropAnimations;
    Sprite highlight;
    Sprite marker;

private:
    void UpdateGrowth(GardenRow& row, SeedBed& bed, float dt);
    void UpdateGardener(GardenRow& row, float dt);
    void DrawRow(GardenRow& row);
    static bool ValidSeed(int type) { return type >= 1 && type <= SEED_TYPES; }
    bool ValidBed(int row, int bed) const { return row >= 0 && row < ROWS && bed >= 0 && bed < BEDS; }

    CMoneyCounter* money = nullptr;
    CMissionGoals* goals = nullptr;
    CCursorMessage* message = nullptr;
    CStatusPanel* statusPanel = nullptr;
    GardenWarehouse warehouse;
    const CSeedShop* seedShop = nullptr;
};
