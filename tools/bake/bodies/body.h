#pragma once

#include "bake/bodies/shape.h"
#include "bake/bodies/skin.h"

namespace Tavro::Bake {

/// The right half of one car body while it is being built. y is 0 on the ground.
struct Body {
    Body(const Json& design, const Chassis& stock, const Chassis& fitted);

    const Json& design;
    /// With the wheels of this body kit, which may stand further out than those the hull was shaped for.
    Chassis chassis;
    Hull hull;
    Cabin cabin;
    Skin hullSkin;
    Skin cabinSkin;
    Parts parts;

    std::vector<Vector3> exhausts;
    Vector3 driver;
};

/// Arches, underside, door and bonnet gaps, handles and mirrors.
void AddPanelWork(Body& body);
/// Windows and what can be seen through them.
void AddGlasshouse(Body& body);

/// Where a list of features is drawn.
enum class Aspect { nose, tail, flank, deck };
/// Lamps, grilles, vents and stripes, from their descriptions.
void AddFeatures(Body& body, Aspect aspect, const Json& features);

/// Bumpers, wings, skirts and whatever else is bolted on, by name. Throws for a name it does not know.
void AddFitting(Body& body, std::string_view name);
void AddExhausts(Body& body);

}  // namespace Tavro::Bake
