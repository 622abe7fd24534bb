// way_graph.cpp — building the walking graph of a season and searching it.
//
// The flood. Starting at point 0 (the workers' home) the points are visited
// in order of their distance from home, like a shortest-path search. Each
// point remembers the route it was reached by since the last key point and
// how long that stretch is. Reaching a key point ends a way: the route so far
// is recorded and a new route starts there. When a point reaches a neighbour
// that already has an equal or shorter distance, two routes meet: a loop
// closes, and the two routes joined (one of them reversed) form one way.
// Every stretch of road is thus recorded once, as a way between key points.
//
// The searches mirror the flood on the nodes: a plain scan for the closest
// open node, ties to the lowest index, and the search ends at the first
// improvement of the target (not when the target is picked). Workers' walks
// are tuned to the routes this gives, so it is kept as it is.
#include "level/farm/way_graph.h"

#include <climits>
#include <cmath>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"

namespace {

// The whole-number part (toward zero), kept inside the int range; NaN is 0.
int WholePart(double value) {
    // NaN is the one value that differs from itself. The range tests come before the cast because
    // converting a double outside the int range is undefined. 12.9 gives 12 and -12.9 gives -12.
    if (value != value) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// Messages are dropped while there is no engine.
template <typename... Args>
void Log(const wchar_t* format, Args... args) {
    if (gEngine) gEngine->System_Log(format, args...);
}

// Works in double and rounds to float once, at the end.
float Distance(const CWayGraph::Point& a, const CWayGraph::Point& b) {
    double dx = static_cast<double>(b.x) - a.x;
    double dy = static_cast<double>(b.y) - a.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Per point, only while the graph is built.
struct FloodRecord {
    bool key = false;
    bool visited = false;
    float distance = CWayGraph::UNREACHED;  // from point 0
    float sinceKey = 0.0f;                  // since the last key point on the route
    // Begins with that key point and ends with this point; for a key point just reached it holds
    // the point alone.
    std::vector<int> route;                 // point positions since that key point
};

}  // namespace

// ---- building ----------------------------------------------------------------------

void CWayGraph::Build(const tinyxml2::XMLElement* ways) {
    // Everything is cleared first, so an early return leaves an empty graph, on which the look-ups
    // give their "none" values and the searches an empty route.
    points.clear();
    authoredArcs.clear();
    nodes.clear();
    arcs.clear();
    nodeOfPosition.clear();
    if (!ways) {
        Log(L"Ways: no WAYS element; the season has no paths");
        return;
    }
    ReadPoints(ways);
    if (points.empty()) {
        Log(L"Ways: the WAYS element has no points; the season has no paths");
        return;
    }
    // The order matters from here on: ReadArcs fills the neighbour counts that decide the key
    // points, Flood and MakeArc need the arcs read, and LinkNodes needs both the nodes and the
    // finished walking arcs.
    ReadArcs(ways);
    std::vector<Way> found = Flood();

    // Maps a point's position to its node; -1 marks a point that is merely passed on the way.
    nodeOfPosition.assign(points.size(), -1);
    for (size_t p = 0; p < points.size(); ++p) {
        if (!IsKeyPoint(static_cast<int>(p))) continue;
        nodeOfPosition[p] = static_cast<int>(nodes.size());
        Node node;
        // key holds the "Num" that NodeOfPoint searches for, while point holds the position that
        // arcs and look-ups by point use.
        node.key = points[p].num;
        node.point = static_cast<int>(p);
        nodes.push_back(std::move(node));
    }
    arcs.reserve(found.size());
    for (const Way& way : found) MakeArc(way);
    LinkNodes();
}

void CWayGraph::ReadPoints(const tinyxml2::XMLElement* ways) {
    const tinyxml2::XMLElement* list = ways->FirstChildElement("Points");
    if (!list) return;
    for (const tinyxml2::XMLElement* e = list->FirstChildElement("Point"); e; e = e->NextSiblingElement("Point")) {
        int position = static_cast<int>(points.size());
        Point point;
        point.num = ReadIntAttribute(e, "Num");
        // Arcs name points by position, buildings by "Num": they must agree.
        if (point.num != position)
            Log(L"Ways: point %d has Num %d; arcs still name it %d", position, point.num, position);
        float* coordinate[2] = {&point.x, &point.y};
        const char* names[2] = {"X", "Y"};
        for (int i = 0; i < 2; ++i) {
            double value = ReadRealAttribute(e, names[i]);
            if (std::isfinite(value) && std::fabs(value) <= MAX_COORDINATE) {
                *coordinate[i] = static_cast<float>(value);
            } else {
                Log(L"Ways: point %d has %s out of range; read as 0", position, i == 0 ? L"X" : L"Y");
            }
        }
        // A point with a bad coordinate is still added, since leaving it out would shift the
        // positions of all later points and arcs would join the wrong ones.
        points.push_back(point);
    }
}

void CWayGraph::ReadArcs(const tinyxml2::XMLElement* ways) {
    const tinyxml2::XMLElement* list = ways->FirstChildElement("Arcs");
    if (!list) return;
    const int count = static_cast<int>(points.size());
    std::vector<bool> fullLogged(points.size(), false);
    // Counts the left-out arcs too, so the number in a message is the arc's place in the document.
    int index = 0;
    for (const tinyxml2::XMLElement* e = list->FirstChildElement("Arc"); e; e = e->NextSiblingElement("Arc"), ++index) {
        int beg = ReadIntAttribute(e, "Beg");
        int end = ReadIntAttribute(e, "End");
        if (beg < 0 || beg >= count || end < 0 || end >= count) {
            Log(L"Ways: arc %d joins %d and %d, which are not both point positions; left out", index, beg, end);
            continue;
        }
        if (beg == end) {
            Log(L"Ways: arc %d joins point %d to itself; left out", index, beg);
            continue;
        }
        // Both ends must have room, so that every arc is seen from both sides.
        int full = points[beg].neighbourCount >= MAX_POINT_ARCS ? beg
                 : points[end].neighbourCount >= MAX_POINT_ARCS ? end : -1;
        if (full >= 0) {
            // One message per full point, however many arcs are left out there.
            if (!fullLogged[full])
                Log(L"Ways: point %d has more than %d arcs; arc %d and later ones there are left out", full,
                    MAX_POINT_ARCS, index);
            fullLogged[full] = true;
            continue;
        }
        float length = Distance(points[beg], points[end]);
        authoredArcs.push_back({beg, end, length});
        Point& b = points[beg];
        // The count goes up with the second write, so the neighbour and its length share one
        // index. The same holds for the other end below.
        b.neighbour[b.neighbourCount] = end;
        b.arcLength[b.neighbourCount++] = length;
        Point& c = points[end];
        c.neighbour[c.neighbourCount] = beg;
        c.arcLength[c.neighbourCount++] = length;
    }
}

// Dead ends and junctions are key points; a point with two arcs just continues the road, except
// home, where routes must start. On a road 0-1-2-3 the key points are 0 and 3, and the flood gives
// one way {0, 1, 2, 3}. A point without arcs is no key point and gets no node.
bool CWayGraph::IsKeyPoint(int position) const {
    int n = points[position].neighbourCount;
    return n == 1 || n > 2 || (position == 0 && n == 2);
}

std::vector<CWayGraph::Way> CWayGraph::Flood() const {
    std::vector<FloodRecord> record(points.size());
    for (size_t p = 0; p < points.size(); ++p) record[p].key = IsKeyPoint(static_cast<int>(p));
    std::vector<Way> found;
    // Closes the way ending at p and starts the next one there. The distance from home is left
    // alone, as the visiting order depends on it.
    auto emitFrom = [&](int p) {
        found.push_back({record[p].route, record[p].sinceKey});
        record[p].route = {p};
        record[p].sinceKey = 0.0f;
    };

    record[0].distance = 0.0f;
    const Point& home = points[0];
    // Home is expanded by hand because its own route is empty; its neighbours get routes that
    // begin with 0.
    for (int i = 0; i < home.neighbourCount; ++i) {
        int b = home.neighbour[i];
        record[b].distance = record[b].sinceKey = home.arcLength[i];
        record[b].route = {0, b};
        if (record[b].key) emitFrom(b);
    }
    // Keeps home from being picked or met again, so its empty route is not joined into a way.
    record[0].visited = true;

    for (;;) {
        int a = -1;
        float best = UNREACHED;
        for (size_t p = 0; p < record.size(); ++p) {
            // Strictly less than UNREACHED, so points that no route has reached are not picked and
            // the flood ends when none but these are left.
            if (!record[p].visited && record[p].distance < best) {
                best = record[p].distance;
                a = static_cast<int>(p);
            }
        }
        if (a < 0) break;
        const Point& point = points[a];
        for (int i = 0; i < point.neighbourCount; ++i) {
            int e = point.neighbour[i];
            // The arc to a visited point was already followed from that point's side; taking it
            // again would record the same road twice.
            if (record[e].visited) continue;
            float length = point.arcLength[i];
            float d = record[a].distance + length;
            if (d < record[e].distance) {
                record[e].distance = d;
                record[e].sinceKey = length + record[a].sinceKey;
                record[e].route = record[a].route;
                record[e].route.push_back(e);
                if (record[e].key) emitFrom(e);
            } else {
                // Example: home joins 1 (length 10) and 2 (length 20), and 1 joins 2 (length 15).
                // From 1, point 2 would be at 25, no better than 20, so {0, 1} and the reversed
                // {0, 2} give the way {0, 1, 2, 0} of length 15 + 20 + 10 = 45. If e is a key
                // point its route is e alone with length 0, and the way simply ends there.
                Way loop;
                loop.points = record[a].route;
                loop.points.insert(loop.points.end(), record[e].route.rbegin(), record[e].route.rend());
                loop.length = length + record[e].sinceKey + record[a].sinceKey;
                found.push_back(std::move(loop));
            }
        }
        record[a].visited = true;
    }

    // Starts at 1 because home is always visited.
    for (size_t p = 1; p < record.size(); ++p)
        if (!record[p].visited) Log(L"Ways: point %d cannot be reached from point 0", static_cast<int>(p));
    return found;
}

// Matches the arc in either direction. Lengths are computed from the two points, so with several
// arcs between the same pair the first one found will do.
float CWayGraph::AuthoredLength(int p, int q) const {
    for (const AuthoredArc& arc : authoredArcs)
        if ((arc.beg == p && arc.end == q) || (arc.beg == q && arc.end == p)) return arc.length;
    return 0.0f;
}

// Turns a way into a walking arc: one sample per pixel of distance from its first point, and one
// segment with a direction for each straight piece.
void CWayGraph::MakeArc(const Way& way) {
    if (way.points.empty()) return;
    Arc arc;
    arc.fromPoint = way.points.front();
    arc.toPoint = way.points.back();
    arc.length = WholePart(way.length);
    bool cut = false;
    float distance = 0.0f;  // D: along the arc at the end of the piece
    int start = 0;          // S: first sample of the piece
    for (size_t i = 0; i + 1 < way.points.size(); ++i) {
        const Point& p = points[way.points[i]];
        const Point& q = points[way.points[i + 1]];
        float length = AuthoredLength(way.points[i], way.points[i + 1]);
        // Two points at the same place: the piece has no direction.
        float ux = length > 0.0f ? (q.x - p.x) / length : 0.0f;
        float uy = length > 0.0f ? (q.y - p.y) / length : 0.0f;
        distance += length;
        arc.segments.push_back({distance, Sector(p.x, p.y, q.x, q.y)});
        // Both ends of the piece are sampled, which makes n + 1 samples. Two pieces of 10.4 fill
        // samples 0 to 10 and then 10 to 20, the second overwriting the shared joint.
        int n = WholePart(length + 0.5f);
        for (int k = 0; k <= n; ++k) {
            // Written as a subtraction so that start + k cannot overflow when start is very large.
            // The break leaves just the sampling loop: the remaining pieces still add their
            // segments.
            if (start >= ARC_SAMPLES || k >= ARC_SAMPLES - start) {
                cut = true;
                break;
            }
            arc.x[start + k] = p.x + ux * static_cast<float>(k);
            arc.y[start + k] = p.y + uy * static_cast<float>(k);
        }
        // Rounded from the running total, not summed from rounded pieces, so rounding errors do
        // not build up along the arc.
        start = WholePart(distance + 0.5f);
    }
    if (cut || arc.length > MAX_ARC_LENGTH) {
        Log(L"Ways: the way from point %d to point %d is %d pixels long; cut at %d", arc.fromPoint, arc.toPoint,
            arc.length, MAX_ARC_LENGTH);
        if (arc.length > MAX_ARC_LENGTH) arc.length = MAX_ARC_LENGTH;
    }
    arcs.push_back(std::move(arc));
}

void CWayGraph::LinkNodes() {
    std::vector<bool> fullLogged(nodes.size(), false);
    for (size_t i = 0; i < arcs.size(); ++i) {
        const Arc& arc = arcs[i];
        // From here on ends are node indices, not point positions.
        int b = nodeOfPosition[arc.fromPoint];
        int c = nodeOfPosition[arc.toPoint];
        if (b < 0 || c < 0) {
            Log(L"Ways: walking arc %d does not join two key points; not linked", static_cast<int>(i));
            continue;
        }
        // A loop arc takes two places at its one node.
        int neededAtB = b == c ? 2 : 1;
        int full = nodes[b].neighbourCount + neededAtB > MAX_NODE_ARCS ? b
                 : nodes[c].neighbourCount >= MAX_NODE_ARCS ? c : -1;
        if (full >= 0) {
            if (!fullLogged[full])
                Log(L"Ways: point %d has more than %d walking arcs; arc %d and later ones there are not linked",
                    nodes[full].point, MAX_NODE_ARCS, static_cast<int>(i));
            fullLogged[full] = true;
            // The arc stays in arcs and ArcBetween can still find it, but the searches do not walk
            // it.
            continue;
        }
        float weight = static_cast<float>(arc.length);
        // For a loop arc both references name the same node. The first link is counted before the
        // second is written, so the two take separate places.
        Node& from = nodes[b];
        from.neighbour[from.neighbourCount] = c;
        from.weight[from.neighbourCount++] = weight;
        Node& to = nodes[c];
        to.neighbour[to.neighbourCount] = b;
        to.weight[to.neighbourCount++] = weight;
    }
}

// Directions in steps of 22.5 degrees: 0 is toward smaller y, positive toward greater x. Toward
// greater x the angle is 90, and 101 / 22.5 cut to a whole number gives 4; the opposite way gives
// -4. Angles near 180 give 8 or -8, depending on the side.
int CWayGraph::Sector(float x1, float y1, float x2, float y2) {
    constexpr double PI = 3.14159265358979323846;
    double a = std::atan2(static_cast<double>(x2 - x1), -static_cast<double>(y2 - y1)) * 180.0 / PI;
    double sector = a > 0.0 ? std::trunc(std::trunc(a + 11.5) / 22.5) : std::trunc(std::trunc(a - 11.5) / 22.5);
    return static_cast<int>(sector);
}

// ---- look-ups ---------------------------------------------------------------------------

int CWayGraph::NodeOfPoint(int pointNumber) const {
    // Compares with the point's "Num", not its position; if two nodes share a number, the first is
    // returned.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].key == pointNumber) return static_cast<int>(i);
    return -1;
}

CWayGraph::ArcLink CWayGraph::ArcBetween(int a, int b) const {
    const int count = static_cast<int>(nodes.size());
    if (a < 0 || a >= count || b < 0 || b >= count) return {};
    int pa = nodes[a].point, pb = nodes[b].point;
    // Finds the arc whichever way it was recorded. If several join the same two nodes, the first
    // recorded is returned, even when another is shorter.
    for (size_t i = 0; i < arcs.size(); ++i) {
        const Arc& arc = arcs[i];
        if ((arc.fromPoint == pa && arc.toPoint == pb) || (arc.fromPoint == pb && arc.toPoint == pa))
            return {static_cast<int>(i), arc.length};
    }
    return {};
}

int CWayGraph::ArcDirection(int a, int b) const {
    const int count = static_cast<int>(nodes.size());
    if (a < 0 || a >= count || b < 0 || b >= count) return 0;
    int pa = nodes[a].point, pb = nodes[b].point;
    // Scans in the same order as ArcBetween, so the sign belongs to the arc found there: 1 when
    // going from a to b follows its samples upward, -1 when it runs against them.
    for (const Arc& arc : arcs) {
        if (arc.fromPoint == pa && arc.toPoint == pb) return 1;
        if (arc.fromPoint == pb && arc.toPoint == pa) return -1;
    }
    return 0;
}

// ---- searching ----------------------------------------------------------------------

void CWayGraph::ResetSearch() {
    // The search state is kept in the nodes themselves, so each search has to clear what the last
    // one left.
    for (Node& node : nodes) {
        node.closed = false;
        node.distance = UNREACHED;
        node.route.clear();
    }
}

// Returns -1 when every open node is still unreached.
int CWayGraph::PickNext() const {
    int picked = -1;
    float best = UNREACHED;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].closed && nodes[i].distance < best) {
            best = nodes[i].distance;
            picked = static_cast<int>(i);
        }
    }
    return picked;
}

