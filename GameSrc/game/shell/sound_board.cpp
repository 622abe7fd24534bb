// sound_board.cpp — the effect table, the channel pool and the ambience.
#include "shell/sound_board.h"

#include "resource_manager.h"
#include "shell/game_globals.h"

namespace {

struct EffectEntry {
    const char* key;
    const wchar_t* resource;
};

const EffectEntry EFFECT_TABLE[] = {
    {"SeedOnGround", L"SeedOnGround_snd"},
    {"ReturnProduct", L"ReturnProduct_snd"},
    {"Show", L"Show_snd"},
    {"SellProduct", L"SellProduct_snd"},
    {"CatchProduct", L"CatchProduct_snd"},
    {"BuildUpdate", L"BuildUpdate_snd"},
    {"NoTime", L"NoTime_snd"},
    {"CameCar", L"CameCar_snd"},
    {"ProductComplete", L"ProductComplete_snd"},
    {"DropProduct", L"DropProduct_snd"},
    {"CarGo", L"CarGo_snd"},
    {"HellicopterIn", L"HellicopterIn_snd"},
    {"HellicopterOut", L"HellicopterOut_snd"},
    {"Error", L"Error_snd"},
    {"ButtonClick", L"ButtonClick_snd"},
    {"ButtonSelect", L"ButtonSelect_snd"},
    {"PartOfMission", L"PartOfMission_snd"},
    {"BuyUpgrade", L"buy_upgrade_snd"},
    {"Firework", L"fireworks_one_snd"},
};

struct SeasonEntry {
    const wchar_t* sounds[AMBIENT_SOUNDS_PER_SEASON];
    int highestIndex;
};

const SeasonEntry SEASON_TABLE[SEASON_COUNT] = {
    {{L"s1_bird1_snd", L"s1_bird2_snd"}, 1},
    {{L"s2_hawk_snd"}, 0},
    {{L"s3_desert_wind_snd", L"s3_snake_snd"}, 1},
    {{L"s4_bird_arctica_snd", L"s4_snow_storm_snd", L"s4_winter_wind_snd"}, 2},
    {{L"s5_bird_snd"}, 0},
};

}  // namespace

SoundBoard::SoundBoard(Engine* engine, ResourceManager* resources) : engine(engine) {
    for (const EffectEntry& entry : EFFECT_TABLE) effects[entry.key] = 0;
    for (int s = 0; s < SEASON_COUNT; ++s) {
        seasons[s].highestIndex = SEASON_TABLE[s].highestIndex;
        seasons[s].enabled = true;
    }
    if (resources) LoadSounds(*resources);
}

void SoundBoard::LoadSounds(ResourceManager& resources) {
    for (const EffectEntry& entry : EFFECT_TABLE)
        effects[entry.key] = resources.GetSoundEffect(entry.resource, 0);
    for (int s = 0; s < SEASON_COUNT; ++s) {
        for (int i = 0; i < AMBIENT_SOUNDS_PER_SEASON; ++i) {
            const wchar_t* name = SEASON_TABLE[s].sounds[i];
            if (name) seasons[s].sounds[i] = resources.GetSoundEffect(name, 0);
        }
    }
}

void SoundBoard::PlayEffect(const char* key) {
    int slot = 0;
    while (slot < SOUND_POOL_SLOTS && pool[slot] && engine->Channel_IsPlaying(pool[slot])) ++slot;
    if (slot == SOUND_POOL_SLOTS) return;  // every slot busy: the effect is dropped

    EffectHandle effect = 0;
    if (key) {
        auto found = effects.find(key);
        if (found != effects.end()) effect = found->second;
    }
    pool[slot] = engine->Effect_PlayEx(effect, effectVolume, 0, 1.0f, false);
}

void SoundBoard::SetEffectVolume(int volume) {
    effectVolume = volume;
    for (ChannelHandle channel : pool) {
        if (channel && engine->Channel_IsPlaying(channel)) engine->Channel_SetVolume(channel, volume);
    }
    if (ambientChannel && engine->Channel_IsPlaying(ambientChannel))
        engine->Channel_SetVolume(ambientChannel, volume);
    if (weatherVolume) weatherVolume(volume);
}

void SoundBoard::SetSeason(int newSeason) {
    season = newSeason;
    ambientTimer = AMBIENT_FIRST_WAIT;
}

void SoundBoard::UpdateAmbient(float seconds, bool paused) {
    if (paused || season < 0 || season >= SEASON_COUNT) return;
    const SeasonAmbience& ambience = seasons[season];
    if (!ambience.enabled) return;
    if (ambientChannel && engine->Channel_IsPlaying(ambientChannel)) return;

    if (ambientTimer >= 0.0f) {
        ambientTimer -= seconds;
        return;
    }
    int sound = 0;
    float wait = 0.0f;
    if (ambience.highestIndex < 1) {
        wait = engine->Random_Float(AMBIENT_SINGLE_WAIT_MIN, AMBIENT_SINGLE_WAIT_MAX);
    } else {
        sound = engine->Random_Int(0, ambience.highestIndex);
        wait = engine->Random_Float(AMBIENT_WAIT_MIN, AMBIENT_WAIT_MAX);
    }
    ambientTimer = wait;
    ambientChannel = engine->Effect_PlayEx(ambience.sounds[sound], effectVolume, 0, 1.0f, false);
}

void PlayGameEffect(const char* key) {
    if (gSoundBoard) gSoundBoard->PlayEffect(key);
}
