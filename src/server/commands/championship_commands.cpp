/*
 * Carries out the commands on championships: signing up in advance, entering with a car, and
 * listing the leaders. The player's entry for a championship begins without a loadout when made by
 * Preregister, and receives one in Participate, which marks the player as entered. A player who
 * does not qualify gets an answer without success instead of a thrown refusal, so the rest of the
 * batch still runs.
 */
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/championships.h"
#include "server/world/garage.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

Json Preregister(Call& call) {
    const Championship championship =
        Championship::Find(call.world, call.GetID(Protocol::ChampionshipArguments::kChampionship));
    if (!championship.TakesEntries(call.world.now())) {
        return Success(false);
    }
    // Leaves an existing entry alone, so signing up again after entering cannot wipe the loadout.
    call.player.championships.try_emplace(championship.id);
    return Success(true);
}

// The order matters: HasCar must hold before the car's prefab is followed. An entry that already
// has a loadout bars a second one, while an entry from Preregister does not.
bool MayEnter(const Call& call, const Championship& championship, CarPrefabID car) {
    return championship.TakesEntries(call.world.now()) &&
           !ValueAt(call.player.championships, championship.id).loadout && HasCar(call.player, car) &&
           call.catalogue.cars.GetPrefab(car)->carClass == championship.limits().GetEnum<CarClass>("cls") &&
           call.player.tickets >= championship.rules->GetInt("tickets");
}

Json Participate(Call& call) {
    const Championship championship =
        Championship::Find(call.world, call.GetID(Protocol::ChampionshipArguments::kChampionship));
    const auto car = call.arguments[Protocol::ChampionshipArguments::kConfig].GetEnum<CarPrefabID>(
        Protocol::ChampionshipArguments::kCar);
    // Decided once, before the tickets are spent: asked again afterwards, it would find the
    // loadout in place and say no.
    const bool mayEnter = MayEnter(call, championship, car);
    Json result = Success(mayEnter);
    if (mayEnter) {
        Spend(call.player.tickets, championship.rules->GetInt("tickets"));
        const LimitedLoadout limited = ApplyLimits(call.catalogue, championship, call.player, car);
        // Stored before the entrants are announced and the entry described, since both work from
        // the world and are not handed the new loadout.
        call.player.championships[championship.id] = {limited.loadout};
        AnnounceEntrantCount(call.world, championship);
        Json& entry = result["part"] = DescribeEntry(call.world, championship, call.player.id);
        entry["tFiltredCards"] = limited.cardsLeftOut;
        entry["lFiltredCards"] = limited.cardsLowered;
    }
    // Sent in either case, so a player with 3 tickets facing a price of 5 gets no success and a
    // count of 3.
    result[Protocol::CommandAnswers::kTickets] = call.player.tickets;
    return result;
}

Json GetTopList(Call& call) {
    const int length = call.Get(Protocol::ChampionshipArguments::kTopLength);
    Json result = Success(true);
    Json& top = result.EnsureJSON("top");
    for (const Standing& standing : StandingsOf(
             call.world,
             Championship::Find(call.world, call.GetID(Protocol::ChampionshipArguments::kChampionship)))) {
        // Places count from 1 and the keys of the answer from 0: a length of 3 gives places 1 to 3
        // under "0" to "2". A standing with place 0 is left out.
        if (standing.place > 0 && standing.place <= length) {
            top[std::to_string(standing.place - 1)] = DescribeStanding(call.world, standing);
        }
    }
    return result;
}

}  // namespace

CommandHandlers ChampionshipCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::ChampsPreregistrate, Preregister},
        {Protocol::Methods::ChampsParticipate, Participate},
        {Protocol::Methods::ChampsGetToplist, GetTopList},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
