#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "core/vectors.h"
#include "framework/environment_host.h"
#include "framework/event.h"
#include "framework/routine.h"

namespace YarroSDK {

namespace Engine {
class Node;
class Prefab;
}  // namespace Engine

namespace UI {
class GUI;
}

class BundleDescriptor;
class CameraController;
class Environment;
class MainGameCamera;

enum class EnvironmentState { activation, deactivation, sceneReady, sceneRemove, remove };

struct Environment_StateChanged {
    Environment& environment;
    EnvironmentState state;
};

struct Environment_SceneReady {
    Environment& environment;
};

/// A pop on its way from one environment to the one below. The first handler to redirect it wins.
class Environment_Transition final : public Event {
public:
    Environment_Transition(Environment* from, Environment* to) : from(from), to(to) {}

    /// Goes to `inserted`, and leaves the target on the stack under it.
    void InsertEnvironment(Ref<Environment> inserted);
    /// Removes the target, and goes to `replace` or, without one, to the environment under the target.
    void ReplaceTagretEnvironment(Ref<Environment> replace);

    const Ref<Environment>& replaceTo() const { return replaceTo_; }
    bool removeTarget() const { return removeTarget_; }

    /// Either may be null. `from` has already been removed.
    Environment* const from;
    Environment* const to;

private:
    Ref<Environment> replaceTo_;
    bool removeTarget_ = false;
};

/// Checks the buttons' input once a frame, after the GUI's update.
class IButtonUpdater : public Object {
public:
    virtual void Update() = 0;
};

/// A handler of the back key. It answers true to be popped. Like a `Callback`, it keeps its owner alive.
using EscapeAction = Detail::OwnedFunction<Ref<Object>, bool>;

/// One mode of the whole application: start-up, home, a race. It owns a GUI, perhaps a 3D scene with its
/// camera, routines and the back key's handlers. One is current and the others wait on a stack.
class Environment : public IEnvironment {
public:
    /// Null between two environments.
    static Environment* current();

    /// Pushes and pops are carried out in the order of their calls, after the current environment's update.
    static void PushEnvironment(Ref<Environment> env);
    static void PopEnvironment();
    /// Pops only if `env` is current at the time of the call, and still is when the pop comes.
    static void PopCurrentEnvironment(const Environment* env);
    /// Carried out before the next update of an environment. The stack stays as it is.
    static void ReplaceEnvironment(Ref<Environment> env);
    /// Removes every environment at once, and forgets the pushes and pops that wait.
    static void RemoveManager();
    static void Shutdown();

    static void ExecuteBeforeUpdate(Action routine, std::string name);
    static void ExecuteAfterUpdate(Action routine, std::string name);

    /// Makes the button updater, which all environments made while another is current share.
    static inline ProcessWide<Ref<IButtonUpdater> (*)()> makeButtonUpdater = nullptr;

    static inline Signal<const Environment_StateChanged&> onEnvironmentChanged;
    static inline Signal<Environment_Transition&> onEnvironmentTransition;

    Environment();
    ~Environment() override;

    // An override of any of these calls its base.
    virtual void Activation();
    virtual void Deactivation();
    virtual void SceneReady();
    virtual void RemoveScene(bool unloadAsset);
    void Remove() override;
    /// The GUI, the buttons, the camera controller, the routines, the back key. Throws once removed.
    void Update() override;

    bool activated() const { return activated_; }
    /// All of these may be null.
    UI::GUI* gui() const { return gui_.get(); }
    MainGameCamera* GetCamera() const { return camera3d_.get(); }
    CameraController* cameraController() const { return cameraController_.get(); }
    IButtonUpdater* buttonUpdater() const { return buttonUpdater_.get(); }
    Engine::Node* sceneGO() const { return sceneGO_.get(); }

    /// Makes the 3D camera if there is none yet.
    void SetCameraController(Ref<CameraController> controller);
    /// Saves the current controller, and sets this one.
    void PuchCameraController(Ref<CameraController> controller);
    /// Does nothing if none was ever saved, and throws std::logic_error if all have been restored.
    void PopCameraController();
    /// Goes back to the controller that was saved first.
    void ClearCameraController();

    void PushEscapeAction(EscapeAction escape);
    /// Pops the top handler, whoever pushed it. Throws std::logic_error if there is none.
    void PopEscapeAction();

    /// Pops the top handler only if it is this one.
    template <class Method>
    void PopCurrentEscapeAction(const Object* owner, Method method) {
        if (!escapeActions_.empty() && escapeActions_.back().Is(owner, method)) {
            escapeActions_.pop_back();
        }
    }

    /// Takes out that owner's handlers, wherever they are in the stack.
    void RemoveEscapeActions(const Object* owner);
    /// Leaves only the bottom handler.
    void ClearEscapeActionsStack();
    /// Has the top handler called before the next update, once however often this is called until then.
    void Escape();

    /// Runs from the next update, before the routines added earlier.
    void AddRoutine(Ref<Routine> routine);

    /// Loads the bundle's main asset as the scene. The environment takes over the caller's hold on the
    /// bundle.
    void SetScene(BundleDescriptor& bundle);
    void FinishSceneSetting(const Ref<Engine::Prefab>& sceneMainAsset, BundleDescriptor& bundle);
    /// Scales the scene's light probes from what they were at the first call.
    void ModifyLighprobes(float multipler);

    /// Every state but `sceneReady`.
    Signal<Environment&, EnvironmentState> eventProcessing;
    Signal<const Environment_SceneReady&> onSceneReady;

protected:
    /// A GUI takes the 3D camera when it is made, so the camera comes first.
    void SetCamera(Ref<MainGameCamera> camera);
    void SetGui(Ref<UI::GUI> gui);

    void Retired() override;

private:
    friend class EnvironmentStack;

    void EnvironmentChanged(EnvironmentState newState);
    void RunEscapeAction();
    void UpdateRoutines();
    void ApplaySceneSettining();

    Ref<UI::GUI> gui_;
    Ref<MainGameCamera> camera3d_;
    Ref<CameraController> cameraController_;
    std::optional<std::vector<Ref<CameraController>>> controllersStack_;
    Ref<IButtonUpdater> buttonUpdater_;
    /// The empty head of the routines, newest first.
    const Ref<Routine> routineRoot_ = Make<Routine>();
    std::vector<EscapeAction> escapeActions_;
    bool escapeLocked_ = false;
    bool activated_ = false;

    Ref<BundleDescriptor> sceneBundle_;
    Ref<Engine::Node> sceneGO_;
    std::string environmentSceneName_;
    std::vector<std::array<Vector3, 9>> storedLighprobes_;
};

}  // namespace YarroSDK
