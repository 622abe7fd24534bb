// level_pictures.h — fetching the level's animated pictures. A picture may be
// declared in the resource script as an Animation or as a plain Texture
// whose frames lie in a grid; either way every user gets its own copy, so
// that two buildings of one kind play their frames apart. A picture that is
// not there yet gives null and is simply not drawn.
#pragma once

#include <memory>

#include "engine/animation.h"

// The frame grid and hot spot of an animation built on a plain texture.
struct PictureGrid {
    int frames = 1;
    float fps = 1.0f;
    float width = 0.0f, height = 0.0f;
    float hotX = 0.0f, hotY = 0.0f;
};

// A copy of the Animation resource called name, or an animation on the
// texture called name with the given grid; null when neither exists.
std::unique_ptr<Animation> LoadLevelAnimation(const wchar_t* name, const PictureGrid& grid);

// Draws a sprite at (x, y) only when it has a picture.
inline void RenderPicture(Sprite* sprite, float x, float y) {
    if (sprite && sprite->GetTexture()) sprite->Render(x, y);
}
