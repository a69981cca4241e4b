/*
 * Builds the lessons that the player still lacks and keeps them in activeScripts_ until their
 * flags are set. Created runs the two Prepire methods, which pass new scripts to RegisterScript,
 * and that binds each one to the game state. From then on a flag change drives the ending:
 * FeatureScript::FlagsChanged asks the manager to remove the script, which clears its hint,
 * unbinds it and announces its completion.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>

#include "game/game.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/scripts/account_lessons.h"
#include "tutorial/scripts/card_lessons.h"
#include "tutorial/scripts/first_steps.h"
#include "tutorial/scripts/quests_panel_lesson.h"

namespace Tavro::Tutorial {
namespace {

/// The lessons of the game, in the order in which they run.
Ref<TutorialScript> MakeGameScript(PlayerFlagFeature flag) {
    switch (flag) {
        case PlayerFlagFeature::gameFirstStart: return Make<FirstLaunch>();
        case PlayerFlagFeature::gameSelectCar: return Make<SelectFirestCar>();
        case PlayerFlagFeature::gameFirstMmrRace: return Make<FirstMmrRace>();
        case PlayerFlagFeature::gameFirstPersChest: return Make<FirstChest>();
        case PlayerFlagFeature::gamePersonalQuests: return Make<QuestsPanel>();
        case PlayerFlagFeature::gamePersonalNamed: return Make<NamePlayer>();
        case PlayerFlagFeature::gameAccoundBindGoogle: return Make<BindGoogleAccount>();
        default: return nullptr;
    }
}

constexpr PlayerFlagFeature kGameLessons[] = {
    PlayerFlagFeature::gameFirstStart,        PlayerFlagFeature::gameSelectCar,
    PlayerFlagFeature::gameFirstMmrRace,      PlayerFlagFeature::gameFirstPersChest,
    PlayerFlagFeature::gamePersonalQuests,    PlayerFlagFeature::gamePersonalNamed,
    PlayerFlagFeature::gameAccoundBindGoogle,
};

}  // namespace

void TutorialScript::BindEvents(GameState& gameState) {
    gameState_ = gameState;
}

void TutorialScript::Remove() {
    // Set before the teardown, so that whatever runs during or after it sees removed() as true.
    // UnbindEvents is virtual, so an override has to call its base version or the flag
    // subscription stays behind.
    removed_ = true;
    ClearHint();
    UnbindEvents();
    Object::Remove();
}

void TutorialScript::ClearHint() {
    UI::Element::Release(hint);
    UI::Element::Release(actionIcon);
}

void FeatureScript::BindEvents(GameState& gameState) {
    TutorialScript::BindEvents(gameState);
    playerFlags_ = *gameState.playerState()->Flags;
    playerFlags_->onFlagChanged.Subscribe(this, &FeatureScript::FlagsChanged);
}

void FeatureScript::UnbindEvents() {
    // Empty if the script was never bound, or if the flags have gone, as the reference is weak.
    if (playerFlags_) {
        playerFlags_->onFlagChanged.Unsubscribe(this, &FeatureScript::FlagsChanged);
    }
}

void FeatureScript::Remove() {
    TutorialScript::Remove();
}

void FeatureScript::FlagsChanged(PlayerFlagScope scope) {
    // The signal tells the scope but not which flag changed, so every bound script hears it and
    // reads its own bit. A change to another lesson's flag leaves this one running.
    if (scope == PlayerFlagScope::feature && playerFlags_ && playerFlags_->GetFlag(FeatureFlag) &&
        manager()) {
        manager()->Remove(*this);
    }
}

TutorialManager::TutorialManager(GameState& gameState)
    : gameState_(gameState),
      playerState_(*gameState.playerState()),
      playerFlags_(*gameState.playerState()->Flags) {
    activeScripts_.reserve(100);
}

void TutorialManager::Created() {
    if (!gameState_->serverState()->IsTutorialEnabled()) {
        return;
    }
    PrepireGameTutorial();
    PrepireCardsTutorial();
}

void TutorialManager::PrepireGameTutorial() {
    // All missing lessons are bound at once rather than one after another. With only the first two
    // flags set, for example, the remaining five are registered here together, so each script must
    // check for itself whether its moment has come, as QuestsPanel does with cardsInstall.
    for (const PlayerFlagFeature flag : kGameLessons) {
        if (playerFlags_->GetFlag(flag)) {
            continue;
        }
        if (Ref<TutorialScript> script = MakeGameScript(flag)) {
            RegisterScript(std::move(script));
        }
    }
}

void TutorialManager::PrepireCardsTutorial() {
    if (!playerFlags_->GetFlag(PlayerFlagFeature::cardsInstall)) {
        RegisterScript(Make<CardInstall>());
    }
}

void TutorialManager::RegisterScript(Ref<TutorialScript> script) {
    const auto* feature = dynamic_cast<const FeatureScript*>(script.get());
    if (feature && playerFlags_->GetFlag(feature->FeatureFlag)) {
        return;
    }
    activeScripts_.push_back(script);
    // The manager has to be set before binding, because FlagsChanged ends a script only if
    // manager() is not null.
    script->manager_ = *this;
    script->BindEvents(*gameState_);
}

void TutorialManager::Remove(TutorialScript& script) {
    script.Remove();
    std::erase_if(activeScripts_, [&](const Ref<TutorialScript>& each) { return each.get() == &script; });
    TutorialComplited completed(script);
    EvensManager::Execute(onTutorialComplited, completed, "TutorialScriptComplited");
}

void TutorialManager::Shutdown() {
    // The list is emptied first, so the loop walks a separate vector that no removal can alter.
    // Calling the script's own Remove instead of the manager's means that onTutorialComplited is
    // not raised for lessons that were merely cut short.
    for (const Ref<TutorialScript>& script : std::exchange(activeScripts_, {})) {
        script->Remove();
    }
}

}  // namespace Tavro::Tutorial
