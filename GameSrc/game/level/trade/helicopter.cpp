// helicopter.cpp — the helicopter's document, its flight and its boxes.
#include "level/trade/helicopter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "level/cursor_message.h"
#include "level/flying_icons.h"
#include "level/panels/status_panel.h"
#include "level/trade/warehouse_store.h"
#include "platform/text.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"
#include "engine/xml_text.h"

namespace {

// Runs a trip as a small state machine that update() advances frame by frame. send() stores the
// order and sets flying and leaving; leaving ends at the exit point, flightTimer then counts up to
// flyTime, and the way back ends in Land(), which turns the order into boxes. The boxes have a
// timer of their own and are taken by collect() or dropped when it runs out. Input comes in two
// steps: hover() stores flags from the pointer, and clickTarget() answers from those flags.
// create() has to run before the first frame, since it sets the landing place and builds body and
// clock.
bool ReadValue(const tinyxml2::XMLElement* e, const char* name, float low, float high, float* value, std::string* problem) {
    float v = 0.0f;
    // Written as a negated in-range test so that NaN, which fails both comparisons, is refused
    // too.
    if (!e || !QueryFloatAttribute(e, name, &v) || !(v >= low && v <= high)) {
        if (problem) *problem = std::string("\"") + name + "\" is missing or out of bounds";
        return false;
    }
    *value = v;
    return true;
}

const char* const BODY_TEXTURES[CHelicopter::MAX_LEVEL] = {"helicopter_tex_1", "helicopter_tex_2", "helicopter_tex_3"};
const char* const BODY_FRAMES[CHelicopter::MAX_LEVEL] = {"helicopter1_xml", "helicopter2_xml", "helicopter3_xml"};

std::wstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

bool HelicopterLayout::Read(std::string_view text, std::string* problem) {
    tinyxml2::XMLDocument document;
    ParseXmlText(document, text);
    const tinyxml2::XMLElement* root = document.FirstChildElement("Helicopter");
    if (!root) {
        if (problem) *problem = "no \"Helicopter\" element";
        return false;
    }
    // Values go into a copy that replaces *this after the last one has been read, so a document
    // that fails halfway leaves no mix of old and new places.
    HelicopterLayout read = *this;
    if (!ReadValue(root, "FlyTime", MIN_TIME, MAX_TIME, &read.flyTime, problem)) return false;
    if (!ReadValue(root, "BlightTime", MIN_TIME, MAX_TIME, &read.blightTime, problem)) return false;
    const tinyxml2::XMLElement* position = root->FirstChildElement("Position");
    if (!position) {
        if (problem) *problem = "no \"Position\" element";
        return false;
    }
    for (int i = 0; i < LEVELS; ++i) {
        const std::string name = "Level_" + std::to_string(i);
        if (!ReadValue(position, (name + "_X").c_str(), -MAX_OFFSET, MAX_OFFSET, &read.levelX[i], problem)) return false;
        if (!ReadValue(position, (name + "_Y").c_str(), -MAX_OFFSET, MAX_OFFSET, &read.levelY[i], problem)) return false;
    }
    if (!ReadValue(position, "Clock_X", -MAX_OFFSET, MAX_OFFSET, &read.clockX, problem)) return false;
    if (!ReadValue(position, "Clock_Y", -MAX_OFFSET, MAX_OFFSET, &read.clockY, problem)) return false;
    for (int i = 0; i < BOXES; ++i) {
        const std::string name = "Product_" + std::to_string(i + 1);
        if (!ReadValue(position, (name + "_X").c_str(), -MAX_OFFSET, MAX_OFFSET, &read.boxX[i], problem)) return false;
        if (!ReadValue(position, (name + "_Y").c_str(), -MAX_OFFSET, MAX_OFFSET, &read.boxY[i], problem)) return false;
    }
    *this = read;
    return true;
}

CHelicopter::CHelicopter()
    : icon(GameTexture(L"type_tex"), ICON_FRAMES, 1.0f, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE),
      shadow(GameTexture(L"type_shad_tex"), 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    if (!gResourceManager) return;
    const char* text = static_cast<const char*>(gResourceManager->GetFileData(L"helicopter_xml"));
    std::string problem = "the document is missing";
    if (!text || !layout.Read(text, &problem))
        if (gEngine) gEngine->System_Log(L"helicopter_xml: %ls.", platform::Utf8ToWide(problem).c_str());
}

void CHelicopter::create(int newLevel, float newBaseX, float newBaseY, float newSpeedFactor, int season) {
    level = std::clamp(newLevel, MIN_LEVEL, MAX_LEVEL);
    // A factor of 0 or less counts as 1, which keeps the division below valid. With a FlyTime of
    // 30, a factor of 1.5 gives 20 seconds and 0.5 gives 60; the ground time is not scaled.
    speedFactor = newSpeedFactor > 0.0f ? newSpeedFactor : 1.0f;
    flyTime = layout.flyTime / speedFactor;
    blightTime = layout.blightTime;
    const SeasonShift shift = season >= 0 && season < static_cast<int>(SEASON_SHIFTS.size()) ? SEASON_SHIFTS[season]
                                                                                                : SeasonShift{0, 0};
    baseX = newBaseX + shift.x;
    baseY = newBaseY + shift.y;
    landingX = baseX + layout.levelX[level];
    landingY = baseY + layout.levelY[level];
    x = landingX;
    y = landingY;
    exitX = baseX + EXIT_SHIFT_X;
    exitY = EXIT_Y;
    direction = 0.0f;
    flying = leaving = onStraightFlight = boxesOnGround = hovered = false;
    flightTimer = groundTimer = 0.0f;
    boxAlpha = FULL_ALPHA;
    blinkDirection = -1;
    highlightAlpha = 0.0f;
    highlightRising = true;
    hintTime = 0.0f;
    order = {};
    boxes = {};

    const char* frames = gResourceManager
                             ? static_cast<const char*>(gResourceManager->GetFileData(Wide(BODY_FRAMES[level - 1]).c_str()))
                             : nullptr;
    body = std::make_unique<FrameAnimation>(GameTexture(Wide(BODY_TEXTURES[level - 1]).c_str()), frames, FPS);
    body->SetHotSpot(HOT_SPOT, HOT_SPOT);
    body->SetFrame(0);
    // One clock frame per second of the document's flight time, and two more.
    const int clockFrames = static_cast<int>(layout.flyTime) + CLOCK_EXTRA_FRAMES;
    clock = std::make_unique<Animation>(GameTexture(L"helicopter_clock_tex"), clockFrames, 1.0f, 0.0f, 0.0f, CLOCK_WIDTH,
                                        CLOCK_HEIGHT);
    clock->SetMode(ANIM_REV);
}

void CHelicopter::UpdateBoxes(float dt) {
    if (!boxesOnGround) return;
    if (groundTimer + dt < blightTime) {
        groundTimer += dt;
    } else {
        // Time is up: what was not collected is lost.
        for (HelicopterLoad& box : boxes) box = HelicopterLoad{};
        boxesOnGround = false;
        groundTimer = 0.0f;
        return;
    }
    if (groundTimer > blightTime / 2.0f) {
        // The blink speeds up with the time past the halfway mark. With blightTime 20, at 15
        // seconds alpha changes by 5 * 2000 / 20 = 500 per second, and close to the end by nearly
        // 1000.
        const float step = (groundTimer - blightTime / 2.0f) * BLINK_RATE / blightTime * dt * blinkDirection;
        // The turn is decided before the step is applied, which keeps the swing between about 50
        // and 250; the first fall starts from 255.
        if ((blinkDirection > 0 && boxAlpha + step >= BLINK_HIGH) || (blinkDirection < 0 && boxAlpha + step <= BLINK_LOW))
            blinkDirection = -blinkDirection;
        boxAlpha = std::clamp(boxAlpha + std::fabs(step) * blinkDirection, 0.0f, FULL_ALPHA);
    }
}

void CHelicopter::UpdateFlight(float dt) {
    if (!flying) return;
    if (leaving) {
        // A look of a single frame has no take-off to wait for.
        const bool tookOff = !body || !body->IsPlaying() || body->GetFrames() < 2;
        // body->Update() is no longer called once onStraightFlight is set, so the picture freezes
        // at the end of the take-off and stays so until Land().
        if (!onStraightFlight && tookOff) {
            onStraightFlight = true;
            // The slope of the way out, used as the angle (the way the game has always flown).
            direction = (x - exitX) != 0.0f ? (y - exitY) / (x - exitX) : 0.0f;
        }
        // With base and landing place both at (579, 85) the exit is (323, -128) and the slope 213
        // / 256 = 0.83. Taken as radians, that moves the picture about 175 pixels left and 192 up
        // per second, so y reaches the exit first, after about 1.1 seconds.
        if (onStraightFlight) {
            x -= std::cos(direction) * OUT_SPEED * dt;
            y -= std::sin(direction) * OUT_SPEED * dt;
            if (x <= exitX || y <= exitY) {
                x = RETURN_X;
                y = RETURN_Y;
                direction = BACK_DIRECTION;
                // flying stays true for the wait and the way back. flightTimer has not moved yet,
                // so the way out comes on top of flyTime.
                leaving = false;
            }
        }
        return;
    }
    if (flightTimer < flyTime) {
        flightTimer += dt;
        if (flightTimer >= flyTime) PlayGameEffect("HellicopterIn");
        if (clock) {
            // A slow helicopter (speed below 1) stays on the clock's last frame until it fits.
            const int frame = static_cast<int>(std::ceil(std::max(flyTime - flightTimer, 0.0f))) + 1;
            // Counts down to frame 1. A FlyTime of 30 gives 32 frames, and just after the start 30
            // seconds round up to frame 31, the last one. At factor 0.5 the minimum holds frame 31
            // until 30 seconds remain.
            clock->SetFrame(std::min(frame, clock->GetFrames() - 1));
        }
        return;
    }
    // At pi / 4 both coordinates fall by about 255 pixels per second. From (1100, 604) to (579,
    // 85) y has 519 pixels to go and x 521, so y ends the flight and Land() puts x right.
    x -= std::cos(BACK_DIRECTION) * BACK_SPEED * dt;
    y -= std::sin(BACK_DIRECTION) * BACK_SPEED * dt;
    if (x <= landingX || y <= landingY) Land();
}

void CHelicopter::Land() {
    x = landingX;
    y = landingY;
    flying = onStraightFlight = false;
    for (int i = 0; i < SLOTS; ++i) {
        // Boxes of an earlier trip are overwritten here, an empty order slot clearing the box at
        // its index.
        boxes[i] = order[i];
        boxes[i].hovered = false;
        order[i] = HelicopterLoad{};
    }
    boxesOnGround = true;
    groundTimer = 0.0f;
    boxAlpha = FULL_ALPHA;
    // The rotor stops: the standing frame.
    if (body) {
        // A single-frame body may still be playing here, since it takes off without waiting;
        // hover() would then go on treating the helicopter as busy.
        body->Stop();
        body->SetFrame(0);
    }
}

void CHelicopter::UpdateHighlight(float dt) {
    if (!hovered) {
        highlightAlpha = 0.0f;
        highlightRising = true;
        hintTime = 0.0f;
        return;
    }
    // The glow climbs from 0 to 100 in half a second, then swings between 100 and 25. The
    // !highlightRising test lets the first climb pass below 25.
    highlightAlpha += (highlightRising ? HIGHLIGHT_RATE : -HIGHLIGHT_RATE) * dt;
    if (highlightAlpha >= HIGHLIGHT_HIGH) {
        highlightAlpha = HIGHLIGHT_HIGH;
        highlightRising = false;
    } else if (highlightAlpha <= HIGHLIGHT_LOW && !highlightRising) {
        highlightAlpha = HIGHLIGHT_LOW;
        highlightRising = true;
    }
    hintTime += dt;
    if (hintTime > HINT_DELAY && gTooltipBox)
        gTooltipBox->Show(landingX + HINT_SHIFT_X, landingY + HINT_SHIFT_Y, gTexts ? gTexts->GetText(L"Helicopter") : L"");
}

// The boxes go first so that goods set down by Land() in this frame start with their full time.
// The body comes last, after UpdateFlight() has decided whether it still moves.
void CHelicopter::update(float dt) {
    UpdateBoxes(dt);
    UpdateFlight(dt);
    UpdateHighlight(dt);
    if (body && !onStraightFlight) body->Update(dt);
}

bool CHelicopter::hover(float mouseX, float mouseY) {
    bool boxHovered = false;
    for (int i = 0; i < SLOTS; ++i) {
        boxes[i].hovered = BoxShown(i) && mouseX >= BoxLeft(i) && mouseX <= BoxLeft(i) + ICON_SIZE && mouseY >= BoxTop(i) &&
                           mouseY <= BoxTop(i) + ICON_SIZE;
        boxHovered = boxHovered || boxes[i].hovered;
    }
    const bool idle = !flying && !leaving && !(body && body->IsPlaying());
    // A hovered box takes precedence, so one lying within reach of the landing place gets the
    // click.
    hovered = !boxHovered && idle && std::fabs(mouseX - landingX) < HOVER_REACH && std::fabs(mouseY - landingY) < HOVER_REACH;
    return boxHovered || hovered;
}

int CHelicopter::clickTarget() {
    for (int i = 0; i < SLOTS; ++i)
        if (BoxShown(i) && boxes[i].hovered) return i;
    if (hovered) {
        hovered = false;
        return CLICK_HELICOPTER;
    }
    return CLICK_NOTHING;
}

void CHelicopter::collect(int box, float mouseX, float mouseY) {
    if (box < 0 || box >= SLOTS || !BoxShown(box)) return;
    if (services.cancelSeed) services.cancelSeed();
    HelicopterLoad& load = boxes[box];
    // Without a store nothing fits, so the early return below also covers a null store for the
    // add() call.
    const int n = services.store ? services.store->fitting(load.count) : 0;
    if (n < 1) {
        if (services.message) services.message->show(mouseX, mouseY, CCursorMessage::NO_PLACE);
        if (services.panel) services.panel->flashWarehouse();
        return;
    }
    // With 5 units in the box and room for 3, three fly and are added and two stay. load refers
    // into boxes, so its type has to be used before the last line may reset it.
    if (services.icons)
        services.icons->Launch(BoxLeft(box) + ICON_CENTRE, BoxTop(box) + ICON_CENTRE, services.deliveryX, services.deliveryY,
                               load.type, n, 0.0f);
    services.store->add(load.type, n);
    if (services.countGoal) services.countGoal(load.type, n);
    load.count -= n;
    if (load.count <= 0) load = HelicopterLoad{};
}

void CHelicopter::send(const std::array<HelicopterLoad, SLOTS>& newOrder) {
    // The order waits in its own array, so boxes of an earlier trip can still be collected
    // meanwhile; their ground time starts again from 0.
    order = newOrder;
    flying = leaving = true;
    flightTimer = groundTimer = 0.0f;
    onStraightFlight = false;
    blinkDirection = -1;
    boxAlpha = FULL_ALPHA;
    hovered = false;
    if (body) {
        body->SetMode(ANIM_PINGPONG);
        body->Play();
    }
    PlayGameEffect("HellicopterOut");
}

void CHelicopter::DrawBox(int i) {
    const float left = BoxLeft(i), top = BoxTop(i);
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(boxAlpha, 0.0f, FULL_ALPHA));
    shadow.SetColor((alpha << 24) | 0xFFFFFF);
    shadow.Render(left - SHADOW_SHIFT_X, top);
    icon.SetFrame(boxes[i].type);
    const uint32_t hoverAlpha = static_cast<uint32_t>(alpha * HOVERED_BOX_ALPHA / FULL_ALPHA);
    // Drawn from the last unit down to the first, so unit 1 lies on top. Unit 5 sits at (-10, -10)
    // from the corner, unit 4 at (-4, -12), unit 1 at (-2, -2).
    for (int n = std::min(boxes[i].count, MAX_UNITS); n >= 1; --n) {
        const float a = 2.0f * n;
        // The units stack up in a little zigzag.
        const float ix = n % 2 ? left - a : left + 4.0f - a;
        const float iy = n % 2 ? top - a : top - a - 4.0f;
        icon.SetColor((alpha << 24) | 0xFFFFFF);
        icon.RenderEx(ix, iy, 0.0f, ICON_SCALE);
        if (boxes[i].hovered) {
            icon.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
            icon.SetColor((hoverAlpha << 24) | 0xFFFFFF);
            icon.RenderEx(ix, iy, 0.0f, ICON_SCALE);
            icon.SetBlendMode(BLEND_DEFAULT);
        }
    }
    icon.SetColor(0xFFFFFFFF);
}

void CHelicopter::draw() {
    if (clock) clock->Render(landingX + layout.clockX, landingY + layout.clockY);
    if (body) {
        body->Render(x, y);
        if (hovered && !flying) {
            body->SetColor((static_cast<uint32_t>(highlightAlpha) << 24) | 0xFFFFFF);
            body->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
            body->Render(landingX, landingY);
            body->SetBlendMode(BLEND_DEFAULT);
            body->SetColor(0xFFFFFFFF);
        }
    }
    for (int i = 0; i < SLOTS; ++i)
        if (BoxShown(i)) DrawBox(i);
}
