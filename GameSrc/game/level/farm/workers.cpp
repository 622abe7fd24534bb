// workers.cpp — the farm hands: hiring slots, choosing who takes a job, and
// walking the season's way graph leg by leg with the walk animation turned
// to each segment's direction.
#include "level/farm/workers.h"

#include <cstdlib>
#include <utility>
#include <string>

#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/data_documents.h"
#include "shell/game_globals.h"

namespace {

// The sectors -8..8 split a full turn into sixteen steps, so 8 is both straight down and half a
// turn.
constexpr int DOWN_SECTOR = 8;

// Distances are only compared with one another, so the square root is left out.
float SquaredDistance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// XMLDocument, and the unique_ptr to it needs the complete type to delete it.
CWorkers::CWorkers() = default;
CWorkers::~CWorkers() = default;

void CWorkers::Load() {
    waysDocument.reset(LoadDataDocument(L"ways_xml"));
    walkTexture = GameTexture(L"worker_walk_tex");
    const char* frames = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"worker_walk_xml")) : nullptr;
    walkFrames = std::make_unique<FrameAnimation>(walkTexture, frames, WALK_FPS);
    // All 99 frames (9 rows of 11) must exist, since Face computes frame numbers without checking
    // them. Otherwise workers still walk and do jobs, but Draw shows none of them.
    framesComplete = frames && walkFrames->GetFrames() >= WALK_ROWS * WALK_ROW_FRAMES;
    walkingSpeed = BASE_SPEED;
    animationRate = WALK_FPS;
}

// "W1" fills index 0. All prices are zeroed first, so a missing element leaves 0 and not the price
// of an earlier read.
void CWorkers::ReadPrices(const tinyxml2::XMLElement* workersElement) {
    hirePrices.fill(0);
    if (!workersElement) return;
    for (int i = 0; i < MAX_WORKERS; ++i) {
        const std::string name = "W" + std::to_string(i + 1);
        const tinyxml2::XMLElement* price = workersElement->FirstChildElement(name.c_str());
        if (price) QueryIntAttribute(price, "Cost", &hirePrices[i]);
    }
}

// The season picks the WAYS element by its order in the document. Call this before AddWorker,
// which takes the home position from the graph. Workers keep node and arc indices into this graph
// and are not reset here.
void CWorkers::StartLevel(int season) {
    const tinyxml2::XMLElement* ways = nullptr;
    if (waysDocument && season >= 0 && season < SEASONS) {
        ways = waysDocument->FirstChildElement("WAYS");
        for (int i = 0; i < season && ways; ++i) ways = ways->NextSiblingElement("WAYS");
    }
    graph.Build(ways);  // a missing season builds an empty graph, which logs it
}

void CWorkers::SetSpeed(float upgradeValue) {
    // The factor applies to the base speed, so repeated calls do not add up: 1.04 gives 208 and
    // the 30 fps walk, 1.05 reaches the 48 fps one.
    walkingSpeed = BASE_SPEED * upgradeValue;
    animationRate = walkingSpeed + SPEED_TOLERANCE >= FAST_WALK_SPEED ? FAST_WALK_FPS : WALK_FPS;
    for (int i = 0; i < workerCount; ++i)
        if (workers[i].walk) workers[i].walk->SetSpeed(animationRate);
}

void CWorkers::AddWorker() {
    if (workerCount >= MAX_WORKERS) return;
    Worker& w = workers[workerCount++];
    w.route.clear();
    w.walk = std::make_unique<FrameAnimation>(walkTexture, nullptr, animationRate);
    if (framesComplete) w.walk->ShareFrames(*walkFrames);
    w.walk->SetHotSpot(HOT_X, HOT_Y);
    w.walk->fullFrameWidth = MIRROR_WIDTH;
    PutHome(w);
}

// Indexed by the workers already present: with one worker the price is that of "W1", with three
// that of "W3".
int CWorkers::HirePrice() const { return workerCount > 0 ? hirePrices[workerCount - 1] : 0; }

