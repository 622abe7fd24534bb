// bitmap_font.h — BitmapFont: text drawn with glyphs cut from texture pages
// described by a binary .bmf file.
#pragma once

#include <cstdint>
#include <vector>

#include "engine.h"
#include "sprite.h"

// Alignment bits: horizontal 0 left, 1 right, 2 centre; vertical (box
// operations only) 0 top, 4 bottom, 8 middle.
enum TextAlign {
    TEXT_LEFT = 0,
    TEXT_RIGHT = 1,
    TEXT_CENTER = 2,
    TEXT_HORZMASK = 3,
    TEXT_TOP = 0,
    TEXT_BOTTOM = 4,
    TEXT_MIDDLE = 8,
    TEXT_VERTMASK = 12,
};

constexpr int FONT_MAX_GLYPH_CODES = 99000;     // lookup table entries
constexpr int FONT_MAX_PAGE_NAME_BYTES = 259;   // page names are shorter than 260 bytes
constexpr int FONT_PRINT_BUFFER_CHARS = 1024;   // shared formatting buffer
constexpr int FONT_FALLBACK_GLYPH = 63;         // '?', drawn for codes without a glyph

class BitmapFont {
public:
    // A missing file logs "Font '%s' not found." and leaves an empty font.
    explicit BitmapFont(const wchar_t* fileName, bool mipmap = false);
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    void SetColor(uint32_t color) { color_ = color; }
    void SetZ(float z);
    void SetBlendMode(int blend);
    uint32_t GetColor() const { return color_; }
    float GetZ() const { return z_; }
    int GetBlendMode() const { return blend_; }

    float TextWidth(const wchar_t* text, bool multiline = false) const;
    float TextHeight(const wchar_t* text, bool multiline = false) const;
    // The height text takes when PrintBox wraps it into a box w wide.
    float BoxTextHeight(const wchar_t* text, float w) const;

    void RenderText(float x, float y, int align, const wchar_t* text);
    void RenderTextSmooth(float x, float y, int align, const wchar_t* text);
    void Print(float x, float y, int align, const wchar_t* format, ...);
    void PrintSmooth(float x, float y, int align, const wchar_t* format, ...);
    void PrintBox(float x, float y, float w, float h, int align, const wchar_t* format, ...);
    void PrintBoxSmooth(float x, float y, float w, float h, int align, const wchar_t* format, ...);

    bool IsEmpty() const { return glyphs_.empty(); }
    int GetGlyphCount() const { return static_cast<int>(glyphs_.size()); }
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    float GetLineHeight() const { return lineHeight_; }
    // The glyph drawn for a character code (null when none).
    Sprite* GetGlyph(wchar_t code) const;
    TexHandle GetPage(int index) const;

    float scale = 1.0f;
    float proportion = 1.0f;  // extra horizontal scale
    float rotation = 0.0f;    // radians
    float tracking = 0.0f;    // pixels added to every advance
    float spacing = 1.0f;     // line-spacing factor

private:
    struct Glyph {
        Sprite* sprite;
        float xOffset, yOffset, xAdvance;
    };

    void Load(const wchar_t* fileName, bool mipmap);
    int GlyphIndex(wchar_t code) const;
    int WrapBuffer(float w) const;  // wraps the shared print buffer; its line count
    float LineWidth(const wchar_t*& text) const;
    float AlignOffset(int align, const wchar_t* text) const;
    void Draw(float x, float y, int align, const wchar_t* text, bool smooth);
    void Box(float x, float y, float w, float h, int align, bool smooth);

    Engine* engine;
    std::vector<TexHandle> pages_;
    std::vector<Glyph> glyphs_;
    std::vector<int32_t> lookup_;  // character code -> glyph index (empty for an empty font)
    float lineHeight_ = 0;
    uint32_t color_ = 0xFFFFFFFF;
    float z_ = 0.5f;
    int blend_ = BLEND_DEFAULT;
};
