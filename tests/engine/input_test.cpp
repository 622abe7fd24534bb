// Input through the window procedure: key bits, repeats, double clicks,
// clamping, the wheel and the event queue.
#include "engine_fixture.h"
#include "platform/input_injection.h"
#include "shell/button_press.h"
#include "shell/game_globals.h"

using platform::MessageKind;
using platform::WindowMessage;

namespace {
// Feeds the engine's input either by handing made-up messages straight to WindowProc or by
// injecting events that PumpMessages takes from the platform's queue. The tests then read what one
// frame shows: down and up bits, last key, wheel sum, mouse position and queued events.
// InputClearFrame is the border between frames and empties the bits, the wheel and the queue, so
// its place among the calls decides what a later check can still see. The held state and the mouse
// position outlive that border.
WindowMessage Msg(MessageKind kind, int key = 0, int x = 0, int y = 0) {
    WindowMessage m;
    m.kind = kind;
    m.key = key;
    m.x = x;
    m.y = y;
    return m;
}
}  // namespace

class InputTest : public EngineTest {
protected:
    void SetUp() override { StartEngine(); }
    // Reading takes an event out of the queue, so the loop ends when Input_GetEvent returns false,
    // and a second Drain in the same frame finds nothing.
    std::vector<InputEvent> Drain() {
        std::vector<InputEvent> events;
        InputEvent e;
        while (engine->Input_GetEvent(&e)) events.push_back(e);
        return events;
    }
};

TEST_F(InputTest, HeldKeySetsDownBitOnceRepeatsOnlyQueue) {
    engine->WindowProc(Msg(MessageKind::KeyDown, 'A'));
    EXPECT_TRUE(engine->Input_KeyDown('A'));
    EXPECT_EQ(engine->Input_GetKey(), 'A');
    // Drops the first press's down bit and its event. Without this the check for a single event
    // below would find two, and the down bit would still be set from the first press.
    engine->InputClearFrame();

    WindowMessage repeat = Msg(MessageKind::KeyDown, 'A');
    repeat.repeat = true;
    engine->WindowProc(repeat);
    EXPECT_FALSE(engine->Input_KeyDown('A')) << "auto-repeat must not set the down bit again";
    EXPECT_EQ(engine->Input_GetKey(), 'A');
    auto events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
    EXPECT_TRUE(events[0].flags & INPUT_REPEAT);

    engine->WindowProc(Msg(MessageKind::KeyUp, 'A'));
    EXPECT_TRUE(engine->Input_KeyUp('A'));
}

TEST_F(InputTest, AltKeysGiveOnlyTheKeyUpEvent) {
    // The Alt form of a press leaves neither an event nor a down bit, so the single event drained
    // below can only come from the SysKeyUp.
    engine->WindowProc(Msg(MessageKind::SysKeyDown, 'F'));
    engine->WindowProc(Msg(MessageKind::SysKeyUp, 'F'));
    auto events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, INPUT_KEYUP);
    EXPECT_FALSE(engine->Input_KeyDown('F'));
}

TEST_F(InputTest, DoubleClickIsASecondButtonDownWithRepeatFlag) {
    engine->WindowProc(Msg(MessageKind::ButtonDown, 1, 10, 10));
    engine->WindowProc(Msg(MessageKind::ButtonUp, 1, 10, 10));
    // Clears the first click's down and up events, so the one event left is the double click's
    // own.
    engine->InputClearFrame();
    engine->WindowProc(Msg(MessageKind::DoubleClick, 1, 10, 10));
    EXPECT_TRUE(engine->Input_KeyDown(1)) << "unlike key repeats, a double click sets the down bit";
    auto events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(events[0].key, 1);
    EXPECT_TRUE(events[0].flags & INPUT_REPEAT);
}

TEST_F(InputTest, PositionsAreClampedToTheScreen) {
    // Both axes leave the 600-line screen: x goes from -5 up to 0, and y from 900 down to 599, the
    // last row.
    engine->WindowProc(Msg(MessageKind::MouseMove, 0, -5, 900));
    float x = -1, y = -1;
    engine->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 599.0f);
    // This message carries x = 0 and y = 0, so a y of 599 in its event proves that the position is
    // the stored one and not the message's.
    engine->WindowProc(Msg(MessageKind::KeyDown, KEY_SPACE));
    auto events = Drain();
    // The move queued an event too, so the key event is the second one, events[1].
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].x, 0.0f) << "key events take the stored mouse position";
    EXPECT_EQ(events[1].y, 599.0f);
}

TEST_F(InputTest, WheelNotchesAddUpWithinAFrame) {
    WindowMessage up = Msg(MessageKind::Wheel);
    up.wheelDelta = 240;
    WindowMessage down = Msg(MessageKind::Wheel);
    down.wheelDelta = -120;
    engine->WindowProc(up);
    engine->WindowProc(down);
    // One notch is 120 units: 240 gives +2 and -120 gives -1, so the frame's sum is 1.
    EXPECT_EQ(engine->Input_GetMouseWheel(), 1);
    engine->InputClearFrame();
    EXPECT_EQ(engine->Input_GetMouseWheel(), 0);
}

