/*
 * Moves the player's figures before the server has answered and settles the difference afterwards.
 * Move applies an amount and records it; then either Check compares the record with the server's
 * value, or Undo or Refund takes it back. Check and Refund also pass the movement on to the queued
 * commands, so that the values they predicted shift along.
 */
#include "game/predictions.h"

#include <algorithm>

#include "framework/net/command_manager.h"
#include "game/player/consumables.h"
#include "game/player/leveling.h"
#include "game/player/personal_quests.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

// The cast holds only while the currencies have the same numbers in both enums; any other figure
// has to be handled before it gets here.
Currency CurrencyOf(Figure figure) {
    static_assert(static_cast<int>(Figure::tickets) == static_cast<int>(Currency::tickets));
    return static_cast<Currency>(figure);
}

/// Gives how far the figure really moved.
int MoveFigure(Figure figure, int amount) {
    PlayerState& player = Player();
    // Measured, not assumed: on a full season IncrementProgress does nothing, so asking for 10
    // gives 0.
    const int before = ValueOf(figure);
    switch (figure) {
        case Figure::expa: player.Leveling->AddExpa(amount); break;
        case Figure::questBox: player.QuestManager->questBox->IncrementProgress(amount); break;
        case Figure::seasonProgress: player.Season->IncrementProgress(amount); break;
        case Figure::totalDonation: player.ClanInfo->SetTotalDonation(SaturatedSum(before, amount)); break;
        default:
            if (amount >= 0) {
                player.Consumables->Add(CurrencyOf(figure), amount);
            } else {
                // Reduce gets a positive number: -30 becomes 30, and the lowest int saturates
                // where a plain minus would overflow.
                player.Consumables->Reduce(CurrencyOf(figure), SaturatedDifference(0, amount));
            }
    }
    return SaturatedDifference(ValueOf(figure), before);
}

/// The same for a correction or an undo, which a full or an ended season does not hold off.
int MendFigure(Figure figure, int amount) {
    if (figure != Figure::seasonProgress) {
        return MoveFigure(figure, amount);
    }
    const int before = ValueOf(figure);
    Player().Season->CorrectProgress(amount);
    return SaturatedDifference(ValueOf(figure), before);
}

}  // namespace

int ValueOf(Figure figure) {
    const PlayerState& player = Player();
    switch (figure) {
        case Figure::expa: return player.Leveling->experience.value();
        case Figure::questBox: return player.QuestManager->questBox->progress.value();
        case Figure::seasonProgress: return player.Season->progress.value();
        case Figure::totalDonation: return player.ClanInfo->totalDonation.value();
        default: return player.Consumables->Get(CurrencyOf(figure)).value();
    }
}

void Predictions::Move(Figure figure, int amount) {
    const int moved = MoveFigure(figure, amount);
    open_.push_back({figure, moved, ValueOf(figure)});
}

void Predictions::Check(Figure figure, int actual, CommandManager& commander) {
    const auto prediction = std::ranges::find(open_, figure, &Prediction::figure);
    if (prediction != open_.end()) {
        // If Move took gold from 100 to 70 and the server says 65, the figure moves by -5,
        // whatever later commands have done to it since.
        const int difference = SaturatedDifference(actual, prediction->value);
        // Erased first, because MoveAndTell corrects the predictions that are still open, and this
        // one is settled.
        open_.erase(prediction);
        MoveAndTell(figure, difference, commander);
    }
}

void Predictions::Correct(const HistoryCorrection& correction) {
    const auto* moved = correction.As<FigureCorrection>();
    for (Prediction& prediction : open_) {
        if (moved && moved->figure == prediction.figure) {
            // `moved` stays as it is: it is this command's own share, and the only part that Undo
            // takes back.
            prediction.value = SaturatedSum(prediction.value, moved->delta);
        }
    }
}

void Predictions::Undo() {
    // Newest first, so that the figure retraces its steps. After +50 and -40 from 0, the undo goes
    // from 10 to 50 to 0; the other way round it would have to take 50 from 10.
    for (; !open_.empty(); open_.pop_back()) {
        MendFigure(open_.back().figure, SaturatedDifference(0, open_.back().moved));
    }
}

void Predictions::Refund(CommandManager& commander) {
    for (const Prediction& prediction : std::exchange(open_, {})) {
        MoveAndTell(prediction.figure, SaturatedDifference(0, prediction.moved), commander);
    }
}

void Predictions::MoveAndTell(Figure figure, int amount, CommandManager& commander) {
    const FigureCorrection correction(figure, MendFigure(figure, amount));
    if (correction.delta != 0) {
        // The command has left the queue, but may predict the same figure twice: gold bought for gold.
        Correct(correction);
        commander.ApplyCorrection(correction);
    }
}

}  // namespace Tavro
