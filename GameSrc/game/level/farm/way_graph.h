// way_graph.h — CWayGraph: the walking paths of one season. The authored
// points and straight arcs of a "WAYS" element are grouped into ways (chains
// of points from one key point to the next); every way becomes a walking arc
// sampled pixel by pixel, and the key points become the nodes of a small
// graph on which the workers' routes are searched.
#pragma once

#include <array>
#include <vector>

namespace tinyxml2 { class XMLElement; }

class CWayGraph {
public:
    static constexpr int MAX_POINT_ARCS = 20;  // authored arcs per point
    static constexpr int MAX_NODE_ARCS = 20;   // walking arcs per key point
    static constexpr int ARC_SAMPLES = 1000;   // pixel samples per walking arc
    // The longest walking arc whose samples all fit: a way must be shorter
    // than 999 pixels; a longer one is cut to this length.
    static constexpr int MAX_ARC_LENGTH = 998;
    static constexpr float UNREACHED = 5000000.0f;
    // Coordinates far beyond the screen are refused (read as 0) so that no
    // length or distance leaves the range of the numbers that hold it.
    static constexpr double MAX_COORDINATE = 100000.0;

    // An authored point: its "Num", position and the points it is joined to.
    struct Point {
        int num = 0;
        float x = 0.0f, y = 0.0f;
        int neighbour[MAX_POINT_ARCS] = {};     // point positions
        float arcLength[MAX_POINT_ARCS] = {};  // length of the arc to each
        int neighbourCount = 0;
    };

    // An authored straight arc between two point positions.
    struct AuthoredArc {
        int beg = 0, end = 0;
        float length = 0.0f;
    };

    // A node of the walking graph: one per key point, in point order.
    struct Node {
        int key = 0;    // the point's "Num"
        int point = 0;  // the point's position
        bool closed = false;
        float distance = UNREACHED;
        std::vector<int> route;  // node indices
        int neighbour[MAX_NODE_ARCS] = {};  // node indices
        float weight[MAX_NODE_ARCS] = {};   // whole-pixel length of the arc
        int neighbourCount = 0;
    };

    // One straight piece of a walking arc.
    struct Segment {
        float distance = 0.0f;  // distance along the arc at the piece's end
        int sector = 0;         // direction sector, -8..8
    };

    // A way as the workers walk it.
    struct Arc {
        std::vector<Segment> segments;
        int fromPoint = 0, toPoint = 0;  // point positions
        int length = 0;                  // whole pixels
        std::array<float, ARC_SAMPLES> x{};
        std::array<float, ARC_SAMPLES> y{};
    };

    // What ArcBetween finds: both 0 when no arc joins the two nodes (use
    // ArcDirection to tell that case from arc 0).
    struct ArcLink {
        int arc = 0;
        int length = 0;
    };

    // Builds the whole graph from a "WAYS" element, replacing what was there.
    // Damaged documents are built as far as they are safe; each refusal is
    // logged.
    void Build(const tinyxml2::XMLElement* ways);

    // Index of the node whose key equals the point number, or -1.
    int NodeOfPoint(int pointNumber) const;
    // The first walking arc joining the key points of nodes a and b.
    ArcLink ArcBetween(int a, int b) const;
    // 1: that arc runs from a to b; -1: from b to a; 0: no arc joins them.
    int ArcDirection(int a, int b) const;

    // Fills route with node indices from start to target; empty when none.
    void FindPath(int start, int target, std::vector<int>& route);
    // For a walker standing at a distance along an arc: fills route with node
    // indices from one of the arc's end nodes to the target and returns 0 to
    // go toward the arc's from end, 1 toward its to end (0 when empty).
    int FindPathFromArc(int arc, float distance, int target, std::vector<int>& route);

    // ---- accessors for the walker (out-of-range arguments are clamped or
    // read as 0) ----
    int ArcCount() const { return static_cast<int>(arcs.size()); }
    float SampleX(int arc, int distance) const;
    float SampleY(int arc, int distance) const;
    int SegmentCount(int arc) const;
    int SegmentEnd(int arc, int segment) const;  // whole pixels
    int SegmentSector(int arc, int segment) const;
    int ArcLength(int arc) const;
    int LastSector(int arc) const;
    float PointX(int point) const;  // by point position
    float PointY(int point) const;

    // The direction sector of a piece from (x1, y1) to (x2, y2): 0 up the
    // screen, 4 right, ±8 down, -4 left.
    static int Sector(float x1, float y1, float x2, float y2);

    std::vector<Point> points;
    std::vector<AuthoredArc> authoredArcs;
    std::vector<Node> nodes;
    std::vector<Arc> arcs;
    std::vector<int> nodeOfPosition;  // per point position: node index or -1

private:
    // A way found by the flood: point positions from key point to key point.
    struct Way {
        std::vector<int> points;
        float length = 0.0f;
    };

    void ReadPoints(const tinyxml2::XMLElement* ways);
    void ReadArcs(const tinyxml2::XMLElement* ways);
    bool IsKeyPoint(int position) const;
    std::vector<Way> Flood() const;
    void MakeArc(const Way& way);
    float AuthoredLength(int p, int q) const;
    void LinkNodes();

    void ResetSearch();
    int PickNext() const;
    bool ExpandFrom(int start, int except, int target, std::vector<int>& route);
    void MainLoop(int target, std::vector<int>& route);
    const Arc* ArcAt(int arc) const;
};
