/*
 * Starts the framework and the UI toolkit in order, ties them to the engine's events and takes
 * them down again. The engine's events arrive through subscriptions held by one link object, so
 * removing that object cuts them all off.
 */
#include "ui/sdk.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "framework/application.h"
#include "framework/assets/bundle_manager.h"
#include "framework/assets/cach_manager.h"
#include "framework/downloads/asset.h"
#include "framework/fault.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/camera_gui.h"
#include "ui/console.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/scene/scene_components.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"

namespace YarroSDK::UI {
namespace {

void UpdateGuiCamera() {
    CameraGUI::Update(Vector2(Engine::Screen::width(), Engine::Screen::height()));
}

void CreateSystemFont() {
    const Ref<Font> font = Font::CreateDistanceFeildFont({"system"});
    Font::AddFont("system", font);
    Font::SetDefault(font);
}

void UnloadAssets() {
    MusicManager::RemoveManager();
    Atlas::UnloadAllAtlas();
    BundleManager::UnloadAllAssets();
    CachManager::UnloadAllAssets();
    Net::Asset::UnloadAllAssets();
}

}  // namespace

Sdk::Sdk(Engine::Runtime& runtime) : link_(Make<Object>()) {
    Application::InitApplication({.guiCamera = UpdateGuiCamera, .console = Console::Update});
    RegisterSceneComponents();
    GUI::Init();
    CameraGUI::Init();
    // Gives the camera the screen's size before the first frame; later updates come through the
    // hook passed above.
    UpdateGuiCamera();
    CreateSystemFont();

    Application::onFocusChanged.Subscribe(link_, &SoundManager::SetApplicaionFocusState);
    runtime.onUpdate.Subscribe(link_, &Application::UpdateCycle);
    runtime.onFocusChanged.Subscribe(link_, &Application::SetFocusState);
    // Pause is the reverse of focus: pausing reports the focus as lost.
    runtime.onPauseChanged.Subscribe(link_, [](bool pause) { Application::SetFocusState(!pause); });
}

Sdk::~Sdk() {
    // Goes first, so that no engine event reaches the application while it is being closed.
    link_->Remove();
    Application::ApplicationClosed();
    // A fault here is only logged, so that the rest of the shutdown still runs.
    if (const auto fault = Protect(Environment::Shutdown)) {
        Engine::Log::Error("An environment failed to close: " + fault->message);
    }
    UnloadAssets();
    SoundManager::Shutdown();
    Application::Shutdown();
    CameraGUI::Reset();
    GUI::Shutdown();
}

void Sdk::PrepareToRestert(const Action& restartPrepared) {
    // Environments leave before the assets that they use are unloaded.
    Environment::RemoveManager();
    UnloadAssets();
    Application::PrepareToRestert(restartPrepared);
}

}  // namespace YarroSDK::UI
