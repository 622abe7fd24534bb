// comics_document_test.cpp — damaged comics documents are cut to the screen's
// limits and never stop a sequence; and the game's own comics document holds
// every page its sequences show, with pictures the resource script declares.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "screens/comics_fixture.h"

using namespace comics_test;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty string, not an error, so callers have to check for
// empty text themselves.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Without the environment variable the paths are relative to the working directory, so the test
// then has to run from the source root.
fs::path SourceFolder() {
    const char* dir = std::getenv("FURROWLY_SOURCE_DIR");
    return dir ? dir : ".";
}

}  // namespace

TEST_F(ComicsTest, CountsPastTheLimitsAreLeftOut) {
    // One document goes over all three limits at once: too many pages, too many frames on each
    // page and too many captions in each frame.
    const std::vector<PageShape> tooMany(CComics::MAX_PAGES + 3,
                                         PageShape(CComics::MAX_FRAMES + 2, CComics::MAX_CAPTIONS + 5));
    CComics& comics = Make(tooMany);
    // An assertion rather than an expectation, because the lines below index into the first page.
    ASSERT_EQ(comics.pages.size(), static_cast<size_t>(CComics::MAX_PAGES));
    EXPECT_EQ(comics.pages[0].frames.size(), static_cast<size_t>(CComics::MAX_FRAMES));
    EXPECT_EQ(comics.pages[0].frames[0].captions.size(), static_cast<size_t>(CComics::MAX_CAPTIONS));
    // Captions are numbered from 0, so "0.0.15" in last place means the first sixteen were kept
    // and the surplus was dropped from the end. The literal has to change along with MAX_CAPTIONS.
    EXPECT_EQ(comics.pages[0].frames[0].captions.back(), L"0.0.15");
}

TEST_F(ComicsTest, LongNamesAndCaptionsAreCut) {
    const std::string name(100, 'n'), caption(600, 'c');
    CComics& comics = MakeFromText("<Comics texture=\"" + name + "\"><Frame texture=\"" + name +
                                   "\" X=\"5\" Y=\"-7\"><Text>" + caption + "</Text><Text/></Frame></Comics>");
    ASSERT_EQ(comics.pages.size(), 1u);
    EXPECT_EQ(comics.pages[0].texture.size(), CComics::MAX_TEXTURE_CHARS);
    // at() throws when the element is missing, which fails the test instead of reading outside the
    // vector.
    const ComicsFrame& frame = comics.pages[0].frames.at(0);
    EXPECT_EQ(frame.texture.size(), CComics::MAX_TEXTURE_CHARS);
    EXPECT_EQ(frame.captions.at(0).size(), CComics::MAX_CAPTION_CHARS);
    EXPECT_EQ(frame.captions.at(1), L"");  // an empty caption stays a caption
    EXPECT_FLOAT_EQ(frame.x, 5.0f);
    EXPECT_FLOAT_EQ(frame.y, -7.0f);
}

TEST_F(ComicsTest, KindsPastTheDocumentEndAtOnceOrShowWhatThereIs) {
    // A kind is the index of its first page. With two pages, kind 0 shows both, kind 1 only the
    // second, and 16 or -1 finds none.
    const struct {
        const char* document;
        int kind;
        int pageCount;
    } cases[] = {
        {"", 0, 0},
        {"<Page texture=\"a\"/>", 0, 0},  // no "Comics" elements
        {"<Comics texture=\"a\"/><Comics texture=\"b\"/>", 0, 2},
        {"<Comics texture=\"a\"/><Comics texture=\"b\"/>", 16, 0},
        {"<Comics texture=\"a\"/><Comics texture=\"b\"/>", -1, 0},
        {"<Comics texture=\"a\"/><Comics texture=\"b\"/>", 1, 1},
    };
    for (const auto& c : cases) {
        // Each call destroys the previous CComics, so this reference is good for one pass of the
        // loop only.
        CComics& comics = MakeFromText(c.document);
        comics.Start(c.kind);
        EXPECT_EQ(comics.pageCount, c.pageCount) << c.document << " kind " << c.kind;
        EXPECT_EQ(comics.IsDone(), c.pageCount == 0) << c.document << " kind " << c.kind;
        // Nothing is expected of these calls except that they return, even when the sequence has
        // no current page.
        comics.Update(1.0f, 0.0f, 0.0f);
        comics.Click();
        comics.Draw();
        comics.Close();
    }
}

TEST_F(ComicsTest, PagesWithoutFramesAndFramesWithoutCaptionsPassWithOneClick) {
    // Page 0 has no frames, page 1 has a frame without captions and then one with a single
    // caption, and page 2 is empty again.
    CComics& comics = Make({{}, {0, 1}, {}});
    comics.Start(0);
    ASSERT_EQ(comics.pageCount, 3);
    // A page without frames still counts as one stop at frame 0, so the three pages take four
    // clicks.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}};
    for (const auto& [page, frame] : expected) {
        // The fade has to finish first, since a click during it is ignored.
        Settle();
        EXPECT_EQ(comics.page, page);
        EXPECT_EQ(comics.frame, frame);
        comics.Click();
    }
    EXPECT_TRUE(comics.IsDone());
}

// Our document: the seventeen pages, a frame and a caption everywhere, texts
// that fit, frames inside the page, and every picture declared in group 21.
TEST(ComicsContent, OurDocumentFillsEverySequence) {
    const fs::path source = SourceFolder();
    const std::string text = ReadFile(source / "content/resource/Data/XML/Comics.xml");
    ASSERT_FALSE(text.empty()) << "no comics document under " << source;
    CComics comics(text.c_str());
    ASSERT_EQ(comics.pages.size(), 17u);

    const std::string script = ReadFile(source / "content/resource/comics.res");
    std::set<std::wstring> declared;
    // [^}]* can't cross a closing brace, so a texture is never matched with the resgroup of a
    // later block.
    static const std::regex texture(R"re(Texture\s+"([^"]+)"\s*\{[^}]*resgroup\s*=\s*21)re");
    for (std::sregex_iterator it(script.begin(), script.end(), texture), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // Widening char by char is enough for plain ASCII names, and lets them be compared with
        // the document's wide strings.
        declared.insert(std::wstring(name.begin(), name.end()));
    }

    for (size_t p = 0; p < comics.pages.size(); ++p) {
        const ComicsPage& page = comics.pages[p];
        EXPECT_TRUE(declared.count(page.texture)) << "page " << p;
        EXPECT_FALSE(page.frames.empty()) << "page " << p;
        for (const ComicsFrame& frame : page.frames) {
            EXPECT_TRUE(declared.count(frame.texture)) << "page " << p;
            EXPECT_GE(frame.x, 0.0f);
            EXPECT_GE(frame.y, 0.0f);
            // The upper bounds are exclusive: a frame placed exactly at the page's width or height
            // fails.
            EXPECT_LT(frame.x, CComics::PAGE_WIDTH);
            EXPECT_LT(frame.y, CComics::PAGE_HEIGHT);
            EXPECT_FALSE(frame.captions.empty()) << "page " << p;
            for (const std::wstring& caption : frame.captions) {
                EXPECT_FALSE(caption.empty()) << "page " << p;
                // Two lines of the caption box at most, clear of "Click to continue".
                EXPECT_LE(caption.size(), 100u) << "page " << p;
            }
        }
    }
}
