// buildings.h — CBuildings: the production buildings of a level (at most
// eight), in the order of the level's "Building" elements. It turns the
// player's clicks into jobs: building or upgrading (paid at once, a worker
// walks there and the construction site raises the level), runs (the inputs
// leave the warehouse when the worker is sent, the outputs arrive when the
// run is done) and collecting a pile that found no room. The level's
// services come in through Connect, so the buildings include none of them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "level/production/building.h"
#include "level/building_catalog.h"

class CCursorMessage;
class CMissionGoals;
class CMoneyCounter;
class CStatusPanel;
class CWarehouseStore;
class CWorkers;
class Engine;

// What the buildings use of the level. Any pointer may be null: without
// workers no job can start, without a warehouse nothing is stored.
struct BuildingServices {
    Engine* engine = nullptr;  // work sounds and the log (null: silent, unlogged)
    const CBuildingCatalog* catalog = nullptr;
    CWorkers* workers = nullptr;
    CWarehouseStore* warehouse = nullptr;
    CMoneyCounter* money = nullptr;
    CMissionGoals* goals = nullptr;
    CCursorMessage* message = nullptr;
    CStatusPanel* panel = nullptr;
    std::function<void()> cancelSeed;  // drops the seed panel's selection (any purchase does)
    // Called with RUN_FINISHED_EVENT when the first placed building's run
    // ends; the tutorial takes it while one of its steps is shown.
    std::function<void(int)> tutorialEvent;
};

class CBuildings {
public:
    static constexpr int MAX_BUILDINGS = 8;
    static constexpr int LOT_PICTURES = CBuilding::LOT_PICTURES;
    static constexpr int RUN_FINISHED_EVENT = 14;
    static constexpr int DEFAULT_EFFECT_VOLUME = 100;

    CBuildings() = default;
    CBuildings(const CBuildings&) = delete;
    CBuildings& operator=(const CBuildings&) = delete;

    void Connect(BuildingServices services);
    // Places a building of the catalogue's type. Refused (false, logged) for
    // an unknown type or a ninth building; a level outside 0..3 and a
    // working speed that is not above 0 are taken as their nearest sound value.
    bool Add(int type, int level, float x, float y, int point, float workingSpeed);
    // The empty lots take the pictures 1..5 in turn, in building order.
    void AssignLotPictures();

    // Hover and construction, with the frame's pointer; true when the pointer
    // is on something clickable (the hand cursor).
    bool Update(float dt, float mx, float my);
    // The level's left click, for every building in order; true when one acted.
    bool Click();
    // Runs, deliveries, piles and their blight.
    void Produce(float dt);
    void Draw();
    // Every building's info box at full alpha (under the level's hint window).
    void DrawHints();
    void Clear();
    // The effect volume (0..100) for the buildings' own sounds.
    void SetEffectVolume(int volume);

    // The actions behind the clicks, also for the tutorial's steps.
    void BeginUpgrade(int index);
    void StartRequestedRun(int index);
    void CollectPile(int index);

    int Count() const { return static_cast<int>(buildings.size()); }
    CBuilding* At(int index) const {
        return index >= 0 && index < Count() ? buildings[index].get() : nullptr;
    }

    std::vector<std::unique_ptr<CBuilding>> buildings;
    BuildingServices services;
    float mouseX = 0.0f, mouseY = 0.0f;  // the last update's pointer
    int effectVolume = DEFAULT_EFFECT_VOLUME;

private:
    void UpdateConstruction(CBuilding& building, float dt);
    void FinishRun(int index);
    // Puts as much of the building's output into the warehouse as fits;
    // the units left over, or -1 when nothing fitted.
    int Deliver(CBuilding& building);
    bool FreeWorker();
    // A worker for the job, or -1 after saying why none comes.
    int SendWorker(CBuilding& building, int jobKind);
    // The job's worker is idle again without having arrived: undo the job.
    void DropJob(CBuilding& building);
    void ShowNoWorker();
    void ShowNoRoom(float x, float y);
    template <typename... Args>
    void Log(const wchar_t* format, Args... args);
};
