/*
 * Carries one environment from activation through per-frame updates to removal, passing each step
 * on to its GUI, 3D camera, scene object and routines. A scene arrives asynchronously: SetScene
 * starts the load and FinishSceneSetting puts the instance in place, applying it at once in an
 * active environment and otherwise leaving it hidden for Activation. Back-key handlers and saved
 * camera controllers form two stacks. The back key only queues its handler, which runs before a
 * later update. Removal can come while a load or a queued call is pending, so the entry points
 * test for it.
 */
#include "ui/environment.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/time.h"
#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"
#include "framework/services/metrics_controller.h"
#include "ui/camera/camera_controller.h"
#include "ui/camera_gui.h"
#include "ui/gui.h"
#include "ui/scene/scene_components.h"

namespace YarroSDK {
namespace {

/// Gives back a hold, unless the bundle has gone with all the others.
void ReleaseBundle(const BundleDescriptor& bundle) {
    if (BundleManager::BundleExists(bundle.name())) {
        BundleManager::UnloadBundle(bundle);
    }
}

}  // namespace

// Without a current environment, or when that one has no updater, the factory is asked. With no
// factory either the pointer stays null, and Update skips the buttons.
Environment::Environment() : buttonUpdater_(current() ? current()->buttonUpdater() : nullptr) {
    if (!buttonUpdater_ && makeButtonUpdater) {
        buttonUpdater_ = makeButtonUpdater();
    }
}

Environment::~Environment() = default;

void Environment::Activation() {
    // FinishSceneSetting reads this flag to decide whether a scene that arrives later is shown at
    // once.
    activated_ = true;
    if (gui_) {
        gui_->Activation();
    }
    if (camera3d_) {
        camera3d_->Activate();
    }
    // CameraGUI is told in both cases, since the environment active before may have left the
    // opposite setting.
    if (camera3d_ && !camera3d_->renderingFrized()) {
        UI::CameraGUI::Camers3DEnabled();
    } else {
        UI::CameraGUI::Camers3DDesabled();
    }
    ApplaySceneSettining();
    if (sceneGO_) {
        sceneGO_->SetActive(true);
    }
    // Raised last, so that listeners find the GUI, the camera and the scene object already
    // switched on.
    eventProcessing.Raise(*this, EnvironmentState::activation);
}

void Environment::Deactivation() {
    activated_ = false;
    if (gui_) {
        gui_->Deactivation();
    }
    if (camera3d_) {
        camera3d_->Deactivate();
    }
    if (sceneGO_) {
        sceneGO_->SetActive(false);
    }
    eventProcessing.Raise(*this, EnvironmentState::deactivation);
}

void Environment::SceneReady() {
    EnvironmentChanged(EnvironmentState::sceneReady);
    EvensManager::Execute(onSceneReady, {*this}, "SceneReady");
}

void Environment::RemoveScene(bool unloadAsset) {
    // Raised while sceneGO() still answers, so that listeners can reach the scene before it goes.
    eventProcessing.Raise(*this, EnvironmentState::sceneRemove);
    if (sceneGO_) {
        std::exchange(sceneGO_, nullptr)->Remove();
    }
    // With unloadAsset false the hold stays in sceneBundle_, and the call from Remove can still
    // give it back.
    if (unloadAsset && sceneBundle_) {
        ReleaseBundle(*std::exchange(sceneBundle_, nullptr));
    }
}

void Environment::Remove() {
    if (removed()) {
        return;
    }
    // The base goes first: handlers of the events below then see removed() as true, and a nested
    // Remove returns at once.
    Object::Remove();
    eventProcessing.Raise(*this, EnvironmentState::remove);
    if (gui_.inPlay()) {
        gui_->Remove();
    }
    if (camera3d_.inPlay()) {
        camera3d_->Remove();
    }
    RemoveScene(true);
}

void Environment::Update() {
    if (removed()) {
        MetricsController::LogCustomEvent("issue", {"environment", {{ToString(), "update_removed"}}});
        throw std::logic_error("Update removed environment " + ToString());
    }
    if (gui_) {
        gui_->Update();
    }
    if (buttonUpdater_) {
        buttonUpdater_->Update();
    }
    if (cameraController_ && cameraController_->enabled) {
        cameraController_->Update();
    }
    UpdateRoutines();
    if (Engine::Input::GetKeyDown(Engine::Key::escape)) {
        Escape();
    }
}

void Environment::SetCameraController(Ref<CameraController> controller) {
    // Even a null controller has the camera made.
    if (!camera3d_) {
        camera3d_ = Make<MainGameCamera>();
    }
    // The old controller is switched off before the new one gets the camera, so that the two do
    // not drive it together.
    if (cameraController_) {
        cameraController_->SetActive(false);
    }
    cameraController_ = std::move(controller);
    if (cameraController_) {
        cameraController_->SetCamera(camera3d_);
        cameraController_->SetActive(true);
    }
}

void Environment::PuchCameraController(Ref<CameraController> controller) {
    if (!controllersStack_) {
        controllersStack_.emplace();
    }
    // The saved controller may be null, and popping it then restores having none.
    controllersStack_->push_back(cameraController_);
    SetCameraController(std::move(controller));
}

void Environment::PopCameraController() {
    // The optional stays engaged after the first push. A pop before any push is therefore ignored,
    // while one push followed by two pops throws at the second.
    if (!controllersStack_) {
        return;
    }
    if (controllersStack_->empty()) {
        throw std::logic_error("Controller stack is empty");
    }
    Ref<CameraController> saved = std::move(controllersStack_->back());
    controllersStack_->pop_back();
    SetCameraController(std::move(saved));
}

void Environment::ClearCameraController() {
    if (controllersStack_ && !controllersStack_->empty()) {
        // With A set, then B and C pushed, the stack is A, B and C is in use. Cutting it to A and
        // popping restores A and switches C off.
        controllersStack_->resize(1);
        PopCameraController();
    }
}

void Environment::PushEscapeAction(EscapeAction escape) {
    if (!removed()) {
        escapeActions_.push_back(std::move(escape));
    }
}

void Environment::PopEscapeAction() {
    if (!escapeActions_.empty()) {
        escapeActions_.pop_back();
    } else if (!removed()) {
        // After removal an empty stack is accepted, as PushEscapeAction takes no more handlers by
        // then.
        throw std::logic_error("The stack of escape actions is empty");
    }
}

void Environment::RemoveEscapeActions(const Object* owner) {
    std::erase_if(escapeActions_, [owner](const EscapeAction& escape) { return escape.owner() == owner; });
}

void Environment::ClearEscapeActionsStack() {
    // The minimum keeps an empty stack empty, where a plain resize to 1 would add a blank handler.
    escapeActions_.resize(std::min<std::size_t>(escapeActions_.size(), 1));
}

void Environment::Escape() {
    // The stack is tested first, so that the lock is taken only when a call is really queued.
    // RunEscapeAction is what releases it, and a lock taken without a call would leave the key
    // dead.
    if (!escapeActions_.empty() && !std::exchange(escapeLocked_, true)) {
        ExecuteBeforeUpdate({this, &Environment::RunEscapeAction}, "EnvEscape");
    }
}

void Environment::AddRoutine(Ref<Routine> routine) {
    routineRoot_->Append(std::move(routine));
}

void Environment::SetScene(BundleDescriptor& bundle) {
    if (removed()) {
        return ReleaseBundle(bundle);
    }
    // The callback keeps this environment alive until the load ends, but it may be removed
    // meanwhile, so FinishSceneSetting tests again and gives the hold back.
    bundle.AsyncLoadMain<Engine::Prefab>(
        {this, [this, bundle = Ref(&bundle)](const Ref<Engine::Prefab>& scene) {
             FinishSceneSetting(scene, *bundle);
         }});
}

void Environment::FinishSceneSetting(const Ref<Engine::Prefab>& sceneMainAsset, BundleDescriptor& bundle) {
    if (removed()) {
        return ReleaseBundle(bundle);
    }
    if (!sceneMainAsset) {
        DevTools::Report("Scene main asset is null. " + bundle.name(), "Environment: " + ToString(),
                         ReportLevel::warning);
        return ReleaseBundle(bundle);
    }
    sceneBundle_ = bundle;
    sceneGO_ = sceneMainAsset->Instantiate();
    // Set before ApplaySceneSettining can load another scene, which this instance has to outlive.
    sceneGO_->KeepAcrossScenes();
    if (const auto* params = sceneGO_->GetComponent<SceneParams>()) {
        environmentSceneName_ = params->configScenePath;
    }
    if (activated_) {
        ApplaySceneSettining();
    } else {
        sceneGO_->SetActive(false);
    }
    // Sent for a hidden scene too, so listeners must not take it to mean that the environment is
    // active.
    SceneReady();
}

void Environment::ModifyLighprobes(float multipler) {
    auto& probes = Engine::Scene::lighting().probes;
    for (std::size_t index = 0; index < probes.size(); ++index) {
        // Each probe is saved the first time its index is seen, and scaling starts from that copy.
        // Calls with 2 and then 0.5 leave half the saved light, not the saved light itself.
        if (index == storedLighprobes_.size()) {
            storedLighprobes_.push_back(probes[index].probe);
        }
        std::ranges::transform(storedLighprobes_[index], probes[index].probe.begin(),
                               [multipler](Vector3 light) { return light * multipler; });
    }
}

void Environment::SetCamera(Ref<MainGameCamera> camera) {
    camera3d_ = std::move(camera);
}

void Environment::SetGui(Ref<UI::GUI> gui) {
    gui_ = std::move(gui);
}

void Environment::Retired() {
    // Each handler keeps its owner alive, so the list is emptied to let those owners go.
    escapeActions_.clear();
}

void Environment::EnvironmentChanged(EnvironmentState newState) {
    EvensManager::Execute(onEnvironmentChanged, {*this, newState}, "EnvironmentStateChanged");
}

void Environment::RunEscapeAction() {
    // Released before the handler runs, so that the handler may itself call Escape and queue the
    // next one.
    escapeLocked_ = false;
    // The stack may have emptied since the key went down, and again while the handler runs.
    if (!escapeActions_.empty() && escapeActions_.back()() && !escapeActions_.empty()) {
        escapeActions_.pop_back();
    }
}

void Environment::UpdateRoutines() {
    // The next one is taken first, so that a routine may take itself out, and one it adds waits a frame.
    for (Ref<Routine> routine = routineRoot_->GetNext(); routine;) {
        Ref<Routine> next = routine->GetNext();
        // A routine that ran earlier in this pass may have removed this one after it was taken as
        // next.
        if (!routine->removed()) {
            routine->Update(Engine::Time::deltaTime());
        }
        routine = std::move(next);
    }
}

void Environment::ApplaySceneSettining() {
    // The named scene is loaded first, so that the reflections and light of sceneGO_ are applied
    // after it.
    if (!environmentSceneName_.empty()) {
        Engine::Scene::Load(environmentSceneName_);
    }
    if (!sceneGO_) {
        return;
    }
    if (auto* reflections = sceneGO_->FindComponent<EnvironmentMapController>()) {
        reflections->ApplyEnvironment();
    }
    if (auto* light = sceneGO_->FindComponent<LightConfig>()) {
        light->ApplyLight();
    }
}

}  // namespace YarroSDK
