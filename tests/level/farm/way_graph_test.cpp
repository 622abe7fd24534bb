// The way graph: ways found by the flood, sampled walking arcs, nodes, the two
// route searches, damaged documents, and the graphs of our own seasons.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "engine/xml_text.h"

#include "engine/engine.h"
#include "level/farm/way_graph.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/game_globals.h"

namespace {

// Handed to the engine in SetUp and read back by LogText, so both sides have to use this same
// name.
constexpr const wchar_t* LOG_NAME = L"level_way_graph.log";

struct Pt {
    float x, y;
};

// A "WAYS" element whose points are numbered by position.
std::string WaysXml(const std::vector<Pt>& points, const std::vector<std::pair<int, int>>& arcs) {
    // Indices in the arc list are written out unchecked, so a test can name a point that does not
    // exist.
    std::string xml = "<WAYS><Points>";
    for (size_t i = 0; i < points.size(); ++i)
        xml += "<Point Num=\"" + std::to_string(i) + "\" X=\"" + std::to_string(points[i].x) + "\" Y=\"" +
               std::to_string(points[i].y) + "\"/>";
    xml += "</Points><Arcs>";
    for (const auto& [beg, end] : arcs)
        xml += "<Arc Beg=\"" + std::to_string(beg) + "\" End=\"" + std::to_string(end) + "\"/>";
    return xml + "</Arcs></WAYS>";
}

// Fixture that gives each test a real engine, because the graph reports what it refuses through
// the engine's log and the tests read that file back.
class WayGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEngine = engineCreate(ENGINE_VERSION);
        ASSERT_NE(gEngine, nullptr);
        // Tests that expect an empty log rely on the file starting empty once it is named here.
        gEngine->System_SetStateString(ENGINE_LOGFILE, LOG_NAME);
    }

    void TearDown() override {
        // The log is detached before the engine is released. Both calls go through gEngine, so a
        // test that releases the engine itself has to put a new one in its place.
        gEngine->System_SetStateString(ENGINE_LOGFILE, nullptr);
        gEngine->Release();
        gEngine = nullptr;
    }

    // Parses the text and hands its root to the graph. The document ends with this call, so
    // whatever a test asks afterwards has to come from the graph's own data.
    void Build(const std::string& xml) {
        tinyxml2::XMLDocument document;
        document.Parse(xml.c_str());
        ASSERT_FALSE(document.Error()) << xml;
        graph.Build(document.RootElement());
    }

    static std::wstring LogText() {
        // The file is opened afresh on every call, so the text includes all that was logged so
        // far. A file that cannot be opened reads as empty text.
        std::ifstream in(platform::NativePath(gEngine->Resource_MakePath(LOG_NAME)), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string units;
        // Skips the two-byte mark at the start and joins each pair with the low byte first: 41 00
        // gives 0x0041. The i + 1 test drops an odd last byte, and the unsigned casts keep bytes
        // above 0x7F from spreading their sign into the high half.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return platform::Utf16ToWide(units);
    }

    // Looks for the text anywhere in the log, so other lines around it do not matter.
    static bool Logged(const wchar_t* text) { return LogText().find(text) != std::wstring::npos; }

    // Build replaces what the graph held before, which the tests that build several times depend
    // on.
    CWayGraph graph;
    // The searches replace its contents and do not append, so one vector serves a series of
    // searches.
    std::vector<int> route;
};

// 0 down to 1 (30.6 px), down-right to 2 (a 30-40-50 piece), right to 3
// (70 px): 150.6 pixels. The fraction shows where each piece's samples start.
const std::vector<Pt> CORRIDOR = {{100, 100}, {100, 130.6f}, {130, 170.6f}, {200, 170.6f}};

