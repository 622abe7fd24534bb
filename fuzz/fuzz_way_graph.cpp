// fuzz_way_graph.cpp — the way graph on any bytes: the bytes are parsed as an
// XML document the way the game parses its data documents, every top-level
// element is built as a season's "WAYS" element, and both searches and every
// accessor run on the result, with good and bad indices.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include <tinyxml2.h>

#include "level/farm/way_graph.h"
#include "engine/xml_text.h"

namespace {

// Enough pairs to reach every search path without making big graphs slow.
constexpr int MAX_SEARCHED_NODES = 8;
constexpr int MAX_SEARCHED_ARCS = 6;

void Exercise(CWayGraph& graph) {
    std::vector<int> route;
    float sum = 0.0f;
    const int nodeCount = static_cast<int>(graph.nodes.size());
    const int searched = std::min(nodeCount, MAX_SEARCHED_NODES);
    for (int s = -1; s <= searched; ++s)
        for (int t = -1; t <= searched; ++t) {
            graph.FindPath(s, t, route);
            for (size_t i = 0; i + 1 < route.size(); ++i) {
                CWayGraph::ArcLink link = graph.ArcBetween(route[i], route[i + 1]);
                graph.ArcDirection(route[i], route[i + 1]);
                graph.ArcLength(link.arc);
            }
        }
    const int arcCount = std::min(graph.ArcCount(), MAX_SEARCHED_ARCS);
    const float distances[] = {-3.0f, 0.5f, 5000.0f};
    for (int a = -1; a <= arcCount; ++a) {
        for (int t = -1; t <= searched; ++t)
            for (float d : distances) graph.FindPathFromArc(a, d, t, route);
        const int segments = graph.SegmentCount(a);
        for (int s = -1; s <= segments; ++s) {
            graph.SegmentEnd(a, s);
            graph.SegmentSector(a, s);
        }
        for (int d : {-1, 0, graph.ArcLength(a), CWayGraph::ARC_SAMPLES - 1, CWayGraph::ARC_SAMPLES})
            sum += graph.SampleX(a, d) + graph.SampleY(a, d);
        graph.LastSector(a);
    }
    for (int p = -1; p <= static_cast<int>(graph.points.size()); ++p) {
        sum += graph.PointX(p) + graph.PointY(p);
        graph.NodeOfPoint(p);
    }
    volatile float sink = sum;
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinyxml2::XMLDocument document;
    ParseXmlText(document, std::string_view(reinterpret_cast<const char*>(data), size));
    CWayGraph graph;
    for (const tinyxml2::XMLElement* ways = document.FirstChildElement(); ways; ways = ways->NextSiblingElement()) {
        graph.Build(ways);
        Exercise(graph);
    }
    graph.Build(nullptr);
    Exercise(graph);
    return 0;
}
