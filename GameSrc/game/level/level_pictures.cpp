// level_pictures.cpp — animations copied from the resource manager.
#include "level/level_pictures.h"

#include "engine/resource_kinds.h"
#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

// The caller owns the result. grid matters only for a plain texture; an Animation resource keeps
// its own frames and hot spot.
std::unique_ptr<Animation> LoadLevelAnimation(const wchar_t* name, const PictureGrid& grid) {
    if (!gResourceManager) return nullptr;
    // A name declared as an Animation is settled here: if it cannot be fetched the result is null,
    // and the texture is not tried.
    if (gResourceManager->Find(RES_ANIMATION, name)) {
        const Animation* shared = gResourceManager->GetAnimation(name);
        return shared ? std::make_unique<Animation>(*shared) : nullptr;
    }
    TexHandle texture = GameTexture(name);
    if (!texture) return nullptr;
    auto animation = std::make_unique<Animation>(texture, grid.frames, grid.fps, 0.0f, 0.0f, grid.width, grid.height);
    animation->SetHotSpot(grid.hotX, grid.hotY);
    return animation;
}
