// music_cycle.cpp — the level music's rotation.
#include "music_cycle.h"

#include "shell/game_globals.h"
#include "shell/music_player.h"

namespace {

void ScaleMusic(float factor) {
    if (gMusicPlayer) gMusicPlayer->ScaleMusicVolume(factor);
}

}  // namespace

void UpdateMusicCycle() {
    const float t = musicTimer;
    const float next = t - frameDelta;
    if (t >= MUSIC_FADE_OUT_START) {
        musicTimer = next;
    } else if (t > MUSIC_TRACK_CHANGE) {
        musicTimer = next;
        if (next <= MUSIC_TRACK_CHANGE) {
            // Clamping to exactly 2 makes the factor below (2 - 2) * 0.5 = 0, so the new track
            // starts silent. The next frame then fails t > 2 and takes the fade-in branch, so
            // NextTrack() is not called again.
            musicTimer = MUSIC_TRACK_CHANGE;
            if (gMusicPlayer) gMusicPlayer->NextTrack(CurrentSeason);
        }
        ScaleMusic((musicTimer - MUSIC_TRACK_CHANGE) * 0.5f);
    } else {
        musicTimer = next;
        if (next <= 0.0f) {
            musicTimer = MUSIC_CYCLE_SECONDS;
            ScaleMusic(1.0f);
        } else {
            ScaleMusic(1.0f - next * 0.5f);
        }
    }
}

void UpdateLevelMusic(bool weatherActive, bool skipKeyReleased) {
    if (!weatherActive) UpdateMusicCycle();
    if (gMusicPlayer) gMusicPlayer->UpdateMusic();
    // Once the timer is at 4.05 it is below the 4.1 threshold, so another N press cannot restart a
    // change under way.
    if (skipKeyReleased && musicTimer > MUSIC_SKIP_THRESHOLD) musicTimer = MUSIC_SKIP_TO;
}
