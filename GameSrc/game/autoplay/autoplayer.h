// autoplayer.h — CAutoplayer: plays chosen levels the way a person does. Each
// frame it looks at the level (goals, warehouse, gardens, buildings, workers,
// money, clock) and, when its hands are free, decides the next gesture — pick
// the crops, sow what the plan needs, collect a pile, run or build a
// building, hire a worker — and queues the pointer and key events for it.
// It never changes the game's state itself: everything it does reaches the
// game through the window's event queue. For every level it writes one line
// of its report: won or lost, the time against the golden time, the medal,
// money and products at the end, its clicks, and what it was waiting for.
#pragma once

#include <string>
#include <vector>

#include "autoplay/input_queue.h"
#include "autoplay/level_plan.h"
#include "autoplay/meta_player.h"

struct AutoplayResult {
    int level = 0;  // 1-based
    bool won = false;
    float seconds = 0.0f;
    float goldTime = 0.0f;
    bool gold = false;
    int money = 0;
    int products = 0;  // units in the warehouse at the end
    int clicks = 0;
    std::string waitingFor;  // for a level lost: what held it up last
};

class CAutoplayer {
public:
    // A level is given up after its golden time times this, plus the slack.
    static constexpr float GIVE_UP_FACTOR = 4.0f;
    static constexpr float GIVE_UP_SLACK = 120.0f;
    static constexpr int THINK_FRAMES = 4;  // frames left to the game between gestures
    // A trip to market is worth it from this many units, or when the warehouse
    // has less room than this left, or when the load pays all the money still asked.
    static constexpr int SELL_BATCH = 6;
    static constexpr int SELL_ROOM_WANTED = 6;
    // Seconds of a (nearly) full warehouse before part of its stock goes to market.
    static constexpr float FULL_TOO_LONG = 30.0f;
    static constexpr int NEARLY_FULL = 2;  // units of room left

    // levels: 1-based level numbers, played in this order. enterLevel is the
    // spine's way into a level without the map (0-based), as `--level` enters
    // one: for a level given up the next is entered at once, and a level the
    // map keeps locked is entered so.
    CAutoplayer(std::vector<int> levels, CMetaPlayer::EnterLevelFn enterLevel);

    // Once per frame, after the frame is drawn: looks and acts.
    void AfterFrame();
    bool Finished() const { return finished; }
    const std::vector<AutoplayResult>& Results() const { return results; }
    // Whether a level played was lost or a screen got stuck (the game then exits with 1).
    bool AnyLevelLost() const;
    // The report as a table (one line per level and a summary).
    std::string Report() const;

private:
    void PlayLevel();
    void LeaveLevel(bool won);
    bool StartNextLevel();
    // The report printed and written, and the game asked to close.
    void Finish();

    // The gestures, each true when it queued something.
    bool CollectPile();
    bool PickRipeCrops();
    bool RunBuilding();
    bool BuildBuilding();
    bool Sow();
    bool BuyRow();
    bool HireWorker();
    bool Sell();
    bool CollectBoxes();
    bool OrderByHelicopter();
    // On the helicopter screen: the order of what only the helicopter brings, then OK.
    void PlaceOrder();
    // On the warehouse screen: the sellable units into the cars, then OK.
    void LoadCars();

    CMetaPlayer::EnterLevelFn enterLevel;
    std::vector<int> levels;
    size_t next = 0;           // index in levels of the level to start next
    int playing = -1;          // 1-based level being played, -1 none
    bool leaving = false;      // the level's result is written; on the way out
    bool finished = false;
    bool closing = false;
    bool carsLoaded = false;   // this visit to the warehouse screen has queued its loading
    bool orderPlaced = false;  // this visit to the helicopter screen has queued its order
    float fullSince = 0.0f;    // level time when the warehouse was last seen with room
    int framesInState = 0;
    CInputQueue hands;
    CMetaPlayer meta{hands, enterLevel};  // the player outside the levels
    LevelPlan plan;
    std::string waitingFor;
    int clicksAtStart = 0;
    std::vector<AutoplayResult> results;
};

// The game's autoplayer, null unless `game --autoplay` asked for one.
extern CAutoplayer* gAutoplayer;
