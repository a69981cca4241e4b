#pragma once

#include <array>
#include <string_view>

#include "app/init_env.h"

namespace YarroSDK::UI {
class Atlas;
}

// The steps of start-up before the server is reached, in the order in which they run.
namespace Tavro::Tutorial {
class TutorialManager;
}

namespace Tavro::App {

/// Loads an atlas of the interface in a later frame. One that is not among the assets is reported and stands
/// empty, so that every sprite asked of it is reported in turn, but the game goes on.
void LoadAtlasOrStandIn(std::string_view name, Action loaded);

/// Follows the screen's size with the distance within which a finger still taps.
class App_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "App_Initer"; }

private:
    static void UpdateScreenSize();
};

/// Loads the interface's atlases, and completes when the last has come, in whatever order they come.
class UIResources_Initer final : public Initializer {
public:
    static constexpr std::array<std::string_view, 12> kAtlases{"main",   "buttons", "cards",  "cars",
                                                               "chests", "race",    "arena",  "shop",
                                                               "season", "styling", "tuning", "events"};

    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "UIResources_Initer"; }

private:
    void Loaded();

    std::size_t loadedCount_ = 0;
};

/// Chooses the language of the interface: the player's choice, else the system's if the game speaks it, else
/// English.
class Local_Initer final : public Initializer {
public:
    static constexpr std::array<std::string_view, 6> kSupported{"de", "en", "es-es", "fr", "pt-br", "ru"};

    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "Local_Initer"; }

    /// The language for a stored choice and the system's language, and whether the choice must be stored.
    static std::pair<std::string, bool> Choose(std::string_view stored, std::string_view systemLanguage);
};

/// Music, the shared listener, the gyroscope and vibration.
class CharedComponent_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "CharedComponent_Initer"; }
};

/// The client's own catalogues, then the game's root with the preferences. The tutorial is made with the
/// first full state, before anything else hears of the player.
class Game_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "Game_Initer"; }

    /// Null before the first full state, and after `ReleaseTutorial`.
    static Tutorial::TutorialManager* tutorial();
    /// Unbinds the tutorial's scripts, at the end of the game.
    static void ReleaseTutorial();
};

/// Tells the player, when the settings file was damaged, what was kept of it, and waits until they have read
/// it.
class DamagedSettings_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "DamagedSettings_Initer"; }
};

/// Waits until the player has accepted the current privacy agreement, which is asked only once.
class Agreements_Initer final : public Initializer {
public:
    static constexpr int AGREEMENT_VERSION = 11;

    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "Agreements_Initer"; }

private:
    void Accepted();
};

/// Analytics, game services, advertising and notifications.
class ThirdParty_Initer final : public Initializer {
public:
    using Initializer::Initializer;
    void Start() override;
    std::string Describe() const override { return "ThirdParty_Initer"; }
};

}  // namespace Tavro::App
