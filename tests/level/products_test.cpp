// Products: the price list and the names file read into the catalogue, the
// product hint's layout, and the flying icons' paths, timing and drawing.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "engine/bitmap_font.h"
#include "engine/engine_impl.h"
#include "engine/resource_manager.h"
#include "level/flying_icons.h"
#include "level_fixture.h"
#include "level/product_catalog.h"
#include "level/product_hint.h"
#include "platform/files.h"
#include "platform/graphics_device.h"
#include "platform/image_codec.h"
#include "platform/text.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "engine/xml_text.h"

namespace {

using namespace level_test;

// The log sits in the program folder and is removed in SetUp, so Logged finds lines written by the
// current test and not by an earlier one.
constexpr const wchar_t* LOG_NAME = L"level_products.log";
constexpr const wchar_t* NAMES_FILE = L"products_names.txt";

// The result has no single root: Workers, Types and Awards are siblings at the top level. The
// items stand between the other two, so a reader that does not go to Types first would meet
// foreign elements.
std::string CostsXml(const std::string& items) {
    return "<Workers><W1 Cost=\"100\"/></Workers>\n<Types>" + items + "</Types>\n<Awards A1=\"1\"/>";
}

std::string Item(int cost, int helicopter, int profit) {
    return "<Item Cost=\"" + std::to_string(cost) + "\" HelicopterCost=\"" + std::to_string(helicopter) +
           "\" Profit=\"" + std::to_string(profit) + "\"/>";
}

// The engine is created without a window here, which is enough for reading files, logging and
// moving flights. Fixtures that draw call StartGraphics from their own SetUp after this one.
class ProductsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend is chosen before the engine exists and set back to OpenGL once it is
        // released, so the recording device stays in place for the engine's whole life.
        platform::SelectGraphicsBackend(platform::GraphicsBackend::Recording);
        gEngine = engineCreate(ENGINE_VERSION);
        ASSERT_NE(gEngine, nullptr);
        // This has to follow engineCreate, because ProgramFile asks gEngine for the path. It comes
        // before the log name is set, so the engine starts with a fresh log.
        std::remove(ProgramFile(LOG_NAME).c_str());
        gEngine->System_SetStateString(ENGINE_LOGFILE, LOG_NAME);
    }

    void TearDown() override {
        // The texts and the resource manager go while the engine still exists, and the global
        // pointers are cleared so that the next test starts from null. In tests that never called
        // StartGraphics both may be null already, which delete accepts.
        delete gTexts;
        gTexts = nullptr;
        delete gResourceManager;
        gResourceManager = nullptr;
        // System_Initiate runs only in StartGraphics, so the shutdown is tied to the flag set
        // there after it succeeded.
        if (graphics) gEngine->System_Shutdown();
        gEngine->System_SetStateString(ENGINE_LOGFILE, nullptr);
        gEngine->Release();
        gEngine = nullptr;
        platform::SelectGraphicsBackend(platform::GraphicsBackend::OpenGL);
    }

    // A window on the recording device, the test font as "title" and "text",
    // small icon sheets, and the label words.
    void StartGraphics() {
        gEngine->System_SetStateBool(ENGINE_WINDOWED, true);
        gEngine->System_SetStateInt(ENGINE_WINDOWWIDTH, 1024);
        gEngine->System_SetStateInt(ENGINE_WINDOWHEIGHT, 768);
        gEngine->System_SetStateBool(ENGINE_SHOWSPLASH, false);
        gEngine->System_SetStateBool(ENGINE_USESOUND, false);
        ASSERT_TRUE(gEngine->System_Initiate());
        graphics = true;

        std::ofstream(ProgramFile(L"products_font.bmf"), std::ios::binary) << TestFontBytes();
        // The sheet holds 10 columns and 6 rows of 48-pixel frames, one for each of the 60 product
        // types. The colours are opaque grey for the icons and half-transparent black for the
        // shadow.
        const std::vector<uint32_t> sheet(480 * 288, 0xFF808080), shade(48 * 48, 0x80000000);
        ASSERT_TRUE(platform::WriteBmp(ProgramFile(L"products_type.bmp"), sheet.data(), 480, 288));
        ASSERT_TRUE(platform::WriteBmp(ProgramFile(L"products_shadow.bmp"), shade.data(), 48, 48));
        const char* script =
            "Font title { filename = products_font.bmf }\n"
            "Font text { filename = products_font.bmf }\n"
            "Texture type_tex { filename = products_type.bmp }\n"
            "Texture type_shad_tex { filename = products_shadow.bmp }\n";
        gResourceManager = new ResourceManager();
        gResourceManager->ParseScriptText(L"products_test.res", script, std::strlen(script));
        // The labels are given without a colon. The hint adds one to "Sell" and "Worth it" when it
        // draws them, but not to the level words, and the glyph counts in the drawing test depend
        // on that.
        gTexts = new CTexts(
            "<Itm Name=\"SellCost\" Text=\"Sell\"/><Itm Name=\"Profit\" Text=\"Worth it\"/>"
            "<Itm Name=\"Low\" Text=\"Low\"/><Itm Name=\"Middle\" Text=\"Middle\"/><Itm Name=\"High\" Text=\"High\"/>");
    }

    // Engine paths are wide and in the engine's own form, so they are converted before the
    // standard streams or std::remove can use them. The engine must exist when this is called.
    static std::string ProgramFile(const wchar_t* name) { return platform::NativePath(gEngine->Resource_MakePath(name)); }

    // Writes a products text file into the program folder; returns its engine path.
    static std::wstring WriteNames(const std::string& content) {
        // The stream is a temporary and closes at the end of this statement, so the content is on
        // disk before the path is returned. Every call overwrites the same file, so a catalogue
        // has to read its names before the next call.
        std::ofstream(ProgramFile(NAMES_FILE), std::ios::binary) << content;
        return gEngine->Resource_MakePath(NAMES_FILE);
    }

    // The caller owns the document. Where a test passes Costs(...).get() straight to a catalogue,
    // the document dies at the end of that declaration, so the catalogue must take what it needs
    // in its constructor and keep no pointer into it.
    static std::unique_ptr<tinyxml2::XMLDocument> Costs(const std::string& xml) {
        auto document = std::make_unique<tinyxml2::XMLDocument>();
        ParseXmlText(*document, xml);
        EXPECT_FALSE(document->Error()) << xml;
        return document;
    }

    // The log is read as little-endian UTF-16 from its third byte on, past the place of the byte
    // order mark. A log that is absent or empty yields no text, so the answer is false for any
    // message.
    static bool Logged(const wchar_t* text) {
        std::ifstream in(ProgramFile(LOG_NAME), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string units;
        // The bytes 43 00 become the unit 0x0043, "C". Each byte passes through unsigned char
        // first, since a negative char such as E9 would otherwise be sign-extended and overwrite
        // the high byte. An odd last byte is dropped.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return platform::Utf16ToWide(units).find(text) != std::wstring::npos;
    }

    // The quads of the batch still open in the scene.
    static std::vector<Quad> QueuedQuads() {
        // The vertices are read from the engine's internal batch, four per quad, so quad 2 starts
        // at vertex 8. A batch has one texture, which is copied into each of its quads. Without a
        // vertex array, or with another primitive type, the result is empty.
        const auto* engine = static_cast<Engine_Impl*>(gEngine);
        std::vector<Quad> quads;
        if (!engine->gfx.vertexArray || engine->gfx.primType != PRIM_QUADS) return quads;
        for (int i = 0; i < engine->gfx.primCount; ++i) {
            Quad q{};
            for (int k = 0; k < 4; ++k) q.v[k] = engine->gfx.vertexArray[i * 4 + k];
            q.tex = engine->gfx.texture;
            quads.push_back(q);
        }
        return quads;
    }

    // Runs draw inside a scene; returns the quads of the last batch and the
    // number of quads drawn in all.
    template <class Draw>
    std::vector<Quad> Drawn(Draw draw, int* total = nullptr) {
        EXPECT_TRUE(gEngine->Gfx_BeginScene());
        // The counters are cleared after the scene has begun, so that the total covers just what
        // draw adds.
        gEngine->Gfx_GetDevice()->ResetCounters();
        draw();
        // The open batch must be copied before the scene ends and sends it off. A texture change
        // inside draw sends the earlier quads off too, so the result can be shorter than the
        // total, which is read after Gfx_EndScene to include this last batch.
        std::vector<Quad> quads = QueuedQuads();
        gEngine->Gfx_EndScene();
        if (total) *total = gEngine->Gfx_GetDevice()->Counters().primitivesDrawn;
        return quads;
    }

    bool graphics = false;
};

