// music_cycle.h — the level music's rotation: every 150 seconds the track
// fades out over 2 seconds, the next track of the season's playlist starts and
// fades in over 2 seconds. The N key jumps to the start of that change.
#pragma once

constexpr float MUSIC_CYCLE_SECONDS = 150.0f;
constexpr float MUSIC_FADE_OUT_START = 4.0f;  // the fade-out runs from 4 to 2 seconds left
constexpr float MUSIC_TRACK_CHANGE = 2.0f;    // the next track starts; it fades in until 0
constexpr float MUSIC_SKIP_THRESHOLD = 4.1f;  // N skips only above this
constexpr float MUSIC_SKIP_TO = 4.05f;

// One frame of the rotation (musicTimer, frameDelta, the season's playlist).
void UpdateMusicCycle();
// The level music's share of a frame in the Level and Comics states: the
// rotation (unless weatherActive: rain and snow play their own music), the
// music player's intro-to-loop step, and the N key released this frame.
void UpdateLevelMusic(bool weatherActive, bool skipKeyReleased);
