// status_panel.cpp — the level's status bar: workers and warehouse boxes.
#include "level/panels/status_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "shell/tooltip_box.h"

namespace {

// Keeps and draws the state of two boxes, one for workers and one for the warehouse load, with
// pictures that are null when there is no resource manager. startLevel clears the flashes, hover
// times and warning pulse; setFigures then supplies the numbers, update advances the timed effects
// and requests a tooltip, and draw shows the result without changing that state. Both boxes share
// the background, glow and font, so these are set or restored around each use. The overload test
// is worked out afresh from the stored figures in update and in draw, so setFigures belongs before
// both.
TexHandle Texture(const wchar_t* name) {
    return gResourceManager ? gResourceManager->GetTexture(name, 0) : nullptr;
}

// The icons sit centred in the box's left part, left of the figures' plate;
// the glow is centred on them. Whole-pixel hot spots keep the sizes exact.
constexpr float ICON_CENTRE_X = 19.0f, ICON_CENTRE_Y = 22.0f;
constexpr float WORKERS_ICON_WIDTH = 30.0f, WORKERS_ICON_HEIGHT = 35.0f;
constexpr float WAREHOUSE_ICON_WIDTH = 44.0f, WAREHOUSE_ICON_HEIGHT = 40.0f;
constexpr float ATTENTION_WIDTH = 93.0f, ATTENTION_HEIGHT = 86.0f;
constexpr int FIGURE_ALIGN = TEXT_CENTER | TEXT_MIDDLE;
// Adds the text's colour to what is already on the screen; draw uses it to brighten the overloaded
// figure.
constexpr int ADDITIVE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

// The warning threshold, 80 %, as the exact ratio 4 / 5.
constexpr int WARN_NUMERATOR = 4, WARN_DENOMINATOR = 5;

}  // namespace

void StatusBox::startFlash() {
    // A repeated call sets the time back to 3 s instead of adding to it. flashAlpha is left alone,
    // so a box that is already glowing carries on from its present brightness.
    flashTime = CStatusPanel::FLASH_SECONDS;
    flashRising = true;
}

// The first rise from 0 to 255 takes 0.255 s; after that the glow swings between 100 and 255,
// about 0.155 s each way. The clamps keep a long frame from overshooting either end.
void StatusBox::updateFlash(float dt) {
    if (flashTime > 0.0f) {
        flashTime = std::max(0.0f, flashTime - dt);
        // Up to 255, down to 100, up again, for as long as the flash lasts.
        if (flashRising) {
            flashAlpha += CStatusPanel::FLASH_RATE * dt;
            if (flashAlpha >= CStatusPanel::FLASH_HIGH) {
                flashAlpha = CStatusPanel::FLASH_HIGH;
                flashRising = false;
            }
        } else {
            flashAlpha -= CStatusPanel::FLASH_RATE * dt;
            if (flashAlpha <= CStatusPanel::FLASH_LOW) {
                flashAlpha = CStatusPanel::FLASH_LOW;
                flashRising = true;
            }
        }
    } else if (flashAlpha > 0.0f) {
        // When the time is up the glow fades from wherever it stands, down to 0 this time and not
        // to FLASH_LOW, in at most 0.255 s.
        flashAlpha = std::max(0.0f, flashAlpha - CStatusPanel::FLASH_RATE * dt);
    }
}

bool StatusBox::contains(float px, float py) const {
    // Points exactly on an edge are outside.
    return x < px && px < x + CStatusPanel::BOX_WIDTH && y < py && py < y + CStatusPanel::BOX_HEIGHT;
}

