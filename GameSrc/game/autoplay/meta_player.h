// meta_player.h — CMetaPlayer: the autoplayer outside the levels. It walks
// the game's own screens the way a person does: Play on the main menu, Skip
// on the comics, the map's Play button for the map's next level or a won
// level's buoy and the Yes of the replay question, the award cards closed
// with a click, the garage's shop after a won level to spend the upgrade
// points, and a look into the awards room once a season is won. Like the
// rest of the autoplayer it only clicks: every gesture goes through the
// window's event queue. A screen that stops answering is reported as stuck
// instead of holding the run for ever.
#pragma once

#include <functional>
#include <string>

#include "autoplay/input_queue.h"

class CButtonBar;
class CUpgradeButton;

class CMetaPlayer {
public:
    // A screen outside the levels that shows no progress for this many frames is stuck.
    static constexpr int STUCK_FRAMES = 600;
    // Frames left to the game after each gesture, and spent looking at the awards room.
    static constexpr int THINK_FRAMES = 4;
    static constexpr int ROOM_LOOK_FRAMES = 60;

    // What the spine lets the autoplayer do besides clicking: enter a level
    // (0-based) directly, as `--level` does, for a level the map keeps locked.
    using EnterLevelFn = std::function<void(int level)>;

    CMetaPlayer(CInputQueue& hands, EnterLevelFn enterLevel) : hands(hands), enterLevel(std::move(enterLevel)) {}

    // The 1-based level to enter next, or 0 when none is left (the garage and
    // the room may still be visited). A new wish opens a new garage visit.
    void Want(int level);
    // One gesture on the screen in force (main menu, map, garage, awards room
    // or comics); call when the hands are free and no fade runs.
    void Act();
    // The wanted level is being loaded, played or shown its season's comics.
    bool Entered() const;
    // Nothing wanted and nothing left to see: the run may end here.
    bool Idle() const;
    bool Stuck() const { return framesWithoutProgress >= STUCK_FRAMES; }
    // "stuck on <screen>" for the report.
    std::string StuckReason() const;

private:
    void OnMainMenu();
    void OnMap();
    void OnGarage();
    void OnAwardsRoom();
    void OnComics();
    // The next upgrade the points pay, in the order of preference; null when none.
    CUpgradeButton* NextPurchase() const;
    int SeasonsWon() const;
    bool GarageWanted() const;

    void Click(float x, float y);
    void Think(int frames);
    void ClickBarButton(const CButtonBar& bar, int button);
    // Counts the frames of the screen in force; a new screen or a purchase is progress.
    void Observe();

    CInputQueue& hands;
    EnterLevelFn enterLevel;
    int wanted = 0;             // 1-based, 0 none
    bool garageDone = true;     // this wish's garage visit is over (or not needed)
    bool shopVisited = false;   // this garage visit has opened the shop
    bool lockedLogged = false;  // the locked-level entry is logged once
    bool enteredDirectly = false;
    int seasonsSeen = 0;        // won seasons whose room visit is done
    int comicsSkipped = -1;     // the first page of the comics last skipped (logged once)
    int roomFrames = 0;         // frames spent looking at the room
    int framesWithoutProgress = 0;
    int lastState = -1;
    int lastPoints = -1;
    int pendingFrames = 0;      // the frames the last gesture takes
};
