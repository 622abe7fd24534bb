// car_park.cpp — the cars of a level: routes, start order, arrival and fares.
#include "level/trade/car_park.h"

#include <algorithm>
#include <array>
#include <string>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "level/panels/money_counter.h"
#include "shell/data_documents.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"

void CCarPark::create() {
    tinyxml2::XMLDocument* document = LoadDataDocument(L"cars_xml");
    read(document);
    delete document;
}

void CCarPark::read(const tinyxml2::XMLNode* document) {
    routes.clear();
    if (!document) return;
    for (const tinyxml2::XMLElement* car = document->FirstChildElement("car"); car && routes.size() < MAX_CARS;
         car = car->NextSiblingElement("car"))
        routes.push_back(CarRoute::Read(car));
}

void CCarPark::setUp(int season, int carCount, float speedFactor) {
    destroy();
    const int wanted = std::clamp(carCount, 1, MAX_CARS);
    const int made = std::min(wanted, static_cast<int>(routes.size()));
    // Fewer routes than cars: only the cars that have a route drive.
    if (made < wanted && gEngine)
        gEngine->System_Log(L"The cars document has %d routes for %d cars.", static_cast<int>(routes.size()), wanted);
    for (int i = 0; i < made; ++i) cars.push_back(std::make_unique<CCar>(i, season, speedFactor, routes[i]));
}

void CCarPark::update(float dt) {
    for (int i = 0; i < count(); ++i) {
        CCar& car = *cars[i];
        car.update(dt);
        if (car.leg == CCar::GONE) {
            car.reset();
        } else if (car.leg == CCar::PARKED && car.busy) {
            // Back at the warehouse: ready for loading, and the fare is paid.
            car.busy = false;
            PlayGameEffect("CameCar");
            car.label.fadeOut();
            if (car.income > 0) {
                if (money) money->earn(car.income);
                car.income = 0;
            }
        } else if (car.leg == CCar::WAITING && car.startDelay <= 0.0f && starter == -1) {
            car.tripTimer = 0.0f;
            car.leg = CCar::ARRIVING;
            starter = i;
        }
    }
    if (starter >= 0 && starter < count() && cars[starter]->tripTimer > START_GAP) starter = -1;
}

void CCarPark::drawCars() {
    // Back to front: a car higher up the screen stands behind one lower down.
    std::array<CCar*, MAX_CARS> order{};
    for (int i = 0; i < count(); ++i) order[i] = cars[i].get();
    std::stable_sort(order.begin(), order.begin() + count(), [](const CCar* a, const CCar* b) { return a->y() < b->y(); });
    for (int i = 0; i < count(); ++i) order[i]->draw();
}

void CCarPark::drawLabels() {
    for (auto& car : cars) car->label.draw();
}

void CCarPark::destroy() {
    cars.clear();
    starter = -1;
}
