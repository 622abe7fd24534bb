// autoplayer.cpp — looking at the level and choosing the next gesture.
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/engine.h"
#include "level/production/building.h"
#include "level/production/buildings.h"
#include "level/trade/car.h"
#include "level/trade/car_park.h"
#include "level/panels/end_level_screen.h"
#include "level/farm/gardens.h"
#include "level/panels/golden_time_panel.h"
#include "level/trade/helicopter.h"
#include "level/trade/helicopter_screen.h"
#include "level/farm/hire_worker_button.h"
#include "level/panels/level_clock.h"
#include "level/panels/money_counter.h"
#include "level/farm/seed_shop.h"
#include "level/panels/start_mission_dialog.h"
#include "level/product_catalog.h"
#include "level/trade/warehouse_building.h"
#include "level/trade/warehouse_screen.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "platform/input_injection.h"
#include "screens/tutorial/tutorial.h"
#include "screens/comics/comics.h"
#include "shell/game_globals.h"
#include "shell/screen_fader.h"

CAutoplayer* gAutoplayer = nullptr;

namespace {

constexpr float OPAQUE = 255.0f;
constexpr int ROW_PRICE_RESERVE = 100;   // money kept for seeds after buying a row
constexpr int HIRE_RESERVE = 50;

VirtualPoint BedPoint(const SeedBed& bed) { return {bed.x + 50.0f, bed.y + 66.0f}; }

VirtualPoint MarkerPoint(const CUpgradeMarker& marker) {
    return {marker.x + (CUpgradeMarker::HOVER_LEFT + CUpgradeMarker::HOVER_RIGHT) / 2,
            marker.y + (CUpgradeMarker::HOVER_TOP + CUpgradeMarker::HOVER_BOTTOM) / 2};
}

VirtualPoint PacketPoint(const CSeedShop::Entry& entry) {
    return {entry.x + (CSeedShop::HOVER_LEFT + CSeedShop::HOVER_RIGHT) / 2,
            entry.y + (CSeedShop::HOVER_TOP + CSeedShop::HOVER_BOTTOM) / 2};
}

VirtualPoint ButtonPoint(float x, float y, float size) { return {x + size / 2, y + size / 2}; }

int Money() { return gMoneyCounter ? gMoneyCounter->money() : 0; }
int FreeWorkers() { return gWorkers ? gWorkers->FreeCount() : 0; }
int Room() { return gWarehouseStore ? gWarehouseStore->fitting(1000000) : 0; }

bool InputsInStock(const BuildingRecipe& recipe) {
    for (int k = 0; k < recipe.inputCount; ++k) {
        const int type = recipe.inputs[k];
        const int uses = static_cast<int>(std::count(recipe.inputs.begin(), recipe.inputs.begin() + recipe.inputCount, type));
        if (Stock(type) < uses) return false;
    }
    return true;
}

bool SeedShopSells(int type) {
    if (!gSeedShop) return false;
    for (int i = 0; i < gSeedShop->count; ++i)
        if (gSeedShop->entries[i].type == type) return true;
    return false;
}

// Money kept for seeds: an order by helicopter must leave enough to sow
// every open bed once with the dearest seed the plan still needs, or the
// farm is left with supplies and nothing to make from them.
int SeedReserve(const LevelPlan& plan) {
    if (!gSeedShop || !gGardens) return 0;
    int dearest = 0;
    for (int i = 0; i < gSeedShop->count; ++i) {
        const CSeedShop::Entry& entry = gSeedShop->entries[i];
        if (entry.type > 0 && entry.type < LevelPlan::TYPES && plan.make[entry.type] > 0)
            dearest = std::max(dearest, entry.price);
    }
    int beds = 0;
    for (const GardenRow& row : gGardens->rows)
        if (row.open) beds += static_cast<int>(row.beds.size());
    return dearest * beds;
}

// Units of type the plan needs that only the helicopter can bring.
int HelicopterNeed(const LevelPlan& plan, int type) {
    if (type <= 0 || type >= LevelPlan::TYPES || SeedShopSells(type) || LevelPlan::MakerOf(type, nullptr) >= 0) return 0;
    return plan.make[type];
}

// Buildings take a click before the helicopter does: the point of the
// helicopter's reach farthest from every building's hover area and marker.
VirtualPoint HelicopterPoint(const CHelicopter& h) {
    constexpr float STEP = 55.0f;  // inside the helicopter's reach of 70
    VirtualPoint best{h.landingX, h.landingY};
    float bestGap = -1.0e9f;
    for (float dx : {0.0f, -STEP, STEP})
        for (float dy : {0.0f, -STEP, STEP}) {
            const VirtualPoint p{h.landingX + dx, h.landingY + dy};
            float gap = 1.0e9f;
            for (int i = 0; gBuildings && i < gBuildings->Count(); ++i) {
                const CBuilding* b = gBuildings->At(i);
                const VirtualPoint m = MarkerPoint(b->marker);
                gap = std::min(gap, std::max(std::fabs(p.x - m.x), std::fabs(p.y - m.y)) - CUpgradeMarker::HOVER_RIGHT);
                if (b->level == 0) continue;
                gap = std::min(gap, std::max(std::fabs(p.x - b->LevelAnchorX()), std::fabs(p.y - b->LevelAnchorY())) -
                                        CBuilding::HOVER_RANGE);
            }
            if (gap > bestGap) {
                bestGap = gap;
                best = p;
            }
        }
    return best;
}

bool AnyBuildingAtWork() {
    if (!gBuildings) return false;
    for (int i = 0; i < gBuildings->Count(); ++i) {
        const CBuilding* b = gBuildings->At(i);
        if (b->busy || b->working || b->CrewCount() > 0) return true;
    }
    return false;
}

bool Idle(const CBuilding& b) { return !b.busy && !b.working && !b.pileWaiting && b.CrewCount() == 0; }

// The recipe of a built building worth running now, -1 none.
int RecipeToRun(const CBuilding& b, const LevelPlan& plan) {
    if (b.level == 0 || !Idle(b)) return -1;
    for (int r = 0; r < b.kind.recipeCount; ++r) {
        const BuildingRecipe& recipe = b.kind.recipes[r];
        if (recipe.output > 0 && recipe.output < LevelPlan::TYPES && plan.make[recipe.output] > 0 &&
            InputsInStock(recipe))
            return r;
    }
    return -1;
}

// The lessons are for people: a shown step is skipped through its Skip link
// and the question's Yes, as a player may. True while a step is on screen.
bool SkipTutorial(CInputQueue& hands) {
    if (!gTutorial || !gTutorial->stepShown) return false;
    if (!gTutorial->IsSettled()) return true;
    if (gTutorial->skipDialog.IsOpen()) {
        const CHighlightButton& yes = gTutorial->skipDialog.yesButton;
        hands.Click({(yes.x1 + yes.x2) / 2, (yes.y1 + yes.y2) / 2});
    } else {
        const CTextButton& skip = gTutorial->message.skip;
        hands.Click({skip.x + skip.w / 2, skip.y + skip.h / 2});
    }
    hands.Wait(CAutoplayer::THINK_FRAMES);
    return true;
}

}  // namespace

