// fuzz_data_document.cpp — data documents and the text table on any bytes:
// the bytes are parsed the way the game parses a document from the resource
// manager (text ending in one zero byte, in a buffer of exactly that size),
// then read the way the level start (its level check) and the text table read
// them. The same
// bytes are also the shop document "shop_xml", read through the resource
// manager, and their first element a player's "Upgrade" element: every list
// must stay within five levels and every bought level inside its list.
// They are also the comics document: every sequence is played through by
// clicks, its page, frame and caption always inside what was read.
// And they are the tutorial document: every lesson is started and fed every
// event, its step always one of the steps read.
// Last, they are the cars document (every route keeps at most seven legs) and
// the helicopter document (read whole within its bounds, or refused with a reason).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tinyxml2.h>

#include <unistd.h>

#include "engine/resource_manager.h"
#include "level/trade/car.h"
#include "level/trade/car_park.h"
#include "level/trade/helicopter.h"
#include "level/level_definition.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/comics/comics.h"
#include "screens/tutorial/tutorial.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "engine/xml_text.h"

namespace {

// Visits every element and attribute, converting the values as the readers do.
// The sum only keeps the work from being optimised away: it wraps (unsigned),
// and a real value is brought into range before it becomes an integer.
unsigned long long Walk(const tinyxml2::XMLNode* node) {
    unsigned long long sum = 0;
    for (const tinyxml2::XMLElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            const double real = std::atof(a->Value());
            const double bounded = std::isfinite(real) ? std::clamp(real, -1e18, 1e18) : 0.0;
            sum += static_cast<unsigned long long>(std::strtoll(a->Value(), nullptr, 10)) +
                   static_cast<unsigned long long>(static_cast<long long>(bounded));
        }
        if (e->GetText()) sum += std::string(e->GetText()).size();
        sum += Walk(e);
    }
    return sum;
}

