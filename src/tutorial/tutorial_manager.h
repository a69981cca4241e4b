#pragma once

#include <vector>

#include "core/object.h"
#include "core/process_wide.h"
#include "core/signal.h"
#include "framework/event.h"
#include "rules/meta/player_ids.h"

namespace Tavro {
class Flags;
class GameState;
class PlayerState;
}  // namespace Tavro

namespace Tavro::UI::Tutorial {
class Action_Tap;
class ActionIcon;
class TutorialHint;
}  // namespace Tavro::UI::Tutorial

namespace YarroSDK {
class Environment;
}

namespace Tavro::Tutorial {

class TutorialManager;

/// The end of start-up, as the tutorial sees it: a script may have the game start in an environment of its
/// own instead of the hub. `app/` raises `TutorialManager::onStartupEnvironmentRequest` with it.
class IStartupRequest {
public:
    /// Throws if an earlier handler has already done so. With `overrideReady`, the load screen waits for
    /// `EnvironmentReady` instead of the environment's scene.
    virtual void Override(Ref<Environment> environment, bool overrideReady) = 0;
    virtual void EnvironmentReady() = 0;

protected:
    ~IStartupRequest() = default;
};

/// One lesson of the tutorial. It lives from its registration until its manager removes it, and shows at
/// most one hint and one gesture icon at a time.
class TutorialScript : public Object {
public:
    /// Subscribes the script's listeners. The base keeps the game state.
    virtual void BindEvents(GameState& gameState);
    /// Drops every listener that the script added to a lasting source.
    virtual void UnbindEvents() = 0;
    /// Marks the script removed, takes its hint away and unbinds it.
    void Remove() override;

    /// Removes the current hint and gesture icon, if any.
    void ClearHint();

    GameState& gameState() const { return *gameState_; }
    /// Delayed steps check it.
    bool removed() const { return removed_; }
    TutorialManager* manager() const { return manager_.get(); }

protected:
    Ref<UI::Tutorial::TutorialHint> hint;
    Ref<UI::Tutorial::ActionIcon> actionIcon;

private:
    friend class TutorialManager;

    Weak<GameState> gameState_;
    Weak<TutorialManager> manager_;
    bool removed_ = false;
};

/// A script that teaches one feature bit of the player, and ends as soon as that bit reads as set.
class FeatureScript : public TutorialScript {
public:
    const PlayerFlagFeature FeatureFlag;

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;
    void Remove() override;

    /// Ends the script once a feature-scope change has set its bit.
    void FlagsChanged(PlayerFlagScope scope);

protected:
    explicit FeatureScript(PlayerFlagFeature flag) : FeatureFlag(flag) {}

    Flags& playerFlags() const { return *playerFlags_; }

private:
    Weak<Flags> playerFlags_;
};

/// Announces a script that has ended. Listeners filter by the script's class.
class TutorialComplited final : public Event {
public:
    explicit TutorialComplited(TutorialScript& script) : script(script) {}

    TutorialScript& script;
};

/// Made once with the game state, at its first full load. It builds a script for each lesson that the player
/// has not had yet, in the order of their bits, and ends each when its bit is set. With the tutorial switched
/// off by the server it holds no scripts at all.
class TutorialManager final : public Object {
public:
    explicit TutorialManager(GameState& gameState);

    /// Drops a feature script whose bit is already set; else appends it and binds it.
    void RegisterScript(Ref<TutorialScript> script);
    /// Runs the script's removal, takes it out of the list and then announces it. A second call repeats all
    /// three.
    void Remove(TutorialScript& script);
    using Object::Remove;
    /// Unbinds every script, so that nothing is left listening at shutdown.
    void Shutdown();

    const std::vector<Ref<TutorialScript>>& activeScripts() const { return activeScripts_; }

    Signal<TutorialComplited&> onTutorialComplited;
    /// Once, at the end of start-up.
    static inline ProcessWide<Signal<IStartupRequest&>> onStartupEnvironmentRequest = nullptr;

private:
    void Created() override;
    void PrepireGameTutorial();
    void PrepireCardsTutorial();

    Weak<GameState> gameState_;
    Weak<PlayerState> playerState_;
    Weak<Flags> playerFlags_;
    std::vector<Ref<TutorialScript>> activeScripts_;
};

}  // namespace Tavro::Tutorial
