// gardens.cpp — the seed-bed rows: buying, sowing, growth, picking and
// delivering the harvest.
#include "level/farm/gardens.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "level/cursor_message.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/status_panel.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

namespace {

// Takes each seed bed through its cycle: Sow fills it and queues a task, the row's gardener sows
// it, UpdateGrowth ripens it, RequestPick queues the harvest and DeliverPicks moves the goods to
// the warehouse. HoverTest records the pointer and the hovered bed or button, and ClickedBuyRow,
// HoldButton, Update and DrawRow work from that record, so it has to run before them. Update
// advances gardeners and crops but only marks a harvest in pickedType; DeliverPicks must be called
// as well to empty the bed. The bed's waiting, growing and pickRequested flags tie these steps
// together.
const float SLOPE = std::sin(CGardens::SLOPE_DEGREES * 3.14159265f / 180.0f);

float RandomBetween(float low, float high) {
    return gEngine ? gEngine->Random_Float(low, high) : (low + high) / 2.0f;
}

// Both ends are excluded, so a point exactly on an edge is outside.
bool Inside(float v, float low, float high) { return v > low && v < high; }

}  // namespace

const wchar_t* const CGardens::CROP_NAMES[SEED_TYPES] = {
    L"tomato", L"chilli", L"corn", L"grape", L"salad", L"clover", L"wheat", L"tea", L"flowers",
    L"sunflower", L"cane", L"cacao", L"coffee", L"agave", L"firtree", L"grass", L"flax",
};

CGardens::CGardens()
    : highlight(GameTexture(L"seed_ground_tex"), 0.0f, 0.0f, HIGHLIGHT_WIDTH, HIGHLIGHT_HEIGHT),
      marker(GameTexture(L"choose_for_do_tex"), 0.0f, 0.0f, MARKER_SIZE, MARKER_SIZE) {
    marker.SetHotSpot(MARKER_HOT_X, MARKER_HOT_Y);
    Create();
}

// Puts every row back to closed and empty, with default stage time and the gardener at home. Row
// prices and the connections made by Connect are left as they are.
void CGardens::Create() {
    const ParticleSystem* sharedEffect = gResourceManager ? gResourceManager->GetParticles(L"wheat_complete_par") : nullptr;
    for (int i = 0; i < ROWS; ++i) {
        GardenRow& row = rows[i];
        row.open = false;
        row.stageTime = DEFAULT_STAGE_TIME;
        row.hoveredBed = -1;
        row.tasks.clear();
        row.originX = ROW_X + ROW_STEP_X * i;
        row.originY = ROW_Y + ROW_STEP_Y * i;
        for (int k = 0; k < BEDS; ++k) {
            SeedBed& bed = row.beds[k];
            bed = SeedBed{};
            bed.x = row.originX + BED_STEP * k;
            // Beds lie on a slanted line: each is BED_STEP further along in x and BED_STEP * SLOPE
            // in y. The gardener's home uses the same slope.
            bed.y = row.originY + BED_STEP * k * SLOPE;
            // Each bed builds its own system from the shared preset and sprite, so one bed's
            // sparkle can start or stop without touching the others. Without the resource the
            // pointer stays null, which is why its users test it.
            if (sharedEffect) bed.ripeEffect = std::make_unique<ParticleSystem>(sharedEffect->preset, sharedEffect->sprite);
            bed.popup = std::make_unique<CProductPopup>();
        }
        row.gardener.PlaceAtHome(row.originX + HOME_DISTANCE, row.originY + HOME_DISTANCE * SLOPE);
        row.buyButton.SetPosition(row.originX + BUY_X, row.originY + BUY_SLOPE_DISTANCE * SLOPE + BUY_Y);
        row.buyButton.letterSpacing = BUY_LETTER_SPACING;
    }
    // Loaded crops are dropped too, so AllowSeed has to be called again for each seed after
    // Create.
    for (auto& animation : cropAnimations) animation.reset();
    hoveredRow = lastOpenedRow = -1;
}

