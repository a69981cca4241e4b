#pragma once

#include "core/enum_names.h"
#include "engine/scene/component.h"

namespace YarroSDK::Engine {
class Material;
class Renderer;
}  // namespace YarroSDK::Engine

namespace Tavro {

NAMED_ENUM(MaterialType, int, car_paint = 1, car_glass = 2, car_interior = 3, black_solid = 100,
           black_plastic = 101, glass_standart = 130, glass_opaque_black = 140, chrome_clean = 201,
           carbon_checkers = 301, carbon_cross = 302);

/// Marks a part of a body or a rim with the material that it takes.
class SurfaceParams final : public Engine::Component {
public:
    /// Lets models name this component.
    static void Register();
    /// Gives that material to every `car_paint` part of a model.
    static void Repaint(Engine::Node& model, const Ref<Engine::Material>& paint);

    explicit SurfaceParams(MaterialType materialType) : materialType(materialType) {}

    /// Gives the renderer the material that all cars share for this type, if there is one.
    void ApplaySharedMaterial(Engine::Renderer& renderer) const;

    const MaterialType materialType;

private:
    void CopyTo(Engine::Node& instance) const override;
};

}  // namespace Tavro