CStatusPanel::CStatusPanel()
    : bar(Texture(L"status_table_tex"), 0.0f, 0.0f, BAR_WIDTH, BAR_HEIGHT),
      boxBackground(Texture(L"status_bg_status_tex"), 0.0f, 0.0f, BOX_WIDTH, BOX_HEIGHT),
      workersIcon(Texture(L"status_builder_tex"), 0.0f, 0.0f, WORKERS_ICON_WIDTH, WORKERS_ICON_HEIGHT),
      warehouseIcon(Texture(L"status_warehouse_tex"), 0.0f, 0.0f, WAREHOUSE_ICON_WIDTH, WAREHOUSE_ICON_HEIGHT),
      attention(Texture(L"status_attention_tex"), 0.0f, 0.0f, ATTENTION_WIDTH, ATTENTION_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
    workersBox.x = WORKERS_BOX_X;
    warehouseBox.x = WAREHOUSE_BOX_X;
    workersBox.y = warehouseBox.y = BOX_Y;
    // Sprites are placed by their hot spot, so icons of different sizes share one centre in
    // DrawBox. A height of 35 gives 17.5, rounded down to 17.
    workersIcon.SetHotSpot(std::floor(WORKERS_ICON_WIDTH / 2.0f), std::floor(WORKERS_ICON_HEIGHT / 2.0f));
    warehouseIcon.SetHotSpot(std::floor(WAREHOUSE_ICON_WIDTH / 2.0f), std::floor(WAREHOUSE_ICON_HEIGHT / 2.0f));
    attention.SetHotSpot(std::floor(ATTENTION_WIDTH / 2.0f), std::floor(ATTENTION_HEIGHT / 2.0f));
}

void CStatusPanel::startLevel(int levelIndex) {
    // Hides the workers box for index 0. The figures themselves are not reset here and keep their
    // values until setFigures.
    workersShown = levelIndex != 0;
    for (StatusBox* box : {&workersBox, &warehouseBox}) {
        box->flashTime = 0.0f;
        box->flashAlpha = 0.0f;
        box->flashRising = true;
        box->hoverTime = 0.0f;
    }
    warnPulse = 0.0f;
    warnRising = true;
}

void CStatusPanel::setFigures(int free, int total, int storedUnits, int capacityUnits) {
    freeWorkers = free;
    totalWorkers = total;
    stored = storedUnits;
    capacity = capacityUnits;
}

bool CStatusPanel::overloaded() const {
    // In 64 bits: stored and capacity may be any int.
    return capacity > 0 && static_cast<long long>(stored) * WARN_DENOMINATOR >
                               static_cast<long long>(capacity) * WARN_NUMERATOR;
}

void CStatusPanel::update(float dt) { update(dt, mouseX, mouseY); }

void CStatusPanel::update(float dt, float px, float py) {
    // A triangle wave between 0 and 150, 0.5 s up and 0.5 s down, which draw uses as the alpha of
    // the second figure.
    if (overloaded()) {
        if (warnRising) {
            warnPulse += WARN_PULSE_RATE * dt;
            if (warnPulse >= WARN_PULSE_MAX) {
                warnPulse = WARN_PULSE_MAX;
                warnRising = false;
            }
        } else {
            warnPulse -= WARN_PULSE_RATE * dt;
            if (warnPulse <= 0.0f) {
                warnPulse = 0.0f;
                warnRising = true;
            }
        }
    } else {
        // The next overload pulses from dark again.
        warnPulse = 0.0f;
        warnRising = true;
    }

    workersBox.updateFlash(dt);
    warehouseBox.updateFlash(dt);

    // A hidden workers box never counts as hovered, so its hover time stays 0 and no tooltip comes
    // up over the empty place.
    const bool overWorkers = workersShown && workersBox.contains(px, py);
    // One frame outside the box resets the time, so the full delay starts again on return.
    workersBox.hoverTime = overWorkers ? workersBox.hoverTime + dt : 0.0f;
    warehouseBox.hoverTime = warehouseBox.contains(px, py) ? warehouseBox.hoverTime + dt : 0.0f;

    // The tooltip box shows what is requested in this frame only.
    if (!gTooltipBox) return;
    const StatusBox* hovered = nullptr;
    const wchar_t* key = nullptr;
    // The order of the two tests does not matter for the pointer: the workers box ends at x = 888
    // and the warehouse box starts at 910, so one point cannot be in both.
    if (warehouseBox.hoverTime > TOOLTIP_DELAY) {
        hovered = &warehouseBox;
        key = L"CaseloadWarehouse";
    } else if (overWorkers && workersBox.hoverTime > TOOLTIP_DELAY) {
        hovered = &workersBox;
        key = L"WorkersFreeTotal";
    }
    // The offsets are relative to the box's corner: the warehouse tooltip is requested at x = 910
    // - 110 = 800, y = -3 + 40 = 37.
    if (hovered)
        gTooltipBox->Show(hovered->x + TOOLTIP_OFFSET_X, hovered->y + TOOLTIP_OFFSET_Y,
                          gTexts ? gTexts->GetText(key) : L"");
}

