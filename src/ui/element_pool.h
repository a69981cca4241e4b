#pragma once

#include <cstddef>
#include <memory>

#include "core/object.h"
#include "ui/render_modes.h"

namespace YarroSDK::Engine {
class Material;
class Node;
class Shader;
struct MaterialLook;
}  // namespace YarroSDK::Engine

namespace YarroSDK::UI {

class CashedObject;

/// Spare scene objects and materials, so that a screen can be built and dropped within a frame. `GUI::Init`
/// starts it.
class ElementPool {
public:
    static constexpr std::size_t kFewestSpares = 50;
    static constexpr std::size_t kMostSpares = 100;

    static void AppStarted();
    static void Shutdown();
    /// Moves each pool one entry towards its range. Once a frame.
    static void UpdateCash();
    /// Drops the spares. What elements hold stays theirs.
    static void ClearCash();
    static void PrepareToToReload() { ClearCash(); }

    static std::unique_ptr<CashedObject> GetObject(CashedObjectContent mask);
    static void ReleaseObject(std::unique_ptr<CashedObject> object);

    /// As good as new: nothing of its last user is left in it.
    static Ref<Engine::Material> GetMaterial(const Ref<Engine::Shader>& shader);
    /// A material that someone else still holds is left to them.
    static void ReleaseMaterial(Ref<Engine::Material> material);
    /// The material that every element of that look draws with, while it sets nothing else. Their colours,
    /// crops and the rest that travels with the vertices are their renderers' own values. Nobody writes to
    /// it: an element that is to draw otherwise takes another such material, or a copy of its own.
    static Ref<Engine::Material> CommonMaterial(const Engine::MaterialLook& look);

    static const Ref<Engine::Shader>& shaderNormal();
    /// Inactive. The nodes of spares and of elements that were never attached wait under it.
    static Engine::Node& guiCashRoot();

    static std::size_t spareObjects();
    static std::size_t spareMaterials();
    /// The looks that have a common material, some of which may no longer be in use.
    static std::size_t commonLooks();
};

}  // namespace YarroSDK::UI
