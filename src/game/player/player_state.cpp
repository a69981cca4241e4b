/*
 * Builds the components of the local player, fills them from the full state and later brings them
 * up to date without replacing them. Parse reads everything, UpdateFullData rereads three
 * components, and CatchUp corrects others, mostly through their existing objects. Between states,
 * pushed rewards are applied as they arrive, and Update drives the quests and the shop. Other code
 * reaches all this through Player().
 */
#include "game/player/player_state.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/json.h"
#include "engine/log.h"
#include "framework/application.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/collectables.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/daily_offers.h"
#include "game/player/flags.h"
#include "game/player/leveling.h"
#include "game/player/mailbox.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_notifications.h"
#include "game/player/player_owned_card.h"
#include "game/player/promo.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game/rewards/get_reward.h"
#include "game/server_events.h"
#include "game/system_dialogs.h"
#include "rules/protocol/grant_events.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

constexpr int kDay = 86400;
constexpr int kMostDays = 999;
constexpr float kRevealRetryDelay = 0.05f;

void ParseOptional(PlayerStateComponent& component, const Json& state, std::string_view key) {
    component.Parse(state.GetJSON(key));
}

// A missing map is only reported; parsing then goes ahead just as for an optional one.
void ParseNeeded(PlayerStateComponent& component, const Json& state, std::string_view key) {
    if (!state.TryGetJSON(key)) {
        ReportBadState(fmt::format("no \"{}\"", key));
    }
    ParseOptional(component, state, key);
}

}  // namespace

int PlayerSession::DaysCount() const {
    // Integer division drops the started day: 172810 seconds after the first start count as 2
    // days.
    return std::min(SaturatedDifference(Application::serverTime(), firstStartTime) / kDay, kMostDays);
}

// Members are initialised in the order of their declaration, whatever the order here. Chests takes
// Season->havePass and Career takes Common->rating, so Season and Common must stay declared before
// them.
PlayerState::PlayerState()
    : Common(Make<CommonData>()),
      Flags(Make<Tavro::Flags>()),
      Consumables(Make<Tavro::Consumables>()),
      Leveling(Make<Tavro::Leveling>()),
      Season(Make<SeasonProgress>()),
      Chests(Make<Tavro::Chests>(Season->havePass)),
      QuestManager(Make<PersonalQuests>()),
      Cards(Make<PlayerCards>()),
      Collectables(Make<Tavro::Collectables>()),
      Cars(Make<CarsCollection>()),
      Career(Make<Tavro::Career>(Common->rating)),
      ClanInfo(Make<PlayerClan>()),
      Statistic(Make<Tavro::Statistic>()),
      Achivements(Make<PlayerAchivements>()),
      Mailbox(Make<Tavro::Mailbox>()),
      Shop(Make<ShopOffers>()),
      Promo(Make<Tavro::Promo>()),
      Social(Make<SocialData>()) {
    OnServerEvent(Protocol::RewardsGranted::kName, {this, &PlayerState::SilentReward});
    AnswerNotificationRequests(*this);
}

void PlayerState::Parse(const Json& source) {
    uid_ = source.GetUInt64("uid");
    const Json& session = source.GetJSON("session");
    session_ = {session.GetInt("first") != 0, session.GetInt("since")};
    Engine::Log::Debug(fmt::format("Session: first {}, since {}, day {}", session_.IsFirst,
                                   session_.firstStartTime, session_.DaysCount()));

    // The maps read with ParseOptional may be absent without a report: achievements, career,
    // flags, promo and social data.
    ParseOptional(*Achivements, source, "achiv");
    ParseNeeded(*Common, source, "common");
    ParseOptional(*Career, source, "career");
    ParseOptional(*Flags, source, "flg");
    ParseNeeded(*Consumables, source, "consumables");
    ParseNeeded(*Leveling, source, "leveling");
    ParseNeeded(*QuestManager, source, "quests");
    ParseNeeded(*Chests, source, "chests");
    ParseNeeded(*Cards, source, "cards");
    ParseNeeded(*Collectables, source, "collect");
    ParseNeeded(*Cars, source, "cars");
    ParseNeeded(*Season, source, "season");
    ParseNeeded(*ClanInfo, source, "clan");
    ParseNeeded(*Statistic, source, "stats");
    ParseNeeded(*Mailbox, source, "mbox");
    ParseNeeded(*Shop, source, "shop");
    ParseOptional(*Promo, source, "promo");
    ParseOptional(*Social, source, "sNetwork");
}

void PlayerState::UpdateFullData(const Json& source) {
    Engine::Log::Debug("Updating the player in place, so that bindings survive");
    // Unlike ParseNeeded, this does not parse a missing map, so the component keeps its present
    // values.
    const auto refresh = [&](PlayerStateComponent& component, std::string_view key) {
        if (const Json* map = source.TryGetJSON(key)) {
            component.Parse(*map);
        } else {
            ReportBadState(fmt::format("no \"{}\" to refresh from", key));
        }
    };
    refresh(*Common, "common");
    refresh(*Consumables, "consumables");
    refresh(*Leveling, "leveling");
}

