#pragma once

#include <vector>

#include "commands/game_command.h"
#include "rules/cars/car_ids.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class Championship;
struct DragParticipant;
struct Reward;

class PreregistratePlayer final : public GameCommand {
public:
    explicit PreregistratePlayer(Championship& championship);

    Reply<> onSuccess{this, Protocol::Methods::ChampsPreregistrate};
    Reply<> onFailed{this, Protocol::Methods::ChampsPreregistrate};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<Championship> championship_;
};

/// Pays the tickets and enters with a car.
class ParticipateDrag final : public GameCommand {
public:
    ParticipateDrag(Championship& championship, CarPrefabID car);

    /// The player's entry, and how many cards the tier limit and the level limit took out of its deck.
    Reply<const DragParticipant&, int, int> onSuccess{this, Protocol::Methods::ChampsParticipate};
    Reply<> onFailed{this, Protocol::Methods::ChampsParticipate};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<Championship> championship_;
};

class GetTopList final : public GameCommand {
public:
    GetTopList(const Championship& championship, int topLenght);

    /// The first place first.
    Reply<const std::vector<DragParticipant>&> onSuccess{this, Protocol::Methods::ChampsGetToplist};
    Reply<> onFailed{this, Protocol::Methods::ChampsGetToplist};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
    void Fail(CommandExecuteState /*state*/) override { onFailed(); }
};

/// Claims the rewards of a place. The game's server pays them unasked, with
/// `Protocol::Events::ChampionshipEnded`.
class TakeChampionshipReward final : public GameCommand {
public:
    TakeChampionshipReward(const Championship& championship, const std::vector<Reward>& rewards);
};

}  // namespace Tavro
