// button_bar.cpp — the sliding sign buttons of the map and the garage.
#include "screens/button_bar.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "screens/caption_fit.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/widget_hit.h"

namespace {

constexpr const wchar_t* GARAGE_ICON_TEXTURE = L"garage_buttons_anim_tex";
constexpr const wchar_t* GARAGE_ICON_FRAMES = L"gg_buttons_anim_xml";
constexpr float ICON_HOT_Y = 95.0f;  // the icon's sign board stands on the plate
constexpr int CAPTION_ALIGN = TEXT_CENTER | TEXT_MIDDLE;
constexpr uint32_t CAPTION_COLOUR = 0xFFFFFFFF;

TexHandle Texture(const wchar_t* name) { return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr; }

const char* Frames(const wchar_t* name) {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(name, 0)) : nullptr;
}

}  // namespace

// Plates share one texture, while each icon takes its texture and frames from either the bar's own
// pair or the garage's, as its layout says. A negative count gives an empty bar.
CButtonBar::CButtonBar(const wchar_t* plateTexture, const wchar_t* iconTexture, const wchar_t* iconFrames,
                       const BarButtonLayout* layouts, int count) {
    TexHandle plates = Texture(plateTexture);
    TexHandle ownIcons = Texture(iconTexture);
    const char* ownFrames = Frames(iconFrames);
    TexHandle garageIcons = Texture(GARAGE_ICON_TEXTURE);
    const char* garageFrames = Frames(GARAGE_ICON_FRAMES);
    buttons.resize(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const BarButtonLayout& l = layouts[i];
        BarButton& b = buttons[static_cast<size_t>(i)];
        // Only the address is kept, so the caller's layout array has to outlive the bar.
        b.layout = &l;
        b.plate = std::make_unique<Sprite>(plates, l.plateX, l.plateY, l.plateW, l.plateH);
        b.icon = std::make_unique<FrameAnimation>(l.garageIcons ? garageIcons : ownIcons,
                                                  l.garageIcons ? garageFrames : ownFrames, ICON_FPS);
        b.icon->SetHotSpot(0.0f, ICON_HOT_Y);
        b.icon->SetMode(ANIM_PINGPONG);
        // Only this button's frames play; a short frames document keeps what it has.
        b.icon->firstFrame = std::clamp(l.firstFrame, 0, std::max(b.icon->frameCount - 1, 0));
        // From here frameCount is the index just past the last frame to play, not a number of
        // frames. With frames 24..36 and a long enough document it becomes 37; with a document of
        // 10 frames, firstFrame falls to 9 and frameCount to 10. firstFrame must be set first, as
        // both clamps read the loaded frameCount.
        b.icon->frameCount = std::clamp(l.lastFrame + 1, b.icon->firstFrame + 1, std::max(b.icon->frameCount, 1));
        b.icon->SetFrame(b.icon->firstFrame);
        b.x = l.x;
        b.restY = REST_Y;
        b.offY = OFF_Y;
        b.y = OFF_Y;
    }
    if (gResourceManager) font = gResourceManager->GetFont(L"title");
}

CButtonBar::~CButtonBar() = default;

void CButtonBar::Reset() {
    for (BarButton& b : buttons) {
        b.icon->Stop();
        b.icon->SetFrame(b.icon->firstFrame);
        b.hovered = false;
        b.y = b.offY;
    }
    slidingIn = true;
}

// The buttons jump to rest first, so a bar covered while still sliding in starts its way out from
// the full height.
void CButtonBar::SlideOut() {
    for (BarButton& b : buttons) b.y = b.restY;
    slidingIn = false;
}

// Each button moves at its own speed and is clamped at its end, so a long frame cannot overshoot.
// The way is 120 units (768 to 648), which takes half a second at a speed of 240.
void CButtonBar::Slide(float seconds) {
    for (BarButton& b : buttons) {
        const float step = b.layout->speed * seconds;
        if (slidingIn) b.y = std::max(b.y - step, b.restY);
        else b.y = std::min(b.y + step, b.offY);
    }
}

// The band follows the button's y. At rest (648) it spans 702 to 768, down to the screen's bottom
// edge; at 768 it starts at 822, so a hidden button cannot be hit on the screen.
bool CButtonBar::Hits(int i, float x, float y) const {
    if (i < 0 || i >= Count()) return false;
    const BarButton& b = buttons[static_cast<size_t>(i)];
    const float left = b.x + (b.layout->hitWidth == WIDE_HIT_WIDTH ? 1.0f : 0.0f);
    return InsideInclusive(left, BAR_RISE + b.y - HIT_ABOVE, b.x + b.layout->hitWidth, BAR_RISE + b.y + BAR_HEIGHT, x,
                           y);
}

bool CButtonBar::Update(float dt, float x, float y) {
    // Sliding comes first so that the hover tests use the positions that will be drawn.
    Slide(dt);
    bool any = false;
    for (int i = 0; i < Count(); ++i) {
        BarButton& b = buttons[static_cast<size_t>(i)];
        const bool now = Hits(i, x, y);
        // Only the pointer's arrival triggers the sound and the animation; b.hovered still holds
        // the previous frame's answer here.
        if (now && !b.hovered) {
            PlayGameEffect("ButtonSelect");
            b.icon->SetFrame(b.icon->firstFrame);
            b.icon->Play();
        }
        b.hovered = now;
        any = any || now;
        b.icon->Update(dt);  // a started cycle runs to its end, hovered or not
    }
    return any;
}

int CButtonBar::HoveredButton() const {
    for (int i = 0; i < Count(); ++i)
        if (buttons[static_cast<size_t>(i)].hovered) return i;
    return NO_ANSWER;
}

// The answer rests on the hover flags of the last Update(), so a click straight after Reset()
// gives NO_ANSWER.
int CButtonBar::Click() {
    const int i = HoveredButton();
    if (i != NO_ANSWER) PlayGameEffect("ButtonClick");
    return i;
}

void CButtonBar::Draw() {
    for (BarButton& b : buttons) {
        const BarButtonLayout& l = *b.layout;
        // The icon goes first so that the plate covers its foot. With the hot spot 95 down and
        // ICON_Y at 92, the icon's top edge lands 3 units above b.y.
        b.icon->Render(b.x + l.iconOffsetX, b.y + ICON_Y);
        b.plate->Render(b.x, b.y + PLATE_Y);
        if (font && gTexts) {
            font->SetColor(CAPTION_COLOUR);
            PrintFitted(*font, b.x + l.captionX, b.y + l.captionY, l.captionW, l.captionH, CAPTION_ALIGN,
                        l.captionScale, gTexts->GetText(l.captionKey));
        }
    }
    if (font) font->scale = 1.0f;
}
