/*
 * Prepares what the game needs before it talks to its server: screen, atlases, language, sound,
 * game model, agreement and outside services. A step either completes within Start or leaves that
 * to the callback of an atlas or a window, and start-up waits meanwhile. Handlers that must
 * outlive their step are bound to the settings' owner or to the manager concerned, not to the
 * step. The steps that read Game::prefs() rely on Game_Initer having run first.
 */
#include "app/startup_steps.h"

#include <algorithm>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "commands/model_requests.h"
#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/screen.h"
#include "framework/ads/mediation_ads.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "framework/services/community.h"
#include "framework/services/connectors.h"
#include "framework/services/gyro_offset_controller.h"
#include "framework/services/metrics_controller.h"
#include "framework/services/notification_manager.h"
#include "framework/services/vibration_manager.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/cars/car.h"
#include "screens/common/privacy_agreement_window.h"
#include "screens/common/server_state_windows.h"
#include "tutorial/tutorial_manager.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"

namespace Tavro::App {
namespace {

/// Of the screen's height.
constexpr float kTapZone = 0.02f;
/// Until the player's own settings have been read.
constexpr float kStartupMusicVolume = 0.1f;
/// Seconds of absence after which each pool of reminders may be used.
constexpr std::array kNotificationPools{1800, 10800, 43200, 86400, 259200, 604800};

// The advertising service's identities of this game. The key is a build setting; every copy of the game sends
// them all.
constexpr std::string_view kMediationKey = TAVRO_MEDIATION_KEY;
const Advertisement::MediationUnitIDs kAdUnits{.RewardedID = "tavro-rewarded",
                                               .InterstatioalID = "tavro-interstitial"};

/// The systems' languages that the game speaks, in the form in which it names them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSystemLanguages{
    {{"fr", "fr"}, {"de", "de"}, {"pt", "pt-br"}, {"ru", "ru"}, {"es", "es-es"}, {"en", "en"}}};

}  // namespace

void App_Initer::Start() {
    // Bound to the settings' owner and a static method, because the step is gone when a later
    // resize comes. The signal tells of changes, so the present size is applied once by hand.
    Application::onScreenSizeChanged.Subscribe(env().settings().owner, &App_Initer::UpdateScreenSize);
    UpdateScreenSize();
    Complite();
}

void App_Initer::UpdateScreenSize() {
    // A height of 1080 gives 21.6.
    UI::GUI::tapZoneSize = kTapZone * static_cast<float>(Engine::Screen::height());
}

// The callback is passed on whether or not the atlas exists, so a step can wait for it without a
// path for failure. For "tutorial" the probe is textures/gui/atlas/tutorial/atlas; if that is
// missing, a one-pixel image is registered under the name.
void LoadAtlasOrStandIn(std::string_view name, Action loaded) {
    const std::string folder = fmt::format("textures/gui/atlas/{}/", name);
    if (Engine::Resources::Load<Engine::Texture>(folder + "atlas")) {
        UI::Atlas::LoadAtlasAsync(folder, std::string(name),
                                  {loaded.owner(), [loaded](UI::Atlas&) { loaded(); }});
        return;
    }
    DevTools::Report(fmt::format("Atlas {} is not among the assets", name),
                     "Its sprites will be missing. Build the game's assets again.", ReportLevel::warning);
    if (!UI::Atlas::ContainsAtlas(name)) {
        UI::Atlas::Add(name, Make<Engine::Texture>(Engine::Image(1, 1)), "");
    }
    // Deferred, not called here, so that UIResources_Initer::Loaded does not run inside the loop
    // that is still requesting atlases.
    Engine::Resources::Defer(std::move(loaded));
}

void UIResources_Initer::Start() {
    for (const std::string_view name : kAtlases) {
        LoadAtlasOrStandIn(name, {this, &UIResources_Initer::Loaded});
    }
}

void UIResources_Initer::Loaded() {
    if (++loadedCount_ == kAtlases.size()) {
        Complite();
    }
}

// Returns the language and whether to store it. With no supported language stored, the system's pt
// gives pt-br and is not stored, so a later change of the system's language is followed. A
// language missing from the table, such as ja, gives en and is stored. The match is exact: pt-BR
// would also fall through to en.
std::pair<std::string, bool> Local_Initer::Choose(std::string_view stored, std::string_view systemLanguage) {
    if (std::ranges::find(kSupported, stored) != kSupported.end()) {
        return {std::string(stored), false};
    }
    const auto* spoken = std::ranges::find(kSystemLanguages, systemLanguage,
                                           &std::pair<std::string_view, std::string_view>::first);
    if (spoken != kSystemLanguages.end()) {
        return {std::string(spoken->second), false};
    }
    return {"en", true};
}