// Sets the start's neighbours from its own distance without comparing, as the
// first step of both searches; true when the target was among them.
bool CWayGraph::ExpandFrom(int start, int except, int target, std::vector<int>& route) {
    Node& node = nodes[start];
    for (int i = 0; i < node.neighbourCount; ++i) {
        int c = node.neighbour[i];
        // When starting from the middle of an arc, its other end already has the walker's own
        // distance, which must not be overwritten.
        if (c == except) continue;
        nodes[c].distance = node.weight[i] + node.distance;
        nodes[c].route = {start, c};
        // A target next to the start ends the search at once: a direct way of 300 is taken even if
        // two ways of 100 lead there.
        if (c == target) {
            route = nodes[c].route;
            return true;
        }
    }
    node.closed = true;
    return false;
}

void CWayGraph::MainLoop(int target, std::vector<int>& route) {
    for (;;) {
        int a = PickNext();
        // The target cannot be reached, or is not a node; the caller sees an empty route.
        if (a < 0) {
            Log(L"Find way The End(curNod==-1)");
            route.clear();
            return;
        }
        for (int i = 0; i < nodes[a].neighbourCount; ++i) {
            int c = nodes[a].neighbour[i];
            if (nodes[c].closed) continue;
            // Cut to whole pixels. A search from an arc can start with a fraction: 140.7 + 50 is
            // stored as 190.
            float d = static_cast<float>(WholePart(nodes[a].weight[i] + nodes[a].distance));
            if (d < nodes[c].distance) {
                nodes[c].distance = d;
                nodes[c].route = nodes[a].route;
                nodes[c].route.push_back(c);
                if (c == target) {
                    route = nodes[c].route;
                    return;
                }
            }
        }
        nodes[a].closed = true;
    }
}

