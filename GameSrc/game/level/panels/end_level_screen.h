// end_level_screen.h — CEndLevelScreen: the window over a won level. Under
// fireworks it shows the level, its time and a spinning medal; then coins fly
// in from the corner to three figures in turn — the level's score, the rating
// total and the shop points won — and each figure counts up once its coins
// have arrived. Its button leaves the level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/frame_animation.h"
#include "engine/sprite.h"
#include "level/panels/fireworks.h"

class BitmapFont;

class CEndLevelScreen {
public:
    static constexpr int ROWS = 3;  // level score, rating total, shop points
    static constexpr float BACKGROUND_X = 331.0f, BACKGROUND_Y = 236.0f;
    static constexpr float BACKGROUND_WIDTH = 362.0f, BACKGROUND_HEIGHT = 296.0f;
    static constexpr float BUTTON_X = 643.0f, BUTTON_Y = 482.0f, BUTTON_SIZE = 50.0f;
    static constexpr float MEDAL_X = 578.0f, MEDAL_Y = 203.0f, MEDAL_FPS = 24.0f;
    static constexpr int MEDAL_GOLD_FRAME = 10;  // with gold the coins wait until the medal has passed it
    static constexpr float START_DELAY = 0.5f;
    static constexpr float FADE_RATE = 300.0f;  // alpha per second
    static constexpr float OPAQUE = 255.0f;
    static constexpr float COUNT_RATE = 1.8f;   // share of a figure counted per second
    // Fountain values beside 1..ROWS.
    static constexpr int NO_FOUNTAIN = -1;
    static constexpr int FOUNTAINS_DONE = ROWS + 1;
    // The coin throw: from the corner to the figure of a row.
    static constexpr float COIN_FROM_X = 992.0f, COIN_FROM_Y = 800.0f;
    static constexpr float COIN_TO_X = 617.0f, COIN_TO_Y = 384.0f, ROW_STEP = 41.0f;
    static constexpr float COIN_START_SCALE = 0.45f, COIN_END_SCALE = 1.4f;
    static constexpr int COINS_PER_FOUNTAIN = 8;
    static constexpr float COIN_INTERVAL = 0.06f;     // seconds between the coins of a fountain
    static constexpr float COIN_FLIGHT = 0.55f;       // seconds of one coin's flight
    static constexpr float COIN_ARC_HEIGHT = 140.0f;  // pixels above the straight line at mid-flight
    static constexpr float COIN_SIZE = 64.0f;
    static constexpr float THROW_SECONDS = COIN_INTERVAL * (COINS_PER_FOUNTAIN - 1) + COIN_FLIGHT;

    // The pictures, the medal animation, the fonts "title", "text", "money"
    // and the fireworks from the game's resource manager.
    CEndLevelScreen();
    CEndLevelScreen(const CEndLevelScreen&) = delete;
    CEndLevelScreen& operator=(const CEndLevelScreen&) = delete;

    // Opens the screen for a won level; switches to the end-of-level music.
    void show(int levelIndex, float time, bool gold, int levelScore, int totalBefore, int totalAfter, int shopPoints);
    void update(float dt, float px, float py);
    // A click: true when it leaves the level (on the button).
    bool click();
    // The Enter key: true (the level is left) once the screen is fully shown.
    bool enterPressed();
    void draw();

    // The figure a row counts to, and the pace per second of its counting.
    float target(int row) const;
    float rate(int row) const;
    // The point a coin of row flies to.
    static float RowY(int row) { return COIN_TO_Y + ROW_STEP * static_cast<float>(row); }
    // Where a coin stands after t of its flight (0..1): x, y and scale.
    static void CoinAt(int row, float t, float* x, float* y, float* scale);

    int levelIndex = 0;
    float time = 0.0f;
    bool gold = false;
    int levelScore = 0, totalBefore = 0, totalAfter = 0, totalGain = 0, shopPoints = 0;
    std::array<float, ROWS> counters{};
    std::array<bool, ROWS> counting{};  // the row's coins have arrived: its figure runs
    float alpha = 0.0f;
    float delay = START_DELAY;
    int fountain = NO_FOUNTAIN;  // the row (1..3) whose coins fly
    float fountainTime = 0.0f;   // seconds since that fountain started
    bool buttonHovered = false;

    Sprite background;
    Sprite buttonHighlight;
    std::array<Sprite, ROWS> coins;
    std::unique_ptr<FrameAnimation> medal;
    CFireworks fireworks;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;
    BitmapFont* moneyFont = nullptr;

private:
    void StartFountain(int row);
    void DrawTexts(float textAlpha);
};
