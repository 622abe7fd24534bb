// Resource files: the pack search, the disk fallback, the pack list, paths
// and enumeration. Packs are made here with the standard zip tool.
#include "resource_fixture.h"

#include <set>

namespace {

// A text that deflate really compresses (zip stores tiny files as they are).
std::string Compressible(const std::string& word) {
    std::string text;
    // Two hundred repeats of "furrow " make 1400 bytes with an obvious pattern.
    for (int i = 0; i < 200; ++i) text += word + " ";
    return text;
}

}  // namespace

// Both packs hold the same entry in different case, so the content returned tells which pack
// answered. The search starts with the pack attached last.
TEST_F(ResourceTest, PackAttachedLastWinsAndNamesIgnoreCaseAndSlashes) {
    WriteFile("one/Data/a.png", "first pack");
    WriteFile("two/data/A.PNG", "second pack");
    MakePack("one.zip", "one", "Data", "", "-0");  // stored
    MakePack("two.zip", "two", "data");            // deflated where it helps
    ASSERT_TRUE(engine->Resource_AttachPack(Name("one.zip").c_str()));
    ASSERT_TRUE(engine->Resource_AttachPack(Name("two.zip").c_str()));

    for (const wchar_t* name : {L"DATA\\A.PNG", L"data/a.png", L"Data\\a.png", L"dAtA/A.pNg"}) {
        uint32_t size = 0;
        void* data = engine->Resource_Load(name, &size);
        ASSERT_NE(data, nullptr) << platform::WideToUtf8(name);
        EXPECT_EQ(Take(data, size), "second pack") << platform::WideToUtf8(name);
    }

    // Removing the newer pack uncovers the older one's entry, which was hidden and not replaced.
    engine->Resource_RemovePack(Name("TWO.ZIP").c_str());  // removal ignores case, like attaching
    uint32_t size = 0;
    void* data = engine->Resource_Load(L"data\\a.png", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), "first pack");

    engine->Resource_RemoveAllPacks();
    // The source files lie under the scratch folder, in one/Data and two/data, so the bare name
    // finds nothing on disk either.
    EXPECT_EQ(engine->Resource_Load(L"data\\a.png"), nullptr) << "no pack and no such file on disk";
}

