// start_mission_dialog.cpp — the window that opens a level, and the flight of
// the start goods into the warehouse.
#include "level/panels/start_mission_dialog.h"

#include <algorithm>
#include <cmath>

#include <tinyxml2.h>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "level/panels/level_clock.h"
#include "level/panels/mission_goals.h"
#include "platform/text.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/colour.h"

namespace {

// The cells picture for k goods: texture, size and hot spot (its top centre).
struct GoodsFramePicture {
    const wchar_t* texture;
    float width, height;
    float hotX, hotY;
};
// The entry is picked by goodsCount - 1, so the rows must stay ordered from one good to six. hotX
// is half the width in each row, for example 111 / 2 = 55.5 for two goods, which lets draw place
// each picture by the same centre, GOODS_CENTRE_X.
constexpr GoodsFramePicture GOODS_FRAMES[CStartMissionDialog::MAX_GOODS] = {
    {L"start_mis_start1_tex", 57.0f, 90.0f, 28.5f, 1.0f},   {L"start_mis_start2_tex", 111.0f, 89.0f, 55.5f, 0.0f},
    {L"start_mis_start3_tex", 164.0f, 88.0f, 82.0f, -1.0f}, {L"start_mis_start4_tex", 218.0f, 88.0f, 109.0f, -1.0f},
    {L"start_mis_start5_tex", 270.0f, 87.0f, 135.0f, -2.0f}, {L"start_mis_start6_tex", 323.0f, 87.0f, 161.5f, -2.0f},
};

// Texts inside the window (its anchors; the window's pictures set the places).
constexpr float TITLE_X = 437.0f, TITLE_Y = 238.0f, TITLE_WIDTH = 155.0f, TITLE_HEIGHT = 37.0f;
constexpr float TITLE_SCALE = 0.8f;
constexpr uint32_t TITLE_COLOUR = 0xFFFFFF;
// AIMS_X is also the middle of the goal row in DrawTexts, so moving the heading moves the goals
// with it.
constexpr float AIMS_X = 512.0f, AIMS_Y = 292.0f, AIMS_SCALE = 0.6f;
constexpr uint32_t DARK_COLOUR = 0x5A3414;
constexpr float GOAL_ICON_Y = 352.0f;   // centre of the goal icons
constexpr float GOAL_COUNT_Y = 382.0f;  // top of the counts
constexpr float GOAL_SPACING = 66.0f;
constexpr float GOAL_COUNT_SCALE = 0.85f;
constexpr uint32_t COUNT_COLOUR = 0xFFFFFF;  // the title font brings its dark outline
// The golden time sits on the dark plate at the bottom left, its label beside it.
constexpr float GOLD_LABEL_X = 440.0f, GOLD_LABEL_Y = 484.0f, GOLD_LABEL_SCALE = 0.5f;
constexpr float GOLD_TIME_X = 371.0f, GOLD_TIME_Y = 478.0f, GOLD_TIME_SCALE = 0.9f;
constexpr uint32_t GOLD_LABEL_COLOUR = 0x5A3414, GOLD_TIME_COLOUR = 0xFFD75E;
constexpr float GOODS_COUNT_Y = 583.0f;  // top of the start goods' counts
constexpr uint32_t GOODS_COUNT_COLOUR = 0x5A3414;

}  // namespace

// goodsFrame starts without a picture because its size depends on the number of goods; setUp
// chooses it.
CStartMissionDialog::CStartMissionDialog()
    : background(GameTexture(L"start_mis_bg_tex"), 0.0f, 0.0f, BACKGROUND_WIDTH, BACKGROUND_HEIGHT),
      button(GameTexture(L"StartMissionButton_tex"), 0.0f, 0.0f, BUTTON_SIZE, BUTTON_SIZE),
      goodsFrame(nullptr, 0.0f, 0.0f, 0.0f, 0.0f) {
    // Without a resource manager the fonts stay null. Each text in draw and DrawTexts tests its
    // own font, so a missing one leaves out just the texts that need it.
    if (!gResourceManager) return;
    titleFont = gResourceManager->GetFont(L"title");
    textFont = gResourceManager->GetFont(L"text");
    clockFont = gResourceManager->GetFont(L"clock");
}