CAutoplayer::CAutoplayer(std::vector<int> levelNumbers, CMetaPlayer::EnterLevelFn enter)
    : enterLevel(std::move(enter)), levels(std::move(levelNumbers)) {}

void CAutoplayer::AfterFrame() {
    hands.Pump();
    if (hands.Busy() || finished) return;
    if (gScreenFader && gScreenFader->active) return;
    if (SkipTutorial(hands)) return;
    switch (currentState) {
        case GameState::Level:
            PlayLevel();
            break;
        case GameState::MainMenu:
        case GameState::Map:
        case GameState::Garage:
        case GameState::AwardsRoom:
        case GameState::Comics:
            // Outside the levels: when a level ends the next one is wished for, and
            // the menu, the comics, the map and the garage are played through to it.
            if ((leaving || next == 0) && !StartNextLevel()) meta.Want(0);
            if (meta.Idle()) {
                if (!closing) Finish();
            } else {
                meta.Act();
                if (meta.Stuck()) {
                    AutoplayResult r;
                    r.level = std::max(playing, 0);
                    r.waitingFor = meta.StuckReason();
                    results.push_back(r);
                    Finish();
                }
            }
            break;
        case GameState::LevelLoading:
            // The clicks on the way to the level are not the level's.
            if (meta.Entered()) clicksAtStart = hands.Clicks();
            break;
        default:
            break;
    }
}

void CAutoplayer::Finish() {
    finished = true;
    closing = true;
    const std::string report = Report();
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
    if (FILE* f = std::fopen("autoplay_report.txt", "w")) {
        std::fputs(report.c_str(), f);
        std::fclose(f);
    }
    platform::InjectClose();
}

