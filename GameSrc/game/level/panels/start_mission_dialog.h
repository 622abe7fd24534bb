// start_mission_dialog.h — CStartMissionDialog: the window that opens a level.
// It names the level, its golden time and its goals, and shows the goods the
// farm starts with. The player starts the level with its button or Enter:
// the start goods go into the warehouse at once and their icons fly there
// while the window fades out; when the last one has landed the level runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/sprite.h"
#include "level/flying_icons.h"
#include "level/product_catalog.h"

class BitmapFont;
class CMissionGoals;
namespace tinyxml2 { class XMLElement; }

class CStartMissionDialog {
public:
    static constexpr int MAX_GOODS = 6;
    static constexpr int MAX_GOAL_LINES = 6;
    static constexpr float BACKGROUND_X = 282.5f, BACKGROUND_Y = 236.0f;
    static constexpr float BACKGROUND_WIDTH = 459.0f, BACKGROUND_HEIGHT = 296.0f;
    static constexpr float BUTTON_X = 683.5f, BUTTON_Y = 482.0f, BUTTON_SIZE = 50.0f;
    static constexpr float FADE_RATE = 800.0f;  // alpha per second
    static constexpr float OPAQUE = 255.0f;
    // Fade directions.
    static constexpr int FADING_IN = 1, FADING_OUT = -1, FADE_DONE = -2;
    // The start goods stand in a row of cells centred below the window.
    static constexpr float GOODS_CENTRE_X = 512.0f, GOODS_Y = 567.0f;
    static constexpr float GOODS_SPACING = 53.0f;
    static constexpr float GOODS_FRAME_Y = 532.0f;  // top of the cells picture
    static constexpr float GOODS_SCALE = 0.45f;
    static constexpr float FLIGHT_INTERVAL = 0.12f;  // seconds between the goods' departures
    static constexpr float FLIGHT_SPEED = 800.0f;    // path samples per second
    static constexpr int LANDING_MARGIN = 10;        // landed this many samples before the end
    static constexpr float FLIGHT_SCALE = 0.8f, FLIGHT_SCALE_DROP = 0.2f;
    static constexpr int FADE_PARTS = 16;  // the flight fades in its last sixteenth

    // A goal as listed: units of a product (or money, type 0).
    struct GoalLine {
        int type = 0;
        int count = 0;
    };
    // One start good and its flight to the warehouse.
    struct StartGood {
        ProductType type = 0;
        int count = 0;
        float startX = 0.0f, startY = 0.0f;
        float delay = 0.0f;  // seconds before it leaves
        const CFlyingIcons::Flight* path = nullptr;  // null: no picture to fly
        float progress = 0.0f;                       // path samples travelled
        float scale = FLIGHT_SCALE;
        float alpha = OPAQUE;
        bool active = false;  // flying
        bool finished = false;
    };
    // Puts the start goods into the warehouse store (its add).
    using StoreGoods = std::function<void(ProductType type, int count)>;

    // The pictures and the fonts "title", "text", "clock" from the game's
    // resource manager; the flight paths and icons come from a CFlyingIcons of
    // the dialog's own, drawn with the dialog.
    CStartMissionDialog();
    CStartMissionDialog(const CStartMissionDialog&) = delete;
    CStartMissionDialog& operator=(const CStartMissionDialog&) = delete;

    // At the level start: the level's "Start" goods (the first six) and its
    // "Need" list (the first six), and the warehouse's delivery point, where
    // the goods fly. The flight paths are computed here.
    void setUp(const tinyxml2::XMLElement* levelElement, float deliveryX, float deliveryY);
    // When the level has loaded: the window fades in for level levelIndex.
    void show(int levelIndex, float goldTime);

    // True in the one frame in which the last good has landed: the level runs
    // (levelStarted is set).
    bool update(float dt, float px, float py);
    // A click: starts the level when the button is under the pointer ("ButtonClick").
    bool startClicked();
    // The Enter key: starts the level once the window is fully shown.
    bool startKeyPressed();
    // The start itself: the goods go into the warehouse and count for the
    // goals, the window fades out and the goods fly. Only once per level.
    void launch();
    void draw();

    // Still to be drawn (its alpha above 0).
    bool visible() const { return alpha > 0.0f; }
    // The start has been asked for (launch ran).
    bool closing() const { return goodsFlying || done; }

    // Where the goods go and what counts them.
    StoreGoods storeGoods;
    CMissionGoals* goals = nullptr;

    int levelIndex = 0;
    float goldTime = 0.0f;
    float alpha = 0.0f;
    int fadeDirection = FADE_DONE;
    bool buttonHovered = false;
    bool goodsFlying = false;
    bool done = false;
    std::array<GoalLine, MAX_GOAL_LINES> goalLines{};
    int goalLineCount = 0;
    std::array<StartGood, MAX_GOODS> goods{};
    int goodsCount = 0;
    float deliveryX = 0.0f, deliveryY = 0.0f;

    Sprite background;
    Sprite button;
    Sprite goodsFrame;  // the cells picture for goodsCount goods
    CFlyingIcons flights;
    BitmapFont* titleFont = nullptr;
    BitmapFont* textFont = nullptr;
    BitmapFont* clockFont = nullptr;

private:
    void UpdateGood(StartGood& good, float dt);
    void DrawIcon(ProductType type, float x, float y, float scale, float iconAlpha);
    void DrawTexts(uint32_t alphaBits);
};
