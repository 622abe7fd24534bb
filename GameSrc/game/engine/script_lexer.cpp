// script_lexer.cpp — the tokens of the resource script.
//
// Keywords are matched as prefixes, in the order of the table below, with no
// look at the character after them: "Texture1" reads as the keyword
// "Texture" followed by the word "1". Script authors quote names that start
// with a keyword.
#include "script_lexer.h"

#include "engine.h"

#include "../platform/text.h"

#include <climits>
#include <cwchar>

namespace {

// Texts may share a token: "true" and "false" both give TOKEN_BOOL, and TextAsBool tells them
// apart by the text.
struct Keyword {
    const wchar_t* text;
    int token;
};

// Matching order matters: the first keyword that prefixes the text wins.
const Keyword KEYWORDS[] = {
    {L"=", TOKEN_EQUALS},          {L":", TOKEN_COLON},
    {L",", TOKEN_COMMA},           {L"{", TOKEN_OPEN_BLOCK},
    {L"}", TOKEN_CLOSE_BLOCK},     {L"true", TOKEN_BOOL},
    {L"false", TOKEN_BOOL},

    {L"Include", CMD_INCLUDE},     {L"Resource", CMD_RESOURCE},
    {L"Texture", CMD_TEXTURE},     {L"Sound", CMD_SOUND},
    {L"Music", CMD_MUSIC},         {L"Stream", CMD_STREAM},
    {L"Target", CMD_TARGET},       {L"Sprite", CMD_SPRITE},
    {L"Animation", CMD_ANIMATION}, {L"Font", CMD_FONT},
    {L"Particle", CMD_PARTICLE},   {L"Distortion", CMD_DISTORTION},
    {L"StringTable", CMD_STRINGTABLE},

    {L"filename", PARAM_FILENAME}, {L"resgroup", PARAM_RESGROUP},
    {L"mipmap", PARAM_MIPMAP},     {L"amplify", PARAM_AMPLIFY},
    {L"size", PARAM_SIZE},         {L"zbuffer", PARAM_ZBUFFER},
    {L"texture", PARAM_TEXTURE},   {L"rect", PARAM_RECT},
    {L"hotspot", PARAM_HOTSPOT},   {L"blendmode", PARAM_BLENDMODE},
    {L"color", PARAM_COLOR},       {L"zorder", PARAM_ZORDER},
    {L"flip", PARAM_FLIP},         {L"scale", PARAM_SCALE},
    {L"proportion", PARAM_PROPORTION}, {L"rotation", PARAM_ROTATION},
    {L"frames", PARAM_FRAMES},     {L"fps", PARAM_FPS},
    {L"mode", PARAM_MODE},         {L"tracking", PARAM_TRACKING},
    {L"spacing", PARAM_SPACING},   {L"sprite", PARAM_SPRITE},
    {L"mesh", PARAM_MESH},

    {L"COLORMUL", VALUE_COLORMUL}, {L"COLORADD", VALUE_COLORADD},
    {L"ALPHABLEND", VALUE_ALPHABLEND}, {L"ALPHAADD", VALUE_ALPHAADD},
    {L"ZWRITE", VALUE_ZWRITE},     {L"NOZWRITE", VALUE_NOZWRITE},
    {L"FORWARD", VALUE_FORWARD},   {L"REVERSE", VALUE_REVERSE},
    {L"PINGPONG", VALUE_PINGPONG}, {L"NOPINGPONG", VALUE_NOPINGPONG},
    {L"LOOP", VALUE_LOOP},         {L"NOLOOP", VALUE_NOLOOP},
    {L"CIRCLE", VALUE_CIRCLE},     {L"RECT", VALUE_RECT},
    {L"ALPHA", VALUE_ALPHA},
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsHexLetter(wchar_t c) { return (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f'); }
// Neither ';' nor a quote ends a word, so "abc;note" is one word; a comment starts only where a
// token could start.
bool EndsWord(wchar_t c) { return c == 0 || std::wcschr(L" \t\r\n,:={}", c) != nullptr; }

}  // namespace

// The text is not copied: pos_ and tokenStart_ point into it, so the caller keeps it alive. The
// script name is copied.
ScriptLexer::ScriptLexer(Engine* engine, const wchar_t* scriptName, const wchar_t* text)
    : engine_(engine), source_(text ? text : L""), pos_(source_), tokenStart_(source_) {
    platform::CopyWide(scriptName_, SCRIPT_NAME_CHARS, scriptName ? scriptName : L"");
}

void ScriptLexer::SkipBlanks() {
    for (;;) {
        wchar_t c = *pos_;
        if (c == L' ' || c == L'\t' || c == L'\r') {
            ++pos_;
        } else if (c == L'\n') {
            // Lines are counted here and nowhere else. The comment branch stops in front of the
            // newline so that it passes through here too.
            ++line_;
            ++pos_;
        } else if (c == L';') {
            while (*pos_ && *pos_ != L'\n') ++pos_;
        } else {
            return;
        }
    }
}

// Reads one token into text_ and returns its kind. Quotes are tested before keywords, which is why
// a quoted "Texture" comes back as a plain word. At the terminating NUL pos_ does not move, so
// further calls keep returning TOKEN_END.
int ScriptLexer::Next() {
    SkipBlanks();
    tokenStart_ = pos_;
    size_t length = 0;
    // Keeps the first SCRIPT_TOKEN_CHARS - 1 characters of a token; the rest is read past.
    auto take = [&](wchar_t c) {
        if (length < SCRIPT_TOKEN_CHARS - 1) text_[length++] = c;
    };

    wchar_t c = *pos_;
    if (c == 0) {
        token_ = TOKEN_END;
    } else if (c == L'"') {
        ++pos_;
        while (*pos_ && *pos_ != L'"' && *pos_ != L'\r' && *pos_ != L'\n') take(*pos_++);
        // An unclosed quote ends at the line break, which stays unread for SkipBlanks to count.
        if (*pos_ == L'"') ++pos_;
        token_ = TOKEN_WORD;
    } else if (IsDigit(c) || c == L'-' || c == L'.') {
        while (IsDigit(*pos_) || *pos_ == L'-' || *pos_ == L'.') take(*pos_++);
        token_ = TOKEN_NUMBER;
        if (IsHexLetter(*pos_)) {
            while (IsHexLetter(*pos_)) take(*pos_++);
            token_ = TOKEN_WORD;
        }
    } else {
        // 0 stands for no match, so no keyword may use it as its token.
        token_ = 0;
        for (const Keyword& keyword : KEYWORDS) {
            size_t n = std::wcslen(keyword.text);
            if (std::wcsncmp(pos_, keyword.text, n) == 0) {
                for (size_t i = 0; i < n; ++i) take(keyword.text[i]);
                pos_ += n;
                token_ = keyword.token;
                break;
            }
        }
        if (token_ == 0) {
            while (!EndsWord(*pos_)) take(*pos_++);
            // The word has at least one character, because blanks are already skipped and the
            // other characters in EndsWord are keywords themselves. A separator added there
            // without a keyword would leave pos_ in place and the parser looping.
            token_ = TOKEN_WORD;
        }
    }
    text_[length] = 0;
    return token_;
}

// Steps back one token. tokenStart_ lies after the skipped blanks and no token spans a line break,
// so line_ stays right when the token is read again. text_ keeps the token, so it can still be
// reported.
void ScriptLexer::PutBack() { pos_ = tokenStart_; }

// Whatever token stands in the separator's place is passed over unchecked. On "= 8, 16" the first
// call skips "=" and reads 8, the second skips "," and reads 16.
void ScriptLexer::NextValue() {
    Next();  // the separator
    Next();
}

// Values beyond 32 bits are clamped: "2147483648" gives 2147483647. Reading stops at the first
// character that does not fit, so "12.5" gives 12 and a word gives 0.
int32_t ScriptLexer::TextAsInt() const {
    long long value = std::wcstoll(text_, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

float ScriptLexer::TextAsFloat() const { return std::wcstof(text_, nullptr); }

// The first letter decides, so "T" is true, and "1" is false like an empty text.
bool ScriptLexer::TextAsBool() const { return text_[0] == L't' || text_[0] == L'T'; }

// Each character shifts in four bits, so "1F" becomes 1, then 1 * 16 + 15 = 31. A character that
// is no hex digit counts as 15, and beyond eight characters the earliest ones are shifted out.
uint32_t ScriptLexer::TextAsColor() const {
    uint32_t color = 0;
    for (const wchar_t* p = text_; *p; ++p) {
        uint32_t digit = 15;
        if (IsDigit(*p)) digit = static_cast<uint32_t>(*p - L'0');
        else if (*p >= L'A' && *p <= L'F') digit = static_cast<uint32_t>(*p - L'A' + 10);
        else if (*p >= L'a' && *p <= L'f') digit = static_cast<uint32_t>(*p - L'a' + 10);
        color = (color << 4) | digit;
    }
    return color;
}

void ScriptLexer::Report(const wchar_t* first, const wchar_t* second) const {
    if (!engine_) return;
    // text_ is empty at the end of the script, hence the <EOF> in its place.
    engine_->System_Log(L"%s, line %d: %s'%s'%s", scriptName_, line_, first, text_[0] ? text_ : L"<EOF>", second);
}