TEST_F(WayGraphTest, CorridorIsOneArcSampledPixelByPixel) {
    Build(WaysXml(CORRIDOR, {{0, 1}, {1, 2}, {2, 3}}));

    // Points 1 and 2 only pass the way along, so the three listed arcs merge into one between the
    // two end points. Nodes count from 0 on their own, which is why point 3 is node 1 and the
    // inner point 1 has none.
    ASSERT_EQ(graph.nodes.size(), 2u);
    EXPECT_EQ(graph.nodes[0].key, 0);
    EXPECT_EQ(graph.nodes[1].key, 3);
    EXPECT_EQ(graph.NodeOfPoint(3), 1);
    EXPECT_EQ(graph.NodeOfPoint(1), -1);

    ASSERT_EQ(graph.ArcCount(), 1);
    EXPECT_EQ(graph.arcs[0].fromPoint, 0);
    EXPECT_EQ(graph.arcs[0].toPoint, 3);
    EXPECT_EQ(graph.ArcLength(0), 150);
    ASSERT_EQ(graph.SegmentCount(0), 3);
    // The running distances 30.6, 80.6 and 150.6 lose their fraction here, while the start of each
    // piece's samples is rounded: 31 and 81. The sectors read down, down-right and right.
    const int ends[3] = {30, 80, 150};
    const int sectors[3] = {8, 6, 4};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(graph.SegmentEnd(0, s), ends[s]);
        EXPECT_EQ(graph.SegmentSector(0, s), sectors[s]);
    }
    EXPECT_EQ(graph.LastSector(0), 4);

    // A piece's samples start at its start distance rounded; the next piece
    // overwrites the last sample of the one before.
    for (int d = 0; d <= 151; ++d) {
        float x = d <= 30 ? 100.0f : d <= 81 ? 100.0f + 0.6f * (d - 31) : 130.0f + (d - 81);
        float y = d <= 30 ? 100.0f + d : d <= 81 ? 130.6f + 0.8f * (d - 31) : 170.6f;
        EXPECT_NEAR(graph.SampleX(0, d), x, 1e-3) << "at " << d;
        EXPECT_NEAR(graph.SampleY(0, d), y, 1e-3) << "at " << d;
    }

    ASSERT_EQ(graph.nodes[0].neighbourCount, 1);
    EXPECT_EQ(graph.nodes[0].neighbour[0], 1);
    // The weight the searches add up is the whole-pixel arc length.
    EXPECT_EQ(graph.nodes[0].weight[0], 150.0f);
    graph.FindPath(0, 1, route);
    EXPECT_EQ(route, (std::vector<int>{0, 1}));
    graph.FindPath(1, 0, route);
    EXPECT_EQ(route, (std::vector<int>{1, 0}));
    // The sign tells how a walker follows the samples: 1 from the arc's from point to its to
    // point, -1 against them.
    EXPECT_EQ(graph.ArcDirection(0, 1), 1);
    EXPECT_EQ(graph.ArcDirection(1, 0), -1);
    EXPECT_EQ(graph.ArcBetween(1, 0).length, 150);
    EXPECT_EQ(LogText(), L"");
}

TEST_F(WayGraphTest, SearchingANodeToItselfLogsAndFindsNothing) {
    Build(WaysXml(CORRIDOR, {{0, 1}, {1, 2}, {2, 3}}));
    // A search from a node to itself gives an empty route, not a route of one node, so a caller
    // already at its target has to handle that case itself. FindPathFromArc differs and returns
    // the single node.
    graph.FindPath(1, 1, route);
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(LogText(), L"Find way The End(curNod==-1)\n");
}

