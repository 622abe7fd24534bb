// The resource manager: script statements and their error reports, base
// copying, value lists, lazy creation, purging by group, includes and the
// direct loading of undeclared names.
#include "resource_fixture.h"

#include "engine/animation.h"
#include "engine/bitmap_font.h"
#include "engine/distortion_mesh.h"
#include "engine/resource_manager.h"
#include "engine/script_lexer.h"
#include "engine/sprite.h"
#include "engine/string_table.h"

#include <cstring>
#include <memory>

// Checks the manager by feeding it short scripts and then looking at three things: the
// descriptions it keeps, the objects it hands out and the lines it logs. A test parses its script
// first, which fills descriptions without loading anything, then reads them with Get or asks for
// objects through the Get... calls of the manager. Log lines are counted rather than just searched
// for, so a report written twice fails as surely as one left out. Scratch files are written,
// deleted and written again to tell a cached object from a fresh load.
class ResourceManagerTest : public ResourceTest {
protected:
    // A manager on script text held in memory, named "test.res".
    std::unique_ptr<ResourceManager> Parse(const std::string& script) {
        // Callers pass temporary strings that are gone once their statement ends, so the manager
        // may not lean on the script text after this returns.
        auto manager = std::make_unique<ResourceManager>();
        manager->ParseScriptText(L"test.res", script.data(), script.size());
        return manager;
    }

    // The cast is unchecked: Desc must be the description type that belongs to kind. An undeclared
    // name gives null, so tests that read fields straight from the result rely on the declaration
    // having been accepted.
    template <class Desc>
    static Desc* Get(ResourceManager& manager, int kind, const wchar_t* name) {
        return static_cast<Desc*>(manager.Find(kind, name));
    }
};

