// The game's options for scripted runs and the timed-input format.
#include "shell/input_script.h"
#include "shell/run_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs option lists and input scripts written in the tests through ParseRunOptions and
// ParseInputScript and checks the resulting fields, events and error texts. Parse puts a program
// name in front of the options, as in a real argv. It takes the list by value, so the insertion
// leaves the caller's list as it was, and the argument array lives only as long as the call.
bool Parse(std::vector<const char*> args, RunOptions* out, std::string* error) {
    args.insert(args.begin(), "game");
    return ParseRunOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), out, error);
}

}  // namespace

TEST(RunOptions, NoOptionsChangeNothingAndDemoFillsItsDefaults) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, &o, &error));
    EXPECT_FALSE(o.virtualClock);
    EXPECT_EQ(o.frameLimit, 0);
    EXPECT_TRUE(o.snapshotFrames.empty());

    ASSERT_TRUE(Parse({"--demo"}, &o, &error));
    EXPECT_TRUE(o.virtualClock);
    EXPECT_GT(o.frameLimit, 0);
    EXPECT_FALSE(o.snapshotFrames.empty());

    // o still holds the result of --demo, whose snapshot list was not empty, so the exact match on
    // {3, 10} shows that the list is replaced and not appended to.
    ASSERT_TRUE(Parse({"--virtual-clock=5", "--snapshots", "3,10", "--frames", "40"}, &o, &error));
    EXPECT_EQ(o.stepMs, 5u);
    EXPECT_EQ(o.snapshotFrames, (std::vector<int>{3, 10}));
    EXPECT_EQ(o.frameLimit, 40);

    ASSERT_TRUE(Parse({"--level", "50"}, &o, &error));
    EXPECT_EQ(o.level, 50);
}

TEST(RunOptions, BadOptionsAreRefusedWithAReason) {
    // Covers an unknown name, options that lack their value, a list with a non-number and values
    // out of range. Level 51 is refused here and 50 accepted above, which fixes the upper bound.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"}, {"--frames"}, {"--frames", "0"}, {"--snapshots", "1,x"}, {"--virtual-clock=0"}, {"--input"},
        {"--level", "0"}, {"--level", "51"}, {"--level"}, {"--memory-log"}};
    for (const auto& args : cases) {
        // Fresh per case, so an error text cannot be left over from the case before.
        RunOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, &o, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(InputScript, EventsAreReadSortedAndClicksSplit) {
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("# a comment\n20 key escape\n5 click 100 200\n\n7 wheel -2  # scroll\n", &events, &error))
        << error;
    // Three script lines give five events: the click becomes down in frame 5 and up in 6, the key
    // goes down in 20 and up in 21. Sorting puts the key last although its line comes first.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_EQ(events[0].kind, "down");
    EXPECT_EQ(events[0].b, 100);
    EXPECT_EQ(events[1].kind, "up");
    EXPECT_EQ(events[1].frame, 6);
    EXPECT_EQ(events[2].kind, "wheel");
    EXPECT_EQ(events[2].a, -2);
    EXPECT_EQ(events[3].kind, "keydown");
    EXPECT_EQ(events[3].a, 0x1B);
    EXPECT_EQ(events[4].kind, "keyup");
    EXPECT_EQ(events[4].frame, 21);
}

TEST(InputScript, ABadLineNamesItsNumber) {
    std::vector<ScriptedEvent> events;
    std::string error;
    EXPECT_FALSE(ParseInputScript("1 move 3 4\n2 move 3\n", &events, &error));
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    EXPECT_FALSE(ParseInputScript("x close\n", &events, &error));
    EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
    EXPECT_FALSE(ParseInputScript("3 key nosuchkey\n", &events, &error));
}
