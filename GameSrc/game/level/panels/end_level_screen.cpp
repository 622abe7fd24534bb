// end_level_screen.cpp — the window over a won level: medal, coin fountains
// and the three counting figures.
#include "level/panels/end_level_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/panels/level_clock.h"
#include "platform/text.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/music_player.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/colour.h"

namespace {

// The window and the lit button are cut from one texture, bg_end_level_tex, at these offsets.
constexpr float BACKGROUND_TX = 0.0f, BACKGROUND_TY = 1.0f;
constexpr float HIGHLIGHT_TX = 363.0f, HIGHLIGHT_TY = 1.0f;
// The row order is shared by the labels, counters, target() and rate(): 0 is the level's score, 1
// the rating total, 2 the shop points. A change here must be made in all of them.
constexpr const wchar_t* COIN_TEXTURES[CEndLevelScreen::ROWS] = {L"rate_coins_tex", L"all_rate_coins_tex",
                                                                 L"shop_coins_tex"};
constexpr const wchar_t* ROW_LABELS[CEndLevelScreen::ROWS] = {L"Points", L"Total_points", L"Tehpoints"};

constexpr float TITLE_X = 428.0f, TITLE_Y = 249.0f, TITLE_WIDTH = 160.0f, TITLE_HEIGHT = 30.0f;
constexpr float TITLE_SCALE = 0.8f;
constexpr uint32_t TITLE_COLOUR = 0xFFFFFF;
constexpr float TIME_X = 417.0f, TIME_Y = 283.0f, TIME_WIDTH = 280.0f, TIME_HEIGHT = 30.0f;
constexpr float TIME_SCALE = 0.6f;
constexpr float LABEL_X = 367.0f, LABEL_Y = 368.0f, LABEL_WIDTH = 160.0f;
constexpr float ROW_HEIGHT = 30.0f;
constexpr float LABEL_SCALE = 0.6f;
constexpr float LABEL_FIT_WIDTH = LABEL_WIDTH - 4.0f;  // a little air before the figure's plate
constexpr uint32_t DARK_COLOUR = 0x5A3414;
constexpr float FIGURE_X = LABEL_X + LABEL_WIDTH, FIGURE_WIDTH = 100.0f, FIGURE_SCALE = 0.8f;
constexpr uint32_t FIGURE_COLOUR = 0xFFFFFF;

// The hot spot is the middle of the coin, so CoinAt gives coin centres and a coin changes size
// around its own centre.
std::array<Sprite, CEndLevelScreen::ROWS> CoinSprites() {
    auto coin = [](int row) {
        Sprite sprite(GameTexture(COIN_TEXTURES[row]), 0.0f, 0.0f, CEndLevelScreen::COIN_SIZE,
                      CEndLevelScreen::COIN_SIZE);
        sprite.SetHotSpot(CEndLevelScreen::COIN_SIZE / 2.0f, CEndLevelScreen::COIN_SIZE / 2.0f);
        return sprite;
    };
    return {coin(0), coin(1), coin(2)};
}

}  // namespace

CEndLevelScreen::CEndLevelScreen()
    : background(GameTexture(L"bg_end_level_tex"), BACKGROUND_TX, BACKGROUND_TY, BACKGROUND_WIDTH, BACKGROUND_HEIGHT),
      buttonHighlight(GameTexture(L"bg_end_level_tex"), HIGHLIGHT_TX, HIGHLIGHT_TY, BUTTON_SIZE, BUTTON_SIZE),
      coins(CoinSprites()) {
    // Without a resource manager there is no medal and no font is fetched; the other methods test
    // each of these before using it.
    if (!gResourceManager) return;
    const char* frames = static_cast<const char*>(gResourceManager->GetFileData(L"end_level_medal_xml"));
    medal = std::make_unique<FrameAnimation>(GameTexture(L"end_level_medal_tex"), frames, MEDAL_FPS);
    // The medal must not loop: update() also takes its stopping as the sign to start the coins of
    // a gold win.
    medal->SetMode(ANIM_FWD | ANIM_NOLOOP);
    titleFont = gResourceManager->GetFont(L"title");
    textFont = gResourceManager->GetFont(L"text");
    moneyFont = gResourceManager->GetFont(L"money");
}

// Puts back all the state of an earlier showing, so one screen object serves every won level. The
// total's counter starts at the old total, the other two at 0.
void CEndLevelScreen::show(int index, float seconds, bool wonGold, int score, int before, int after, int points) {
    levelIndex = index;
    time = seconds;
    gold = wonGold;
    levelScore = score;
    totalBefore = before;
    totalAfter = after;
    shopPoints = points;
    // The total only ever counts up; a lower new total shows the old one.
    totalGain = totalAfter > totalBefore ? totalAfter - totalBefore : 0;
    counters = {0.0f, static_cast<float>(totalBefore), 0.0f};
    counting = {};
    delay = START_DELAY;
    alpha = 0.0f;
    fountain = NO_FOUNTAIN;
    fountainTime = 0.0f;
    buttonHovered = false;
    fireworks.start();
    // The medal rests on its first frame until update() has faded the window in and plays it.
    if (medal) {
        medal->Stop();
        medal->SetFrame(0);
    }
    if (gMusicPlayer) gMusicPlayer->PlayEndLevelMusic();
}

