// buildings.cpp — the level's buildings: clicks into jobs, workers in and
// out, inputs out of the warehouse and outputs into it.
#include "level/production/buildings.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "level/cursor_message.h"
#include "level/panels/mission_goals.h"
#include "level/panels/money_counter.h"
#include "level/panels/status_panel.h"
#include "level/trade/warehouse_store.h"
#include "level/farm/workers.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"

// Runs each job as a small state machine spread over frames. A click goes through BeginUpgrade or
// StartRequestedRun, which get a worker from SendWorker and note the job on the building;
// UpdateConstruction and Produce then poll that worker until he arrives, carry the work through,
// or hand over to DropJob. Finished runs and waiting piles both reach the warehouse through
// Deliver. Connect has to come before Add, which needs the catalogue and passes the engine on to
// the building. Update must run before Click, since messages appear at the pointer it stored.
template <typename... Args>
void CBuildings::Log(const wchar_t* format, Args... args) {
    if (services.engine) services.engine->System_Log(format, args...);
}

// The volume is read from the sound board once, here; later changes have to come through
// SetEffectVolume.
void CBuildings::Connect(BuildingServices newServices) {
    services = std::move(newServices);
    effectVolume = gSoundBoard ? gSoundBoard->effectVolume : DEFAULT_EFFECT_VOLUME;
}

bool CBuildings::Add(int type, int level, float x, float y, int point, float workingSpeed) {
    if (Count() >= MAX_BUILDINGS) {
        Log(L"Buildings: a level has at most %d buildings; the one of type %d is left out", MAX_BUILDINGS, type);
        return false;
    }
    // Without a catalogue every type counts as unknown, so nothing is placed.
    const BuildingType* kind = services.catalog ? services.catalog->Find(type) : nullptr;
    if (!kind) {
        Log(L"Buildings: there is no building of type %d; left out", type);
        return false;
    }
    if (level < 0 || level > CBuilding::MAX_LEVEL) {
        Log(L"Buildings: \"%s\" has level %d; taken as %d", kind->name.c_str(), level,
            std::clamp(level, 0, CBuilding::MAX_LEVEL));
        level = std::clamp(level, 0, CBuilding::MAX_LEVEL);
    }
    // Written as a negated comparison so that NaN is caught too; infinity needs the second test.
    if (!(workingSpeed > 0.0f) || !std::isfinite(workingSpeed)) {
        Log(L"Buildings: a working speed of %g is taken as 1", static_cast<double>(workingSpeed));
        workingSpeed = 1.0f;
    }
    // Only logged: the building is still placed, and SendWorker later refuses to send anyone to
    // it.
    if (services.workers && services.workers->graph.NodeOfPoint(point) < 0)
        Log(L"Buildings: \"%s\" stands at point %d, which is no key point of the ways; no worker can go there",
            kind->name.c_str(), point);
    buildings.push_back(std::make_unique<CBuilding>(*kind, level, x, y, point, workingSpeed, services.engine));
    return true;
}

void CBuildings::AssignLotPictures() {
    int next = 0;
    for (auto& building : buildings) {
        if (building->level != 0) continue;
        // The counter moves on for lots only, so built houses between them use up no picture. With
        // five pictures the sixth lot gets picture 1 again.
        building->SetLotPicture(next % LOT_PICTURES + 1);
        ++next;
    }
}

bool CBuildings::Update(float dt, float mx, float my) {
    mouseX = mx;
    mouseY = my;
    bool hand = false;
    // The loop does not stop at the first hit, because construction and effects have to advance
    // for every building.
    for (auto& building : buildings) {
        if (building->UpdateHover(dt, mx, my)) hand = true;
        UpdateConstruction(*building, dt);
        building->UpdateEffects(dt, mx, my, effectVolume);
    }
    return hand;
}

