/*
 * Plans one model file for each variant of each car in the catalogue. CarBodies merges the layers
 * of a design (types, car, kit) and spells out its features, then pairs it with two sets of wheel
 * data, stock and fitted. PlanBodies wraps each result in a job that calls BuildBodyModel when it
 * is baked. Missing names throw while planning, before a job for that body exists.
 */
#include "bake/bodies/body_baker.h"

#include <stdexcept>

#include <fmt/core.h>

#include "bake/bodies/body_model.h"

namespace Tavro::Bake {
namespace {

const Json& Lookup(const Json& table, std::string_view kind, const std::string& name) {
    if (!table.Contains(name)) {
        throw std::runtime_error(fmt::format("cars/bodies.json has no {} \"{}\"", kind, name));
    }
    return table[name];
}

/// Lays the keys of `changes` over a design. A key that starts with "+" adds to a list instead.
void Overlay(Json& design, const Json& changes) {
    // A plain key replaces the whole value. Over a design with fittings ["chin"], "fittings":
    // ["sills"] leaves just sills, while "+fittings": ["sills"] gives chin and sills.
    for (const auto& [key, value] : changes.members()) {
        if (key.starts_with('+')) {
            for (const Json& item : value) {
                design[key.substr(1)].Append(item);
            }
        } else {
            design[key] = value;
        }
    }
}

/// A design with all that it is "like" beneath it.
Json Inherited(const Json& types, const Json& own) {
    // The deepest type is laid down first and `own` last, so the nearest layer wins. A chain must
    // end in a type without "like", which is what stops the recursion.
    Json design =
        own.Contains("like") ? Inherited(types, Lookup(types, "type", own.GetString("like"))) : Json();
    Overlay(design, own);
    return design;
}

/// Everything about one variant of one car, with its features spelt out.
Json DesignOf(const Json& bodies, const Json& features, int id, int variant) {
    Json design = Inherited(bodies["types"], Lookup(bodies["cars"], "car", std::to_string(id)));
    // Variant 0 is the plain car, and variant 2 takes entry 1 of its "kits". The kit goes on
    // before the features are spelt out, since it may change which features are named.
    if (variant > 0) {
        Overlay(design, Lookup(bodies["kits"], "kit", design["kits"].GetObject(variant - 1).AsString()));
    }
    for (const char* aspect : {"nose", "tail", "flank", "top"}) {
        // One name can stand for several features. They replace the names in order, and
        // AddFeatures later reads these descriptions, not the names.
        Json spelt = Json::List{};
        for (const Json& name : design[aspect]) {
            for (const Json& feature : Lookup(features, "feature", name.AsString())) {
                spelt.Append(feature);
            }
        }
        design[aspect] = spelt;
    }
    return design;
}

Chassis ChassisOf(const Json& physics) {
    Chassis chassis{.clearance = physics.GetFloat("clMax")};
    // Index 0 is the rear axle and 1 the front, an order that the body code relies on.
    for (int i = 0; i < 2; ++i) {
        const Json& axle = physics["ax"].GetJSON(i);
        const Json& wheel = physics["wh"].GetJSON(i);
        // Half of each width is added, so widths of 1.5 and 0.2 give 0.85.
        chassis.axles[i] = {axle.GetFloat("px"), wheel.GetFloat("r"),
                            (axle.GetFloat("wdh") + wheel.GetFloat("wdh")) / 2};
    }
    return chassis;
}

}  // namespace

Chassis CarBody::StockChassis() const {
    return ChassisOf(stock);
}

Chassis CarBody::FittedChassis() const {
    return ChassisOf(fitted);
}

std::vector<CarBody> CarBodies(const Json& bodies, const Json& features, const Json& catalogue) {
    std::vector<CarBody> result;
    for (const Json& car : catalogue["prefabs"]) {
        for (const Json& variant : car["skn"]) {
            CarBody& body = result.emplace_back(CarBody{.car = car.GetInt("id"),
                                                        .variant = variant.GetInt("id"),
                                                        .stock = car["phx"],
                                                        .fitted = car["phx"]});
            body.design = DesignOf(bodies, features, body.car, body.variant);
            // A variant replaces just these two keys, so the clearance is the same in `stock` and
            // `fitted`.
            for (const char* key : {"ax", "wh"}) {
                body.fitted[key] = variant.Contains(key) ? variant[key] : body.fitted[key];
            }
        }
    }
    return result;
}

void PlanBodies(Plan& plan) {
    for (const Source& file : plan.Take("cars/bodies.json", "")) {
        const Json features = plan.Take("cars/features.json", "").at(0).ReadJson();
        const Json catalogue = plan.Find("catalogue/cars.json", "").at(0).ReadJson();
        for (CarBody& body : CarBodies(file.ReadJson(), features, catalogue)) {
            const std::string name = fmt::format("bundles/cars/car_{}/skin_{}.glb", body.car, body.variant);
            // Initialisers run in the order written, so the settings are encoded before `body` is
            // moved into the bake step. They hold the design and both sets of wheels, which is
            // what the model is built from.
            plan.Add({.name = name,
                      .settings = Json(Json::List{body.design, body.stock, body.fitted}).Encode(),
                      .bake = [name, body = std::move(body)] {
                          return Outputs{{name, ToGlb(BuildBodyModel(body.design, body.StockChassis(),
                                                                     body.FittedChassis()))}};
                      }});
        }
    }
}

}  // namespace Tavro::Bake
