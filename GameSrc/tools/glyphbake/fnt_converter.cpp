// fnt_converter.cpp — the line-by-line conversion of a .fnt description.
#include "fnt_converter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace glyphbake {
namespace {

constexpr int kSpaceFoldPasses = 5;  // 2^5: runs of up to 32 spaces become one

// Changes just A to Z; other bytes, such as those of UTF-8 names, pass through.
void LowerAscii(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// Removes and returns the text before the first space (all of it when there
// is none). A double-quoted part does not end at a space, so quoted file
// names with spaces stay whole.
std::string TakeWord(std::string& rest) {
    bool quoted = false;
    size_t end = 0;
    for (; end < rest.size(); ++end) {
        if (rest[end] == '"') quoted = !quoted;
        else if (rest[end] == ' ' && !quoted) break;
    }
    std::string word = rest.substr(0, end);
    // Takes the separating space along with the word, so rest begins at the next one.
    rest.erase(0, end < rest.size() ? end + 1 : end);
    return word;
}

// The text after the first '=', or an empty string when there is none; quotes are kept.
std::string ValueOf(const std::string& pair) {
    const size_t equals = pair.find('=');
    return equals == std::string::npos ? std::string() : pair.substr(equals + 1);
}

}  // namespace

FntConverter::FntConverter(std::istream& in, std::ostream& out, std::ostream& console)
    : in_(in), console_(console), writer_(out) {}

// Trims bytes below 33 at both ends, which includes the carriage return of Windows line ends. Runs
// of spaces are folded because TakeWord would return an empty word between two spaces, and
// NextPair reports that as a missing pair.
std::string FntConverter::CleanLine(const std::string& line) {
    size_t begin = 0;
    size_t end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) < 33) ++begin;
    while (end > begin && static_cast<unsigned char>(line[end - 1]) < 33) --end;
    std::string text = line.substr(begin, end - begin);
    // A pass turns each pair of spaces into one: 5 become 3, then 2, then 1.
    for (int pass = 0; pass < kSpaceFoldPasses; ++pass) {
        std::string folded;
        folded.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            folded += text[i];
            if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
        }
        text.swap(folded);
    }
    return text;
}

void FntConverter::Run() {
    std::string line;
    while (std::getline(in_, line)) {
        // Counted before converting, so that Fail names the line at hand.
        ++lineNumber_;
        ConvertLine(line);
        if (writer_.Failed()) Fail("cannot write the output file");
    }
    // getline also stops on a read error; without this check a cut-off input would pass for a
    // complete one.
    if (in_.bad()) Fail("cannot read the input file");
}

void FntConverter::ConvertLine(std::string line) {
    std::string rest = CleanLine(line);
    std::string kind = TakeWord(rest);
    LowerAscii(kind);
    if (kind == "common") ConvertCommon(rest);
    else if (kind == "page") ConvertPage(rest);
    else if (kind == "chars") ConvertChars(rest);
    else if (kind == "char") ConvertChar(rest);
    // "info", "kerning", "kernings" and anything else carry nothing for the game.
}

void FntConverter::ConvertCommon(std::string& rest) {
    int32_t values[kCommonPairs];
    // Pairs are taken by position and their keys are not compared. Those that are not written must
    // still be integers.
    for (int32_t& value : values) value = IntegerValue(NextPair(rest, "common"));
    writer_.WriteInt(values[0]);                // line height
    writer_.WriteInt(values[kCommonPairs - 1]);  // page count
}

void FntConverter::ConvertPage(std::string& rest) {
    NextPair(rest, "page");  // the page id: pages are written in their order
    std::string pair = NextPair(rest, "page");
    // Page names go out in lower case.
    LowerAscii(pair);
    std::string name = ValueOf(pair);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    if (name.size() > kMaxPageNameBytes)
        Fail("page file name longer than " + std::to_string(kMaxPageNameBytes) + " bytes");
    // The length goes first because the name has no terminator.
    writer_.WriteInt(static_cast<int32_t>(name.size()));
    writer_.WriteBytes(name);
}

void FntConverter::ConvertChars(const std::string& rest) {
    const size_t equals = rest.find('=');
    const std::string count = equals == std::string::npos ? std::string() : rest.substr(equals + 1);
    // The key is put back so that an error message shows a full pair; a missing count arrives as
    // an empty value and fails.
    writer_.WriteInt(IntegerValue("count=" + count));
    console_ << "chars count=" << count << '\n';
}

void FntConverter::ConvertChar(std::string& rest) {
    int32_t values[kCharFields];
    // The whole record is read before any of it is written, so a bad field leaves no partial
    // record.
    for (int32_t& value : values) value = IntegerValue(NextPair(rest, "char"));
    for (int32_t value : values) writer_.WriteInt(value);
}

// Takes the next pair off rest in lower case; an empty word means the line has run out of pairs.
std::string FntConverter::NextPair(std::string& rest, const char* lineKind) {
    std::string pair = TakeWord(rest);
    if (pair.empty()) Fail(std::string("too few key=value pairs on the \"") + lineKind + "\" line");
    LowerAscii(pair);
    return pair;
}

int32_t FntConverter::IntegerValue(const std::string& pair) {
    const std::string value = ValueOf(pair);
    const char* text = value.c_str();
    char* end = nullptr;
    errno = 0;
    const long long number = value.empty() ? 0 : std::strtoll(text, &end, 10);
    // strtoll would skip leading white space, so the characters are checked separately. Misplaced
    // signs such as 1-2 pass this test but stop strtoll early, which the *end check catches.
    const bool digitsOnly = !value.empty() && value.find_first_not_of("+-0123456789") == std::string::npos;
    // ERANGE covers values beyond long long, the limits those beyond 32 bits, such as 2147483648.
    if (!digitsOnly || end == nullptr || *end != '\0' || errno == ERANGE || number < INT32_MIN ||
        number > INT32_MAX) {
        Fail("\"" + pair + "\": the value is not a decimal integer");
    }
    return static_cast<int32_t>(number);
}

// Throws, so it does not return and Run ends at the first error; output already written stays in
// the stream.
void FntConverter::Fail(const std::string& message) const {
    throw ConversionError("line " + std::to_string(lineNumber_) + ": " + message);
}

}  // namespace glyphbake