// The pointers may be null, and users test them before use: without money, buying and sowing cost
// nothing, and without a message a refusal is silent.
void CGardens::Connect(CMoneyCounter* newMoney, CMissionGoals* newGoals, CCursorMessage* newMessage,
                       CStatusPanel* panel, GardenWarehouse newWarehouse) {
    money = newMoney;
    goals = newGoals;
    message = newMessage;
    statusPanel = panel;
    warehouse = std::move(newWarehouse);
}

bool CGardens::SowingMode() const { return seedShop && seedShop->SowingMode(); }

// Opens without charging. Only rows opened at level start are remembered in lastOpenedRow; BuyRow
// leaves it alone.
void CGardens::OpenRow(int row, bool atLevelStart) {
    if (row < 0 || row >= ROWS) return;
    rows[row].open = true;
    if (atLevelStart) lastOpenedRow = row;
}

void CGardens::SetRowPrice(int row, int price) {
    if (row < 0 || row >= ROWS) return;
    // The price is kept twice, and BuyRow charges the row's copy, so both must change together.
    rows[row].price = price;
    rows[row].buyButton.price = price;
}

int CGardens::RowPrice(int row) const { return row >= 0 && row < ROWS ? rows[row].price : 0; }

// Growth reads the row's value on every update, so a change also affects crops already growing.
// Create resets it, so set it afterwards.
void CGardens::SetStageTime(float seconds) {
    for (GardenRow& row : rows) row.stageTime = seconds;
}

void CGardens::AllowSeed(int type) {
    // A type already loaded is skipped, so repeated calls cost nothing.
    if (!ValidSeed(type) || cropAnimations[type - 1]) return;
    // Types count from 1 and the tables from 0: type 3 takes CROP_NAMES[2], "corn", and loads
    // "corn_tex" and "corn_xml".
    const std::wstring name = CROP_NAMES[type - 1];
    const std::wstring framesName = name + L"_xml";
    const char* frames = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(framesName.c_str())) : nullptr;
    auto animation = std::make_unique<FrameAnimation>(GameTexture((name + L"_tex").c_str()), frames, GROWTH_FPS);
    animation->SetHotSpot(CROP_HOT_X, CROP_HOT_Y);
    cropAnimations[type - 1] = std::move(animation);
}

int CGardens::ClickedBuyRow() const {
    for (int i = 0; i < ROWS; ++i)
        if (!rows[i].open && rows[i].buyButton.hovered) return i;
    return -1;
}

// Changes nothing and returns false for a bad row number, an open row or too little money; in the
// last case the message appears at the point given to the last HoverTest.
bool CGardens::BuyRow(int row) {
    if (row < 0 || row >= ROWS || rows[row].open) return false;
    if (money && !money->canAfford(rows[row].price)) {
        if (message) message->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
        return false;
    }
    rows[row].open = true;
    if (money) money->spend(rows[row].price);
    PlayGameEffect("BuyUpgrade");
    return true;
}

// Each row keeps at most one hovered bed, the lowest-numbered that matches, and hoveredRow is the
// first row with a hit. An empty bed counts only in sowing mode and a ripe one only outside it, so
// a growing bed is never hovered.
bool CGardens::HoverTest(float mx, float my) {
    mouseX = mx;
    mouseY = my;
    hoveredRow = -1;
    for (int i = 0; i < ROWS; ++i) {
        GardenRow& row = rows[i];
        row.hoveredBed = -1;
        if (!row.open) {
            row.buyButton.hovered = row.buyButton.Contains(mx, my);
            if (row.buyButton.hovered && hoveredRow < 0) hoveredRow = i;
            continue;
        }
        row.buyButton.hovered = false;
        for (int k = 0; k < BEDS && row.hoveredBed < 0; ++k) {
            const SeedBed& bed = row.beds[k];
            if (!Inside(mx, bed.x + HOVER_LEFT, bed.x + HOVER_RIGHT)) continue;
            if (bed.cropType < 0) {
                if (SowingMode() && Inside(my, bed.y + SOW_HOVER_TOP, bed.y + HOVER_BOTTOM)) row.hoveredBed = k;
            } else if (!SowingMode() && bed.stage == RIPE && my >= bed.y + PICK_HOVER_TOP && my <= bed.y + HOVER_BOTTOM) {
                row.hoveredBed = k;
            }
        }
        if (row.hoveredBed >= 0 && hoveredRow < 0) hoveredRow = i;
    }
    return hoveredRow >= 0;
}

