// fnt_converter.h — turns a text font description (.fnt: "info", "common",
// "page", "chars", "char" and other lines of key=value pairs) into a .bmf file.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "bmf_writer.h"

namespace glyphbake {

// A conversion that cannot go on: a value that is not a decimal integer, a
// line with too few pairs, a page name too long for the reader, a write error.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FntConverter {
public:
    // `console` receives the "chars count=" message.
    FntConverter(std::istream& in, std::ostream& out, std::ostream& console);

    // Converts every line; throws ConversionError (with the line number).
    void Run();

    // Line clean-up as the converter does it: trims codes below 33 at both
    // ends and folds runs of up to 32 spaces into one.
    static std::string CleanLine(const std::string& line);

private:
    void ConvertLine(std::string line);
    void ConvertCommon(std::string& rest);
    void ConvertPage(std::string& rest);
    void ConvertChars(const std::string& rest);
    void ConvertChar(std::string& rest);

    std::string NextPair(std::string& rest, const char* lineKind);
    int32_t IntegerValue(const std::string& pair);
    [[noreturn]] void Fail(const std::string& message) const;

    std::istream& in_;
    std::ostream& console_;
    BmfWriter writer_;
    long lineNumber_ = 0;
};

// The reader keeps page names below this many bytes.
inline constexpr size_t kMaxPageNameBytes = 259;
// Values of a "char" line, taken by position.
inline constexpr int kCharFields = 10;
// Pairs read from a "common" line: line height first, page count fifth.
inline constexpr int kCommonPairs = 5;

}  // namespace glyphbake
