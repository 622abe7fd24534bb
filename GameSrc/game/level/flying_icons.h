// flying_icons.h — CFlyingIcons: product icons thrown in a ballistic arc from
// one point to another (goods travelling into the warehouse), each with its
// shadow gliding along the ground line beneath it.
#pragma once

#include <array>
#include <list>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "level/product_catalog.h"

class CFlyingIcons {
public:
    static constexpr int PATH_SAMPLES = 1000;
    // The longest path whose samples fit; a longer throw is sampled more
    // coarsely so that it still lands on its target.
    static constexpr int MAX_PATH_LENGTH = PATH_SAMPLES - 1;
    static constexpr float LAUNCH_INTERVAL = 0.3f;  // seconds between the flights of one launch
    static constexpr float SPEED = 800.0f;          // samples per second
    static constexpr int LANDING_MARGIN = 10;       // removed this many samples before the end
    static constexpr float GRAVITY = 9.8f;
    static constexpr float BASE_ANGLE_DEGREES = 45.0f;
    static constexpr float ARC_STEP_DEGREES = 10.0f;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr int ICON_FRAMES = CProductCatalog::MAX_PRODUCTS;

    struct Flight {
        bool active = true;
        ProductType type = 0;
        float delay = 0.0f;  // seconds before it leaves
        int length = 0;      // path samples 0..length
        int position = 0;    // current sample
        int alpha = 0;       // 0..255
        float scale = 0.5f;
        std::array<float, PATH_SAMPLES> iconX{}, iconY{};
        std::array<float, PATH_SAMPLES> shadowX{}, shadowY{};
    };

    // Takes the textures "type_tex" (60 cells of 48 x 48, ten per row) and
    // "type_shad_tex" from the resource manager.
    CFlyingIcons();

    // Adds count flights of the icon of type from one point to the other;
    // flight i waits 0.3 x i seconds. arc raises the launch angle by 10
    // degrees a step from 45.
    void Launch(float fromX, float fromY, float toX, float toY, ProductType type, int count, float arc);
    void Update(float dt);
    void Draw();
    // Drops every flight (when a level is left).
    void Reset() { flights.clear(); }

    std::list<Flight> flights;
    Animation icon;
    Sprite shadow;

private:
    // Moves one flight; false when it has landed.
    static bool Advance(Flight& flight, float dt);
};
