#pragma once

#include <string>

#include "commands/game_command.h"
#include "rules/cars/car_ids.h"
#include "rules/meta/player_ids.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

/// The player has been shown a feature. The flag stays set even if the server refuses.
class FeatureGotIt final : public GameCommand {
public:
    explicit FeatureGotIt(PlayerFlagFeature feature);

private:
    void Apply() override;

    PlayerFlagFeature feature_;
};

/// A command that the server answers with "success" alone.
class AcknowledgedCommand : public GameCommand {
public:
    Reply<> onSuccess;

protected:
    explicit AcknowledgedCommand(const char* name) : GameCommand(name), onSuccess(this, name) {}

    /// Runs ahead of `onSuccess`.
    virtual void Succeeded() {}

private:
    void Confirm(const Json& result, CommandManager& commander) final;
};

class SkipTutorial final : public AcknowledgedCommand {
public:
    SkipTutorial() : AcknowledgedCommand(Protocol::Methods::TutorialSkipBasic) {}
};

class TakeFirstCar final : public GameCommand {
public:
    explicit TakeFirstCar(CarPrefabID carID)
        : GameCommand(Protocol::Methods::TutorialCarsTakeFirst, {{Protocol::PlayerArguments::kCar, carID}}),
          carID_(carID) {}

    /// Comes before the car is opened and made active.
    Reply<> onSuccess{this, Protocol::Methods::TutorialCarsTakeFirst};
    Reply<const std::string&> onFailure{this, Protocol::Methods::TutorialCarsTakeFirst};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    CarPrefabID carID_;
};

/// The name changes only with the answer, and may then differ from the one asked for.
class Rename final : public GameCommand {
public:
    explicit Rename(const std::string& newName)
        : GameCommand(Protocol::Methods::PlayerRename, {{Protocol::PlayerArguments::kNewName, newName}}) {}

    Reply<> onSuccess{this, Protocol::Methods::PlayerRename};
    Reply<ChangeNameResult> onFailed{this, Protocol::Methods::PlayerRename};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

/// Binding as a command. The game binds through `GameServicesNetworkHandler`, whose request needs no queue.
class BindAuth final : public GameCommand {
public:
    BindAuth(int authMethod, const std::string& authID, const std::string& payload)
        : GameCommand("system.bindAuth",
                      {{"authMethod", authMethod}, {"authID", authID}, {"payload", payload}}) {}
};

}  // namespace Tavro
