// product_catalog.h — CProductCatalog: what every product sells for, what it
// costs by helicopter, how good a deal it is, and its display name. Prices
// come from the costs document's "Types" list (the k-th "Item" is product
// type k); names come from the products text file (line k is type k).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tinyxml2 { class XMLNode; }

// A product type: 0..59. Type 0 stands for money.
using ProductType = int;

class CProductCatalog {
public:
    static constexpr int MAX_PRODUCTS = 60;
    // Names are read from the file in pieces of at most this many bytes;
    // a longer line spills into the next name.
    static constexpr int LINE_PIECE_BYTES = 31;
    // A name slot holds 30 wide characters with the terminating zero.
    static constexpr int NAME_SLOT_CHARS = 30;
    static constexpr size_t MAX_NAME_CHARS = NAME_SLOT_CHARS - 1;

    // Price levels shown as advice.
    static constexpr int LEVEL_LOW = 1;
    static constexpr int LEVEL_MIDDLE = 2;
    static constexpr int LEVEL_HIGH = 3;

    // Reads the prices from the global costs document and the names from
    // "resource\Data\XML\Products.txt" in the program folder.
    CProductCatalog();
    // Reads the prices from costs (null: all zero) and the names from the
    // file at namesEnginePath (for tests).
    CProductCatalog(const tinyxml2::XMLNode* costs, const std::wstring& namesEnginePath);

    // Fills the price arrays from the "Item" children of the "Types" element.
    void ReadPrices(const tinyxml2::XMLNode* costs);
    // Fills the names from a products text file given as an engine path; a
    // missing file leaves them empty and is logged.
    void ReadNames(const std::wstring& enginePath);
    // Fills the names from an open products text file.
    void ReadNames(std::FILE* file);

    // Lookups by product type; a type outside 0..59 gives 0 or an empty name.
    int32_t GetSellPrice(ProductType type) const;
    int32_t GetHelicopterPrice(ProductType type) const;
    int32_t GetPriceLevel(ProductType type) const;
    const wchar_t* GetName(ProductType type) const;

    static bool IsValidType(ProductType type) { return type >= 0 && type < MAX_PRODUCTS; }

    int32_t sellPrice[MAX_PRODUCTS] = {};        // "Cost"
    int32_t helicopterPrice[MAX_PRODUCTS] = {};  // "HelicopterCost"
    int32_t priceLevel[MAX_PRODUCTS] = {};       // "Profit"
    // By product type; type 0 (money) has no name line. The line break of the
    // file is not kept: names are drawn as single-line text.
    std::wstring names[MAX_PRODUCTS];
};
