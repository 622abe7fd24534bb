// The buildings help and the authors screen: rows locked until their level
// is reached, the picture group centred on its row, the scroll bar's drag
// and wheel moving the rows over the whole list, icons that show their hint
// only after half a second, the close box; the authors' frames taken one
// pixel inside their cells, mirrored figures and parts played when triggered.
#include <gtest/gtest.h>

#include <string>

#include "level/building_catalog.h"
#include "screens/help/authors_screen.h"
#include "screens/help/building_help.h"
#include "shell/game_globals.h"
#include "shell_services/fake_engine.h"

namespace {

using List = CBuildingHelpList;

// Entry 0 is the cowshed (type 32): two recipes, one of one input and one of two.
constexpr const char* CATALOG =
    "<Cowshed Type=\"32\" WorkTime=\"5\" BlightTime=\"9\"><Up_price Up_0=\"1\" Up_1=\"2\" Up_2=\"3\"/>"
    "<Types_IO Type_out=\"10\" Type_to=\"7\"/><Types_IO Type_out=\"11\" Type_to=\"7,8\"/></Cowshed>"
    "<Mill Type=\"1\" WorkTime=\"5\" BlightTime=\"9\"><Up_price Up_0=\"1\" Up_1=\"2\" Up_2=\"3\"/>"
    "<Types_IO Type_out=\"19\" Type_to=\"7,8,9,12\"/></Mill>";

std::string FramesDocument(const std::vector<int>& widths) {
    std::string text = "<Frames NumFrames=\"" + std::to_string(widths.size()) + "\">";
    for (size_t i = 0; i < widths.size(); ++i)
        text += "<frame X=\"0\" Y=\"10\" TX=\"" + std::to_string(i * 130) + "\" TY=\"0\" Width=\"" +
                std::to_string(widths[i]) + "\" Height=\"120\"/>";
    return text + "</Frames>";
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        gResourceManager = nullptr;
        gEngine = nullptr;
        catalog.Read(CATALOG, nullptr, {});
        help = std::make_unique<CBuildingHelp>(&catalog);
        help->Open();
    }
    void TearDown() override { help.reset(); }

    // A frame of the page with the pointer at (x, y).
    bool Frame(float x, float y, bool held = false, int wheel = 0, float dt = 0.02f) {
        return help->Update(dt, x, y, held, wheel);
    }
    float RowY(int entry) const { return help->list.entries[entry].rowY; }

    CBuildingCatalog catalog;
    std::unique_ptr<CBuildingHelp> help;
};

TEST_F(HelpTest, RowsUnlockWithTheWonLevels) {
    const List& list = help->list;
    EXPECT_EQ(List::HELP_ENTRIES.size(), 33u);
    for (int i = 0; i < List::ENTRIES; ++i) EXPECT_TRUE(list.Locked(i)) << "entry " << i;
    help->SetWonCount(1);
    EXPECT_FALSE(list.Locked(0)) << "the cowshed comes with level 2";
    EXPECT_TRUE(list.Locked(1));
    help->SetWonCount(43);
    EXPECT_TRUE(list.Locked(List::ENTRIES - 1)) << "the last row is level 45's";
    help->SetWonCount(44);
    for (int i = 0; i < List::ENTRIES; ++i) EXPECT_FALSE(list.Locked(i)) << "entry " << i;
}

TEST_F(HelpTest, PictureGroupIsCentredOnItsRow) {
    List& list = help->list;
    const std::string first = FramesDocument({100, 110, 120});
    list.sheets[0] = std::make_unique<FrameAnimation>(nullptr, first.c_str(), 1.0f);
    list.Layout();
    const List::Entry& e = list.entries[0];
    // 665 - (28 + 100 + 110 + 28 + 120) / 2
    EXPECT_FLOAT_EQ(e.pictureX[0], 472.0f);
    EXPECT_FLOAT_EQ(e.arrowX[0], 572.0f);
    EXPECT_FLOAT_EQ(e.pictureX[1], 600.0f);
    EXPECT_FLOAT_EQ(e.arrowX[1], 710.0f);
    EXPECT_FLOAT_EQ(e.pictureX[2], 738.0f);
    EXPECT_FLOAT_EQ(e.halfWidth[2], 60.0f);
    EXPECT_FLOAT_EQ(e.rowY, 78.0f);
    EXPECT_FLOAT_EQ(list.entries[1].rowY, 228.0f);
}

TEST_F(HelpTest, ScrollBarMovesTheRowsOverTheWholeList) {
    const CScrollBar& bar = help->scrollBar;
    const float x = bar.x, top = bar.top;
    // A press on the track starts a drag; the knob follows to the bottom end and stops there.
    EXPECT_TRUE(Frame(x, top + 100.0f, true));
    help->Click();
    Frame(x, top + bar.length + 20.0f, true);
    EXPECT_FLOAT_EQ(bar.scroll, 1.0f);
    EXPECT_FLOAT_EQ(RowY(List::ENTRIES - 1), 78.0f + 150.0f * 32 - 4300.0f);
    EXPECT_FLOAT_EQ(RowY(0), 78.0f - 4300.0f);
    // Letting go ends the drag; moving on does not scroll.
    Frame(x, top, false);
    EXPECT_FALSE(bar.dragging);
    EXPECT_FLOAT_EQ(bar.scroll, 1.0f);

    // One notch up moves the rows 43 units down; the knob stops at the top.
    Frame(500.0f, 400.0f, false, 1);
    EXPECT_NEAR(RowY(0), 78.0f - 4300.0f + 43.0f, 0.01f);
    for (int i = 0; i < 120; ++i) Frame(500.0f, 400.0f, false, 1);
    EXPECT_FLOAT_EQ(bar.scroll, 0.0f);
    EXPECT_FLOAT_EQ(RowY(0), 78.0f);
    // A press beside the track starts nothing.
    Frame(x + 13.0f, top + 100.0f, true);
    help->Click();
    Frame(x, top + 300.0f, true);
    EXPECT_FALSE(bar.dragging);
    EXPECT_FLOAT_EQ(bar.scroll, 0.0f);
}

