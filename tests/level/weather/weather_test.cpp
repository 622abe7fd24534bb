// The weather: which season gets rain, snow or none; the rain's cycle on the
// virtual clock (first shower, its length, the music fading out and back, the
// rainbow after it), light rain against the thunderstorm, the rain sound
// following the effects volume through the sound board; the snow's cycle and
// no new weather once the level is over.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/level_lifecycle.h"
#include "engine/engine_impl.h"
#include "level/weather/rain.h"
#include "level/weather/snow.h"
#include "level/level_fixture.h"
#include "shell/game_globals.h"
#include "shell/river.h"
#include "shell/season_decoration.h"
#include "shell/sound_board.h"
#include "shell_services/fake_engine.h"

namespace {

using namespace level_test;

constexpr float DT = 0.05f;
constexpr EffectHandle RAIN = 7, THUNDER1 = 8, THUNDER2 = 9;

// What the weather asked of the music, frame by frame.
struct MusicLog {
    std::vector<float> factors;
    int weatherPlays = 0;
    int restarts = 0;

    WeatherMusic Hooks() {
        return WeatherMusic{[this](float f) { factors.push_back(f); }, [this] { ++weatherPlays; }, [this] { ++restarts; }};
    }
};

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Start(L"weather_test.log"));
        gEngine = screen.engine;
        levelFinished = false;
    }
    void TearDown() override {
        levelFinished = false;
        screen.Stop();
        gEngine = nullptr;
    }

    // Runs until the condition holds (or the limit passes); the seconds taken.
    template <typename Weather, typename Done>
    static float RunUntil(Weather& weather, Done done, float limit = 1000.0f) {
        float t = 0.0f;
        while (!done() && t < limit) {
            weather.Update(DT);
            t += DT;
        }
        return t;
    }

    CapturingEngine screen;
    FakeEngine sound;
};

TEST_F(WeatherTest, TheSeasonSetUpMakesRainSnowOrNoWeather) {
    struct Case {
        int season;
        const char* kind;
    };
    for (const Case c : {Case{0, "rain"}, Case{1, "rain"}, Case{2, "none"}, Case{3, "snow"}, Case{4, "rain"}}) {
        SetupSeason(c.season);
        const char* made = dynamic_cast<CRain*>(gWeather) ? "rain" : dynamic_cast<CSnow*>(gWeather) ? "snow" : "none";
        EXPECT_STREQ(made, c.kind) << "season " << c.season;
        if (auto* rain = dynamic_cast<CRain*>(gWeather)) {
            EXPECT_TRUE(rain->kind == CRain::LIGHT || rain->kind == CRain::STORM);
        }
    }
    delete gWeather;
    gWeather = nullptr;
    delete gRiver;
    gRiver = nullptr;
    delete gSeasonDecoration;
    gSeasonDecoration = nullptr;
}

TEST_F(WeatherTest, RainComesWithinItsTimesFadesTheMusicAndLeavesARainbow) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        MusicLog music;
        CRain rain(CRain::LIGHT, &sound, seed, music.Hooks(), 100);
        const float wait = RunUntil(rain, [&] { return rain.IsActive(); });
        EXPECT_GE(wait, 50.0f - DT) << "seed " << seed;
        EXPECT_LE(wait, 350.0f + DT);
        // The level music faded out over the last two seconds and is back at full
        // volume as the rain music starts.
        ASSERT_GE(music.factors.size(), 3u);
        EXPECT_LT(music.factors[music.factors.size() - 2], 0.1f);
        EXPECT_FLOAT_EQ(music.factors.back(), 1.0f);
        EXPECT_EQ(music.weatherPlays, 1);

        const float length = RunUntil(rain, [&] { return !rain.IsActive(); });
        EXPECT_GE(length, 60.0f - DT);
        EXPECT_LE(length, 85.0f + DT);
        EXPECT_EQ(music.restarts, 1) << "back to the season's music";
        EXPECT_FLOAT_EQ(music.factors.back(), 1.0f);

        const float rainbow = RunUntil(rain, [&] { return rain.rainbowDirection < 0; });
        EXPECT_GE(rainbow, 30.0f - DT);
        EXPECT_LE(rainbow, 60.0f + DT);
        // Full until the frame it starts to fade.
        EXPECT_NEAR(rain.rainbowAlpha, 255.0f - CRain::RAINBOW_FALL * DT, 0.01f);
        RunUntil(rain, [&] { return rain.rainbowAlpha <= 0.0f; }, 10.0f);
        EXPECT_FLOAT_EQ(rain.rainbowAlpha, 0.0f);
        EXPECT_FALSE(rain.raining());
    }
}

TEST_F(WeatherTest, LightRainNeitherDarkensNorFlashesAThunderstormDoes) {
    MusicLog music;
    CRain light(CRain::LIGHT, &sound, 3, music.Hooks(), 100);
    CRain storm(CRain::STORM, &sound, 3, music.Hooks(), 100);
    storm.thunderSounds[0] = THUNDER1;
    storm.thunderSounds[1] = THUNDER2;
    for (CRain* rain : {&light, &storm}) {
        rain->Begin();
        RunUntil(*rain, [&] { return rain->intensity >= CWeather::MAX_INTENSITY; });
    }
    bool lightFlashed = false, stormFlashed = false;
    for (float t = 0.0f; t < 20.0f; t += DT) {
        light.Update(DT);
        storm.Update(DT);
        lightFlashed = lightFlashed || light.flashActive;
        stormFlashed = stormFlashed || storm.flashActive;
    }
    EXPECT_FALSE(lightFlashed);
    EXPECT_TRUE(stormFlashed) << "a flash within 15 s at full intensity";
    EXPECT_GE(sound.CountPlays(THUNDER1) + sound.CountPlays(THUNDER2), 1);

    // Full-screen pictures: none for light rain, the darkening for the storm.
    auto fullScreen = [](const std::vector<DrawnQuad>& quads) {
        int n = 0;
        for (const DrawnQuad& q : quads) n += q.Width() >= 1023.0f && q.Height() >= 767.0f;
        return n;
    };
    EXPECT_EQ(fullScreen(screen.Drawn([&] { light.Draw(); })), 0);
    EXPECT_GE(fullScreen(screen.Drawn([&] { storm.Draw(); })), 1);
    EXPECT_GT(screen.Drawn([&] { light.Draw(); }).size(), 100u) << "drops are drawn";
}

