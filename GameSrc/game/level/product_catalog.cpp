// product_catalog.cpp — the product prices and names.
#include "product_catalog.h"

#include "platform/files.h"
#include "platform/text.h"
#include "shell/game_globals.h"

#include "engine/engine.h"

#include <tinyxml2.h>

#include "engine/xml_text.h"

namespace {

// Fills per-type tables of prices and names when the catalogue is built, then answers lookups from
// them. Prices come from the "Item" elements under "Types", names from a text file with one name
// per line, and in both the position alone decides the type. Inserting or removing an entry
// therefore shifts all that follow. A missing source is logged where there is an engine and leaves
// its table unfilled, while the other one is still read.
constexpr const wchar_t* NAMES_FILE = L"resource\\Data\\XML\\Products.txt";

std::wstring ProgramFolderNamesPath() {
    return gEngine ? std::wstring(gEngine->Resource_MakePath(NAMES_FILE)) : std::wstring(NAMES_FILE);
}

// Reads one integer attribute of an Item; a missing one stays 0 and is logged.
int32_t ItemValue(const tinyxml2::XMLElement* item, const char* attribute, int index) {
    int value = 0;
    if (!QueryIntAttribute(item, attribute, &value) && gEngine)
        gEngine->System_Log(L"Costs: Item %d has no \"%S\".", index, attribute);
    return value;
}

}  // namespace

// Reads costsDocument as it stands at this moment, so the document has to be loaded before the
// catalogue is built.
CProductCatalog::CProductCatalog() {
    ReadPrices(costsDocument);
    ReadNames(ProgramFolderNamesPath());
}

CProductCatalog::CProductCatalog(const tinyxml2::XMLNode* costs, const std::wstring& namesEnginePath) {
    ReadPrices(costs);
    ReadNames(namesEnginePath);
}

void CProductCatalog::ReadPrices(const tinyxml2::XMLNode* costs) {
    const tinyxml2::XMLElement* types = costs ? costs->FirstChildElement("Types") : nullptr;
    if (!types) {
        if (gEngine) gEngine->System_Log(L"Costs: no \"Types\" element, every price is 0.");
        return;
    }
    // Types count from 0 here: the first Item is type 0, whereas the first line of the names file
    // is type 1.
    int index = 0;
    for (const tinyxml2::XMLElement* item = types->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
        // Tested before the tables are written, so index stays below MAX_PRODUCTS.
        if (index == MAX_PRODUCTS) {
            if (gEngine) gEngine->System_Log(L"Costs: more than %d Items in \"Types\", the rest are ignored.", MAX_PRODUCTS);
            break;
        }
        sellPrice[index] = ItemValue(item, "Cost", index);
        helicopterPrice[index] = ItemValue(item, "HelicopterCost", index);
        priceLevel[index] = ItemValue(item, "Profit", index);
        ++index;
    }
}

void CProductCatalog::ReadNames(const std::wstring& enginePath) {
    // Binary mode leaves a carriage return in the text, which is why ReadNames strips both
    // line-end characters.
    std::FILE* file = platform::OpenFile(platform::NativePath(enginePath), "rb");
    if (!file) {
        if (gEngine) gEngine->System_Log(L"Product names file '%s' not found, products have no names.", enginePath.c_str());
        return;
    }
    ReadNames(file);
    std::fclose(file);
}

void CProductCatalog::ReadNames(std::FILE* file) {
    // The first name read is type 1; the 60th is read but has no type to go to.
    char piece[LINE_PIECE_BYTES + 1];
    int namesRead = 0;
    while (namesRead < MAX_PRODUCTS && std::fgets(piece, sizeof piece, file)) {
        // An empty line is skipped without using up a type number.
        if (piece[0] == '\n' || piece[0] == '\r') continue;
        ++namesRead;
        // Leaves before names is written, so the highest index used is MAX_PRODUCTS - 1.
        if (namesRead >= MAX_PRODUCTS) break;
        std::wstring name = platform::Utf8ToWide(piece);
        while (!name.empty() && (name.back() == L'\n' || name.back() == L'\r')) name.pop_back();
        // The limit counts wide characters after the conversion, not the bytes of the file.
        if (name.size() > MAX_NAME_CHARS) name.resize(MAX_NAME_CHARS);
        names[namesRead] = std::move(name);
    }
}

// An invalid type yields 0, the same answer as for a product whose price is 0.
int32_t CProductCatalog::GetSellPrice(ProductType type) const { return IsValidType(type) ? sellPrice[type] : 0; }

int32_t CProductCatalog::GetHelicopterPrice(ProductType type) const {
    return IsValidType(type) ? helicopterPrice[type] : 0;
}

int32_t CProductCatalog::GetPriceLevel(ProductType type) const { return IsValidType(type) ? priceLevel[type] : 0; }

const wchar_t* CProductCatalog::GetName(ProductType type) const {
    // The pointer leads into the catalogue's own string, so it must not outlive the catalogue.
    return IsValidType(type) ? names[type].c_str() : L"";
}
