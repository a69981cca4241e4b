/*
 * Runs the game model against a server whose answers the test writes, and turns the player into
 * text for comparison. `ScriptedGame` opens the session, prepares a state and starts the game;
 * `Load` then hands over that state, so edits to it must come earlier. After that, commands gather
 * in the `CommandManager` queue until `ConfirmAll` or `Refuse` finds the batch that carries them
 * and answers it. `DescribePlayer` reads the loaded model, so a test can compare the texts from
 * before and after a command.
 */
#include "tests/game/support/game_test.h"

#include "commands/model_requests.h"
#include "core/text.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/leveling.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"

namespace Tavro {
namespace {

template <class... Values>
Json Row(const Values&... values) {
    return Json::List{Json(values)...};
}

// Reads each observable at the moment of the call, so the row is a snapshot that later changes do
// not touch.
template <class... Observables>
Json ValuesOf(const Observables&... observables) {
    return Row(observables.value()...);
}

void DescribeCards(const PlayerCards& cards, Json& text) {
    for (const auto& card : cards.storage.cards()) {
        text["cards"].Append(ValuesOf(card->level, card->cardsCount, card->flags, card->readyToUpgrade));
        if (const CardConfig* config = cards.configs.Get(card->id)) {
            text["configs"].Append(config->ToJSON());
        }
    }
    // The deck's row starts with its index, followed by a pair of slot and card for each card in
    // it. Switching decks therefore shows even if both hold the same cards.
    text["deck"].Append(cards.activeDeck().index);
    for (const auto& [card, slot] : cards.activeDeck().cards()) {
        text["deck"].Append(Row(slot, card->Id));
    }
}

void DescribeCars(const CarsCollection& cars, Json& text) {
    text["activeCar"] = cars.activeCar.value()->id();
    for (const auto& car : cars.carsData()) {
        text["cars"].Append(ValuesOf(car->opened, car->activeVariantIndex));
        for (const auto& variant : car->variantsConfig()) {
            text["variants"].Append(Row(variant->opened(), variant->GetVisualData().ToJSON()));
        }
    }
}

void DescribeProgress(const PlayerState& player, Json& text) {
    text["level"] = ValuesOf(player.Leveling->level, player.Leveling->experience);
    text["season"] = ValuesOf(player.Season->progress, player.Season->readyRewardsCount);
    for (const auto& stage : player.Season->stagesData()) {
        text["season"].Append(ValuesOf(stage->takedBase, stage->takedPass));
    }
    text["tracks"] = ValuesOf(player.Career->PathData->UntakedCount, player.Career->LadderData->UntakedCount);
    // Without a last reward the default one is described, so the entry is present in both texts of
    // a comparison.
    text["lastReward"] = player.Career->LastReward().value_or(LastRaceReward{}).silver;
    for (const auto& data : player.Achivements->achivementData()) {
        // An empty place in the list is written as an empty value, so that the later entries keep
        // their positions.
        text["achivements"].Append(data ? ValuesOf(data->currentStageIndex, data->stageReady, data->complited)
                                        : Json());
    }
    const PersonalQuests& quests = *player.QuestManager;
    text["quests"] = ValuesOf(quests.nextSkipTime, quests.questBox->progress);
    for (const auto& slot : quests.slots) {
        // Only the presence of a task is noted, next to the state of its slot.
        text["quests"].Append(Row(slot->state.value(), static_cast<bool>(slot->activeTask.value())));
    }
}

}  // namespace

// The session comes first, since the state is built around the server's time and the game is
// started on top of both.
ScriptedGame::ScriptedGame(WatchedTest& test) : server(test), test_(test) {
    server.StartSession();
    state = SmallFullState(Application::serverTime());
    Game::Init(MakeModelRequests());
}

// The body of a destructor runs before the members are destroyed, so the game shuts down while
// `server` still exists.
ScriptedGame::~ScriptedGame() {
    Game::Shutdown();
}

// The answer goes to whichever request is next in line, so no other request may be left unread
// when this is called.
void ScriptedGame::Load() {
    Game::LoadGameData();
    server.Answer(server.NextRequest(), state);
}

// Waits for a request that holds the queued commands from the oldest on, up to the largest batch
// allowed. With three commands queued, a batch that was sent when there was only one is too short
// and is passed over. Time moves on by a quarter of a second between tries, which lets the manager
// send again.
Json ScriptedGame::CurrentBatch() {
    const std::size_t wanted = std::min(Queued().size(), CommandManager::kMaxBatchSize);
    if (wanted == 0) {
        // With an empty queue there is no front command to look for, so the misuse is reported
        // here at once.
        throw std::logic_error("No command is queued");
    }
    const int oldest = CommandManager::instance()->commands().front()->Id();
    for (test_.Step(0);; test_.Step(0.25)) {
        // Batches that were sent earlier may still be unread. The marker shows where they end.
        ServerAPI::instance()->Execute("test.marker");
        Json batch;
        // Keeps the last request before the marker, which is the most recent batch. If nothing
        // came before it, `batch` stays empty, its command list has no items and the search goes
        // on.
        for (Json request; (request = server.NextRequest()).GetString("method") != "test.marker";) {
            batch = request;
        }
        const Json& commands = batch.GetJSON("params").GetArray("commands");
        // The length alone is not enough: a batch from before an earlier confirmation can be just
        // as long but start with another command.
        if (commands.items().size() >= wanted && commands.GetJSON(0).GetInt("id") == oldest) {
            return batch;
        }
    }
}

Json ScriptedGame::ConfirmAll(const std::vector<Json>& results) {
    const Json request = CurrentBatch();
    const Json& commands = request.GetJSON("params").GetArray("commands");
    Json answer;
    // Taken by value, because the id and the state are added to it below.
    for (Json result : results) {
        // The number of statuses gathered so far is also the index of the command to answer: 0 for
        // the first result, 1 for the second. Results must therefore be given in the order in
        // which the commands were queued.
        result["id"] = commands.GetJSON(answer["status"].size())["id"];
        result["state"] = CommandExecuteState::success;
        answer["status"].Append(result);
    }
    server.Answer(request, answer);
    // The return type is a value, so the command is copied out before `request` goes away.
    return commands.GetJSON(0);
}

// Answers with a single status and then expects the report of the failure, so a test that calls
// this need not expect it again.
void ScriptedGame::Refuse() {
    server.Answer(CurrentBatch(), J(R"({"status": [{"state": 4}]})"));
    test_.ExpectReport("Command back execute failed");
}

std::vector<std::string> ScriptedGame::Queued() {
    std::vector<std::string> names;
    for (const Ref<Command>& command : CommandManager::instance()->commands()) {
        names.push_back(command->Name());
    }
    return names;
}

// Base classes are built in the order of their declaration, so `FrameworkTest` is complete when
// `ScriptedGame` takes the reference and starts the game.
GameTest::GameTest() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
    Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
}

