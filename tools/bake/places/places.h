#pragma once

#include "bake/mesh/model.h"
#include "bake/places/place_builder.h"
#include "core/json.h"

namespace Tavro::Bake {

/// A place as the game loads it: its model, where its reflections are seen from, and its fog and ambient
/// light.
struct PlaceArt {
    Model model;
    /// The middle of its reflection box, or on a strip a point of it that stands for any other.
    Vector3 eye;
    /// Fog, and the light probes that light the cars.
    nlohmann::json lighting;
};

/// Where the baked files of a place lie, from the folder of baked assets, without extension.
struct PlacePaths {
    std::string cubemap;
    std::string lighting;
};

// Each takes its place's source (assets/places/<name>.json) and the pictures that its surfaces are painted
// with.
PlaceArt BuildGarage(const Json& source, const PlacePaths& paths, Sheets sheets);
PlaceArt BuildShowroom(const Json& source, const PlacePaths& paths, Sheets sheets);
/// A drag strip as `source` says: by the water by day or at dusk, between towers by night, on a desert
/// airfield, or through a freight depot in the rain.
PlaceArt BuildArena(const Json& source, const PlacePaths& paths, Sheets sheets);

/// The components that every place's root carries, and the nodes that hold its reflections and main light.
nlohmann::json RootComponents(const PlacePaths& paths);
Node ReflectionNode(const PlacePaths& paths, const Vector3& center, const Vector3& size, bool tunnel);
Node SunNode(const Vector3& towards, const Rgba& color);

}  // namespace Tavro::Bake