bool CAutoplayer::StartNextLevel() {
    leaving = false;
    if (next >= levels.size()) {
        playing = -1;
        return false;
    }
    playing = levels[next++];
    clicksAtStart = hands.Clicks();
    waitingFor.clear();
    // A level given up goes on to the next at once, as `--level` enters one;
    // otherwise the map leads there.
    if (currentState == GameState::Level) enterLevel(playing - 1);
    else meta.Want(playing);
    return true;
}

void CAutoplayer::LeaveLevel(bool won) {
    AutoplayResult r;
    r.level = playing;
    r.won = won;
    r.seconds = gLevelClock ? gLevelClock->elapsed() : 0.0f;
    r.goldTime = gGoldenTimePanel ? gGoldenTimePanel->goldTime : 0.0f;
    r.gold = won && gGoldenTimePanel && gGoldenTimePanel->stillGold;
    r.money = Money();
    r.products = gWarehouseStore ? gWarehouseStore->total() : 0;
    r.clicks = hands.Clicks() - clicksAtStart;
    r.waitingFor = won ? "" : (waitingFor.empty() ? "nothing it could do" : waitingFor);
    results.push_back(r);
    leaving = true;
    // A line as each level ends, so a long run shows its progress.
    std::fprintf(stderr, "autoplay: level %d %s after %.0f s (gold time %.0f s)\n", r.level, won ? "won" : "lost",
                 r.seconds, r.goldTime);
}

void CAutoplayer::PlayLevel() {
    if (playing < 0) return;  // a level this player did not start
    if (!levelStarted) {
        if (gStartMissionDialog && gStartMissionDialog->alpha >= OPAQUE && !gStartMissionDialog->closing()) {
            hands.Key(KEY_ENTER);
            hands.Wait(THINK_FRAMES);
        }
        return;
    }
    if (levelFinished) {
        if (!leaving) LeaveLevel(true);
        if (gEndLevelScreen && gEndLevelScreen->alpha >= OPAQUE) {
            hands.Key(KEY_ENTER);
            hands.Wait(THINK_FRAMES);
        }
        return;
    }
    if (leaving) return;
    const float elapsed = gLevelClock ? gLevelClock->elapsed() : 0.0f;
    const float goldTime = gGoldenTimePanel ? gGoldenTimePanel->goldTime : 0.0f;
    if (elapsed > goldTime * GIVE_UP_FACTOR + GIVE_UP_SLACK) {
        LeaveLevel(false);
        if (!StartNextLevel()) Finish();
        return;
    }
    if (LevelSubState == SubState::Warehouse) {
        LoadCars();
        return;
    }
    if (LevelSubState == SubState::Helicopter) {
        PlaceOrder();
        return;
    }
    if (LevelSubState != SubState::Playing) return;

    plan.Compute();
    if (CollectBoxes() || CollectPile() || PickRipeCrops() || Sell() || OrderByHelicopter() || RunBuilding() || BuildBuilding() || Sow() || BuyRow() ||
        HireWorker()) {
        hands.Wait(THINK_FRAMES);
        return;
    }
    bool anyProduct = false;
    for (int type = 1; type < LevelPlan::TYPES; ++type) anyProduct = anyProduct || plan.make[type] > 0;
    if (!anyProduct && plan.money > 0) waitingFor = "money goal: nothing sells yet";
    else if (waitingFor.empty()) waitingFor = "crops growing, runs working";
}

bool CAutoplayer::CollectPile() {
    if (!gBuildings || Room() == 0) return false;
    for (int i = 0; i < gBuildings->Count(); ++i) {
        const CBuilding* b = gBuildings->At(i);
        if (b->pileWaiting && !b->busy && !b->working) {
            hands.Click({b->LevelAnchorX(), b->LevelAnchorY()});
            return true;
        }
    }
    return false;
}

bool CAutoplayer::PickRipeCrops() {
    if (!gGardens || Room() == 0) return false;
    std::vector<VirtualPoint> ripe;
    for (const GardenRow& row : gGardens->rows) {
        if (!row.open) continue;
        for (const SeedBed& bed : row.beds)
            if (bed.stage == CGardens::RIPE && bed.cropType > 0 && !bed.pickRequested && !bed.waiting &&
                bed.pickedType < 0 && static_cast<int>(ripe.size()) < Room())
                ripe.push_back(BedPoint(bed));
    }
    if (ripe.empty()) return false;
    if (gSeedShop && gSeedShop->SowingMode()) hands.Click({600.0f, 450.0f}, CInputQueue::RIGHT);
    hands.Sweep(ripe);
    return true;
}

