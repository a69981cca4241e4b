#pragma once

#include <vector>

#include "commands/game_command.h"
#include "rules/cars/car_ids.h"

namespace Tavro {

class Championship;
struct DragParticipant;
struct Reward;

class PreregistratePlayer final : public GameCommand {
public:
    explicit PreregistratePlayer(Championship& championship);

    Reply<> onSuccess{this, "champs.preregistrate"};
    Reply<> onFailed{this, "champs.preregistrate"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<Championship> championship_;
};

/// Pays the tickets and enters with a car.
class ParticipateDrag final : public GameCommand {
public:
    ParticipateDrag(Championship& championship, CarPrefabID car);

    /// The player's entry, and how many cards the tier limit and the level limit took out of its deck.
    Reply<const DragParticipant&, int, int> onSuccess{this, "champs.participate"};
    Reply<> onFailed{this, "champs.participate"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<Championship> championship_;
};

class GetTopList final : public GameCommand {
public:
    GetTopList(const Championship& championship, int topLenght);

    /// The first place first.
    Reply<const std::vector<DragParticipant>&> onSuccess{this, "champs.get.toplist"};
    Reply<> onFailed{this, "champs.get.toplist"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
    void Fail(CommandExecuteState /*state*/) override { onFailed(); }
};

/// Claims the rewards of a place. The game's server pays them unasked, with "championship.ended".
class TakeChampionshipReward final : public GameCommand {
public:
    TakeChampionshipReward(const Championship& championship, const std::vector<Reward>& rewards);
};

}  // namespace Tavro
