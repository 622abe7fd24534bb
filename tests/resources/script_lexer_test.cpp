// The resource-script lexer: token classes, keyword prefixes, numbers and
// colours, quoted words, comments, line counting and long tokens.
#include "engine/script_lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::pair<int, std::wstring>>;

// Every token up to the end (the end itself not included).
Tokens Lex(const std::wstring& text) {
    ScriptLexer lexer(nullptr, L"test.res", text.c_str());
    Tokens tokens;
    while (lexer.Next() != TOKEN_END) tokens.emplace_back(lexer.Token(), lexer.Text());
    return tokens;
}

}  // namespace

TEST(ScriptLexer, TokenClassesAndKeywordPrefixes) {
    struct Case {
        const wchar_t* text;
        Tokens expected;
    } cases[] = {
        // A word that starts with a keyword is the keyword and the rest.
        {L"Texture1", {{CMD_TEXTURE, L"Texture"}, {TOKEN_NUMBER, L"1"}}},
        {L"Texture bg", {{CMD_TEXTURE, L"Texture"}, {TOKEN_WORD, L"bg"}}},
        {L"spritex fps_x", {{PARAM_SPRITE, L"sprite"}, {TOKEN_WORD, L"x"}, {PARAM_FPS, L"fps"}, {TOKEN_WORD, L"_x"}}},
        {L"Sprite sprite SPRITE", {{CMD_SPRITE, L"Sprite"}, {PARAM_SPRITE, L"sprite"}, {TOKEN_WORD, L"SPRITE"}}},
        {L"StringTable Stream", {{CMD_STRINGTABLE, L"StringTable"}, {CMD_STREAM, L"Stream"}}},
        {L"true false TRUE truex",
         {{TOKEN_BOOL, L"true"}, {TOKEN_BOOL, L"false"}, {TOKEN_WORD, L"TRUE"}, {TOKEN_BOOL, L"true"}, {TOKEN_WORD, L"x"}}},
        // Values: ALPHABLEND and ALPHAADD come before ALPHA in the table.
        {L"ALPHABLEND ALPHAADD ALPHA NOLOOP LOOP RECT rect",
         {{VALUE_ALPHABLEND, L"ALPHABLEND"}, {VALUE_ALPHAADD, L"ALPHAADD"}, {VALUE_ALPHA, L"ALPHA"},
          {VALUE_NOLOOP, L"NOLOOP"}, {VALUE_LOOP, L"LOOP"}, {VALUE_RECT, L"RECT"}, {PARAM_RECT, L"rect"}}},
        // Punctuation splits words; no blank is needed around it.
        {L"a,b:c=d{e}",
         {{TOKEN_WORD, L"a"}, {TOKEN_COMMA, L","}, {TOKEN_WORD, L"b"}, {TOKEN_COLON, L":"}, {TOKEN_WORD, L"c"},
          {TOKEN_EQUALS, L"="}, {TOKEN_WORD, L"d"}, {TOKEN_OPEN_BLOCK, L"{"}, {TOKEN_WORD, L"e"},
          {TOKEN_CLOSE_BLOCK, L"}"}}},
        // Numbers take digits, "." and "-"; hex letters after them make a word.
        {L"-1.5 .25 12-3 80FFFFFF 1A2B",
         {{TOKEN_NUMBER, L"-1.5"}, {TOKEN_NUMBER, L".25"}, {TOKEN_NUMBER, L"12-3"}, {TOKEN_WORD, L"80FFFFFF"},
          {TOKEN_WORD, L"1A"}, {TOKEN_WORD, L"2B"}}},
        {L"FFFF0000 ff00aa", {{TOKEN_WORD, L"FFFF0000"}, {TOKEN_WORD, L"ff00aa"}}},
        {L"80FF0000", {{TOKEN_WORD, L"80FF"}, {TOKEN_NUMBER, L"0000"}}},  // letters must follow the last digit
        // Quoted words keep blanks and punctuation and stop at the line end.
        {L"\"Textures\\a b.png\" \"x{y}=z\"", {{TOKEN_WORD, L"Textures\\a b.png"}, {TOKEN_WORD, L"x{y}=z"}}},
        {L"\"open\nnext", {{TOKEN_WORD, L"open"}, {TOKEN_WORD, L"next"}}},
        // Comments run to the line end; a ";" inside a word is part of it.
        {L"; Texture\nfilename ; = x\nab;c", {{PARAM_FILENAME, L"filename"}, {TOKEN_WORD, L"ab;c"}}},
        {L"", {}},
        {L" \t\r\n ; only a comment", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lex(c.text), c.expected) << "text: " << std::string(c.text, c.text + std::wcslen(c.text));
}

TEST(ScriptLexer, LinesPutBackAndTheEnd) {
    const wchar_t* text = L"a\n\nb ; note\r\n\"c\nd";
    ScriptLexer lexer(nullptr, L"lines.res", text);
    std::vector<int> lines;
    while (lexer.Next() != TOKEN_END) lines.push_back(lexer.Line());
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(lexer.Next(), TOKEN_END) << "the end stays the end";
    EXPECT_STREQ(lexer.Text(), L"");

    // Putting a token back reads it again, quoted or not, without counting lines twice.
    ScriptLexer again(nullptr, L"again.res", L"\"quoted word\"\nTexture");
    ASSERT_EQ(again.Next(), TOKEN_WORD);
    again.PutBack();
    ASSERT_EQ(again.Next(), TOKEN_WORD);
    EXPECT_STREQ(again.Text(), L"quoted word");
    ASSERT_EQ(again.Next(), CMD_TEXTURE);
    again.PutBack();
    EXPECT_EQ(again.Next(), CMD_TEXTURE);
    EXPECT_EQ(again.Line(), 2);
}

TEST(ScriptLexer, ValueConversions) {
    struct Case {
        const wchar_t* text;
        int32_t integer;
        float real;
        bool flag;
        uint32_t color;
    } cases[] = {
        {L"FFFF0000", 0, 0.0f, false, 0xFFFF0000u},
        {L"80FFFFFF", 80, 80.0f, false, 0x80FFFFFFu},
        {L"12abc", 12, 12.0f, false, 0x12ABCu},
        {L"-7", -7, -7.0f, false, 0xF7u},  // "-" counts as 15
        {L"2.5", 2, 2.5f, false, 0x2F5u},
        {L"true", 0, 0.0f, true, 0xFFFEu},
        {L"Tx", 0, 0.0f, true, 0xFFu},
        {L"99999999999", INT32_MAX, 99999999999.0f, false, 0x99999999u},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        ScriptLexer lexer(nullptr, L"values.res", text.c_str());
        lexer.Next();
        EXPECT_EQ(lexer.TextAsInt(), c.integer) << text.size();
        EXPECT_FLOAT_EQ(lexer.TextAsFloat(), c.real);
        EXPECT_EQ(lexer.TextAsBool(), c.flag);
        EXPECT_EQ(lexer.TextAsColor(), c.color);
    }
}

TEST(ScriptLexer, LongTokensAreCutAndReadPast) {
    std::wstring text = std::wstring(300, L'w') + L" \"" + std::wstring(500, L'q') + L"\" 123" + std::wstring(200, L'4') +
                        L" end";
    ScriptLexer lexer(nullptr, std::wstring(400, L'n').c_str(), text.c_str());
    ASSERT_EQ(lexer.Next(), TOKEN_WORD);
    EXPECT_EQ(std::wstring(lexer.Text()), std::wstring(SCRIPT_TOKEN_CHARS - 1, L'w'));
    ASSERT_EQ(lexer.Next(), TOKEN_WORD);
    EXPECT_EQ(std::wcslen(lexer.Text()), size_t(SCRIPT_TOKEN_CHARS - 1));
    ASSERT_EQ(lexer.Next(), TOKEN_NUMBER);
    EXPECT_EQ(std::wcslen(lexer.Text()), size_t(SCRIPT_TOKEN_CHARS - 1));
    lexer.PutBack();
    EXPECT_EQ(lexer.Next(), TOKEN_NUMBER) << "putting back a cut token returns to its start";
    ASSERT_EQ(lexer.Next(), TOKEN_WORD);
    EXPECT_STREQ(lexer.Text(), L"end");
    EXPECT_EQ(std::wcslen(lexer.ScriptName()), size_t(SCRIPT_NAME_CHARS - 1));
}
