#include <stdexcept>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "framework/services/metrics_controller.h"
#include "framework/type_name.h"
#include "ui/anim/animation.h"
#include "ui/cashed_object.h"
#include "ui/element/extras.h"
#include "ui/element_pool.h"
#include "ui/gui.h"

namespace YarroSDK::UI {

Element::Element() : Element(ElementPool::GetObject(CashedObjectContent::none)) {}

Element::Element(GUI& owner) : Element() {
    SetOwner(&owner);
}

Element::Element(std::unique_ptr<CashedObject> object)
    : iUID_(GUI::GetNextId()), cashedObject_(std::move(object)) {
    if (cashedObject_) {
        node_ = &cashedObject_->gameObject();
        drawsMesh_ = cashedObject_->CheckObjectMask(CashedObjectContent::meshRenderer);
    }
    SetOwner(GUI::active());
}

// An element that was let go without `Remove`, or whose constructor threw, is still linked.
Element::~Element() {
    while (firstChild_) {
        firstChild_->Unlink();
    }
    if (parent_) {
        Unlink();
    }
    if (owner_ && !removed()) {
        owner_->Delist(*this);
    }
}

void Element::Update() {
    if (animation_) {
        AdvanceAnimation(Engine::Time::deltaTime());
    }
    // A child scrolled out of sight, which is parked only while nothing below it animates, is updated again
    // when it comes back, for the time it was away. A scrolled element whose rows lie in order visits only
    // those not parked; a change to its children ends that walk, and the rows after wait for the next frame.
    if (Sight* rows = sight()) {
        rows->updatedPass = updatePass_;
        if (rows->valid && !needRebuild_ && !childNeedRebuild_) {
            for (std::size_t index = 0; index < rows->awake.size() && rows->valid; ++index) {
                Element* child = rows->rows[rows->awake[index]];
                if (index + 1 < rows->awake.size()) {
                    __builtin_prefetch(rows->rows[rows->awake[index + 1]]);
                }
                if (!child->parked_) {
                    UpdateChild(*child);
                }
            }
            return;
        }
    }
    // A child that removes itself has no next sibling, so the later ones wait for the next frame. Elements
    // lie far apart in memory, so the next one is fetched while this one updates; its address may yet change.
    for (Element* child = firstChild_; child; child = child->next_) {
        __builtin_prefetch(child->next_);
        if (!child->parked_) {
            UpdateChild(*child);
        }
    }
}

void Element::UpdateChild(Element& child) {
    if (!child.owesTime_) {
        return child.Update();
    }
    child.owesTime_ = false;
    const Engine::Time::Lapse lapse(static_cast<float>(Engine::Time::time() - child.parkedTime_));
    child.Update();
}

Element::Sight* Element::sight() const {
    return extras_ ? extras_->sight.get() : nullptr;
}

void Element::ForgetSight() {
    if (Sight* rows = sight()) {
        rows->valid = false;
    }
}

void Element::Remove() {
    if (removed()) {
        Statistic::MetricsController::LogError("gui.Removed", "tring remove already removed object " + name_,
                                               parentStack());
        return;
    }
    Object::Remove();
    if (GUI* owner = owner_.get()) {
        owner->Delist(*this);
        if (!id().empty() && owner->GetElementById(id()) == this) {
            owner->RemoveId(id());
        }
    }
    if (extras_) {
        extras_->attributes.clear();
        for (const Ref<Object>& companion : std::exchange(extras_->companions, {})) {
            if (companion.inPlay()) {
                companion->Remove();
            }
        }
    }
    Element::Empty();
    GiveBackToPools();
    if (parent_) {
        Cut();
    }
}

void Element::Own(Object& companion) {
    if (removed()) {
        companion.Remove();
    } else {
        extras().companions.emplace_back(companion);
    }
}

void Element::GiveBackToPools() {
    node_ = nullptr;
    drawsMesh_ = false;
    ElementPool::ReleaseObject(std::move(cashedObject_));
    // A common material stays with the pool's list of them for as long as some element draws with it.
    if (std::exchange(materialIsCommon_, false)) {
        material_ = nullptr;
    } else {
        ElementPool::ReleaseMaterial(std::move(material_));
    }
}

void Element::Retired() {
    animation_.reset();
    listeners_.reset();
}

GUI& Element::owner() const {
    if (!owner_) {
        throw std::logic_error("element not attechet to gui manager");
    }
    return *owner_;
}

Element& Element::root() const {
    return owner().rootNode();
}

void Element::SetOwner(GUI* owner) {
    if (owner_ == owner) {
        return;
    }
    if (owner_) {
        owner_->Delist(*this);
    }
    owner_ = owner;
    if (owner) {
        owner->Enlist(*this);
    }
    for (Element* child = firstChild_; child; child = child->next_) {
        child->SetOwner(owner);
    }
}

CashedObject& Element::cashedObject() const {
    if (!cashedObject_) {
        throw std::logic_error("The removed element " + name_ + " has no scene object");
    }
    return *cashedObject_;
}

Engine::Node& Element::gameObject() const {
    return node_ ? *node_ : cashedObject().gameObject();
}

Element& Element::SetName(std::string_view name) {
    name_ = name;
    if (cashedObject_) {
        gameObject().SetName(name);
    }
    return *this;
}

std::string_view Element::id() const {
    return extras_ ? std::string_view(extras_->id) : std::string_view();
}

Element& Element::SetId(std::string_view newId) {
    if (!id().empty()) {
        DevTools::Report(
            fmt::format("gui element #{} alrady contain id definition ({}). The value ( {}) was ignored",
                        iUID_, id(), newId),
            "", ReportLevel::warning);
    } else if (!removed()) {
        extras().id = newId;
        owner().RegisterId(newId, *this);
    }
    return *this;
}

std::string Element::parentStack() const {
    // Former parents may have swapped places since, so the way up can be a loop.
    constexpr int kMostLines = 64;
    std::string stack;
    const Element* element = this;
    for (int line = 0; element && line < kMostLines; ++line) {
        stack += fmt::format("{} ({})\n", element->name_, TypeName(typeid(*element)));
        element = element->parent_ ? element->parent_ : element->lastParent_.get();
    }
    return stack;
}

Element& Element::SetAttribute(std::string_view name, std::any value) {
    if (!removed()) {
        extras().attributes.insert_or_assign(std::string(name), std::move(value));
    }
    return *this;
}

bool Element::CheckAttribute(std::string_view name) const {
    return extras_ && extras_->attributes.contains(name);
}

std::any& Element::AttributeOf(std::string_view name) {
    if (!CheckAttribute(name)) {
        throw std::out_of_range(fmt::format("Element {} has no attribute {}", name_, name));
    }
    return extras_->attributes.find(name)->second;
}

Element::Extras& Element::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

}  // namespace YarroSDK::UI