bool CBuildings::Click() {
    bool acted = false;
    for (int i = 0; i < Count(); ++i) {
        CBuilding& building = *buildings[i];
        // Read anew for each building, since an upgrade begun earlier in this loop may have spent
        // some of it.
        const int money = services.money ? services.money->money() : 0;
        // The marker is asked before the building itself. When it answers, the continue below
        // skips BuildingClick, so one click cannot both upgrade a building and start its run.
        const int marker = building.MarkerClick(money);
        if (marker == CBuilding::MARKER_NO_MONEY) {
            if (services.message) services.message->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
            acted = true;
            continue;
        }
        if (marker == CBuilding::MARKER_UPGRADE) {
            BeginUpgrade(i);
            acted = true;
            continue;  // one click, one action
        }
        const int answer = building.BuildingClick();
        if (answer == CBuilding::RUN_REQUESTED) StartRequestedRun(i);
        else if (answer == CBuilding::COLLECT_PILE) CollectPile(i);
        // An open recipe chooser counts as an action even if the building answered with nothing.
        acted = acted || answer != CBuilding::CLICK_NOTHING || building.chooserOpen;
    }
    return acted;
}

bool CBuildings::FreeWorker() { return services.workers && services.workers->FreeCount() > 0; }

void CBuildings::ShowNoWorker() {
    if (services.message) services.message->show(mouseX, mouseY, CCursorMessage::NO_WORKER);
    if (services.panel) services.panel->flashWorkers();
}

void CBuildings::ShowNoRoom(float x, float y) {
    if (services.message) services.message->show(x, y, CCursorMessage::NO_PLACE);
    if (services.panel) services.panel->flashWarehouse();
}

// Callers change money, stock and the building only after this returns a worker, so a refusal
// leaves nothing to undo. A lack of free workers is shown to the player; an unreachable building
// is only logged.
int CBuildings::SendWorker(CBuilding& building, int jobKind) {
    if (!FreeWorker()) {
        ShowNoWorker();
        return -1;
    }
    // The graph may be used without a null check, because FreeWorker is false when there are no
    // workers.
    if (services.workers->graph.NodeOfPoint(building.point) < 0) {
        Log(L"Buildings: no worker can reach point %d of \"%s\"", building.point, building.kind.name.c_str());
        return -1;
    }
    const int worker = services.workers->Assign(jobKind, building.point);
    if (worker < 0) {
        Log(L"Buildings: no way leads from home to point %d of \"%s\"", building.point, building.kind.name.c_str());
        return -1;
    }
    // Reached only once a worker is really on his way, so a refused job keeps the seed selection.
    if (services.cancelSeed) services.cancelSeed();
    return worker;
}

void CBuildings::BeginUpgrade(int index) {
    CBuilding* building = At(index);
    // A crew on the building means a job is under way, and a second one would overwrite its
    // worker.
    if (!building || building->CrewCount() > 0 || building->level >= CBuilding::MAX_LEVEL) return;
    const int price = building->Price();
    if (services.money && !services.money->canAfford(price)) {
        if (services.message) services.message->show(mouseX, mouseY, CCursorMessage::NO_MONEY);
        return;
    }
    const int worker = SendWorker(*building, CWorkers::JOB_BUILD);
    if (worker < 0) return;
    building->SetCrew(0, worker);
    building->busy = true;
    building->job = CBuilding::Job::Build;
    // Remembered so that DropJob can pay back exactly this sum if the worker never arrives.
    // Without a money counter nothing is charged.
    building->paidPrice = price;
    if (services.money) services.money->spend(price);
    PlayGameEffect("BuyUpgrade");
}