TEST_F(InputTest, UnreadEventsAreLostAtTheFrameEnd) {
    engine->WindowProc(Msg(MessageKind::KeyDown, 'B'));
    engine->InputClearFrame();
    InputEvent e{};
    // A marker that shows whether the failed read wrote to the event.
    e.type = 99;
    EXPECT_FALSE(engine->Input_GetEvent(&e));
    EXPECT_EQ(e.type, 99) << "an empty queue leaves the output untouched";
    EXPECT_EQ(engine->Input_GetKey(), 0);
    EXPECT_FALSE(engine->Input_KeyDown('B'));
}

// Through the window's queue: a press that comes with a move waits a frame, so
// the frame before it sees the pointer where it is pressed; a press on its own
// is taken in its frame.
TEST_F(InputTest, APressThatComesWithAMoveWaitsOneFrame) {
    // Clears first and pumps second, so what the pump delivers stays readable after the call,
    // until the next frame() clears it.
    auto frame = [&] {
        engine->InputClearFrame();
        EXPECT_TRUE(engine->PumpMessages());
    };
    frame();  // whatever the window's start left queued
    platform::InjectMouseMove(200, 100);
    platform::InjectMouseButton(1, true, 200, 100);
    platform::InjectMouseButton(1, false, 200, 100);
    frame();
    float x = 0, y = 0;
    engine->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 200.0f);
    EXPECT_EQ(y, 100.0f);
    EXPECT_FALSE(engine->Input_KeyDown(1)) << "the press waits for the next frame";
    frame();
    // Press and release arrive together in the second frame, so both bits are set at once although
    // the button is already up.
    EXPECT_TRUE(engine->Input_KeyDown(1));
    EXPECT_TRUE(engine->Input_KeyUp(1));

    platform::InjectMouseButton(1, true, 200, 100);
    frame();
    EXPECT_TRUE(engine->Input_KeyDown(1)) << "no move: taken at once";
    // One batch with a release before the move and a press after it: button 1 goes up in this
    // frame, while button 2 waits for the next.
    platform::InjectMouseButton(1, false, 200, 100);
    platform::InjectMouseMove(300, 150);
    platform::InjectMouseButton(2, true, 300, 150, true);
    frame();
    EXPECT_TRUE(engine->Input_KeyUp(1)) << "a release is never held back";
    EXPECT_FALSE(engine->Input_KeyDown(2));
    frame();
    EXPECT_TRUE(engine->Input_KeyDown(2)) << "a double click waits like a press";
}

TEST(InputNames, KeyNameTable) {
    // The table needs no started engine, so the object is created without a window. Codes with no
    // name, such as 3 and 255, give "?" and not null.
    Engine* e = engineCreate(ENGINE_VERSION);
    EXPECT_STREQ(e->Input_GetKeyName(3), L"?");
    EXPECT_STREQ(e->Input_GetKeyName(65), L"A");
    EXPECT_STREQ(e->Input_GetKeyName(KEY_ESCAPE), L"Escape");
    EXPECT_STREQ(e->Input_GetKeyName(KEY_F12), L"F12");
    EXPECT_STREQ(e->Input_GetKeyName(222), L"Apostrophe");
    EXPECT_STREQ(e->Input_GetKeyName(255), L"?");
    e->Release();
}

// A tap (press and release between the same two frames) is never seen held;
// the game's clicks taken from the held state count the frame's press too, so
// each tap is one click and the frame after it none.
TEST_F(InputTest, EachTapIsOneClickOfItsFrame) {
    // HeldOrPressedThisFrame is given only a key code, so the engine under test is put in the
    // global first. It is reset at the end so that no later test meets a stale pointer.
    gEngine = engine;
    auto frame = [&] {
        engine->InputClearFrame();
        EXPECT_TRUE(engine->PumpMessages());
    };
    frame();
    std::vector<bool> clicks, held;
    // Three frames with one tap, one tap and none: the clicks read true, true, false, while the
    // held state, sampled after each pump, stays false.
    for (int taps : {1, 1, 0}) {
        for (int i = 0; i < taps; ++i) {
            platform::InjectMouseButton(1, true, 200, 100);
            platform::InjectMouseButton(1, false, 200, 100);
        }
        frame();
        clicks.push_back(HeldOrPressedThisFrame(VK_LBUTTON_CODE));
        held.push_back(engine->Input_GetKeyState(VK_LBUTTON_CODE));
    }
    EXPECT_EQ(clicks, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(held, (std::vector<bool>{false, false, false})) << "the held state keeps its meaning";

    platform::InjectMouseButton(1, true, 200, 100);
    frame();
    // The second frame clears the press bit, so the true result below can come only from the held
    // state.
    frame();
    EXPECT_TRUE(HeldOrPressedThisFrame(VK_LBUTTON_CODE)) << "a long press is held";
    EXPECT_FALSE(engine->Input_KeyDown(VK_LBUTTON_CODE));
    platform::InjectMouseButton(1, false, 200, 100);
    frame();
    gEngine = nullptr;
}
