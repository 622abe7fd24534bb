// text.cpp — conversions between the engine's wide strings, UTF-8 and UTF-16.
#include "text.h"

#include <cwchar>
#include <cwctype>
#include <vector>

namespace platform {

namespace {
// wchar_t holds UTF-32 on Linux and UTF-16 on Windows, where characters past
// U+FFFF take a surrogate pair.
constexpr bool WIDE_IS_UTF16 = sizeof(wchar_t) == 2;

// Callers pass at most U+10FFFF, or the pair would leave the surrogate range. With 16-bit wchar_t,
// U+1F600 becomes 0xF600 after the subtraction; its top ten bits (0x3D) give 0xD83D and its low
// ten (0x200) give 0xDE00.
void AppendWide(std::wstring& out, uint32_t c) {
    if (WIDE_IS_UTF16 && c >= 0x10000) {
        c -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (c >> 10));
        out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<wchar_t>(c);
    }
}
}  // namespace

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = static_cast<uint32_t>(text[i]);
        // Halves are joined only when a high one is directly followed by a low one. A lone half,
        // or one at the end of the text, stays as it is here and is replaced below.
        if (WIDE_IS_UTF16 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        // This has to follow the joining, or valid pairs would be replaced too. A negative wchar_t
        // has become a huge unsigned value by the cast and also ends as U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9, for example, gives 0xC0 | 3 = 0xC3 and then 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t c = 0;
        int extra = 0;
        // The lead byte gives the first payload bits and the number of continuation bytes to
        // follow. A stray continuation byte, or one from 0xF8 up, yields a single U+FFFD.
        if (b < 0x80) { c = b; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
        else { out += static_cast<wchar_t>(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n) { ok = false; break; }
            unsigned char cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (cb & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start: C3 41 gives U+FFFD and then "A".
        if (!ok) { out += static_cast<wchar_t>(0xFFFD); ++i; continue; }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The index is the number of continuation bytes, so each length has its own lower bound.
        // C0 80 decodes to 0, below 0x80, and becomes one U+FFFD for the whole sequence.
        if (c < kSmallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
        AppendWide(out, c);
        i += extra + 1;
    }
    return out;
}

std::u16string WideToUtf16(const std::wstring& text) {
    if constexpr (WIDE_IS_UTF16) return std::u16string(text.begin(), text.end());
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        uint32_t c = static_cast<uint32_t>(wc);
        // Surrogate values below 0x10000 pass through unchanged, unlike in WideToUtf8; only values
        // past U+10FFFF are replaced.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return out;
}

std::wstring Utf16ToWide(const std::u16string& text) {
    if constexpr (WIDE_IS_UTF16) return std::wstring(text.begin(), text.end());
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // An unpaired half is kept as a character of its own, so no input unit is dropped.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}

// Rewrites the engine's format conventions into the C library's wide ones:
// %s -> %ls (wide), %S / %hs -> %s (narrow).
static std::wstring TranslateFormat(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%') continue;
        ++p;
        if (*p == L'%') { out += *p; continue; }
        // flags, width, precision
        while (*p && std::wcschr(L"-+ #0123456789.*", *p)) out += *p++;
        // The format ended inside a conversion; stopping here keeps the loop's own ++p from
        // stepping past the terminator.
        if (!*p) break;
        if (*p == L'h' && p[1] == L's') { out += L's'; ++p; continue; }
        if (*p == L'l' && p[1] == L's') { out += L"ls"; ++p; continue; }
        if (*p == L's') { out += L"ls"; continue; }
        if (*p == L'S') { out += L's'; continue; }
        // For "%ld" the "l" is copied here and the "d" as plain text on the next turn.
        out += *p;  // other length modifiers / conversions pass through
    }
    return out;
}

std::wstring FormatWideV(const wchar_t* format, va_list args, size_t maxChars) {
    if (!format) return {};
    std::wstring fmt = TranslateFormat(format);
    std::vector<wchar_t> buffer(1024);
    for (;;) {
        // Each vswprintf call uses up its va_list, so every attempt works on a fresh copy and args
        // stays usable for the next one.
        va_list copy;
        va_copy(copy, args);
        int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0) {
            std::wstring result(buffer.data(), static_cast<size_t>(n));
            if (maxChars && result.size() > maxChars) result.resize(maxChars);
            return result;
        }
        // vswprintf fails when the output does not fit (or on a bad argument): grow a bounded number of times.
        if (buffer.size() >= (1u << 20)) return {};
        // The buffer grows from 1024 to 4096 and so on up to 1048576 wide characters; if the sixth
        // attempt fails too, the result is an empty string.
        buffer.resize(buffer.size() * 4);
    }
}

std::wstring FormatWide(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring s = FormatWideV(format, args);
    va_end(args);
    return s;
}

void CopyWide(wchar_t* dst, size_t capacity, const wchar_t* src) {
    if (!dst || capacity == 0) return;
    size_t i = 0;
    if (src) {
        // One place is kept for the terminator: capacity 4 and "hello" give "hel". A null src
        // leaves an empty string.
        for (; i + 1 < capacity && src[i]; ++i) dst[i] = src[i];
    }
    dst[i] = 0;
}

wchar_t ToUpperWide(wchar_t c) {
    // ASCII is settled by arithmetic, 97 - 32 = 65 for "a", so towupper is asked only from 0x80
    // up.
    if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 32);
    if (c < 0x80) return c;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

std::wstring ToUpperWide(const std::wstring& text) {
    std::wstring out(text);
    for (auto& c : out) c = ToUpperWide(c);
    return out;
}

}  // namespace platform