int CGardens::EmptyHoveredBed(int row) const {
    if (row < 0 || row >= ROWS || !rows[row].open) return -1;
    const int k = rows[row].hoveredBed;
    // The crop is tested again because the bed may have been sown since HoverTest. While the
    // button is held, this stops a second sowing and a second payment for the same bed.
    return k >= 0 && rows[row].beds[k].cropType < 0 ? k : -1;
}

int CGardens::RipeHoveredBed(int row) const {
    if (row < 0 || row >= ROWS || !rows[row].open) return -1;
    const int k = rows[row].hoveredBed;
    return k >= 0 && rows[row].beds[k].cropType >= 0 && rows[row].beds[k].stage == RIPE ? k : -1;
}

// Takes no money; HoldButton does that. The bed is occupied at once, but with growing false it
// stays at frame 0 until the gardener has finished sowing.
void CGardens::Sow(int type, int row, int bedIndex) {
    if (!ValidSeed(type) || !ValidBed(row, bedIndex)) return;
    SeedBed& bed = rows[row].beds[bedIndex];
    if (bed.cropType >= 0) return;
    bed.cropType = type;
    bed.stage = 0;
    bed.stageTimer = 0.0f;
    bed.waiting = true;
    bed.growing = false;
    bed.cropFrame = 0.0f;
    bed.cropPlaying = false;
    bed.cropDirection = 1;
    bed.cropShown = true;
    rows[row].tasks.push_back({bedIndex, true});
    PlayGameEffect("SeedOnGround");
}

void CGardens::RequestPick(int row, int bedIndex) {
    if (!ValidBed(row, bedIndex)) return;
    SeedBed& bed = rows[row].beds[bedIndex];
    // pickRequested keeps a held button from queuing the same bed twice.
    if (bed.cropType < 0 || bed.stage != RIPE || bed.pickRequested) return;
    // Update skips the growth of waiting beds, so the ripe crop stops swaying until the gardener
    // arrives.
    bed.waiting = true;
    bed.pickRequested = true;
    rows[row].tasks.push_back({bedIndex, false});
}

// Handles at most one bed in each row per call. Money is tested again for every row, so with 15
// left and a price of 10, if beds in two rows are hovered, the first is sown and the second brings
// up the message.
void CGardens::HoldButton(int selectedType, int price) {
    for (int i = 0; i < ROWS; ++i) {
        if (SowingMode()) {
            if (!ValidSeed(selectedType)) return;
            const int bed = EmptyHoveredBed(i);
            if (bed < 0) continue;
            if (money && !money->canAfford(price)) {
                if (message) message->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
                continue;
            }
            Sow(selectedType, i, bed);
            if (money) money->spend(price);
        } else {
            const int bed = RipeHoveredBed(i);
            if (bed >= 0 && !rows[i].beds[bed].pickRequested) RequestPick(i, bed);
        }
    }
}

// Reports only the lowest-numbered picked bed, or -1 if there is none; type may be null and is
// left untouched when nothing is found.
int CGardens::PickedProduct(int row, int* type) const {
    if (row < 0 || row >= ROWS) return -1;
    for (int k = 0; k < BEDS; ++k) {
        if (rows[row].beds[k].pickedType < 0) continue;
        if (type) *type = rows[row].beds[k].pickedType;
        return k;
    }
    return -1;
}

void CGardens::ClearPicked(int row, int bedIndex) {
    if (!ValidBed(row, bedIndex)) return;
    rows[row].beds[bedIndex].pickedType = -1;
    rows[row].beds[bedIndex].pickRequested = false;
}