// ---- the catalogue ------------------------------------------------------------

TEST_F(ProductsTest, PricesComeFromTheItemsOfTypesInOrder) {
    // The Note element between the items must not take up a type number: the item costing 30 is
    // still type 1.
    const auto costs = Costs(CostsXml(Item(1, 2, 0) + "<Note/>" + Item(30, 48, 1) + Item(1330, 2128, 3)));
    CProductCatalog catalog(costs.get(), WriteNames(""));
    struct Case {
        ProductType type;
        int sell, helicopter, level;
    };
    // Type 3 is in range but has no item, and 59 is the last valid type. The types -1, 60 and
    // INT_MIN lie outside the table and must read as zeros instead of indexing it.
    for (const Case& c : {Case{0, 1, 2, 0}, Case{1, 30, 48, 1}, Case{2, 1330, 2128, 3}, Case{3, 0, 0, 0},
                          Case{59, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{60, 0, 0, 0}, Case{INT_MIN, 0, 0, 0}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(catalog.GetSellPrice(c.type), c.sell);
        EXPECT_EQ(catalog.GetHelicopterPrice(c.type), c.helicopter);
        EXPECT_EQ(catalog.GetPriceLevel(c.type), c.level);
    }
    EXPECT_STREQ(catalog.GetName(-1), L"");
    EXPECT_STREQ(catalog.GetName(60), L"");
}

TEST_F(ProductsTest, DamagedPriceListsAreReadAsFarAsTheyGoAndLogged) {
    std::string items;
    // The prices run from 100 to 164, so type 59 costs 159 if the first 60 items are kept and the
    // five after them are dropped.
    for (int i = 0; i < 65; ++i) items += Item(i + 100, 0, 1);
    CProductCatalog tooMany(Costs(CostsXml(items)).get(), WriteNames(""));
    EXPECT_EQ(tooMany.GetSellPrice(59), 159);
    EXPECT_TRUE(Logged(L"Costs: more than 60 Items"));

    // An absent attribute costs the item just that one value: Profit becomes 0 while both prices
    // stay. The log counts items from 0, so "Item 1" is the second one.
    CProductCatalog missing(Costs(CostsXml(Item(5, 6, 2) + "<Item Cost=\"7\" HelicopterCost=\"8\"/>")).get(),
                            WriteNames(""));
    EXPECT_EQ(missing.GetSellPrice(1), 7);
    EXPECT_EQ(missing.GetHelicopterPrice(1), 8);
    EXPECT_EQ(missing.GetPriceLevel(1), 0);
    EXPECT_TRUE(Logged(L"Costs: Item 1 has no \"Profit\"."));

    CProductCatalog noTypes(Costs("<Workers/>").get(), WriteNames(""));
    // A null document is a valid argument and gives the same all-zero prices as a document without
    // Types.
    CProductCatalog noDocument(nullptr, WriteNames(""));
    for (const CProductCatalog* catalog : {&noTypes, &noDocument})
        for (int type = 0; type < CProductCatalog::MAX_PRODUCTS; ++type) EXPECT_EQ(catalog->GetSellPrice(type), 0);
    EXPECT_TRUE(Logged(L"Costs: no \"Types\" element"));
}

TEST_F(ProductsTest, NamesFileLinesAreNumberedFromTypeOne) {
    const std::string thirtyOne(31, 'x');
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::wstring> names;  // from type 1 on
    };
    // A piece takes at most 31 bytes of a line. The 40-letter line is cut after "e", and a full
    // piece loses its last two bytes, so the name ends at "c" with 29 characters and the next one
    // starts at "f". Pieces that reach their line break lose nothing but the break.
    const Case cases[] = {
        {"blank lines do not count", "Tomato\n\nChilli\r\n\r\n\nCorn", {L"Tomato", L"Chilli", L"Corn"}},
        {"a long line spills into the next name",
         "Tomato\nABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\nCorn\n",
         {L"Tomato", L"ABCDEFGHIJKLMNOPQRSTUVWXYZabc", L"fghijklmn", L"Corn"}},
        {"31 bytes fill a piece; the line break left over is a blank piece",
         "Tomato\n" + thirtyOne + "\nCorn\n",
         {L"Tomato", std::wstring(29, L'x'), L"Corn"}},
        {"UTF-8 names", "Caf\xC3\xA9 au lait\r\nK\xC3\xA4se\n", {L"Caf\u00E9 au lait", L"K\u00E4se"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CProductCatalog catalog(nullptr, WriteNames(c.file));
        // Type 0 has no name in any of these files, so the first name read belongs to type 1. The
        // check after the loop shows that no blank or leftover piece was stored as an extra name.
        EXPECT_STREQ(catalog.GetName(0), L"");
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(catalog.GetName(static_cast<int>(i) + 1), c.names[i]);
        EXPECT_STREQ(catalog.GetName(static_cast<int>(c.names.size()) + 1), L"");
    }
}

TEST_F(ProductsTest, AtMostSixtyNamesAreReadAndTheSixtiethHasNoType) {
    std::string file;
    for (int i = 1; i <= 70; ++i) file += "name " + std::to_string(i) + "\n";
    CProductCatalog catalog(nullptr, WriteNames(file));
    EXPECT_STREQ(catalog.GetName(1), L"name 1");
    EXPECT_STREQ(catalog.GetName(59), L"name 59");
    // Valid types end at 59 and names start at type 1, so the sixtieth name has no slot. The whole
    // table is searched, type 0 included, in case it was stored in a wrong place.
    for (const std::wstring& name : catalog.names) EXPECT_NE(name, L"name 60");
}

TEST_F(ProductsTest, AMissingNamesFileLeavesNamesEmptyAndIsLogged) {
    // The two sources are independent: the price must still be read when the names file cannot be
    // opened. The log repeats the path as it was passed in.
    CProductCatalog catalog(Costs(CostsXml(Item(3, 4, 1))).get(), L"no_such_folder\\Products.txt");
    EXPECT_EQ(catalog.GetSellPrice(0), 3);
    for (const std::wstring& name : catalog.names) EXPECT_TRUE(name.empty());
    EXPECT_TRUE(Logged(L"Product names file 'no_such_folder\\Products.txt' not found"));
}

TEST_F(ProductsTest, OurOwnPriceListAndNames) {
    const char* source = std::getenv("FURROWLY_SOURCE_DIR");
    // The test needs this variable to point at the source tree, and fails rather than skips when
    // it is not set.
    ASSERT_NE(source, nullptr);
    const std::string folder = std::string(source) + "/content/resource/Data/XML/";
    std::ifstream in(folder + "Costs.xml", std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(xml.empty());
    CProductCatalog catalog(Costs(xml).get(), platform::EnginePath(folder + "Products.txt"));

    struct Case {
        ProductType type;
        const wchar_t* name;
        int sell, helicopter, level;
    };
    for (const Case& c : {Case{0, L"", 1, 2, 0}, Case{1, L"Tomato", 30, 48, 1}, Case{20, L"Bread", 70, 112, 2},
                          Case{59, L"Gift basket", 1330, 2128, 3}}) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(catalog.GetName(c.type), c.name);
        EXPECT_EQ(catalog.GetSellPrice(c.type), c.sell);
        EXPECT_EQ(catalog.GetHelicopterPrice(c.type), c.helicopter);
        EXPECT_EQ(catalog.GetPriceLevel(c.type), c.level);
    }
    for (int type = 1; type < CProductCatalog::MAX_PRODUCTS; ++type) EXPECT_GT(catalog.GetSellPrice(type), 0) << type;
}

// ---- the product hint ---------------------------------------------------------

class ProductHintTest : public ProductsTest {
protected:
    // The first item belongs to type 0, which has no name, so "Hay" goes with the item costing 30.
    // The longest name takes 26 bytes with its line break, short enough to be read in one piece.
    // The price document is gone when SetUp returns, while the catalogue stays in use.
    void SetUp() override {
        ProductsTest::SetUp();
        StartGraphics();
        // Types 1..5 with levels 0, 1, 2, 3 and 7; names of 23, 24 and 25 characters at 6 px each.
        const auto costs = Costs(CostsXml(Item(1, 2, 0) + Item(30, 48, 0) + Item(45, 72, 1) + Item(120, 192, 2) +
                                          Item(730, 1168, 3) + Item(9, 9, 7)));
        catalog = std::make_unique<CProductCatalog>(
            costs.get(), WriteNames("Hay\nAbcdefghijklmnopqrstuvw\nAbcdefghijklmnopqrstuvwx\nAbcdefghijklmnopqrstuvwxy\nEgg\n"));
    }
    // This is destroyed with the fixture, after TearDown has released the engine, so the
    // catalogue's destructor must not need the engine.
    std::unique_ptr<CProductCatalog> catalog;
};

TEST_F(ProductHintTest, MiddlePieceWidensOnlyForNamesWiderThan140Pixels) {
    CProductHint hint(catalog.get());
    struct Case {
        ProductType type;
        float middle;
    };
    // At 6 pixels a character, 23 characters take 138 pixels and keep the middle at 130. With 24
    // they take 144 and the middle becomes 148, four more than the text; 25 give 150 and 154.
    // Types 0 and 77 have no name and come after the widest one, which shows that Fit returns to
    // 130 and keeps nothing from the call before.
    for (const Case& c : {Case{1, 130}, Case{2, 130}, Case{3, 148}, Case{4, 154}, Case{0, 130}, Case{77, 130}}) {
        SCOPED_TRACE(c.type);
        hint.Fit(c.type);
        EXPECT_FLOAT_EQ(hint.middleWidth, c.middle);
        // The 25 pixels are the two end pieces, 13 on the left and 12 on the right.
        EXPECT_FLOAT_EQ(hint.Width(), c.middle + 25);
    }
    EXPECT_FLOAT_EQ(hint.titleFont->scale, 1.0f) << "the shared font is left as it was";
}

// With no hint pictures the pieces draw untextured, as do the test font's
// glyphs, so the whole hint is one batch: the three pieces, then the texts.
TEST_F(ProductHintTest, DrawsPiecesNamePriceAndTheLevelWordInItsColour) {
    CProductHint hint(catalog.get());
    struct Case {
        ProductType type;
        const char* price;
        const char* word;  // null: no level word
        uint32_t colour;
    };
    const Case cases[] = {
        {1, "30$", nullptr, 0},  // Profit 0: the price, no word
        {2, "45$", "Low", 0xFFFF0000},
        {3, "120$", "Middle", 0xFFE19F00},
        {4, "730$", "High", 0xFF0AAE02},
        {5, "9$", nullptr, 0},  // an unknown level shows no word either
    };
    const float x = 100, y = 200;
    // "Worth it:" is the wider label: 9 characters at 4 px; the values stand 10 px right of it.
    const float valueX = x + 13 + 36 + 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::vector<Quad> quads = Drawn([&] { hint.Draw(c.type, x, y); });
        const std::wstring name = catalog->GetName(c.type);
        const size_t words = (c.word ? std::strlen(c.word) : 0);
        // Each character is one quad, the space in "Worth it:" included. For type 1 that makes 3
        // pieces, 3 for "Hay", 5 and 9 for the labels and 3 for "30$", 23 in all.
        ASSERT_EQ(quads.size(), 3 + name.size() + std::strlen("Sell:") + std::strlen("Worth it:") +
                                    std::strlen(c.price) + words);

        const float middle = c.type == 4 ? 154.0f : (c.type == 3 ? 148.0f : 130.0f);
        const float pieceLeft[] = {x, x + 13, x + 13 + middle};
        const float pieceRight[] = {x + 13, x + 13 + middle, x + 25 + middle};
        // Vertex 0 is the top left corner and vertex 2 the bottom right one. Each piece starts
        // where the one before it ends, and all three are 77 pixels high.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(quads[i].v[0].x, pieceLeft[i]) << i;
            EXPECT_FLOAT_EQ(quads[i].v[2].x, pieceRight[i]) << i;
            EXPECT_FLOAT_EQ(quads[i].v[0].y, y) << i;
            EXPECT_FLOAT_EQ(quads[i].v[2].y, y + 77) << i;
        }

        // Glyphs are told apart by colour and place: the labels and the values
        // stand on the two lines, the labels left of the value column.
        std::vector<const Quad*> price, word;
        size_t labels = 0, others = 0;
        for (size_t i = 3; i < quads.size(); ++i) {
            const Quad& q = quads[i];
            const bool onSellLine = std::fabs(q.v[0].y - (y + 26)) < 0.6f;
            const bool onLevelLine = std::fabs(q.v[0].y - (y + 48)) < 0.6f;
            // Colour is tested first because the level word is the one text that is not black. The
            // black glyphs are then sorted by place, and a black glyph on the level line in the
            // value column would land among the others and break their count.
            if (q.v[0].col != 0xFF000000u) {
                word.push_back(&q);
                EXPECT_EQ(q.v[0].col, c.colour);
            } else if ((onSellLine || onLevelLine) && q.v[0].x < valueX - 0.6f) {
                ++labels;
            } else if (onSellLine) {
                price.push_back(&q);
            } else {
                ++others;
            }
        }
        EXPECT_EQ(labels, std::strlen("Sell:") + std::strlen("Worth it:"));
        EXPECT_EQ(others, name.size()) << "the name, above the two lines";
        ASSERT_EQ(price.size(), std::strlen(c.price));
        // Glyphs are queued in reading order, so the first one in the list marks the left edge of
        // the value.
        EXPECT_NEAR(price[0]->v[0].x, valueX, 0.5f);
        EXPECT_NEAR(price[0]->v[0].y, y + 26, 0.5f);
        ASSERT_EQ(word.size(), words);
        if (c.word) {
            EXPECT_NEAR(word[0]->v[0].x, valueX, 0.5f);
            EXPECT_NEAR(word[0]->v[0].y, y + 48, 0.5f);
        }
    }
}

// ---- the flying icons -----------------------------------------------------------

class FlyingIconsTest : public ProductsTest {
protected:
    // The reference is to the flight in the list itself, so a test can set its position and then
    // call Update.
    CFlyingIcons::Flight& Only() {
        EXPECT_EQ(icons.flights.size(), 1u);
        return icons.flights.front();
    }
    // This is constructed before SetUp has created the engine, so the tests on this fixture cover
    // paths and timing but do not draw.
    CFlyingIcons icons;
};

TEST_F(FlyingIconsTest, PathRunsStraightOnTheGroundAndArcsAboveIt) {
    struct Case {
        float fromX, fromY, toX, toY, arc;
        int length;
    };
    const Case cases[] = {
        {100, 500, 400, 500, 0, 300},   // to the right
        {600, 100, 300, 500, 0, 500},   // left and down: the direction turns by pi
        {200, 700, 200, 250, 0, 450},   // straight up
        {50, 50, 250.7f, 50, 1, 200},   // a higher throw; the fraction is left out of the length
        {100, 100, 100, 100, 0, 0},     // nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.toX << "," << c.toY << " arc " << c.arc);
        // Without the reset the flights of earlier cases would stay in the list, and Only expects
        // a single one.
        icons.Reset();
        icons.Launch(c.fromX, c.fromY, c.toX, c.toY, 7, 1, c.arc);
        const CFlyingIcons::Flight& f = Only();
        ASSERT_EQ(f.length, c.length);
        EXPECT_EQ(f.type, 7);
        EXPECT_EQ(f.shadowX[0], c.fromX);
        EXPECT_EQ(f.shadowY[0], c.fromY);
        EXPECT_EQ(f.iconY[0], c.fromY);
        // With equal end points the distance is 0, and dividing by it below would give no
        // direction.
        if (c.length == 0) continue;
        const float dist = std::hypot(c.toX - c.fromX, c.toY - c.fromY);
        const float ux = (c.toX - c.fromX) / dist, uy = (c.toY - c.fromY) / dist;
        const int L = c.length, half = L / 2;
        // One pixel of ground per sample; the icon lands on its shadow.
        EXPECT_NEAR(f.shadowX[L], c.fromX + ux * L, 1e-3);
        EXPECT_NEAR(f.shadowY[L], c.fromY + uy * L, 1e-3);
        EXPECT_NEAR(f.iconX[L], f.shadowX[L], 1e-3);
        EXPECT_NEAR(f.iconY[L], f.shadowY[L], 1e-3);
        EXPECT_NEAR(std::hypot(f.shadowX[half + 1] - f.shadowX[half], f.shadowY[half + 1] - f.shadowY[half]), 1, 1e-3);
        // The top of the arc: tan(a) x L / 4 above the ground.
        const double a = (c.arc * 10 + 45) * M_PI / 180;
        EXPECT_NEAR(f.shadowY[half] - f.iconY[half], std::tan(a) * half * (1 - double(half) / L), 1e-2);
    }
}

TEST_F(FlyingIconsTest, ThrowsLongerThanThePathAreResampledToLandOnTarget) {
    icons.Launch(0, 0, 1200, 900, 3, 1, 0);  // 1500 pixels
    const CFlyingIcons::Flight& f = Only();
    EXPECT_EQ(f.length, CFlyingIcons::MAX_PATH_LENGTH);
    // At one pixel per sample, sample 999 would be about two thirds of the way, near (799, 599).
    // It has to be at the target, so the samples are spread wider, about 1.5 pixels apart.
    EXPECT_NEAR(f.shadowX[999], 1200, 1e-2);
    EXPECT_NEAR(f.shadowY[999], 900, 1e-2);
    EXPECT_NEAR(f.iconY[999], 900, 1e-2);
    EXPECT_TRUE(Logged(L"Flying icons: a flight of 1500 pixels is longer than the path allows"));

    icons.Reset();
    // The distance of 3.3e20 does not fit an int, and its square, about 1e41, is past the range of
    // a float. The length therefore has to be limited before it is turned into a whole number.
    icons.Launch(-3e19f, 0, 3e20f, 0, 3, 1, 0);  // far past any whole number of pixels
    EXPECT_EQ(Only().length, CFlyingIcons::MAX_PATH_LENGTH);
    EXPECT_FLOAT_EQ(Only().shadowX[999], 3e20f);
}

TEST_F(FlyingIconsTest, LaunchesThatCannotFlyAddNothing) {
    icons.Launch(0, 0, 100, 100, -1, 1, 0);
    icons.Launch(0, 0, 100, 100, 60, 1, 0);
    EXPECT_TRUE(Logged(L"Flying icons: no icon for product type 60."));
    // A coordinate that is not a number, an infinite arc and a count of zero are refused just like
    // the bad types. The one check at the end covers all five launches.
    icons.Launch(0, 0, NAN, 100, 3, 1, 0);
    icons.Launch(0, 0, 100, 100, 3, 1, INFINITY);
    icons.Launch(0, 0, 100, 100, 3, 0, 0);
    EXPECT_TRUE(icons.flights.empty());
}

TEST_F(FlyingIconsTest, ACountOfThreeLeavesAtZeroPointThreeAndPointSixSeconds) {
    icons.Launch(100, 400, 900, 400, 5, 3, 0);
    ASSERT_EQ(icons.flights.size(), 3u);
    // 0.15 s steps subtract exactly from the delays; a flight leaves in the
    // first update after its delay has run out.
    const float dt = 0.15f;
    // A value of -1 marks a flight that has not left yet. The second delay goes 0.3, 0.15, 0 in
    // the first two updates, so that flight moves in the third, at 0.3 s.
    std::vector<float> leftAt(3, -1);
    for (int step = 0; step < 5; ++step) {
        icons.Update(dt);
        int i = 0;
        for (const CFlyingIcons::Flight& f : icons.flights) {
            if (f.position > 0 && leftAt[i] < 0) leftAt[i] = step * dt;
            ++i;
        }
    }
    EXPECT_FLOAT_EQ(leftAt[0], 0.0f);
    EXPECT_FLOAT_EQ(leftAt[1], 0.3f);
    EXPECT_FLOAT_EQ(leftAt[2], 0.6f);
    // One step covers 800 x 0.15 = 120 samples, and after five of them the first flight is at 600
    // of 800, so it has not landed and is still at the front of the list.
    EXPECT_EQ(icons.flights.front().position, 5 * 120) << "800 samples a second";
}

TEST_F(FlyingIconsTest, FlightsOfTenPixelsOrLessLandAtTheirFirstUpdateAfterTheDelay) {
    struct Case {
        float length;
        bool landsAtOnce;
    };
    // A flight lands once its position reaches its length minus 10. At length 10 the limit is 0
    // and is met before any movement; at length 11 it is 1, so the flight at position 0 stays.
    for (const Case& c : {Case{0, true}, Case{5, true}, Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.length);
        icons.Reset();
        icons.Launch(300, 300, 300 + c.length, 300, 2, 2, 0);
        icons.Update(0.0f);  // the first leaves (or lands); the second waits 0.3 s
        EXPECT_EQ(icons.flights.size(), c.landsAtOnce ? 1u : 2u);
        // For length 11 the first flight moves to its end in this update, but landing is tested
        // before the movement, so both flights are still listed.
        icons.Update(0.3f);
        EXPECT_EQ(icons.flights.size(), c.landsAtOnce ? 1u : 2u) << "the delay runs out in this update";
        icons.Update(0.0f);
        if (c.landsAtOnce) {
            EXPECT_TRUE(icons.flights.empty());
        }
    }
}

TEST_F(FlyingIconsTest, AlphaAndScaleFollowThePositionAndTheFlightEndsTenSamplesShort) {
    icons.Launch(100, 100, 900, 100, 1, 1, 0);  // 800 samples: the fades take 50 each
    CFlyingIcons::Flight& f = Only();
    struct Case {
        int position, alpha;
        float scale;
    };
    // Alpha is 255 x samples from the nearer end / 50, cut to a whole number: 25 gives 127, and
    // 789, which is 11 from the end, gives 56. Scale is 0.5 plus the same distance / 800, so it
    // peaks at 1.0 in the middle and is 0.55 at 760.
    for (const Case& c : {Case{0, 0, 0.5f}, Case{25, 127, 0.53125f}, Case{50, 255, 0.5625f}, Case{400, 255, 1.0f},
                          Case{600, 255, 0.75f}, Case{750, 255, 0.5625f}, Case{760, 204, 0.55f}, Case{789, 56, 0.51375f}}) {
        SCOPED_TRACE(c.position);
        f.position = c.position;
        // A step of zero seconds recalculates alpha and scale without moving the flight from the
        // position just set.
        icons.Update(0.0f);
        ASSERT_EQ(icons.flights.size(), 1u);
        EXPECT_EQ(f.alpha, c.alpha);
        EXPECT_FLOAT_EQ(f.scale, c.scale);
    }
    f.position = 790;
    icons.Update(0.0f);
    EXPECT_TRUE(icons.flights.empty());

    // A long frame stops at the landing point (still inside the samples) and lands next time.
    icons.Launch(100, 100, 900, 100, 1, 1, 0);
    // Five seconds would be 4000 samples. The position is held at 800, the last sample of the
    // path, so a Draw after this update still reads a valid one.
    icons.Update(5.0f);
    EXPECT_EQ(Only().position, 800);
    EXPECT_EQ(Only().alpha, 0);
    icons.Update(0.016f);
    EXPECT_TRUE(icons.flights.empty());
}

class FlyingIconsDrawTest : public ProductsTest {
protected:
    void SetUp() override {
        ProductsTest::SetUp();
        StartGraphics();
        // The icons are created after StartGraphics, when the icon and shadow textures have been
        // declared.
        icons = std::make_unique<CFlyingIcons>();
    }
    void TearDown() override {
        // The icons go first, while the resource manager and the engine they draw with still
        // exist.
        icons.reset();
        ProductsTest::TearDown();
    }
    std::unique_ptr<CFlyingIcons> icons;
};

TEST_F(FlyingIconsDrawTest, DrawsShadowAndTheProductFrameCentredWithAlphaAndScale) {
    icons->Launch(100, 300, 500, 300, 37, 2, 0);  // the second waits: transparent, not drawn
    // At 800 samples a second 0.25 s gives 200, and 0.05 s of the second flight's delay remains.
    icons->Update(0.25f);                           // the first at sample 200 of 400
    const CFlyingIcons::Flight& f = icons->flights.front();
    ASSERT_EQ(f.position, 200);

    int total = 0;
    const std::vector<Quad> last = Drawn([&] { icons->Draw(); }, &total);
    // The second flight would raise this to 4 if it were drawn while waiting. The shadow has
    // another texture and so went off in an earlier batch, which leaves the icon alone in the last
    // one.
    EXPECT_EQ(total, 2);  // shadow, icon
    EXPECT_EQ(icons->icon.tx, 7 * 48.0f);  // type 37: column 7, row 3
    EXPECT_EQ(icons->icon.ty, 3 * 48.0f);
    ASSERT_EQ(last.size(), 1u);  // the icon, on its own texture
    const Quad& q = last[0];
    // The frame is scaled about its centre, so half the scaled size is taken off the path point to
    // get the top left corner.
    const float size = 48 * f.scale;
    EXPECT_NEAR(q.v[0].x, f.iconX[200] - size / 2, 1e-3);
    EXPECT_NEAR(q.v[0].y, f.iconY[200] - size / 2, 1e-3);
    EXPECT_NEAR(q.v[2].x - q.v[0].x, size, 1e-3);
    EXPECT_EQ(q.v[0].col, (static_cast<uint32_t>(f.alpha) << 24) | 0xFFFFFFu);
    EXPECT_LT(f.iconY[200], f.shadowY[200]) << "the icon flies above its shadow";
}

}  // namespace
