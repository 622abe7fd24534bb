// car_park.h — CCarPark: the level's one to three cars (the season's
// car-number upgrade) and their routes from the cars document. It starts the
// cars one after another, notices when one is parked at the warehouse again
// and pays its cargo's value then, counted toward a money goal.
#pragma once

#include <memory>
#include <vector>

#include "level/trade/car.h"

class CMoneyCounter;
namespace tinyxml2 { class XMLNode; }

class CCarPark {
public:
    static constexpr int MAX_CARS = 3;
    static constexpr float START_GAP = 0.5f;  // seconds before the next car may start

    CCarPark() = default;
    CCarPark(const CCarPark&) = delete;
    CCarPark& operator=(const CCarPark&) = delete;

    // Reads the cars document "cars_xml" from the game's resource manager.
    void create();
    // Reads the routes from a cars document's top-level "car" elements.
    void read(const tinyxml2::XMLNode* document);
    // Where the fares go (null: nothing is paid).
    void connect(CMoneyCounter* moneyCounter) { money = moneyCounter; }

    // The cars of a level: carCount (kept to 1..3, and to the routes the
    // document has) for the season with the car-speed factor.
    void setUp(int season, int carCount, float speedFactor);
    void update(float dt);
    void drawCars();    // under the season's decoration and the farm
    void drawLabels();  // the trip boards, over the farm
    // The cars leave with the level; the routes stay.
    void destroy();

    int count() const { return static_cast<int>(cars.size()); }
    CCar* car(int k) { return k >= 0 && k < count() ? cars[k].get() : nullptr; }

    std::vector<CarRoute> routes;
    std::vector<std::unique_ptr<CCar>> cars;
    int starter = -1;  // the car that started last, within its first half second
    CMoneyCounter* money = nullptr;
};