bool CAutoplayer::RunBuilding() {
    if (!gBuildings) return false;
    for (int i = 0; i < gBuildings->Count(); ++i) {
        const CBuilding* b = gBuildings->At(i);
        const int recipe = RecipeToRun(*b, plan);
        if (recipe < 0) continue;
        if (FreeWorkers() == 0) {
            waitingFor = "a free worker";
            return false;
        }
        const VirtualPoint anchor{b->LevelAnchorX(), b->LevelAnchorY()};
        hands.Click(anchor);
        if (b->kind.recipeCount > 1) {
            // The first click opens the chooser; the second picks the recipe.
            hands.Wait(2);
            hands.Click({b->x + CBuilding::CHOOSER_X + CBuilding::CHOOSER_STEP * recipe,
                         b->y + CBuilding::CHOOSER_Y});
        }
        return true;
    }
    return false;
}

bool CAutoplayer::BuildBuilding() {
    if (!gBuildings) return false;
    for (int i = 0; i < gBuildings->Count(); ++i) {
        const CBuilding* b = gBuildings->At(i);
        if (b->level != 0 || b->busy || b->CrewCount() > 0) continue;
        bool needed = false;
        for (int r = 0; r < b->kind.recipeCount; ++r) {
            const int out = b->kind.recipes[r].output;
            needed = needed || (out > 0 && out < LevelPlan::TYPES && plan.make[out] > 0);
        }
        if (!needed) continue;
        if (Money() < b->Price()) {
            waitingFor = "money to build";
            return false;
        }
        if (FreeWorkers() == 0) {
            waitingFor = "a free worker to build";
            return false;
        }
        hands.Click(MarkerPoint(b->marker));
        return true;
    }
    return false;
}

bool CAutoplayer::Sow() {
    if (!gGardens || !gSeedShop) return false;
    std::vector<const SeedBed*> empty;
    for (const GardenRow& row : gGardens->rows)
        if (row.open)
            for (const SeedBed& bed : row.beds)
                if (bed.cropType < 0 && !bed.waiting) empty.push_back(&bed);
    if (empty.empty()) return false;
    // The crops the plan needs, the least provided for first (the smallest
    // share of the need already in stock or growing): every chain gets its
    // crops, so one chain's stock cannot fill the warehouse while another
    // waits for a crop that was never sown.
    std::vector<const CSeedShop::Entry*> wanted;
    for (int i = 0; i < gSeedShop->count; ++i) {
        const int type = gSeedShop->entries[i].type;
        if (type > 0 && type < LevelPlan::TYPES && plan.make[type] > 0) wanted.push_back(&gSeedShop->entries[i]);
    }
    auto covered = [this](int type) {
        const float provided = static_cast<float>(Stock(type) + plan.pending[type]);
        return provided / (provided + static_cast<float>(plan.make[type]));
    };
    std::stable_sort(wanted.begin(), wanted.end(), [&covered](const CSeedShop::Entry* a, const CSeedShop::Entry* b) {
        return covered(a->type) < covered(b->type);
    });
    // A sweep sows its share of the empty beds; the next sweep weighs the needs again.
    const int share = static_cast<int>((empty.size() + wanted.size() - 1) / std::max<size_t>(1, wanted.size()));
    for (const CSeedShop::Entry* entry : wanted) {
        const int type = entry->type;
        const int affordable = entry->price > 0 ? Money() / entry->price : static_cast<int>(empty.size());
        // What grows and what the buildings are making needs room in the warehouse too.
        int incoming = 0;
        for (int t = 1; t < LevelPlan::TYPES; ++t) incoming += plan.pending[t];
        const int room = Room() - incoming;
        if (room <= 0) {
            waitingFor = "room in the warehouse";
            return false;
        }
        const int beds = std::min({plan.make[type], static_cast<int>(empty.size()), affordable, room, share});
        if (beds <= 0) {
            waitingFor = "money for seeds";
            continue;
        }
        if (gSeedShop->SelectedType() != type) hands.Click(PacketPoint(*entry));
        std::vector<VirtualPoint> points;
        for (int k = 0; k < beds; ++k) points.push_back(BedPoint(*empty[k]));
        hands.Sweep(points);
        hands.Click({600.0f, 450.0f}, CInputQueue::RIGHT);  // the seed goes back
        return true;
    }
    return false;
}

