// Checking a level's element before the level start builds it: what a level
// must hold, the limits of its lists, and which level an index selects.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <string>

#include "level/level_definition.h"
#include "engine/xml_text.h"

namespace {

// The cases below swap exact pieces of this text, so changing a value here means changing them
// too. Helicopter is -1, which needs no Helicopter_types; a case that sets it to 0 has to name
// that list as missing.
const std::string GOOD_ATTRIBUTES =
    "Season=\"2\" GoldTime=\"120\" Hint=\"1,2\" Helicopter=\"-1\" Workers_number=\"2\" Garden_rows_number=\"2\" "
    "StartMoney=\"300\"";
// Holds at least one of each child the cases work on, so repeated pieces add to these: six more
// Start elements make seven, eight more Building elements make nine.
const std::string GOOD_CHILDREN =
    "<Seed Type=\"1\"/><Start Count=\"3\" Type=\"1\"/><Need Count=\"5\" Type=\"18\"/><Need Count=\"500\" Type=\"0\"/>"
    "<Building Type=\"32\" Upgrade=\"1\" Point=\"6\" X=\"390\" Y=\"240.5\"/><PointsPerLevel Gold=\"3\" NoPrize=\"1\"/>";

// Wraps the pieces into a single level and checks it. The selected element belongs to the local
// document, so it is used up before this returns and only the verdict and the problem text get
// out.
bool Check(const std::string& attributes, const std::string& children, std::string* problem) {
    tinyxml2::XMLDocument document;
    ParseXmlText(document, "<Level " + attributes + ">" + children + "</Level>");
    return level_definition::CheckLevel(level_definition::SelectLevel(&document, 0), problem);
}

// Changes the first match only, in its own copy. If the piece is not there, replace throws, so a
// case that no longer fits the good text fails loudly instead of testing an unchanged level.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string Repeat(const std::string& piece, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += piece;
    return text;
}

// Two kinds of limit are told apart. Too many Start or Building elements refuse the level, while
// 25 workers, ten seeds or seven needs pass the check at the end.
TEST(LevelDefinition, AGoodLevelPassesAndEachFaultIsNamed) {
    std::string problem;
    // Everything below rests on this: if the good level were refused, a refusal in the cases would
    // say nothing about the fault put in.
    ASSERT_TRUE(Check(GOOD_ATTRIBUTES, GOOD_CHILDREN, &problem)) << problem;

    struct Case {
        std::string attributes, children;
        const char* named;
    };
    // The third member is a word the problem text must contain. Y is searched for with its quotes,
    // because a bare letter could turn up in some other message.
    const Case cases[] = {
        {Replace(GOOD_ATTRIBUTES, "GoldTime=\"120\"", ""), GOOD_CHILDREN, "GoldTime"},
        {Replace(GOOD_ATTRIBUTES, "GoldTime=\"120\"", "GoldTime=\"soon\""), GOOD_CHILDREN, "GoldTime"},
        {Replace(GOOD_ATTRIBUTES, "Hint=\"1,2\"", "Hint=\"" + std::string(52, '1') + "\""), GOOD_CHILDREN, "Hint"},
        {Replace(GOOD_ATTRIBUTES, "Helicopter=\"-1\"", "Helicopter=\"0\""), GOOD_CHILDREN, "Helicopter_types"},
        {Replace(GOOD_ATTRIBUTES, "Garden_rows_number=\"2\"", "Garden_rows_number=\"5\""), GOOD_CHILDREN,
         "Garden_rows_number"},
        {Replace(GOOD_ATTRIBUTES, "StartMoney=\"300\"", "StartMoney=\"99999999999999\""), GOOD_CHILDREN, "StartMoney"},
        {GOOD_ATTRIBUTES, Replace(GOOD_CHILDREN, "<Seed Type=\"1\"/>", "<Seed Type=\"18\"/>"), "Type"},
        {GOOD_ATTRIBUTES, GOOD_CHILDREN + Repeat("<Start Count=\"1\" Type=\"2\"/>", 6), "Start"},
        {GOOD_ATTRIBUTES, Replace(GOOD_CHILDREN, "Count=\"5\" Type=\"18\"", "Count=\"5\" Type=\"60\""), "Type"},
        {GOOD_ATTRIBUTES, GOOD_CHILDREN + Repeat("<Building Type=\"1\" Upgrade=\"0\" Point=\"7\" X=\"1\" Y=\"1\"/>", 8),
         "Building"},
        {GOOD_ATTRIBUTES, Replace(GOOD_CHILDREN, "Upgrade=\"1\"", "Upgrade=\"4\""), "Upgrade"},
        {GOOD_ATTRIBUTES, Replace(GOOD_CHILDREN, "Y=\"240.5\"", "Y=\"1e300\""), "\"Y\""},
        {GOOD_ATTRIBUTES, Replace(GOOD_CHILDREN, "<PointsPerLevel Gold=\"3\" NoPrize=\"1\"/>", ""), "PointsPerLevel"},
    };
    for (const Case& c : cases) {
        // Emptied so that the text of the case before cannot satisfy the search.
        problem.clear();
        EXPECT_FALSE(Check(c.attributes, c.children, &problem)) << c.named;
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
    }
    // Beyond the limits that only cut a list, the level still starts.
    EXPECT_TRUE(Check(Replace(GOOD_ATTRIBUTES, "Workers_number=\"2\"", "Workers_number=\"25\""),
                      GOOD_CHILDREN + Repeat("<Seed Type=\"2\"/>", 9) + Repeat("<Need Count=\"1\" Type=\"3\"/>", 5),
                      &problem))
        << problem;
}

TEST(LevelDefinition, LevelsAreCountedFromZeroAndSeasonsKeptInRange) {
    tinyxml2::XMLDocument document;
    ParseXmlText(document, "<Level Season=\"1\"/><Other/><Level Season=\"5\"/><Level Season=\"9\"/>");
    // The file counts seasons from 1 and the code from 0, so 1 becomes 0 and 5 becomes 4. A season
    // of 9 is held at the last one, 4.
    EXPECT_EQ(level_definition::SeasonOf(level_definition::SelectLevel(&document, 0)), 0);
    // Index 1 is the third element of the document: elements with another name are skipped and not
    // counted.
    EXPECT_EQ(level_definition::SeasonOf(level_definition::SelectLevel(&document, 1)), 4);
    EXPECT_EQ(level_definition::SeasonOf(level_definition::SelectLevel(&document, 2)), 4);
    // Three levels have the indices 0 to 2. An index outside them and a missing document both give
    // null.
    EXPECT_EQ(level_definition::SelectLevel(&document, 3), nullptr);
    EXPECT_EQ(level_definition::SelectLevel(&document, -1), nullptr);
    EXPECT_EQ(level_definition::SelectLevel(nullptr, 0), nullptr);
}

}  // namespace
