// glyphbake, run as a program: the lines it converts, the names it chooses,
// its messages and how it fails.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A run that never starts, because popen fails, keeps these defaults: -1 and no output.
struct RunResult {
    int exitCode = -1;    // -1 when the program did not exit normally (a crash)
    std::string output;   // stdout and stderr together
};

// Without FURROWLY_DIST the path is relative, so it depends on the folder the tests are started
// from.
std::string GlyphbakePath() {
    const char* dist = std::getenv("FURROWLY_DIST");
    return (fs::path(dist ? dist : "../dist") / "glyphbake").string();
}

// Runs glyphbake with the arguments in `folder`; stdin is empty.
RunResult RunGlyphbake(const fs::path& folder, const std::string& args) {
    // The program's path is made absolute here because the shell changes folder first; "../dist"
    // would then be looked up from `folder`. Both paths are quoted against spaces, while `args`
    // stays bare so that the shell splits "Title.fnt other.out" into two arguments.
    const std::string command =
        "cd '" + folder.string() + "' && '" + fs::absolute(GlyphbakePath()).string() + "' " + args + " </dev/null 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk;
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) result.output.append(chunk.data(), got);
    // Closing waits for the shell to end and gives its wait status, so it comes after the output
    // has been read to its end.
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// glyphbake is started on it. An existing file is replaced.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Packs each value as four bytes, lowest first: 1025 (0x401) gives 01 04 00 00 and -5 gives FB FF
// FF FF. The cast to unsigned keeps the shifts of negative values well defined.
std::string Ints(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (int32_t v : values)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF);
    return bytes;
}

}  // namespace

