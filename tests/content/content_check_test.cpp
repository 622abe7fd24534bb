// content_check_test.cpp — the built content against what the game asks for:
// the resource script parses, every file it names exists, every resource name
// and file the game's code requests (by string) is declared and present, every
// text key has a text, the fonts find their pages, and a scripted run of the
// game logs no missing resource. Names whose content is not made yet are
// listed in content/pending.txt and accepted as missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tinyxml2.h>

#include "engine/xml_text.h"
#include <vector>

#include "content_files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

using namespace content;

// An unset variable reads as an empty string, so the result can be compared without a null check.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// ---- what the game's code requests -----------------------------------------------

struct Requests {
    // Sets, so a name used in many places is checked and reported once. Names and files may still
    // hold format marks such as "%d" or "%s"; the tests decide what to do with those.
    std::set<std::string> names;      // resource names
    std::set<std::string> files;      // disk files under the program folder
    std::set<std::string> textKeys;   // keys of the text table
};

// Turns the text of a C++ literal into the characters it stands for by dropping each backslash and
// keeping what follows: resource\\Data becomes resource\Data. Letter escapes are not translated,
// so \n becomes a plain n.
std::string Unescape(const std::string& literal) {
    std::string out;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) ++i;
        out += literal[i];
    }
    return out;
}

