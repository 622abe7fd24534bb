// bitmap_font.cpp — BitmapFont: loading the .bmf file, measuring, drawing and
// word-wrapping text into boxes.
//
// The .bmf file (signed 32-bit little-endian integers, no padding):
//   [optional header: the 16-bit value 110, then four int32 — skipped]
//   line height, page count P,
//   P x (name length N, N bytes of UTF-8 file name relative to the .bmf's folder),
//   glyph count G,
//   G x (id, x, y, width, height, x offset, y offset, x advance, page, channel).
#include "bitmap_font.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "../platform/files.h"
#include "../platform/text.h"

namespace {

constexpr uint16_t kHeaderMark = 110;
constexpr size_t kHeaderRestBytes = 16;  // four reserved int32 after the mark
constexpr size_t kGlyphRecordBytes = 40;  // ten int32

// The shared formatting buffer of the print operations.
wchar_t g_printBuffer[FONT_PRINT_BUFFER_CHARS];

// Reads little-endian values from a byte block, never past its end.
class ByteReader {
public:
    // The reader borrows the block, which must outlive it. A read that fails leaves the position
    // where it was.
    ByteReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}

    bool ReadInt(int32_t* value) {
        if (Remaining() < 4) return false;
        // Assembling the bytes by hand gives the same value on any host byte order; 2C 01 00 00
        // reads as 300. The bytes are widened to unsigned first because shifting a high byte by 24
        // could overflow a signed int.
        const unsigned char* p = data_ + pos_;
        *value = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                      (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
        pos_ += 4;
        return true;
    }
    // A null out skips the bytes. Comparing count with what remains, instead of adding it to the
    // position, cannot overflow.
    bool ReadBytes(size_t count, std::string* out) {
        if (Remaining() < count) return false;
        if (out) out->assign(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return true;
    }
    size_t Remaining() const { return size_ - pos_; }
    size_t Position() const { return pos_; }

private:
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The content is appended to bytes, so the caller passes an empty string. The error flag has to be
// read before the file is closed.
bool ReadWholeFile(const std::string& path, std::string* bytes) {
    FILE* file = platform::OpenFile(path, "rb");
    if (!file) return false;
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// Text can break at a real line feed or at a backslash followed by the letter n. The second
// character is read only after a backslash, so the test never looks past the terminator.
bool IsLineBreak(const wchar_t* p) { return p[0] == L'\n' || (p[0] == L'\\' && p[1] == L'n'); }

// Length of the line break at p (0 when there is none).
int LineBreakLength(const wchar_t* p) {
    if (p[0] == L'\n') return 1;
    if (p[0] == L'\\' && p[1] == L'n') return 2;
    return 0;
}

}  // namespace

// The engine reference obtained here is given back by Release in the destructor.
BitmapFont::BitmapFont(const wchar_t* fileName, bool mipmap) : engine(engineCreate(ENGINE_VERSION)) {
    Load(fileName ? fileName : L"", mipmap);
}

// Sprites go before the page textures they draw from, and the engine is released last because
// freeing a texture still needs it.
BitmapFont::~BitmapFont() {
    for (Glyph& glyph : glyphs_) delete glyph.sprite;
    for (TexHandle page : pages_)
        if (page) engine->Texture_Free(page);
    engine->Release();
}

// Pages are loaded before glyphs because each glyph's sprite is built on its page's texture. If
// the file cannot be read or is damaged, the font stays empty, and measuring and drawing then
// return at once.
void BitmapFont::Load(const wchar_t* fileName, bool mipmap) {
    const std::wstring path = engine->Resource_MakePath(fileName);
    std::string bytes;
    if (!ReadWholeFile(platform::NativePath(path), &bytes)) {
        engine->System_Log(L"Font '%s' not found.", fileName);
        return;
    }
    ByteReader in(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // A file whose first two bytes read 110 carries a header to skip.
    if (bytes.size() >= 2 && (static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8)) == kHeaderMark)
        in.ReadBytes(2 + kHeaderRestBytes, nullptr);

    // The folder keeps its trailing slash so that a page name can be appended directly. A forward
    // slash is looked for only when the path has no backslash.
    size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) slash = path.rfind(L'/');
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);

    // Clearing the lists after freeing their contents matters: the destructor walks the same lists
    // and would otherwise free everything twice.
    auto damaged = [&]() {
        engine->System_Log(L"Font '%s' is damaged.", fileName);
        for (Glyph& glyph : glyphs_) delete glyph.sprite;
        glyphs_.clear();
        for (TexHandle page : pages_)
            if (page) engine->Texture_Free(page);
        pages_.clear();
        lookup_.clear();
        lineHeight_ = 0;
    };

    int32_t lineHeight = 0, pageCount = 0;
    // Each page needs at least its 4-byte name length, so a count above a quarter of the remaining
    // bytes is impossible. With 100 bytes left, more than 25 pages means a damaged file.
    if (!in.ReadInt(&lineHeight) || !in.ReadInt(&pageCount) || pageCount < 0 ||
        static_cast<size_t>(pageCount) > in.Remaining() / 4) {
        return damaged();
    }
    lineHeight_ = static_cast<float>(lineHeight);
    for (int32_t i = 0; i < pageCount; ++i) {
        int32_t nameLength = 0;
        std::string name;
        if (!in.ReadInt(&nameLength) || nameLength < 0 || !in.ReadBytes(static_cast<size_t>(nameLength), &name))
            return damaged();
        // The name has already been read, so the next page still starts at the right byte. The
        // null entry keeps later page numbers in step with the file.
        if (nameLength > FONT_MAX_PAGE_NAME_BYTES) {
            // Refused: its glyphs draw untextured.
            engine->System_Log(L"Font '%s': page name of %d bytes refused.", fileName, nameLength);
            pages_.push_back(nullptr);
            continue;
        }
        const std::wstring pagePath = folder + platform::Utf8ToWide(name);
        pages_.push_back(engine->Texture_Load(pagePath.c_str(), 0, mipmap));
    }

    int32_t glyphCount = 0;
    // Dividing the remaining bytes avoids the overflow that multiplying the count could cause.
    // With 400 bytes left at most 10 records fit, and the loop below relies on this check.
    if (!in.ReadInt(&glyphCount) || glyphCount < 0 || static_cast<size_t>(glyphCount) > in.Remaining() / kGlyphRecordBytes)
        return damaged();
    // The table starts at 0, so a code below the limit that the file does not define leads to the
    // first glyph, not to -1.
    lookup_.assign(FONT_MAX_GLYPH_CODES, 0);
    glyphs_.reserve(static_cast<size_t>(glyphCount));
    int refusedIds = 0;
    for (int32_t i = 0; i < glyphCount; ++i) {
        int32_t f[10];
        for (int32_t& value : f) in.ReadInt(&value);  // the whole record was checked above
        const int32_t id = f[0], page = f[8];
        // When two records share a code, the later one wins. A glyph with a refused code is still
        // stored, so the index i stays equal to the position in glyphs_.
        if (id >= 0 && id < FONT_MAX_GLYPH_CODES) lookup_[static_cast<size_t>(id)] = i;
        else ++refusedIds;
        const TexHandle texture = (page >= 0 && page < pageCount) ? pages_[static_cast<size_t>(page)] : nullptr;
        Sprite* sprite = new Sprite(texture, static_cast<float>(f[1]), static_cast<float>(f[2]),
                                    static_cast<float>(f[3]), static_cast<float>(f[4]));
        // With the hot spot in the corner, the position Draw computes is the glyph's top left
        // corner.
        sprite->SetHotSpot(0.0f, 0.0f);
        glyphs_.push_back(Glyph{sprite, static_cast<float>(f[5]), static_cast<float>(f[6]), static_cast<float>(f[7])});
    }
    if (refusedIds > 0)
        engine->System_Log(L"Font '%s': %d glyphs with codes outside 0..%d refused.", fileName, refusedIds,
                           FONT_MAX_GLYPH_CODES - 1);
}

// The depth is pushed to every sprite right away, unlike the colour, which Draw sets glyph by
// glyph.
void BitmapFont::SetZ(float z) {
    z_ = z;
    for (Glyph& glyph : glyphs_) glyph.sprite->SetZ(z);
}

void BitmapFont::SetBlendMode(int blend) {
    blend_ = blend;
    for (Glyph& glyph : glyphs_) glyph.sprite->SetBlendMode(blend);
}

// The unsigned cast turns a negative wchar_t into a huge number, so the one upper bound check
// covers both ends.
int BitmapFont::GlyphIndex(wchar_t code) const {
    const auto c = static_cast<uint32_t>(code);
    if (glyphs_.empty() || c >= lookup_.size()) return -1;
    return lookup_[c];
}

Sprite* BitmapFont::GetGlyph(wchar_t code) const {
    const int i = GlyphIndex(code);
    return i >= 0 ? glyphs_[static_cast<size_t>(i)].sprite : nullptr;
}

TexHandle BitmapFont::GetPage(int index) const {
    return (index >= 0 && index < GetPageCount()) ? pages_[static_cast<size_t>(index)] : nullptr;
}

// Sum of (tracking + advance) over the line at text; text is left at the break or the end.
float BitmapFont::LineWidth(const wchar_t*& text) const {
    float sum = 0.0f;
    for (; *text && !IsLineBreak(text); ++text) {
        // The sum is unscaled; the callers apply scale and proportion. The glyph's xOffset is left
        // out because Draw takes it back after each glyph.
        const int i = GlyphIndex(*text);
        if (i >= 0) sum += tracking + glyphs_[static_cast<size_t>(i)].xAdvance;
    }
    return sum;
}

// LineWidth moves p to the end of each line, and the loop then jumps over a whole run of breaks,
// since empty lines add no width. Lines of 30 and 50 at scale 2 and proportion 1 give 100.
float BitmapFont::TextWidth(const wchar_t* text, bool multiline) const {
    if (!text || glyphs_.empty()) return 0.0f;
    float widest = 0.0f;
    const wchar_t* p = text;
    for (;;) {
        const float line = LineWidth(p);
        if (!multiline) return line * scale * proportion;
        if (line > widest) widest = line;
        while (*p == L'\n' || *p == L'\r' || (p[0] == L'\\' && p[1] == L'n')) p += (*p == L'\\') ? 2 : 1;
        if (!*p) break;
    }
    return widest * scale * proportion;
}

// Two line feeds make three lines, so a line height of 20 at scale 1 and spacing 1 gives 60.
float BitmapFont::TextHeight(const wchar_t* text, bool multiline) const {
    if (!text || glyphs_.empty()) return 0.0f;
    if (!multiline) return scale * lineHeight_ * spacing;
    int lineFeeds = 0;
    for (const wchar_t* p = text; *p; ++p)
        if (*p == L'\n') ++lineFeeds;
    return scale * spacing * lineHeight_ * static_cast<float>(1 + lineFeeds);
}

float BitmapFont::AlignOffset(int align, const wchar_t* text) const {
    switch (align & TEXT_HORZMASK) {
    case TEXT_RIGHT: return -TextWidth(text, false);
    case TEXT_CENTER: return -RoundHalfEven(TextWidth(text, false) * 0.5f);
    default: return 0.0f;
    }
}

// d is the distance along the text's direction from the anchor; cosine and sine turn it into a
// screen position, so rotated text advances along its own slope.
void BitmapFont::Draw(float x, float y, int align, const wchar_t* text, bool smooth) {
    if (!text || glyphs_.empty()) return;
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    const float hscale = scale * proportion;
    float d = AlignOffset(align, text);
    for (const wchar_t* p = text; *p;) {
        if (const int breakLength = LineBreakLength(p)) {
            p += breakLength;
            // Rounding keeps the line step whole: a height of 21 at scale 0.5 and spacing 1 gives
            // 10.5 and steps by 10. The step goes straight down, whatever the rotation.
            y += RoundHalfEven(scale * lineHeight_ * spacing);
            d = AlignOffset(align, p);
            continue;
        }
        int i = GlyphIndex(*p++);
        // A code outside the table is drawn as the fallback glyph, and skipped if that has no
        // index either.
        if (i < 0) i = GlyphIndex(static_cast<wchar_t>(FONT_FALLBACK_GLYPH));
        if (i < 0) continue;
        const Glyph& glyph = glyphs_[static_cast<size_t>(i)];
        // The offset moves only this glyph and is subtracted again below. With offset 2, advance
        // 10, tracking 1 and hscale 1, the glyph sits at d + 2 and the next starts from d + 11,
        // which matches LineWidth.
        d += glyph.xOffset * hscale;
        glyph.sprite->SetColor(color_);
        const float gx = x + d * c;
        const float gy = y + d * s + glyph.yOffset * scale;
        if (smooth) glyph.sprite->RenderEx(gx, gy, rotation, hscale, scale);
        else glyph.sprite->RenderExSnapped(gx, gy, rotation, hscale, scale);
        d += (glyph.xAdvance - glyph.xOffset + tracking) * hscale;
    }
}

void BitmapFont::RenderText(float x, float y, int align, const wchar_t* text) { Draw(x, y, align, text, false); }

void BitmapFont::RenderTextSmooth(float x, float y, int align, const wchar_t* text) { Draw(x, y, align, text, true); }

namespace {

// The length limit leaves room for the terminator. All fonts share this one buffer, so the text
// must be used before the next print or box measurement overwrites it.
void FormatIntoBuffer(const wchar_t* format, va_list args) {
    const std::wstring text = platform::FormatWideV(format, args, FONT_PRINT_BUFFER_CHARS - 1);
    platform::CopyWide(g_printBuffer, FONT_PRINT_BUFFER_CHARS, text.c_str());
}

}  // namespace

void BitmapFont::Print(float x, float y, int align, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatIntoBuffer(format, args);
    va_end(args);
    Draw(x, y, align, g_printBuffer, false);
}

void BitmapFont::PrintSmooth(float x, float y, int align, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatIntoBuffer(format, args);
    va_end(args);
    Draw(x, y, align, g_printBuffer, true);
}

// Box takes its text from the shared buffer and not as a parameter, so formatting has to come
// first.
void BitmapFont::PrintBox(float x, float y, float w, float h, int align, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatIntoBuffer(format, args);
    va_end(args);
    Box(x, y, w, h, align, false);
}

void BitmapFont::PrintBoxSmooth(float x, float y, float w, float h, int align, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatIntoBuffer(format, args);
    va_end(args);
    Box(x, y, w, h, align, true);
}

// Word-wraps the shared buffer into width w (line feeds replace the spaces
// where lines break); the number of lines.
int BitmapFont::WrapBuffer(float w) const {
    wchar_t* lineStart = g_printBuffer;
    wchar_t* separator = nullptr;  // the space before the current word on this line
    wchar_t* word = g_printBuffer;
    int breaks = 0;
    for (;;) {
        wchar_t* end = word;
        while (*end && *end != L' ' && !IsLineBreak(end)) ++end;

        // The text is cut off after the current word just long enough to measure the line from its
        // start to here, then the character is put back.
        const wchar_t saved = *end;
        *end = 0;
        const float lineWidth = TextWidth(lineStart, true);
        *end = saved;
        if (lineWidth > w) {
            ++breaks;
            if (word == lineStart) {
                // The word alone is too wide: it keeps its own line.
                if (*end == L' ') {
                    *end = L'\n';
                    lineStart = end + 1;
                }
            } else if (separator) {
                *separator = L'\n';
                // The space before the overflowing word becomes the break and the word opens the
                // next line. If "aa bb" fits but "aa bb cc" does not, the space before "cc" turns
                // into a line feed.
                lineStart = word;
            }
        }

        if (*end == L'\n') {
            ++breaks;
            lineStart = word = end + 1;
            // A space on the finished line must not serve as a break point for the new one.
            separator = nullptr;
        } else if (end[0] == L'\\' && end[1] == L'n') {
            ++breaks;
            lineStart = word = end + 2;
            separator = nullptr;
        } else if (*end == 0) {
            break;
        } else {  // a space
            // This space is remembered as the place to break if the next word does not fit.
            separator = end;
            word = end + 1;
        }
    }

    return breaks + 1;
}

// Although const, this overwrites the shared print buffer. Null is measured as empty text, which
// has the height of one line when w is not negative.
float BitmapFont::BoxTextHeight(const wchar_t* text, float w) const {
    platform::CopyWide(g_printBuffer, FONT_PRINT_BUFFER_CHARS, text ? text : L"");
    return spacing * lineHeight_ * scale * static_cast<float>(WrapBuffer(w));
}

// Wraps the shared buffer into the box's width, then places it in the box by
// the alignment.
void BitmapFont::Box(float x, float y, float w, float h, int align, bool smooth) {
    // Wrapping comes first because the vertical placement needs the line count and Draw needs the
    // inserted line feeds.
    const int lines = WrapBuffer(w);
    float anchorX = x;
    // The anchor is the left edge, right edge or middle of the box, and Draw shifts each line back
    // from it by its own width. At x 10 and w 101 the centre is 60, as 50.5 rounds to 50.
    switch (align & TEXT_HORZMASK) {
    case TEXT_RIGHT: anchorX = x + w; break;
    case TEXT_CENTER: anchorX = x + RoundHalfEven(w * 0.5f); break;
    default: break;
    }
    const float textHeight = spacing * lineHeight_ * scale * static_cast<float>(lines);
    float anchorY = y;
    // In a box 100 high, text of height 60 starts 40 down for bottom and 20 down for middle. Text
    // taller than the box makes the difference negative and starts above the box.
    switch (align & TEXT_VERTMASK) {
    case TEXT_BOTTOM: anchorY = y + (h - textHeight); break;
    case TEXT_MIDDLE: anchorY = y + RoundHalfEven((h - textHeight) * 0.5f); break;
    default: break;
    }
    Draw(anchorX, anchorY, align, g_printBuffer, smooth);
}