TEST_F(ResourceManagerTest, TexturesLoadLazilyOnceAndAgainAfterPurge) {
    Initiate();
    WriteFile("bg.bmp", MakeBmp(4, 4, 0x336699));
    // Both textures name the same file and differ in group alone, so deleting that file later
    // separates the one already loaded from the one never asked for. The quotes keep the path in
    // one token whatever blanks or punctuation it holds.
    auto manager = Parse("Texture bg { filename = \"" + scratch + "\\bg.bmp\" resgroup = 2 }\n"
                         "Texture other { filename = \"" + scratch + "\\bg.bmp\" resgroup = 3 }\n");
    RTexture* bg = Get<RTexture>(*manager, RES_TEXTURE, L"bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->resgroup, 2);
    EXPECT_EQ(bg->handle, 0u) << "nothing is loaded before the first request";

    // The 0 passed here does not replace the declared group: the texture stays in group 2, as the
    // purges below show.
    TexHandle first = manager->GetTexture(L"bg", 0);
    ASSERT_NE(first, nullptr);
    // With the file gone, a second load of bg could only fail, so getting the same handle back
    // proves it came from memory.
    fs::remove(Native("bg.bmp"));
    EXPECT_EQ(manager->GetTexture(L"bg", 0), first) << "the second request must not load the file again";
    EXPECT_EQ(manager->GetTexture(L"other"), nullptr) << "other was not loaded before its first request";
    // The one failure belongs to other; a hidden reload attempt for bg would make it two.
    EXPECT_EQ(CountInLog(L"Can't load resource"), 1u);

    // The foreign group goes first, while bg is still loaded; after PurgeGroup(2) its handle would
    // be 0 anyway and the check would prove nothing.
    manager->PurgeGroup(3);
    EXPECT_EQ(bg->handle, reinterpret_cast<uintptr_t>(first)) << "another group stays";
    manager->PurgeGroup(2);
    EXPECT_EQ(bg->handle, 0u);
    EXPECT_NE(manager->Find(RES_TEXTURE, L"bg"), nullptr) << "purging keeps the description";

    // The file was deleted above and has to be back before the purged texture can load again.
    WriteFile("bg.bmp", MakeBmp(4, 4, 0x336699));
    ASSERT_NE(manager->GetTexture(L"bg"), nullptr) << "the next request loads it again";
    manager->PurgeGroup(0);
    EXPECT_EQ(bg->handle, 0u) << "group 0 purges everything";

    // Unlike a purge, this drops the descriptions too, so bg must not be read from here on.
    manager->RemoveAll();
    EXPECT_EQ(manager->Find(RES_TEXTURE, L"bg"), nullptr);
}

TEST_F(ResourceManagerTest, BaseResourcesAreCopiedAndMissingBasesReported) {
    auto manager = Parse(
        "Sprite a { texture = tex rect = 1, 2, 3, 4 hotspot = 5, 6 blendmode = COLORADD\n"
        "           color = 80FFFFFF zorder = 0.25 flip = true, false resgroup = 7 }\n"
        "Sprite b : a { rect = 10, 20, 30, 40 }\n"
        "Sprite c : missing { }\n"
        "Texture a { filename = a.png }\n");
    RSprite* a = Get<RSprite>(*manager, RES_SPRITE, L"a");
    RSprite* b = Get<RSprite>(*manager, RES_SPRITE, L"b");
    RSprite* c = Get<RSprite>(*manager, RES_SPRITE, L"c");
    ASSERT_TRUE(a && b && c);
    EXPECT_STREQ(b->texture, L"tex");
    EXPECT_EQ(std::vector<float>(b->rect, b->rect + 4), (std::vector<float>{10, 20, 30, 40}));
    // The base keeps its own rect, so b holds a copy and not a reference to the values of a.
    EXPECT_EQ(std::vector<float>(a->rect, a->rect + 4), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(b->hotX, 5.0f);
    EXPECT_EQ(b->hotY, 6.0f);
    EXPECT_EQ(b->blend, 3);
    EXPECT_EQ(b->color, 0x80FFFFFFu);
    EXPECT_EQ(b->z, 0.25f);
    EXPECT_TRUE(b->flipX);
    EXPECT_FALSE(b->flipY);
    EXPECT_EQ(b->resgroup, 7);
    // A handle belongs to one description; a derived sprite starts unloaded.
    EXPECT_EQ(b->handle, 0u);

    EXPECT_EQ(CountInLog(L"test.res, line 4: Base resource 'missing' is not defined."), 1u) << Log().size();
    // An undefined base does not cancel the declaration: c exists and holds the defaults of a
    // sprite.
    EXPECT_STREQ(c->texture, L"");
    EXPECT_EQ(c->blend, BLEND_DEFAULT);
    EXPECT_EQ(c->color, 0xFFFFFFFFu);
    EXPECT_EQ(c->z, 0.5f);
    EXPECT_EQ(c->resgroup, 0);
    EXPECT_NE(manager->Find(RES_TEXTURE, L"a"), nullptr) << "names are per kind";
}

TEST_F(ResourceManagerTest, ErrorReportsAndRecovery) {
    // Each script line ends in a line break, so the numbers in the margin are those in the
    // reports. The mistakes follow one another closely to show that the parser finds its way to
    // the next command after each.
    auto manager = Parse(
        "Sprite a { rect = 1, 1, 1, 1 }\n"
        "Sprite a { rect = 9, 9, 9, 9 }\n"                 // 2: duplicate, skipped to the next command
        "Sprite open { rect = 2, 2, 2, 2\n"                // 3: no "}"
        "Texture t { filename = t.png mipmap = true }\n"   // 4: still parsed
        "Blah x y\n"                                       // 5: unknown statement
        "Texture u { rect = 1, 2 filename = u.png }\n"     // 6: parameter the kind does not take
        "Texture v filename = v.png }\n"                   // 7: no "{"
        "Sprite s { blendmode = LOOP, ZWRITE }\n"          // 8: value of the wrong list
        "Texture Texture1 { filename = w.png }\n"          // 9: the name is the keyword "Texture"
        "Texture \"Texture1\" { filename = w.png }\n"
        "Sprite end { rect = 3, 3, 3, 3");                 // 11: ends without "}"
    const wchar_t* expected[] = {
        L"test.res, line 2: Resource 'a' of the same type already has been defined.",
        L"test.res, line 4: '}' missed, 'Texture' encountered.",
        L"test.res, line 5: Unrecognized resource specificator 'Blah'.",
        L"test.res, line 6: Unsupported resource parameter 'rect'.",
        L"test.res, line 7: Illegal resource syntax, 'filename' found; '{' expected.",
        L"test.res, line 8: Unsupported value 'LOOP'.",
        L"test.res, line 9: Illegal resource syntax, '1' found; '{' expected.",
        L"test.res, line 11: '}' missed, '<EOF>' encountered.",
    };
    for (const wchar_t* line : expected) EXPECT_EQ(CountInLog(line), 1u) << platform::WideToUtf8(line) << "\n" << platform::WideToUtf8(Log());
    EXPECT_EQ(CountInLog(L"test.res, line"), std::size(expected)) << platform::WideToUtf8(Log());

    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"a")->rect[0], 1.0f) << "the first declaration stays";
    // Parameters read before the "}" was missed are kept.
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"open")->rect[3], 2.0f);
    ASSERT_NE(manager->Find(RES_TEXTURE, L"t"), nullptr);
    EXPECT_TRUE(Get<RTexture>(*manager, RES_TEXTURE, L"t")->mipmap);
    // Only the unsupported parameter and its values 1, 2 are passed over; the filename after them
    // still counts.
    EXPECT_STREQ(Get<RTexture>(*manager, RES_TEXTURE, L"u")->filename, L"u.png");
    EXPECT_EQ(manager->Find(RES_TEXTURE, L"v"), nullptr);
    // LOOP is refused by itself, and the rest of the list is still applied.
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"s")->blend, BLEND_DEFAULT | BLEND_ZWRITE);
    EXPECT_EQ(manager->Find(RES_TEXTURE, L"Texture"), nullptr);
    EXPECT_NE(manager->Find(RES_TEXTURE, L"Texture1"), nullptr);
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"end")->rect[2], 3.0f);
}