// Works on the live objects where it can, so that what is bound to a card, car, offer or
// achievement stays bound. Entries for cards and cars that the collections don't hold are skipped.
void PlayerState::CatchUp(const Json& source) {
    Season->CatchUp(source.GetJSON("season"));
    QuestManager->Parse(source.GetJSON("quests"));
    Chests->Parse(source.GetJSON("chests"));

    const Json& cards = source.GetJSON("cards");
    for (const Json& stored : cards.GetJSON("owned").GetArray("list")) {
        if (PlayerOwnedCard* card = Cards->storage.GetCard(stored.GetEnum<CardID>("id"))) {
            // Same rule as in the constructor of PlayerOwnedCard: a count of 3 with level 0 means
            // level 1. Without it, an owned card could fall back to level 0 here.
            card->CorrectValues(std::max(stored.GetInt("level"), stored.GetInt("count") > 0 ? 1 : 0),
                                stored.GetInt("count"));
        }
    }
    Cards->configs.CatchUp(cards.GetJSON("config"));

    const Json& cars = source.GetJSON("cars");
    for (const Json& stored : cars.GetArray("owned")) {
        PlayerCarData* car = Cars->GetCar(stored.GetEnum<CarPrefabID>("id"));
        if (!car) {
            continue;
        }
        for (const Json& variant : stored.GetArray("var")) {
            CarVariantConfig* config = car->GetByIndex(variant.GetInt("i"));
            // Only opens: a variant that is open here stays open even if the state doesn't list it
            // as such. The check keeps Open from being called twice on one variant.
            if (config && variant.GetInt("op") != 0 && !config->opened()) {
                config->Open();
            }
        }
        if (stored.GetInt("opn") != 0) {
            car->OpenCar();
        }
        // Comes after the loop, once the variants that the state marks as open have been opened.
        car->SetActiveVariant(stored.GetInt("av"));
    }
    // An active car that the collection lacks is ignored, and the present choice stands.
    if (Cars->GetCar(cars.GetEnum<CarPrefabID>("active"))) {
        Cars->SetActiveCar(cars.GetEnum<CarPrefabID>("active"));
    }

    // A cycle of its own replaces the one shown; the same cycle only has its offers marked.
    const Json& daily = source.GetJSON("shop").GetJSON("daily");
    // A temporary cycle, read from the same map, that serves only for the comparison and the marks
    // below.
    const Ref<DailyOfferCycle> cycle = Make<DailyOfferCycle>(daily);
    const Ref<DailyOfferCycle> shown = Shop->dailyOffers.cycle.value();
    // Equal sizes are part of the test because the loop below uses one index for both lists.
    if (!shown || shown->index != cycle->index || shown->offers().size() != cycle->offers().size()) {
        Shop->dailyOffers.Parse(daily);
    } else {
        for (std::size_t offer = 0; offer < cycle->offers().size(); ++offer) {
            if (cycle->offers()[offer]->taked.value()) {
                shown->offers()[offer]->SetAsTaked();
            } else {
                // Goes both ways: an offer marked as taken here but not in the server's state
                // becomes available again.
                shown->offers()[offer]->Restore();
            }
        }
    }

    const Json& stages = source.GetJSON("achiv").GetArray("list");
    // The server's list is matched by position, so an empty slot is passed over but still uses up
    // its index. Only stages that differ are corrected.
    for (std::size_t index = 0; index < Achivements->achivementData().size(); ++index) {
        const Ref<AchivementData>& data = Achivements->achivementData()[index];
        if (data && stages.GetInt(static_cast<int>(index)) != data->currentStageIndex.value()) {
            data->CorrectStage(stages.GetInt(static_cast<int>(index)));
        }
    }
}

void PlayerState::Update() {
    // Read once, so that the quests and the shop judge by the same second.
    const int now = Application::serverTime();
    QuestManager->Update(now);
    Shop->Update(now);
}

// Every reward is applied at once and in the order of the list, before any window appears. Only
// the reveal of a chest may have to wait.
void PlayerState::SilentReward(const Json& params) {
    const std::vector<GetReward> rewards =
        GetReward::ParseList(Protocol::RewardsGranted::Read(params).rewards);
    for (const GetReward& reward : rewards) {
        reward.Apply(*this);
    }
    // Only the first chest gets a reveal.
    if (const auto chest = std::ranges::find(rewards, RewardType::Chest, &GetReward::type);
        chest != rewards.end()) {
        // Relies on a reward of type Chest holding a GetChest; std::get throws if `kind` holds
        // something else.
        TryShowChest(std::get<GetChest>(chest->kind));
    }
}

// Tries again after each kRevealRetryDelay until the dialogs exist and accept the chest, with no
// limit on the number of tries.
void PlayerState::TryShowChest(const GetChest& chest) {
    SystemDialogs* dialogs = Game::dialogs();
    if (!dialogs || !dialogs->TryRevealChest(chest)) {
        // The chest is captured by copy, because the reference points into the list in
        // SilentReward, which is gone when the timer fires.
        Timer::Once(kRevealRetryDelay, {this, [this, chest] { TryShowChest(chest); }},
                    "try show chest window timer");
    }
}

PlayerState& Player() {
    return *Game::state().playerState();
}

}  // namespace Tavro
