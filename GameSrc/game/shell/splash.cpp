// splash.cpp — the opening pictures.
#include "splash.h"

#include "backdrop.h"
#include "display_mapping.h"
#include "engine/resource_manager.h"
#include "game_globals.h"
#include "platform/text.h"

#include <string>

namespace {

// Runs the opening pictures as a small state machine that Update steps and Draw shows. The flag
// holding and the sign of direction pick the phase: hold, fade out (-1) or fade in (+1), and alpha
// carries the fade from one call to the next. The next picture is loaded only once the old one has
// faded out, so the swap is unseen.
std::wstring SplashTextureName(int index) { return platform::FormatWide(L"splash_%d_tex", index); }

}  // namespace

CSplash::CSplash(float holdSeconds)
    : sprite(GameTexture(SplashTextureName(0).c_str()), 0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT),
      holdTime(holdSeconds),
      engine_(engineCreate(ENGINE_VERSION)) {}

CSplash::~CSplash() {
    if (gResourceManager) gResourceManager->PurgeGroup(RESOURCE_GROUP);
    if (engine_) engine_->Release();
}

bool CSplash::Update(float d) {
    if (holding) {
        if (holdElapsed >= holdTime) {
            holding = false;
            direction = -1;
            if (index == 1) done = true;
        } else {
            holdElapsed += d;
        }
    } else if (direction == +1) {
        alpha += d * FADE_IN_RATE;
        if (alpha >= 255.0f) {
            holding = true;
            return done;  // the colour keeps the previous step's value
        }
    } else {
        alpha -= d * FADE_OUT_RATE;
        // At 350 units per second 255 fades in about 0.73 s. Alpha may end below zero and the
        // fade-in starts from there, hence the clamp before the colour is packed.
        if (alpha <= 0.0f) {
            index += 1;
            if (index < PICTURE_COUNT) {
                holdElapsed = 0.0f;
                sprite.SetTexture(GameTexture(SplashTextureName(index).c_str()));
                sprite.SetTextureRect(0.0f, 0.0f, VIRTUAL_WIDTH, VIRTUAL_HEIGHT);
            }
            direction = +1;
        }
    }
    const float a = alpha < 0.0f ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
    sprite.SetColor((static_cast<uint32_t>(a) << 24) | 0x00FFFFFFu);
    return done;
}

void CSplash::Draw() {
    if (engine_) engine_->Gfx_Clear(0);
    sprite.Render(0.0f, 0.0f);
}