// Follows pointers into the model without checks, so the game must have been loaded. The text is
// broken after each closing bracket that precedes a key; a subject with a plain value, such as
// "name", shares its line with the one after it.
std::string DescribePlayer() {
    const PlayerState& player = Player();
    const Consumables& wallet = *player.Consumables;
    Json text;
    text["name"] = player.Common->name.value();
    text["wallet"] = ValuesOf(wallet.Silver, wallet.Gold, wallet.Keys, wallet.Tickets);
    DescribeCards(*player.Cards, text);
    DescribeCars(*player.Cars, text);
    DescribeProgress(player, text);
    for (const auto& slot : player.Chests->slots) {
        // An empty slot is described with the type of a default chest, so each slot has a row of
        // the same length.
        text["chests"].Append(Row(slot->State.value(), slot->ComplitionTime(),
                                  slot->Chest.value().value_or(ChestDescription()).type));
    }
    for (const auto& offer : player.Shop->dailyOffers.cycle.value()->offers()) {
        text["offers"].Append(offer->taked.value());
    }
    const PlayerClan& clan = *player.ClanInfo;
    // A player without a clan has no participant, and the role is then given as none.
    text["clan"] = Row(clan.current.value().clanID,
                       clan.participant.value() ? clan.participant.value()->role : ClanRole::none,
                       clan.nextRequest.value(), clan.totalDonation.value());
    // A line for each subject, so that a failed comparison shows which one differs.
    return ReplaceAll(text.Encode(), "],\"", "],\n\"");
}

}  // namespace Tavro
