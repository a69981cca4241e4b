#pragma once

#include "bake/bodies/shape.h"
#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// "cars/bodies.json" becomes "cars/car_<id>/skin_<variant>.glb" for every variant of every car in the
/// catalogue, each fitted round that variant's wheels.
void PlanBodies(Plan& plan);

/// One variant of one car, as the baker builds it: its design with every kit and feature spelt out, and the
/// wheels that the hull was shaped for and those it is fitted round.
struct CarBody {
    int car = 0;
    int variant = 0;
    Json design;
    Json stock;
    Json fitted;

    Chassis StockChassis() const;
    Chassis FittedChassis() const;
};

/// Every variant of every car in the catalogue, in its order. Throws for a car, kit or feature that the
/// bodies do not describe.
std::vector<CarBody> CarBodies(const Json& bodies, const Json& features, const Json& catalogue);

}  // namespace Tavro::Bake
