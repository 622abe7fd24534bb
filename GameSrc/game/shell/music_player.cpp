// music_player.cpp — tracks, playlists and the single streams.
#include "shell/music_player.h"

#include <utility>

#include "resource_manager.h"

namespace {

// Plays background music from a fixed table of track streams and a few single streams, remembering
// one current channel. The constructor loads the streams, then fills the playlists and shuffles
// them; NextTrack moves a playlist on and hands its entry to PlayTrack, which starts an intro or
// the loop. UpdateMusic has to run every frame, because it is what follows a finished intro with
// its loop. volume is what new streams start with, while baseVolume keeps the setting that fades
// are measured from.
struct TrackNames {
    const wchar_t* intro;  // null: the track has no intro
    const wchar_t* loop;
};

// The row number is the track number used in the playlists and by PlayTrack, so reordering rows
// changes what the lists play.
const TrackNames TRACK_TABLE[MUSIC_TRACK_COUNT] = {
    {nullptr, L"music_s11_loop"},
    {nullptr, L"music_s12_loop"},
    {nullptr, L"music_s21_loop"},
    {nullptr, L"music_s22_loop"},
    {L"music_s33_miss1_intro", L"music_s33_miss1_loop"},
    {L"music_s31_intro", L"music_s31_loop"},
    {L"music_s32_intro", L"music_s32_loop"},
    {nullptr, L"music_s41_loop"},
    {nullptr, L"music_s42_loop"},
    {nullptr, L"music_s51_loop"},
    {L"music_s16_intro", L"music_s16_loop"},
    {L"music_s17_intro", L"music_s17_loop"},
    {nullptr, L"music_s18_loop"},
    {nullptr, L"music_s19_loop"},
};

// The tracks every level playlist holds; playlists 2 and 3 append their own.
const int COMMON_TRACKS[PLAYLIST_SHUFFLED_ENTRIES] = {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13};
const int PLAYLIST_2_EXTRA[] = {5, 6};
const int PLAYLIST_3_EXTRA[] = {8};

}  // namespace

MusicPlayer::MusicPlayer(Engine* engine, ResourceManager* resources, int musicVolume)
    : volume(musicVolume), baseVolume(musicVolume), engine(engine) {
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) tracks[i].hasIntro = TRACK_TABLE[i].intro != nullptr;
    if (resources) LoadStreams(*resources);
    BuildPlaylists();
    for (int p = 0; p < PLAYLIST_COUNT; ++p) ShufflePlaylist(p);
}

void MusicPlayer::LoadStreams(ResourceManager& resources) {
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i) {
        if (TRACK_TABLE[i].intro) tracks[i].intro = resources.GetStream(TRACK_TABLE[i].intro, 0);
        tracks[i].loop = resources.GetStream(TRACK_TABLE[i].loop, 0);
    }
    endLevelStream = resources.GetStream(L"music_end_level", 0);
    menuStream = resources.GetStream(L"music_menu_loop", 0);
    rainStream = resources.GetStream(L"music_rain", 0);
    snowStream = resources.GetStream(L"music_snow", 0);
}

void MusicPlayer::BuildPlaylists() {
    for (Playlist& list : playlists) {
        list.count = 0;
        // NextTrack steps before it plays, so -1 makes entry 0 the first one heard.
        list.position = -1;
        for (int track : COMMON_TRACKS) list.tracks[list.count++] = track;
    }
    for (int track : PLAYLIST_2_EXTRA) playlists[2].tracks[playlists[2].count++] = track;
    for (int track : PLAYLIST_3_EXTRA) playlists[3].tracks[playlists[3].count++] = track;
}

