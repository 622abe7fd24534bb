// trip_label.cpp — the board of a car on its trip: cargo value, dial and hand.
#include "level/trade/trip_label.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "level/font_style.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"

namespace {

// Counts a trip down and draws it on a small board that fades in and out. start sets the clock and
// the fade, update advances both and works out sweep and the hand's end from the time left, and
// draw uses those results. The dial is made of up to four textured quads from dialQuarter; sweep
// decides which are left and where the first is cut.
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2.0f;

// Offsets of the quarter's points from the dial's centre, in radii: the edge
// middle where the sweep enters the quarter, the quarter's corner, and the
// edge middle where it leaves. Quarters run clockwise from twelve o'clock.
struct QuarterShape {
    float enterX, enterY, cornerX, cornerY, leaveX, leaveY;
};
constexpr QuarterShape QUARTER_SHAPES[CTripLabel::QUARTERS] = {
    {0.0f, -1.0f, 1.0f, -1.0f, 1.0f, 0.0f},    // top-right
    {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f},      // bottom-right
    {0.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f},    // bottom-left
    {-1.0f, 0.0f, -1.0f, -1.0f, 0.0f, -1.0f},  // top-left
};

}  // namespace

CTripLabel::CTripLabel() : panel(GameTexture(L"car_cost_tex"), 0.0f, 0.0f, WIDTH, HEIGHT) {
    dialTexture = GameTexture(L"car_cost_timer_tex");
    if (dialTexture && gEngine) dialRadius = static_cast<float>(gEngine->Texture_GetHeight(dialTexture, true)) / 2.0f;
    if (gResourceManager) font = gResourceManager->GetFont(L"money");
    place(0);
    Recolour();
}

void CTripLabel::place(int carIndex) {
    const int k = carIndex >= 0 && carIndex < CAR_PLACES ? carIndex : 0;
    x = PLACES[k][0];
    y = PLACES[k][1];
}

void CTripLabel::start(int newValue, float seconds) {
    value = newValue;
    remaining = total = seconds;
    dialActive = true;
    sweep = 0.0f;
    handX = 0.0f;
    handY = -HAND_LENGTH;
    alpha = 0.0f;
    fadingIn = true;
    fadingOut = false;
    Recolour();
}

// Fades from the alpha of the moment, so a fade-in cut short doesn't jump to full first.
void CTripLabel::fadeOut() {
    fadingIn = false;
    fadingOut = true;
}

void CTripLabel::update(float dt) {
    if (fadingIn) {
        // From 0 to 255 at 300 a second takes 0.85 seconds. Both fades are clamped because
        // Recolour packs alpha into one byte.
        alpha = std::min(OPAQUE, alpha + FADE_RATE * dt);
        if (alpha >= OPAQUE) fadingIn = fadingOut = false;
        Recolour();
    } else if (fadingOut) {
        alpha = std::max(0.0f, alpha - FADE_RATE * dt);
        if (alpha <= 0.0f) fadingOut = false;
        Recolour();
    }
    // While remaining is above zero total is too, which the divisions below rely on.
    if (remaining > 0.0f) {
        remaining -= dt;
        // With 15 of 20 seconds left, sweep is a quarter turn and the hand ends at (13, 0),
        // pointing to three o'clock.
        sweep = (total - remaining) * TWO_PI / total;
        const float left = remaining * TWO_PI / total;
        handX = std::sin(TWO_PI - left) * HAND_LENGTH;
        handY = -std::cos(TWO_PI - left) * HAND_LENGTH;
        if (remaining < 0.0f) {
            remaining = 0.0f;
            dialActive = false;
        }
    }
}

void CTripLabel::Recolour() {
    colour = (static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu;
    panel.SetColor(colour);
}

// A quarter is gone once sweep reaches its end, whole until sweep passes its start, and cut in
// between. At a sweep of 2 radians quarter 0, which ends at about 1.57, returns false and leaves
// quad untouched, quarter 1 is cut, and 2 and 3 are whole.
bool CTripLabel::dialQuarter(int k, Quad* quad) const {
    if (k < 0 || k >= QUARTERS || sweep >= QUARTER_TURN * static_cast<float>(k + 1)) return false;
    const QuarterShape& shape = QUARTER_SHAPES[k];
    float enterX = shape.enterX, enterY = shape.enterY;
    // The sweep line cuts this quarter: its first corner moves onto the line.
    if (sweep > QUARTER_TURN * static_cast<float>(k)) {
        // The moved point lies one dialRadius from the centre, not on the square's edge: 30
        // degrees gives (0.5, -0.87). Screen y grows downwards, hence the minus.
        enterX = std::sin(sweep);
        enterY = -std::cos(sweep);
    }
    const float texW = gEngine && dialTexture ? static_cast<float>(gEngine->Texture_GetWidth(dialTexture)) : 1.0f;
    const float texH = gEngine && dialTexture ? static_cast<float>(gEngine->Texture_GetHeight(dialTexture)) : 1.0f;
    const float cx = x + DIAL_X, cy = y + DIAL_Y;
    const float points[4][2] = {{0.0f, 0.0f}, {enterX, enterY}, {shape.cornerX, shape.cornerY}, {shape.leaveX, shape.leaveY}};
    for (int i = 0; i < 4; ++i) {
        Vertex& v = quad->v[i];
        v.x = cx + points[i][0] * dialRadius;
        v.y = cy + points[i][1] * dialRadius;
        v.z = HAND_Z;
        v.col = colour;
        // The dial picture is square: its centre is one radius in from its top-left.
        v.tx = (1.0f + points[i][0]) * dialRadius / texW;
        // Offsets of -1 to 1 map to 0 to 2 radii of the picture, so a cut quad trims the picture
        // instead of squeezing it.
        v.ty = (1.0f + points[i][1]) * dialRadius / texH;
    }
    quad->tex = dialTexture;
    quad->blend = BLEND_DEFAULT;
    return true;
}

void CTripLabel::draw() {
    if (alpha <= 0.0f) return;
    panel.Render(x, y);
    if (dialActive && gEngine) {
        Quad quad{};
        for (int k = 0; k < QUARTERS; ++k)
            if (dialQuarter(k, &quad)) gEngine->Gfx_RenderQuad(&quad);
    }
    // The hand is drawn even when dialActive is false, so it stays until the board has faded.
    const uint32_t alphaBits = static_cast<uint32_t>(alpha) << 24;
    if (gEngine)
        gEngine->Gfx_RenderLine(x + HAND_X, y + HAND_Y, x + HAND_X + handX, y + HAND_Y + handY, alphaBits | HAND_RGB,
                                HAND_Z);
    if (!font) return;
    FontStyle style(font, alphaBits, VALUE_SCALE);
    font->Print(x + VALUE_X, y + VALUE_Y, TEXT_CENTER, L"$%d", value);
}
