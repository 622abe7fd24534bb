// Animation and FrameAnimation: grid frames across rows, timing, playback
// modes, frames documents, offsets and mirroring inside the full frame.
#include "drawing_fixture.h"

#include "engine/animation.h"
#include "engine/frame_animation.h"

#include <memory>
#include <vector>

// Drives grid animations and document-based ones through the same kinds of steps and checks the
// frame they show. The engine is started first, then a frame is chosen by SetFrame or by mode,
// Play and timed updates. Results are read back from the current frame, the texture rectangle and
// the quad's corners. One table of playback cases runs on both kinds of animation through a shared
// template, so they must agree frame by frame.
TEST_F(DrawingTest, GridFramesContinueOnTheFollowingRows) {
    StartEngine();
    TexHandle tex = MakeTexture(256, 256);
    // A 256-wide texture holds four columns of 64, and frame 0 sits in column 2. Frame 5 is cell 2
    // + 5 = 7: column 3, row 1, at (192, 64). Later rows begin at column 0, not at x 128.
    Animation anim(tex, 10, 10, 128, 0, 64, 64);
    struct Case {
        int frame;
        float x, y;
    } cases[] = {{0, 128, 0}, {1, 192, 0}, {2, 0, 64}, {3, 64, 64}, {5, 192, 64}, {6, 0, 128}, {12, 0, 64}};
    for (const Case& c : cases) {
        anim.SetFrame(c.frame);
        EXPECT_EQ(anim.tx, c.x) << "frame " << c.frame;
        EXPECT_EQ(anim.ty, c.y) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(anim.quad.v[2].tx * 256, c.x + 64) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(anim.quad.v[2].ty * 256, c.y + 64) << "frame " << c.frame;
    }
    EXPECT_EQ(anim.GetFrame(), 2) << "frame 12 wraps to 2";
    engine->Texture_Free(tex);
}

TEST_F(DrawingTest, UpdateStartsTheTimerThenAdvancesWholeFrames) {
    StartEngine();
    TexHandle tex = MakeTexture(640, 64);
    Animation anim(tex, 10, 10, 0, 0, 64, 64);
    anim.Update(1.0f);
    EXPECT_EQ(anim.GetFrame(), 0) << "not playing";
    anim.Play();
    anim.Update(0.5f);
    EXPECT_EQ(anim.GetFrame(), 0) << "the first update only starts the timer";
    EXPECT_EQ(anim.timer, 0.0f);
    // 0.35 s at 10 frames per second is three whole frames; the remaining 0.05 s stays in the
    // timer and counts towards the next one.
    anim.Update(0.35f);
    EXPECT_EQ(anim.GetFrame(), 3);
    EXPECT_NEAR(anim.timer, 0.05f, 1e-5);
    anim.Play();  // keeps the frame, restarts the timer
    // 0.3 s would be three frames, but after Play the first update is spent on starting the timer
    // again.
    anim.Update(0.3f);
    EXPECT_EQ(anim.GetFrame(), 3);
    engine->Texture_Free(tex);
}

