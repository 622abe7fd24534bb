// building_catalog.h — CBuildingCatalog: every kind of production building
// the farm knows, read from the buildings document ("buildings_xml"). Each
// top-level element is one kind: its name, its type number, how long a run
// takes, how long finished goods wait before they spoil, the prices of
// building and upgrading, where its parts are drawn and up to three recipes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class CTexts;
namespace tinyxml2 { class XMLElement; }

// One recipe: an output product made from up to four input products.
struct BuildingRecipe {
    static constexpr int MAX_INPUTS = 4;

    int output = 0;
    std::array<int, MAX_INPUTS> inputs{};
    int inputCount = 0;
};

// Offsets of a building's parts from its position, in pixels.
struct BuildingOffsets {
    struct Point {
        int x = 0, y = 0;
    };
    Point construct;    // construction site
    Point done;         // the pile of waiting outputs
    Point buildInfo;    // the sign on an empty lot
    Point level0;       // the empty lot's picture
    Point level2;       // level 1 is drawn at the position itself
    Point level3;
    Point noProduct;    // the missing-input icons
    Point progress;     // the production timer
    Point up;           // the upgrade marker
};

// One kind of building.
struct BuildingType {
    static constexpr int MAX_RECIPES = 3;
    static constexpr int PRICES = 3;  // building, then the upgrades to levels 2 and 3

    int type = 0;
    std::wstring name;   // the element's name with its first letter lower case
    std::wstring title;  // the text of the key name + "_title"
    float workTime = 0.0f;
    float blightTime = 0.0f;
    std::array<int, PRICES> prices{};
    BuildingOffsets offsets;
    std::array<BuildingRecipe, MAX_RECIPES> recipes{};
    int recipeCount = 0;
};

class CBuildingCatalog {
public:
    static constexpr int MAX_NAME_CHARS = 57;        // so that name + "_title" fits 63
    static constexpr int MAX_INPUT_LIST_CHARS = 51;  // "Type_to"
    static constexpr int MIN_TYPE_NUMBER = 1, MAX_TYPE_NUMBER = 255;
    static constexpr int MIN_PRODUCT = 1, MAX_PRODUCT = 59;  // what a recipe may name
    static constexpr double MAX_SECONDS = 86400.0;   // work and blight times beyond a day are damaged
    static constexpr int MAX_PRICE = 1000000000;
    static constexpr int MAX_OFFSET = 2000;          // pixels from the building's position

    using LogFunction = std::function<void(const std::wstring&)>;

    // Reads "buildings_xml" from the game's resource manager, titles from
    // gTexts, and logs through gEngine.
    void Load();
    // Reads a document's UTF-8 text (null: no kinds). Titles come from texts
    // (null: empty), refusals go to log (may be empty).
    void Read(const char* documentText, CTexts* texts, const LogFunction& log);
    void Clear();

    // The kind with that type number, or null.
    const BuildingType* Find(int type) const;
    int Count() const { return static_cast<int>(types.size()); }

    std::vector<BuildingType> types;  // in document order
    std::array<int, MAX_TYPE_NUMBER + 1> indexOfType{};  // type number -> index + 1, 0 none

private:
    bool ReadType(const tinyxml2::XMLElement* element, CTexts* texts, const LogFunction& log, BuildingType* kind) const;
};