TEST_F(ResourceManagerTest, ValueListsColoursAndKindDefaults) {
    // Kinds with defaults worth checking are declared twice, once with values and once, as d, with
    // an empty block.
    auto manager = Parse(
        "Sprite add { blendmode = COLORADD }\n"
        "Sprite both { blendmode = COLORADD, ALPHAADD }\n"
        "Sprite z { blendmode = ZWRITE, COLORADD, COLORMUL }\n"
        "Animation rev { mode = REVERSE, NOLOOP frames = 8 fps = 24 }\n"
        "Animation ping { mode = PINGPONG }\n"
        "Sprite red { color = FFFF0000 }\n"
        "Sprite half { color = 80FFFFFF }\n"
        "Music m { amplify = 70 }  Music d { }\n"
        "Target t { size = 64, 32 zbuffer = true }  Target d { }\n"
        "Font f { scale = 2 tracking = -1 blendmode = COLORADD }\n"
        "Distortion w { mesh = 4, 3 }  Distortion d { }\n"
        "Particle p { filename = p.psi sprite = s }\n"
        "StringTable st { filename = strings.txt }\n");
    // List values change the default mode one after another. COLORADD alone gives 3 = 2 + 1;
    // ALPHAADD then takes the 2 away and leaves 1. In z, ZWRITE adds 4 and the closing COLORMUL
    // undoes COLORADD, so 4 + 2 = 6.
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"add")->blend, 3);
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"both")->blend, 1);
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"z")->blend, 6);
    RAnimation* rev = Get<RAnimation>(*manager, RES_ANIMATION, L"rev");
    // Looping is on by default, so NOLOOP has to clear it, which leaves the 1 of REVERSE. PINGPONG
    // below keeps looping, hence two bits in its 6.
    EXPECT_EQ(rev->mode, 1);
    EXPECT_EQ(rev->frames, 8);
    EXPECT_EQ(rev->fps, 24.0f);
    EXPECT_EQ(Get<RAnimation>(*manager, RES_ANIMATION, L"ping")->mode, 6);
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"red")->color, 0xFFFF0000u);
    // The text begins with digits, but the hex letters after them make it a single word, which is
    // then read as one hexadecimal number with alpha in the top byte.
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"half")->color, 0x80FFFFFFu);
    EXPECT_EQ(Get<RMusic>(*manager, RES_MUSIC, L"m")->amplify, 70);
    EXPECT_EQ(Get<RMusic>(*manager, RES_MUSIC, L"d")->amplify, 50);
    RTarget* t = Get<RTarget>(*manager, RES_TARGET, L"t");
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->height, 32);
    EXPECT_TRUE(t->zbuffer);
    EXPECT_EQ(Get<RTarget>(*manager, RES_TARGET, L"d")->width, 256);
    RFont* f = Get<RFont>(*manager, RES_FONT, L"f");
    EXPECT_EQ(f->scale, 2.0f);
    EXPECT_EQ(f->tracking, -1.0f);
    EXPECT_EQ(f->blend, 3);
    EXPECT_EQ(f->spacing, 1.0f);
    // The first number of mesh is the columns, the second the rows.
    EXPECT_EQ(Get<RDistort>(*manager, RES_DISTORTION, L"w")->columns, 4);
    EXPECT_EQ(Get<RDistort>(*manager, RES_DISTORTION, L"d")->rows, 2);
    // No sprite s is declared in this script, yet nothing is reported: a reference is stored as
    // text and not looked up while parsing.
    EXPECT_STREQ(Get<RParticle>(*manager, RES_PARTICLE, L"p")->sprite, L"s");
    EXPECT_STREQ(Get<RStringTable>(*manager, RES_STRINGTABLE, L"st")->filename, L"strings.txt");
    EXPECT_EQ(CountInLog(L"test.res, line"), 0u) << platform::WideToUtf8(Log());
}

