// logo_progress.cpp — the filling logo of the startup loading.
#include "logo_progress.h"

#include "backdrop.h"
#include "engine/resource_manager.h"
#include "game_globals.h"

#include <algorithm>

// Shows startup progress as a filled logo drawn over an empty one: Advance widens the texture
// rectangle of the filled sprite, and Draw paints whichever sprites the progress calls for.
CLogoProgress::CLogoProgress(float centreX, float centreY, int step_)
    : emptyLogo(GameTexture(L"logo_empty_tex"), 0.0f, 0.0f, LOGO_WIDTH, LOGO_HEIGHT),
      filledLogo(GameTexture(L"logo_filled_tex"), 0.0f, 0.0f, 0.0f, LOGO_HEIGHT),
      x(centreX - LOGO_WIDTH * 0.5f),
      y(centreY - LOGO_HEIGHT * 0.5f),
      step(step_),
      engine_(engineCreate(ENGINE_VERSION)) {}

CLogoProgress::~CLogoProgress() {
    if (gResourceManager) gResourceManager->PurgeGroup(RESOURCE_GROUP);
    if (engine_) engine_->Release();
}

void CLogoProgress::Advance() {
    // Clamping keeps the fill within the picture: with a step of 30 the fourth call gives 100, not
    // 120.
    progress = std::clamp(progress + step, 0, 100);
    filledWidth = LOGO_WIDTH * static_cast<float>(progress) / 100.0f;
    filledLogo.SetTextureRect(0.0f, 0.0f, filledWidth, LOGO_HEIGHT);
}

void CLogoProgress::Draw() {
    // At 100 neither the clear nor the empty logo is drawn, so what was painted beneath stays
    // visible.
    if (progress < 100) {
        if (engine_) engine_->Gfx_Clear(0);
        emptyLogo.Render(x, y);
    }
    if (progress > 0) filledLogo.Render(x, y);
}