namespace {

// One playback run. The length of frames also sets how many updates are made, and count is an
// exclusive end: first 5 with count 10 plays 5 to 9.
struct ModeCase {
    int mode;
    int first;
    int count;
    std::vector<int> frames;  // after each one-second update
    bool playingAfter;
};

// Works on both animation classes through their common member names. The range is set before
// SetMode, because reverse mode picks its starting frame from it. Update(0) uses up the call that
// starts the timer. The animation must run at one frame per second, so that an update of 1 s is
// one step.
template <class Anim>
void RunModeCase(Anim& anim, const ModeCase& c) {
    anim.firstFrame = c.first;
    anim.frameCount = c.count;
    anim.SetMode(c.mode);
    anim.Play();
    anim.Update(0);
    std::vector<int> seen;
    for (size_t i = 0; i < c.frames.size(); ++i) {
        anim.Update(1.0f);
        seen.push_back(anim.GetFrame());
    }
    EXPECT_EQ(seen, c.frames) << "mode " << c.mode;
    EXPECT_EQ(anim.IsPlaying(), c.playingAfter) << "mode " << c.mode;
}

// A number repeated at the end of a list means playback stopped there. Ping-pong does not show
// frame 0 again: looping goes 2, 1, 2, and without looping it stops at 1.
const ModeCase kModeCases[] = {
    {ANIM_FWD | ANIM_NOLOOP, 0, 4, {1, 2, 3, 3, 3}, false},     // stops with the last frame shown
    {ANIM_FWD | ANIM_LOOP, 0, 4, {1, 2, 3, 0, 1}, true},         // wraps to the first frame
    {ANIM_LOOP, 5, 10, {6, 7, 8, 9, 5, 6}, true},                // a sub-range 5 .. 9
    {ANIM_REV | ANIM_LOOP, 0, 4, {2, 1, 0, 3, 2}, true},         // SetMode(REV) starts at the last
    {ANIM_REV | ANIM_NOLOOP, 0, 4, {2, 1, 1}, false},            // stops when the next would be the first
    {ANIM_PINGPONG, 0, 4, {1, 2, 3, 2, 1, 1}, false},            // turns at the end, stops at the start
    {ANIM_PINGPONG | ANIM_LOOP, 0, 4, {1, 2, 3, 2, 1, 2, 3}, true},
};

}  // namespace

TEST_F(DrawingTest, PlaybackModesOfGridAnimations) {
    StartEngine();
    TexHandle tex = MakeTexture(1024, 64);
    for (const ModeCase& c : kModeCases) {
        Animation anim(tex, 10, 1, 0, 0, 64, 64);
        anim.currentFrame = 0;
        RunModeCase(anim, c);
    }
    engine->Texture_Free(tex);
}

TEST_F(DrawingTest, PlaybackModesOfFrameAnimations) {
    StartEngine();
    std::string doc = "<Frames NumFrames=\"10\">";
    for (int i = 0; i < 10; ++i) doc += "<frame X=\"0\" Y=\"0\" TX=\"" + std::to_string(i * 8) + "\" TY=\"0\" Width=\"8\" Height=\"8\"/>";
    doc += "</Frames>";
    for (const ModeCase& c : kModeCases) {
        FrameAnimation anim(nullptr, doc.c_str(), 1);
        RunModeCase(anim, c);
        EXPECT_EQ(anim.tx, anim.GetFrame() * 8) << "mode " << c.mode << ": the shown frame's rectangle";
    }
}

TEST_F(DrawingTest, ZeroFpsAndMissingTextureAreLogged) {
    StartEngine();
    Animation anim(nullptr, 4, 0, 0, 0, 16, 16);
    EXPECT_EQ(anim.secondsPerFrame, 1.0f);
    const std::string log = LogText();
    EXPECT_NE(log.find("FPS=0!!!"), std::string::npos) << log;
    EXPECT_NE(log.find("NULL texture!"), std::string::npos) << log;
}