class GlyphbakeTest : public ::testing::Test {
protected:
    // Gives each test an empty folder named after it. Clearing happens before the test, not after,
    // so a run's files stay for inspection yet cannot satisfy the next run's checks. The failed
    // assertion for a missing program also keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GlyphbakePath())) << "build glyphbake first: " << GlyphbakePath();
        folder = fs::absolute(fs::path("glyphbake_work") /
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    fs::path folder;
};

// Each line is converted alone. The shortened keys of the second char line (w, xo, xa) show that
// its values are taken by position, with the eleventh dropped. A page name is lower-cased and
// preceded by its length, 10 for "font_0.png".
TEST_F(GlyphbakeTest, LinesConvertAsTheyShould) {
    struct Case {
        const char* line;
        std::string bytes;
    } cases[] = {
        {"common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1 packed=0", Ints({32, 1})},
        {"page id=0 file=\"Font_0.PNG\"", Ints({10}) + "font_0.png"},
        {"char id=65   x=10 y=20 width=8 height=12 xoffset=0 yoffset=3 xadvance=9 page=0 chnl=15",
         Ints({65, 10, 20, 8, 12, 0, 3, 9, 0, 15})},
        {"  CHAR id=66 x=-1 y=2 w=3 h=4 xo=-5 yo=6 xa=7 p=0 c=15 extra=9\t ", Ints({66, -1, 2, 3, 4, -5, 6, 7, 0, 15})},
        {"chars count=95", Ints({95})},
        {"info face=\"DejaVu Sans\" size=32 bold=0 italic=0 charset=\"\" unicode=1", ""},
        {"kernings count=2", ""},
        {"kerning first=65 second=86 amount=-2", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The CRLF ending also checks that no carriage return reaches the output, for instance at
        // the end of a page name.
        WriteFile(folder / "line.fnt", std::string(c.line) + "\r\n");
        const RunResult run = RunGlyphbake(folder, "line.fnt");
        EXPECT_EQ(run.exitCode, 0) << c.line << "\n" << run.output;
        EXPECT_EQ(ReadFile(folder / "line.bmf"), c.bytes) << c.line;
    }
}

TEST_F(GlyphbakeTest, WholeDescriptionWithMessages) {
    WriteFile(folder / "Title.fnt",
              "info face=\"Arial\" size=16\r\n"
              "common lineHeight=18 base=14 scaleW=128 scaleH=128 pages=2 packed=0\r\n"
              "page id=0 file=\"Title_0.png\"\r\n"
              "page id=1 file=\"title 1.png\"\r\n"
              "chars count=2\r\n"
              "char id=32                              x=0 y=0 width=0 height=0 xoffset=0 yoffset=14 xadvance=4 page=0 chnl=15\r\n"
              "char id=1025 x=1 y=2 width=3 height=4 xoffset=5 yoffset=6 xadvance=7 page=1 chnl=15\r\n"
              "kernings count=0\r\n");
    const RunResult run = RunGlyphbake(folder, "Title.fnt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "Convert \"Title.fnt\" to \"Title.bmf\".\nchars count=2\nEnd.\n");
    // Everything follows without padding: line height 18, 2 pages, each name after its length of
    // 11, the count of 2, then ten integers per char. That makes 12 + 11 + 4 + 11 + 4 + 80 = 122
    // bytes.
    EXPECT_EQ(ReadFile(folder / "Title.bmf"),
              Ints({18, 2, 11}) + "title_0.png" + Ints({11}) + "title 1.png" + Ints({2}) +
                  Ints({32, 0, 0, 0, 0, 0, 14, 4, 0, 15}) + Ints({1025, 1, 2, 3, 4, 5, 6, 7, 1, 15}));

    const RunResult named = RunGlyphbake(folder, "Title.fnt other.out");
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(ReadFile(folder / "other.out"), ReadFile(folder / "Title.bmf"));
}

TEST_F(GlyphbakeTest, LineHeight110IsWrittenWithAHeader) {
    WriteFile(folder / "tall.fnt", "common lineHeight=110 base=90 scaleW=256 scaleH=256 pages=0\nchars count=0\n");
    ASSERT_EQ(RunGlyphbake(folder, "tall.fnt").exitCode, 0);
    // The header is 18 bytes, 6E 00 and sixteen zeros, and the usual integers follow it. The
    // explicit length 2 is needed because a plain C string would stop at the zero byte.
    EXPECT_EQ(ReadFile(folder / "tall.bmf"), std::string("\x6E\x00", 2) + Ints({0, 0, 0, 0}) + Ints({110, 0, 0}));
}

TEST_F(GlyphbakeTest, OutputNamesAndRefusals) {
    WriteFile(folder / "a.fnt.fnt", "chars count=0\n");
    EXPECT_EQ(RunGlyphbake(folder, "a.fnt.fnt").exitCode, 0);
    EXPECT_TRUE(fs::exists(folder / "a.bmf.bmf")) << "every .fnt is replaced";

    // Only ".fnt" in exact case is replaced: the output would be the input.
    const std::string original = "chars count=0\n";
    WriteFile(folder / "Title.FNT", original);
    RunResult same = RunGlyphbake(folder, "Title.FNT");
    EXPECT_NE(same.exitCode, 0);
    EXPECT_NE(same.output.find("is the input file"), std::string::npos) << same.output;
    EXPECT_EQ(ReadFile(folder / "Title.FNT"), original) << "the input is untouched";
    // The second spelling names the same file, so comparing the two arguments as text would not be
    // enough to refuse it.
    same = RunGlyphbake(folder, "Title.FNT ./Title.FNT");
    EXPECT_NE(same.exitCode, 0);
    EXPECT_EQ(ReadFile(folder / "Title.FNT"), original);
}

TEST_F(GlyphbakeTest, MissingInputOrFolderShowsUsageAndWritesNothing) {
    // A folder with a fitting name exists but is no input file, so it must be refused like a
    // missing one.
    fs::create_directories(folder / "fonts.fnt");
    for (const std::string args : {"", "nothing.fnt", "fonts.fnt"}) {
        const RunResult run = RunGlyphbake(folder, args);
        EXPECT_EQ(run.exitCode, 1) << args;
        // The whole output is compared, so the "Convert" message must not appear before the usage
        // text.
        EXPECT_EQ(run.output, "Runefont Convetter\nExample: glyphbake.exe input_file_name [output_file_name]\n") << args;
    }
    EXPECT_FALSE(fs::exists(folder / "nothing.bmf"));
    EXPECT_FALSE(fs::exists(folder / "fonts.bmf"));
}

TEST_F(GlyphbakeTest, ValuesThatAreNotIntegersStopWithAMessage) {
    for (const char* line : {"common lineHeight=3x2 base=1 a=1 b=1 pages=1", "chars count=many",
                             "char id=65 x=1.5 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0 chnl=0",
                             "char id=65 x=1", "common lineHeight=99999999999 a=1 b=1 c=1 pages=1",
                             "char id=65 x= y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0 chnl=0"}) {
        WriteFile(folder / "bad.fnt", std::string("chars count=1\n") + line + "\n");
        const RunResult run = RunGlyphbake(folder, "bad.fnt");
        EXPECT_EQ(run.exitCode, 1) << line << "\n" << run.output;
        EXPECT_NE(run.output.find("glyphbake: bad.fnt: line 2:"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("End."), std::string::npos) << line;
        EXPECT_FALSE(fs::exists(folder / "bad.bmf")) << "no half-written font is left behind";
    }
}
