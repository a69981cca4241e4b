#pragma once

#include <string_view>
#include <vector>

#include "framework/dev_tools.h"
#include "framework/updatable_object.h"

namespace YarroSDK {

/// The objects that the frame cycle steps, in the order of registration. They may come and go during a pass:
/// one that comes is stepped in that pass, and one that goes takes no neighbour's turn with it.
class UpdatableList {
public:
    void Add(IUpdatableObject* updatable);
    /// Takes out its first occurrence.
    void Remove(const IUpdatableObject* updatable);
    /// Removes every object that is left, as the frame cycle ends. A sequence's actions hold their owners,
    /// who often hold the sequence, so only its Remove() lets the two go.
    void RemoveAll();

    void BeforeUpdate(float deltaTime);
    void AfterUpdate(float deltaTime);

private:
    using Step = void (IUpdatableObject::*)(float);

    void Pass(Step step, float deltaTime, std::string_view header, ReportLevel level);

    /// An object that has gone leaves an empty place until the end of the next pass.
    std::vector<Ref<IUpdatableObject>> objects_;
};

}  // namespace YarroSDK
