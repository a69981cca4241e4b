/*
 * Connects the material types named in car models with real materials. The registered reader puts
 * the mark on a node; ApplaySharedMaterial then serves the types that have a fixed material, and
 * Repaint serves car_paint with one from the caller. The two never touch the same part.
 */
#include "race/cars/surface_params.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/renderer.h"

namespace Tavro {

using Engine::Material;
using Engine::Node;

namespace {

Ref<Material> Common(std::string_view name) {
    return Engine::Resources::Load<Material>(fmt::format("Materials/cars/Common/{}", name));
}

void AddSurfaceParams(Node& node, const Engine::ComponentFields& fields) {
    const std::string name = fields.Text("materialType");
    const std::optional<MaterialType> type = EnumFromName<MaterialType>(name);
    if (!type) {
        // A misspelt type stops here with its name in the message, rather than leaving a part that
        // no later step would recognise.
        throw std::runtime_error(fmt::format("unknown materialType \"{}\"", name));
    }
    node.AddComponent<SurfaceParams>(*type);
}

}  // namespace

void SurfaceParams::Register() {
    Engine::RegisterComponent("SurfaceParams", AddSurfaceParams);
}

void SurfaceParams::Repaint(Node& model, const Ref<Material>& paint) {
    model.ForEach([&](const Node& part) {
        const auto* surface = part.GetComponent<SurfaceParams>();
        if (surface && surface->materialType == MaterialType::car_paint && part.renderer()) {
            part.renderer()->SetMaterial(paint);
        }
    });
}

void SurfaceParams::ApplaySharedMaterial(Engine::Renderer& renderer) const {
    switch (materialType) {
        case MaterialType::black_solid: return renderer.SetMaterial(Common("BlackSolid"));
        case MaterialType::black_plastic: return renderer.SetMaterial(Common("BlackPlastic"));
        case MaterialType::glass_opaque_black: return renderer.SetMaterial(Common("Glass_Opaque_Black"));
        case MaterialType::chrome_clean: return renderer.SetMaterial(Common("ChromeClean"));
        // This type takes two materials on one renderer, the base first and the reflection second.
        case MaterialType::glass_standart:
            return renderer.SetMaterials(
                {Common("Glass_Standart_Base"), Common("Glass_Standart_Reflection")});
        // Types without a shared material, such as car_paint or carbon_cross, leave the renderer
        // as it is.
        default: return;
    }
}

// The type is const, so the copy has to receive it through the constructor.
void SurfaceParams::CopyTo(Node& instance) const {
    instance.AddComponent<SurfaceParams>(materialType);
}

}  // namespace Tavro
