#include "core/object.h"

#include <stdexcept>
#include <vector>

namespace YarroSDK {
namespace {

struct Registry {
    std::vector<Detail::Lifetime*> unreferenced;
    std::vector<Ref<Object>> retiring;
    std::size_t liveCount = 0;
    int allowedToConstruct = 0;
};

// Never destroyed: a static Ref may be let go after every other static.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

void FreeIfForgotten(Detail::Lifetime* lifetime) {
    if (!lifetime->object && lifetime->refs == 0 && lifetime->weaks == 0) {
        delete lifetime;
    }
}

}  // namespace

namespace Detail {

void LastRefGone(Lifetime* lifetime) noexcept {
    if (!lifetime->object) {
        FreeIfForgotten(lifetime);
    } else if (!lifetime->awaitsFreeing) {
        lifetime->awaitsFreeing = true;
        registry().unreferenced.push_back(lifetime);
    }
}

void LastWeakGone(Lifetime* lifetime) noexcept {
    FreeIfForgotten(lifetime);
}

void ThrowEmpty() {
    throw std::logic_error("An empty reference was used");
}

Making::Making() noexcept : allowedBefore_(registry().allowedToConstruct++) {}

Making::~Making() {
    registry().allowedToConstruct = allowedBefore_;
}

}  // namespace Detail

Object::Object() {
    if (registry().allowedToConstruct == 0) {
        throw std::logic_error("An Object must be created by Make");
    }
    --registry().allowedToConstruct;
    lifetime_ = new Detail::Lifetime{.object = this, .refs = 1};
    ++registry().liveCount;
}

Object::~Object() {
    --registry().liveCount;
    lifetime_->object = nullptr;
    const bool constructorThrew = !lifetime_->awaitsFreeing;
    if (constructorThrew) {
        --lifetime_->refs;
    }
    FreeIfForgotten(lifetime_);
}

void Object::Remove() {
    if (!lifetime_->removed) {
        lifetime_->removed = true;
        registry().retiring.emplace_back(this);
    }
}

void Object::EndFrame() {
    Registry& objects = registry();
    while (!objects.retiring.empty() || !objects.unreferenced.empty()) {
        if (!objects.retiring.empty()) {
            const Ref<Object> object = std::move(objects.retiring.back());
            objects.retiring.pop_back();
            if (object) {
                object->Retired();
            }
            continue;
        }
        Detail::Lifetime* lifetime = objects.unreferenced.back();
        objects.unreferenced.pop_back();
        if (lifetime->refs == 0) {
            delete lifetime->object;
        } else {
            lifetime->awaitsFreeing = false;
        }
    }
}

std::size_t Object::liveCount() {
    return registry().liveCount;
}

}  // namespace YarroSDK