TEST_F(ResourceManagerTest, ObjectsAreCreatedFromTheirDescriptions) {
    Initiate();
    // The size suits the rects below: four animation frames of 16 make up the full width of 64,
    // and y 16 plus height 16 reaches the bottom at 32.
    WriteFile("sheet.bmp", MakeBmp(64, 32, 0xFF8800));
    const std::string file = "\"" + scratch + "\\sheet.bmp\"";
    auto manager = Parse("Texture sheet { filename = " + file + " }\n"
                         "Sprite icon { texture = sheet rect = 8, 0, 16, 16 hotspot = 8, 8 color = 8000FFFF\n"
                         "              zorder = 0.75 blendmode = COLORADD flip = false, true resgroup = 4 }\n"
                         "Animation run { texture = sheet rect = 0, 16, 16, 16 frames = 4 fps = 10 mode = NOLOOP }\n"
                         "Sprite ghost { texture = nothing_here }\n"
                         "Font label { filename = missing.bmf scale = 2 }\n"
                         "Distortion wave { texture = sheet rect = 0, 0, 64, 32 mesh = 5, 3 }\n"
                         "Distortion bad { mesh = 1, 100000 }\n"
                         "Target buffer { size = 32, 32 }\n"
                         "StringTable words { filename = words.txt }\n"
                         "Particle sparks { filename = none.psi sprite = icon }\n");

    Sprite* icon = manager->GetSprite(L"icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(manager->GetSprite(L"icon"), icon);
    // The sprite and a direct request share one texture handle, so the sheet is not loaded a
    // second time.
    EXPECT_EQ(icon->GetTexture(), manager->GetTexture(L"sheet"));
    EXPECT_EQ(icon->tx, 8.0f);
    EXPECT_EQ(icon->width, 16.0f);
    EXPECT_EQ(icon->hotX, 8.0f);
    // The description has one colour and one depth; reading index 3 here and index 2 for z shows
    // that they reach more than the first corner.
    EXPECT_EQ(icon->GetColor(3), 0x8000FFFFu);
    EXPECT_EQ(icon->GetZ(2), 0.75f);
    EXPECT_EQ(icon->GetBlendMode(), 3);
    EXPECT_TRUE(icon->flipY);

    Animation* run = manager->GetAnimation(L"run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetFrames(), 4);
    // NOLOOP removes the default looping and nothing else is set, so the mode is 0.
    EXPECT_EQ(run->GetMode(), 0);

    Sprite* ghost = manager->GetSprite(L"ghost");
    ASSERT_NE(ghost, nullptr) << "a sprite without its texture is still made";
    EXPECT_EQ(ghost->GetTexture(), nullptr);
    EXPECT_EQ(CountInLog(L"Can't find resource: nothing_here"), 1u);

    // The font file does not exist, yet the request gives an empty font with the declared scale
    // applied, so callers need no null check for this case.
    BitmapFont* label = manager->GetFont(L"label");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->IsEmpty());
    EXPECT_EQ(label->scale, 2.0f);

    EXPECT_NE(manager->GetDistortion(L"wave"), nullptr);
    DistortionMesh* bad = manager->GetDistortion(L"bad");
    ASSERT_NE(bad, nullptr) << "the mesh keeps its size within its own limits";
    // The declared single column is raised to at least 2, and the 100000 rows are cut down; the
    // exact upper limit is left to the mesh.
    EXPECT_GE(bad->GetColumns(), 2);
    EXPECT_LT(bad->GetRows(), 100000);
    EXPECT_NE(manager->GetTarget(L"buffer"), nullptr);
    StringTable* words = manager->GetStringTable(L"words");
    ASSERT_NE(words, nullptr);
    // The table is made even though words.txt was never written; it simply answers null for a
    // string.
    EXPECT_EQ(words->GetString(L"anything"), nullptr);
    EXPECT_NE(manager->GetParticles(L"sparks"), nullptr);

    // Purging group 4 frees the icon; the next request makes a new one.
    manager->PurgeGroup(4);
    // The old icon pointer is dead after the purge. The next check asks only for a non-null
    // sprite, because a new one may well be given the same address.
    EXPECT_EQ(Get<RSprite>(*manager, RES_SPRITE, L"icon")->handle, 0u);
    EXPECT_NE(manager->GetSprite(L"icon"), nullptr);

    // Lookup-only kinds never load files for undeclared names.
    EXPECT_EQ(manager->GetSprite(L"Icon"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(manager->GetFont(L"nofont"), nullptr);
    EXPECT_EQ(manager->GetParticles(L"noparticles"), nullptr);
    for (const wchar_t* name : {L"Icon", L"nofont", L"noparticles"})
        EXPECT_EQ(CountInLog(std::wstring(L"Can't find resource: ") + name), 1u);
    manager.reset();
}

TEST_F(ResourceManagerTest, UndeclaredNamesAreLoadedDirectly) {
    Initiate();
    WriteFile("pics/loose.bmp", MakeBmp(2, 2, 0x00FF00));
    WriteFile("doc.xml", "<Doc/>");
    auto manager = Parse("Texture declared { filename = x.png }\n");

    std::wstring picture = Name("pics\\loose.bmp");
    // No description exists for this path, so one is made on the fly and the 6 becomes its group.
    // For a declared texture the script decides the group.
    TexHandle tex = manager->GetTexture(picture.c_str(), 6);
    ASSERT_NE(tex, nullptr);
    // The path serves as both the name and the filename of the new description, which is how later
    // requests find it and how it can be loaded again.
    RTexture* desc = Get<RTexture>(*manager, RES_TEXTURE, picture.c_str());
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->filename, picture);
    EXPECT_EQ(desc->resgroup, 6);
    EXPECT_FALSE(desc->mipmap);
    EXPECT_EQ(manager->GetTexture(picture.c_str()), tex);

    manager->PurgeGroup(6);
    EXPECT_NE(manager->GetTexture(picture.c_str()), nullptr) << "reloaded from its file name";

    const char* doc = static_cast<const char*>(manager->GetFileData(Name("doc.xml").c_str()));
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc, "<Doc/>") << "raw data ends with a zero byte, so documents parse in place";

    // Failure shows as null for textures and raw data, but as 0 for sounds and streams, whose
    // handles are numbers.
    EXPECT_EQ(manager->GetTexture(L"no_such_picture.png"), nullptr);
    EXPECT_EQ(manager->GetFileData(L"no_such_document.xml"), nullptr);
    EXPECT_EQ(manager->GetSoundEffect(L"no_such_sound.wav"), 0u);
    EXPECT_EQ(manager->GetStream(L"no_such_music.ogg"), 0u);
    for (const wchar_t* name : {L"no_such_picture.png", L"no_such_document.xml", L"no_such_sound.wav", L"no_such_music.ogg"})
        EXPECT_EQ(CountInLog(std::wstring(L"Can't find resource: ") + name), 1u) << platform::WideToUtf8(name);
    // A failed direct load leaves no description behind, so the name stays undeclared.
    EXPECT_EQ(manager->Find(RES_TEXTURE, L"no_such_picture.png"), nullptr);

    // Names longer than a description holds are refused, not cut.
    std::wstring longName(300, L'x');
    // A cut path would name some other file, so a direct request is refused outright; names inside
    // a script are cut instead, as LongNamesAreCut shows.
    EXPECT_EQ(manager->GetTexture(longName.c_str()), nullptr);
    EXPECT_EQ(manager->GetTexture(nullptr), nullptr);
    manager.reset();
}

TEST_F(ResourceManagerTest, IncludesAndScriptFiles) {
    // a.res includes b.res and itself; b.res includes a.res back and a missing script.
    const std::string a = scratch + "\\a.res";
    const std::string b = scratch + "\\b.res";
    WriteFile("a.res", "Include \"" + b + "\"\nInclude \"" + a + "\"\nTexture fromA { filename = a.png }");
    WriteFile("b.res", "; b\nInclude \"" + a + "\"\nInclude nowhere.res\nTexture fromB { filename = b.png }\n");

    ResourceManager manager(Name("a.res").c_str());
    EXPECT_NE(manager.Find(RES_TEXTURE, L"fromA"), nullptr) << "the last statement has no line break after it";
    EXPECT_NE(manager.Find(RES_TEXTURE, L"fromB"), nullptr);
    // While a script is being parsed, a RES_SCRIPT entry under its name stops circular includes.
    // Were it left in place, SetScript below could not parse the same file again.
    EXPECT_EQ(manager.Find(RES_SCRIPT, Name("a.res").c_str()), nullptr) << "markers go once the script is parsed";

    const std::wstring wa = Name("a.res"), wb = Name("b.res");
    // The prefix names the script and line that hold the Include, not the script being included.
    EXPECT_EQ(CountInLog(wb + L", line 2: Script '" + wa + L"' already has been parsed."), 1u) << platform::WideToUtf8(Log());
    EXPECT_EQ(CountInLog(wa + L", line 2: Script '" + wa + L"' already has been parsed."), 1u);
    EXPECT_EQ(CountInLog(wb + L", line 3: Script 'nowhere.res' not found."), 1u);

    // Setting the script again parses it again: every declaration is a duplicate now.
    manager.SetScript(Name("a.res").c_str());
    // SetScript keeps the earlier descriptions, so the second pass meets fromA already declared.
    EXPECT_EQ(CountInLog(L"Resource 'fromA' of the same type already has been defined."), 1u);

    // A main script that cannot be found is logged, and the manager is still built, just empty.
    ResourceManager missing(L"no_such_script.res");
    EXPECT_EQ(CountInLog(L"Script 'no_such_script.res' not found."), 1u);
    for (int kind = 0; kind < RESOURCE_KIND_COUNT; ++kind) EXPECT_EQ(missing.Find(kind, L""), nullptr);
}

TEST_F(ResourceManagerTest, LongNamesAreCut) {
    const std::string longName(300, 'n');
    // The long name appears in the declaration and in the reference of the sprite; both must be
    // cut at the same length or the sprite would no longer find its texture.
    auto manager = Parse("Texture " + longName + " { filename = \"" + std::string(400, 'f') + "\" }\n"
                         "Sprite s { texture = " + longName + " }\n");
    // One character of the limit is taken by the closing zero.
    const std::wstring cut(RESOURCE_NAME_CHARS - 1, L'n');
    RTexture* tex = Get<RTexture>(*manager, RES_TEXTURE, cut.c_str());
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(std::wcslen(tex->filename), size_t(RESOURCE_NAME_CHARS - 1));
    EXPECT_EQ(std::wstring(Get<RSprite>(*manager, RES_SPRITE, L"s")->texture), cut);
    // Cutting is silent: neither the names nor the filename of 400 characters cause a report.
    EXPECT_EQ(CountInLog(L"test.res, line"), 0u) << platform::WideToUtf8(Log());
}