TEST_F(HelpTest, IconHintWaitsHalfASecond) {
    List& list = help->list;
    // The cowshed's recipes: one input (shifted 70.5), then two inputs (31.5), 50 lower.
    float x = 0.0f, y = 0.0f;
    list.RecipePlace(0, 0, &x, &y);
    EXPECT_FLOAT_EQ(x, List::LIST_X + 40.0f + 70.5f);
    EXPECT_FLOAT_EQ(y, 78.0f + 45.0f);
    list.RecipePlace(0, 1, &x, &y);
    EXPECT_FLOAT_EQ(x, List::LIST_X + 40.0f + 31.5f);
    EXPECT_FLOAT_EQ(y, 78.0f + 95.0f);
    list.RecipePlace(1, 0, &x, &y);
    EXPECT_FLOAT_EQ(y, 228.0f + 45.0f + 22.0f) << "a single recipe stands lower";

    // The output of the cowshed's second recipe: two inputs, a plus, the arrow.
    list.RecipePlace(0, 1, &x, &y);
    const float outputX = x + 48.0f + 15.0f + 48.0f + 28.0f;
    for (int i = 0; i < 20; ++i) Frame(outputX + 24.0f, y + 24.0f);
    EXPECT_NEAR(list.entries[0].hover[1].output, 0.4f, 0.001f);
    for (int i = 0; i < 6; ++i) Frame(outputX + 24.0f, y + 24.0f);
    EXPECT_GT(list.entries[0].hover[1].output, List::HINT_DELAY);
    EXPECT_FLOAT_EQ(list.entries[0].hover[1].inputs[0], 0.0f);
    Frame(outputX - 1.0f, y + 24.0f);
    EXPECT_FLOAT_EQ(list.entries[0].hover[1].output, 0.0f) << "moving off starts again";
}

TEST_F(HelpTest, CloseBoxAnswersOne) {
    EXPECT_TRUE(Frame(50.0f + 890.0f, 8.0f + 40.0f));
    EXPECT_EQ(help->Click(), CBuildingHelp::CLOSE_ANSWER);
    EXPECT_FALSE(Frame(50.0f + 800.0f, 8.0f + 40.0f));
    EXPECT_EQ(help->Click(), -1);
    EXPECT_FLOAT_EQ(help->alpha, 255.0f);
    help->Close();
    Frame(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(help->alpha, 0.0f);
}

// 55 frames: the body (300 x 180) and the parts' cells.
std::string AuthorFrames() {
    std::string text = "<Frames NumFrames=\"55\">";
    for (int i = 0; i < 55; ++i) {
        const int size = i == 0 ? 302 : i < 5 ? 100 : 30;
        text += "<frame X=\"2\" Y=\"3\" TX=\"" + std::to_string(i * 4) + "\" TY=\"5\" Width=\"" + std::to_string(size) +
                "\" Height=\"" + std::to_string(i == 0 ? 182 : size) + "\"/>";
    }
    return text + "</Frames>";
}

TEST(AuthorsScreen, FiguresFloatAndPlayTheirPartsWhenTriggered) {
    FakeEngine engine;
    gEngine = &engine;
    gResourceManager = nullptr;
    const std::string frames = AuthorFrames();
    CAuthorsScreen screen(frames.c_str());
    ASSERT_EQ(screen.frames.size(), 55u);
    const FrameRecord& body = screen.frames[0];
    EXPECT_EQ(body.x, 3);
    EXPECT_EQ(body.ty, 6);
    EXPECT_EQ(body.width, 300);
    EXPECT_EQ(body.height, 180);

    ASSERT_EQ(screen.figures.size(), 5u);
    const CAuthorFigure& first = *screen.figures[0];
    EXPECT_FLOAT_EQ(first.body.hotX, 150.0f);
    // Part B sits 185 units into the body; mirrored, its hot spot comes from the other side.
    EXPECT_FLOAT_EQ(first.parts[1]->hotX, 150.0f - 185.0f);
    EXPECT_FLOAT_EQ(screen.figures[1]->parts[1]->hotX, 100.0f - (150.0f - 185.0f));
    EXPECT_TRUE(screen.figures[1]->parts[1]->flipX);
    EXPECT_EQ(first.parts[2]->GetFrame(), 5);

    // Triggers wait 1 s (the fake's least value), then part C plays 5..29 once and stops.
    CAuthorFigure& figure = *screen.figures[0];
    EXPECT_FALSE(screen.Update(0.5f));
    EXPECT_FALSE(figure.parts[2]->IsPlaying());
    screen.Update(0.6f);
    EXPECT_TRUE(figure.parts[2]->IsPlaying());
    for (int i = 0; i < 100; ++i) screen.Update(0.02f);
    EXPECT_EQ(figure.parts[2]->GetFrame(), 29);
    EXPECT_TRUE(figure.parts[0]->IsPlaying()) << "A loops all the time";
    EXPECT_GE(figure.parts[0]->GetFrame(), 1);
    EXPECT_LE(figure.parts[0]->GetFrame(), 2);
    // The float stays within its amplitudes (the fake gives 2 and 2.5).
    EXPECT_LE(std::abs(figure.offsetX), 2.0f + 1e-4f);
    EXPECT_LE(std::abs(figure.offsetY), 2.5f + 1e-4f);
    EXPECT_LT(std::abs(figure.phase), CAuthorFigure::FULL_TURN);
    gEngine = nullptr;
}

}  // namespace
