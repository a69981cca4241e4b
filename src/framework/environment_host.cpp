#include "framework/environment_host.h"

#include <vector>

#include <fmt/core.h>

#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/tracer.h"
#include "framework/type_name.h"

namespace YarroSDK {
namespace {

struct EnvironmentRoutine {
    Action routine;
    std::string name;
};

Ref<IEnvironment> currentEnvironment;
std::vector<EnvironmentRoutine> executeBeforeUpdate;
std::vector<EnvironmentRoutine> executeAfterUpdate;

void RunRoutines(std::vector<EnvironmentRoutine>& queue, std::string_view header) {
    for (const EnvironmentRoutine& queued : std::exchange(queue, {})) {
        if (const auto fault = Protect(queued.routine)) {
            const std::string environment = currentEnvironment ? currentEnvironment->ToString() : "";
            DevTools::Report(fmt::format("{}{}->{}", header, environment, queued.name),
                             fault->message + '\n' + fault->stackTrace, ReportLevel::error);
        }
    }
}

}  // namespace

std::string IEnvironment::ToString() const {
    return TypeName(typeid(*this));
}

IEnvironment* EnvironmentHost::current() {
    return currentEnvironment.get();
}

void EnvironmentHost::SetCurrent(IEnvironment* environment) {
    currentEnvironment = environment;
}

void EnvironmentHost::ExecuteBeforeUpdate(Action routine, std::string name) {
    executeBeforeUpdate.push_back({std::move(routine), std::move(name)});
}

void EnvironmentHost::ExecuteAfterUpdate(Action routine, std::string name) {
    executeAfterUpdate.push_back({std::move(routine), std::move(name)});
}

void EnvironmentHost::ClearAfterUpdate() {
    executeAfterUpdate.clear();
}

void EnvironmentHost::UpdateCicle() {
    TracerScope& scope = Tracer::BaginScope("environments", "beforeUpdate");
    RunRoutines(executeBeforeUpdate, "Before update routine e:");
    if (currentEnvironment) {
        scope.SetStage("UpdateCurrent");
        currentEnvironment->Update();
    }
    scope.SetStage("AfterUpdate");
    RunRoutines(executeAfterUpdate, "Afterupdate routine e:");
    Tracer::ReleaseScope(scope);
}

void EnvironmentHost::Shutdown() {
    currentEnvironment = nullptr;
    executeBeforeUpdate.clear();
    executeAfterUpdate.clear();
}

}  // namespace YarroSDK