// Finds requests by pattern in the source text, without compiling it. Two ways add to the names:
// any literal shaped like a resource name, wherever it stands, and the first argument of a Get
// call, whatever its shape. A name put together at run time is seen only as its format string.
Requests ScanGameSources(const fs::path& sourceDir) {
    Requests requests;
    // Group 1 is the text between the quotes. A backslash is matched together with the character
    // after it, so an escaped quote does not end the literal.
    static const std::regex literal(R"re(L?"((?:[^"\\]|\\.)*)")re");
    // The whole literal must fit: a letter first, then a kind suffix with an optional number or
    // "%d", as in "mill_tex_%d", or a name starting with "music_".
    static const std::regex resourceName(R"(^[A-Za-z][A-Za-z0-9_%]*_(tex|snd|xml|par|spr)(_[0-9%d]+)?$|^music_[a-z0-9_%]+$)");
    // Catches names without a kind suffix, such as font names. Group 1 is the kind of the call, so
    // the name is group 2.
    static const std::regex lookup(R"re(\bGet(Font|Sprite|Particles|Texture|SoundEffect|Stream|FileData|Animation|Music)\s*\(\s*L?"([^"]+)")re");
    static const std::regex textKey(R"re(\bGetText\s*\(\s*L?"([^"]+)")re");
    for (const char* folder : {"GameSrc/game/shell", "GameSrc/game/level", "GameSrc/game/screens"}) {
        if (!fs::exists(sourceDir / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(sourceDir / folder)) {
            const std::string ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = ReadFile(entry.path());
            // The iterators point into the string they search, so the file's text is kept in a
            // variable that outlives the loops.
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                const std::string text = Unescape((*it)[1]);
                if (std::regex_match(text, resourceName)) requests.names.insert(text);
                // A prefix test, made after unescaping, so the single backslash matches what the
                // source writes as two.
                if (text.rfind("resource\\", 0) == 0) requests.files.insert(text);
            }
            for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it)
                requests.names.insert(Unescape((*it)[2]));
            for (std::sregex_iterator it(code.begin(), code.end(), textKey), end; it != end; ++it)
                requests.textKeys.insert(Unescape((*it)[1]));
        }
    }
    return requests;
}

// Each line is taken whole as one name and later compared exactly, so stray spaces would keep it
// from matching. Empty lines and lines starting with '#' are skipped.
std::set<std::string> ReadPending(const fs::path& sourceDir) {
    std::set<std::string> pending;
    std::istringstream lines(ReadFile(sourceDir / "content/pending.txt"));
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '#') pending.insert(line);
    return pending;
}

// A requested name with "%d" (formatted by the game) as a pattern over names.
std::regex PatternOf(const std::string& name) {
    std::string pattern;
    for (size_t i = 0; i < name.size(); ++i) {
        // The mark becomes one or more digits, and the extra step passes its 'd': "crop_%d_tex"
        // gives crop_[0-9]+_tex.
        if (name.compare(i, 2, "%d") == 0) {
            pattern += "[0-9]+";
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '_') {
            // Letters and digits go in bare, because a backslash would give some of them a meaning
            // of their own, as in \d.
            pattern += name[i];
        } else {
            // Everything else is escaped, so a '.' in a name matches only a '.'.
            pattern += std::string("\\") + name[i];
        }
    }
    return std::regex(pattern);
}

class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        dist = DistFolder();
        source = SourceFolder();
        if (!fs::exists(dist / "resource")) {
            // A missing folder is an error only when the build claims to have made the content; a
            // tree configured without it skips these tests.
            ASSERT_NE(Env("FURROWLY_CONTENT_BUILT"), "1") << "the build makes content, but " << dist << " has none";
            GTEST_SKIP() << "no built content in " << dist << " (configured without content)";
        }
        ASSERT_TRUE(fs::exists(source / "content")) << "source folder not found: " << source;
        std::set<std::string> seen;
        ReadScript(dist, "resource\\resource.res", script, seen);
        pending = ReadPending(source);
    }

    fs::path dist, source;
    Script script;
    std::set<std::string> pending;
};

TEST_F(ContentCheck, ScriptParsesWithoutProblems) {
    for (const std::string& problem : script.problems) ADD_FAILURE() << problem;
    // An almost empty script would let the loops in the other tests pass without checking much.
    EXPECT_GT(script.declarations.size(), 50u);  // the shell alone declares about a hundred
}

TEST_F(ContentCheck, EveryFileTheScriptNamesExists) {
    for (const Declaration& d : script.declarations) {
        // These kinds name no file of their own. Those that draw from a texture are checked
        // through it in the next test.
        if (d.kind == "Sprite" || d.kind == "Animation" || d.kind == "Distortion" || d.kind == "Target") continue;
        ASSERT_FALSE(d.file.empty()) << d.kind << " " << d.name << " has no filename";
        EXPECT_TRUE(fs::is_regular_file(OnDisk(dist, d.file))) << d.kind << " " << d.name << ": " << d.file;
    }
}

TEST_F(ContentCheck, SpritesAndParticlesReferToDeclaredResources) {
    for (const Declaration& d : script.declarations) {
        if (d.kind == "Sprite" || d.kind == "Animation" || d.kind == "Distortion") {
            // The lookup is by kind and name, so a sprite that happens to have the same name does
            // not count as the texture.
            EXPECT_TRUE(script.Find("Texture", d.texture)) << d.name << " uses undeclared texture '" << d.texture << "'";
        }
        // A particle needs only its sprite checked here, because that sprite's texture is checked
        // when the loop reaches the sprite.
        if (d.kind == "Particle") {
            EXPECT_TRUE(script.Find("Sprite", d.sprite)) << d.name << " uses undeclared sprite '" << d.sprite << "'";
        }
    }
}

TEST_F(ContentCheck, EveryNameTheGameRequestsIsDeclared) {
    const Requests requests = ScanGameSources(source);
    for (const std::string& name : requests.names) {
        if (name.find("%s") != std::string::npos) continue;  // built from data documents
        if (pending.count(name)) continue;
        if (name.find("%d") != std::string::npos) {
            const std::regex pattern = PatternOf(name);
            bool any = false;
            // One declared name that fits is enough. This shows that the family exists, not that
            // every number the game may ask for is there.
            for (const std::string& declared : script.names) any = any || std::regex_match(declared, pattern);
            EXPECT_TRUE(any) << "no declared name matches the requested pattern " << name;
        } else {
            EXPECT_TRUE(script.names.count(name)) << "requested but not declared: " << name;
        }
    }
    // The pending list may only excuse what is really missing: once a name is declared, its entry
    // there makes the test fail until it is removed.
    for (const std::string& name : pending)
        EXPECT_FALSE(script.names.count(name)) << name << " is made now: remove it from content/pending.txt";
}

TEST_F(ContentCheck, EveryFileTheGameOpensByPathExists) {
    const Requests requests = ScanGameSources(source);
    for (const std::string& file : requests.files) {
        // A path with a format mark names no single file, so it can't be looked up.
        if (file.find('%') != std::string::npos || pending.count(file)) continue;
        // Every collected path starts with "resource\", so it is never empty and back() is valid.
        if (file.back() == '\\') {  // a folder of files named from data (the buildings' work sounds)
            EXPECT_TRUE(fs::is_directory(OnDisk(dist, file))) << "the game opens files in " << file;
            continue;
        }
        EXPECT_TRUE(fs::is_regular_file(OnDisk(dist, file))) << "the game opens " << file;
    }
    // This picture lies beside the game and not under the resource folder, so the prefix test of
    // the source scan does not collect it.
    EXPECT_TRUE(fs::is_regular_file(dist / "Datalogo.png"));
}

TEST_F(ContentCheck, EveryTextKeyHasAnEnglishText) {
    const Declaration* lang = script.Find("Resource", "lang_xml");
    ASSERT_TRUE(lang);
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(OnDisk(dist, lang->file).string().c_str()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    std::map<std::string, std::string> texts;
    // The items are top-level siblings with no root element around them, so the walk starts at the
    // document itself.
    for (tinyxml2::XMLElement* item = document.FirstChildElement("Itm"); item; item = item->NextSiblingElement("Itm")) {
        const char* name = item->Attribute("Name");
        const char* text = item->Attribute("Text");
        ASSERT_TRUE(name && text) << "an Itm without Name or Text";
        EXPECT_FALSE(std::string(text).empty()) << name << " has an empty text";
        // The length is counted after conversion to wide characters: an accented letter takes two
        // bytes in UTF-8 but counts once.
        EXPECT_LT(platform::Utf8ToWide(text).size(), 400u) << name << " is too long for the text table";
        texts[name] = text;
    }
    for (const std::string& key : ScanGameSources(source).textKeys)
        EXPECT_TRUE(texts.count(key)) << "the game shows text key " << key << " but lang_xml has no text for it";
    // The shell's own keys, whether or not the code naming them is written yet.
    for (const char* key : {"Menu", "Hint", "Exit_msg", "Exit_msg_ingame", "Restart_level", "To_map",
                            "No_windowed_mode", "Sound_card_disabled"})
        EXPECT_TRUE(texts.count(key)) << key;
}

// The frame counts the game's animations play, for the frames documents that
// exist: at least this many "frame" elements, and as many as "NumFrames" says.
TEST_F(ContentCheck, FramesDocumentsHoldTheFramesTheirAnimationsPlay) {
    // The minimum for documents with a known animation length; an entry here overrides the general
    // minimum chosen below.
    const std::map<std::string, int> needed = {
        {"gardener_wait_walk_xml", 200}, {"gardener_put_pick_xml", 25}, {"worker_walk_xml", 99},
        {"mm_buttons_anim_xml", 60},     {"gg_buttons_anim_xml", 37},   {"help_builds1_xml", 75},
        {"help_builds2_xml", 24},        {"authors_anim_xml", 55},      {"end_level_medal_xml", 11}};
    const std::set<std::string> crops = {"tomato", "chilli", "corn", "grape", "salad", "clover",
                                         "wheat", "tea", "flowers", "sunflower", "cane", "cacao",
                                         "coffee", "agave", "firtree", "grass", "flax"};
    int checked = 0;
    for (const Declaration& d : script.declarations) {
        // Frames documents are plain resources, told apart from others only by the folder in their
        // path.
        if (d.kind != "Resource" || d.file.find("\\Frames\\") == std::string::npos) continue;
        const std::string stem = d.name.substr(0, d.name.size() - 4);  // without "_xml"
        // The stem picks the minimum: "tomato_xml" gives "tomato", a crop, so 26 frames; a name in
        // neither list needs just one.
        int minimum = crops.count(stem) ? 26 : 1;  // crops: three growth steps and the ripe loop, frames 0..25
        if (needed.count(d.name)) minimum = needed.at(d.name);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile(OnDisk(dist, d.file).string().c_str()), tinyxml2::XML_SUCCESS) << d.file;
        const tinyxml2::XMLElement* root = document.FirstChildElement("Frames");
        ASSERT_TRUE(root) << d.file << " has no Frames element";
        // Starts at -1, which no count of elements can equal, so a missing NumFrames also fails
        // the comparison below.
        int declaredCount = -1, frames = 0;
        EXPECT_TRUE(QueryIntAttribute(root, "NumFrames", &declaredCount)) << d.file;
        for (const tinyxml2::XMLElement* f = root->FirstChildElement("frame"); f; f = f->NextSiblingElement("frame")) ++frames;
        EXPECT_EQ(frames, declaredCount) << d.file;
        EXPECT_GE(frames, minimum) << d.name;
        ++checked;
    }
    // Guards against a changed folder name or path style that would make the filter above pass
    // over everything.
    EXPECT_GE(checked, 20) << "the crops, the gardener and the menus have frames documents";
}

// Reads the page names of a .bmf font (little-endian int32 fields).
std::vector<std::string> BmfPages(const std::string& bytes, int* glyphCount, int* firstGlyph) {
    // The read position is shared with the lambda below: each call moves it on by four bytes, so
    // the calls must follow the order of the fields in the file.
    size_t at = 0;
    auto int32 = [&]() {
        // A file that ends too early throws, and the font test turns that into a failure naming
        // the font.
        if (at + 4 > bytes.size()) throw std::runtime_error("short file");
        // Each byte is made unsigned first, or one above 0x7F could spread its sign over the
        // higher bits. The last is widened to uint32_t because shifting it by 24 could reach the
        // sign bit of an int. Bytes 5F 00 00 00 give 95.
        uint32_t v = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
                     static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
        at += 4;
        return static_cast<int32_t>(v);
    };
    std::vector<std::string> pages;
    int32();  // line height (the converter writes no header)
    const int pageCount = int32();
    for (int p = 0; p < pageCount; ++p) {
        const int length = int32();
        // Page names are stored as a length and then the characters, with no end mark, so the
        // position must be moved on by that length.
        pages.push_back(bytes.substr(at, length));
        at += length;
    }
    *glyphCount = int32();
    *firstGlyph = *glyphCount > 0 ? int32() : -1;
    // Reading stops after the first field of the first glyph, its character code; with no glyphs
    // the code is reported as -1, which can't pass for '?'.
    return pages;
}

TEST_F(ContentCheck, FontsFindTheirPagesAndAFallbackGlyph) {
    int fonts = 0;
    for (const Declaration& d : script.declarations) {
        if (d.kind != "Font") continue;
        ++fonts;
        const fs::path file = OnDisk(dist, d.file);
        ASSERT_TRUE(fs::is_regular_file(file)) << d.file;
        int glyphs = 0, first = 0;
        std::vector<std::string> pages;
        // Catches the exception of a file that is cut short, so the failure names the font.
        ASSERT_NO_THROW(pages = BmfPages(ReadFile(file), &glyphs, &first)) << d.file;
        ASSERT_FALSE(pages.empty()) << d.file;
        for (const std::string& page : pages)
            EXPECT_TRUE(fs::is_regular_file(file.parent_path() / page)) << d.name << " page " << page;
        // Printable ASCII runs from 32 to 126, which is 95 characters.
        EXPECT_GE(glyphs, 95) << d.name << " lacks printable ASCII";
        EXPECT_EQ(first, '?') << d.name << ": glyph 0, drawn for characters the font lacks, should be '?'";
    }
    EXPECT_EQ(fonts, 6);
}

// The log is UTF-16; the messages checked here are ASCII.
std::vector<std::string> LogLines(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    std::string text;
    size_t zeros = 0;
    for (size_t i = 1; i < bytes.size(); i += 2) zeros += bytes[i] == 0;
    // Decides the encoding from the text itself. In UTF-16 with mostly ASCII, nearly every odd
    // byte is zero; more than a quarter of them is taken as proof. With 800 bytes there are 400
    // odd ones, and over 100 zeros make it wide.
    const bool wide = bytes.size() > 1 && zeros * 2 > bytes.size() / 4;
    // Wide text is read by its low bytes alone. The condition below drops zeros and the bytes of a
    // byte order mark.
    for (size_t i = 0; i < bytes.size(); i += wide ? 2 : 1)
        if (bytes[i] != '\0' && static_cast<unsigned char>(bytes[i]) != 0xFF && static_cast<unsigned char>(bytes[i]) != 0xFE)
            text += bytes[i];
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // A '\r' left at the end would become part of a resource name and keep it from matching
        // the pending list.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ContentCheck, ScriptedRunLogsNoMissingResource) {
    const fs::path game = dist / "game";
    ASSERT_TRUE(fs::is_regular_file(game)) << "the game is not built";
    // The game writes its log and ini into its own folder: run a copy in a
    // folder of its own that sees the built content through links.
    const fs::path folder = fs::temp_directory_path() / ("furrowly_content_run_" + std::to_string(::getpid()));
    // The process number keeps runs at the same time apart; a folder left by an earlier process
    // with the same number is cleared first.
    fs::remove_all(folder);
    fs::create_directories(folder / "profiles");
    fs::copy_file(game, folder / "game");
    // The link targets are absolute, since relative ones would be looked up from the new folder.
    fs::create_directory_symlink(fs::absolute(dist / "resource"), folder / "resource");
    fs::create_symlink(fs::absolute(dist / "Datalogo.png"), folder / "Datalogo.png");
    // The game ends by itself after 600 frames; the timeout turns a hang into a non-zero status.
    // The video and audio drivers fall back to ones that need no screen or sound device, unless
    // the environment already names others.
    const std::string command = "cd '" + folder.string() +
                                "' && SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "
                                "timeout 240 ./game --virtual-clock --frames 600 --profile-dir profiles "
                                "> run.out 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << ReadFile(folder / "run.out");
    // Stops here if there is no log, as the loop below would have no lines to complain about.
    ASSERT_TRUE(fs::exists(folder / "game.log"));
    for (const std::string& line : LogLines(folder / "game.log")) {
        // The bare "Can't load" must come last: it is also the start of the marker before it, and
        // tried first it would leave " resource: " in front of the name. The break keeps a line
        // from being judged twice.
        for (const char* marker : {"Can't find resource: ", "Can't load resource: ", "Can't load"}) {
            const size_t at = line.find(marker);
            if (at == std::string::npos) continue;
            const std::string name = line.substr(at + std::string(marker).size());
            EXPECT_TRUE(pending.count(name)) << "game.log: " << line;
            break;
        }
        // Text files read from disk report "Font '<path>' not found." when missing.
        if (line.find("' not found.") != std::string::npos) {
            bool listed = false;
            for (const std::string& name : pending) {
                // Only the part after the last backslash is compared, so the folders in the logged
                // path don't matter. With no backslash, npos + 1 is 0 and the whole name is kept.
                const std::string file = name.substr(name.find_last_of('\\') + 1);
                // Only pending entries that are file paths may excuse this message:
                // resource\Data\a.txt accepts a line with "a.txt' not found."
                listed = listed || (name.rfind("resource\\", 0) == 0 && line.find(file + "' not found.") != std::string::npos);
            }
            EXPECT_TRUE(listed) << "game.log: " << line;
        }
    }
    // Removes the links themselves, not the built content they point to.
    fs::remove_all(folder);
}

}  // namespace