// Must run before show: it sets alpha to 0 and the fade to FADE_DONE, so a later call would cancel
// the fade that show began. It is also what clears goodsFlying and done, without which launch
// would refuse to start another level.
void CStartMissionDialog::setUp(const tinyxml2::XMLElement* levelElement, float toX, float toY) {
    deliveryX = toX;
    deliveryY = toY;
    goalLineCount = goodsCount = 0;
    goalLines = {};
    goods = {};
    flights.Reset();
    alpha = 0.0f;
    fadeDirection = FADE_DONE;
    buttonHovered = goodsFlying = done = false;
    if (levelElement) {
        // Elements are taken in document order until the array is full; a seventh "Start" is
        // ignored, so goodsCount is at most 6 and is a valid count for GOODS_FRAMES.
        for (const tinyxml2::XMLElement* start = levelElement->FirstChildElement("Start"); start && goodsCount < MAX_GOODS;
             start = start->NextSiblingElement("Start"))
            goods[goodsCount++] = {ReadIntAttribute(start, "Type"), ReadIntAttribute(start, "Count")};
        for (const tinyxml2::XMLElement* need = levelElement->FirstChildElement("Need"); need && goalLineCount < MAX_GOAL_LINES;
             need = need->NextSiblingElement("Need"))
            goalLines[goalLineCount++] = {ReadIntAttribute(need, "Type"), ReadIntAttribute(need, "Count")};
    }

    // The row of cells is centred on the screen.
    for (int i = 0; i < goodsCount; ++i) {
        StartGood& good = goods[i];
        // Half the row's width is taken off the centre first. Three goods give 512 - 2 * 26.5 =
        // 459, then 512 and 565; a single good stands exactly at 512.
        good.startX = GOODS_CENTRE_X - static_cast<float>(goodsCount - 1) * (GOODS_SPACING / 2.0f) +
                      GOODS_SPACING * static_cast<float>(i);
        good.startY = GOODS_Y;
        // The first good leaves at once, the second after 0.12 s and the sixth after 0.6 s,
        // counted from launch because UpdateGood is not called earlier.
        good.delay = FLIGHT_INTERVAL * static_cast<float>(i);
        // The flying icons compute the path; the dialog moves and draws it.
        const size_t before = flights.flights.size();
        flights.Launch(good.startX, good.startY, deliveryX, deliveryY, good.type, 1, 0.0f);
        // Launch may add no flight, so the size is compared before back() is taken. The path then
        // stays null, and UpdateGood lets such a good finish without flying.
        if (flights.flights.size() > before) {
            // The flight is kept for its sampled path alone; StartGood has its own active flag,
            // which UpdateGood and draw go by.
            flights.flights.back().active = false;
            good.path = &flights.flights.back();
        }
    }
    // With no goods the index would be -1. The old picture may stay in goodsFrame then, since draw
    // tests goodsCount too.
    if (goodsCount > 0) {
        const GoodsFramePicture& picture = GOODS_FRAMES[goodsCount - 1];
        goodsFrame = Sprite(GameTexture(picture.texture), 0.0f, 0.0f, picture.width, picture.height);
        goodsFrame.SetHotSpot(picture.hotX, picture.hotY);
    }
}

// Starts the fade only; the goods, the goals and the flags goodsFlying and done are left as setUp
// made them.
void CStartMissionDialog::show(int index, float seconds) {
    levelIndex = index;
    goldTime = seconds;
    alpha = 0.0f;
    fadeDirection = FADING_IN;
    buttonHovered = false;
}

bool CStartMissionDialog::update(float dt, float px, float py) {
    // At 800 alpha units per second the full 255 takes about 0.32 s in either direction. The clamp
    // to exactly OPAQUE matters, as the button and the Enter key test for that value.
    if (fadeDirection == FADING_IN) {
        alpha += FADE_RATE * dt;
        if (alpha >= OPAQUE) {
            alpha = OPAQUE;
            fadeDirection = FADE_DONE;
        }
    } else if (fadeDirection == FADING_OUT) {
        alpha -= FADE_RATE * dt;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            fadeDirection = FADE_DONE;
        }
    }

    // The button reacts only when the window is fully shown and no goods fly. The left and top
    // edges belong to it, the right and bottom ones do not: x = 683.5 is inside, x = 733.5
    // outside.
    const bool overButton = alpha >= OPAQUE && !goodsFlying && BUTTON_X <= px && px < BUTTON_X + BUTTON_SIZE &&
                            BUTTON_Y <= py && py < BUTTON_Y + BUTTON_SIZE;
    // Compared with the previous frame's state, so the sound plays once on entering the button and
    // not in every frame spent on it.
    if (overButton && !buttonHovered) PlayGameEffect("ButtonSelect");
    buttonHovered = overButton;

    // The result can be true only between launch and the last landing. With no start goods the
    // loop below is empty and allFinished stays true, so the first update after launch already
    // starts the level.
    if (!goodsFlying || done) return false;
    bool allFinished = true;
    for (int i = 0; i < goodsCount; ++i) {
        // Called before the flags are combined, so every good moves on even when an earlier one is
        // still under way.
        UpdateGood(goods[i], dt);
        allFinished = allFinished && goods[i].finished;
    }
    if (!allFinished) return false;
    // done takes over from goodsFlying in the same step, so closing() stays true and the level
    // cannot be launched a second time.
    done = true;
    goodsFlying = false;
    levelStarted = true;
    // The level dispatch tells the tutorial that the level has started.
    return true;
}