// Workers walking home count as free because Assign can redirect them on the road.
int CWorkers::FreeCount() const {
    int free = 0;
    for (int i = 0; i < workerCount; ++i)
        if (workers[i].state == AT_HOME || workers[i].state == GOING_HOME) ++free;
    return free;
}

int CWorkers::StateOf(int worker) const { return ValidWorker(worker) ? workers[worker].state : -1; }

// Writes the state only; walking, route and position stay as they are.
void CWorkers::SetState(int worker, int state) {
    if (ValidWorker(worker)) workers[worker].state = state;
}

// Sends one worker per call; needed is just the number that must be free for the call to go ahead.
// Returns the slot of the worker sent.
int CWorkers::Assign(int jobKind, int point, int needed) {
    if (FreeCount() < needed) return -1;
    const int target = graph.NodeOfPoint(point);
    if (target < 0) return -1;
    const int targetPoint = graph.nodes[target].point;
    const float px = graph.PointX(targetPoint), py = graph.PointY(targetPoint);

    // A worker on its way home takes the job only when it is nearer to it than
    // home is; otherwise a worker waiting at home does.
    float best = SquaredDistance(px, py, graph.PointX(0), graph.PointY(0));
    int chosen = -1;
    for (int i = 0; i < workerCount; ++i) {
        if (workers[i].state != GOING_HOME) continue;
        const float d = SquaredDistance(workers[i].x, workers[i].y, px, py);
        // Straight-line distance, not road length. The strict comparison lets a tie go to a worker
        // at home.
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    for (int i = 0; i < workerCount && chosen < 0; ++i)
        if (workers[i].state == AT_HOME) chosen = i;
    // With nobody at home, the free worker is on its way home farther from
    // the job than home is: it still takes the job rather than the job being
    // dropped while the worker count says a worker is free.
    if (chosen < 0) {
        float nearest = 0.0f;
        for (int i = 0; i < workerCount; ++i) {
            if (workers[i].state != GOING_HOME) continue;
            const float d = SquaredDistance(workers[i].x, workers[i].y, px, py);
            // The first candidate is accepted whatever its distance, so the starting 0 in nearest
            // never competes.
            if (chosen < 0 || d < nearest) {
                nearest = d;
                chosen = i;
            }
        }
    }
    if (chosen < 0) return -1;

    const int state = jobKind == JOB_BUILD ? TO_BUILD : TO_PRODUCE;
    return SendTo(chosen, target, state) ? chosen : -1;
}

// Works in two ways: a worker on its way home keeps its place on the current arc and is at most
// turned round, while any other starts a first leg from the home node. If that leg cannot start,
// the worker is put home.
bool CWorkers::SendTo(int worker, int targetNode, int state) {
    Worker& w = workers[worker];
    std::vector<int> route;
    int towardTo = 0;
    const bool onTheWay = w.state == GOING_HOME && w.walking;
    if (onTheWay)
        towardTo = graph.FindPathFromArc(w.arc, w.position, targetNode, route);
    else
        graph.FindPath(HOME_NODE, targetNode, route);
    if (route.empty()) return false;  // the job is dropped; the worker goes on as it was

    w.route = std::move(route);
    // Step 0 suits both cases: from home, StartLeg leaves the first node at once; on the road, the
    // worker first finishes its arc to that node and Move starts the next leg there.
    w.routeStep = 0;
    if (onTheWay) {
        // Heads for the route's first node, an end of the arc it stands on.
        const bool forward = towardTo == 1;
        const bool turn = forward != w.forward;
        if (turn) std::swap(w.fromNode, w.toNode);
        w.toNode = w.route.front();
        if (turn) {
            w.forward = forward;
            const float length = static_cast<float>(w.arcLength);
            // Move checks the range only on the next frame, so the position may lie just past an
            // end. Turned back at 305 on an arc of 300, the worker would be taken as having
            // arrived at the far end; clamped to 300, it walks back.
            if (w.position > length) w.position = length;
            if (w.position < 0.0f) w.position = 0.0f;
            // The segment stays the same, but its row and next boundary depend on the walking
            // direction.
            Face(w, graph.SegmentSector(w.arc, w.segment));
        }
    } else {
        w.fromNode = w.toNode = HOME_NODE;
        if (!StartLeg(w, 0.0f)) {
            PutHome(w);
            return false;
        }
    }
    w.state = state;
    w.walk->Play();
    w.walking = true;
    return true;
}

// Starts from toNode, the node where the last leg ended, so the worker should have arrived.
// Without a usable route it is put home at once and becomes free again. Move turns only GOING_HOME
// into AT_HOME on arrival; another state passed here is kept.
void CWorkers::SendHome(int worker, int state) {
    if (!ValidWorker(worker)) return;
    Worker& w = workers[worker];
    graph.FindPath(w.toNode, HOME_NODE, w.route);
    w.routeStep = 0;
    if (w.route.empty() || !StartLeg(w, 0.0f)) {
        PutHome(w);
        return;
    }
    w.state = state;
    w.walk->Play();
    w.walking = true;
}

// Leftover is the distance already walked past the previous node. The route step advances even
// when no arc is found, so callers must put the worker home on failure.
bool CWorkers::StartLeg(Worker& w, float leftover) {
    const int last = static_cast<int>(w.route.size()) - 1;
    if (w.routeStep < 0 || w.routeStep >= last) return false;
    const int from = w.route[w.routeStep];
    const int next = w.route[w.routeStep + 1];
    ++w.routeStep;
    w.lastLeg = w.routeStep == last;
    const int direction = graph.ArcDirection(from, next);
    if (direction == 0) return false;
    const CWayGraph::ArcLink link = graph.ArcBetween(from, next);
    w.arc = link.arc;
    w.arcLength = link.length;
    w.fromNode = from;
    w.toNode = next;
    const int segments = graph.SegmentCount(w.arc);
    if (direction == 1) {
        w.forward = true;
        w.position = leftover;
        w.segment = 0;
        Face(w, graph.SegmentSector(w.arc, 0));
    } else {
        w.forward = false;
        // Backward legs count down from the arc's length: a leftover of 3 on an arc of 200 starts
        // at 197.
        w.position = static_cast<float>(w.arcLength) - leftover;
        w.segment = segments > 0 ? segments - 1 : 0;
        Face(w, graph.LastSector(w.arc));
    }
    return true;
}

void CWorkers::Update(float dt) {
    for (int i = 0; i < workerCount; ++i) {
        Worker& w = workers[i];
        if (!w.walking) continue;
        Move(w, dt);
        // Move may just have ended the walk, so walking is tested again before the animation
        // advances.
        if (w.walking && w.walk) w.walk->Update(dt);
    }
}

// Each call either handles a passed node or samples the position and takes one step. The sample
// comes before the step, so the drawn place is that of the frame's start.
void CWorkers::Move(Worker& w, float dt) {
    if (w.route.empty()) {
        PutHome(w);
        return;
    }
    // The cast cuts toward zero, so -0.5 still reads as sample 0 and the node is passed only at -1
    // or below.
    const int whole = static_cast<int>(w.position);
    if (whole > w.arcLength || whole < 0) {
        const float overshoot = w.forward ? w.position - static_cast<float>(w.arcLength) : -w.position;
        // A redirected worker may have a route of one node, the end of its present arc; it then
        // arrives here without another leg. toNode is kept, as SendHome starts from it.
        if (w.toNode == w.route.back()) {
            // Arrived.
            w.position = 0.0f;
            w.routeStep = 0;
            w.segment = 0;
            w.nextBoundary = 0;
            w.walking = false;
            if (w.state == TO_BUILD) {
                w.state = ARRIVED_BUILD;
            } else if (w.state == TO_PRODUCE) {
                w.state = ARRIVED_PRODUCE;
            } else if (w.state == GOING_HOME) {
                w.state = AT_HOME;
                w.fromNode = HOME_NODE;
            }
        } else if (!StartLeg(w, overshoot)) {
            PutHome(w);
        }
        return;
    }

    w.x = graph.SampleX(w.arc, whole);
    w.y = graph.SampleY(w.arc, whole);
    const float step = walkingSpeed * dt;
    const int last = graph.SegmentCount(w.arc) - 1;
    if (w.forward) {
        w.position += step;
        // The last segment has no boundary to cross. A long step may pass several short segments:
        // with ends 10, 14 and 40, going from 9 to 16 moves from segment 0 to 2.
        if (w.segment < last && w.position > static_cast<float>(w.nextBoundary)) {
            while (w.segment < last && w.position > static_cast<float>(graph.SegmentEnd(w.arc, w.segment))) ++w.segment;
            Face(w, graph.SegmentSector(w.arc, w.segment));
        }
    } else {
        w.position -= step;
        // Backward, a segment is left at the end of the one before it, and segment 0 runs down to
        // the node.
        if (w.segment > 0 && w.position < static_cast<float>(w.nextBoundary)) {
            while (w.segment > 0 && w.position < static_cast<float>(graph.SegmentEnd(w.arc, w.segment - 1))) --w.segment;
            Face(w, graph.SegmentSector(w.arc, w.segment));
        }
    }
}

// Moves the worker to point 0 at once, whatever its place on the road, and makes it free. The
// animation object is kept for the next walk.
void CWorkers::PutHome(Worker& w) {
    w.state = AT_HOME;
    w.walking = false;
    w.route.clear();
    w.lastLeg = false;
    w.position = 0.0f;
    w.arc = w.arcLength = 0;
    w.routeStep = w.segment = w.nextBoundary = 0;
    w.fromNode = w.toNode = HOME_NODE;
    w.forward = true;
    w.x = graph.PointX(0);
    w.y = graph.PointY(0);
}

// The result stays within -8..8: sector 3 walked backward becomes -5, -3 becomes 5, and 8 becomes
// 0.
int CWorkers::MovementSector(int segmentSector, bool forward) {
    if (forward) return segmentSector;
    // Walking a segment backward is moving the opposite way: half a turn.
    if (segmentSector > 0) return segmentSector - DOWN_SECTOR;
    if (segmentSector < 0) return segmentSector + DOWN_SECTOR;
    return DOWN_SECTOR;
}

int CWorkers::WalkRow(int movementSector) {
    const int m = std::abs(movementSector);
    if (m == 0) return 0;
    // Even sectors use rows 1-4 and odd ones 5-8: 6 gives row 3, 7 gives 3 + 5 = 8.
    return m % 2 == 0 ? m / 2 : m / 2 + 5;
}

// Turns the worker to a segment's direction: the row of the movement sector,
// the step within the row kept, mirrored when moving to the left. Also sets
// the boundary where the next direction change happens.
void CWorkers::Face(Worker& w, int segmentSector) {
    // The caller must set arc, segment and forward first. The boundary is set before the early
    // return because Move needs it even when there are no frames to draw.
    if (w.forward)
        w.nextBoundary = graph.SegmentEnd(w.arc, w.segment);
    else
        w.nextBoundary = w.segment > 0 ? graph.SegmentEnd(w.arc, w.segment - 1) : 0;
    if (!w.walk || !framesComplete) return;
    const int movement = MovementSector(segmentSector, w.forward);
    const int first = WalkRow(movement) * WALK_ROW_FRAMES;
    // Read before firstFrame changes, so the stride continues in the new row. For row 3 the range
    // becomes 33 to 44, and step 4 lands on frame 37.
    const int step = w.walk->GetFrame() - w.walk->firstFrame;
    w.walk->firstFrame = first;
    w.walk->frameCount = first + WALK_ROW_FRAMES;
    w.walk->SetFrame(first + (step >= 0 && step < WALK_ROW_FRAMES ? step : 0));
    w.walk->SetFlip(movement < 0, false, false);
}

void CWorkers::Draw() {
    if (!walkTexture || !framesComplete) return;
    for (int i = 0; i < workerCount; ++i) {
        const Worker& w = workers[i];
        // Workers at home or at a job are not drawn.
        if (w.walking && w.walk) w.walk->Render(w.x, w.y);
    }
}

// Drops the level's graph and workers but keeps texture, frame table, prices and speed, so a new
// level needs StartLevel and AddWorker, not Load.
void CWorkers::Clear() {
    graph = CWayGraph();
    for (Worker& w : workers) w = Worker();
    workerCount = 0;
}