// The figure a row stops on. With totals of 500 before and 620 after, the gain is 120 and row 1
// stops on 620; with 450 after, the gain is 0 and it stays on 500.
float CEndLevelScreen::target(int row) const {
    if (row == 0) return static_cast<float>(levelScore);
    if (row == 1) return static_cast<float>(totalBefore) + static_cast<float>(totalGain);
    return static_cast<float>(shopPoints);
}

// The speed is in proportion to the amount to count, so a large and a small figure take equally
// long. Row 1 uses the gain, not the whole total.
float CEndLevelScreen::rate(int row) const {
    const int figure = row == 0 ? levelScore : row == 1 ? totalGain : shopPoints;
    return COUNT_RATE * static_cast<float>(figure);
}

// row is 1-based here, unlike the array indices. update() also passes ROWS + 1 after the last row,
// which neither it nor draw() treats as a fountain.
void CEndLevelScreen::StartFountain(int row) {
    fountain = row;
    fountainTime = 0.0f;
}

// Runs in stages: the wait, the fade-in, the medal, then one fountain per row, each setting its
// figure counting. Only the fireworks move during the wait.
void CEndLevelScreen::update(float dt, float px, float py) {
    fireworks.update(dt);
    if (delay > 0.0f) {
        delay -= dt;
        return;
    }
    if (medal) medal->Update(dt);
    if (alpha < OPAQUE) {
        alpha += FADE_RATE * dt;
        if (alpha >= OPAQUE) {
            alpha = OPAQUE;
            if (medal) medal->Play();
            // Without gold the coins fly as soon as the window is opaque; with gold they wait for
            // the medal in the branch below.
            if (!gold) StartFountain(1);
        }
    } else if (gold && fountain == NO_FOUNTAIN &&
               (!medal || medal->GetFrame() > MEDAL_GOLD_FRAME || !medal->IsPlaying())) {
        // A medal of fewer frames (or none) lets the coins fly when it has stopped.
        StartFountain(1);
    }

    if (fountain >= 1 && fountain <= ROWS) {
        fountainTime += dt;
        // When a row's throw time is over its figure starts counting and the next row's fountain
        // opens in the same frame, so several rows may count at once.
        if (fountainTime >= THROW_SECONDS) {
            counting[fountain - 1] = true;
            StartFountain(fountain + 1);
        }
    }
    for (int row = 0; row < ROWS; ++row) {
        if (!counting[row]) continue;
        // Up (or down, for a negative award) toward the figure, stopping on it.
        const float step = rate(row) * dt;
        // The step may overshoot, so the counter is set back on the figure: at 98 of 100, a step
        // of 5 gives 103 and then 100. A figure of 0 has a step of 0 and is on its target at once.
        counters[row] += step;
        if ((step >= 0.0f && counters[row] >= target(row)) || (step < 0.0f && counters[row] <= target(row)))
            counters[row] = target(row);
    }

    // The button answers only once the window is opaque. click() relies on this flag, so it acts
    // on the pointer position of the last update().
    const bool overButton = alpha >= OPAQUE && BUTTON_X <= px && px < BUTTON_X + BUTTON_SIZE && BUTTON_Y <= py &&
                            py < BUTTON_Y + BUTTON_SIZE;
    // Sounds once as the pointer enters, not in every frame it stays there.
    if (overButton && !buttonHovered) PlayGameEffect("ButtonSelect");
    buttonHovered = overButton;
}

// True only when the button was pressed. A click during the opening wait just ends the wait.
bool CEndLevelScreen::click() {
    if (delay > 0.0f) {
        delay = 0.0f;
        return false;
    }
    // A click anywhere finishes the figures already counting; rows whose coins have not yet landed
    // still start from their first value.
    for (int row = 0; row < ROWS; ++row)
        if (counting[row]) counters[row] = target(row);
    if (!buttonHovered) return false;
    alpha = 0.0f;
    buttonHovered = false;
    PlayGameEffect("ButtonClick");
    return true;
}

// Needs the opaque window but not the pointer over the button. Unlike click(), it neither shortens
// the wait nor plays a sound.
bool CEndLevelScreen::enterPressed() {
    if (alpha < OPAQUE) return false;
    alpha = 0.0f;
    buttonHovered = false;
    return true;
}