TEST_F(DrawingTest, FrameDocumentPlacesTrimmedPiecesAndMirrorsThem) {
    StartEngine();
    const char* doc =
        "<?xml version=\"1.0\"?>\n<Frames NumFrames=\"2\">\n"
        "  <frame X=\"1\" Y=\"2\" TX=\"0\" TY=\"0\" Width=\"28\" Height=\"36\"/>\n"
        "  <frame X=\"5\" Y=\"7\" TX=\"32\" TY=\"8\" Width=\"10\" Height=\"20\"/>\n"
        "</Frames>\n";
    FrameAnimation anim(nullptr, doc, 10);
    // Set by hand, as this document names no full size; mirroring needs it to find the gap on the
    // opposite side.
    anim.fullFrameWidth = 30;
    anim.fullFrameHeight = 40;
    ASSERT_EQ(anim.GetFrames(), 2);
    EXPECT_EQ(anim.width, 28);
    anim.SetFrame(1);
    EXPECT_EQ(anim.tx, 32);
    EXPECT_EQ(anim.ty, 8);
    EXPECT_EQ(anim.width, 10);
    EXPECT_EQ(anim.height, 20);

    anim.SetHotSpot(3, 4);
    anim.Render(100, 100);
    EXPECT_EQ(anim.quad.v[0].x, 102);  // 100 - 3 + 5
    EXPECT_EQ(anim.quad.v[0].y, 103);  // 100 - 4 + 7
    EXPECT_EQ(anim.hotX, 3) << "the hot spot is restored after drawing";

    // The hot spot itself is not mirrored: the left edge is 100 - 3 + 15 = 112, the top 100 - 4 +
    // 13 = 109, the right edge 112 + 10 = 122.
    anim.SetFlip(true, true);
    anim.Render(100, 100);
    // Mirrored inside the 30 x 40 frame: the piece starts 30 - 5 - 10 = 15 and 40 - 7 - 20 = 13 in.
    EXPECT_EQ(anim.quad.v[0].x, 112);
    EXPECT_EQ(anim.quad.v[0].y, 109);
    EXPECT_EQ(anim.quad.v[2].x, 122);
    EXPECT_FLOAT_EQ(anim.quad.v[0].tx, 42.0f) << "untextured: coordinates are pixels; mirrored";
    anim.RenderEx(100, 100, 0, 2);
    EXPECT_EQ(anim.quad.v[0].x, 100 + (15 - 3) * 2);
}

TEST_F(DrawingTest, IncompleteFrameDocumentsAreSafe) {
    StartEngine();
    struct Case {
        const char* doc;
        int count;
    } cases[] = {
        {"<Frames NumFrames=\"4\"><frame X=\"1\" TX=\"2\" Width=\"3\" Height=\"4\"/></Frames>", 4},
        {"<Other NumFrames=\"4\"/>", 0},
        {"<Frames/>", 0},
        {"<Frames NumFrames=\"-3\"/>", 0},
        {"not xml at all", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        FrameAnimation anim(nullptr, c.doc, 10);
        EXPECT_EQ(anim.GetFrames(), c.count) << c.doc;
        // The calls from here to the end of the loop have no expectations; they must simply
        // return, even with no frame to index or step to.
        anim.SetFrame(3);
        anim.Play();
        anim.Update(0);
        anim.Update(1.0f);
        anim.SetFlip(true, false);
        anim.Render(0, 0);
        anim.RenderExSnapped(0, 0, 1, 2);
    }
    FrameAnimation partial(nullptr, cases[0].doc, 10);
    // NumFrames decides the count, not the number of elements, so records 1 to 3 exist without
    // data.
    partial.SetFrame(3);  // announced but missing: a zero record
    EXPECT_EQ(partial.width, 0);
    EXPECT_EQ(partial.tx, 0);
    // A null document differs from an empty one: it gives a single 64-wide frame instead of none.
    FrameAnimation none(nullptr, nullptr, 10);
    EXPECT_EQ(none.GetFrames(), 1);
    EXPECT_EQ(none.width, 64);
}

TEST_F(DrawingTest, SharedFrameTablesAreUsedAndNotFreedTwice) {
    StartEngine();
    const char* doc =
        "<Frames NumFrames=\"3\"><frame TX=\"0\" Width=\"4\" Height=\"4\"/>"
        "<frame TX=\"4\" Width=\"5\" Height=\"4\"/><frame TX=\"9\" Width=\"6\" Height=\"4\"/></Frames>";
    auto owner = std::make_unique<FrameAnimation>(nullptr, doc, 10);
    {
        // Leaving this scope destroys the borrower first. If it freed the shared table, the
        // owner's SetFrame below would read released memory.
        FrameAnimation part(nullptr, nullptr, 10);
        part.ShareFrames(*owner);
        EXPECT_EQ(part.GetFrames(), 3);
        part.SetFrame(2);
        EXPECT_EQ(part.tx, 9);
        EXPECT_EQ(part.width, 6);
    }
    owner->SetFrame(1);  // the table outlives the borrower
    EXPECT_EQ(owner->tx, 4);
}
