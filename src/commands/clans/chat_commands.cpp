/*
 * Runs the clan chat: loading its history, fetching updates, and asking for or donating cards.
 * Chat commands send the last message read and get new blocks back, which the shared Confirm
 * passes on before a derived class handles its own part of the answer. A card request predicts
 * when the next one is allowed. A donation predicts several figures at once, and its Confirm
 * settles them one by one. Corrections to a card's count are also passed to the command manager,
 * so that other predictions can be shifted to match.
 */
#include "commands/clans/chat_commands.h"

#include "framework/application.h"
#include "framework/net/command_manager.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

constexpr int kRequestInterval = 21600;

int DonationSilver(CardTier tier) {
    // An epic card gives 5 * 50 = 250, a rare one 5 * 10 = 50, and any other tier 5.
    constexpr int kBaseSilver = 5;
    return kBaseSilver * (tier == CardTier::epic ? 50 : tier == CardTier::rare ? 10 : 1);
}

Json::Map WithLastReaded(Json::Map params, int lastReaded) {
    params.emplace(Protocol::ChatArguments::kLastRead, lastReaded);
    return params;
}

}  // namespace

void StartChating::Confirm(const Json& result, CommandManager& /*commander*/) {
    onReady(result.GetJSON("history").GetArray("blocks").ParseToArray<MessagesBlock>());
}

ChatCommand::ChatCommand(std::string name, int lastReaded, Json::Map params)
    : GameCommand(std::move(name), WithLastReaded(std::move(params), lastReaded)) {}

void ChatCommand::Confirm(const Json& result, CommandManager& /*commander*/) {
    const Json& updates = result.GetJSON("updates");
    // Only the absence of "cls" makes the flag true; if the member is there, its value does not
    // matter.
    onChatUpdate({updates.GetArray("blocks").ParseToArray<MessagesBlock>(), !updates.Contains("cls")});
}

void UpdateChat::Confirm(const Json& result, CommandManager& commander) {
    ChatCommand::Confirm(result, commander);
    onReady();
}

void RequestCard::Apply() {
    pastTime_ = Player().ClanInfo->nextRequest;
    // A local estimate that holds until the answer: at server time 1000000 it gives 1021600.
    // Confirm replaces it with the server's time without comparing the two.
    Player().ClanInfo->SetNextRequest(Application::serverTime() + kRequestInterval);
}

void RequestCard::Confirm(const Json& result, CommandManager& commander) {
    ChatCommand::Confirm(result, commander);
    Player().ClanInfo->SetNextRequest(result.GetInt("nextRequest"));
    onComplitd();
}

void RequestCard::Revert() {
    Player().ClanInfo->SetNextRequest(pastTime_);
}

// silver_ is worked out from the tier of card_, so card_ must stay declared before it.
DonateCard::DonateCard(CardRequestData& request, int count, int lastReaded)
    : ChatCommand(
          Protocol::Methods::ClansChatCardDonate, lastReaded,
          {{Protocol::ChatArguments::kRequest, request.requestID}, {Protocol::ChatArguments::kCount, count}}),
      request_(request),
      card_(Player().Cards->storage.GetCard(request.cardID)),
      count_(count),
      silver_(DonationSilver(card_->prefab->Tier)) {}

void DonateCard::Apply() {
    Player().Consumables->onCoinsComing.Raise(Currency::silver, silver_);
    predicted.Move(Figure::silver, silver_);
    // The donation's effect on these two figures is not known yet. Moving them by zero brings them
    // into the prediction that Confirm checks later.
    predicted.Move(Figure::expa, 0);
    predicted.Move(Figure::totalDonation, 0);
    predictedCardCount_ = card_->cardsCount.value();
    AddToRequest(count_);
    // Read back after the change, so these are totals and not the donated count. A request at 3,
    // of which 1 is the player's, becomes 5 and 3 with a donation of 2.
    predictedProgress_ = request_->currentCount;
    predictedDonation_ = request_->currentDonated;
}

void DonateCard::Confirm(const Json& result, CommandManager& commander) {
    ChatCommand::Confirm(result, commander);
    // The request is corrected before the donated amount is looked at, so its totals follow the
    // server even if nothing was donated.
    if (const int progress = result.GetInt("arp"); progress != predictedProgress_) {
        request_->ChangeCount(progress);
    }
    if (const int donation = result.GetInt("amd"); donation != predictedDonation_) {
        request_->ChangeDonation(donation);
    }

    const int donated = result.GetInt("real_don");
    if (donated <= 0) {
        // Nothing was accepted, so the predicted figures are given back and the reply goes out
        // under its failure name with empty data. The return skips the checks below, which belong
        // to a completed donation.
        predicted.Refund(commander);
        return onComplited.RaiseAs("cardDonation.ComplitedFail", {});
    }
    onComplited({donated, result.GetInt64("money"), result.GetInt("expa"), result.GetInt("score")});
    predicted.Check(Figure::silver, result.GetInt("actMoney"), commander);
    predicted.Check(Figure::expa, result.GetInt("actExpa"), commander);
    predicted.Check(Figure::totalDonation, result.GetInt("actDonTot"), commander);
    // Against the prediction, not the card: commands queued after this one may have moved its count
    // already, and they keep their share.
    if (const int difference = SaturatedDifference(result.GetInt("actCC"), predictedCardCount_)) {
        // With 20 predicted, 18 from the server and 17 on the card by now, the difference is -2
        // and the card goes to 15. Writing 18 would lose the change made since.
        card_->CorrectValues(SaturatedSum(card_->cardsCount.value(), difference));
        commander.ApplyCorrection(CardCountCorrection(card_->id, difference));
    }
}

void DonateCard::Correct(const HistoryCorrection& correction) {
    ChatCommand::Correct(correction);
    // As gives null for other kinds of correction. A matching one shifts the prediction, say from
    // 20 to 18, so that this command's Confirm does not apply the same -2 a second time.
    const auto* moved = correction.As<CardCountCorrection>();
    if (moved && moved->cardID == card_->id) {
        predictedCardCount_ = SaturatedSum(predictedCardCount_, moved->delta);
    }
}

// Both totals move by the same count, as the player's own share is part of the request's progress.
void DonateCard::AddToRequest(int count) const {
    request_->ChangeCount(SaturatedSum(request_->currentCount, count));
    request_->ChangeDonation(SaturatedSum(request_->currentDonated, count));
}

}  // namespace Tavro