void Local_Initer::Start() {
    const std::string systemLanguage = Engine::Platform::systemLanguage();
    const auto [language, store] = Choose(Engine::PlayerPrefs::GetString("language", "??"), systemLanguage);
    if (store) {
        MetricsController::LogCustomEvent("language", {"noTranslated", systemLanguage});
    }
    UI::Font::SetStringPreprocess(nullptr);
    Localization::ReloadLocalization(language, fmt::format("local/{}/strings/", language));
    if (store) {
        Engine::PlayerPrefs::SetString("language", language);
        Engine::PlayerPrefs::Save();
    }
    Complite();
}

void CharedComponent_Initer::Start() {
    UI::MusicManager::Init();
    UI::MusicManager::SetGlobalVolume(kStartupMusicVolume);
    UI::SoundManager::CreateSharedListener();
    Device::GyroOffsetController::Init();
    Device::VibrationManager::Init();
    Complite();
}

namespace {

// Kept outside Game_Initer, since the manager outlives that step. Empty until the player is ready,
// and again after ReleaseTutorial.
Ref<Tutorial::TutorialManager> tutorialManager;

}  // namespace

void Game_Initer::Start() {
    Cards::AppStarted();
    Car::AppStarted();
    Game::Init(MakeModelRequests());
    Game::state().OnPlayerReady.Subscribe(env().settings().owner, [](PlayerState&) {
        if (!tutorialManager) {
            tutorialManager = Make<Tutorial::TutorialManager>(Game::state());
        }
    });
    Complite();
}

Tutorial::TutorialManager* Game_Initer::tutorial() {
    return tutorialManager.get();
}

void Game_Initer::ReleaseTutorial() {
    // The exchange empties the shared reference first, so tutorial() is already null during the
    // shutdown and a second call does nothing. The local reference keeps the manager alive through
    // both calls.
    if (const Ref<Tutorial::TutorialManager> manager = std::exchange(tutorialManager, {})) {
        manager->Shutdown();
        manager->Remove();
    }
}

void DamagedSettings_Initer::Start() {
    const char* kept = nullptr;
    switch (Game::prefs().recovery()) {
        case PrefsRecovery::none: Complite(); return;
        case PrefsRecovery::fromBackup: kept = "main.settingsDamaged.fromBackup"; break;
        case PrefsRecovery::accountKept: kept = "main.settingsDamaged.accountKept"; break;
        case PrefsRecovery::lost: kept = "main.settingsDamaged.lost"; break;
    }
    // Start-up stays on this step until the window calls back.
    UI::OpenWindow<UI::Home::SettingsDamaged>(kept, Action{this, [this] { Complite(); }});
}

void Agreements_Initer::Start() {
    if (Game::prefs().legal.CheckAgreement(AGREEMENT_VERSION)) {
        Complite();
        return;
    }
    // There is nothing to decline: the window has no such button.
    UI::Home::PrivateDataAgreement::Implement({this, &Agreements_Initer::Accepted}, {this, [] {}});
}

void Agreements_Initer::Accepted() {
    // The next step starts a frame later, so the acceptance below is stored before it runs.
    Complite();
    Game::prefs().legal.AcceptAgreement(AGREEMENT_VERSION);
    Game::prefs().Save();
}

void ThirdParty_Initer::Start() {
    using namespace Statistic::Connectors;
    // Start-up places this step after the agreement, so these connectors are not made before it is
    // accepted.
    MetricsController::Init({Make<PrimaryMetrica>(), Make<SecondaryMetrica>(), Make<YarroAnalytics>()});
    Community::CommunityManager::Init();
    Make<Advertisement::MediationAds>(kMediationKey, kAdUnits, false);

    using Notifications::NotificationManager;
    NotificationManager::Prepare(kNotificationPools);
    // Bound to the notification manager, so that a push opened after this step has ended is still
    // logged.
    NotificationManager::onPushNotificationOpened.Subscribe(
        &NotificationManager::Instance(), [](const Notifications::NotificationOpened& opened) {
            const std::string intent = opened.intentData.empty() ? "unknown" : opened.intentData;
            MetricsController::LogCustomEvent("PushOpened", {intent});
        });
    Complite();
}

}  // namespace Tavro::App