// "shop_xml" declared on a file of its own that every run rewrites.
struct ShopFixture {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz_shop_" + std::to_string(::getpid()) + ".xml");
    ResourceManager resources{nullptr};
    ShopFixture() {
        const std::string script =
            "Resource \"shop_xml\" { filename = \"" + platform::WideToUtf8(platform::EnginePath(file.string())) + "\" }\n";
        resources.ParseScriptText(L"fuzz_shop.res", script.c_str(), script.size());
    }
    ~ShopFixture() {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
};

bool Bounded(const UpgradeList& list) {
    return list.count >= 0 && list.count <= UpgradeList::MAX_LEVELS && list.level >= 0 &&
           list.level < std::max(list.count, 1);
}

void Check(const CUpgrades& upgrades) {
    for (int i = 0; i < CUpgrades::FARM_LISTS; ++i)
        if (!Bounded(upgrades.List(static_cast<FarmUpgrade>(i)))) std::abort();
    for (int i = 0; i < CUpgrades::CAR_LISTS; ++i)
        for (int s = 0; s < CUpgrades::SEASONS; ++s)
            if (!Bounded(*upgrades.List(static_cast<CarUpgrade>(i), s))) std::abort();
}

// Reads the bytes as the shop, applies their first element as the profile's
// "Upgrade" and buys one level of every list, checking the bounds after each step.
void FuzzShop(const uint8_t* data, size_t size, tinyxml2::XMLDocument& document) {
    static ShopFixture fixture;
    std::ofstream(fixture.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    CUpgrades upgrades(&fixture.resources, nullptr);
    upgrades.ReadDocument();
    Check(upgrades);
    upgrades.ApplyProfile(document.FirstChildElement());
    Check(upgrades);
    upgrades.AddPoints(size > 0 ? data[0] : 0);
    for (int i = 0; i < CUpgrades::FARM_LISTS; ++i) {
        const auto list = static_cast<FarmUpgrade>(i);
        if (upgrades.CanBuy(list)) upgrades.SubtractPoints(upgrades.NextPrice(list));
        upgrades.SetLevel(list, upgrades.List(list).level + 1);
    }
    for (int i = 0; i < CUpgrades::CAR_LISTS; ++i)
        for (int s = -1; s <= CUpgrades::SEASONS; ++s) {
            const auto list = static_cast<CarUpgrade>(i);
            const UpgradeList* seasonList = upgrades.List(list, s);
            upgrades.SetLevel(list, s, seasonList ? seasonList->level + 1 : 1);
        }
    Check(upgrades);
    volatile double sink = upgrades.HelicopterLevel() + upgrades.HelicopterSpeed() + upgrades.WarehouseSize() +
                           upgrades.WorkerSpeed() + upgrades.GrowthTime() + upgrades.WorkingSpeed();
    for (int s = 0; s < CUpgrades::SEASONS; ++s)
        sink = sink + upgrades.ItemsPerSlot(s) + upgrades.CarSpeed(s) + upgrades.CarCount(s);
    (void)sink;
}

// The comics screen on the bytes: the counts and texts stay within its limits,
// and every kind runs to its end without leaving the pages it has.
void FuzzComics(const char* text) {
    CComics comics(text);
    if (comics.pages.size() > static_cast<size_t>(CComics::MAX_PAGES)) std::abort();
    for (const ComicsPage& page : comics.pages) {
        if (page.texture.size() > CComics::MAX_TEXTURE_CHARS || page.frames.size() > CComics::MAX_FRAMES) std::abort();
        for (const ComicsFrame& frame : page.frames)
            if (frame.texture.size() > CComics::MAX_TEXTURE_CHARS || frame.captions.size() > CComics::MAX_CAPTIONS ||
                std::any_of(frame.captions.begin(), frame.captions.end(),
                            [](const std::wstring& c) { return c.size() > CComics::MAX_CAPTION_CHARS; }))
                std::abort();
    }
    for (int kind : {-1, 0, 4, 6, 9, 12, 15, 16, 17}) {
        comics.Start(kind);
        for (int step = 0; step < 5000 && !comics.IsDone(); ++step) {
            comics.Update(0.2f, 0.0f, 0.0f);
            comics.Click();
            const int pages = static_cast<int>(comics.pages.size());
            if (comics.page < 0 || comics.page >= pages || comics.page >= comics.firstPage + comics.pageCount)
                std::abort();
            const ComicsPage& page = comics.pages[comics.page];
            if (comics.frame < 0 || (comics.frame > 0 && comics.frame >= static_cast<int>(page.frames.size())))
                std::abort();
        }
        if (!comics.IsDone()) std::abort();
        comics.Close();
    }
}

// The tutorial on the bytes: each lesson's steps stay within the limit, and
// events, frames and Skip clicks never take it outside its steps.
void FuzzTutorial(const char* text) {
    CTutorial tutorial(text, L"");
    for (int lesson = CTutorial::MAP_LESSON; lesson < 10; ++lesson) {
        tutorial.Start(lesson);
        const int count = static_cast<int>(tutorial.steps.size());
        if (count > CTutorial::MAX_STEPS) std::abort();
        for (int step = 0; step < 400; ++step) {
            tutorial.Report(step % 101);
            tutorial.Update(0.05f, static_cast<float>(step % 7) * 150.0f, 520.0f);
            if (step % 13 == 0) tutorial.Click();
            if (tutorial.stepIndex < -1 || tutorial.stepIndex > count) std::abort();
            if (tutorial.ExpectedAction() != -1 && tutorial.CurrentStep() == nullptr) std::abort();
        }
        tutorial.Hide();
    }
}

void FuzzCars(const tinyxml2::XMLDocument& document) {
    CCarPark park;
    park.read(&document);
    for (const CarRoute& route : park.routes) {
        if (route.waypointCount < 0 || route.waypointCount > CarRoute::MAX_WAYPOINTS) std::abort();
        volatile float sink = route.StartX() + route.StartY();
        (void)sink;
    }
}

bool WithinOffset(float v) { return std::fabs(v) <= HelicopterLayout::MAX_OFFSET; }

void FuzzHelicopter(const char* text, size_t size) {
    HelicopterLayout layout;
    std::string problem;
    if (!layout.Read(std::string_view(text, size), &problem)) {
        if (problem.empty()) std::abort();
        return;
    }
    const auto time = [](float t) { return t >= HelicopterLayout::MIN_TIME && t <= HelicopterLayout::MAX_TIME; };
    if (!time(layout.flyTime) || !time(layout.blightTime)) std::abort();
    for (int i = 0; i < HelicopterLayout::LEVELS; ++i)
        if (!WithinOffset(layout.levelX[i]) || !WithinOffset(layout.levelY[i])) std::abort();
    for (int i = 0; i < HelicopterLayout::BOXES; ++i)
        if (!WithinOffset(layout.boxX[i]) || !WithinOffset(layout.boxY[i])) std::abort();
    if (!WithinOffset(layout.clockX) || !WithinOffset(layout.clockY)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto text = std::make_unique<char[]>(size + 1);
    std::copy(data, data + size, text.get());
    text[size] = '\0';

    tinyxml2::XMLDocument document;
    ParseXmlText(document, text.get());
    volatile unsigned long long sink = Walk(&document);
    (void)sink;

    // As the level document: every level either passes the level start's
    // check or is refused; what passes keeps the readers' limits.
    for (int level = 0; level < level_definition::MAX_LEVELS; ++level) {
        const tinyxml2::XMLElement* element = level_definition::SelectLevel(&document, level);
        if (!element) break;
        const int season = level_definition::SeasonOf(element);
        if (season < 0 || season >= level_definition::SEASONS) std::abort();
        std::string problem;
        if (level_definition::CheckLevel(element, &problem)) {
            int rows = -1;
            QueryIntAttribute(element, "Garden_rows_number", &rows);
            if (rows < 0 || rows > level_definition::MAX_GARDEN_ROWS) std::abort();
        } else if (problem.empty()) {
            std::abort();
        }
    }

    CTexts texts(text.get());
    texts.GetText(L"Menu");

    FuzzShop(data, size, document);
    FuzzComics(text.get());
    FuzzTutorial(text.get());
    FuzzCars(document);
    FuzzHelicopter(text.get(), size);
    return 0;
}