void MusicPlayer::ShufflePlaylist(int playlist) {
    if (playlist < 0 || playlist >= PLAYLIST_COUNT) return;
    Playlist& list = playlists[playlist];
    // Swaps only within the first 11 entries, so the appended tracks keep their places at the end.
    for (int i = 0; i < PLAYLIST_SHUFFLED_ENTRIES; ++i)
        std::swap(list.tracks[i], list.tracks[engine->Random_Int(0, PLAYLIST_SHUFFLED_ENTRIES - 1)]);
    // The next track of playlists 2 and 3 is their first appended one.
    if (playlist == 2) list.position = list.count - 3;
    // Playlist 3 has 12 entries, so position becomes 10 and NextTrack plays entry 11, the appended
    // track 8.
    if (playlist == 3) list.position = list.count - 2;
}

void MusicPlayer::StopCurrent() {
    if (currentChannel && engine->Channel_IsPlaying(currentChannel)) engine->Channel_Stop(currentChannel);
}

void MusicPlayer::NextTrack(int playlist) {
    if (playlist < 0 || playlist >= PLAYLIST_COUNT) return;
    currentPlaylist = playlist;
    StopCurrent();
    Playlist& list = playlists[playlist];
    list.position += 1;
    // Past the end the list starts again in the same order; it is not shuffled anew here.
    if (list.position >= list.count) list.position = 0;
    PlayTrack(list.tracks[list.position]);
}

void MusicPlayer::PlayTrack(int index) {
    if (index < 0 || index >= MUSIC_TRACK_COUNT) return;
    currentTrack = index;
    const MusicTrack& track = tracks[index];
    // Track 4 has an intro, but outside playlist 2 it starts straight with its loop.
    // currentPlaylist must therefore be set before this call, as NextTrack does.
    bool withIntro = track.hasIntro && !(index == INTRO_ONLY_IN_PLAYLIST_2_TRACK && currentPlaylist != 2);
    if (withIntro) {
        currentChannel = engine->Stream_Play(track.intro, false, volume);
        playingIntro = true;
    } else {
        currentChannel = engine->Stream_Play(track.loop, true, volume);
        playingIntro = false;
    }
}

void MusicPlayer::UpdateMusic() {
    if (!currentChannel || !playingIntro || engine->Channel_IsPlaying(currentChannel)) return;
    currentChannel = engine->Stream_Play(tracks[currentTrack].loop, true, volume);
    playingIntro = false;
}

void MusicPlayer::PlayLooping(StreamHandle stream) {
    StopCurrent();
    currentChannel = engine->Stream_Play(stream, true, volume);
    // If this stayed true, UpdateMusic would take the stream for a track's intro and start the
    // loop of currentTrack once it stopped.
    playingIntro = false;
}

void MusicPlayer::PlayMenuMusic() { PlayLooping(menuStream); }
void MusicPlayer::PlayRainMusic() { PlayLooping(rainStream); }
void MusicPlayer::PlaySnowMusic() { PlayLooping(snowStream); }

void MusicPlayer::PlayEndLevelMusic() {
    StopCurrent();
    // A fade may have left volume below the setting, so this piece starts from baseVolume again.
    volume = baseVolume;
    if (currentChannel) engine->Channel_SetVolume(currentChannel, volume);
    currentChannel = engine->Stream_Play(endLevelStream, false, volume);
    playingIntro = false;
}

// Goes on to the entry after the current one; the position is not set back to the start.
void MusicPlayer::RestartPlaylist() { NextTrack(currentPlaylist); }

void MusicPlayer::StopMusic() { StopCurrent(); }

void MusicPlayer::SetMusicVolume(int newVolume) {
    baseVolume = volume = newVolume;
    if (currentChannel) engine->Channel_SetVolume(currentChannel, volume);
}

void MusicPlayer::ScaleMusicVolume(float factor) {
    // Scales from baseVolume, so repeated calls do not compound: with a setting of 50, a factor of
    // 0.5 gives 25 each time.
    volume = static_cast<int>(static_cast<float>(baseVolume) * factor);
    if (currentChannel) engine->Channel_SetVolume(currentChannel, volume);
}