// Steps of a construction that follow the workers: start when the last of
// the crew has arrived, raise the level halfway, let the crew go at the end.
void CBuildings::UpdateConstruction(CBuilding& building, float dt) {
    if (building.job != CBuilding::Job::Build || !services.workers) return;
    CWorkers& workers = *services.workers;
    // Both cases mean waiting for the crew: a site never started, or one still marked done from
    // the previous upgrade.
    if (!building.site.started || building.site.done) {
        const int crewCount = building.CrewCount();
        if (crewCount == 0) return;
        // The last worker is found by count, which relies on the crew filling its slots from 0
        // without gaps.
        const int last = building.crew[crewCount - 1];
        const int state = workers.StateOf(last);
        if (state == CWorkers::ARRIVED_BUILD) {
            for (int worker : building.crew)
                if (worker != CBuilding::NO_WORKER) workers.SetState(worker, CWorkers::BUILDING);
            building.StartConstruction();
        } else if (state == CWorkers::AT_HOME || state == CWorkers::GOING_HOME) {
            DropJob(building);
        }
        return;
    }
    const CConstructionSite::Event event = building.site.Update(dt);
    if (event == CConstructionSite::Event::Midpoint) {
        // The level changes at the midpoint and not at the end, so a level 1 building is already
        // level 2 while the planks and signs fade.
        building.SetLevel(building.level + 1);
    } else if (event == CConstructionSite::Event::Done) {
        building.FinishConstruction();
        // Taken by reference, because the slot itself is emptied. Only workers still in the
        // building state are sent home, but every slot is cleared.
        for (int& worker : building.crew) {
            if (worker == CBuilding::NO_WORKER) continue;
            if (workers.StateOf(worker) == CWorkers::BUILDING) workers.SendHome(worker, CWorkers::GOING_HOME);
            worker = CBuilding::NO_WORKER;
        }
        building.busy = false;
        building.job = CBuilding::Job::None;
        building.paidPrice = 0;
    }
}

void CBuildings::StartRequestedRun(int index) {
    CBuilding* building = At(index);
    if (!building || building->level == 0 || building->kind.recipeCount == 0) return;
    const BuildingRecipe& recipe = building->CurrentRecipe();
    // The batch is the level, cut to what the stock allows. An input listed
    // twice needs two units per unit made.
    int batch = building->level;
    std::array<bool, BuildingRecipe::MAX_INPUTS> missing{};
    for (int k = 0; k < recipe.inputCount; ++k) {
        const int type = recipe.inputs[k];
        // Counts how often this input occurs in the recipe. At level 3 with the same input listed
        // twice and 5 units held, 5 / 2 cuts the batch to 2, and the two take calls below remove 2
        // units each.
        const int uses = static_cast<int>(std::count(recipe.inputs.begin(), recipe.inputs.begin() + recipe.inputCount, type));
        const int held = services.warehouse ? services.warehouse->available(type, batch * uses) : 0;
        batch = std::min(batch, held / uses);
        missing[k] = held < uses;
    }
    // Passed on before the checks below, so the building hears of a shortage even if no run can
    // start.
    building->FlagMissing(missing);
    if (batch <= 0 || building->working || building->CrewCount() > 0) return;
    const int worker = SendWorker(*building, CWorkers::JOB_PRODUCE);
    if (worker < 0) return;
    building->SetCrew(0, worker);
    building->busy = true;
    building->job = CBuilding::Job::Produce;
    // The batch is kept as the output count: Deliver stores that many, and DropJob uses it to work
    // out what to give back.
    building->SetOutputCount(batch);
    // No null check is needed: with any input listed, a missing warehouse has already cut the
    // batch to 0.
    for (int k = 0; k < recipe.inputCount; ++k) services.warehouse->take(recipe.inputs[k], batch);
}

void CBuildings::Produce(float dt) {
    for (int i = 0; i < Count(); ++i) {
        CBuilding& building = *buildings[i];
        // The worker is still on his way as long as the job is set but the run has not begun. A
        // state matching neither branch simply means waiting another frame.
        if (building.job == CBuilding::Job::Produce && !building.working && services.workers) {
            const int state = services.workers->StateOf(building.crew[0]);
            if (state == CWorkers::ARRIVED_PRODUCE) {
                services.workers->SetState(building.crew[0], CWorkers::PRODUCING);
                building.StartRun();
            } else if (state == CWorkers::AT_HOME || state == CWorkers::GOING_HOME) {
                DropJob(building);
            }
        }
        // The pile is updated after the run, so one laid down by FinishRun already ages in this
        // frame.
        if (building.UpdateRun(dt)) FinishRun(i);
        building.UpdatePile(dt);
    }
}