bool CAutoplayer::BuyRow() {
    if (!gGardens) return false;
    int cropsWanted = 0;
    for (int type = 1; type <= CGardens::SEED_TYPES; ++type) cropsWanted += plan.make[type];
    if (cropsWanted == 0) return false;
    for (int row = CGardens::ROWS - 1; row >= 0; --row) {
        const GardenRow& r = gGardens->rows[row];
        if (r.open) continue;
        if (Money() < r.price + ROW_PRICE_RESERVE) return false;
        hands.Click(MarkerPoint(r.buyButton));
        return true;
    }
    return false;
}

bool CAutoplayer::HireWorker() {
    if (!gHireWorkerButton || !gHireWorkerButton->enabled || FreeWorkers() > 0 || !gBuildings) return false;
    bool wanted = false;
    for (int i = 0; i < gBuildings->Count(); ++i) wanted = wanted || RecipeToRun(*gBuildings->At(i), plan) >= 0;
    if (!wanted || Money() < gHireWorkerButton->price + HIRE_RESERVE) return false;
    hands.Click({(CHireWorkerButton::SPOT_X * 2 + CHireWorkerButton::SPOT_WIDTH) / 2,
                 (CHireWorkerButton::SPOT_Y * 2 + CHireWorkerButton::SPOT_HEIGHT) / 2});
    return true;
}

