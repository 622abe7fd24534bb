// product_hint.cpp — the product hint window.
#include "product_hint.h"

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "platform/text.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/texts.h"

#include <algorithm>
#include <string>

namespace {

// Draws the hint window as three pieces side by side, with the texts printed on top of them. Draw
// first calls Fit, which measures the name and sets middleWidth; the pieces, the name box and the
// right edge all take their place from that width. The fonts are shared with other drawing code,
// so Fit and DrawTexts change scale and colour only while a FontStyle is alive.
constexpr float NAME_BOX_X = 1.0f, NAME_BOX_Y = 16.0f, NAME_BOX_HEIGHT = 22.0f;
// The name box is as wide as the middle piece plus this.
constexpr float NAME_BOX_EXTRA = 25.0f;
constexpr float LABEL_X = 13.0f;
constexpr float SELL_LINE_Y = 26.0f, LEVEL_LINE_Y = 48.0f;

// The middle piece's picture is stretched as a whole, so its rectangle is the
// texture's full width.
Sprite MiddlePiece() {
    const TexHandle texture = GameTexture(L"prod_hint_middle_tex");
    const int width = (texture && gEngine) ? gEngine->Texture_GetWidth(texture, true) : 0;
    // Draw divides by this width to get the stretch, so a texture that can't be measured counts as
    // one pixel wide, not zero.
    return Sprite(texture, 0.0f, 0.0f, width > 0 ? static_cast<float>(width) : 1.0f, CProductHint::HEIGHT);
}

BitmapFont* Font(const wchar_t* name) { return gResourceManager ? gResourceManager->GetFont(name) : nullptr; }

const wchar_t* Text(const wchar_t* key) { return gTexts ? gTexts->GetText(key) : L""; }

// Keeps a shared font's colour and scale as they were before the hint drew.
class FontStyle {
public:
    explicit FontStyle(BitmapFont& font) : font_(font), colour_(font.GetColor()), scale_(font.scale) {}
    // Runs on every way out of the scope, so an early return can't leave the hint's style on the
    // font.
    ~FontStyle() {
        font_.SetColor(colour_);
        font_.scale = scale_;
    }
    FontStyle(const FontStyle&) = delete;
    FontStyle& operator=(const FontStyle&) = delete;

private:
    BitmapFont& font_;
    uint32_t colour_;
    float scale_;
};

}  // namespace

// Textures and fonts are looked up once, here. The catalogue is kept as a plain pointer and must
// outlive the hint.
CProductHint::CProductHint(const CProductCatalog* productCatalog)
    : catalog(productCatalog),
      leftPiece(GameTexture(L"prod_hint_left_tex"), 0.0f, 0.0f, LEFT_WIDTH, HEIGHT),
      middlePiece(MiddlePiece()),
      rightPiece(GameTexture(L"prod_hint_right_tex"), 0.0f, 0.0f, RIGHT_WIDTH, HEIGHT),
      titleFont(Font(L"title")),
      textFont(Font(L"text")) {}

void CProductHint::Fit(ProductType type) {
    middleWidth = MIDDLE_WIDTH;
    if (!titleFont || !catalog) return;
    FontStyle keep(*titleFont);
    // The name has to be measured at the scale DrawTexts prints it with, or the window would be
    // sized for another text.
    titleFont->scale = NAME_SCALE;
    const float nameWidth = titleFont->TextWidth(catalog->GetName(type));
    // A name 150 wide gives a middle piece of 154 and a whole window of 179. A name of 135 keeps
    // the standard 130, since the name box reaches 25 beyond the middle piece.
    if (nameWidth > WIDE_NAME) middleWidth = nameWidth + NAME_MARGIN;
}

const wchar_t* CProductHint::LevelKey(int level) {
    switch (level) {
        case CProductCatalog::LEVEL_LOW: return L"Low";
        case CProductCatalog::LEVEL_MIDDLE: return L"Middle";
        case CProductCatalog::LEVEL_HIGH: return L"High";
        default: return nullptr;
    }
}

uint32_t CProductHint::LevelColour(int level) {
    switch (level) {
        case CProductCatalog::LEVEL_LOW: return LOW_COLOUR;
        case CProductCatalog::LEVEL_MIDDLE: return MIDDLE_COLOUR;
        case CProductCatalog::LEVEL_HIGH: return HIGH_COLOUR;
        default: return TEXT_COLOUR;
    }
}

void CProductHint::Draw(ProductType type, float x, float y) {
    // Sized here as well, so a caller that skipped Fit never sees another product's width.
    Fit(type);
    leftPiece.Render(x, y);
    // Only the width is stretched: a picture 10 wide is scaled by 13 to fill the standard 130.
    middlePiece.RenderEx(x + LEFT_WIDTH, y, 0.0f, middleWidth / middlePiece.GetWidth(), 1.0f);
    rightPiece.Render(x + LEFT_WIDTH + middleWidth, y);
    DrawTexts(type, x, y);
}

void CProductHint::DrawTexts(ProductType type, float x, float y) {
    // Without either font the window is still drawn, but stays blank.
    if (!titleFont || !textFont) return;
    FontStyle keepTitle(*titleFont);
    FontStyle keepText(*textFont);

    titleFont->SetColor(TEXT_COLOUR);
    titleFont->scale = NAME_SCALE;
    titleFont->PrintBox(x + NAME_BOX_X, y + NAME_BOX_Y, middleWidth + NAME_BOX_EXTRA, NAME_BOX_HEIGHT,
                        TEXT_CENTER | TEXT_MIDDLE, L"%s", catalog ? catalog->GetName(type) : L"");

    const std::wstring sellLabel = platform::FormatWide(L"%s:", Text(L"SellCost"));
    const std::wstring levelLabel = platform::FormatWide(L"%s:", Text(L"Profit"));
    textFont->SetColor(TEXT_COLOUR);
    textFont->scale = LABEL_SCALE;
    textFont->Print(x + LABEL_X, y + SELL_LINE_Y, TEXT_LEFT, L"%s", sellLabel.c_str());
    textFont->Print(x + LABEL_X, y + LEVEL_LINE_Y, TEXT_LEFT, L"%s", levelLabel.c_str());
    // Both values start in one column behind the wider label. Labels of 60 and 45 put them at x +
    // 13 + 60 + 10. The widths are valid only while textFont still has LABEL_SCALE.
    const float valueX = x + LABEL_X +
                         std::max(textFont->TextWidth(sellLabel.c_str()), textFont->TextWidth(levelLabel.c_str())) +
                         VALUE_GAP;

    titleFont->scale = VALUE_SCALE;
    titleFont->Print(valueX, y + SELL_LINE_Y, TEXT_LEFT, L"%d$", catalog ? catalog->GetSellPrice(type) : 0);
    const int level = catalog ? catalog->GetPriceLevel(type) : 0;
    // A level outside 1..3 has no word, so its label stands alone. The colour changes only after
    // the price is printed in TEXT_COLOUR.
    if (const wchar_t* key = LevelKey(level)) {
        titleFont->SetColor(LevelColour(level));
        titleFont->Print(valueX, y + LEVEL_LINE_Y, TEXT_LEFT, L"%s", Text(key));
    }
}
