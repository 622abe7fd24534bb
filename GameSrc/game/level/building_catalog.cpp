// building_catalog.cpp — reading the buildings document. A damaged kind is
// left out with a log line; a damaged recipe is left out of its kind.
#include "level/building_catalog.h"

#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <string>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "engine/resource_manager.h"
#include "platform/text.h"
#include "shell/game_globals.h"
#include "shell/texts.h"
#include "engine/xml_text.h"

namespace {

// Turns the buildings document into a list of kinds plus a table from type number to list
// position. Load fetches the text and hands it to Read, which empties the catalog, parses the
// document and passes each top-level element to ReadType. ReadType fills a temporary kind and
// either accepts or refuses it, so a half-read kind never enters the list. Find then answers from
// the table. Whole numbers go through one strict parser, and problems are reported through the log
// function that the caller supplies.
std::wstring Wide(const char* utf8) { return platform::Utf8ToWide(utf8 ? utf8 : ""); }

// An empty log function is allowed and drops the line.
void Say(const CBuildingCatalog::LogFunction& log, const std::wstring& line) {
    if (log) log(L"Buildings: " + line);
}

// A whole decimal number in [low, high], with nothing else but spaces around it.
bool ParseInt(const std::string& text, int low, int high, int* value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno only on failure, so an older ERANGE would otherwise be mistaken for one
    // from this call.
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    // When end has not moved, there were no digits, as in an empty text.
    if (end == start || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // The range is checked while the number is still a long, before it is narrowed to int. Text
    // left over refuses the whole value, so "12 " is 12 but "12abc" fails.
    if (*end != '\0' || number < low || number > high) return false;
    *value = static_cast<int>(number);
    return true;
}

// A recipe's "Type_to": up to four product types separated by commas.
bool ParseInputs(const std::string& list, BuildingRecipe* recipe, std::wstring* why) {
    if (list.size() > static_cast<size_t>(CBuildingCatalog::MAX_INPUT_LIST_CHARS)) {
        *why = L"its input list is longer than " + std::to_wstring(CBuildingCatalog::MAX_INPUT_LIST_CHARS) + L" characters";
        return false;
    }
    recipe->inputCount = 0;
    size_t from = 0;
    // The comparison includes the end of the list so that an empty last piece is still seen: "3,7"
    // gives 3 and 7 and stops with from at 4, while "3," and an empty list reach ParseInt with an
    // empty piece and are refused.
    while (from <= list.size()) {
        size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        const std::string piece = list.substr(from, comma - from);
        int type = 0;
        if (!ParseInt(piece, CBuildingCatalog::MIN_PRODUCT, CBuildingCatalog::MAX_PRODUCT, &type)) {
            *why = L"input \"" + Wide(piece.c_str()) + L"\" is no product type 1..59";
            return false;
        }
        if (recipe->inputCount == BuildingRecipe::MAX_INPUTS) {
            *why = L"it has more than " + std::to_wstring(BuildingRecipe::MAX_INPUTS) + L" inputs";
            return false;
        }
        recipe->inputs[recipe->inputCount++] = type;
        from = comma + 1;
    }
    return true;
}

// The order must match the points array in ReadType, which is walked with the same index. "_X" or
// "_Y" is added to form the attribute name.
constexpr const char* OFFSET_NAMES[9] = {"Construct", "Done", "BuildInfo", "Level_0", "Level_2",
                                         "Level_3", "NoProduct", "Progress", "Up"};

}  // namespace

void CBuildingCatalog::Load() {
    // Without a resource manager the text is null, which Read reports and treats as an empty
    // catalog.
    const char* text = gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"buildings_xml")) : nullptr;
    Read(text, gTexts, [](const std::wstring& line) {
        // The line is passed as an argument, not as the format, because names from the document
        // may contain percent signs.
        if (gEngine) gEngine->System_Log(L"%s", line.c_str());
    });
}

void CBuildingCatalog::Clear() {
    types.clear();
    // Zero marks a type number without a kind; other entries are list positions plus one.
    indexOfType.fill(0);
}

void CBuildingCatalog::Read(const char* documentText, CTexts* texts, const LogFunction& log) {
    // Clearing comes first, so a failed read leaves an empty catalog and not the previous kinds.
    Clear();
    if (!documentText) {
        Say(log, L"no document; there are no building kinds");
        return;
    }
    tinyxml2::XMLDocument document;
    std::string damage;
    // A false result does not end the reading, since the document still holds the complete
    // top-level nodes before the damage.
    if (!ParseXmlText(document, documentText, &damage))
        Say(log, L"the document is damaged (" + Wide(damage.c_str()) + L"); kinds read before it are kept");
    for (const tinyxml2::XMLElement* element = document.FirstChildElement(); element; element = element->NextSiblingElement()) {
        BuildingType kind;
        if (!ReadType(element, texts, log, &kind)) continue;
        // The first kind with a type number wins. ReadType has already checked that the number is
        // in range, so it can be used as an index.
        if (indexOfType[kind.type] != 0) {
            Say(log, L"\"" + kind.name + L"\" repeats type " + std::to_wstring(kind.type) + L"; left out");
            continue;
        }
        types.push_back(std::move(kind));
        // The size after the push is the position plus one: if type 7 is read first, its entry is
        // 1 and Find returns types[0]. The number is read from the list because kind has been
        // moved from.
        indexOfType[types.back().type] = static_cast<int>(types.size());
    }
}

// The range test must precede the table lookup. The pointer leads into the list, so the next Read
// or Clear makes it invalid.
const BuildingType* CBuildingCatalog::Find(int type) const {
    if (type < MIN_TYPE_NUMBER || type > MAX_TYPE_NUMBER || indexOfType[type] == 0) return nullptr;
    return &types[indexOfType[type] - 1];
}

