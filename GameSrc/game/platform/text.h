// text.h — wide/UTF-8/UTF-16 conversion and the wide formatting the engine's
// format strings need. The engine's wide character type is wchar_t.
#pragma once

#include <cstdarg>
#include <string>

namespace platform {

std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);
std::u16string WideToUtf16(const std::wstring& text);
std::wstring Utf16ToWide(const std::u16string& text);

// Formats like the engine's wide printf: "%s" and "%ls" take a wide string,
// "%S" and "%hs" a narrow (UTF-8) one. The result is cut to maxChars
// characters (0: no limit).
std::wstring FormatWideV(const wchar_t* format, va_list args, size_t maxChars = 0);
std::wstring FormatWide(const wchar_t* format, ...);

// Copies src into dst[capacity], cut so that the terminator always fits.
void CopyWide(wchar_t* dst, size_t capacity, const wchar_t* src);

// Upper-cases one wide character (locale independent, covers Latin-1 and basic Unicode).
wchar_t ToUpperWide(wchar_t c);
std::wstring ToUpperWide(const std::wstring& text);

}  // namespace platform