// Takes one good through its states: waiting, active, finished. Each call does one step, so the
// frame that uses up the delay does not move the good yet.
void CStartMissionDialog::UpdateGood(StartGood& good, float dt) {
    if (good.finished) return;
    if (good.delay > 0.0f) {
        good.delay -= dt;
        return;
    }
    good.active = true;
    // A good without a path has length 0 and passes the landing test below at once, so it cannot
    // hold up the start of the level.
    const int length = good.path ? good.path->length : 0;
    // Progress counts path samples, not pixels: a frame of 0.02 s advances it by 16. The limit
    // keeps a long frame from running past the path's end.
    good.progress = std::min(good.progress + FLIGHT_SPEED * dt, static_cast<float>(length));
    // Landing comes 10 samples early. A path of 10 samples or fewer lands here immediately, which
    // also keeps a zero length from reaching the division below.
    if (good.progress >= static_cast<float>(length - LANDING_MARGIN)) {
        good.active = false;
        good.finished = true;
        return;
    }
    const float share = good.progress / static_cast<float>(length);
    // The icon shrinks evenly along the path: 0.8 at the start, 0.7 halfway, close to 0.6 at the
    // landing.
    good.scale = FLIGHT_SCALE - FLIGHT_SCALE_DROP * share;
    good.alpha = share * FADE_PARTS > FADE_PARTS - 1 ? OPAQUE - OPAQUE * share : OPAQUE;
}

// Relies on the buttonHovered that the last update worked out, not on a pointer position of its
// own. That flag already implies a fully shown window.
bool CStartMissionDialog::startClicked() {
    if (!buttonHovered || closing()) return false;
    PlayGameEffect("ButtonClick");
    launch();
    return true;
}

bool CStartMissionDialog::startKeyPressed() {
    // The key needs no pointer, so the test for a fully shown window that update makes for the
    // button is repeated here.
    if (alpha < OPAQUE || closing()) return false;
    launch();
    return true;
}

// Stores and counts all the goods before the first icon moves; the flight is only for show, and
// its landing decides just when update reports the start.
void CStartMissionDialog::launch() {
    if (closing()) return;
    for (int i = 0; i < goodsCount; ++i) {
        // The store's add plays "CatchProduct" for each good.
        if (storeGoods) storeGoods(goods[i].type, goods[i].count);
        if (goals) goals->count(goods[i].type, goods[i].count);
    }
    // The fade and the flights run side by side from here, and update advances both.
    fadeDirection = FADING_OUT;
    buttonHovered = false;
    goodsFlying = true;
}

// All product icons share the one sprite flights.icon, so frame and colour are set anew before
// each rendering. A type outside the catalogue draws nothing.
void CStartMissionDialog::DrawIcon(ProductType type, float x, float y, float scale, float iconAlpha) {
    if (!CProductCatalog::IsValidType(type)) return;
    flights.icon.SetFrame(type);
    flights.icon.SetColor(RgbWithAlpha(0xFFFFFF, iconAlpha));
    flights.icon.RenderEx(x, y, 0.0f, scale);
}