TEST_F(ResourceTest, PacksFromTheZipToolLoadStoredDeflatedAndNestedEntries) {
    const std::string big = Compressible("furrow");
    // On a case-sensitive disk Gfx and gfx are two separate folders; both go into the pack, and
    // lookups must find entries from each whatever case is asked for.
    WriteFile("src/Gfx/Sub/MiXeD.txt", big);
    WriteFile("src/gfx/plain.txt", "tiny");
    WriteFile("src/empty.txt", "");
    // The entries string reaches the shell unquoted, so it is split at the blanks into three
    // names.
    MakePack("mixed.zip", "src", "Gfx gfx empty.txt");
    ASSERT_TRUE(engine->Resource_AttachPack(Name("mixed.zip").c_str()));

    struct Case {
        const wchar_t* name;
        std::string content;
    } cases[] = {
        {L"gfx\\sub\\mixed.TXT", big},
        {L"GFX/SUB/MIXED.TXT", big},
        {L"Gfx/plain.txt", "tiny"},
        {L"empty.txt", ""},
    };
    for (const Case& c : cases) {
        // The starting value matches no entry's length, so the empty file passes only if the load
        // really writes 0.
        uint32_t size = 12345;
        void* data = engine->Resource_Load(c.name, &size);
        ASSERT_NE(data, nullptr) << platform::WideToUtf8(c.name);
        // This has to come before Take, which frees the block. For the empty entry it reads
        // data[0], so even a zero-length result must be a real allocation with its terminator.
        EXPECT_EQ(static_cast<const char*>(data)[size], 0) << "a zero byte follows the data";
        EXPECT_EQ(Take(data, size), c.content) << platform::WideToUtf8(c.name);
    }

    // The UTF-8 variant upper-cases byte by byte and keeps the slashes as they are.
    uint32_t size = 0;
    void* data = engine->Resource_LoadUtf8("gfx/SUB/mixed.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), big);
    // Entry names in the pack use forward slashes, and this variant does not convert backslashes,
    // so the name that works in Resource_Load fails here.
    EXPECT_EQ(engine->Resource_LoadUtf8("gfx\\sub\\mixed.txt"), nullptr);
}

TEST_F(ResourceTest, PasswordProtectedPacks) {
    const std::string big = Compressible("secret");
    WriteFile("plain/doc.txt", "old and readable");
    WriteFile("locked/doc.txt", big);
    // Two bytes gain nothing from deflate and are stored, while the repeated text is deflated, so
    // both ways of reading a protected entry are covered.
    WriteFile("locked/note.txt", "hi");
    MakePack("plain.zip", "plain", "doc.txt");
    MakePack("locked.zip", "locked", "doc.txt note.txt", "s3cret pass");

    // Right password: stored and deflated entries both read.
    ASSERT_TRUE(engine->Resource_AttachPack(Name("locked.zip").c_str(), L"s3cret pass"));
    uint32_t size = 0;
    void* data = engine->Resource_Load(L"DOC.TXT", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), big);
    data = engine->Resource_Load(L"note.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), "hi");
    engine->Resource_RemoveAllPacks();

    // Wrong or missing password: the matching entry fails and ends the search,
    // even though an older pack holds a readable entry of the same name.
    for (const wchar_t* password : {L"wrong", static_cast<const wchar_t*>(nullptr)}) {
        // The order matters: locked.zip is attached last and so is searched first. Only doc.txt
        // also exists in plain.zip; note.txt has no other candidate.
        ASSERT_TRUE(engine->Resource_AttachPack(Name("plain.zip").c_str()));
        ASSERT_TRUE(engine->Resource_AttachPack(Name("locked.zip").c_str(), password));
        for (const wchar_t* name : {L"doc.txt", L"note.txt"}) {
            // A failed load must not write the size, so the marker has to survive.
            uint32_t untouched = 777;
            EXPECT_EQ(engine->Resource_Load(name, &untouched), nullptr) << platform::WideToUtf8(name);
            EXPECT_EQ(untouched, 777u);
            EXPECT_EQ(std::wstring(engine->System_GetErrorMessage()), std::wstring(L"Can't load resource: ") + name);
        }
        // The packs must go before the next password is tried, because attaching a pack that is
        // still in the list is refused.
        engine->Resource_RemoveAllPacks();
    }
}

TEST_F(ResourceTest, DamagedEntryFailsAndBrokenPacksAreRefused) {
    WriteFile("src/a.txt", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    MakePack("good.zip", "src", "a.txt", "", "-0");
    // The raw bytes of this intact pack are cut in half further down.
    std::ifstream in(Native("good.zip"), std::ios::binary);
    std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // A pack whose entry has the loaded name, with one stored byte changed:
    // the entry is found but fails its checksum, and the loose file of the
    // same name must not stand in for it.
    WriteFile("a.txt", "loose file");
    // The scratch folder's name is repeated inside stage, so the entry's path equals what
    // Name("a.txt") gives for the loose file. One name then has two candidates, and the damaged
    // one is met first.
    WriteFile("stage/" + scratch + "/a.txt", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    MakePack("named.zip", "stage", scratch + "/a.txt", "", "-0");
    std::ifstream named(Native("named.zip"), std::ios::binary);
    std::string namedZip((std::istreambuf_iterator<char>(named)), std::istreambuf_iterator<char>());
    // The -0 option stores the data uncompressed, so the run of A's appears literally in the
    // archive. Overwriting one byte keeps every size and offset valid and leaves the recorded
    // checksum describing the old content.
    size_t at = namedZip.find("AAAA");
    ASSERT_NE(at, std::string::npos);
    namedZip[at] = 'C';
    WriteFile("named_damaged.zip", namedZip);
    ASSERT_TRUE(engine->Resource_AttachPack(Name("named_damaged.zip").c_str()));
    uint32_t size = 5;
    EXPECT_EQ(engine->Resource_Load(Name("a.txt").c_str(), &size), nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::wstring(engine->System_GetErrorMessage()), L"Can't load resource: " + Name("a.txt"));
    engine->Resource_RemoveAllPacks();

    // Truncated packs and files that are not zips are refused.
    WriteFile("truncated.zip", zip.substr(0, zip.size() / 2));
    WriteFile("text.zip", "just some text, not an archive");
    WriteFile("empty.zip", "");
    // The name missing.zip was never written, so it covers a file that does not exist.
    for (const char* bad : {"truncated.zip", "text.zip", "empty.zip", "missing.zip"})
        EXPECT_FALSE(engine->Resource_AttachPack(Name(bad).c_str())) << bad;
    // A refused pack must not leave a node in the list; it was emptied above, so it has to be
    // empty still.
    EXPECT_EQ(impl->files.packs, nullptr);
}

TEST_F(ResourceTest, AbsoluteNamesNeverLookIntoPacks) {
    // zip keeps "C:" as a folder name, so the pack holds the entry C:\x.png.
    WriteFile("stage/C:/x.png", "in the pack");
    WriteFile("stage/rel.txt", "relative");
    MakePack("drive.zip", "stage", "C: rel.txt");
    ASSERT_TRUE(engine->Resource_AttachPack(Name("drive.zip").c_str()));

    // The entry matches this name, yet an absolute name goes straight to the disk, where there is
    // no such file.
    EXPECT_EQ(engine->Resource_Load(L"C:\\x.png"), nullptr);
    EXPECT_EQ(engine->Resource_LoadUtf8("C:/x.png"), nullptr);
    // Loading the relative entry proves the pack is attached and readable, so the two failures
    // above come from the names.
    uint32_t size = 0;
    void* data = engine->Resource_Load(L"rel.txt", &size);
    ASSERT_NE(data, nullptr) << "the pack serves relative names";
    EXPECT_EQ(Take(data, size), "relative");

    // An absolute name reads the disk.
    WriteFile("loose.txt", "on disk");
    // MakePath returns the engine's own buffer, so the path is copied before another call can
    // overwrite it. Its leading backslash makes the name absolute.
    std::wstring absolute = engine->Resource_MakePath(Name("loose.txt").c_str());
    ASSERT_EQ(absolute[0], L'\\');
    data = engine->Resource_Load(absolute.c_str(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), "on disk");
}

TEST_F(ResourceTest, AttachingTheSamePackTwiceIsRefused) {
    WriteFile("src/a.txt", "a");
    MakePack("Pack.zip", "src", "a.txt");
    ASSERT_TRUE(engine->Resource_AttachPack(Name("Pack.zip").c_str()));

    // Each spelling below leads to the same file: upper case, forward slashes, or the full path
    // instead of one relative to the program folder. Copies are needed because the MakePath buffer
    // is reused.
    std::wstring upper = platform::ToUpperWide(Name("pack.zip"));
    std::wstring slashes = Name("Pack.zip");
    for (wchar_t& c : slashes)
        if (c == L'\\') c = L'/';
    std::wstring absolute = engine->Resource_MakePath(Name("Pack.zip").c_str());
    // A different password does not make it a different pack; the path alone decides.
    for (const std::wstring& again : {Name("Pack.zip"), upper, slashes, absolute})
        EXPECT_FALSE(engine->Resource_AttachPack(again.c_str(), L"other")) << platform::WideToUtf8(again);

    // Walking the engine's own list shows that the refused attempts added nothing.
    int count = 0;
    for (ResourcePack* p = impl->files.packs; p; p = p->next) ++count;
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(engine->Resource_AttachPack(Name("Pack.zip").c_str(), std::wstring(64, L'p').c_str()))
        << "a password longer than 63 bytes cannot be stored";
}

TEST_F(ResourceTest, MakePathBuildsFromTheProgramFolder) {
    // A null name yields the program folder alone, ending in a backslash so that a relative name
    // can be appended directly.
    std::wstring folder = engine->Resource_MakePath(nullptr);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), L'\\');
    EXPECT_EQ(folder.back(), L'\\');
    EXPECT_EQ(folder, std::wstring(impl->appPath));

    // A relative name gets the folder in front; one starting with a slash or a drive letter is
    // taken as absolute and only has its slashes turned.
    EXPECT_EQ(std::wstring(engine->Resource_MakePath(L"a/b.txt")), folder + L"a\\b.txt");
    EXPECT_EQ(std::wstring(engine->Resource_MakePath(L"/x/y.png")), L"\\x\\y.png");
    EXPECT_EQ(std::wstring(engine->Resource_MakePath(L"C:/x.png")), L"C:\\x.png");

    // The engine owns the buffer: the next call overwrites it.
    const wchar_t* first = engine->Resource_MakePath(L"one");
    const wchar_t* second = engine->Resource_MakePath(L"two");
    // The pointers are compared, not the texts: after the second call the first result reads as
    // the second path too. Callers that need a path for longer must copy it.
    EXPECT_EQ(first, second);

    // A path too long for the buffer is cut, never overflowed.
    std::wstring longName(400, L'n');
    // The folder plus 400 characters exceeds the buffer, so the result fills it up to the last
    // place, which holds the terminator.
    EXPECT_EQ(std::wcslen(engine->Resource_MakePath(longName.c_str())), size_t(RESOURCE_PATH_CHARS - 1));
    EXPECT_EQ(engine->Resource_Load(longName.c_str()), nullptr) << "a cut path names another file";
}

TEST_F(ResourceTest, DiskLoadsStayInsideTheProgramFolder) {
    WriteFile("inside/file.txt", "inside");
    WriteFile("empty.txt", "");
    uint32_t size = 99;
    // Dot segments are allowed as long as the path stays inside: inside\..\inside\.\file.txt comes
    // down to inside\file.txt.
    void* data = engine->Resource_Load(Name("inside\\..\\inside\\.\\file.txt").c_str(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Take(data, size), "inside");

    data = engine->Resource_Load(Name("EMPTY.TXT").c_str(), &size);  // case-insensitive on disk
    ASSERT_NE(data, nullptr) << "a zero-length file is a valid block";
    EXPECT_EQ(size, 0u);
    engine->Resource_Free(data);

    // A file beside the program folder: a relative name must not reach it.
    std::ofstream(programFolder + "../outside_the_program_folder.txt") << "secret";
    size = 42;
    EXPECT_EQ(engine->Resource_Load(L"..\\outside_the_program_folder.txt", &size), nullptr);
    // Name puts the scratch folder in front, so the first ".." only returns to the program folder
    // and it takes the second to leave it.
    EXPECT_EQ(engine->Resource_Load(Name("..\\..\\outside_the_program_folder.txt").c_str(), &size), nullptr);
    EXPECT_EQ(engine->Resource_LoadUtf8("../outside_the_program_folder.txt", &size), nullptr);
    EXPECT_EQ(size, 42u) << "a failed load leaves the size alone";

    // Folders are not files.
    EXPECT_EQ(engine->Resource_Load(Name("inside").c_str(), &size), nullptr);
    EXPECT_EQ(std::wstring(engine->System_GetErrorMessage()), L"Can't load resource: " + Name("inside"));
    // Freeing null must be harmless, so callers may pass on the result of a failed load.
    engine->Resource_Free(nullptr);
}

TEST_F(ResourceTest, EnumerationSkipsFoldersAndDotEntries) {
    fs::create_directories(Native("only_folders/one"));
    fs::create_directories(Native("only_folders/two"));
    // The wildcard matches two folders and no file, so the file search runs to its end within this
    // first call.
    EXPECT_EQ(engine->Resource_EnumFiles(Name("only_folders\\*").c_str()), nullptr);
    EXPECT_FALSE(impl->files.search.IsOpen()) << "a search that finds nothing stays closed";
    // Without a pattern the call continues the open search; there is none, so it returns null.
    EXPECT_EQ(engine->Resource_EnumFiles(), nullptr);

    std::set<std::wstring> folders;
    // The first call passes the pattern and opens the search; the calls without one step through
    // it until null. The exact set compared below also shows that "." and ".." are left out.
    for (const wchar_t* f = engine->Resource_EnumFolders(Name("only_folders\\*").c_str()); f;
         f = engine->Resource_EnumFolders())
        folders.insert(f);
    EXPECT_EQ(folders, (std::set<std::wstring>{L"one", L"two"}));
    // Reaching the end closes the search without any explicit call.
    EXPECT_FALSE(impl->files.search.IsOpen());

    WriteFile("mixed/a.txt", "a");
    WriteFile("mixed/b.TXT", "b");
    WriteFile("mixed/c.png", "c");
    fs::create_directories(Native("mixed/d.txt"));  // a folder that matches the wildcard
    std::set<std::wstring> files;
    for (const wchar_t* f = engine->Resource_EnumFiles(Name("mixed/*.txt").c_str()); f; f = engine->Resource_EnumFiles())
        files.insert(f);
    // The pattern ignores case, so b.TXT matches *.txt, while the folder d.txt is skipped although
    // its name fits.
    EXPECT_EQ(files, (std::set<std::wstring>{L"a.txt", L"b.TXT"}));

    // Starting a new search replaces the open one.
    ASSERT_NE(engine->Resource_EnumFiles(Name("mixed/*").c_str()), nullptr);
    ASSERT_NE(engine->Resource_EnumFolders(Name("only_folders/*").c_str()), nullptr);
    // The assertion above already consumed the first folder, so this set collects only what
    // follows it.
    std::set<std::wstring> rest;
    while (const wchar_t* f = engine->Resource_EnumFolders()) rest.insert(f);
    EXPECT_EQ(rest.count(L"a.txt"), 0u);
}