TEST_F(WayGraphTest, RingIsOneLoopArcAtHome) {
    Build(WaysXml({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}));

    // A ring has neither a dead end nor a junction, so home is its only node and the arc starts
    // and ends there.
    ASSERT_EQ(graph.nodes.size(), 1u);
    EXPECT_EQ(graph.nodes[0].key, 0);
    ASSERT_EQ(graph.ArcCount(), 1);
    EXPECT_EQ(graph.arcs[0].fromPoint, 0);
    EXPECT_EQ(graph.arcs[0].toPoint, 0);
    EXPECT_EQ(graph.ArcLength(0), 400);
    // The two routes from home meet at point 2: home, 3, 2, 1, home.
    ASSERT_EQ(graph.SegmentCount(0), 4);
    // Down, right, up and left: the loop is stored from home through point 3 first, against the
    // order in which the arcs are listed.
    const int sectors[4] = {8, 4, 0, -4};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(graph.SegmentSector(0, s), sectors[s]);
    // The first 100 pixels run down to (100, 200) and the next 50 go right, giving (150, 200).
    // Sample 400 is home again.
    EXPECT_EQ(graph.SampleX(0, 150), 150.0f);
    EXPECT_EQ(graph.SampleY(0, 150), 200.0f);
    EXPECT_EQ(graph.SampleX(0, 400), 100.0f);
    EXPECT_EQ(graph.SampleY(0, 400), 100.0f);
    // The loop takes both of the node's places.
    EXPECT_EQ(graph.nodes[0].neighbourCount, 2);
    EXPECT_EQ(graph.ArcDirection(0, 0), 1);
    EXPECT_EQ(LogText(), L"");
}