void CGardens::FinishPick(int row, int bedIndex, bool delivered) {
    if (!ValidBed(row, bedIndex)) return;
    SeedBed& bed = rows[row].beds[bedIndex];
    // An undelivered crop keeps its type and ripe stage. Since ClearPicked also removes the
    // request, the player can ask for the same bed again.
    if (delivered) {
        bed.cropType = -1;
        bed.stage = 0;
        bed.stageTimer = 0.0f;
        bed.growing = false;
        bed.cropShown = false;
        bed.cropPlaying = false;
        bed.cropFrame = 0.0f;
        if (bed.ripeEffect) bed.ripeEffect->Stop();
    }
    ClearPicked(row, bedIndex);
}

// Handles one picked bed per row and call; another in the same row waits for the next call.
void CGardens::DeliverPicks() {
    for (int i = 0; i < ROWS; ++i) {
        int type = -1;
        const int k = PickedProduct(i, &type);
        if (k < 0) continue;
        SeedBed& bed = rows[i].beds[k];
        // If no check is connected, everything fits.
        const bool fits = !warehouse.fitsOne || warehouse.fitsOne(type);
        if (!fits) {
            if (message) message->show(bed.x + RIPE_EFFECT_X, bed.y + RIPE_EFFECT_Y, CCursorMessage::NO_PLACE);
            if (statusPanel) statusPanel->flashWarehouse();
        } else {
            if (warehouse.addOne) warehouse.addOne(type);
            if (goals) goals->count(type, 1);
            bed.popup->Start(type, 1, bed.x + POPUP_X, bed.y + POPUP_Y);
        }
        // Runs whether or not the product fitted; otherwise the same pick would be found again on
        // the next call.
        FinishPick(i, k, fits);
    }
}

// Stages 0 to 2 each wait for stageTime and then play the frames up to the next stop. Stage 3 is
// fully grown and turns ripe when its timer allows, and a ripe crop sways without end.
void CGardens::UpdateGrowth(GardenRow& row, SeedBed& bed, float dt) {
    const float stageTime = row.stageTime;
    if (bed.stage != RIPE) bed.stageTimer += dt;
    if (bed.stage < 3) {
        if (!bed.cropPlaying && bed.stageTimer >= stageTime) {
            bed.cropPlaying = true;
            bed.cropFps = GROWTH_FPS;
        }
        if (!bed.cropPlaying) return;
        // Stage 0 plays up to SPROUT_FRAME and stage 1 up to twice that. An overshoot is set back
        // to the stop, so the next step starts from an exact frame.
        const int stopFrame = (bed.stage + 1) * SPROUT_FRAME;
        bed.cropFrame += bed.cropFps * dt;
        if (bed.cropFrame < stopFrame) return;
        bed.cropFrame = static_cast<float>(stopFrame);
        bed.cropPlaying = false;
        // The last growth step keeps its timer, so the crop ripens at once.
        if (bed.stage < 2) bed.stageTimer = RandomBetween(-STAGE_JITTER, STAGE_JITTER);
        // The random timer set before this makes the next wait stageTime plus or minus at most
        // STAGE_JITTER, so beds sown together drift apart.
        ++bed.stage;
        return;
    }
    if (bed.stage == 3) {
        if (bed.stageTimer < stageTime) return;
        bed.stage = RIPE;
        bed.cropPlaying = true;
        bed.cropDirection = 1;
        bed.cropFps = RandomBetween(RIPE_FPS_MIN, RIPE_FPS_MAX);
        return;
    }
    // Ripe: back and forth over the loop; each return to its start sways anew
    // and sparkles.
    bed.cropFrame += bed.cropDirection * bed.cropFps * dt;
    // The frame is clamped at both ends before turning, so a long dt cannot carry it outside the
    // loop.
    if (bed.cropFrame >= LAST_FRAME) {
        bed.cropFrame = static_cast<float>(LAST_FRAME);
        bed.cropDirection = -1;
    } else if (bed.cropFrame <= GROWN_FRAME) {
        bed.cropFrame = static_cast<float>(GROWN_FRAME);
        bed.cropDirection = 1;
        bed.cropFps = RandomBetween(RIPE_FPS_MIN, RIPE_FPS_MAX);
        if (bed.ripeEffect) bed.ripeEffect->FireAt(bed.x + RIPE_EFFECT_X, bed.y + RIPE_EFFECT_Y);
    }
}

