// music_player.h — MusicPlayer: the background music. Level music comes from
// shuffled playlists of looping tracks (some open with an intro played once);
// the menu, the end of a level, rain and snow have streams of their own.
#pragma once

#include "engine.h"

class ResourceManager;

constexpr int MUSIC_TRACK_COUNT = 14;
constexpr int PLAYLIST_COUNT = 5;
constexpr int PLAYLIST_CAPACITY = 15;
constexpr int PLAYLIST_SHUFFLED_ENTRIES = 11;  // only the common eleven tracks are shuffled
constexpr int INTRO_ONLY_IN_PLAYLIST_2_TRACK = 4;  // its intro belongs to playlist 2

struct MusicTrack {
    StreamHandle intro = 0;
    StreamHandle loop = 0;
    bool hasIntro = false;
};

struct Playlist {
    int tracks[PLAYLIST_CAPACITY] = {};
    int count = 0;
    int position = -1;  // -1: before the first entry
};

class MusicPlayer {
public:
    // Loads the streams (resource group 0), builds and shuffles the playlists.
    // volume is the player's music setting. Without a resource manager every
    // stream handle stays 0 and nothing is heard.
    MusicPlayer(Engine* engine, ResourceManager* resources, int volume);
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void NextTrack(int playlist);
    void PlayTrack(int index);
    // Every frame: an intro that has ended goes on with its loop.
    void UpdateMusic();
    void PlayMenuMusic();
    void PlayRainMusic();
    void PlaySnowMusic();
    void PlayEndLevelMusic();
    void RestartPlaylist();
    void StopMusic();
    void SetMusicVolume(int volume);
    // The volume as a share of the music setting (fades).
    void ScaleMusicVolume(float factor);
    void ShufflePlaylist(int playlist);

    int volume = 0;      // in force, 0..100
    int baseVolume = 0;  // the music setting
    MusicTrack tracks[MUSIC_TRACK_COUNT];
    StreamHandle endLevelStream = 0, menuStream = 0, rainStream = 0, snowStream = 0;
    int currentTrack = 0;
    bool playingIntro = false;
    int currentPlaylist = 0;
    ChannelHandle currentChannel = 0;
    Playlist playlists[PLAYLIST_COUNT];

private:
    void LoadStreams(ResourceManager& resources);
    void BuildPlaylists();
    void StopCurrent();
    void PlayLooping(StreamHandle stream);

    Engine* engine;
};
