/*
 * Implements the commands' effects on the local model, which are shown before the server has
 * answered. Apply makes the change and notes what is needed to reverse it, Confirm compares the
 * prediction with the answer, and Undo takes the change back. When an answer differs, the
 * difference goes to the command manager as a correction, and Correct shifts the prediction of a
 * command that touches the same value. Chests are the exception: their content is unknown until
 * the answer, so they change the model in Confirm.
 */
#include "game/instructions.h"

#include <array>

#include "core/json.h"
#include "framework/net/command_manager.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/saturated.h"

namespace Tavro {

CurrencyChange::CurrencyChange(Figure currency, int amount, const char* actualKey)
    : currency_(currency), amount_(amount), actualKey_(actualKey) {}

void CurrencyChange::Confirm(const Json& result, CommandManager& commander) {
    // The answer carries the balance after the command, not the amount moved, so it is checked
    // against the predicted balance.
    predicted_.Check(currency_, result.GetInt(actualKey_), commander);
}

Ref<ApiInstruction> GoldGet(int amount) {
    return Make<CurrencyChange>(Figure::gold, amount, Protocol::CommandAnswers::kGold);
}

Ref<ApiInstruction> GoldSpend(int amount) {
    // Spending is a gain with the sign turned: GoldSpend(50) moves the balance by -50 and is
    // checked under the same key as GoldGet.
    return GoldGet(-amount);
}

Ref<ApiInstruction> KeysGet(int amount) {
    return Make<CurrencyChange>(Figure::keys, amount, Protocol::CommandAnswers::kKeys);
}

Ref<ApiInstruction> KeysSpend(int amount) {
    return KeysGet(-amount);
}

Ref<ApiInstruction> SilverGet(int amount) {
    return Make<CurrencyChange>(Figure::silver, amount, Protocol::CommandAnswers::kSilver);
}

Ref<ApiInstruction> SilverSpend(int amount) {
    return SilverGet(-amount);
}

Ref<ApiInstruction> TicketsGet(int amount) {
    return Make<CurrencyChange>(Figure::tickets, amount, Protocol::CommandAnswers::kTickets);
}

Ref<ApiInstruction> TicketsSpend(int amount) {
    return TicketsGet(-amount);
}

CardGet::CardGet(CardID card, int amount, const char* actualKey)
    : card_(Player().Cards->storage.GetCard(card)), amount_(amount), actualKey_(actualKey) {}

void CardGet::Apply() {
    if (card_) {
        // Must be read before the count changes, as Undo needs to know whether the card was the
        // player's before this command.
        wasOwned_ = card_->level.value() > 0;
        card_->IncremenrCount(amount_);
        predictedCount_ = card_->cardsCount.value();
    }
}

void CardGet::Confirm(const Json& result, CommandManager& commander) {
    // Only the difference is added, because later commands may have moved the count since. Say 10
    // copies became 12 here and 17 by a later gain of 5: if the server answers 15, the difference
    // is 3 and the count becomes 20, not 15.
    const int difference = SaturatedDifference(result.GetInt(actualKey_), predictedCount_);
    if (card_ && difference != 0) {
        card_->IncremenrCount(difference);
        commander.ApplyCorrection(CardCountCorrection(card_->id, difference));
    }
}

void CardGet::Correct(const HistoryCorrection& correction) {
    const auto* moved = correction.As<CardCountCorrection>();
    if (moved && card_ && moved->cardID == card_->id) {
        // Keeps the later command's prediction in line: in the example above its 17 becomes 20, so
        // its own answer of 20 shows no difference.
        predictedCount_ = SaturatedSum(predictedCount_, moved->delta);
    }
}

void CardGet::Undo() {
    if (!card_) {
        return;
    }
    // Takes the amount off the present count and does not restore an old one, so that other
    // commands' copies stay. The result stops at zero: 3 copies less 5 give 0.
    card_->CorrectValues(std::max(0, SaturatedDifference(card_->cardsCount.value(), amount_)));
    if (!wasOwned_ && card_->cardsCount.value() == 0) {
        card_->Close();
    }
}

OpenCarSkin::OpenCarSkin(CarVariantConfig* variant) : variant_(variant) {}

void OpenCarSkin::Apply() {
    if (variant_ && !variant_->opened()) {
        // The discs are saved before Open replaces them. Their presence also tells Undo that this
        // command did the opening.
        pastDiscs_ = {variant_->discFront(), variant_->discRear()};
        variant_->Open();
    }
}

void OpenCarSkin::Undo() {
    if (pastDiscs_) {
        variant_->Close(pastDiscs_->first, pastDiscs_->second);
    }
}

OpenCar::OpenCar(CarPrefabID carID) : car_(Player().Cars->GetCar(carID)) {}

void OpenCar::Apply() {
    if (car_ && !car_->opened.value()) {
        // The first variant is opened through an instruction of its own, so that its discs can be
        // restored on Undo. The car must have at least one variant.
        firstSkin_ = Make<OpenCarSkin>(car_->variantsConfig().front().get());
        firstSkin_->Apply();
        car_->OpenCar();
    }
}

void OpenCar::Confirm(const Json& /*result*/, CommandManager& /*commander*/) {
    if (car_) {
        // Runs even if Apply found the car open, since the Undo of an earlier command may have
        // closed it in the meantime.
        car_->OpenCar();
    }
}

void OpenCar::Undo() {
    if (firstSkin_) {
        firstSkin_->Undo();
        car_->CloseCar();
    }
}

void OpenChest::Confirm(const Json& result, CommandManager& commander) {
    if (const Json* chest = result.TryGetJSON("chest")) {
        const ChestOpenResult content = GrantChestContent(chest->GetJSON("content"), commander);
        // Emptying processor_ first means that the screen hears one outcome at most, even if Undo
        // follows. The content is granted whether or not there is a screen.
        if (const auto processor = std::exchange(processor_, {})) {
            processor->SetChestOpenResult(content);
        }
    } else if (const Json* chests = result.TryGetArray("chests")) {
        std::vector<ChestOpenResult> contents;
        for (const Json& item : *chests) {
            contents.push_back(GrantChestContent(item.GetJSON("content"), commander));
        }
        if (const auto processor = std::exchange(processor_, {})) {
            processor->SetChestOpenResult(contents);
        }
    } else {
        // An answer with neither key grants nothing, and the waiting screen is told that the
        // opening failed.
        Undo();
    }
}

void OpenChest::Undo() {
    if (const auto processor = std::exchange(processor_, {})) {
        processor->OpenFailed();
    }
}

ChestOpenResult GrantChestContent(const Json& content, CommandManager& commander) {
    // Balances and card counts are noted before the grant and compared after it, so the
    // corrections report what really changed. Gold going from 100 to 150 sends +50, and an
    // unchanged balance sends nothing. Each chest of an answer takes its own snapshot, so the
    // gains of one are not reported again with the next.
    std::vector<std::pair<Figure, int>> balances;
    for (const Figure currency : {Figure::silver, Figure::gold, Figure::keys, Figure::tickets}) {
        balances.emplace_back(currency, ValueOf(currency));
    }
    std::vector<std::pair<Ref<PlayerOwnedCard>, int>> counts;
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        counts.emplace_back(card, card->cardsCount);
    }

    ChestOpenResult result = ChestOpenResult::Parse(content);
    Chests::ApplyChestContent(result);

    for (const auto& [currency, before] : balances) {
        if (const int gained = SaturatedDifference(ValueOf(currency), before)) {
            commander.ApplyCorrection(FigureCorrection(currency, gained));
        }
    }
    for (const auto& [card, before] : counts) {
        if (const int gained = SaturatedDifference(card->cardsCount, before)) {
            commander.ApplyCorrection(CardCountCorrection(card->id, gained));
        }
    }
    return result;
}

}  // namespace Tavro
