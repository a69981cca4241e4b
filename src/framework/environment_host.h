#pragma once

#include <string>

#include "core/callback.h"

namespace YarroSDK {

/// What the framework knows of an environment. The class itself lives in the UI layer.
class IEnvironment : public Object {
public:
    virtual void Update() = 0;

    /// The class's name with its namespace, for reports.
    std::string ToString() const;
};

/// The last of the frame's managers: updates the current environment between two queues of named routines,
/// each of which is protected and reported by its name.
class EnvironmentHost {
public:
    static IEnvironment* current();
    static void SetCurrent(IEnvironment* environment);

    static void ExecuteBeforeUpdate(Action routine, std::string name);
    static void ExecuteAfterUpdate(Action routine, std::string name);
    static void ClearAfterUpdate();

    static void UpdateCicle();
    static void Shutdown();
};

}  // namespace YarroSDK
