// script_lexer.h — splits the text of a resource script into tokens: the
// keywords of the script language, numbers, words and quoted words. White
// space and ";" comments are skipped and line feeds are counted, so problems
// can be reported with the script's name and line.
#pragma once

#include <cstdint>

class Engine;

// Token texts keep at most 127 characters; longer tokens are cut.
constexpr int SCRIPT_TOKEN_CHARS = 128;
// Script names keep at most 127 characters.
constexpr int SCRIPT_NAME_CHARS = 128;

// Token classes. Commands are 11-23, parameters 26-48, values 51-65.
enum ScriptTokenClass {
    TOKEN_END = 1,
    TOKEN_NUMBER = 2,
    TOKEN_WORD = 3,
    TOKEN_BOOL = 4,
    TOKEN_EQUALS = 5,
    TOKEN_COLON = 6,
    TOKEN_COMMA = 7,
    TOKEN_OPEN_BLOCK = 8,
    TOKEN_CLOSE_BLOCK = 9,

    CMD_INCLUDE = 11,
    CMD_RESOURCE = 12,
    CMD_TEXTURE = 13,
    CMD_SOUND = 14,
    CMD_MUSIC = 15,
    CMD_STREAM = 16,
    CMD_TARGET = 17,
    CMD_SPRITE = 18,
    CMD_ANIMATION = 19,
    CMD_FONT = 20,
    CMD_PARTICLE = 21,
    CMD_DISTORTION = 22,
    CMD_STRINGTABLE = 23,

    PARAM_FILENAME = 26,
    PARAM_RESGROUP = 27,
    PARAM_MIPMAP = 28,
    PARAM_AMPLIFY = 29,
    PARAM_SIZE = 30,
    PARAM_ZBUFFER = 31,
    PARAM_TEXTURE = 32,
    PARAM_RECT = 33,
    PARAM_HOTSPOT = 34,
    PARAM_BLENDMODE = 35,
    PARAM_COLOR = 36,
    PARAM_ZORDER = 37,
    PARAM_FLIP = 38,
    PARAM_SCALE = 39,
    PARAM_PROPORTION = 40,
    PARAM_ROTATION = 41,
    PARAM_FRAMES = 42,
    PARAM_FPS = 43,
    PARAM_MODE = 44,
    PARAM_TRACKING = 45,
    PARAM_SPACING = 46,
    PARAM_SPRITE = 47,
    PARAM_MESH = 48,

    VALUE_COLORMUL = 51,
    VALUE_COLORADD = 52,
    VALUE_ALPHABLEND = 53,
    VALUE_ALPHAADD = 54,
    VALUE_ZWRITE = 55,
    VALUE_NOZWRITE = 56,
    VALUE_FORWARD = 57,
    VALUE_REVERSE = 58,
    VALUE_PINGPONG = 59,
    VALUE_NOPINGPONG = 60,
    VALUE_LOOP = 61,
    VALUE_NOLOOP = 62,
    VALUE_CIRCLE = 63,
    VALUE_RECT = 64,
    VALUE_ALPHA = 65,
};

inline bool IsScriptCommand(int token) { return token >= CMD_INCLUDE && token <= CMD_STRINGTABLE; }
inline bool IsScriptParameter(int token) { return token >= PARAM_FILENAME && token <= PARAM_MESH; }

class ScriptLexer {
public:
    // The text must stay alive and unchanged while the lexer reads it and
    // must end with a NUL character. Reports go to the engine's log (none
    // when engine is null).
    ScriptLexer(Engine* engine, const wchar_t* scriptName, const wchar_t* text);

    // Reads the next token and returns its class (TOKEN_END at the end, again
    // and again).
    int Next();
    // Moves the read position back to the start of the current token, so the
    // next Next() reads it again.
    void PutBack();

    int Token() const { return token_; }
    const wchar_t* Text() const { return text_; }
    const wchar_t* ScriptName() const { return scriptName_; }
    int Line() const { return line_; }

    // Value conversions of the current token's text.
    int32_t TextAsInt() const;       // C decimal conversion: leading digits, 0 when none
    float TextAsFloat() const;       // C floating-point conversion
    bool TextAsBool() const;         // true when the text starts with "t" or "T"
    uint32_t TextAsColor() const;    // every character a hex digit (others count as 15)

    // Reads a separator token (normally "=" or ","), then a value token; the
    // value is the current token afterwards.
    void NextValue();

    // Logs "<script>, line <n>: <first>'<token>'<second>" ("<EOF>" for an
    // empty token text).
    void Report(const wchar_t* first, const wchar_t* second) const;

private:
    void SkipBlanks();

    Engine* engine_;
    const wchar_t* source_;
    const wchar_t* pos_;
    const wchar_t* tokenStart_;
    int token_ = TOKEN_END;
    wchar_t text_[SCRIPT_TOKEN_CHARS] = {};
    wchar_t scriptName_[SCRIPT_NAME_CHARS] = {};
    int line_ = 1;
};