TEST_F(WeatherTest, TheRainSoundFollowsTheEffectsVolumeScaledByTheIntensity) {
    MusicLog music;
    CRain rain(CRain::LIGHT, &sound, 5, music.Hooks(), 80);
    rain.rainSound = RAIN;
    SoundBoard board(&sound, nullptr);
    board.weatherVolume = [&](int volume) { rain.SetVolume(volume); };

    rain.Begin();
    RunUntil(rain, [&] { return rain.IsActive(); });
    ASSERT_EQ(sound.CountPlays(RAIN), 1);
    const ChannelHandle channel = sound.plays.back().channel;
    EXPECT_TRUE(sound.plays.back().loop);
    EXPECT_LT(sound.volumes[channel], 10) << "it fades in from silence";

    RunUntil(rain, [&] { return rain.intensity >= CWeather::MAX_INTENSITY; });
    board.SetEffectVolume(60);
    EXPECT_EQ(sound.volumes[channel], 60);

    rain.End();
    RunUntil(rain, [&] { return rain.intensity <= 75.0f; });
    board.SetEffectVolume(40);
    EXPECT_NEAR(sound.volumes[channel], 40 * rain.intensity / 150.0f, 1.0f);
    RunUntil(rain, [&] { return rain.intensity <= 0.0f; });
    EXPECT_FALSE(sound.Channel_IsPlaying(channel)) << "the sound stops with the last drop";
}

TEST_F(WeatherTest, SnowFallsForSeventyFiveSecondsAndThinsOut) {
    MusicLog music;
    CSnow snow(11, music.Hooks());
    const float wait = RunUntil(snow, [&] { return snow.IsActive(); });
    EXPECT_GE(wait, 50.0f - DT);
    EXPECT_LE(wait, 350.0f + 2 * DT);
    EXPECT_EQ(music.weatherPlays, 1);
    EXPECT_FLOAT_EQ(music.factors.back(), 1.0f);

    RunUntil(snow, [&] { return snow.direction < 0; });
    EXPECT_NEAR(snow.snowLeft, 0.0f, DT);
    EXPECT_EQ(music.restarts, 1);
    EXPECT_TRUE(snow.IsActive()) << "active until the last flake has gone";
    const float thinning = RunUntil(snow, [&] { return !snow.IsActive(); });
    EXPECT_LT(thinning, 5.0f);
    EXPECT_FALSE(screen.Drawn([&] { snow.Draw(); }).size() > 0u);

    // Over a whole snowfall every flake stays on the screen's width and falls.
    snow.Begin();
    for (float t = 0.0f; t < 10.0f; t += DT) snow.Update(DT);
    for (int i = 1; i < CWeather::PARTICLES; ++i) {
        EXPECT_GE(snow.flakes[i].x, 0.0f);
        EXPECT_GE(snow.flakes[i].landY, 1.0f);
        EXPECT_LE(snow.flakes[i].slant, 0.0f);
        EXPECT_GE(snow.flakes[i].slant, -CSnow::MAX_SLANT);
    }
}

TEST_F(WeatherTest, NoWeatherBeginsOnceTheLevelIsOver) {
    MusicLog music;
    CRain rain(CRain::STORM, &sound, 2, music.Hooks(), 100);
    CSnow snow(2, music.Hooks());
    levelFinished = true;
    for (float t = 0.0f; t < 400.0f; t += DT) {
        rain.Update(DT);
        snow.Update(DT);
    }
    EXPECT_FALSE(rain.IsActive());
    EXPECT_FALSE(snow.IsActive());
    EXPECT_TRUE(music.factors.empty()) << "the end-of-level music is left alone";
}

}  // namespace

namespace {

// A flash under way when the rain starts to fade ends there: no flash picture
// left lit at a fixed brightness while the storm fades out.
TEST_F(WeatherTest, AFlashEndsWhenTheStormStartsToFade) {
    MusicLog music;
    CRain storm(CRain::STORM, &sound, 3, music.Hooks(), 100);
    storm.Begin();
    RunUntil(storm, [&] { return storm.intensity >= CWeather::MAX_INTENSITY; });
    storm.Thunder();
    RunUntil(storm, [&] { return storm.flashBrightness > 0.0f; }, 5.0f);
    ASSERT_TRUE(storm.flashActive);

    storm.rainLeft = DT / 2;  // the shower ends in this frame
    storm.Update(DT);
    ASSERT_LT(storm.fadeDirection, 0);
    EXPECT_FALSE(storm.flashActive);
    EXPECT_EQ(storm.flashBrightness, 0.0f);
    bool lit = false;
    RunUntil(storm, [&] {
        lit = lit || storm.flashActive || storm.flashBrightness > 0.0f;
        return storm.intensity <= 0.0f;
    });
    EXPECT_FALSE(lit) << "no flash while the rain fades";
}

}  // namespace