void CGardens::UpdateGardener(GardenRow& row, float dt) {
    CGardener& gardener = row.gardener;
    // A gardener at home or on the way home turns to the next task at once.
    if (gardener.CanTakeTask() && !row.tasks.empty()) {
        // Copied, not referenced, because pop_front destroys the queue's element.
        const GardenTask task = row.tasks.front();
        row.tasks.pop_front();
        const SeedBed& bed = row.beds[task.bed];
        gardener.StartTask(task.bed, task.sow, bed.x + GARDENER_X, bed.y + GARDENER_Y);
    }
    // Read before Update, which sets targetBed to -1 as it reports a finished job.
    const int target = gardener.targetBed;
    switch (gardener.Update(dt)) {
    case CGardener::ARRIVED_AT_BED:
        // Arrival ends the waiting. A bed being sown still does not grow, since growing is set
        // only when sowing finishes, while a ripe crop sways again during the picking.
        row.beds[target].waiting = false;
        break;
    case CGardener::SOWING_FINISHED:
        row.beds[target].growing = true;
        break;
    case CGardener::PICKING_FINISHED:
        // The crop stays in the bed, still drawn, until DeliverPicks settles whether it fits.
        row.beds[target].pickedType = row.beds[target].cropType;
        break;
    case CGardener::NOTHING:
        break;
    }
}

void CGardens::Update(float dt) {
    for (GardenRow& row : rows) {
        row.buyButton.Update(dt, mouseX, mouseY);
        // Cleared after the button's own update, so the hint delay counts from zero each time the
        // pointer comes back.
        if (!row.buyButton.hovered || row.open) row.buyButton.hoverTime = 0.0f;
        for (SeedBed& bed : row.beds) {
            if (row.open && bed.cropType >= 0 && bed.growing && !bed.waiting) UpdateGrowth(row, bed, dt);
            if (bed.ripeEffect) bed.ripeEffect->Update(dt);
            bed.popup->Update(dt);
        }
        // The gardener runs after the beds, so a bed whose sowing ends now begins to grow on the
        // next update.
        if (row.open) UpdateGardener(row, dt);
    }
}

void CGardens::DrawRow(GardenRow& row) {
    if (!row.open) {
        row.buyButton.Draw();
        if (row.buyButton.hoverTime > HINT_DELAY && gTooltipBox)
            gTooltipBox->Show(row.buyButton.x + HINT_X, row.buyButton.y + HINT_Y,
                              gTexts ? gTexts->GetText(L"BuySeedBed") : L"");
        return;
    }
    for (int k = 0; k < BEDS; ++k) {
        SeedBed& bed = row.beds[k];
        if (bed.cropType < 0) {
            if (SowingMode()) highlight.Render(bed.x + HIGHLIGHT_X, bed.y + HIGHLIGHT_Y);
        } else if (bed.cropShown) {
            // Null for a seed that AllowSeed never loaded; such a crop still grows but is not
            // drawn.
            FrameAnimation* crop = cropAnimations[bed.cropType - 1].get();
            if (crop) {
                const int frame = static_cast<int>(bed.cropFrame);
                if (frame < crop->GetFrames()) crop->SetFrame(frame);
                crop->Render(bed.x + CROP_X, bed.y + CROP_Y);
            }
        }
        if (k == row.hoveredBed) marker.Render(bed.x, bed.y);
    }
    row.gardener.Draw();
}

// Effects and pop-ups get a second pass over all rows, so that a later row's beds and gardener
// cannot cover them.
void CGardens::Draw() {
    for (GardenRow& row : rows) DrawRow(row);
    for (GardenRow& row : rows)
        for (SeedBed& bed : row.beds) {
            if (bed.ripeEffect) bed.ripeEffect->Render();
            bed.popup->Draw();
        }
}

// Counts every bed not growing, including those in closed rows and those sown but not yet finished
// by the gardener. Ripe beds still have growing set and are not counted.
int CGardens::IdleBeds() const {
    int idle = 0;
    for (const GardenRow& row : rows)
        for (const SeedBed& bed : row.beds)
            if (!bed.growing) ++idle;
    return idle;
}
