#include "engine/scene/renderer.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace YarroSDK::Engine {

void Renderer::Attached() {
    if (node().renderer_) {
        throw std::logic_error("Node '" + node().name() + "' has a renderer already");
    }
    node().renderer_ = this;
}

void Renderer::Remove() {
    if (!removed()) {
        node().renderer_ = nullptr;
    }
    Component::Remove();
}

Ref<Material> Renderer::InstantiateMaterial() {
    return material_ = material_->Clone();
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    SetMaterial(materials.empty() ? nullptr : materials.front());
    if (materials.size() > 1) {
        extras().furtherMaterials.assign(materials.begin() + 1, materials.end());
    }
}

void Renderer::SetPropertyBlock(Ref<PropertyBlock> block) {
    if (block || extras_) {
        extras().block = std::move(block);
    }
}

void Renderer::SetProbeAnchor(Weak<Node> anchor) {
    if (anchor || extras_) {
        extras().probeAnchor = std::move(anchor);
    }
}

Renderer::Extras& Renderer::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

void Renderer::CopySettingsTo(Renderer& copy) const {
    copy.enabled_ = enabled_;
    copy.material_ = material_;
    copy.hasOwnValues_ = hasOwnValues_;
    copy.ownValues_ = ownValues_;
    const std::span<const Ref<Material>> further = furtherMaterials();
    if (!further.empty() || copy.extras_) {
        copy.extras().furtherMaterials.assign(further.begin(), further.end());
    }
}

MeshRenderer::MeshRenderer(Ref<Mesh> mesh, Ref<Material> material) : mesh_(std::move(mesh)) {
    SetMaterial(std::move(material));
}

void MeshRenderer::CopyTo(Node& instance) const {
    CopySettingsTo(*instance.AddComponent<MeshRenderer>(mesh_, nullptr));
}

}  // namespace YarroSDK::Engine