TEST_F(WayGraphTest, TJunctionHasANodeForTheJunctionAndEachDeadEnd) {
    // Home 0 -- 4 -- junction 1; arms 1 -- 5 -- 2 and 1 -- 6 -- 3.
    Build(WaysXml({{100, 100}, {300, 100}, {500, 100}, {300, 300}, {200, 100}, {400, 100}, {300, 200}},
                  {{0, 4}, {4, 1}, {1, 5}, {5, 2}, {1, 6}, {6, 3}}));

    ASSERT_EQ(graph.nodes.size(), 4u);
    // Points 4 to 6 lie in the middle of the arms and become part of the arcs, so nodes and points
    // share the numbers 0 to 3.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(graph.NodeOfPoint(n), n);
    ASSERT_EQ(graph.ArcCount(), 3);
    for (int a = 0; a < 3; ++a) {
        // Each arm is two pieces of 100 pixels joined at its middle point.
        EXPECT_EQ(graph.ArcLength(a), 200);
        EXPECT_EQ(graph.SegmentCount(a), 2);
    }
    EXPECT_EQ(graph.arcs[0].fromPoint, 0);
    EXPECT_EQ(graph.arcs[0].toPoint, 1);
    EXPECT_EQ(graph.nodes[1].neighbourCount, 3);
    graph.FindPath(2, 3, route);
    EXPECT_EQ(route, (std::vector<int>{2, 1, 3}));
    graph.FindPath(0, 3, route);
    EXPECT_EQ(route, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(graph.ArcDirection(3, 1), -1);
    EXPECT_EQ(graph.ArcBetween(1, 3).arc, 2);
    // Nodes 0 and 2 have no arc in common. The direction is then 0, and ArcBetween gives arc 0
    // with length 0; since 0 is also a real arc index, the length is what tells the two apart.
    EXPECT_EQ(graph.ArcDirection(0, 2), 0);
    EXPECT_EQ(graph.ArcBetween(0, 2).arc, 0);
    EXPECT_EQ(graph.ArcBetween(0, 2).length, 0);
    EXPECT_EQ(LogText(), L"");
}

// Home 0 on top; 1 and 2 at equal distance left and right below it; 3 below
// both; spurs 4, 5, 6 make 1, 2 and 3 key points. The arc 0-2 is listed
// before 0-1, so home's first neighbour is 2.
std::string DiamondXml() {
    return WaysXml({{300, 100}, {200, 200}, {400, 200}, {300, 300}, {100, 200}, {500, 200}, {300, 400}},
                   {{0, 2}, {0, 1}, {1, 3}, {2, 3}, {1, 4}, {2, 5}, {3, 6}});
}

TEST_F(WayGraphTest, EqualDistancesExpandTheLowerNodeIndexFirst) {
    Build(DiamondXml());
    // The spurs give points 1, 2 and 3 a third arc, so no point is merely passed through and all
    // seven become nodes.
    ASSERT_EQ(graph.nodes.size(), 7u);
    EXPECT_EQ(graph.ArcCount(), 7);
    graph.FindPath(0, 3, route);
    // Nodes 1 and 2 are both 141 from home. Node 1 is expanded first although home lists node 2
    // before it, and so it becomes the way to 3.
    EXPECT_EQ(route, (std::vector<int>{0, 1, 3}));
    graph.FindPath(4, 5, route);
    // From node 1, home and node 3 are both at 100 + 141 = 241. Home has the lower index, so it is
    // expanded first and reaches node 2.
    EXPECT_EQ(route, (std::vector<int>{4, 1, 0, 2, 5}));
    EXPECT_EQ(LogText(), L"");
}

TEST_F(WayGraphTest, TheFirstImprovementOfTheTargetEndsTheSearch) {
    // Home 0 with A = 1 (10 px away) and B = 2 (20 px away); the target T = 3
    // is 20 px from B but 210 px from A, over the chain points 4 and 5.
    // Spurs 6, 7, 8 make A, B and T key points.
    Build(WaysXml({{100, 100}, {90, 100}, {120, 100}, {120, 120}, {90, 200}, {120, 200}, {80, 100}, {130, 100},
                   {130, 120}},
                  {{0, 1}, {0, 2}, {2, 3}, {1, 4}, {4, 5}, {5, 3}, {1, 6}, {2, 7}, {3, 8}}));
    // Looked up instead of assumed, since a point's number and its node's index need not agree.
    int a = graph.NodeOfPoint(1), b = graph.NodeOfPoint(2), t = graph.NodeOfPoint(3);
    // The chain runs 100 down, 30 right and 80 up, which makes 210.
    EXPECT_EQ(graph.ArcBetween(a, t).length, 210);
    EXPECT_EQ(graph.ArcBetween(b, t).length, 20);
    // A is expanded first and reaches T: that ends the search, though the
    // way through B is shorter.
    graph.FindPath(0, t, route);
    // A is at 10 and B at 20, so A is expanded first and gives T the distance 220. The way through
    // B would be 40, so callers cannot count on the shortest route.
    EXPECT_EQ(route, (std::vector<int>{0, a, t}));
}

TEST_F(WayGraphTest, FindPathFromArcStartsAtOneOfTheArcsEnds) {
    Build(DiamondXml());
    const int arc = graph.ArcBetween(0, 1).arc;  // from home to node 1, 141 px
    // Fixes the arc's orientation for the table below: its from end is node 0 and its to end is
    // node 1.
    ASSERT_EQ(graph.ArcDirection(0, 1), 1);
    ASSERT_EQ(graph.ArcLength(arc), 141);
    struct Case {
        int target;
        std::vector<int> route;
        // 0 means leaving the arc by its from end and 1 by its to end. This is not the coding of
        // ArcDirection, where 0 means there is no arc.
        int direction;
    };
    const Case cases[] = {
        {0, {0}, 0},           // its own from node
        {1, {1}, 1},           // its own to node
        {2, {0, 2}, 0},        // next to the from end
        {3, {1, 3}, 1},        // next to the to end
        {5, {0, 2, 5}, 0},     // found by the main loop through the from end
        {6, {1, 3, 6}, 1},     // and through the to end
    };
    for (const Case& c : cases) {
        // The walker stands 10 pixels along an arc of 141. The route names only nodes, starting
        // with the end to walk to, and a target beyond the to end is still reached that way
        // although the from end is nearer.
        int direction = graph.FindPathFromArc(arc, 10.0f, c.target, route);
        EXPECT_EQ(route, c.route) << "target " << c.target;
        EXPECT_EQ(direction, c.direction) << "target " << c.target;
    }
    EXPECT_EQ(LogText(), L"");
}

// Sector is static and works from coordinates alone, so no engine or fixture is needed.
TEST(WayGraphSector, MainDirectionsAndBetween) {
    struct Case {
        float dx, dy;
        int sector;
    };
    // Sectors count in steps of 22.5 degrees from straight up, positive clockwise and negative the
    // other way, with y growing downwards. The step (10, -30) is 18.4 degrees from up, 0.82 of a
    // sector, and rounds to 1; (-30, 10) is 108.4 degrees to the left, 4.82 sectors, and gives -5.
    const Case cases[] = {
        {0, -10, 0},  {10, -10, 2}, {10, 0, 4},   {10, 10, 6},  {0, 10, 8},
        {-10, 10, -6}, {-10, 0, -4}, {-10, -10, -2}, {10, -30, 1}, {-30, 10, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWayGraph::Sector(500, 500, 500 + c.dx, 500 + c.dy), c.sector) << c.dx << ", " << c.dy;
}

TEST_F(WayGraphTest, DamagedDocumentsAreRefusedPieceByPiece) {
    struct Case {
        const char* name;
        std::string xml;
        const wchar_t* logLine;
        size_t nodes;
        int arcs;
    };
    // One hub with 21 spokes, one more than a point may have.
    std::vector<Pt> star = {{500, 400}};
    std::vector<std::pair<int, int>> spokes;
    for (int i = 1; i <= 21; ++i) {
        star.push_back({500.0f + i, 300.0f});
        spokes.push_back({0, i});
    }
    // Each case gives the damage, one line the log has to contain, and the nodes and arcs that
    // remain. The corridor keeps its 2 nodes and 1 arc once the bad arcs are gone. In the star the
    // last tip loses its only arc and is no node, leaving 21. Unreachable points still become
    // nodes, but no arc is made between them.
    const Case cases[] = {
        {"arc to a missing point", WaysXml(CORRIDOR, {{0, 1}, {1, 2}, {2, 3}, {3, 9}, {-1, 0}}),
         L"Ways: arc 3 joins 3 and 9, which are not both point positions; left out", 2, 1},
        {"arc to itself", WaysXml(CORRIDOR, {{0, 1}, {1, 1}, {1, 2}, {2, 3}}),
         L"Ways: arc 1 joins point 1 to itself; left out", 2, 1},
        {"21 arcs at one point", WaysXml(star, spokes),
         L"Ways: point 0 has more than 20 arcs; arc 20 and later ones there are left out", 21, 20},
        {"unreachable point", WaysXml({{0, 0}, {10, 0}, {50, 50}, {60, 50}}, {{0, 1}, {2, 3}}),
         L"Ways: point 2 cannot be reached from point 0", 4, 1},
        {"Num not its position",
         "<WAYS><Points><Point Num=\"0\" X=\"0\" Y=\"0\"/><Point Num=\"7\" X=\"0\" Y=\"10\"/></Points>"
         "<Arcs><Arc Beg=\"0\" End=\"1\"/></Arcs></WAYS>",
         L"Ways: point 1 has Num 7; arcs still name it 1", 2, 1},
        {"coordinate not a number",
         "<WAYS><Points><Point Num=\"0\" X=\"0\" Y=\"0\"/><Point Num=\"1\" X=\"nan\" Y=\"1e300\"/></Points>"
         "<Arcs><Arc Beg=\"0\" End=\"1\"/></Arcs></WAYS>",
         L"Ways: point 1 has Y out of range; read as 0", 2, 1},
        {"no points", "<WAYS><Arcs><Arc Beg=\"0\" End=\"1\"/></Arcs></WAYS>",
         L"Ways: the WAYS element has no points; the season has no paths", 0, 0},
    };
    for (const Case& c : cases) {
        // Naming the log again starts it afresh, so a line left by an earlier case cannot satisfy
        // this one.
        gEngine->System_SetStateString(ENGINE_LOGFILE, LOG_NAME);
        Build(c.xml);
        EXPECT_TRUE(Logged(c.logLine)) << c.name << ": " << platform::WideToUtf8(LogText());
        EXPECT_EQ(graph.nodes.size(), c.nodes) << c.name;
        EXPECT_EQ(graph.ArcCount(), c.arcs) << c.name;
    }
    // Whatever was refused, the rest is walkable.
    Build(WaysXml(star, spokes));
    // The twentieth spoke is the last one kept, and it still leads straight from the hub to its
    // tip.
    graph.FindPath(0, 20, route);
    EXPECT_EQ(route, (std::vector<int>{0, 20}));
}

TEST_F(WayGraphTest, AWayTooLongForTheSamplesIsCut) {
    // 1200 px straight to the right from home.
    Build(WaysXml({{0, 100}, {600, 100}, {1200, 100}}, {{0, 1}, {1, 2}}));
    // The way is 600 + 600 = 1200 pixels, and the limit named in the message is MAX_ARC_LENGTH.
    EXPECT_TRUE(Logged(L"Ways: the way from point 0 to point 2 is 1200 pixels long; cut at 998"));
    ASSERT_EQ(graph.ArcCount(), 1);
    EXPECT_EQ(graph.ArcLength(0), CWayGraph::MAX_ARC_LENGTH);
    EXPECT_EQ(graph.SampleX(0, 998), 998.0f);
    // As in the corridor, one sample follows the stored length. It is the last one, and larger
    // distances read it again.
    EXPECT_EQ(graph.SampleX(0, 999), 999.0f);
    EXPECT_EQ(graph.SampleX(0, 5000), 999.0f);  // reads stay inside the samples
    // The searches see the cut length too, so such a way counts as 998 and not 1200.
    EXPECT_EQ(graph.nodes[0].weight[0], 998.0f);
}

TEST_F(WayGraphTest, EmptyGraphAndBadIndicesAreHarmless) {
    // A missing element leaves an empty graph, and every query below answers with 0, -1 or an
    // empty route.
    graph.Build(nullptr);
    EXPECT_TRUE(Logged(L"Ways: no WAYS element"));
    graph.FindPath(0, 0, route);
    EXPECT_TRUE(route.empty());
    // The result 0 also means the from end of an arc, so the empty route is the sign that nothing
    // was found.
    EXPECT_EQ(graph.FindPathFromArc(0, 0.0f, 0, route), 0);
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(graph.NodeOfPoint(0), -1);
    EXPECT_EQ(graph.ArcDirection(0, 0), 0);
    EXPECT_EQ(graph.SampleX(0, 0), 0.0f);
    EXPECT_EQ(graph.LastSector(0), 0);
    EXPECT_EQ(graph.PointX(0), 0.0f);

    Build(WaysXml(CORRIDOR, {{0, 1}, {1, 2}, {2, 3}}));
    graph.FindPath(-1, 1, route);
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(Logged(L"Find way: start node -1 is not in the graph"));
    graph.FindPath(0, 42, route);  // a target that is no node is never reached
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(graph.FindPathFromArc(3, 0.0f, 1, route), 0);
    EXPECT_TRUE(Logged(L"Find way: arc 3 is not in the graph"));
    // The corridor has segments 0 to 2, so 3 is the first index past the end and -1 the last one
    // before the start.
    EXPECT_EQ(graph.SegmentEnd(0, 3), 0);
    EXPECT_EQ(graph.SegmentSector(0, -1), 0);
    // A negative distance reads the first sample, which lies at home's y of 100.
    EXPECT_EQ(graph.SampleY(0, -5), 100.0f);
    EXPECT_EQ(graph.ArcBetween(0, 9).length, 0);
    // PointY takes positions in the document's point list and not node indices: 3 is the
    // corridor's last point, and 4 is one too many.
    EXPECT_EQ(graph.PointY(3), 170.6f);
    EXPECT_EQ(graph.PointY(4), 0.0f);

    gEngine->System_SetStateString(ENGINE_LOGFILE, nullptr);
    gEngine->Release();
    gEngine = nullptr;
    // Starting at the target is a case that normally writes to the log, so this call shows that
    // the search does without an engine.
    graph.FindPath(1, 1, route);  // no engine to log to
    EXPECT_TRUE(route.empty());
    // TearDown calls through gEngine without checking it, so an engine has to be there when the
    // test ends.
    gEngine = engineCreate(ENGINE_VERSION);
}

// Our own seasons: every building of every level stands on a node that the
// workers reach from home.
TEST_F(WayGraphTest, EveryBuildingOfOurLevelsIsReachedFromHome) {
    const char* source = std::getenv("FURROWLY_SOURCE_DIR");
    // Checked first because a std::string must not be built from a null pointer. The test fails,
    // and is not skipped, when the variable is missing.
    ASSERT_NE(source, nullptr);
    const std::string folder = std::string(source) + "/content/resource/Data/XML/";
    tinyxml2::XMLDocument waysDocument;
    ASSERT_EQ(waysDocument.LoadFile((folder + "Ways.xml").c_str()), tinyxml2::XML_SUCCESS) << waysDocument.ErrorStr();
    tinyxml2::XMLDocument levelsDocument;
    ASSERT_EQ(levelsDocument.LoadFile((folder + "Levels.xml").c_str()), tinyxml2::XML_SUCCESS)
        << levelsDocument.ErrorStr();

    std::vector<const tinyxml2::XMLElement*> seasons;
    // The document has several WAYS elements side by side at its top level, and their order is
    // what numbers the seasons.
    for (const tinyxml2::XMLElement* e = waysDocument.FirstChildElement("WAYS"); e; e = e->NextSiblingElement("WAYS"))
        seasons.push_back(e);
    ASSERT_EQ(seasons.size(), 5u);

    int buildingsChecked = 0;
    for (int season = 0; season < 5; ++season) {
        graph.Build(seasons[season]);
        const int home = graph.NodeOfPoint(0);
        // Workers start from point 0, so it has to be a node in each season, and the routes below
        // start there.
        ASSERT_EQ(home, 0) << "season " << season;
        for (const tinyxml2::XMLElement* level = levelsDocument.FirstChildElement("Level"); level;
             level = level->NextSiblingElement("Level")) {
            int levelSeason = 0;
            QueryIntAttribute(level, "Season", &levelSeason);
            // Levels count seasons from 1 and the list from 0, so Season 1 belongs to seasons[0].
            if (levelSeason != season + 1) continue;
            for (const tinyxml2::XMLElement* b = level->FirstChildElement("Building"); b;
                 b = b->NextSiblingElement("Building")) {
                int point = -1;
                QueryIntAttribute(b, "Point", &point);
                const int node = graph.NodeOfPoint(point);
                ASSERT_GE(node, 0) << "season " << season << " point " << point;
                graph.FindPath(home, node, route);
                // A building on home itself would fail here as well, because a search from a node
                // to itself gives an empty route.
                ASSERT_FALSE(route.empty()) << "season " << season << " point " << point;
                EXPECT_EQ(route.front(), home);
                EXPECT_EQ(route.back(), node);
                // Each pair of neighbours in the route has to share an arc. A direction of 0 would
                // mean a jump that a worker cannot walk.
                for (size_t i = 0; i + 1 < route.size(); ++i)
                    EXPECT_NE(graph.ArcDirection(route[i], route[i + 1]), 0) << "season " << season;
                ++buildingsChecked;
            }
        }
    }
    // Without this the test would pass with nothing checked if no level matched a season or no
    // building was found.
    EXPECT_GT(buildingsChecked, 0);
    // The log spans all five seasons, so a single refused arc, renumbered point or failed search
    // in any of them shows up here.
    EXPECT_EQ(LogText(), L"");
}

}  // namespace