// Name, type, times and prices are required, and the first bad one refuses the kind. Bad offsets
// and recipes are only logged, so a kind can be accepted with no recipes at all.
bool CBuildingCatalog::ReadType(const tinyxml2::XMLElement* element, CTexts* texts, const LogFunction& log,
                                BuildingType* kind) const {
    std::wstring name = Wide(element->Value());
    if (name.empty() || name.size() > static_cast<size_t>(MAX_NAME_CHARS)) {
        Say(log, L"a kind's name \"" + name.substr(0, MAX_NAME_CHARS) + L"...\" is longer than " +
                     std::to_wstring(MAX_NAME_CHARS) + L" characters; left out");
        return false;
    }
    // Only the first letter is lowered, so an element "Bakery" is stored as "bakery" and its title
    // is looked up as "bakery_title".
    name[0] = static_cast<wchar_t>(std::towlower(name[0]));
    kind->name = name;
    const std::wstring refused = L"\"" + name + L"\" ";

    const char* typeText = element->Attribute("Type");
    if (!typeText || !ParseInt(typeText, MIN_TYPE_NUMBER, MAX_TYPE_NUMBER, &kind->type)) {
        Say(log, refused + L"has no Type in 1.." + std::to_wstring(MAX_TYPE_NUMBER) + L"; left out");
        return false;
    }
    double work = 0.0, blight = 0.0;
    // The condition is written as a negated range so that a NaN, which fails both comparisons, is
    // refused too.
    if (!QueryDoubleAttribute(element, "WorkTime", &work) || !(work > 0.0 && work <= MAX_SECONDS)) {
        Say(log, refused + L"has no WorkTime above 0 seconds and within a day; left out");
        return false;
    }
    if (!QueryDoubleAttribute(element, "BlightTime", &blight) || !(blight > 0.0 && blight <= MAX_SECONDS)) {
        Say(log, refused + L"has no BlightTime above 0 seconds and within a day; left out");
        return false;
    }
    kind->workTime = static_cast<float>(work);
    kind->blightTime = static_cast<float>(blight);

    const tinyxml2::XMLElement* prices = element->FirstChildElement("Up_price");
    for (int i = 0; i < BuildingType::PRICES; ++i) {
        const std::string attribute = "Up_" + std::to_string(i);
        // A missing Up_price element is handled like a missing attribute, so the kind is refused
        // at Up_0.
        const char* text = prices ? prices->Attribute(attribute.c_str()) : nullptr;
        if (!text || !ParseInt(text, 0, MAX_PRICE, &kind->prices[i])) {
            Say(log, refused + L"has no price Up_" + std::to_wstring(i) + L" in 0.." + std::to_wstring(MAX_PRICE) +
                         L"; left out");
            return false;
        }
    }

    const tinyxml2::XMLElement* position = element->FirstChildElement("Position");
    BuildingOffsets::Point* points[9] = {&kind->offsets.construct, &kind->offsets.done,     &kind->offsets.buildInfo,
                                         &kind->offsets.level0,    &kind->offsets.level2,   &kind->offsets.level3,
                                         &kind->offsets.noProduct, &kind->offsets.progress, &kind->offsets.up};
    for (int i = 0; i < 9; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            const std::string attribute = std::string(OFFSET_NAMES[i]) + (axis == 0 ? "_X" : "_Y");
            int* value = axis == 0 ? &points[i]->x : &points[i]->y;
            const char* text = position ? position->Attribute(attribute.c_str()) : nullptr;
            // Offsets only move pictures; a missing or wild one is drawn at the position itself.
            if (!text || !ParseInt(text, -MAX_OFFSET, MAX_OFFSET, value)) {
                *value = 0;
                Say(log, refused + L"has no Position " + Wide(attribute.c_str()) + L" within " +
                             std::to_wstring(MAX_OFFSET) + L" pixels; read as 0");
            }
        }
    }

    int recipeNumber = 0;
    for (const tinyxml2::XMLElement* io = element->FirstChildElement("Types_IO"); io; io = io->NextSiblingElement("Types_IO")) {
        // Refused recipes are counted too, so the number in the log is the recipe's place in the
        // document.
        ++recipeNumber;
        // The limit counts accepted recipes only; a refused one takes up no slot.
        if (kind->recipeCount == BuildingType::MAX_RECIPES) {
            Say(log, refused + L"has more than " + std::to_wstring(BuildingType::MAX_RECIPES) +
                         L" recipes; the rest are left out");
            break;
        }
        // A fresh recipe each time keeps inputs of a refused one from leaking into the next.
        BuildingRecipe recipe;
        std::wstring why;
        const char* output = io->Attribute("Type_out");
        const char* inputs = io->Attribute("Type_to");
        if (!output || !ParseInt(output, MIN_PRODUCT, MAX_PRODUCT, &recipe.output))
            why = L"its Type_out is no product type 1..59";
        else if (!inputs)
            why = L"it has no Type_to";
        else
            ParseInputs(inputs, &recipe, &why);
        // The reason text decides the outcome: it stays empty only when the output and all inputs
        // were accepted, which is why the result of ParseInputs is not needed above.
        if (!why.empty()) {
            Say(log, refused + L"recipe " + std::to_wstring(recipeNumber) + L" is left out: " + why);
            continue;
        }
        kind->recipes[kind->recipeCount++] = recipe;
    }

    // Without a text table the title keeps its initial value and the kind is still accepted.
    if (texts) kind->title = texts->GetText((name + L"_title").c_str());
    return true;
}
