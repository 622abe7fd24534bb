// fuzz_products.cpp — the product catalogue on any bytes: read as a products
// text file (through the same C line reads as the file on disk) and parsed as
// a costs document; then every lookup, in range and out. Bytes that hold five
// numbers also launch flying icons and move them to their landing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <tinyxml2.h>

#include "level/flying_icons.h"
#include "level/product_catalog.h"
#include "engine/xml_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CProductCatalog catalog(nullptr, L"");
    if (size > 0) {
        auto bytes = std::make_unique<char[]>(size);
        std::memcpy(bytes.get(), data, size);
        if (std::FILE* file = fmemopen(bytes.get(), size, "rb")) {
            catalog.ReadNames(file);
            std::fclose(file);
        }
    }
    tinyxml2::XMLDocument costs;
    ParseXmlText(costs, std::string_view(reinterpret_cast<const char*>(data), size));
    catalog.ReadPrices(&costs);

    volatile long long sink = 0;
    for (int type = -2; type <= CProductCatalog::MAX_PRODUCTS + 1; ++type) {
        sink = sink + catalog.GetSellPrice(type) + catalog.GetHelicopterPrice(type) + catalog.GetPriceLevel(type) +
               static_cast<long long>(std::wcslen(catalog.GetName(type)));
    }

    float numbers[5];
    if (size >= sizeof numbers + 2) {
        std::memcpy(numbers, data, sizeof numbers);
        static CFlyingIcons icons;
        icons.Reset();
        icons.Launch(numbers[0], numbers[1], numbers[2], numbers[3], data[sizeof numbers] % 64 - 2,
                     data[sizeof numbers + 1] % 4, numbers[4]);
        for (int frame = 0; frame < 200 && !icons.flights.empty(); ++frame) icons.Update(1.0f / 60);
        icons.Update(10.0f);
        icons.Update(10.0f);
    }
    return 0;
}