void CStatusPanel::draw() {
    bar.Render(BAR_X, BAR_Y);
    if (workersShown) {
        DrawBox(workersBox, workersIcon);
        DrawFigure(workersBox.x, freeWorkers, totalWorkers, FIGURE_COLOUR);
    }
    DrawBox(warehouseBox, warehouseIcon);
    if (!overloaded()) {
        DrawFigure(warehouseBox.x, stored, capacity, FIGURE_COLOUR);
        return;
    }
    // The solid red figure is drawn first, so the number stays readable when the pulse is at 0.
    DrawFigure(warehouseBox.x, stored, capacity, WARN_COLOUR);
    // The same figure once more, added on top with the pulse as its alpha.
    if (!font) return;
    // The font belongs to the resource manager and other texts may use it, so its blend mode is
    // put back below.
    const int oldBlend = font->GetBlendMode();
    font->SetBlendMode(ADDITIVE_BLEND);
    // Clamped before the cast, because converting a negative float to an unsigned type is
    // undefined.
    const uint32_t pulse = static_cast<uint32_t>(std::clamp(warnPulse, 0.0f, WARN_PULSE_MAX));
    // The pulse replaces the colour's own alpha byte: at its peak of 150 the value is 0x96FF0000.
    DrawFigure(warehouseBox.x, stored, capacity, (pulse << 24) | (WARN_COLOUR & 0x00FFFFFF));
    font->SetBlendMode(oldBlend);
}

// Draws from back to front: background, icon, then the glow over both. The icon is passed in since
// it is the only picture that differs between the boxes.
void CStatusPanel::DrawBox(const StatusBox& box, Sprite& icon) {
    boxBackground.Render(box.x, box.y);
    icon.Render(box.x + ICON_CENTRE_X, box.y + ICON_CENTRE_Y);
    if (box.flashAlpha <= 0.0f) return;
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(box.flashAlpha, 0.0f, FLASH_HIGH));
    // Both boxes share this sprite, so its alpha must be set for each box just before rendering.
    attention.SetColor((alpha << 24) | 0x00FFFFFF);
    attention.Render(box.x + ICON_CENTRE_X, box.y + ICON_CENTRE_Y);
}

// Changes the font's colour and scale for one print and restores both afterwards. The blend mode
// is left to the caller, which lets draw reuse this for the additive pass.
void CStatusPanel::DrawFigure(float boxX, int shown, int total, uint32_t colour) {
    if (!font) return;
    const uint32_t oldColour = font->GetColor();
    const float oldScale = font->scale;
    font->SetColor(colour);
    font->scale = FIGURE_SCALE;
    // Only x follows the box; the height is fixed on the screen, so changing BOX_Y would not move
    // the figures.
    font->PrintBox(boxX + FIGURE_OFFSET_X, FIGURE_Y, FIGURE_WIDTH, FIGURE_HEIGHT, FIGURE_ALIGN, L"%d/%d", shown,
                   total);
    font->SetColor(oldColour);
    font->scale = oldScale;
}
