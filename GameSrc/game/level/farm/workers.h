// workers.h — CWorkers: the farm hands of a level (at most 20). They wait at
// home (point 0 of the season's way graph), walk the roads to a building to
// build, upgrade or run it, and walk home again when the building lets them
// go. CWorkers owns the season's way graph, the walking animation and the
// hire prices; the buildings start and finish the work (building.h).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/frame_animation.h"
#include "level/farm/way_graph.h"

namespace tinyxml2 { class XMLDocument; }
namespace tinyxml2 { class XMLElement; }

// One worker slot.
struct Worker {
    int state = 0;  // CWorkers::AT_HOME .. CWorkers::PRODUCING
    std::unique_ptr<FrameAnimation> walk;  // hot spot (20, 45)
    bool lastLeg = false;
    float position = 0.0f;  // distance walked along the current arc
    int arc = 0;
    int arcLength = 0;
    int routeStep = 0;      // index in the route of the node the worker left
    int nextBoundary = 0;   // distance of the next direction change
    int segment = 0;        // the segment of the arc being walked
    float x = 0.0f, y = 0.0f;
    int fromNode = 0, toNode = 0;
    bool walking = false;
    bool forward = true;
    std::vector<int> route;  // node indices, start to destination
};

class CWorkers {
public:
    static constexpr int MAX_WORKERS = 20;
    static constexpr float BASE_SPEED = 200.0f;  // pixels per second
    static constexpr float FAST_WALK_SPEED = 210.0f;
    static constexpr float WALK_FPS = 30.0f, FAST_WALK_FPS = 48.0f;
    static constexpr int WALK_ROWS = 9, WALK_ROW_FRAMES = 11;
    static constexpr float HOT_X = 20.0f, HOT_Y = 45.0f;
    // A mirrored frame turns about the hot spot's column.
    static constexpr float MIRROR_WIDTH = 2.0f * HOT_X;
    static constexpr int SEASONS = 5;
    static constexpr int HOME_NODE = 0;
    // 200 x 1.05 lands a hair below 210 in floats; it still counts as 210.
    static constexpr float SPEED_TOLERANCE = 0.001f;

    // Worker states.
    static constexpr int AT_HOME = 0;
    static constexpr int TO_BUILD = 2;
    static constexpr int TO_PRODUCE = 3;
    static constexpr int GOING_HOME = 7;
    static constexpr int ARRIVED_BUILD = 8;
    static constexpr int ARRIVED_PRODUCE = 9;
    static constexpr int BUILDING = 12;
    static constexpr int PRODUCING = 13;

    // Job kinds of Assign.
    static constexpr int JOB_BUILD = 1;
    static constexpr int JOB_PRODUCE = 2;

    CWorkers();
    ~CWorkers();
    CWorkers(const CWorkers&) = delete;
    CWorkers& operator=(const CWorkers&) = delete;

    // Reads "ways_xml", "worker_walk_xml" and "worker_walk_tex"; base speeds.
    void Load();
    // The 20 hire prices from the costs document's "Workers" element ("W1".."W20").
    void ReadPrices(const tinyxml2::XMLElement* workersElement);
    // Builds the way graph of the season's "WAYS" element (0..4).
    void StartLevel(int season);
    void SetSpeed(float upgradeValue);
    void AddWorker();
    int HirePrice() const;
    int FreeCount() const;
    int Count() const { return workerCount; }
    int StateOf(int worker) const;
    void SetState(int worker, int state);
    // A free worker sent to the point (a "Point" number of the level); -1 when none.
    int Assign(int jobKind, int point, int needed = 1);
    void SendHome(int worker, int state = GOING_HOME);
    void Update(float dt);
    void Draw();
    void Clear();

    // The animation row of a movement sector: 0 up, 1-4 sectors 2, 4, 6, 8,
    // 5-8 sectors 1, 3, 5, 7 (negative sectors are the mirrored ones).
    static int WalkRow(int movementSector);
    // The direction a worker moves on a segment of the sector.
    static int MovementSector(int segmentSector, bool forward);

    CWayGraph graph;
    std::unique_ptr<tinyxml2::XMLDocument> waysDocument;
    std::array<int, MAX_WORKERS> hirePrices{};
    std::array<Worker, MAX_WORKERS> workers;
    int workerCount = 0;
    float walkingSpeed = BASE_SPEED;
    float animationRate = WALK_FPS;
    TexHandle walkTexture = nullptr;
    // The walk frame table read from the document; every worker shares it.
    std::unique_ptr<FrameAnimation> walkFrames;
    bool framesComplete = false;  // all 9 rows of 11 frames are there to draw

private:
    bool ValidWorker(int worker) const { return worker >= 0 && worker < workerCount; }
    // Sends a worker to a node with a new state; false (worker untouched) when no route leads there.
    bool SendTo(int worker, int targetNode, int state);
    // Starts the leg from the route node at the route step; false when no arc joins it to the next.
    bool StartLeg(Worker& w, float leftover);
    void Move(Worker& w, float dt);
    // A worker that cannot walk its route stays where the job left it and counts as home again.
    void PutHome(Worker& w);
    void Face(Worker& w, int segmentSector);
};
