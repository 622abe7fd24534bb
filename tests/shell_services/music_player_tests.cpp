// Music: playlists with their start positions, intros, single streams, volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fake_engine.h"
#include "shell/music_player.h"

namespace {

// Drives MusicPlayer with a FakeEngine and checks which stream it started, whether it loops and
// how loud it is. NumberStreams gives the tracks recognisable handles, so one source number names
// both track and part: 105 is the intro of track 5 and 205 its loop. It has to run after the
// player is built and before the plays it should identify. A sound ends only when a test calls
// Finish or its channel is stopped, which puts each ending at an exact point.
constexpr StreamHandle INTRO_BASE = 100, LOOP_BASE = 200;

// Streams numbered by track so a play tells which track and part it was.
void NumberStreams(MusicPlayer& music) {
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
        // A track without an intro keeps the handle it had after construction.
        if (music.tracks[i].hasIntro) music.tracks[i].intro = INTRO_BASE + i;
        music.tracks[i].loop = LOOP_BASE + i;
    }
}

// The range is half open: 11 to 13 gives the entries 11 and 12.
std::vector<int> Entries(const Playlist& list, int from, int to) {
    return std::vector<int>(list.tracks + from, list.tracks + to);
}

TEST(MusicPlayer, PlaylistsTwoAndThreeStartWithTheirAppendedTracks) {
    FakeEngine engine;
    // Filled before the player is built, because the playlists are already shuffled when the
    // constructor returns. Index 10 is the last of the 11 common entries.
    engine.randomInts.assign(5 * PLAYLIST_SHUFFLED_ENTRIES, 10);  // every swap with the last common entry
    MusicPlayer music(&engine, nullptr, 50);
    NumberStreams(music);

    const std::vector<int> common = {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13};
    for (int p = 0; p < PLAYLIST_COUNT; ++p) {
        std::vector<int> first = Entries(music.playlists[p], 0, PLAYLIST_SHUFFLED_ENTRIES);
        // Compares contents without regard to order, so the check does not depend on how the
        // shuffle moves the entries.
        EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), common.begin())) << "playlist " << p;
    }
    // Nothing has been played yet; the first NextTrack moves on to index 0.
    EXPECT_EQ(music.playlists[0].position, -1);
    EXPECT_EQ(Entries(music.playlists[2], 11, 13), (std::vector<int>{5, 6}));
    EXPECT_EQ(music.playlists[2].count, 13);
    EXPECT_EQ(Entries(music.playlists[3], 11, 12), (std::vector<int>{8}));
    EXPECT_EQ(music.playlists[3].count, 12);

    // Playlist 2: track 5 (its intro first), then 6, then its shuffled first entry.
    music.NextTrack(2);
    EXPECT_EQ(music.currentTrack, 5);
    EXPECT_TRUE(music.playingIntro);
    EXPECT_EQ(engine.plays.back().source, INTRO_BASE + 5);
    EXPECT_FALSE(engine.plays.back().loop);
    music.NextTrack(2);
    EXPECT_EQ(music.currentTrack, 6);
    music.NextTrack(2);
    // Track 6 was index 12, the last of 13 entries, so the third call wraps round to index 0.
    EXPECT_EQ(music.currentTrack, music.playlists[2].tracks[0]);

    // Playlist 3: track 8, which has no intro and loops at once.
    music.NextTrack(3);
    EXPECT_EQ(music.currentTrack, 8);
    EXPECT_FALSE(music.playingIntro);
    EXPECT_EQ(engine.plays.back().source, LOOP_BASE + 8);
    EXPECT_TRUE(engine.plays.back().loop);
}

TEST(MusicPlayer, NextTrackStopsThePreviousChannel) {
    FakeEngine engine;
    MusicPlayer music(&engine, nullptr, 50);
    music.NextTrack(0);
    // Kept now, because the next call replaces currentChannel.
    ChannelHandle first = music.currentChannel;
    music.NextTrack(0);
    EXPECT_FALSE(engine.Channel_IsPlaying(first));
    EXPECT_EQ(music.playlists[0].position, 1);
}

TEST(MusicPlayer, IntroOfTrackFourOnlyInPlaylistTwo) {
    FakeEngine engine;
    MusicPlayer music(&engine, nullptr, 50);
    NumberStreams(music);

    // Set before PlayTrack, whose choice between intro and loop depends on the current playlist.
    music.currentPlaylist = 0;
    music.PlayTrack(4);
    EXPECT_EQ(engine.plays.back().source, LOOP_BASE + 4);
    music.currentPlaylist = 2;
    music.PlayTrack(4);
    EXPECT_EQ(engine.plays.back().source, INTRO_BASE + 4);
}

TEST(MusicPlayer, EndedIntroContinuesWithItsLoop) {
    FakeEngine engine;
    MusicPlayer music(&engine, nullptr, 60);
    NumberStreams(music);
    music.PlayTrack(10);
    ChannelHandle intro = music.currentChannel;

    music.UpdateMusic();  // intro still playing
    EXPECT_EQ(engine.plays.size(), 1u);
    // From here on Channel_IsPlaying is false for the intro, which the next UpdateMusic answers by
    // starting the loop.
    engine.Finish(intro);
    music.UpdateMusic();
    ASSERT_EQ(engine.plays.size(), 2u);
    EXPECT_EQ(engine.plays.back().source, LOOP_BASE + 10);
    EXPECT_TRUE(engine.plays.back().loop);
    EXPECT_EQ(engine.plays.back().volume, 60);
    EXPECT_FALSE(music.playingIntro);

    engine.Finish(music.currentChannel);  // a loop that stops is not restarted
    music.UpdateMusic();
    // Still two plays: the intro and its loop.
    EXPECT_EQ(engine.plays.size(), 2u);
}

TEST(MusicPlayer, VolumeScalesFromTheSettingAndEndMusicRestoresIt) {
    FakeEngine engine;
    MusicPlayer music(&engine, nullptr, 50);
    music.endLevelStream = 77;
    music.menuStream = 78;
    music.SetMusicVolume(80);
    music.PlayMenuMusic();
    EXPECT_TRUE(engine.plays.back().loop);
    EXPECT_EQ(engine.plays.back().volume, 80);

    music.ScaleMusicVolume(0.33f);
    // 80 * 0.33 is 26.4, which becomes 26.
    EXPECT_EQ(music.volume, 26);  // truncated
    EXPECT_EQ(engine.volumes[music.currentChannel], 26);
    // Scaling leaves the base volume alone, which is why the end music below starts at 80 and not
    // at 26.
    EXPECT_EQ(music.baseVolume, 80);

    ChannelHandle menu = music.currentChannel;
    music.PlayEndLevelMusic();
    EXPECT_FALSE(engine.Channel_IsPlaying(menu));
    EXPECT_EQ(engine.plays.back().source, 77u);
    EXPECT_FALSE(engine.plays.back().loop);
    EXPECT_EQ(engine.plays.back().volume, 80);
}

}  // namespace
