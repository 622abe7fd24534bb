// Sound effects: the ten-channel pool, volumes and the seasonal ambience.
#include <gtest/gtest.h>

#include "fake_engine.h"
#include "shell/sound_board.h"

namespace {

TEST(SoundBoard, PoolDropsTheEleventhEffectUntilASlotIsFree) {
    FakeEngine engine;
    SoundBoard board(&engine, nullptr);
    board.effects["ButtonClick"] = 7;

    for (int i = 0; i < 11; ++i) board.PlayEffect("ButtonClick");
    EXPECT_EQ(engine.CountPlays(7), 10);

    // A finished channel frees its slot for the next effect.
    engine.Finish(board.pool[3]);
    board.PlayEffect("ButtonClick");
    EXPECT_EQ(engine.CountPlays(7), 11);
    EXPECT_EQ(board.pool[3], engine.plays.back().channel);

    // An unknown key takes a slot like any effect but plays no sound (handle 0).
    engine.Finish(board.pool[0]);
    board.PlayEffect("NoSuchKey");
    EXPECT_EQ(engine.plays.back().source, 0u);
}

TEST(SoundBoard, EffectVolumeReachesPlayingChannelsAndNewEffects) {
    FakeEngine engine;
    SoundBoard board(&engine, nullptr);
    board.effects["Error"] = 3;
    board.PlayEffect("Error");
    board.PlayEffect("Error");
    engine.Finish(board.pool[1]);

    board.SetEffectVolume(40);
    EXPECT_EQ(engine.volumes[board.pool[0]], 40);
    EXPECT_EQ(engine.volumes.count(board.pool[1]), 0u);  // finished: left alone

    board.PlayEffect("Error");
    EXPECT_EQ(engine.plays.back().volume, 40);
    EXPECT_FALSE(engine.plays.back().loop);
}

TEST(SoundBoard, AmbienceWaitsTwelveSecondsThenPlaysARandomSeasonSound) {
    FakeEngine engine;
    SoundBoard board(&engine, nullptr);
    board.seasons[3].sounds[0] = 31;
    board.seasons[3].sounds[1] = 32;
    board.seasons[3].sounds[2] = 33;
    board.SetSeason(3);
    engine.randomInts = {2};
    engine.randomFloats = {20.0f};

    board.UpdateAmbient(6.0f, false);
    board.UpdateAmbient(6.0f, false);  // timer exactly 0: not below yet
    board.UpdateAmbient(0.5f, true);   // paused: nothing moves
    EXPECT_TRUE(engine.plays.empty());
    board.UpdateAmbient(0.5f, false);  // timer below 0
    EXPECT_TRUE(engine.plays.empty());
    board.UpdateAmbient(0.5f, false);
    ASSERT_EQ(engine.plays.size(), 1u);
    EXPECT_EQ(engine.plays[0].source, 33u);
    EXPECT_FLOAT_EQ(board.ambientTimer, 20.0f);

    // While the ambient sound plays, the timer stands still.
    board.UpdateAmbient(5.0f, false);
    EXPECT_FLOAT_EQ(board.ambientTimer, 20.0f);
    engine.Finish(board.ambientChannel);
    board.UpdateAmbient(5.0f, false);
    EXPECT_FLOAT_EQ(board.ambientTimer, 15.0f);
}

TEST(SoundBoard, SeasonWithOneSoundWaitsLonger) {
    FakeEngine engine;
    SoundBoard board(&engine, nullptr);
    board.seasons[1].sounds[0] = 21;
    board.SetSeason(1);
    board.ambientTimer = -1.0f;
    engine.randomFloats = {90.0f};
    engine.randomInts = {5};  // must not be consumed: one sound needs no choice

    board.UpdateAmbient(0.1f, false);
    ASSERT_EQ(engine.plays.size(), 1u);
    EXPECT_EQ(engine.plays[0].source, 21u);
    EXPECT_FLOAT_EQ(board.ambientTimer, 90.0f);
    EXPECT_EQ(engine.randomInts.size(), 1u);
}

}  // namespace