void CStartMissionDialog::draw() {
    if (alpha > 0.0f) {
        const uint32_t colour = RgbWithAlpha(0xFFFFFF, alpha);
        background.SetColor(colour);
        background.Render(BACKGROUND_X, BACKGROUND_Y);
        if (buttonHovered) {
            button.SetColor(colour);
            button.Render(BUTTON_X, BUTTON_Y);
        }
        // The colour part is unused; only the alpha travels, in the top byte, and DrawTexts takes
        // it out again.
        DrawTexts(RgbWithAlpha(0, alpha));

        if (goodsCount > 0) {
            goodsFrame.SetColor(colour);
            goodsFrame.Render(GOODS_CENTRE_X, GOODS_FRAME_Y);
        }
        for (int i = 0; i < goodsCount; ++i) {
            const StartGood& good = goods[i];
            // A good that has left is drawn in flight instead.
            if (!good.active && !good.finished) DrawIcon(good.type, good.startX, good.startY, GOODS_SCALE, alpha);
            // Only the count needs the font. The icon above is already drawn, and the other goods
            // must still get theirs, hence continue.
            if (!textFont) continue;
            FontStyle style(textFont, RgbWithAlpha(GOODS_COUNT_COLOUR, alpha), GOODS_SCALE);
            textFont->Print(good.startX, GOODS_COUNT_Y, TEXT_CENTER, L"%d", good.count);
        }
    }
    // Outside the alpha test on purpose: the window is gone about 0.32 s after launch, while later
    // goods may still be on their way.
    for (int i = 0; i < goodsCount; ++i) {
        const StartGood& good = goods[i];
        if (!good.active || !good.path) continue;
        // Progress is fractional, so it is cut to a whole sample index and held within the path.
        const int at = std::clamp(static_cast<int>(good.progress), 0, good.path->length);
        DrawIcon(good.type, good.path->iconX[at], good.path->iconY[at], good.scale, good.alpha);
    }
}

void CStartMissionDialog::DrawTexts(uint32_t alphaBits) {
    const float textAlpha = static_cast<float>(alphaBits >> 24);
    if (titleFont) {
        // levelIndex counts from 0, so index 0 is shown as level 1.
        const std::wstring title = platform::FormatWide(L"%s %d", gTexts ? gTexts->GetText(L"Level") : L"",
                                                        levelIndex + 1);
        FontStyle style(titleFont, RgbWithAlpha(TITLE_COLOUR, textAlpha), TITLE_SCALE);
        titleFont->PrintBox(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, TEXT_CENTER | TEXT_MIDDLE, L"%s",
                            title.c_str());
    }
    if (textFont) {
        {
            // The inner block ends this style before the next one is made for the same font.
            FontStyle style(textFont, RgbWithAlpha(GOLD_LABEL_COLOUR, textAlpha), GOLD_LABEL_SCALE);
            textFont->Print(GOLD_LABEL_X, GOLD_LABEL_Y, TEXT_LEFT, L"%s",
                            gTexts ? gTexts->GetText(L"Golden_time") : L"");
        }
        FontStyle style(textFont, RgbWithAlpha(DARK_COLOUR, textAlpha), AIMS_SCALE);
        textFont->Print(AIMS_X, AIMS_Y, TEXT_CENTER, L"%s:", gTexts ? gTexts->GetText(L"Level_aims") : L"");
    }
    if (clockFont) {
        FontStyle style(clockFont, RgbWithAlpha(GOLD_TIME_COLOUR, textAlpha), GOLD_TIME_SCALE);
        // Both parts have at least two digits: 3 minutes and 5 seconds print as 03:05.
        clockFont->Print(GOLD_TIME_X, GOLD_TIME_Y, TEXT_CENTER, L"%.2d:%.2d", CLevelClock::Minutes(goldTime),
                         CLevelClock::Seconds(goldTime));
    }

    // The goals in a row centred on the window: the icon above its count.
    const float firstX = AIMS_X - static_cast<float>(goalLineCount - 1) * (GOAL_SPACING / 2.0f);
    for (int i = 0; i < goalLineCount; ++i) {
        const float x = firstX + GOAL_SPACING * static_cast<float>(i);
        DrawIcon(goalLines[i].type, x, GOAL_ICON_Y, 1.0f, textAlpha);
        if (!titleFont) continue;
        const std::wstring count = platform::FormatWide(L"%d", goalLines[i].count);
        FontStyle style(titleFont, RgbWithAlpha(COUNT_COLOUR, textAlpha), GOAL_COUNT_SCALE);
        titleFont->Print(x, GOAL_COUNT_Y, TEXT_CENTER, L" %s ", count.c_str());
    }
}
