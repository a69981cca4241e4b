#include "ui/element_pool.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "ui/cashed_object.h"

namespace YarroSDK::UI {
namespace {

using ObjectList = std::vector<std::unique_ptr<CashedObject>>;
using Look = Engine::MaterialLook;

struct LookHash {
    std::size_t operator()(const Look& look) const {
        std::uint64_t hash = reinterpret_cast<std::uintptr_t>(look.shader);
        for (const std::uint64_t word :
             {std::uint64_t{reinterpret_cast<std::uintptr_t>(look.mainTexture)}, look.keywords,
              std::uint64_t{static_cast<std::uint8_t>(look.blend.source)} << 8 |
                  static_cast<std::uint8_t>(look.blend.destination)}) {
            hash = (hash ^ word) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 29;
        }
        return hash;
    }
};

/// Room enough that a screen dropped whole does not grow the lists.
constexpr std::size_t kInitialRoom = 300;

struct Pools : Object {
    Pools() {
        materialCash.reserve(kInitialRoom);
        plainObjects.reserve(kInitialRoom);
        meshObjects.reserve(kInitialRoom);
    }

    Ref<Engine::Shader> shaderNormal = Engine::Shader::Get("YarroSDK/GUI/SharedNormal");
    Ref<Engine::Node> guiCashRoot = Make<Engine::Node>("guiCashRoot");
    std::vector<Ref<Engine::Material>> materialCash;
    /// Weak, so that a material and its texture go when the last element that draws with it does. A look
    /// whose material has gone is given a new one; the entries of such looks are dropped when they have grown
    /// to be as many again as those kept.
    std::unordered_map<Look, Weak<Engine::Material>, LookHash> common;
    std::size_t commonKept = 0;
    /// The two kinds that elements ask for lie apart, so that taking one needs no search.
    ObjectList plainObjects;
    ObjectList meshObjects;

    ObjectList* SparesOf(CashedObjectContent mask) {
        if (mask == CashedObjectContent::MeshObject) {
            return &meshObjects;
        }
        return mask == CashedObjectContent::none ? &plainObjects : nullptr;
    }
};

Ref<Pools> pools;

std::unique_ptr<CashedObject> NewObject(CashedObjectContent mask) {
    auto object = std::make_unique<CashedObject>(mask);
    object->gameObject().SetParent(pools->guiCashRoot.get());
    return object;
}

void BalanceMaterials() {
    std::vector<Ref<Engine::Material>>& spares = pools->materialCash;
    if (spares.size() < ElementPool::kFewestSpares) {
        spares.push_back(Make<Engine::Material>(pools->shaderNormal));
    } else if (spares.size() > ElementPool::kMostSpares) {
        spares.pop_back();
    }
}

void BalanceObjects() {
    ObjectList& meshes = pools->meshObjects;
    ObjectList& plain = pools->plainObjects;
    if (ElementPool::spareObjects() < ElementPool::kFewestSpares) {
        meshes.push_back(NewObject(CashedObjectContent::MeshObject));
    } else if (ElementPool::spareObjects() > ElementPool::kMostSpares) {
        (plain.size() > meshes.size() ? plain : meshes).pop_back();
    }
}

}  // namespace

void ElementPool::AppStarted() {
    pools = Make<Pools>();
    pools->guiCashRoot->KeepAcrossScenes();
    pools->guiCashRoot->SetActive(false);
}

void ElementPool::Shutdown() {
    if (pools) {
        ClearCash();
        pools->guiCashRoot->Remove();
        pools = nullptr;
    }
}

void ElementPool::UpdateCash() {
    BalanceMaterials();
    BalanceObjects();
}

void ElementPool::ClearCash() {
    pools->plainObjects.clear();
    pools->meshObjects.clear();
    pools->materialCash.clear();
    pools->common.clear();
    pools->commonKept = 0;
}

std::unique_ptr<CashedObject> ElementPool::GetObject(CashedObjectContent mask) {
    ObjectList* spares = pools->SparesOf(mask);
    if (!spares || spares->empty()) {
        return NewObject(mask);
    }
    std::unique_ptr<CashedObject> object = std::move(spares->back());
    spares->pop_back();
    object->Restore();
    return object;
}

void ElementPool::ReleaseObject(std::unique_ptr<CashedObject> object) {
    ObjectList* spares = pools ? pools->SparesOf(object->mask()) : nullptr;
    Engine::Node& node = object->gameObject();
    if (!spares || object->objectDetached() || node.removed()) {
        return;
    }
    // A child that was cut and not yet appended elsewhere must not turn up under the next user.
    while (Engine::Node* stray = node.firstChild()) {
        stray->SetParent(pools->guiCashRoot.get());
    }
    object->Release();
    node.SetParent(pools->guiCashRoot.get());
    spares->push_back(std::move(object));
}

Ref<Engine::Material> ElementPool::GetMaterial(const Ref<Engine::Shader>& shader) {
    if (!shader) {
        throw std::invalid_argument("gui shader is null");
    }
    std::vector<Ref<Engine::Material>>& spares = pools->materialCash;
    if (spares.empty()) {
        return Make<Engine::Material>(shader);
    }
    Ref<Engine::Material> material = std::move(spares.back());
    spares.pop_back();
    material->SetShader(shader);
    return material;
}

void ElementPool::ReleaseMaterial(Ref<Engine::Material> material) {
    if (pools && material.unique()) {
        material->Reset();
        pools->materialCash.push_back(std::move(material));
    }
}

Ref<Engine::Material> ElementPool::CommonMaterial(const Look& look) {
    constexpr std::size_t kFewestEntriesSwept = 64;
    auto& common = pools->common;
    Weak<Engine::Material>& entry = common[look];
    if (Ref<Engine::Material> material = entry) {
        return material;
    }
    Ref<Engine::Material> material = Engine::Material::Of(look);
    entry = material;
    if (common.size() >= std::max(kFewestEntriesSwept, 2 * pools->commonKept)) {
        std::erase_if(common, [](const auto& pair) { return !pair.second; });
        pools->commonKept = common.size();
    }
    return material;
}

std::size_t ElementPool::commonLooks() {
    return pools->common.size();
}

const Ref<Engine::Shader>& ElementPool::shaderNormal() {
    return pools->shaderNormal;
}

Engine::Node& ElementPool::guiCashRoot() {
    return *pools->guiCashRoot;
}

std::size_t ElementPool::spareObjects() {
    return pools->plainObjects.size() + pools->meshObjects.size();
}

std::size_t ElementPool::spareMaterials() {
    return pools->materialCash.size();
}

}  // namespace YarroSDK::UI
