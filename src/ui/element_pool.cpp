/*
 * Keeps spare objects and materials for elements to reuse, and a table through which elements of
 * the same look share one material. AppStarted must run before the rest; after Shutdown, of the
 * functions that use the pools, only the two Release functions and Shutdown itself check that they
 * are there. Objects and materials are taken from the back of their lists and returned there.
 * UpdateCash moves the number of spares towards its bounds by at most one object and one material
 * a call.
 */
#include "ui/element_pool.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "ui/cashed_object.h"

namespace YarroSDK::UI {
namespace {

using ObjectList = std::vector<std::unique_ptr<CashedObject>>;
using Look = Engine::MaterialLook;

/// The common materials by their looks, held weakly, so that a material and its texture go when the last
/// element that draws with it does. Nearly every element that is built looks here, so it is one open block.
class CommonMaterials {
public:
    /// A look whose material has gone reads as empty, for the caller to give it a new one.
    Weak<Engine::Material>& operator[](const Look& look) {
        // Keeps at least half the slots free, so that a search always meets a free one and ends.
        // With 64 slots, the call that finds 32 used rebuilds. The empty table is caught here too,
        // before SlotOf needs a size. A rebuild moves the slots, so a returned reference lasts
        // only until a later call here or Clear().
        if (2 * (used_ + 1) > slots_.size()) {
            Rebuild();
        }
        Slot& slot = SlotOf(look);
        if (!slot.used) {
            slot = {look, nullptr, true};
            ++used_;
        }
        return slot.material;
    }
    // Counts used slots, so a look whose material has gone is included until the next rebuild.
    std::size_t size() const { return used_; }
    void Clear() {
        slots_.clear();
        used_ = 0;
    }

private:
    static constexpr std::size_t kFewestSlots = 64;

    struct Slot {
        Look look;
        Weak<Engine::Material> material;
        bool used = false;
    };

    static std::size_t Hash(const Look& look) {
        std::uint64_t hash = reinterpret_cast<std::uintptr_t>(look.shader) * 0x9E3779B97F4A7C15;
        hash ^= reinterpret_cast<std::uintptr_t>(look.mainTexture) * 0xC2B2AE3D27D4EB4F;
        hash ^= look.keywords * 0x165667B19E3779F9;
        hash ^= (static_cast<std::uint64_t>(look.blend.source) << 8 |
                 static_cast<std::uint64_t>(look.blend.destination)) *
                0x27D4EB2F165667C5;
        // Folds high bits into the low ones, as SlotOf uses only the low bits.
        return hash ^ hash >> 29;
    }

    // Gives the slot that holds the look, or the free one where it belongs. Neighbouring slots are
    // tried in turn, so a used slot must not be freed on its own: looks stored beyond it would no
    // longer be found.
    Slot& SlotOf(const Look& look) {
        // Works as a mask only because the size is a power of two, which Rebuild keeps by doubling
        // from 64.
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Hash(look) & mask;
        while (slots_[at].used && !(slots_[at].look == look)) {
            at = (at + 1) & mask;
        }
        return slots_[at];
    }

    /// Drops the looks whose material has gone, and leaves room for as many again and more.
    void Rebuild() {
        std::vector<Slot> old = std::move(slots_);
        const auto live = static_cast<std::size_t>(
            std::ranges::count_if(old, [](const Slot& slot) { return slot.used && slot.material; }));
        std::size_t room = kFewestSlots;
        // With 32 live looks this needs 4 * 33 = 132 slots and so takes 256; with 10 it needs 44
        // and stays at 64. At most a quarter is then in use, so the next rebuild is some way off.
        while (room < 4 * (live + 1)) {
            room *= 2;
        }
        slots_.assign(room, {});
        used_ = 0;
        for (Slot& slot : old) {
            if (slot.used && slot.material) {
                // Each look is placed anew, since its position depends on the number of slots.
                SlotOf(slot.look) = std::move(slot);
                ++used_;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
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
    CommonMaterials common;
    /// The two kinds that elements ask for lie apart, so that taking one needs no search.
    ObjectList plainObjects;
    ObjectList meshObjects;

    // Null for other kinds of content, which are not pooled: GetObject builds them each time and
    // ReleaseObject lets them go.
    ObjectList* SparesOf(CashedObjectContent mask) {
        if (mask == CashedObjectContent::MeshObject) {
            return &meshObjects;
        }
        return mask == CashedObjectContent::none ? &plainObjects : nullptr;
    }
};

// Null before AppStarted and after Shutdown.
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
        // Only mesh objects are made ahead of need; plain spares come from released elements.
        meshes.push_back(NewObject(CashedObjectContent::MeshObject));
    } else if (ElementPool::spareObjects() > ElementPool::kMostSpares) {
        (plain.size() > meshes.size() ? plain : meshes).pop_back();
    }
}

}  // namespace

void ElementPool::AppStarted() {
    pools = Make<Pools>();
    pools->guiCashRoot->KeepAcrossScenes();
    // The spares hang under this node, so switching it off keeps them all inactive.
    pools->guiCashRoot->SetActive(false);
}

void ElementPool::Shutdown() {
    if (pools) {
        // The spares go before the root node that they hang under.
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
    pools->common.Clear();
}

std::unique_ptr<CashedObject> ElementPool::GetObject(CashedObjectContent mask) {
    ObjectList* spares = pools->SparesOf(mask);
    if (!spares || spares->empty()) {
        return NewObject(mask);
    }
    std::unique_ptr<CashedObject> object = std::move(spares->back());
    spares->pop_back();
    // Undoes the Release() made when the object was put back. A newly built object has no need of
    // it.
    object->Restore();
    return object;
}

void ElementPool::ReleaseObject(std::unique_ptr<CashedObject> object) {
    ObjectList* spares = pools ? pools->SparesOf(object->mask()) : nullptr;
    Engine::Node& node = object->gameObject();
    // Returning here destroys the object, which this function owns. That is also what happens to
    // objects released after Shutdown.
    if (!spares || object->objectDetached() || node.removed()) {
        return;
    }
    // A child that was cut and not yet appended elsewhere must not turn up under the next user.
    while (Engine::Node* stray = node.firstChild()) {
        // Moving the child away makes the next one first, so the loop ends when none is left.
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
    // A spare may have been made for another shader, so it is set each time.
    material->SetShader(shader);
    return material;
}

void ElementPool::ReleaseMaterial(Ref<Engine::Material> material) {
    // Only a material that nobody else holds may be reused. The caller has to move its reference
    // in; if it keeps a copy, the material is not unique and is not pooled.
    if (pools && material.unique()) {
        material->Reset();
        pools->materialCash.push_back(std::move(material));
    }
}

Ref<Engine::Material> ElementPool::CommonMaterial(const Look& look) {
    Weak<Engine::Material>& entry = pools->common[look];
    // The table holds materials weakly, so this is null both for a new look and for one whose
    // material has gone. Either way the entry is filled below, and the returned reference is what
    // keeps the material alive.
    if (Ref<Engine::Material> material = entry) {
        return material;
    }
    Ref<Engine::Material> material = Engine::Material::Of(look);
    entry = material;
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
