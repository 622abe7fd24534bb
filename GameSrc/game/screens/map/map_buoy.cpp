// map_buoy.cpp — a level's buoy on the map.
#include "screens/map/map_buoy.h"

#include "shell/backdrop.h"

namespace {

// Runs one looping animation per buoy and swaps only its texture when the level's state changes.
// SetResult and MakeCurrent both end in Show, which records the look and gets the picture's name
// from TextureOf. The later call wins, so MakeCurrent has to come after SetResult if the buoy is
// to show as current.
const wchar_t* TextureOf(CMapBuoy::Look look) {
    switch (look) {
        case CMapBuoy::Look::Won: return L"map_buoy_complete_tex";
        case CMapBuoy::Look::WonGold: return L"map_buoy_complete_gold_tex";
        case CMapBuoy::Look::Current: return L"map_buoy_current_tex";
        default: return L"map_buoy_tex";
    }
}

}  // namespace

CMapBuoy::CMapBuoy(int index_, int season_, float x_, float y_)
    : animation(GameTexture(L"map_buoy_tex"), FRAMES, FPS, 0.0f, 0.0f, SIZE, SIZE),
      x(x_), y(y_), season(season_), index(index_) {
    animation.SetHotSpot(HOT_SPOT, HOT_SPOT);
    animation.SetMode(ANIM_FWD | ANIM_LOOP);
    if (animation.GetTexture()) animation.SetFrame(FRAME_STEP * index);
    animation.Play();
}

void CMapBuoy::SetResult(int rang_, float time_) {
    rang = rang_;
    time = time_;
    Show(rang == WON_GOLD ? Look::WonGold : rang == NOT_WON ? Look::NotWon : Look::Won);
}

void CMapBuoy::MakeCurrent() { Show(Look::Current); }

// The box is half open and reaches higher above the point than below it: for a buoy at (100, 100),
// x runs from 82 up to but not including 118, and y from 76 up to but not including 118.
bool CMapBuoy::Contains(float px, float py) const {
    return x - HOVER_LEFT <= px && px < x + HOVER_RIGHT && y - HOVER_TOP <= py && py < y + HOVER_BOTTOM;
}

void CMapBuoy::Show(Look newLook) {
    look = newLook;
    // The four pictures share one layout: only the texture changes.
    if (TexHandle texture = GameTexture(TextureOf(look))) animation.SetTexture(texture);
}