void CWayGraph::FindPath(int start, int target, std::vector<int>& route) {
    route.clear();
    if (start < 0 || start >= static_cast<int>(nodes.size())) {
        Log(L"Find way: start node %d is not in the graph", start);
        return;
    }
    ResetSearch();
    nodes[start].distance = 0.0f;
    // -1 matches no node, so no neighbour is left out.
    if (ExpandFrom(start, -1, target, route)) return;
    MainLoop(target, route);
}

// Plans a route for a walker standing on an arc, distance pixels from its first point. The result
// says which end to go to first, 0 for fromPoint and 1 for toPoint, and the route begins with that
// end's node. It is also 0 when there is no route, so the caller has to check for an empty one.
int CWayGraph::FindPathFromArc(int arc, float distance, int target, std::vector<int>& route) {
    route.clear();
    const Arc* walked = ArcAt(arc);
    if (!walked) {
        Log(L"Find way: arc %d is not in the graph", arc);
        return 0;
    }
    int g = nodeOfPosition[walked->fromPoint];
    int f = nodeOfPosition[walked->toPoint];
    if (g < 0 || f < 0) {
        Log(L"Find way: arc %d does not join two nodes", arc);
        return 0;
    }
    float remaining = static_cast<float>(walked->length) - distance;
    ResetSearch();
    if (target == g) {
        route = {g};
        return 0;
    }
    if (target == f) {
        route = {f};
        return 1;
    }
    // Both ends act as starts, each at what is left to walk to it: on an arc of 100 at distance
    // 30, g begins with 30 and f with 70.
    nodes[g].distance = distance;
    nodes[f].distance = remaining;
    // g is tried first, so a target next to both ends is approached through g, whichever end is
    // nearer.
    if (ExpandFrom(g, f, target, route)) return 0;
    if (ExpandFrom(f, g, target, route)) return 1;
    MainLoop(target, route);
    if (route.empty()) return 0;
    // Each route grows from one of the two ends, so its first node tells which way the walker
    // turns.
    return route.front() != g ? 1 : 0;
}