void CBuildings::FinishRun(int index) {
    CBuilding& building = *buildings[index];
    // Only building 0, the first one placed, reports to the tutorial.
    if (index == 0 && services.tutorialEvent) services.tutorialEvent(RUN_FINISHED_EVENT);
    for (int& worker : building.crew) {
        if (worker == CBuilding::NO_WORKER) continue;
        if (services.workers) services.workers->SendHome(worker, CWorkers::GOING_HOME);
        worker = CBuilding::NO_WORKER;
    }
    building.busy = false;
    building.job = CBuilding::Job::None;
    // Three outcomes: 0 means all is stored and no pile stays, a positive number is the rest that
    // waits, and -1 means nothing went in. Of 3 units with room for 2, a pile of 1 remains.
    const int left = Deliver(building);
    if (left >= 0) {
        building.ShowPile(left);
        return;
    }
    // Nothing fitted: the whole run waits beside the building.
    building.ShowPile(building.outputCount);
    // Shown at the building and not at the pointer, because a run ends without a click.
    ShowNoRoom(building.LevelAnchorX(), building.LevelAnchorY());
}

int CBuildings::Deliver(CBuilding& building) {
    const int output = building.CurrentRecipe().output;
    // Held to the output count as well, so extra room never stores more than was made.
    const int fits = services.warehouse ? std::min(services.warehouse->fitting(building.outputCount), building.outputCount) : 0;
    if (fits < 1) return -1;
    services.warehouse->add(output, fits);
    // Goals count stored units only; those left in a pile count when they are collected, so none
    // counts twice.
    if (services.goals) services.goals->count(output, fits);
    building.PopUp(fits);
    // The output count itself is left alone here; bringing it up to date is the caller's part.
    return building.outputCount - fits;
}

void CBuildings::CollectPile(int index) {
    CBuilding* building = At(index);
    if (!building || !building->pileWaiting) return;
    // Drops the seed selection even when it then turns out that nothing fits.
    if (services.cancelSeed) services.cancelSeed();
    const int left = Deliver(*building);
    if (left < 0) {
        ShowNoRoom(mouseX, mouseY);
        return;
    }
    // What stays keeps spoiling on its old clock.
    if (left == 0) building->ShowPile(0);
    else building->SetOutputCount(left);
}

// A worker who went idle without arriving (no way to the building): the
// money or the inputs of the job come back, so nothing is lost.
void CBuildings::DropJob(CBuilding& building) {
    Log(L"Buildings: the worker sent to \"%s\" did not arrive; the job is undone", building.kind.name.c_str());
    if (building.job == CBuilding::Job::Build) {
        // The sum noted at the start is returned, not a newly worked out price.
        if (services.money && building.paidPrice > 0) services.money->earn(building.paidPrice);
    } else if (building.job == CBuilding::Job::Produce && services.warehouse) {
        const BuildingRecipe& recipe = building.CurrentRecipe();
        // Mirrors the take calls of StartRequestedRun: a batch of 2 with one input listed twice
        // gives back 2 + 2 units.
        for (int k = 0; k < recipe.inputCount; ++k) services.warehouse->add(recipe.inputs[k], building.outputCount);
        building.SetOutputCount(0);
    }
    // The worker needs no order here, since he is already at home or on his way there.
    building.crew.fill(CBuilding::NO_WORKER);
    building.busy = false;
    building.job = CBuilding::Job::None;
    building.paidPrice = 0;
}

void CBuildings::Draw() {
    // Two passes, so that no building drawn later covers the info box of an earlier one.
    for (auto& building : buildings) building->Draw();
    // Info boxes over every building.
    for (auto& building : buildings)
        if (building->infoAlpha > 0.0f) building->DrawInfo(building->infoAlpha);
}

void CBuildings::DrawHints() {
    // Ignores the hover fade of each building and draws at 255.
    for (auto& building : buildings) building->DrawInfo(255.0f);
}

// Destroys the buildings, so pointers obtained from At end here. The connected services and the
// volume stay.
void CBuildings::Clear() { buildings.clear(); }

// Heard from the next Update on, which hands the volume to each building.
void CBuildings::SetEffectVolume(int volume) { effectVolume = std::clamp(volume, 0, 100); }
