// sound_board.h — SoundBoard: the game's named sound effects, played through a
// small pool of channels, and the seasonal ambient sounds of a running level.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine.h"

class ResourceManager;

constexpr int SOUND_POOL_SLOTS = 10;           // effects heard at the same time
constexpr int SEASON_COUNT = 5;
constexpr int AMBIENT_SOUNDS_PER_SEASON = 4;
constexpr float AMBIENT_FIRST_WAIT = 12.0f;    // seconds before the first ambient sound
constexpr float AMBIENT_SINGLE_WAIT_MIN = 45.0f, AMBIENT_SINGLE_WAIT_MAX = 120.0f;
constexpr float AMBIENT_WAIT_MIN = 12.0f, AMBIENT_WAIT_MAX = 30.0f;

// One season's ambient sounds.
struct SeasonAmbience {
    EffectHandle sounds[AMBIENT_SOUNDS_PER_SEASON] = {};
    int highestIndex = 0;  // sounds 0..highestIndex are valid
    bool enabled = false;
};

class SoundBoard {
public:
    // Loads the effect table and the season sounds (resource group 0). Without a
    // resource manager every handle stays 0 and nothing is heard.
    SoundBoard(Engine* engine, ResourceManager* resources);
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // Plays the effect of that key in a free pool slot; dropped when all ten
    // slots are still playing. An unknown key plays no sound.
    void PlayEffect(const char* key);
    void SetEffectVolume(int volume);
    // The season of the level about to run; the first ambient sound comes 12 s later.
    void SetSeason(int season);
    // Once per frame while a level runs.
    void UpdateAmbient(float seconds, bool paused);

    std::map<std::string, EffectHandle> effects;  // key -> effect
    ChannelHandle pool[SOUND_POOL_SLOTS] = {};    // 0 = empty slot
    int effectVolume = 100;                       // 0..100
    // The level's weather sounds follow the effects volume (set while a level has weather).
    std::function<void(int)> weatherVolume;
    int season = 0;
    float ambientTimer = AMBIENT_FIRST_WAIT;
    ChannelHandle ambientChannel = 0;
    SeasonAmbience seasons[SEASON_COUNT];

private:
    void LoadSounds(ResourceManager& resources);

    Engine* engine;
};

// Plays an effect through the game's sound board (gSoundBoard); nothing before
// the board exists. The widgets and screens play their sounds this way.
void PlayGameEffect(const char* key);