// t is the part of the flight done. 4t(1 - t) is 0.75 at t = 0.25 and reaches 1 at t = 0.5, so
// COIN_ARC_HEIGHT is the greatest lift in pixels. It is subtracted because y grows downward.
void CEndLevelScreen::CoinAt(int row, float t, float* x, float* y, float* scale) {
    t = std::clamp(t, 0.0f, 1.0f);
    *x = COIN_FROM_X + (COIN_TO_X - COIN_FROM_X) * t;
    // A throw: the straight line raised by a parabola that is 0 at both ends.
    *y = COIN_FROM_Y + (RowY(row) - COIN_FROM_Y) * t - COIN_ARC_HEIGHT * 4.0f * t * (1.0f - t);
    *scale = COIN_START_SCALE + (COIN_END_SCALE - COIN_START_SCALE) * t;
}

void CEndLevelScreen::draw() {
    fireworks.draw();
    const uint32_t colour = RgbWithAlpha(0xFFFFFF, alpha);
    background.SetColor(colour);
    background.Render(BACKGROUND_X, BACKGROUND_Y);
    if (medal) {
        medal->SetColor(colour);
        medal->Render(MEDAL_X, MEDAL_Y);
    }
    if (buttonHovered) {
        buttonHighlight.SetColor(colour);
        buttonHighlight.Render(BUTTON_X, BUTTON_Y);
    }
    // The texts take the window's alpha and fade in with it; the coins come last, so they fly over
    // everything else.
    DrawTexts(alpha);

    if (fountain < 1 || fountain > ROWS) return;
    const int row = fountain - 1;
    for (int i = 0; i < COINS_PER_FOUNTAIN; ++i) {
        // Coin i leaves COIN_INTERVAL x i seconds after the fountain opens. Zero or less means it
        // has not left, COIN_FLIGHT or more that it has arrived; neither is drawn.
        const float flown = fountainTime - COIN_INTERVAL * static_cast<float>(i);
        if (flown <= 0.0f || flown >= COIN_FLIGHT) continue;
        float x = 0.0f, y = 0.0f, scale = 1.0f;
        CoinAt(row, flown / COIN_FLIGHT, &x, &y, &scale);
        coins[row].RenderEx(x, y, 0.0f, scale);
    }
}

void CEndLevelScreen::DrawTexts(float textAlpha) {
    if (titleFont) {
        const std::wstring title =
            platform::FormatWide(L"%s %d", gTexts ? gTexts->GetText(L"Level") : L"", levelIndex + 1);
        // The fonts are shared, so each style lasts only for its block and then gives back the
        // font's colour and scale.
        FontStyle style(titleFont, RgbWithAlpha(TITLE_COLOUR, textAlpha), TITLE_SCALE);
        titleFont->PrintBox(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%s",
                            title.c_str());
    }
    if (textFont) {
        const std::wstring line = platform::FormatWide(L"%s %.2d:%.2d", gTexts ? gTexts->GetText(L"Time") : L"",
                                                       CLevelClock::Minutes(time), CLevelClock::Seconds(time));
        {
            FontStyle style(textFont, RgbWithAlpha(DARK_COLOUR, textAlpha), TIME_SCALE);
            textFont->PrintBox(TIME_X, TIME_Y, TIME_WIDTH, TIME_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%s",
                               line.c_str());
        }
        FontStyle style(textFont, RgbWithAlpha(DARK_COLOUR, textAlpha), LABEL_SCALE);
        for (int row = 0; row < ROWS; ++row) {
            const wchar_t* label = gTexts ? gTexts->GetText(ROW_LABELS[row]) : L"";
            // A label too long for its box is made smaller rather than broken
            // onto a second line under the next one.
            textFont->scale = LABEL_SCALE;
            // Measured at LABEL_SCALE, which is set again for each row because the label before
            // may have shrunk the font. A width of 208 against the 156 allowed gives 0.6 x 156 /
            // 208 = 0.45.
            const float width = textFont->TextWidth(label);
            if (width > LABEL_FIT_WIDTH) textFont->scale = LABEL_SCALE * LABEL_FIT_WIDTH / width;
            textFont->PrintBox(LABEL_X, LABEL_Y + ROW_STEP * static_cast<float>(row), LABEL_WIDTH, ROW_HEIGHT,
                               TEXT_LEFT | TEXT_MIDDLE, L"%s", label);
        }
    }
    if (moneyFont) {
        FontStyle style(moneyFont, RgbWithAlpha(FIGURE_COLOUR, textAlpha), FIGURE_SCALE);
        // The cast drops the fraction, so a rising figure shows its final value only when the
        // counter has reached it.
        for (int row = 0; row < ROWS; ++row)
            moneyFont->PrintBox(FIGURE_X, LABEL_Y + ROW_STEP * static_cast<float>(row), FIGURE_WIDTH, ROW_HEIGHT,
                                TEXT_CENTER | TEXT_MIDDLE, L"%d", static_cast<int>(counters[row]));
    }
}
