#pragma once

#include <vector>

#include "framework/net/command.h"
#include "rules/cards/card_ids.h"

namespace Tavro {

/// A number of the player's that several queued commands may predict at once.
enum class Figure { silver, gold, keys, tickets, expa, questBox, seasonProgress, totalDonation };

/// Tells the queued commands that a figure has moved under them.
struct FigureCorrection final : HistoryCorrection {
    FigureCorrection(Figure figure, int delta) : figure(figure), delta(delta) {}

    Figure figure;
    int delta;
};

struct CardCountCorrection final : HistoryCorrection {
    CardCountCorrection(CardID cardID, int delta) : cardID(cardID), delta(delta) {}

    CardID cardID;
    int delta;
};

int ValueOf(Figure figure);

/// The figures that one command has moved ahead of the server's answer.
///
/// It counts what really moved, which a floor or a cap can make less than what was asked. So an undo takes
/// back exactly that, and the newest prediction of a figure always equals the figure.
class Predictions {
public:
    /// Moves the figure now. An amount of 0 predicts that it stays.
    void Move(Figure figure, int amount);
    /// Settles the oldest open prediction of the figure, if there is one: moves the figure by the difference
    /// to the server's value, and passes that on to the queue.
    void Check(Figure figure, int actual, CommandManager& commander);
    void Correct(const HistoryCorrection& correction);
    /// Corrections that arrived in between stay in effect.
    void Undo();
    /// The undo for a command that the server executed but turned down, so that the queue goes on.
    void Refund(CommandManager& commander);

private:
    struct Prediction {
        Figure figure;
        int moved;
        int value;
    };

    void MoveAndTell(Figure figure, int amount, CommandManager& commander);

    std::vector<Prediction> open_;
};

}  // namespace Tavro
