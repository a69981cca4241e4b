/*
 * Steps the registered objects one after another, and reports and drops those that throw.
 * BeforeUpdate() and AfterUpdate() share Pass() and differ only in the method called, the report's
 * header and its level. Remove() merely empties a place, and Pass() closes the gaps once its loop
 * is over.
 */
#include "framework/updatable_list.h"

#include <algorithm>
#include <utility>

#include "framework/fault.h"

namespace YarroSDK {

void UpdatableList::Add(IUpdatableObject* updatable) {
    objects_.emplace_back(updatable);
}

void UpdatableList::Remove(const IUpdatableObject* updatable) {
    const auto found = std::ranges::find(objects_, updatable, &Ref<IUpdatableObject>::get);
    if (found != objects_.end()) {
        *found = nullptr;
    }
}

void UpdatableList::RemoveAll() {
    // Swapped out first, so that whatever the objects add or take out meanwhile does not touch the
    // vector being walked.
    for (const Ref<IUpdatableObject>& updatable : std::exchange(objects_, {})) {
        if (auto* object = dynamic_cast<Object*>(updatable.get()); object && !object->removed()) {
            object->Remove();
        }
    }
}

void UpdatableList::BeforeUpdate(float deltaTime) {
    Pass(&IUpdatableObject::BeforeUpdate, deltaTime, "UpdaterException ", ReportLevel::error);
}

void UpdatableList::AfterUpdate(float deltaTime) {
    Pass(&IUpdatableObject::AfterUpdate, deltaTime, "AfterUpdaterException ", ReportLevel::warning);
}

void UpdatableList::Pass(Step step, float deltaTime, std::string_view header, ReportLevel level) {
    // Goes by index and reads the size anew each time, because a step may call Add() and make the
    // vector reallocate.
    for (std::size_t index = 0; index < objects_.size(); ++index) {
        IUpdatableObject* const updatable = objects_[index].get();
        if (!updatable) {
            continue;
        }
        if (const auto fault = Protect([&] { (updatable->*step)(deltaTime); })) {
            DevTools::Report(std::string(header) + fault->message, "Stack:" + fault->stackTrace, level);
            // The one that threw, unless it has already left: a second registration of it stays.
            if (objects_[index].get() == updatable) {
                objects_[index] = nullptr;
            }
        }
    }
    std::erase_if(objects_, [](const Ref<IUpdatableObject>& updatable) { return !updatable; });
}

}  // namespace YarroSDK
