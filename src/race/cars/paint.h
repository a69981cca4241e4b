#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/object.h"
#include "core/vectors.h"
#include "rules/cars/paint_id.h"

namespace YarroSDK::Engine {
class Material;
class Texture;
}  // namespace YarroSDK::Engine

namespace Tavro {

struct Paint_Gloss {
    Vector3 color;
    Vector3 color2;  ///< Where the surface turns away from the eye.
    float ldrReflections = 0;
    float hdrReflections = 0;
};

struct Paint_Mate {
    /// What the names of its two look-up maps begin with.
    std::string maps;
    /// The level of the reflections' cube map: each one is twice as blurred.
    float rougness = 0;
    float hdrReflections = 0;
};

struct Paint_Metallic {
    std::string maps;
    float rougness = 0;
    float ldrReflections = 0;
    float hdrReflections = 0;
};

struct Glass {
    Rgba color;
};

/// One user's own copy of a paint of the catalogue. Look-up maps are shared, and stay loaded for as long as
/// a prepared paint needs them.
class Paint {
public:
    using Kind = std::variant<Paint_Gloss, Paint_Mate, Paint_Metallic, Glass>;

    /// Not prepared yet. An unknown id is logged and gives the `missed` paint.
    static Paint GetPaint(PaintID id);
    /// `secondary` stands in for a `primary` of 0.
    static Paint GetPaint(PaintID primary, PaintID secondary);
    /// In the order of their ids. Empty for `system`.
    static std::vector<PaintID> GetByPool(PaintPool pool);

    Paint(Paint&&) = default;
    // The kinds' colours have constructors that never throw, though GLM does not declare them so.
    Paint& operator=(Paint&&) = default;  // NOLINT(bugprone-exception-escape)

    PaintID id() const { return id_; }
    const Kind& kind() const { return kind_; }

    /// Makes the materials.
    void Prepare();
    /// Lets the material size the rim that it covers. Before or after `Prepare`.
    void PrepareToWheels();
    void SetCubemap(Ref<Engine::Texture> cubemap);
    void SetAerography(Ref<Engine::Texture> texture);
    /// Lets go of the materials and their maps.
    void Remove();

    /// Empty until prepared.
    const Ref<Engine::Material>& material() const { return material_; }
    /// Glass alone has a second one, for its reflections.
    const Ref<Engine::Material>& addMaterial() const { return addMaterial_; }
    const Ref<Engine::Texture>& cubemap() const { return cubemap_; }

private:
    Paint(PaintID id, Kind kind) : id_(id), kind_(std::move(kind)) {}

    void ApplyCommonSettings() const;

    PaintID id_;
    Kind kind_;
    bool forWheels_ = false;
    Ref<Engine::Material> material_;
    Ref<Engine::Material> addMaterial_;
    Ref<Engine::Texture> cubemap_;
    Ref<Engine::Texture> aeroTexture_;
};

}  // namespace Tavro