// ---- accessors ----------------------------------------------------------------------

const CWayGraph::Arc* CWayGraph::ArcAt(int arc) const {
    // The pointer is good until the next Build, which clears the arcs.
    if (arc < 0 || arc >= static_cast<int>(arcs.size())) return nullptr;
    return &arcs[arc];
}

namespace {
// Keeps the index inside the sample array; it does not know the length of the arc.
int SampleIndex(int distance) {
    if (distance < 0) return 0;
    if (distance >= CWayGraph::ARC_SAMPLES) return CWayGraph::ARC_SAMPLES - 1;
    return distance;
}
}  // namespace

float CWayGraph::SampleX(int arc, int distance) const {
    // Samples count from fromPoint, so a walk in ArcDirection -1 goes down from ArcLength to 0.
    const Arc* a = ArcAt(arc);
    return a ? a->x[SampleIndex(distance)] : 0.0f;
}

float CWayGraph::SampleY(int arc, int distance) const {
    const Arc* a = ArcAt(arc);
    return a ? a->y[SampleIndex(distance)] : 0.0f;
}

int CWayGraph::SegmentCount(int arc) const {
    const Arc* a = ArcAt(arc);
    return a ? static_cast<int>(a->segments.size()) : 0;
}

int CWayGraph::SegmentEnd(int arc, int segment) const {
    const Arc* a = ArcAt(arc);
    if (!a || segment < 0 || segment >= static_cast<int>(a->segments.size())) return 0;
    // Measured from the start of the arc, not of the segment: two pieces of 10.4 end at 10 and 20.
    return WholePart(a->segments[segment].distance);
}

int CWayGraph::SegmentSector(int arc, int segment) const {
    const Arc* a = ArcAt(arc);
    // 0 is also a real direction, so it does not tell a bad index from a segment toward smaller y.
    if (!a || segment < 0 || segment >= static_cast<int>(a->segments.size())) return 0;
    return a->segments[segment].sector;
}

int CWayGraph::ArcLength(int arc) const {
    const Arc* a = ArcAt(arc);
    return a ? a->length : 0;
}

int CWayGraph::LastSector(int arc) const {
    const Arc* a = ArcAt(arc);
    // The direction in which the arc arrives at toPoint, for a walk along the samples.
    return a && !a->segments.empty() ? a->segments.back().sector : 0;
}

float CWayGraph::PointX(int point) const {
    // Takes a point's position, neither its "Num" nor a node index.
    return point >= 0 && point < static_cast<int>(points.size()) ? points[point].x : 0.0f;
}

float CWayGraph::PointY(int point) const {
    return point >= 0 && point < static_cast<int>(points.size()) ? points[point].y : 0.0f;
}