bool CAutoplayer::Sell() {
    if (!gWarehouseBuilding || !gWarehouseScreen || !gCarPark || !gProductCatalog) return false;
    // A warehouse that stays full for long holds stock the plan cannot use yet.
    const float now = gLevelClock ? gLevelClock->elapsed() : 0.0f;
    const bool full = Room() <= NEARLY_FULL;
    if (!full) fullSince = now;
    const bool stalled = full && (!AnyBuildingAtWork() || now - fullSince > FULL_TOO_LONG);
    // Finished products nothing needs any more are sold when room runs short,
    // whether or not money is still asked for.
    const bool cramped = Room() < SELL_ROOM_WANTED;
    if (plan.money <= 0 && !cramped) return false;
    int units = 0, value = 0;
    for (int type = 1; type < LevelPlan::TYPES; ++type) {
        units += plan.sellable[type];
        value += plan.sellable[type] * gProductCatalog->GetSellPrice(type);
    }
    if (units == 0 && stalled) {
        // A full warehouse whose stock nothing can use: half of the largest
        // stock goes to market to make room for what the plan waits for.
        int largest = 0;
        for (int type = 1; type < LevelPlan::TYPES; ++type)
            if (Stock(type) > Stock(largest)) largest = type;
        units = plan.sellable[largest] = (Stock(largest) + 1) / 2;
        fullSince = now;
    }
    if (units == 0) return false;
    const int stillAsked = plan.money - plan.moneyOnTheWay;
    const bool worthATrip = cramped || value >= stillAsked || units >= SELL_BATCH;
    if ((stillAsked <= 0 && !cramped) || !worthATrip) return false;
    bool carParked = false;
    for (int k = 0; k < gCarPark->count(); ++k) carParked = carParked || !gCarPark->car(k)->isBusy();
    if (!carParked) {
        waitingFor = "a car back from the market";
        return false;
    }
    const CWarehouseBuilding& w = *gWarehouseBuilding;
    hands.Click({(w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2});
    carsLoaded = false;
    return true;
}

void CAutoplayer::LoadCars() {
    const CWarehouseScreen& screen = *gWarehouseScreen;
    if (screen.swinging()) return;
    for (int i = 0; i < screen.rowCount; ++i)
        if (!screen.rows[i].inPlace()) return;
    for (int k = 0; k < screen.carPanelCount; ++k)
        if (!screen.carPanels[k].inPlace()) return;
    if (!carsLoaded) {
        // One click per unit on the row's "load one" button; a unit no slot takes stays.
        for (int i = 0; i < screen.rowCount; ++i) {
            const int type = screen.stock[i].type;
            const int n = type > 0 && type < LevelPlan::TYPES ? std::min(plan.sellable[type], screen.stock[i].count) : 0;
            const CStockRow& row = screen.rows[i];
            for (int u = 0; u < n; ++u)
                hands.Click(ButtonPoint(row.x + CStockRow::LOAD_ONE_X, row.y + CStockRow::BUTTON_Y, CStockRow::BUTTON_SIZE));
        }
        hands.Wait(THINK_FRAMES);
        carsLoaded = true;
        return;
    }
    if (!screen.flights.empty()) return;  // the last icons are still on their way
    const float x = screen.cargoUnits() > 0 ? CWarehouseScreen::OK_X : CWarehouseScreen::CANCEL_X;
    hands.Click(ButtonPoint(x, CWarehouseScreen::BUTTON_Y + screen.bottomY, CWarehouseScreen::BUTTON_SIZE));
    hands.Wait(THINK_FRAMES);
    carsLoaded = false;
}

bool CAutoplayer::CollectBoxes() {
    if (!gHelicopter || !gHelicopter->boxesOnGround || Room() == 0) return false;
    const CHelicopter& h = *gHelicopter;
    for (int i = 0; i < CHelicopter::SLOTS; ++i)
        if (h.boxes[i].type >= 0 && h.boxes[i].count > 0) {
            hands.Click({h.baseX + h.layout.boxX[i] + CHelicopter::ICON_CENTRE,
                         h.baseY + h.layout.boxY[i] + CHelicopter::ICON_CENTRE});
            return true;
        }
    return false;
}

bool CAutoplayer::OrderByHelicopter() {
    if (!gHelicopter || !gHelicopterScreen || gHelicopter->isAway() || gHelicopter->leaving ||
        gHelicopter->boxesOnGround)
        return false;
    // Worth a flight once one unit of what is needed can be paid beside the seed money.
    int cheapest = 0;
    for (const CHelicopterScreen::Entry& entry : gHelicopterScreen->entries) {
        const int price = gHelicopterScreen->price(entry.type);
        if (HelicopterNeed(plan, entry.type) > 0 && (cheapest == 0 || price < cheapest)) cheapest = std::max(1, price);
    }
    if (cheapest == 0) return false;
    if (Money() - SeedReserve(plan) < cheapest) {
        waitingFor = "money for the helicopter";
        return false;
    }
    hands.Click(HelicopterPoint(*gHelicopter));
    orderPlaced = false;
    return true;
}

void CAutoplayer::PlaceOrder() {
    const CHelicopterScreen& screen = *gHelicopterScreen;
    if (!screen.flights.empty()) return;
    if (!orderPlaced) {
        // One click per unit, as far as the slots and the money beside the seed
        // money go; the screen refuses the rest.
        int money = Money() - SeedReserve(plan);
        int units = 0;
        const int slotUnits = screen.slotCount * CHelicopterScreen::MAX_UNITS;
        for (const CHelicopterScreen::Entry& entry : screen.entries) {
            const int price = std::max(1, screen.price(entry.type));
            const int n = std::min({HelicopterNeed(plan, entry.type), CHelicopterScreen::MAX_UNITS, std::max(0, money) / price,
                                    slotUnits - units});
            for (int u = 0; u < n; ++u)
                hands.Click(ButtonPoint(entry.x + CHelicopterScreen::BUY_ONE_X, entry.y + CHelicopterScreen::BUY_Y,
                                        CHelicopterScreen::BUTTON_WIDTH));
            money -= std::max(0, n) * price;
            units += std::max(0, n);
        }
        hands.Wait(THINK_FRAMES);
        orderPlaced = true;
        return;
    }
    // OK with an order sends the helicopter; with none it only closes the screen.
    hands.Click(ButtonPoint(CHelicopterScreen::OK_X, CHelicopterScreen::OK_Y, CHelicopterScreen::OK_SIZE));
    hands.Wait(THINK_FRAMES);
    orderPlaced = false;
}

bool CAutoplayer::AnyLevelLost() const {
    return std::any_of(results.begin(), results.end(), [](const AutoplayResult& r) { return !r.won; });
}

std::string CAutoplayer::Report() const {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "%-6s %-5s %8s %6s %-6s %6s %8s %6s  %s\n", "level", "result", "time", "gold",
                  "medal", "money", "products", "clicks", "waiting for");
    out << line;
    int won = 0, gold = 0;
    for (const AutoplayResult& r : results) {
        std::snprintf(line, sizeof line, "%-6d %-5s %7.0fs %5.0fs %-6s %6d %8d %6d  %s\n", r.level,
                      r.won ? "won" : "lost", r.seconds, r.goldTime, r.gold ? "gold" : (r.won ? "silver" : "-"),
                      r.money, r.products, r.clicks, r.waitingFor.c_str());
        out << line;
        won += r.won ? 1 : 0;
        gold += r.gold ? 1 : 0;
    }
    out << "won " << won << " of " << results.size() << ", " << gold << " with gold\n";
    return out.str();
}
